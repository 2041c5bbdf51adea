#pragma once
// What a hostile hand (or a mistake) leaves where the game reads or writes a
// file: a folder, a pipe with no writer, a device, a symbolic link. Each
// helper makes one in `dir` and gives its path, for the tests that the game
// neither follows, blocks on nor replaces them.

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>

namespace zorvex::testing {

inline std::string PlantFolder(const std::string& dir, const std::string& name = "folder") {
  std::filesystem::create_directory(dir + "/" + name);
  return dir + "/" + name;
}

inline std::string PlantFifo(const std::string& dir, const std::string& name = "fifo") {
  mkfifo((dir + "/" + name).c_str(), 0600);
  return dir + "/" + name;
}

// A link at `dir/name` to `target`.
inline std::string PlantLink(const std::string& dir, const std::string& name, const std::string& target) {
  std::filesystem::create_symlink(target, dir + "/" + name);
  return dir + "/" + name;
}

// A link to a file holding "kept", which must stay so.
inline std::string PlantLinkToAKeptFile(const std::string& dir) {
  std::ofstream(dir + "/target") << "kept";
  return PlantLink(dir, "link", dir + "/target");
}

// A full device (reads give zeros, writes fail) of its own where the test may
// make one (as root), else the system's.
inline std::string PlantFullDevice(const std::string& dir) {
  const std::string node = dir + "/full";
  return mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0 ? node : std::string("/dev/full");
}

}  // namespace zorvex::testing
