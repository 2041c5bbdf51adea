// One game at a time in a data directory: the lock is held while its holder
// lives and lets go however the holder ends, a crash included.

#include "engine/platform/DirectoryLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDirectory.h"

namespace zorvex {
namespace {

using testing::TempDirectory;

TEST(DirectoryLock, IsHeldAgainstASecondTakerWhoLearnsTheHoldersProcess) {
  TempDirectory dir;
  DirectoryLock::Attempt first = DirectoryLock::Take(dir.Path());
  ASSERT_EQ(first.outcome, DirectoryLock::Outcome::TAKEN) << first.problem;
  DirectoryLock::Attempt second = DirectoryLock::Take(dir.Path());
  EXPECT_EQ(second.outcome, DirectoryLock::Outcome::HELD_ELSEWHERE);
  EXPECT_EQ(second.lock, nullptr);
  EXPECT_NE(second.problem.find("process " + std::to_string(getpid())), std::string::npos) << second.problem;

  first.lock.reset();
  EXPECT_EQ(DirectoryLock::Take(dir.Path()).outcome, DirectoryLock::Outcome::TAKEN) << "let go with its holder";
}

// A game killed while it held the lock leaves the file, naming a process
// that is gone; nobody holds it any more.
TEST(DirectoryLock, AKilledHoldersLockIsTakenByTheNextGame) {
  TempDirectory dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DirectoryLock::Attempt held = DirectoryLock::Take(dir.Path());
    const char taken = held.lock ? 'y' : 'n';
    (void)!write(ready[1], &taken, 1);
    for (;;) pause();
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  EXPECT_EQ(DirectoryLock::Take(dir.Path()).outcome, DirectoryLock::Outcome::HELD_ELSEWHERE);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);

  DirectoryLock::Attempt next = DirectoryLock::Take(dir.Path());
  EXPECT_EQ(next.outcome, DirectoryLock::Outcome::TAKEN) << next.problem;
  std::ifstream file(dir.Path() + DirectoryLock::LOCK_FILE);
  std::string holder;
  file >> holder;
  EXPECT_EQ(holder, std::to_string(getpid())) << "the file names its new holder";
}

TEST(DirectoryLock, AFolderThatCannotHoldTheFileIsAFailureNotAHolder) {
  DirectoryLock::Attempt attempt = DirectoryLock::Take("/proc/no-such-folder");
  EXPECT_EQ(attempt.outcome, DirectoryLock::Outcome::FAILED);
  EXPECT_EQ(attempt.lock, nullptr);
  EXPECT_NE(attempt.problem.find("/proc/no-such-folder/.lock"), std::string::npos) << attempt.problem;
}

}  // namespace
}  // namespace zorvex
