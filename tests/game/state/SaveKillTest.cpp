// A game killed at any moment of a save leaves, at its next start, both files
// of one save: never a new table beside an old balance, never half a file.
//
// A child process does nothing but save, over and over, each save marked
// with its number in both files (the balance, and the plate's phase in the
// table file); the test kills it at a random moment, so most kills land in
// the middle of a save, then starts as the game does and reads both files.
// ZORVEX_SAVE_KILLS sets the number of kills (a few dozen by default; the
// notes' measuring runs use a thousand).
//
// The saves are made in a folder named absolutely, and in one named
// relatively and read back from another working directory, as a game
// started with a relative --data-dir and started again from elsewhere.
//
// The kills are timed against how long a save takes on this machine now
// (most of it is waiting for the disk to flush), so that they land inside
// saves whether the disk is idle or busy with other work.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Storage.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "game/table/Pusher.h"
#include "support/MainFile.h"
#include "support/TableFixture.h"

namespace zorvex::game {
namespace {

constexpr int DEFAULT_KILLS = 40;
constexpr int32_t BASE_COINS = 1000;
constexpr int MARKS = 1000;  // saves are told apart by their number modulo this
// A save on an idle disk takes a few milliseconds; kills are never timed finer than this.
constexpr int MIN_SAVE_MICROSECONDS = 2000;

int Kills() {
  const char* asked = std::getenv("ZORVEX_SAVE_KILLS");
  const int kills = asked ? std::atoi(asked) : DEFAULT_KILLS;
  return kills > 0 ? kills : DEFAULT_KILLS;
}

float PhaseFor(int mark) { return 1.9f * static_cast<float>(mark) / static_cast<float>(MARKS); }

// The table file's plate phase, or -1 when the file is not whole.
double SavedPhase(const std::string& path, int32_t& coins) {
  std::string error;
  auto bytes = Storage::ReadAll(path, error);
  if (!bytes) return -1.0;
  BinaryReader in(*bytes);
  int32_t version = 0, balls = 0;
  double phase = -1.0, value = 0.0;
  in.ReadInt32(version);
  in.ReadDouble(phase);
  in.ReadInt32(balls);
  for (int i = 0; i < balls * 9; ++i) in.ReadDouble(value);
  in.ReadInt32(coins);
  for (int i = 0; i < coins * 9; ++i) in.ReadDouble(value);
  return in.Failed() || in.Remaining() != 0 ? -1.0 : phase;
}

class SaveKill : public testing::TableFixture {
 protected:
  // The middle of three timed saves, in microseconds; the files they leave are removed.
  int MedianSaveMicroseconds() {
    std::array<int, 3> took{};
    for (int& micros : took) {
      const auto start = std::chrono::steady_clock::now();
      SaveData::SaveAll(*world.scene);
      micros = static_cast<int>(
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(took.begin(), took.end());
    Storage::Delete(SaveData::MainFilePath());
    Storage::Delete(SaveData::FieldFilePath());
    return took[1];
  }

  // Saves forever, each save numbered; never returns.
  [[noreturn]] void SaveForever(int first) {
    for (int n = first;; ++n) {
      StaticValue::coins = BASE_COINS + n % MARKS;
      Pusher::angle = PhaseFor(n % MARKS);
      SaveData::SaveAll(*world.scene);
    }
  }
};

// Puts the working directory back however the test ends.
struct WorkingDirectoryKept {
  std::filesystem::path path = std::filesystem::current_path();
  ~WorkingDirectoryKept() { std::filesystem::current_path(path); }
};

// Where the saver writes and where the next start reads: the same folder,
// named absolutely, or relatively from two working directories.
struct KillFolders {
  const char* name;
  bool relative;
};

void PrintTo(const KillFolders& c, std::ostream* out) { *out << c.name; }

class SaveKillFolders : public SaveKill, public ::testing::WithParamInterface<KillFolders> {
 protected:
  // Runs the kills; the saver saves into `saverDirectory` from `saverCwd`,
  // the next start reads `readerDirectory` from `readerCwd`.
  void KillWhileSaving(const std::string& saverCwd, const std::string& saverDirectory, const std::string& readerCwd,
                       const std::string& readerDirectory) {
    const WorkingDirectoryKept kept;
    std::filesystem::current_path(saverCwd);
    Storage::SetDataDirectory(saverDirectory);
    SaveData::LoadFile();  // a first start: saving is unlocked
    for (int i = 0; i < 30; ++i) world.scene->Spawn(*coin, {static_cast<float>(i % 6) - 2.5f, 0.07f, 9.0f + i / 6});
    world.RunSteps(1);
    // From well before a child's first save is done to a few saves into it.
    const int save = std::max(MIN_SAVE_MICROSECONDS, MedianSaveMicroseconds());
    ASSERT_FALSE(Storage::Exists(SaveData::MainFilePath()));
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicroseconds(save / 10, 3 * save);
    int started = 0, sawNewFiles = 0;
    const int kills = Kills();
    for (int kill = 0; kill < kills; ++kill) {
      std::filesystem::current_path(saverCwd);
      Storage::SetDataDirectory(saverDirectory);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) SaveForever(started);
      usleep(static_cast<useconds_t>(delayMicroseconds(random)));
      ::kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the saver died of the kill, not of a fault";

      // The next start, as the game makes it: an interrupted save is finished or undone first.
      std::filesystem::current_path(readerCwd);
      Storage::SetDataDirectory(readerDirectory);
      SaveData::RecoverInterruptedSave();
      if (!Storage::Exists(SaveData::MainFilePath())) continue;  // killed before its first save
      const testing::MainFile main = testing::MainFile::Read(SaveData::MainFilePath());
      ASSERT_EQ(main.version, SaveData::SAVE_DATA_VER) << "kill " << kill << ": the main file is whole";
      int32_t tableCoins = 0;
      const double phase = SavedPhase(SaveData::FieldFilePath(), tableCoins);
      ASSERT_GE(phase, 0.0) << "kill " << kill << ": the table file is whole";
      EXPECT_EQ(tableCoins, 30);
      const int mark = main.coins - BASE_COINS;
      ASSERT_EQ(static_cast<float>(phase), PhaseFor(mark))
          << "kill " << kill << ": the table file is of another save than the balance";
      ++sawNewFiles;
      started += 7;  // the next child's saves are told from this one's
    }
    EXPECT_GT(sawNewFiles, kills / 2) << "most kills came after a save had been made";
  }
};

TEST_P(SaveKillFolders, AGameKilledWhileSavingStartsWithBothFilesOfOneSave) {
  const std::string root = dataDirectory.Path();
  std::filesystem::create_directories(root + "/first/saves");
  std::filesystem::create_directories(root + "/second");
  if (GetParam().relative)
    KillWhileSaving(root + "/first", "saves", root + "/second", "../first/saves");
  else
    KillWhileSaving(root, root + "/first/saves", root + "/second", root + "/first/saves");
}

INSTANTIATE_TEST_SUITE_P(Folders, SaveKillFolders,
                         ::testing::Values(KillFolders{"absolute", false},
                                           KillFolders{"relative_read_from_another_working_directory", true}));

}  // namespace
}  // namespace zorvex::game
