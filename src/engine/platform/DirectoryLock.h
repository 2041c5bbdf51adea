#pragma once
// One game at a time in a data directory: a second game writing the same
// saves would silently undo the first one's progress (the last writer wins).
// The lock is an advisory lock (flock) on a small file in the directory,
// held for as long as this object lives. The system drops it when the
// process ends however it ends, so a game that crashed or was killed leaves
// no lock behind: the file stays, but nobody holds it, and the next game
// takes it. The file holds the process id of the game that holds it, for
// the message that the second game gives.

#include <memory>
#include <string>

namespace zorvex {

class DirectoryLock {
 public:
  static constexpr const char* LOCK_FILE = "/.lock";

  enum class Outcome { TAKEN, HELD_ELSEWHERE, FAILED };
  struct Attempt {
    std::unique_ptr<DirectoryLock> lock;  // when taken
    Outcome outcome = Outcome::FAILED;
    std::string problem;  // otherwise: who holds it, or why it could not be taken
  };
  // Takes the lock of an existing directory without waiting.
  static Attempt Take(const std::string& directory);

  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

 private:
  explicit DirectoryLock(int file) : file_(file) {}
  int file_;
};

}  // namespace zorvex
