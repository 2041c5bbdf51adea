/*
 * Finds the data directory, replaces files so that a crash leaves old or new contents, and turns
 * numbers into bytes and back. WriteAtomically builds on WriteFlushed and Rename. WriteUnit uses
 * both to put several files in place: pending files first, then the journal, then
 * RecoverUnitWrite, which also serves after a crash. Failures return as text, and an empty
 * optional from a writing call means success. The directory override and the folder name are state
 * shared by the whole process.
 */
#include "engine/platform/Storage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zorvex {
namespace {

// Reads errno, so it must be called straight after the failing call, before another one can change
// it.
std::string ErrorText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Where SDL's preference path for the publisher and application lies on Linux.
std::string DefaultDataDirectory(const std::string& folder) {
  const std::string named = "/" + folder;
  // A variable that is set but empty counts as unset, otherwise the path would start at the root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + named;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share" + named;
  return "./" + folder;
}

}  // namespace

// An unset optional means the default directory is in use, which keeps it apart from an override
// with an empty string.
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
  std::string directory = OverrideDirectory() ? *OverrideDirectory() : DefaultDataDirectory(ApplicationFolder());
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

void Storage::SetDataDirectory(std::string directory) { OverrideDirectory() = std::move(directory); }

void Storage::UseDefaultDataDirectory() { OverrideDirectory().reset(); }

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Storage::Delete(const std::string& path) {
  std::error_code ec;
  // With an error code the call does not throw, and a file that is not there is no error, so
  // deleting twice succeeds.
  std::filesystem::remove(path, ec);
  if (ec) return "cannot delete " + path + ": " + ec.message();
  return std::nullopt;
}

std::optional<Bytes> Storage::ReadAll(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = ErrorText("cannot open", path);
    return std::nullopt;
  }
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = ErrorText("cannot read", path);
    return std::nullopt;
  }
  return bytes;
}

// Writes the bytes to the file and flushes them to the disk; a failed
// write removes what it left.
std::optional<std::string> Storage::WriteFlushed(const std::string& path, const Bytes& bytes) {
  std::error_code ec;
  std::filesystem::path target(path);
  if (target.has_parent_path()) {
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create " + target.parent_path().string() + ": " + ec.message();
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return ErrorText("cannot create", path);
  // An empty vector may have a null data pointer, so fwrite is skipped and an empty file results.
  bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fflush moves the bytes from the C library's buffer to the system, and fsync then moves them to
  // the disk; the other way round, fsync would miss what is still buffered.
  written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // The text is made before fclose, which may change errno. A close that fails is reported only if
  // nothing failed earlier, so the first cause is kept.
  std::string failure = written ? "" : ErrorText("cannot write", path);
  if (std::fclose(file) != 0 && failure.empty()) failure = ErrorText("cannot close", path);
  if (failure.empty()) return std::nullopt;
  std::remove(path.c_str());
  return failure;
}

std::optional<std::string> Storage::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return ErrorText("cannot replace", to);
  return std::nullopt;
}

std::optional<std::string> Storage::WriteAtomically(const std::string& path, const Bytes& bytes) {
  // It lies beside the target because a rename cannot cross file systems.
  const std::string temporary = path + ".tmp";
  if (auto failure = WriteFlushed(temporary, bytes)) return failure;
  if (auto failure = Rename(temporary, path)) {
    std::remove(temporary.c_str());
    return failure;
  }
  return std::nullopt;
}

namespace {

// One path a line, each closed by a newline, so a path must not contain a newline itself.
Bytes JournalOf(const std::vector<Storage::FileWrite>& files) {
  std::string text;
  for (const Storage::FileWrite& file : files) text += file.path + "\n";
  return Bytes(text.begin(), text.end());
}

// Reverses JournalOf: "a\nb\n" gives "a" and "b". Empty lines are skipped, and a last line without
// its newline is left out.
std::vector<std::string> TargetsIn(const Bytes& journal) {
  std::vector<std::string> targets;
  std::string line;
  for (uint8_t byte : journal) {
    if (byte != '\n') {
      line += static_cast<char>(byte);
    } else if (!line.empty()) {
      targets.push_back(std::move(line));
      // A moved-from string has no specified contents, so it is cleared before the next path is
      // gathered.
      line.clear();
    }
  }
  return targets;
}

}  // namespace

std::optional<std::string> Storage::WriteUnit(const std::string& journalPath, const std::vector<FileWrite>& files) {
  for (const FileWrite& file : files) {
    if (auto failure = WriteFlushed(PendingPath(file.path), file.bytes)) {
      // Goes through all the files, including those not written yet; removing a missing one does
      // no harm.
      for (const FileWrite& written : files) std::remove(PendingPath(written.path).c_str());
      return failure;
    }
  }
  if (auto failure = WriteAtomically(journalPath, JournalOf(files))) {
    for (const FileWrite& written : files) std::remove(PendingPath(written.path).c_str());
    return failure;
  }
  std::vector<std::string> targets;
  for (const FileWrite& file : files) targets.push_back(file.path);
  // The journal is now in place, so this takes the roll-forward way, the same one as after a
  // crash. A failure here leaves the journal for a later recovery to finish.
  return RecoverUnitWrite(journalPath, targets);
}

std::optional<std::string> Storage::RecoverUnitWrite(const std::string& journalPath,
                                                     const std::vector<std::string>& targets) {
  if (!Exists(journalPath)) {
    // No journal means the commit was never reached or the unit is already complete, so pending
    // files are only leftovers.
    for (const std::string& target : targets)
      if (Exists(PendingPath(target)))
        if (auto failure = Delete(PendingPath(target))) return failure;
    return std::nullopt;
  }
  std::string error;
  auto journal = ReadAll(journalPath, error);
  if (!journal) return error;
  // The names come from the journal, not from the targets passed in. A file without a pending copy
  // was already moved: if a crash came after the first of two renames, the next run skips that one
  // and moves the second.
  for (const std::string& target : TargetsIn(*journal))
    if (Exists(PendingPath(target)))
      if (auto failure = Rename(PendingPath(target), target)) return failure;
  // The journal goes last; removed earlier, a crash would make the next recovery delete new files
  // still waiting to be moved.
  return Delete(journalPath);
}

void BinaryWriter::WriteInt32(int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  // Shifting gives the lowest byte first whatever the machine's own order: 258 is written as 2, 1,
  // 0, 0.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteDouble(double value) {
  uint64_t bits;
  // Copies the bit pattern, as a conversion would change the value. 1.0 is 0x3FF0000000000000, so
  // six zero bytes are written, then F0 and 3F.
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// The position moves only after the length check, so it never passes the end and Remaining()
// cannot wrap. With 6 bytes, one ReadInt32 leaves 2; a second fails with the position still at 4.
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
  // Widened before the shift, since a byte of 128 or more moved up 24 places would not fit a
  // signed int.
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(raw[i]) << (8 * i);
  value = static_cast<int32_t>(bits);
  return true;
}

bool BinaryReader::ReadDouble(double& value) {
  uint8_t raw[8];
  if (!Take(8, raw)) return false;
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(raw[i]) << (8 * i);
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

}  // namespace zorvex
