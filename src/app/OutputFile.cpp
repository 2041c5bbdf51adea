/*
 * Decides whether a file can be written at a path, and writes it if so. OutputFileProblem looks at
 * the path's text, then at what stands there, then tries the folder; an empty string means that no
 * problem was found. WriteOutputFile repeats that check just before it hands the bytes to Storage.
 */
#include "app/OutputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvex::app {
namespace {

// "out/a.json" gives "out", "a.json" gives "." and "/a.json" gives "/", which would otherwise be
// cut to nothing.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether a new file can be made in the folder: the one test that the
// permissions, the file system and its mount options all agree on.
std::string FolderProblem(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return "there is no folder " + folder;
    return "the folder " + folder + " cannot be reached: " + std::strerror(errno);
  }
  if (!S_ISDIR(status.st_mode)) return "there is no folder " + folder;
  const std::string probe = folder + "/.zorvex-write-probe-" + std::to_string(getpid());
  // O_EXCL makes the open fail if the name is taken, so the unlink below removes only a file made
  // here.
  const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) return "the folder " + folder + " takes no new files: " + std::strerror(errno);
  close(file);
  unlink(probe.c_str());
  return "";
}

}  // namespace

std::string OutputFileProblem(const std::string& path) {
  if (path.empty()) return "no file is named";
  if (path.back() == '/') return "it names a folder";
  struct stat status {};
  // lstat looks at a link itself; stat would follow it, and the link test below would never hold.
  if (lstat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (S_ISLNK(status.st_mode)) return "it is a symbolic link (name the file it points to)";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file (a device, a pipe or a socket)";
  } else if (errno != ENOENT) {
    return std::strerror(errno);
  }
  return FolderProblem(FolderOf(path));
}

std::optional<std::string> WriteOutputFile(const std::string& path, const Bytes& bytes) {
  if (std::string problem = OutputFileProblem(path); !problem.empty()) return path + ": " + problem;
  return Storage::WriteAtomically(path, bytes);
}

}  // namespace zorvex::app
