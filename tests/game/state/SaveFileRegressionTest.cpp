// Every save file the fuzz programs ever caught a loader on (kept under
// tests/data/fuzz-regressions/, main/ for "MainData.dat" and table/ for
// "FieldBall.dat") is loaded again here and held to the same checks as the
// fuzz programs abort on (support/SaneState.h), so a fault once found stays
// fixed without anyone running the fuzzer. scripts/fuzz says how an input
// gets here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "scenes/TableSettings.h"
#include "scenes/TableTemplates.h"
#include "support/GameFixture.h"
#include "support/SaneState.h"

namespace zorvex::game {
namespace {

namespace fs = std::filesystem;

fs::path RegressionFolder(const char* kind) {
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "fuzz-regressions" / kind;
}

std::vector<std::string> FilesIn(const char* kind) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(RegressionFolder(kind), ec))
    if (entry.is_regular_file() && entry.path().extension() == ".dat") files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

Bytes Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = fs::path(info.param).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::string Listed(const testing::Faults& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

class SaveFileRegression : public testing::GameFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  void Store(const char* kind, const std::string& target) {
    const fs::path source = RegressionFolder(kind) / GetParam();
    ASSERT_TRUE(fs::is_regular_file(source)) << source;
    ASSERT_EQ(Storage::WriteAtomically(target, Contents(source)), std::nullopt);
  }
};

class MainFileRegression : public SaveFileRegression {};
class TableFileRegression : public SaveFileRegression {};

TEST_P(MainFileRegression, LoadsIntoASoundStateThatSurvivesASave) {
  Store("main", SaveData::MainFilePath());
  LogCapture log;  // a damaged file is meant to be logged, not shown here
  SaveData::LoadFile();
  const testing::Faults faults = testing::MainStateFaults();
  EXPECT_TRUE(faults.empty()) << GetParam() << ":" << Listed(faults);
  if (!faults.empty()) return;
  const testing::Faults reloaded = testing::MainStateSurvivesASave();
  EXPECT_TRUE(reloaded.empty()) << GetParam() << ":" << Listed(reloaded);
}

TEST_P(TableFileRegression, RestoresOnlyWhatCouldHaveBeenOnTheTableAndKeepsEveryCoin) {
  scenes::RegisterTableTemplates();
  Globals::LoadAssets();
  ASSERT_NE(Globals::coin, nullptr);
  ASSERT_NE(Globals::ball, nullptr);
  Store("table", SaveData::FieldFilePath());
  LogCapture log;
  SaveData::LoadField(*world.scene, scenes::table::Area());
  const testing::Faults faults = testing::TableStateFaults(*world.scene, scenes::table::Area());
  EXPECT_TRUE(faults.empty()) << GetParam() << ":" << Listed(faults);
  const testing::Faults coins = testing::TableCoinFaults(Contents(RegressionFolder("table") / GetParam()));
  EXPECT_TRUE(coins.empty()) << GetParam() << ":" << Listed(coins);
}

INSTANTIATE_TEST_SUITE_P(Found, MainFileRegression, ::testing::ValuesIn(FilesIn("main")), CaseName);
INSTANTIATE_TEST_SUITE_P(Found, TableFileRegression, ::testing::ValuesIn(FilesIn("table")), CaseName);

// The cases above come from the folders; if the folders were moved or
// emptied, they would quietly vanish instead of failing.
TEST(SaveFileRegressionData, BothFoldersHoldInputs) {
  EXPECT_FALSE(FilesIn("main").empty()) << RegressionFolder("main");
  EXPECT_FALSE(FilesIn("table").empty()) << RegressionFolder("table");
}

}  // namespace
}  // namespace zorvex::game
