/*
 * Finds the data directory, reads and replaces files in it, and encodes the numbers saved there.
 * Single writes go through WriteThroughTemporary, which fills a new file with WriteFlushed and
 * then renames it over the target. WriteUnit uses the same path for its waiting files and its
 * journal, then lets RecoverUnitWrite move them into place, so a normal finish and a restart after
 * a crash run the same code. The directory settings are shared by the whole process. File errors
 * travel as text, and some callers also read errno, so it must survive until they do.
 */
#include "engine/platform/Storage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/BrowserStorage.h"

namespace zorvex {
namespace {

// Between a file's name and the unique tail of its temporary files.
constexpr const char* TEMPORARY_MARK = ".tmp-";

// Reads errno, so call it straight after the failed system call, before another can change it.
std::string ErrorText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Where SDL's preference path for the publisher and application lies on Linux.
std::string DefaultDataDirectory(const std::string& folder) {
  const std::string named = "/" + folder;
  // A variable that is set but empty counts as unset, here and for HOME; with neither, the folder
  // lies under the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + named;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share" + named;
  return "./" + folder;
}

}  // namespace

// Without a value the default directory applies. A static inside the function is built on first
// use, whatever order other globals start in.
std::optional<std::string>& Storage::OverrideDirectory() {
  static std::optional<std::string> directory;
  return directory;
}

std::string& Storage::ApplicationFolder() {
  static std::string folder = "data";
  return folder;
}

void Storage::SetApplicationFolder(std::string publisherAndApplication) {
  if (!publisherAndApplication.empty()) ApplicationFolder() = std::move(publisherAndApplication);
}

std::string Storage::DataDirectory() {
  // Trailing slashes are then cut, so "/srv/save//" becomes "/srv/save"; a lone "/" stays, being
  // the root.
  std::string directory = OverrideDirectory() ? *OverrideDirectory() : DefaultDataDirectory(ApplicationFolder());
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

void Storage::SetDataDirectory(std::string directory) { OverrideDirectory() = std::move(directory); }

void Storage::UseDefaultDataDirectory() { OverrideDirectory().reset(); }

// An error while looking, such as an unreadable folder, counts as absent; a folder at the path
// gives false too.
bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A missing file is no error to remove, so deleting twice succeeds both times.
std::optional<std::string> Storage::Delete(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) return "cannot delete " + path + ": " + ec.message();
  return std::nullopt;
}

std::optional<Bytes> Storage::ReadAll(const std::string& path, std::string& error, size_t maxBytes) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    error = ErrorText("cannot open", path);
    return std::nullopt;
  }
  struct stat status {};
  // The checks are made on the open descriptor, not on the path, so they hold for the very file
  // that is read below.
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? path + " is a folder, not a file" : path + " is not a regular file";
    close(file);
    return std::nullopt;
  }
  if (static_cast<uint64_t>(status.st_size) > maxBytes) {
    error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    close(file);
    return std::nullopt;
  }
  // The reported size is only a first guess. A 10-byte file fills its buffer, which grows to 4096,
  // and the next read returns 0 and ends the loop.
  Bytes bytes(static_cast<size_t>(status.st_size));
  size_t got = 0;
  // A file that grows while it is read is read up to the bound, no further.
  for (;;) {
    if (got == bytes.size()) {
      // The buffer may reach one byte past the bound: with maxBytes 65536, a 65537th byte proves
      // the file too large, without reading the rest.
      if (bytes.size() >= maxBytes + 1) break;
      bytes.resize(std::min(maxBytes + 1, std::max<size_t>(bytes.size() * 2, 4096)));
    }
    const ssize_t n = read(file, bytes.data() + got, bytes.size() - got);
    // A signal interrupted the call before it read anything; try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = ErrorText("cannot read", path);
      close(file);
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  close(file);
  if (got > maxBytes) {
    error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  // Cuts off the unused tail of the buffer, so that the size is the number of bytes read.
  bytes.resize(got);
  return bytes;
}

namespace {

// A temporary file's name beside `path`: the process and a count make it
// one no other writer uses, and one that nobody can plant in advance for sure.
std::string TemporaryName(const std::string& path) {
  // The count is atomic, so threads writing at once get different names, such as
  // "run.dat.tmp-1234-1" and "run.dat.tmp-1234-2".
  static std::atomic<uint64_t> made{0};
  return path + TEMPORARY_MARK + std::to_string(getpid()) + "-" + std::to_string(++made);
}

}  // namespace

// Writes the bytes to a file made for them and flushes them to the disk; a
// failed write removes what it left. The file is created new: anything at its
// name, a link included, makes the attempt fail rather than be written through.
std::optional<std::string> Storage::WriteFlushed(const std::string& path, const Bytes& bytes) {
  std::error_code ec;
  std::filesystem::path target(path);
  if (target.has_parent_path()) {
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create " + target.parent_path().string() + ": " + ec.message();
  }
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) return ErrorText("cannot create", path);  // errno stays the open's
  size_t done = 0;
  bool written = true;
  // One write may take only part of the bytes, so the loop goes on from where it stopped; a result
  // of 0 ends it as a failure.
  while (written && done < bytes.size()) {
    const ssize_t n = write(file, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<size_t>(n);
  }
  // Flushed before the caller renames it, so that the new name does not come to stand for bytes
  // still unwritten.
  written = written && fsync(file) == 0;
  // The text is made before close, which may change errno. A close that fails also counts, unless
  // an earlier failure is already recorded.
  std::string failure = written ? "" : ErrorText("cannot write", path);
  if (close(file) != 0 && failure.empty()) failure = ErrorText("cannot close", path);
  if (failure.empty()) return std::nullopt;
  // Reached only after O_EXCL created the file, so this removes our own file and not somebody
  // else's.
  unlink(path.c_str());
  return failure;
}

std::optional<std::string> Storage::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return ErrorText("cannot replace", to);
  return std::nullopt;
}

std::optional<std::string> Storage::WriteThroughTemporary(const std::string& path, const Bytes& bytes) {
  // A name already taken (a killed writer's left-over, a planted file) is
  // passed over for the next one.
  constexpr int NAMES_TRIED = 100;
  std::string temporary;
  std::optional<std::string> failure;
  for (int attempt = 0; attempt < NAMES_TRIED; ++attempt) {
    temporary = TemporaryName(path);
    failure = WriteFlushed(temporary, bytes);
    // Only a taken name is worth another try. A full disk or a forbidden folder would fail the
    // same way under the next name.
    if (!failure || errno != EEXIST) break;
  }
  if (failure) return failure;
  // Until this rename the target still holds its old content; if it fails, the temporary file is
  // removed and the target stays as it was.
  if (auto renameFailure = Rename(temporary, path)) {
    unlink(temporary.c_str());
    return renameFailure;
  }
  BrowserStorage::Persist();
  return std::nullopt;
}

std::optional<std::string> Storage::WriteAtomically(const std::string& path, const Bytes& bytes) {
  return WriteThroughTemporary(path, bytes);
}

namespace {

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "saves/run.dat" gives "saves", "run.dat" gives "." and "/run.dat" gives "/", so the result can
// always be opened as a folder.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

Bytes JournalOf(const std::vector<Storage::FileWrite>& files) {
  std::string text;
  for (const Storage::FileWrite& file : files) text += file.path + "\n";
  return Bytes(text.begin(), text.end());
}

// Empty lines are dropped and a last line without a newline is kept: "a\n\nb" gives "a" and "b".
std::vector<std::string> LinesIn(const Bytes& journal) {
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t byte : journal) {
    if (byte != '\n') {
      line += static_cast<char>(byte);
    } else if (!line.empty()) {
      lines.push_back(std::move(line));
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// The targets whose names the journal's lines give, in the journal's order;
// every other line goes to `ignored`.
std::vector<std::string> NamedTargets(const Bytes& journal, const std::vector<std::string>& targets,
                                      std::vector<std::string>* ignored) {
  std::vector<std::string> named;
  for (const std::string& line : LinesIn(journal)) {
    const std::string name = FileNameOf(line);
    // Compared by file name alone: the line "/old/run.dat" finds the target "saves/run.dat", and
    // it is the target's own path that is returned.
    auto target = std::find_if(targets.begin(), targets.end(),
                               [&](const std::string& t) { return FileNameOf(t) == name; });
    // A second line for a target already found fails this test and goes to `ignored`, so each
    // target is returned once.
    if (target != targets.end() && std::find(named.begin(), named.end(), *target) == named.end())
      named.push_back(*target);
    else if (ignored)
      ignored->push_back(line);
  }
  return named;
}

// Temporary files that a killed writer left beside these files (and the
// fixed ".tmp" names that older builds used).
void RemoveLeftOverTemporaries(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::error_code ec;
    const std::string name = FileNameOf(path);
    // The waiting ".new" files are written through temporaries as well, so both "run.dat.tmp-7-1"
    // and "run.dat.new.tmp-7-2" may be left.
    for (const std::string& stem : {name, name + ".new"}) {
      const std::string marked = stem + TEMPORARY_MARK;
      // With ec given, a folder that cannot be opened yields no entries instead of throwing.
      for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), ec)) {
        const std::string found = entry.path().filename().string();
        if (found.rfind(marked, 0) == 0 || found == stem + ".tmp") unlink(entry.path().c_str());
      }
    }
  }
}

}  // namespace

std::optional<std::string> Storage::WriteUnit(const std::string& journalPath, const std::vector<FileWrite>& files) {
  for (const FileWrite& file : files) {
    if (auto failure = WriteThroughTemporary(PendingPath(file.path), file.bytes)) {
      // Nothing is committed yet, so all the waiting files go; unlinking one that was never
      // written does no harm.
      for (const FileWrite& written : files) unlink(PendingPath(written.path).c_str());
      return failure;
    }
  }
  // The commit: before the journal stands, a restart discards the new files; once it stands, a
  // restart moves them into place.
  if (auto failure = WriteAtomically(journalPath, JournalOf(files))) {
    for (const FileWrite& written : files) unlink(PendingPath(written.path).c_str());
    return failure;
  }
  std::vector<std::string> targets;
  for (const FileWrite& file : files) targets.push_back(file.path);
  // A failure from here on does not undo the unit. The journal stays, so a later RecoverUnitWrite
  // can finish the remaining renames.
  std::optional<std::string> failure = RecoverUnitWrite(journalPath, targets);
  BrowserStorage::Persist();
  return failure;
}

std::optional<std::string> Storage::RecoverUnitWrite(const std::string& journalPath,
                                                     const std::vector<std::string>& targets,
                                                     std::vector<std::string>* ignored) {
  std::vector<std::string> leftOvers = targets;
  leftOvers.push_back(journalPath);
  // This would also delete the temporary file of a write in progress, hence the rule that none may
  // be under way.
  RemoveLeftOverTemporaries(leftOvers);
  if (!Exists(journalPath)) {
    for (const std::string& target : targets)
      if (Exists(PendingPath(target)))
        if (auto failure = Delete(PendingPath(target))) return failure;
    return std::nullopt;
  }
  std::string error;
  // A journal names two or three files: anything larger is not one.
  constexpr size_t MAX_JOURNAL_BYTES = 64 * 1024;
  auto journal = ReadAll(journalPath, error, MAX_JOURNAL_BYTES);
  // An unreadable journal leaves the waiting files where they are, since it is not known whether
  // to finish or undo them.
  if (!journal) return error;
  // A target without a waiting file was moved by an earlier, interrupted run and is passed over,
  // so recovery can be repeated.
  for (const std::string& target : NamedTargets(*journal, targets, ignored))
    if (Exists(PendingPath(target)))
      if (auto failure = Rename(PendingPath(target), target)) return failure;
  // New files the journal did not name were not part of the unit: undone.
  for (const std::string& target : targets)
    if (Exists(PendingPath(target)))
      if (auto failure = Delete(PendingPath(target))) return failure;
  // The journal goes last. Removed sooner, a crash would make the next run discard new files that
  // were already committed.
  return Delete(journalPath);
}

// Shifting fixes the byte order whatever the machine's own: 258 is written as 02 01 00 00, and -2
// as FE FF FF FF.
void BinaryWriter::WriteInt32(int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// The bits are copied, not converted, so the value reads back exactly; 1.0 becomes six zero bytes,
// then F0 3F.
void BinaryWriter::WriteDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// Both readers get their bytes here. A failed take moves nothing: with 6 bytes, the first
// ReadInt32 leaves 2 and the second fails at byte 4. position_ never passes the end, so Remaining
// cannot wrap below zero.
bool BinaryReader::Take(size_t count, uint8_t* out) {
  if (Failed()) return false;
  if (Remaining() < count) {
    error_ = "Unexpected end of file: " + std::to_string(count) + " bytes wanted at byte " +
             std::to_string(position_) + " of " + std::to_string(bytes_.size());
    return false;
  }
  std::memcpy(out, bytes_.data() + position_, count);
  position_ += count;
  return true;
}

bool BinaryReader::ReadInt32(int32_t& value) {
  uint8_t raw[4];
  if (!Take(4, raw)) return false;
  uint32_t bits = 0;
  // Widened to unsigned before the shift, as a high byte of 80 or more moved up 24 bits would
  // overflow an int.
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(raw[i]) << (8 * i);
  value = static_cast<int32_t>(bits);
  return true;
}

bool BinaryReader::ReadDouble(double& value) {
  uint8_t raw[8];
  // The bytes land in a local array first, so a failed read leaves the caller's value as it was.
  if (!Take(8, raw)) return false;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(raw[i]) << (8 * i);
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

}  // namespace zorvex
