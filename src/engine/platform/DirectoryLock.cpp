#include "engine/platform/DirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace zorvex {
namespace {

// The process id written in the lock file, as text, or empty.
std::string HolderOf(int file) {
  char text[32] = {};
  const ssize_t n = pread(file, text, sizeof text - 1, 0);
  if (n <= 0) return "";
  std::string holder(text, static_cast<size_t>(n));
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  for (char c : holder)
    if (c < '0' || c > '9') return "";
  return holder;
}

}  // namespace

DirectoryLock::Attempt DirectoryLock::Take(const std::string& directory) {
  Attempt attempt;
  const std::string path = directory + LOCK_FILE;
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) {
    attempt.problem = "cannot open " + path + ": " + std::strerror(errno);
    return attempt;
  }
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      const std::string holder = HolderOf(file);
      attempt.outcome = Outcome::HELD_ELSEWHERE;
      attempt.problem = holder.empty() ? "another game uses it" : "another game (process " + holder + ") uses it";
    } else {
      attempt.problem = "cannot lock " + path + ": " + std::strerror(error);
    }
    close(file);
    return attempt;
  }
  // Whoever held it before is gone: the file now names this process.
  const std::string holder = std::to_string(getpid()) + "\n";
  if (ftruncate(file, 0) != 0 || pwrite(file, holder.data(), holder.size(), 0) < 0) {
    // The lock holds all the same; only the message of a second game would lack the id.
  }
  attempt.lock.reset(new DirectoryLock(file));
  attempt.outcome = Outcome::TAKEN;
  return attempt;
}

DirectoryLock::~DirectoryLock() { close(file_); }

}  // namespace zorvex
