#pragma once
// The game's persistent data directory and its files.
//
// Saves are small binary files of little-endian 32-bit integers and IEEE 754
// doubles. Writing replaces a file atomically: the bytes go to a temporary
// file in the same directory, are flushed to disk, and the temporary file is
// renamed over the old one, so a crash or a full disk during a save leaves
// the previous save whole. A temporary file has a name of its own, never
// guessed beforehand ("<path>.tmp-<pid>-<n>"), and is created only if nothing
// stands at that name, so a link planted beside a save is never written
// through: the rename replaces the link itself. Reading takes only regular
// files, up to a size, so a folder, a pipe or a device in a file's place is
// an error rather than a hang. Failures come back as text, never as
// exceptions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvex {

using Bytes = std::vector<uint8_t>;

class Storage {
 public:
  // The persistent data directory, without a trailing slash. By default the
  // application's folder in the user's data directory
  // ($XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>);
  // SetDataDirectory (--data-dir) overrides it.
  static std::string DataDirectory();
  static void SetDataDirectory(std::string directory);
  // Back to the default directory, as if SetDataDirectory had never been called.
  static void UseDefaultDataDirectory();
  // The application's folder under the user's data directory, such as
  // "Publisher/Game"; the application sets it before the first save ("data"
  // until then). An empty name is ignored.
  static void SetApplicationFolder(std::string publisherAndApplication);

  // Larger than any save or replay the game writes by far; a bigger file is
  // refused, not read into memory.
  static constexpr size_t DEFAULT_MAX_READ_BYTES = size_t{256} << 20;

  static bool Exists(const std::string& path);
  // Removes the file if it is there; the error's text when that fails.
  static std::optional<std::string> Delete(const std::string& path);
  // The file's bytes, or the error's text: also when the path is not a
  // regular file (a folder, a pipe, a device) or holds more than maxBytes.
  static std::optional<Bytes> ReadAll(const std::string& path, std::string& error,
                                      size_t maxBytes = DEFAULT_MAX_READ_BYTES);
  // Replaces the file atomically, creating its directory if needed. Returns
  // the error's text when anything fails; the old file is then untouched.
  static std::optional<std::string> WriteAtomically(const std::string& path, const Bytes& bytes);

  // Replaces several files as one unit: after a crash at any moment, the
  // next RecoverUnitWrite finds either all the old files or all the new ones.
  // Each new file is written and flushed beside its target ("<path>.new");
  // then a journal naming the files is written atomically (the moment of
  // commit); then each new file is renamed over its target and the journal
  // removed. The error's text when anything fails before the commit (the old
  // files are then untouched); after it the write completes at the next start
  // if it cannot complete now. The journal lists the files one a line; only
  // the last part of a line (the file's name) is ever read back, so that a
  // unit written under one working directory recovers from any other.
  struct FileWrite {
    std::string path;
    Bytes bytes;
  };
  static std::optional<std::string> WriteUnit(const std::string& journalPath, const std::vector<FileWrite>& files);
  // Finishes or undoes a unit write that a crash interrupted: with the journal
  // present, the new files of the targets that it names are moved into place
  // (rolled forward); without it, left-over new files of these targets are
  // removed (rolled back). The journal is trusted with nothing but names: a
  // line whose file name is not one of the targets' is ignored and told in
  // `ignored`, and only the targets' own paths are ever touched. Left-over
  // temporary files of the targets and the journal are removed. Safe to call
  // at any time no write is under way. The error's text when a file could not
  // be moved or removed.
  static std::optional<std::string> RecoverUnitWrite(const std::string& journalPath,
                                                     const std::vector<std::string>& targets,
                                                     std::vector<std::string>* ignored = nullptr);
  // Where a file of a unit write waits before the commit.
  static std::string PendingPath(const std::string& path) { return path + ".new"; }
  // Renames a file, replacing the target; the error's text when that fails.
  static std::optional<std::string> Rename(const std::string& from, const std::string& to);

 private:
  static std::optional<std::string> WriteFlushed(const std::string& path, const Bytes& bytes);
  // Writes the bytes to a new temporary file beside `path` and renames it
  // there; a link at `path` is replaced, never followed.
  static std::optional<std::string> WriteThroughTemporary(const std::string& path, const Bytes& bytes);
  static std::optional<std::string>& OverrideDirectory();
  static std::string& ApplicationFolder();
};

// Appends little-endian values to a byte buffer.
class BinaryWriter {
 public:
  void WriteInt32(int32_t value);
  void WriteDouble(double value);
  const Bytes& Data() const { return bytes_; }

 private:
  Bytes bytes_;
};

// Reads little-endian values from a byte buffer. A read past the end fails,
// leaves the value untouched and records the error's text; every later read
// fails too.
class BinaryReader {
 public:
  explicit BinaryReader(const Bytes& bytes) : bytes_(bytes) {}

  bool ReadInt32(int32_t& value);
  bool ReadDouble(double& value);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }

 private:
  bool Take(size_t count, uint8_t* out);

  const Bytes& bytes_;
  size_t position_ = 0;
  std::string error_;
};

}  // namespace zorvex
