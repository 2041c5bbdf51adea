// Every view of the game on phones, tablets and desktops of six shapes: the
// real game, run headless to a moment of each view, writes its layout, and
// the layout check finds every part on the screen and in its safe area and
// nothing covering what the player must see. The parts each view must show
// are counted too, so that a view that lost its pockets cannot pass.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/LayoutCheck.h"
#include "app/LayoutFile.h"
#include "support/CaseNames.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

struct View {
  const char* name;
  std::string flags;  // the run up to the moment looked at
  // Parts whose names begin so, and how many of them at least.
  std::vector<std::pair<std::string, int>> mustShow;
};

struct ScreenSize {
  const char* name;
  int width, height;
  std::string safeArea;  // insets L,T,R,B
};

void PrintTo(const View& view, std::ostream* out) { *out << zorvex::testing::CaseName(view.name); }
void PrintTo(const ScreenSize& size, std::ostream* out) { *out << zorvex::testing::CaseName(size.name); }

const std::vector<std::pair<std::string, int>> TABLE_PARTS{
    {"COINS counter", 1}, {"PAYOUT counter", 1}, {"menu button", 1}, {"slot card", 7}, {"playfield", 1}};

const View VIEWS[] = {
    {"table", "--scene MainGame --at 4", TABLE_PARTS},
    {"first lottery running", "--scene MainGame --lotteries first=1 --at 9",
     {{"COINS counter", 1}, {"menu button", 1}, {"slot card", 7}, {"first lottery pocket", 3}}},
    // Just before the drop, the pocket that will catch rides toward the
    // screen's side; in the second, the ball is on its way down.
    {"first lottery ball about to drop", "--scene MainGame --lotteries first=2 --at 18.6",
     {{"COINS counter", 1}, {"menu button", 1}, {"slot card", 7}, {"first lottery pocket", 3}}},
    {"first lottery ball falling toward its pocket", "--scene MainGame --lotteries first=1 --at 10.5",
     {{"COINS counter", 1}, {"menu button", 1}, {"slot card", 7}, {"first lottery pocket", 3}}},
    {"voxel ball falling", "--scene MainGame --lotteries voxel=1 --at 6.5",
     {{"COINS counter", 1}, {"menu button", 1}, {"voxel tray", 1}, {"voxel pocket", 10}, {"ChanceInfo", 1}}},
    {"jackpot chance banner", "--scene MainGame --lotteries jackpot=1 --at 5.5",
     {{"COINS counter", 1}, {"menu button", 1}, {"jackpot field", 1}, {"jackpot pocket", 14}, {"ChanceInfo", 1}}},
    {"treasure game", "--seed 1 --scene MainGame --lotteries voxel=6 --at 55",
     {{"COINS counter", 1}, {"menu button", 1}, {"treasure board", 1}}},
    {"bet game", "--scene BetGame --at 6",
     {{"COINS counter", 1}, {"BET counter", 1}, {"menu button", 1}, {"bet prompt", 1}, {"seesaw", 5}}},
};

const ScreenSize SIZES[] = {
    {"phone 540x960", 540, 960, "0,0,0,0"},
    {"phone 720x1280", 720, 1280, "0,0,0,0"},
    {"tall phone 1080x2340 with a notch", 1080, 2340, "0,96,0,48"},
    {"tablet 1536x2048", 1536, 2048, "0,0,0,0"},
    {"desktop 1920x1080", 1920, 1080, "0,0,0,0"},
    {"landscape phone 2340x1080 with a notch", 2340, 1080, "96,0,96,40"},
};

int Count(const FrameLayout& layout, const std::string& prefix) {
  int count = 0;
  for (const PlacedPart& part : layout.parts) count += part.name.rfind(prefix, 0) == 0 ? 1 : 0;
  return count;
}

class LayoutOnEveryScreen : public ::testing::TestWithParam<std::tuple<View, ScreenSize>> {};

TEST_P(LayoutOnEveryScreen, ShowsEveryPartWholeAndUncovered) {
  const auto& [view, size] = GetParam();
  zorvex::testing::TempDirectory data;
  const std::string file = data.Path() + "/layout.json";
  const auto run = zorvex::testing::RunZorvex(
      "--headless --no-ads " + view.flags + " --window " + std::to_string(size.width) + "x" +
      std::to_string(size.height) + " --safe-area " + size.safeArea + " --screenshot " + data.Path() +
      "/shot.png --layout " + file + " --data-dir " + data.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  const std::optional<FrameLayout> layout = ParseLayoutJson(text, error);
  ASSERT_TRUE(layout) << error;
  for (const auto& [prefix, least] : view.mustShow) EXPECT_GE(Count(*layout, prefix), least) << prefix << " in:\n" << text;
  std::string problems;
  for (const std::string& problem : CheckLayout(*layout)) problems += problem + "\n";
  EXPECT_TRUE(problems.empty()) << problems;
}

INSTANTIATE_TEST_SUITE_P(Views, LayoutOnEveryScreen, ::testing::Combine(::testing::ValuesIn(VIEWS), ::testing::ValuesIn(SIZES)));

}  // namespace
}  // namespace zorvex::app
