// The lotteries on the real pusher table: the board and the manager wired
// to the scene's camera, win sensor and advert, a ball over the front edge
// winning a first lottery that a pocket pays, and the voxel lottery and the
// jackpot chance played on their fields beside the table.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Image.h"
#include "game/bonus/CameraWork.h"
#include "game/bonus/LottaryBall.h"
#include "game/bonus/Lottary03.h"
#include "game/bonus/LottaryField.h"
#include "game/bonus/PJPCPocket.h"
#include "game/slot/Slot.h"
#include "game/table/InsertCoin.h"
#include "game/state/TableStats.h"
#include "scenes/SlotScenery.h"
#include "game/state/PlayStats.h"
#include "scenes/BonusViews.h"
#include "game/lottery/FirstLottary.h"
#include "game/lottery/LottaryManager.h"
#include "game/table/WinWall.h"
#include "scenes/FirstLottery.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TableLayout.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

// Here a second is 60 rendered frames stepped with RunFrames, not the 50 physics steps that
// testing::SECOND stands for in the lottery fixture.
constexpr int SECOND = 60;  // frames of 1/60 s

class LotterySceneTest : public testing::GameFixture {
 protected:
  // The order matters: scenes are registered before one is started by name, and the save data,
  // shared assets and frame services are in place before the table is built.
  LotterySceneTest() : services(renderer) {
    scenes::RegisterAll();
    SaveData::LoadFile();
    Globals::LoadAssets();
    world.runtime.SetFrameServices(&services);
    world.runtime.StartScene(scenes::MAIN_GAME);
    // Two frames let the scene's objects start and find each other before a test looks at the
    // wiring.
    world.RunFrames(2);
  }
  // The services are a member of this class and die before the base fixture's runtime does, so the
  // runtime has to let go of its pointer first.
  ~LotterySceneTest() override { world.runtime.SetFrameServices(nullptr); }
  Scene& Table() { return *world.runtime.CurrentScene(); }
  LottaryManager& Manager() { return *Table().Find(scenes::LOTTERY_MANAGER)->GetComponent<LottaryManager>(); }
  FirstLottary& Board() { return *Table().Find(scenes::FIRST_LOTTERY_BOARD)->GetComponent<FirstLottary>(); }

  // Declared before the services, which are constructed with a reference to it: members are built
  // in this order and destroyed in reverse.
  NullRenderer renderer;
  PlatformServices services;
};

// The references between board and manager are checked in both directions, since each side holds
// its own and one could be set without the other.
TEST_F(LotterySceneTest, TheBoardAndTheManagerAreWiredToTheTable) {
  LottaryManager& manager = Manager();
  FirstLottary& board = Board();
  EXPECT_EQ(Globals::lotManager.Get(), &manager);
  EXPECT_EQ(manager.firstLottary.Get(), &board);
  EXPECT_EQ(board.lotManager.Get(), &manager);
  EXPECT_EQ(Table().Find("WinWall")->GetComponent<WinWall>()->lotManager.Get(), &manager);
  EXPECT_EQ(manager.cameraWork.Get(), Table().Find("Main Camera")->GetComponent<CameraWork>());
  EXPECT_TRUE(manager.adMobInterstitial) << "found by name once the shell had built it";
  for (const Sprite* icon : manager.challengeSprite) EXPECT_NE(icon, nullptr);
  EXPECT_EQ(Table().Find("Start"), nullptr) << "the board starts the shared values now";
  EXPECT_EQ(StaticValue::coins, 1000);
  ASSERT_NE(board.box, nullptr);
  ASSERT_NE(board.ball, nullptr);
  for (const Sprite* prize : board.winSprite) EXPECT_NE(prize, nullptr);
}

TEST_F(LotterySceneTest, ABallOverTheFrontEdgeWinsAFirstLotteryThatAPocketPays) {
  // Beside the pile, rolling over the edge.
  Object& tableBall = Table().Spawn(*Globals::ball, {5.5f, 0.6f, scenes::table::FRONT_EDGE_Z + 0.5f});
  // The ball starts half a unit inside the front edge and moves at 4 units a second towards it, so
  // it would cross after about an eighth of a second if nothing slowed it; the loop below allows
  // two seconds.
  tableBall.GetComponent<Body>()->SetVelocity({0.0f, 0.0f, -4.0f});
  int frame = 0;
  for (; frame < 2 * SECOND && Manager().IconObj().empty(); ++frame) world.RunFrames(1);
  ASSERT_EQ(Manager().IconObj().size(), 1u) << "the win sensor shows a first lottery's icon";
  EXPECT_EQ(Manager().IconObj()[0]->GetComponent<Image>()->sprite, Manager().challengeSprite[0]);

  FirstLottary& board = *Table().Find(scenes::FIRST_LOTTERY_BOARD)->GetComponent<FirstLottary>();
  // Plants a stale catch. The later check for NONE then proves that the new lottery cleared the
  // last result; without this line it could pass on a value that had never been set.
  board.pocket(FirstLottary::FIRST_LOT::WIN5);  // an earlier lottery's
  // The reference turns false once its object is destroyed, which is how the end of the test sees
  // that the ball was taken away.
  ObjectRef lotteryBall;
  // Ends on the first frame that has a tagged lottery ball, so the checks below run before the
  // ball can have travelled far; 360 frames are the limit.
  for (frame = 0; frame < 6 * SECOND && !lotteryBall; ++frame) {
    world.RunFrames(1);
    const auto balls = Table().FindWithTag(Globals::TAG_LOTTARY_BALL);
    if (!balls.empty()) lotteryBall = balls[0];
  }
  ASSERT_TRUE(lotteryBall) << "the board dropped its ball";
  EXPECT_EQ(board.LastCatch(), FirstLottary::FIRST_LOT::NONE);
  EXPECT_TRUE(Manager().IconObj().empty());

  // So early in the scene the pockets have not come across yet: the ball
  // waits on the board for the first of them.
  for (frame = 0; frame < 15 * SECOND && board.LastCatch() == FirstLottary::FIRST_LOT::NONE; ++frame)
    world.RunFrames(1);
  EXPECT_NE(board.LastCatch(), FirstLottary::FIRST_LOT::NONE) << "caught";
  // Two seconds are 120 frames; the one extra leaves room for the removal itself to take effect.
  world.RunFrames(2 * SECOND + 1);
  EXPECT_FALSE(lotteryBall) << "taken away two seconds after the catch";
}

// Runs frames until `done` or `limitSeconds` have passed; whether it came.
template <typename Done>
bool RunUntil(testing::TestRuntime& world, Done done, int limitSeconds) {
  // The condition is tested before each frame, so one that already holds costs no frames, and once
  // more after the last frame, so a change on that frame still counts. A limit of 5 seconds runs
  // at most 300 frames.
  for (int frame = 0; frame < limitSeconds * SECOND; ++frame) {
    if (done()) return true;
    world.RunFrames(1);
  }
  return done();
}

// Works by polling: first until the manager reports the voxel lottery as running, then until the
// tray reports a pocket. The table's state is read in between, while the lottery is still being
// played.
TEST_F(LotterySceneTest, AVoxelLotteryDropsItsBallOntoTheTrayWhileTheTableWaits) {
  Manager().DebugAddVoxel();
  ASSERT_TRUE(RunUntil(world, [] { return LottaryManager::nowLottary == LottaryManager::LOTTARY::VOXEL; }, 5));
  EXPECT_FALSE(StaticValue::canWinCoin) << "no spins and no payout feed meanwhile";
  const Lottary03& voxel = *Table().Find(scenes::VOXEL_TRAY)->GetComponent<Lottary03>();
  ASSERT_TRUE(RunUntil(world, [&voxel] { return voxel.HitPocket() != Lottary03::VOXEL_POCKET::NONE; }, 20))
      << "a pocket of the tray caught the ball";
  const Object* tray = Table().Find(scenes::VOXEL_TRAY);
  bool onTheTray = false;
  // The tag alone does not tell where a ball is, so a ball counts only if it also carries
  // LottaryBall and lies within the tray's depth of the tray's centre position.
  for (Object* ball : Table().FindWithTag(Globals::TAG_LOTTARY_BALL))
    if (ball->GetComponent<LottaryBall>() &&
        Distance(ball->GetTransform().Position(), tray->GetTransform().Position()) < scenes::table::VOXEL_TRAY_DEPTH)
      onTheTray = true;
  EXPECT_TRUE(onTheTray) << "the ball lies in its pocket";
  // The tally has no slot for NONE: pocket value 1 is counted at index 0, value 2 at index 1. The
  // wait above has already ruled NONE out, so the subtraction gives a real index.
  EXPECT_EQ(PlayStats::voxelPockets[static_cast<size_t>(voxel.HitPocket()) - 1], 1);
}

TEST_F(LotterySceneTest, AJackpotChancePlaysOnItsFieldToTheEndAndGivesTheTableBack) {
  Manager().DebugAddPJPC();
  // The start has to be awaited first. With no lottery running yet, waiting for NULL_LOTTARY alone
  // could succeed before the chance had been played.
  ASSERT_TRUE(RunUntil(world, [] { return LottaryManager::nowLottary == LottaryManager::LOTTARY::PIXEL_JPC; }, 5));
  ASSERT_TRUE(RunUntil(world, [] { return LottaryManager::nowLottary == LottaryManager::LOTTARY::NULL_LOTTARY; }, 60))
      << "every ball of the chance found a pocket";
  // The test does not steer the balls, so it sums the hits over the pockets and asks for at least
  // one instead of naming a pocket or an exact number.
  int64_t balls = 0;
  for (int64_t hits : PlayStats::jackpotPockets) balls += hits;
  EXPECT_GE(balls, 1);
  EXPECT_EQ(PlayStats::lotteries[2].ended, 1);
  EXPECT_TRUE(StaticValue::canWinCoin);
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
}

// Follows one jackpot from the icon to the pile: the chance is won through the slot, the ball is
// placed over the jackpot pocket, and the coins owed are then showered and balanced against the
// table's counters.
TEST_F(LotterySceneTest, AJackpotWonFromTheSlotShowersOntoTheTableWithEveryCoinAccountedFor) {
  Slot& slot = *Table().Find(scenes::SLOT)->GetComponent<Slot>();
  LottaryField& field = *Table().Find(scenes::JACKPOT_FIELD)->GetComponent<LottaryField>();
  Object* jackpotPocket = nullptr;
  // The jackpot pocket is picked by its type among the field's direct children, so the test does
  // not depend on its name or place.
  for (Transform* part : field.GetTransform().Children())
    if (const PJPCPocket* pocket = part->GetObject().GetComponent<PJPCPocket>())
      if (pocket->pocketType == LottaryField::POCKET::JP) jackpotPocket = &part->GetObject();
  ASSERT_NE(jackpotPocket, nullptr);

  // The slot's JPC result: its icon, then the chance in its turn.
  slot.StartSequence(Manager().AddChallengeIcon(LottaryManager::LOTTARY::PIXEL_JPC));
  // The current ball exists only once the chance has had its turn and dropped one; it must be
  // there before it can be moved.
  ASSERT_TRUE(RunUntil(world, [&] { return static_cast<bool>(field.CurrentBall()); }, 10));
  // Helped over the jackpot pocket, the ball falls in.
  field.CurrentBall()->GetTransform().SetPosition(jackpotPocket->GetTransform().Position() + Vector3{0.0f, 1.0f, 0.0f});
  ASSERT_TRUE(RunUntil(world, [] { return PlayStats::jackpotsWon == 1; }, 10));
  EXPECT_EQ(PlayStats::jackpotCoinsPaid, LottaryField::START_JACKPOT);
  EXPECT_TRUE(InsertCoin::isJackpot);
  // At least, not exactly, because other winnings may be owed at the same time.
  EXPECT_GE(StaticValue::winCoins, LottaryField::START_JACKPOT) << "owed, to be showered";

  // Once the table is given back, the shower starts; its coins land on the
  // pile in front of the player, and none goes missing on the way.
  ASSERT_TRUE(RunUntil(world, [] { return InsertCoin::isNowJackpot; }, 20));
  world.RunFrames(12 * SECOND);
  EXPECT_GT(TableStats::jackpotCoinsShowered, 100);
  int onThePlayfield = 0;
  const std::vector<Object*> coins = Table().FindWithTag(Globals::TAG_COIN);
  for (const Object* coin : coins) {
    const Vector3 at = coin->GetTransform().Position();
    // A coin counts as on the playfield when it is between the side walls, behind the front edge
    // and below height 2; coins higher up are still falling.
    if (std::abs(at.x) < scenes::table::HALF_WIDTH && at.z > scenes::table::FRONT_EDGE_Z && at.y < 2.0f) ++onThePlayfield;
  }
  EXPECT_GE(onThePlayfield, static_cast<int>(coins.size()) - 40) << "all but the ones still falling";
  // Every coin that entered must be credited, lost at the side or still on the table. With 500
  // entered, 120 credited and 30 lost, 350 tagged coins have to remain.
  EXPECT_EQ(TableStats::CoinsEntered(),
            TableStats::coinsCredited + TableStats::coinsLostSide + static_cast<int64_t>(coins.size()))
      << "nothing made, nothing lost on the way";
}

}  // namespace
}  // namespace zorvex::game
