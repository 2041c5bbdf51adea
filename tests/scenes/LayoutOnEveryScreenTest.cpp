// Every view of the game on phones, tablets and desktops of many shapes:
// the real game, run headless to a moment of each view, writes its layout,
// and the layout check finds every part on the screen and in its safe area
// and nothing covering what the player must see. The parts each view must
// show are counted too, so that a view that lost its pockets cannot pass.
//
// The first lottery moves the camera while it runs, so it is looked at
// every frame instead, in one run of two lotteries per screen: the layout
// while the view follows the lottery, and its ball, whole and uncovered,
// from its drop until a pocket catches it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/LayoutCheck.h"
#include "app/LayoutFile.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraFraming.h"
#include "engine/ui/ScreenLayout.h"
#include "game/lottery/FirstLottary.h"
#include "game/state/Globals.h"
#include "scenes/FirstLottery.h"
#include "scenes/Scenes.h"
#include "scenes/TableLayout.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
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
    {"tall phone 1080x2520 with a notch", 1080, 2520, "0,110,0,48"},
    {"tablet landscape 2048x1536", 2048, 1536, "0,0,0,0"},
    {"small landscape 1280x960", 1280, 960, "0,0,0,0"},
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

// Moments of a run with two first lotteries whose parts are counted: the
// first running, its ball on its way down, and the second just before its
// drop, when the pocket that will catch rides toward the screen's side.
struct Moment {
  const char* name;
  double at;  // game time, seconds
  std::vector<std::pair<std::string, int>> mustShow;
};

const std::vector<std::pair<std::string, int>> FIRST_LOTTERY_PARTS{
    {"COINS counter", 1}, {"menu button", 1}, {"slot card", 7}, {"first lottery pocket", 3}};
const Moment FIRST_LOTTERY_MOMENTS[] = {
    {"first lottery running", 9.0, FIRST_LOTTERY_PARTS},
    {"first lottery ball falling toward its pocket", 10.5, FIRST_LOTTERY_PARTS},
    {"first lottery ball about to drop", 18.6, FIRST_LOTTERY_PARTS},
};
// Past the second lottery's catch and the view's easing back.
constexpr double FIRST_LOTTERIES_OVER = 23.0;
constexpr size_t PROBLEMS_SHOWN = 40;

// What one run saw, frame by frame.
struct FirstLotteryWatch {
  int framesFollowed = 0;   // frames the view followed a lottery, wholly eased in
  int framesWithBall = 0;   // frames a ball was on its way to a pocket
  size_t momentsSeen = 0;
  std::vector<std::string> problems;
  std::vector<std::string> missing;  // parts a moment did not show

  void Note(double time, const std::vector<std::string>& found) {
    for (const std::string& problem : found)
      if (problems.size() < PROBLEMS_SHOWN) problems.push_back("at " + std::to_string(time) + " s: " + problem);
  }

  void AfterFrame(Runtime& runtime) {
    Scene* scene = runtime.CurrentScene();
    const Camera* camera = scene ? Camera::Main(*scene) : nullptr;
    const Object* boardObject = scene ? scene->Find(scenes::FIRST_LOTTERY_BOARD) : nullptr;
    if (!camera || !boardObject) return;
    const game::FirstLottary* board = boardObject->GetComponent<game::FirstLottary>();
    const CameraFraming* framing = camera->GetObject().GetComponent<CameraFraming>();
    const double time = runtime.Time();
    const FrameLayout layout = MeasureLayout(*scene);
    // Eased in wholly: while it eases, the pockets are on their way into view.
    const bool following = framing && framing->Following() >= 1.0f;
    for (; momentsSeen < std::size(FIRST_LOTTERY_MOMENTS) && time >= FIRST_LOTTERY_MOMENTS[momentsSeen].at;
         ++momentsSeen) {
      const Moment& moment = FIRST_LOTTERY_MOMENTS[momentsSeen];
      for (const auto& [prefix, least] : moment.mustShow)
        if (Count(layout, prefix) < least)
          missing.push_back(std::string(moment.name) + ": fewer than " + std::to_string(least) + " " + prefix);
    }
    if (following) {
      ++framesFollowed;
      Note(time, CheckLayout(layout));
    }
    if (!board || board->LastCatch() != game::FirstLottary::FIRST_LOT::NONE) return;
    for (const Object* ball : scene->FindWithTag(game::Globals::TAG_LOTTARY_BALL)) {
      ++framesWithBall;
      const auto rect = BallOnScreen(*camera, ball->GetTransform().Position(), scenes::table::FIRST_LOTTERY_BALL_RADIUS,
                                     layout.width, layout.height);
      Note(time, CheckBallInView(layout, "first lottery ball", rect));
    }
  }
};

class FirstLotteryOnEveryScreen : public zorvex::testing::GameFixture,
                                  public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(FirstLotteryOnEveryScreen, KeepsItsPocketsAndBallWholeAndUncoveredEveryFrame) {
  const ScreenSize& size = GetParam();
  const ParseResult parsed = ParseCommandLine(
      {"--headless", "--no-ads", "--scene", "MainGame", "--lotteries", "first=2", "--seconds",
       std::to_string(FIRST_LOTTERIES_OVER), "--window", std::to_string(size.width) + "x" + std::to_string(size.height),
       "--safe-area", size.safeArea, "--data-dir", dataDirectory.Path()});
  ASSERT_TRUE(parsed.options) << parsed.error;
  FirstLotteryWatch watch;
  ASSERT_EQ(app::Run(*parsed.options, [&watch](Runtime& runtime) { watch.AfterFrame(runtime); }), 0);
  // Two lotteries, each followed for seconds and each ball watched for a second or so.
  EXPECT_GT(watch.framesFollowed, 2 * 60);
  EXPECT_GT(watch.framesWithBall, 2 * 30);
  EXPECT_EQ(watch.momentsSeen, std::size(FIRST_LOTTERY_MOMENTS));
  std::string problems;
  for (const std::string& line : watch.missing) problems += line + "\n";
  for (const std::string& line : watch.problems) problems += line + "\n";
  EXPECT_TRUE(problems.empty()) << problems;
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstLotteryOnEveryScreen, ::testing::ValuesIn(SIZES));

}  // namespace
}  // namespace zorvex::app
