// How fast headless runs go, and what they show of it: a screenshot run
// draws only the frame it captures, the run's figures say how much faster
// than real time it went, and a run watched in a terminal shows its progress.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/DrawnOnRequest.h"
#include "app/HeadlessProgress.h"
#include "app/RunStats.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

using zorvex::testing::RunZorvex;

std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DrawnOnRequest, DrawsOnlyTheFramesItIsToldToDraw) {
  NullRenderer drawing;
  DrawnOnRequest renderer(drawing);
  Runtime runtime;
  Scene& scene = runtime.StartEmptyScene("Frames");
  for (int frame = 0; frame < 10; ++frame) {
    renderer.DrawFrames(frame == 9);
    renderer.Draw(scene, 64, 64);
  }
  EXPECT_EQ(drawing.FramesAskedFor(), 1);
  EXPECT_EQ(renderer.FramesDrawn(), 1);
}

// The table played for four seconds with the autoplayer, once with a
// picture taken at the end and once without: the two saved tables are the
// same bytes, so leaving frames undrawn changed nothing of the game.
TEST(HeadlessSpeed, AScreenshotRunPlaysTheSameGameAsARunWithoutThePicture) {
  zorvex::testing::TempDirectory plain, pictured;
  const std::string common = "--headless --scene MainGame --autoplay --seed 3 --window 90x160 ";
  auto without = RunZorvex(common + "--seconds 4 --data-dir " + plain.Path());
  ASSERT_EQ(without.exitCode, 0) << without.output;
  const std::string shot = pictured.Path() + "/shot.png";
  auto with = RunZorvex(common + "--screenshot " + shot + " --at 4 --data-dir " + pictured.Path());
  ASSERT_EQ(with.exitCode, 0) << with.output;

  EXPECT_TRUE(std::filesystem::exists(shot));
  const std::vector<char> table = FileBytes(plain.Path() + "/FieldBall.dat");
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table, FileBytes(pictured.Path() + "/FieldBall.dat"));
  EXPECT_EQ(FileBytes(plain.Path() + "/MainData.dat"), FileBytes(pictured.Path() + "/MainData.dat"));
  // Not a terminal: no progress line in what the runs printed.
  EXPECT_EQ(without.output.find("real time"), std::string::npos) << without.output;
}

TEST(HeadlessSpeed, TheRunsFiguresSayHowLongItTookAndHowFastItWent) {
  Runtime runtime;
  runtime.StartEmptyScene("Clock");
  for (int frame = 0; frame < 30; ++frame) runtime.RunFrame(1.0 / 60.0);
  const nlohmann::json stats = nlohmann::json::parse(RunStatsJson(runtime));
  ASSERT_TRUE(stats.contains("wallSeconds"));
  ASSERT_TRUE(stats.contains("gameSecondsPerWallSecond"));
  const double wall = stats["wallSeconds"].get<double>();
  EXPECT_GT(wall, 0.0);
  EXPECT_DOUBLE_EQ(wall, runtime.WallSeconds());
  EXPECT_DOUBLE_EQ(stats["gameSecondsPerWallSecond"].get<double>(), runtime.Time() / wall);
}

struct ProgressCase {
  std::string name;
  double gameSeconds;
  std::optional<double> total;
  double wallSeconds;
  size_t coins;
  std::string expected;
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }

class ProgressLine : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressLine, SaysTheGameTimeTheRatioToRealTimeAndTheCoins) {
  const ProgressCase& c = GetParam();
  EXPECT_EQ(HeadlessProgress::Line(c.gameSeconds, c.total, c.wallSeconds, c.coins), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressLine,
    ::testing::Values(
        ProgressCase{"OfAKnownLength", 300.0, 1200.0, 7.5, 612,
                     "zorvex: 300 of 1200 s of game time, 40.0x real time, 612 coins on the table"},
        ProgressCase{"UntilInterrupted", 90.0, std::nullopt, 60.0, 0,
                     "zorvex: 90 s of game time, 1.5x real time, 0 coins on the table"},
        ProgressCase{"BeforeAnyWallTime", 0.0, 10.0, 0.0, 3,
                     "zorvex: 0 of 10 s of game time, 0.0x real time, 3 coins on the table"}));

}  // namespace
}  // namespace zorvex::app
