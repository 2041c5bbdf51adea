// Paths on the command line that the run cannot use as files are refused
// before the run, with the reason and exit code 2: outputs that are no
// regular file or creatable file in an existing folder, replays that are no
// regular file, a data directory another game is using. A run whose saves
// fail says so and exits 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include "app/App.h"
#include "engine/platform/DirectoryLock.h"
#include "engine/platform/Storage.h"
#include "game/state/SaveData.h"
#include "support/MainFile.h"
#include "support/PlantedPaths.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

using zorvex::testing::RunZorvex;
using zorvex::testing::PlantFifo;
using zorvex::testing::PlantFolder;
using zorvex::testing::PlantFullDevice;
using zorvex::testing::PlantLinkToAKeptFile;
using zorvex::testing::TempDirectory;

// The title reads the main file as the run starts; a refused run never gets there.
constexpr const char* RUN_STARTED = "LoadFile.";

struct BadOutput {
  const char* name;
  // Makes what stands at the path in the test's folder and gives the path.
  std::function<std::string(const std::string& dir)> make;
  const char* reason;
};

const BadOutput BAD_OUTPUTS[] = {
    {"missing_folder", [](const std::string& dir) { return dir + "/missing/out"; },
     "there is no folder"},
    {"folder", [](const std::string& dir) { return PlantFolder(dir); }, "it is a folder"},
    {"device", [](const std::string& dir) { return PlantFullDevice(dir); }, "it is not a regular file"},
    {"fifo", [](const std::string& dir) { return PlantFifo(dir); }, "it is not a regular file"},
    {"link", [](const std::string& dir) { return PlantLinkToAKeptFile(dir); }, "it is a symbolic link"},
    {"kernel_file", [](const std::string&) { return std::string("/proc/version"); }, "takes no new files"},
    {"name_too_long", [](const std::string& dir) { return dir + "/" + std::string(5000, 'a'); },
     "File name too long"},
};

struct OutputFlag {
  const char* flag;
  const char* ending;  // the file name's ending the flag needs
  const char* with;    // the flags it goes with; "{temp}" is the test's folder
};

const OutputFlag OUTPUT_FLAGS[] = {{"--stats", "", ""},
                                   {"--record", "", ""},
                                   {"--screenshot", ".png", ""},
                                   {"--layout", "", "--screenshot {temp}/shot.png"}};

struct BadOutputCase {
  const OutputFlag* flag;
  const BadOutput* output;
};

void PrintTo(const BadOutputCase& c, std::ostream* out) { *out << (c.flag->flag + 2) << "_" << c.output->name; }

std::vector<BadOutputCase> AllBadOutputs() {
  std::vector<BadOutputCase> cases;
  for (const OutputFlag& flag : OUTPUT_FLAGS)
    for (const BadOutput& output : BAD_OUTPUTS) cases.push_back({&flag, &output});
  return cases;
}

class BadOutputPaths : public ::testing::TestWithParam<BadOutputCase> {};

TEST_P(BadOutputPaths, AreRefusedBeforeTheRunAndLeftAsTheyWere) {
  TempDirectory temp, data;
  const OutputFlag& flag = *GetParam().flag;
  std::string path = GetParam().output->make(temp.Path());
  if (*flag.ending) {
    // The picture's ending must be on the path itself: a folder, a link or a device of that name.
    const std::string named = path + flag.ending;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)) && path.rfind(temp.Path(), 0) == 0)
      std::filesystem::rename(path, named);
    else if (path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0)
      GTEST_SKIP() << "a system file has no picture's name";
    path = named;
  }
  struct stat before {};
  const bool existed = lstat(path.c_str(), &before) == 0;

  std::string with = flag.with;
  if (const size_t at = with.find("{temp}"); at != std::string::npos) with.replace(at, 6, temp.Path());
  auto result =
      RunZorvex("--headless --seconds 1 --data-dir " + data.Path() + " " + with + " " + flag.flag + " " + path);

  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE) << result.output;
  EXPECT_NE(result.output.find(std::string(flag.flag) + " " + path + " cannot be written: "), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(GetParam().output->reason), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find(RUN_STARTED), std::string::npos) << "the run never started: " << result.output;
  struct stat after {};
  if (existed) {
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << "what stood there stands there still";
    EXPECT_EQ(after.st_ino, before.st_ino);
  } else {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    EXPECT_TRUE(folder == temp.Path() || !std::filesystem::exists(folder, ec)) << "no folder was made";
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, BadOutputPaths, ::testing::ValuesIn(AllBadOutputs()));

TEST(GoodOutputPaths, ARegularFileIsReplacedAndANewOneMade) {
  TempDirectory temp, data;
  const std::string old = temp.Path() + "/old.json";
  std::ofstream(old) << "earlier figures";
  auto result = RunZorvex("--headless --seconds 1 --data-dir " + data.Path() + " --stats " + old + " --record " +
                          temp.Path() + "/new.replay");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::ifstream stats(old);
  EXPECT_EQ(stats.get(), '{') << "the stats took the old file's place";
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path() + "/new.replay"));
}

// ---------------------------------------------------------------- replays that are no file

struct BadReplay {
  const char* name;
  std::function<std::string(const std::string& dir)> make;
  const char* reason;
};

void PrintTo(const BadReplay& c, std::ostream* out) { *out << c.name; }

const BadReplay BAD_REPLAYS[] = {
    {"folder", [](const std::string& dir) { return PlantFolder(dir); }, "is a folder, not a file"},
    {"fifo_with_no_writer", [](const std::string& dir) { return PlantFifo(dir); }, "is not a regular file"},
    {"endless_device", [](const std::string&) { return std::string("/dev/zero"); }, "is not a regular file"},
};

class BadReplayFiles : public ::testing::TestWithParam<BadReplay> {};

// The time limit only stops a reader that wrongly waits for a writer.
TEST_P(BadReplayFiles, AreRefusedAtOnceWithTheReason) {
  TempDirectory temp;
  const std::string path = GetParam().make(temp.Path());
  auto result = zorvex::testing::RunProgram(std::string("timeout 60 ") + ZORVEX_BINARY, "--headless --replay " + path);
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE) << result.output;
  EXPECT_NE(result.output.find("the replay " + path + " cannot be read: " + path + " " + GetParam().reason),
            std::string::npos)
      << result.output;
}

INSTANTIATE_TEST_SUITE_P(Replays, BadReplayFiles, ::testing::ValuesIn(BAD_REPLAYS));

// ---------------------------------------------------------------- one game to a data directory

TEST(SharedDataDirectory, ASecondGameIsStoppedWithTheFirstOnesProcess) {
  TempDirectory data;
  DirectoryLock::Attempt first = DirectoryLock::Take(data.Path());  // stands for a game that is running
  ASSERT_TRUE(first.lock) << first.problem;
  auto result = RunZorvex("--headless --seconds 1 --data-dir " + data.Path());
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE) << result.output;
  EXPECT_NE(result.output.find("the data directory " + data.Path() + " is in use: another game (process " +
                               std::to_string(getpid()) + ")"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find(RUN_STARTED), std::string::npos) << result.output;
}

TEST(SharedDataDirectory, ALockFileLeftByAKilledGameDoesNotStopTheNext) {
  TempDirectory data;
  std::ofstream(data.Path() + DirectoryLock::LOCK_FILE) << "999999\n";  // nobody holds it
  auto result = RunZorvex("--headless --seconds 1 --data-dir " + data.Path());
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output.find("in use"), std::string::npos) << result.output;
}

// ---------------------------------------------------------------- saves that fail

TEST(FailingSaves, EndTheRunWithItsFailureAndKeepTheLastGoodFiles) {
  TempDirectory data;
  const std::string main = data.Path() + game::SaveData::SAVE_FILE_MAIN_DATA;
  zorvex::testing::MainFile good;
  good.coins = 4321;
  good.Write(main);
  const Bytes goodBytes = good.ToBytes();
  // A folder where the new main file would go stops every save of both files.
  std::filesystem::create_directories(main + ".new/in-the-way");

  // The table opens at about 1.7 s and saves as the run ends.
  auto result = RunZorvex("--headless --scene MainGame --seconds 2 --data-dir " + data.Path());

  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("zorvex: The game could not be saved: Your last saved game is kept"),
            std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("SaveError"), std::string::npos) << "and logged: " << result.output;
  EXPECT_NE(result.output.find("the last save failed"), std::string::npos) << result.output;
  std::string error;
  EXPECT_EQ(Storage::ReadAll(main, error), goodBytes) << "the last good main file is kept";
}

}  // namespace
}  // namespace zorvex::app
