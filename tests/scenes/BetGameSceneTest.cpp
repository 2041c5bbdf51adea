// The bet game as a player meets it: the real scene, real physics, a
// scripted finger.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/platform/Screen.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetSeeSaw.h"
#include "game/betgame/BetTapToStart.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo2.h"
#include "game/presentation/DigitSystem.h"
#include "game/state/SaveData.h"
#include "scenes/BetGameScene.h"
#include "scenes/BetLayout.h"
#include "scenes/BetSeeSaws.h"
#include "scenes/Shell.h"
#include "scenes/ShellFixture.h"
#include "scenes/TitleScene.h"

namespace zorvex::scenes {
namespace {

using game::BetTapToStart;
using game::StaticValue;
constexpr int SECOND = 60;  // frames

class BetGameSceneTest : public testing::ShellFixture {
 protected:
  BetGameSceneTest() {
    // Both loads come before Open, so the scene starts with its saved values and assets in place.
    game::SaveData::LoadFile();  // a first start, as the title would do it
    game::Globals::LoadAssets();
    Open(BET_GAME);
  }
  // The counter must be in the open scene and carry a DigitSystem.
  int32_t Shown(const char* counter) {
    return Current().Find(counter)->GetComponent<game::DigitSystem>()->Value();
  }
  // Adds up the entries of both levels, so a caller need not know which pocket the ball fell into.
  int64_t Landings() const {
    int64_t n = 0;
    for (const auto& kind : game::BetCounts::landings)
      for (int64_t k : kind) n += k;
    return n;
  }
  // Members are built before the constructor's body, so the capture is already running during the
  // loads.
  LogCapture quiet;
};

TEST_F(BetGameSceneTest, AFirstVisitGrantsTheCoinsAndShowsTheCoinsAndTheBet) {
  finger.Frames(3);
  EXPECT_EQ(StaticValue::coins, 1000);
  EXPECT_EQ(StaticValue::betCoins, 10);
  EXPECT_EQ(Shown("CoinsDigit"), 1000);
  EXPECT_EQ(Shown("WinCoinsDigit"), 10) << "the second counter shows the bet";
  for (const char* name : BET_SEESAW_NAMES) EXPECT_NE(Current().Find(name), nullptr) << name;
}

TEST_F(BetGameSceneTest, EveryBoardsDropPointAndBothEndsAreOnTheScreen) {
  const Camera* camera = Current().Find("Main Camera")->GetComponent<Camera>();
  for (int round = 1; round <= 5; ++round) {
    const Transform& board = Current().Find(BET_SEESAW_NAMES[round - 1])->GetTransform();
    // The points are in the board's own space, so TransformPoint applies the board's placement
    // before the camera projects them.
    for (Vector3 local : {bet::SEESAW_BALL_DROP, Vector3{-14.5f, 0.5f, 8.06f}, Vector3{14.5f, 0.5f, 8.06f}}) {
      const Vector3 at = camera->WorldToScreenPoint(board.TransformPoint(local));
      EXPECT_GT(at.x, 0.0f) << "round " << round;
      EXPECT_LT(at.x, static_cast<float>(Screen::Width())) << "round " << round;
      // Between the counters at the top and the bet controls at the bottom.
      EXPECT_GT(at.y, 0.2f * static_cast<float>(Screen::Height())) << "round " << round;
      // Screen y grows upward here: on a 960-pixel screen the allowed band runs from 192 to 864.
      EXPECT_LT(at.y, 0.9f * static_cast<float>(Screen::Height())) << "round " << round;
    }
  }
}

TEST_F(BetGameSceneTest, ATappedRoundStakesTheBetAndItsBallLandsInAPocketAndReopensTheStart) {
  finger.Frames(3);
  ASSERT_TRUE(finger.Tap(BET_UP_100));
  EXPECT_EQ(StaticValue::betCoins, 10) << "nothing changes in the first ten seconds";
  // 610 frames, ten past the ten seconds in which bet taps change nothing.
  finger.Frames(10 * SECOND + 10);
  ASSERT_TRUE(finger.Tap(BET_UP_100));
  EXPECT_EQ(StaticValue::betCoins, 110);
  ASSERT_TRUE(finger.Tap(BET_DOWN_10));
  EXPECT_EQ(StaticValue::betCoins, 100);
  // 10 + 100 - 10 leaves a bet of 100, and starting the round takes it at once: 1000 - 100 = 900.
  ASSERT_TRUE(finger.Tap(BET_PROMPT));
  EXPECT_EQ(StaticValue::coins, 900);
  // At most 360 frames are run, so a ball that never lands fails the next check instead of hanging
  // the test.
  int frames = 0;
  while (Landings() == 0 && frames < 6 * SECOND) finger.Frames(1), ++frames;
  ASSERT_EQ(Landings(), 1) << "the round 1 ball came down into a pocket";
  finger.Frames(2);
  EXPECT_TRUE(BetTapToStart::canStart);
}

TEST_F(BetGameSceneTest, LeavingTheSceneSavesTheCoinsTheRoundsLeft) {
  finger.Frames(10 * SECOND + 10);
  ASSERT_TRUE(finger.Tap(BET_PROMPT));
  finger.Frames(2);
  StaticValue::coins = 1234;  // as a pocket that does not save would leave them
  ASSERT_TRUE(finger.Tap(MENU_BUTTON));
  // The value changes again after the menu opens, so a file holding 1250 shows that the save
  // happens on leaving; 1234 would mean it came with the menu tap.
  StaticValue::coins = 1250;
  ASSERT_TRUE(finger.Tap(BACK_TO_TITLE_BUTTON));
  ASSERT_TRUE(finger.RunUntilScene(TITLE, 3 * SECOND));
  EXPECT_EQ(testing::MainFile::Read(game::SaveData::MainFilePath()).coins, 1250);
}

TEST_F(BetGameSceneTest, ChancesLeftOverFromTheTableNeverKeepABetWinOffTheScreen) {
  // Chances are shown ahead of wins, so the 50 stays queued until both entries are gone; the loop
  // allows 1200 frames for it.
  game::ChanceInfo::chanceBuf.push_back(game::ChanceInfo::CHANCE_SPRITE_ID::FEVER);
  game::ChanceInfo::chanceBuf.push_back(game::ChanceInfo::CHANCE_SPRITE_ID::FINISH);
  game::WinInfo2::winBuf.push_back(50);
  int frames = 0;
  while (!game::WinInfo2::winBuf.empty() && frames < 20 * SECOND) finger.Frames(1), ++frames;
  EXPECT_TRUE(game::WinInfo2::winBuf.empty()) << "the scene's own chance banner shows the table's chances first";
  EXPECT_TRUE(game::ChanceInfo::chanceBuf.empty());
}

}  // namespace
}  // namespace zorvex::scenes
