#include "game/lottery/LottaryManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/DebugLog.h"
#include "engine/ui/Image.h"
#include "game/lottery/ChanceInfo.h"
#include "game/presentation/Facilities.h"
#include "game/state/SaveData.h"
#include "game/table/InsertCoin.h"
#include "game/lottery/LotteryFixture.h"
#include "scenes/TableLayout.h"
#include "support/CaseNames.h"
#include "support/Near.h"

namespace zorvex::game {
namespace {

using testing::BonusStart;
using testing::CLOSE_UP;
using testing::GLIDE;
using testing::LEAVE;
using testing::LOTTARY;
using testing::SECOND;
using testing::SLIDE_IN;
using CHANCE = ChanceInfo::CHANCE_SPRITE_ID;

class LottaryManagerTest : public testing::LotteryFixture {};

TEST_F(LottaryManagerTest, StartingEmptiesTheQueueAndRegistersTheManager) {
  StaticValue::lottaryBuf.push_back(LOTTARY::VOXEL);  // left over from an earlier table
  // With a jackpot pending the manager takes up no lottery, so an empty queue after the step can
  // only come from its start.
  InsertCoin::isJackpot = true;
  world.RunSteps(1);
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
  EXPECT_EQ(Globals::lotManager.Get(), manager);
}

// The icons of three wins in a row, each as it has slid in.
struct IconCase {
  const char* name;
  LOTTARY kind;
  // Index into IconPictures().
  size_t picture;
  // Resting height in the column. Slots lie 128 apart from 620 downwards, so the third is at 620 -
  // 2 * 128 = 364.
  float slotY;
};

// The order matters: all rows run on one manager, and each icon lands below those of the rows
// before it.
const IconCase ICONS[] = {
    {"first lottery at the top", LOTTARY::FIRSTLOT, 0, 620.0f},
    {"voxel second", LOTTARY::VOXEL, 1, 492.0f},
    {"jackpot chance third", LOTTARY::PIXEL_JPC, 2, 364.0f},
};

TEST_F(LottaryManagerTest, IconsComeUpFromBelowTheScreenIntoTheColumnAndTheirKindsAreQueuedOnArrival) {
  world.RunSteps(1);
  InsertCoin::isJackpot = true;  // holds the queue, so the icons stay as they are
  for (const IconCase& c : ICONS) {
    SCOPED_TRACE(c.name);
    // Taken before the win, so it is both the new icon's place in the column and the number of
    // kinds queued so far.
    const size_t index = manager->IconObj().size();
    Win(c.kind);
    ASSERT_EQ(manager->IconObj().size(), index + 1);
    Object& icon = *manager->IconObj()[index];
    EXPECT_EQ(icon.GetTransform().Parent(), &manager->GetTransform());
    // All icons start from the same point, whatever slot they are bound for; only the height
    // changes on the way.
    testing::ExpectNear(icon.GetTransform().LocalPosition(), {-452.0f, -1920.0f, 0.0f});
    testing::ExpectNear(icon.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
    const Image& image = *icon.GetComponent<Image>();
    const Sprite& picture = *testing::IconPictures()[c.picture];
    EXPECT_EQ(image.sprite, &picture);
    EXPECT_FLOAT_EQ(image.size.x, static_cast<float>(picture.pixelWidth));
    EXPECT_FLOAT_EQ(image.size.y, static_cast<float>(picture.pixelHeight));
    EXPECT_FALSE(image.takesPresses) << "the table under the column can still be played";

    world.RunSteps(SLIDE_IN - 2);
    // An ease-out hardly moves near its end, so the margin is a mere thousandth: enough to tell
    // this pose from the last one, a step later.
    EXPECT_LT(IconY(index), c.slotY - 0.001f) << "still sliding";
    world.RunSteps(1);
    EXPECT_NEAR(IconY(index), c.slotY, 0.001f) << "the last pose, just below the end of the curve";
    // Only the earlier rows' kinds are in the queue yet. Arrival and queueing are separate steps,
    // and SLIDE_IN counts up to the second.
    EXPECT_EQ(StaticValue::lottaryBuf.size(), index) << "queued one step on";
    world.RunSteps(1);
    ASSERT_EQ(StaticValue::lottaryBuf.size(), index + 1);
    EXPECT_EQ(StaticValue::lottaryBuf.back(), c.kind);
    EXPECT_NEAR(IconY(index), c.slotY, 0.01f);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalPosition().x, -452.0f);
  }
}

TEST_F(LottaryManagerTest, AnIconSlidesOnACubicEaseOut) {
  world.RunSteps(1);
  InsertCoin::isJackpot = true;
  Win(LOTTARY::VOXEL);
  // Summed a hundredth at a time rather than written as 0.3, because float sums drift and the
  // comparison below allows only a few units in the last place.
  float t = 0.0f;
  for (int step = 0; step < 30; ++step) {
    t += 0.01f;
    world.RunSteps(1);
  }
  EXPECT_FLOAT_EQ(IconY(0), Facilities::moveBezier(3, t, -1920.0f, 620.0f));
}

TEST_F(LottaryManagerTest, AKindIsQueuedOnlyIfWhatWonItIsStillThereWhenItsIconHasArrived) {
  world.RunSteps(1);
  InsertCoin::isJackpot = true;
  Win(LOTTARY::VOXEL);
  // Partway through the slide, so the winner is there when the icon sets off and gone when it
  // arrives. The full SLIDE_IN that follows is more than the rest of the way.
  world.RunSteps(50);
  world.scene->Remove(winner->GetObject());
  world.RunSteps(SLIDE_IN);
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
}

TEST_F(LottaryManagerTest, TheTopIconLeavesInFiftyOneStepsWithTheHeadOfTheQueueAndTheOthersCloseUpOneAfterAnother) {
  world.RunSteps(1);
  // Keeps the manager from taking up the queue by itself, so the only removal is the one started
  // by hand below.
  InsertCoin::isJackpot = true;
  Win(LOTTARY::FIRSTLOT);
  Win(LOTTARY::VOXEL);
  Win(LOTTARY::PIXEL_JPC);
  // The three icons slide at the same time, so one SLIDE_IN brings them all in, and they queue in
  // the order they were won.
  world.RunSteps(SLIDE_IN);
  ASSERT_EQ(Queue(), (std::vector<LOTTARY>{LOTTARY::FIRSTLOT, LOTTARY::VOXEL, LOTTARY::PIXEL_JPC}));
  // Held by reference because index 0 means the next icon once this one has left the list. The
  // reference turns empty when the object is destroyed.
  const ObjectRef top = manager->IconObj()[0];

  manager->StartSequence(manager->DeleteChallengeIcon());
  EXPECT_EQ(manager->IconObj().size(), 2u) << "the top icon leaves the column at once";
  world.RunSteps(LEAVE - 1);
  ASSERT_TRUE(top);
  EXPECT_GT(top->GetTransform().LocalPosition().y, 1800.0f) << "nearly out over the top";
  // The list and the queue shrink at different times: the icon leaves the list at once, its kind
  // leaves the queue only when the icon is destroyed.
  EXPECT_EQ(StaticValue::lottaryBuf.size(), 3u);
  world.RunSteps(1);
  EXPECT_FALSE(top);
  EXPECT_EQ(Queue(), (std::vector<LOTTARY>{LOTTARY::VOXEL, LOTTARY::PIXEL_JPC}));

  // Indices have moved up by one: 0 is now the voxel icon, rising from 492 to 620, and 1 the
  // jackpot chance icon, still in the third slot at 364.
  world.RunSteps(CLOSE_UP - 1);
  EXPECT_LT(IconY(0), 620.0f);
  EXPECT_FLOAT_EQ(IconY(1), 364.0f) << "the third waits for the second";
  world.RunSteps(1);
  EXPECT_NEAR(IconY(0), 620.0f, 0.05f);
  EXPECT_FLOAT_EQ(IconY(1), 364.0f);
  // The second move begins only when the first is done, so closing up takes CLOSE_UP steps for
  // each icon left.
  world.RunSteps(CLOSE_UP);
  EXPECT_NEAR(IconY(1), 492.0f, 0.05f);
}

TEST_F(LottaryManagerTest, RemovingAnIconWhenThereIsNoneLeavesTheQueueAlone) {
  world.RunSteps(1);
  // Queued directly, without a win, so there is an entry but no icon. It has to come after the
  // first step, which would clear it.
  StaticValue::lottaryBuf.push_back(LOTTARY::VOXEL);
  InsertCoin::isJackpot = true;
  manager->StartSequence(manager->DeleteChallengeIcon());
  // Past the step on which a leaving icon would have taken the head of the queue with it.
  world.RunSteps(LEAVE + 5);
  EXPECT_EQ(Queue(), std::vector<LOTTARY>{LOTTARY::VOXEL});
}

TEST_F(LottaryManagerTest, LotteriesRunOneAtATimeInTheOrderTheyWereWon) {
  WithBonusGames(10);
  world.RunSteps(1);
  // The same kind is won twice, with another between, so that merged duplicates or a wrong order
  // would show.
  Win(LOTTARY::PIXEL_JPC);
  Win(LOTTARY::VOXEL);
  Win(LOTTARY::PIXEL_JPC);
  // Each lottery gets a glide out, its ten steps of play, a glide back and two steps for the
  // handover.
  world.RunSteps(SLIDE_IN + 3 * (GLIDE + 10 + GLIDE + 2));
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0].game, "jpc");
  EXPECT_EQ(starts[1].game, "voxel");
  EXPECT_EQ(starts[2].game, "jpc");
  EXPECT_EQ(ends.size(), 3u);
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
  EXPECT_TRUE(manager->IconObj().empty());
}

TEST_F(LottaryManagerTest, ALotteryWonWhileAnotherRunsWaitsWithItsIconUntilTheCameraIsBack) {
  WithBonusGames(20);
  world.RunSteps(1);
  Win(LOTTARY::VOXEL);
  // Five steps into a game of twenty, so the second win comes while the first game is being
  // played.
  world.RunSteps(SLIDE_IN + GLIDE + 5);
  ASSERT_EQ(starts.size(), 1u);
  Win(LOTTARY::PIXEL_JPC);
  world.RunSteps(SLIDE_IN);
  // The voxel entry went with its icon when that lottery was taken up, so what is left is the new
  // win alone.
  EXPECT_EQ(Queue(), std::vector<LOTTARY>{LOTTARY::PIXEL_JPC});
  EXPECT_EQ(manager->IconObj().size(), 1u);
  EXPECT_EQ(starts.size(), 1u);
  // The voxel game ends, the camera glides back; one frame after that the next one begins.
  for (int step = 0; step < 2 * GLIDE && LottaryManager::nowLottary == LOTTARY::VOXEL; ++step) world.RunSteps(1);
  // The loop stops on the first step without a running lottery, the single step between the two.
  // Its bound makes a lottery that never ends fail here instead of hanging the test.
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(LottaryManager::nowLottary, LOTTARY::NULL_LOTTARY);
  testing::ExpectNear(cameraWork->GetTransform().Position(), cameraWork->tableView.position, 1e-3f);
  EXPECT_EQ(Queue(), std::vector<LOTTARY>{LOTTARY::PIXEL_JPC});
  world.RunSteps(1);
  EXPECT_EQ(LottaryManager::nowLottary, LOTTARY::PIXEL_JPC);
  // Being taken up is not yet playing: the game begins only when the camera has glided to its
  // view.
  world.RunSteps(GLIDE);
  EXPECT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].game, "jpc");
  testing::ExpectNear(starts[1].camera, scenes::table::JACKPOT_CAMERA_POSITION, 1e-3f);
}

TEST_F(LottaryManagerTest, NoLotteryStartsWhileAJackpotShowerIsPending) {
  WithBonusGames(10);
  world.RunSteps(1);
  Win(LOTTARY::VOXEL);
  // Set while the icon is still sliding. A pending jackpot does not stop the icon or its queueing,
  // only the taking up.
  InsertCoin::isJackpot = true;
  world.RunSteps(SLIDE_IN + 10 * SECOND);
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(Queue(), std::vector<LOTTARY>{LOTTARY::VOXEL});
  EXPECT_EQ(manager->IconObj().size(), 1u);
  EXPECT_EQ(LottaryManager::nowLottary, LOTTARY::NULL_LOTTARY);
  InsertCoin::isJackpot = false;
  world.RunSteps(1);
  EXPECT_EQ(LottaryManager::nowLottary, LOTTARY::VOXEL);
  EXPECT_TRUE(manager->IconObj().empty());
}

// What a bonus lottery does around its game.
struct BonusCase {
  const char* name;
  LOTTARY kind;
  const char* game;
  // Track that plays during the game; the table's own is back once the camera has returned.
  int music;
  CHANCE chance;
  Vector3 view;
  // Adverts made between the start of the game and its end.
  int advertsShown;
};

// Found by gtest through argument-dependent lookup, so it must stay in the type's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BonusCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class BonusLotteries : public LottaryManagerTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusLotteries, FreezeTheTableMoveTheCameraAndChangeTheMusicAroundTheirGame) {
  const BonusCase& c = GetParam();
  WithBonusGames(30);
  world.RunSteps(1);
  SaveData::LoadFile();  // a first start: the files may be written
  Win(c.kind);
  world.RunSteps(SLIDE_IN - 1);
  EXPECT_FALSE(std::filesystem::exists(SaveData::MainFilePath()));
  world.RunSteps(1);
  // The step on which the kind is queued the manager takes it up.
  EXPECT_EQ(LottaryManager::nowLottary, c.kind);
  // The table stops in two stages: winning coins is off as soon as the lottery is taken up, while
  // pusher and coins are frozen only when the camera has arrived.
  EXPECT_FALSE(StaticValue::canWinCoin);
  EXPECT_TRUE(std::filesystem::exists(SaveData::MainFilePath())) << "saved before the lottery";
  EXPECT_TRUE(std::filesystem::exists(SaveData::FieldFilePath()));
  ASSERT_EQ(ChanceInfo::chanceBuf.size(), 1u);
  EXPECT_EQ(ChanceInfo::chanceBuf.front(), c.chance);
  EXPECT_TRUE(StaticValue::canPusherMove) << "the table runs on while the camera glides";
  EXPECT_FALSE(tableCoin->GetComponent<Body>()->IsKinematic());

  world.RunSteps(GLIDE);
  ASSERT_EQ(starts.size(), 1u);
  const BonusStart& seen = starts[0];
  EXPECT_EQ(seen.game, c.game);
  EXPECT_EQ(seen.running, c.kind);
  EXPECT_FALSE(seen.canWinCoin);
  EXPECT_FALSE(seen.canPusherMove);
  EXPECT_TRUE(seen.coinFrozen);
  EXPECT_EQ(seen.music, c.music);
  testing::ExpectNear(seen.camera, c.view, 1e-3f);
  EXPECT_EQ(seen.queued, 0u) << "the icon has left with the head of the queue";

  // Counted from here so that adverts made before the game do not enter the difference.
  const int advertsBefore = adverts->made;
  // The length given to WithBonusGames, so this ends exactly with the game. The table is released
  // at once, before the camera glides back.
  world.RunSteps(30);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_TRUE(StaticValue::canWinCoin);
  EXPECT_TRUE(StaticValue::canPusherMove);
  EXPECT_FALSE(tableCoin->GetComponent<Body>()->IsKinematic());
  EXPECT_EQ(adverts->made - advertsBefore, c.advertsShown);
  EXPECT_EQ(LottaryManager::nowLottary, c.kind) << "until the camera is back";

  world.RunSteps(GLIDE - 1);
  EXPECT_EQ(LottaryManager::nowLottary, c.kind) << "the camera's last step back";
  world.RunSteps(1);
  EXPECT_EQ(bgm->NowPlayBgmID(), BGM::TABLE);
  testing::ExpectNear(cameraWork->GetTransform().Position(), cameraWork->tableView.position, 1e-3f);
  EXPECT_EQ(LottaryManager::nowLottary, LOTTARY::NULL_LOTTARY);
}

// The two kinds share one course and differ only in these values; the jackpot chance alone brings
// an advert.
INSTANTIATE_TEST_SUITE_P(Kinds, BonusLotteries,
                         ::testing::Values(BonusCase{"voxel", LOTTARY::VOXEL, "voxel", BGM::VOXEL_LOTTERY, CHANCE::VOXEL,
                                                     scenes::table::VOXEL_CAMERA_POSITION, 0},
                                           BonusCase{"pixel jackpot chance", LOTTARY::PIXEL_JPC, "jpc",
                                                     BGM::JACKPOT_CHANCE, CHANCE::PJPC,
                                                     scenes::table::JACKPOT_CAMERA_POSITION, 1}));

TEST_F(LottaryManagerTest, TheFirstLotteryRunsBesideNormalPlay) {
  world.RunSteps(1);
  Win(LOTTARY::FIRSTLOT);
  world.RunSteps(SLIDE_IN);
  ASSERT_EQ(ChanceInfo::chanceBuf.size(), 1u);
  EXPECT_EQ(ChanceInfo::chanceBuf.front(), CHANCE::SEE_SAW);
  EXPECT_TRUE(manager->IconObj().empty());
  world.RunSteps(2 * SECOND);
  ASSERT_EQ(CountTagged("Ball"), 1u) << "the board dropped its ball";
  // This lottery never becomes the running one, so nowLottary cannot tell that it is under way.
  // What shows it is that the next lottery is held back.
  EXPECT_EQ(LottaryManager::nowLottary, LOTTARY::NULL_LOTTARY) << "the player can still drop coins";
  EXPECT_TRUE(StaticValue::canWinCoin);
  EXPECT_TRUE(StaticValue::canPusherMove);
  EXPECT_FALSE(tableCoin->GetComponent<Body>()->IsKinematic());
  EXPECT_EQ(bgm->NowPlayBgmID(), BGM::TABLE);
  testing::ExpectNear(cameraWork->GetTransform().Position(), cameraWork->tableView.position);

  // The next lottery waits for this one's catch and its 3.5 seconds after.
  WithBonusGames(10);
  Win(LOTTARY::VOXEL);
  world.RunSteps(10 * SECOND);
  EXPECT_TRUE(starts.empty()) << "no pocket has caught the ball";
  // Calls the board's catch handler directly, as a pocket would, so the moment of the catch is
  // known to the step.
  board->pocket(FirstLottary::FIRST_LOT::WIN5);
  // 3.5 seconds at 50 steps a second.
  world.RunSteps(175);
  EXPECT_TRUE(starts.empty()) << "3.5 seconds after the catch are not over";
  // One step to take up the voxel lottery, the glide to its view, and three to spare.
  world.RunSteps(1 + GLIDE + 3);
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(LottaryManagerTest, FreezingHoldsTheCoinsWhereTheyAreWhileBallsMoveOn) {
  Object& tableBall = world.scene->Spawn(*ball, {3.0f, 5.0f, 0.0f});
  // Lets coin and ball start falling first, so the freeze has to stop a moving coin.
  world.RunSteps(10);
  manager->StopField();
  EXPECT_FALSE(StaticValue::canPusherMove);
  const Vector3 coinAt = tableCoin->GetTransform().Position();
  const Vector3 ballAt = tableBall.GetTransform().Position();
  world.RunSteps(20);
  EXPECT_TRUE(tableCoin->GetComponent<Body>()->IsKinematic());
  // Compared exactly, since a kinematic body is not moved by gravity or contacts; the slightest
  // drift would be a failure.
  EXPECT_EQ(tableCoin->GetTransform().Position(), coinAt) << "a frozen coin does not fall";
  EXPECT_LT(tableBall.GetTransform().Position().y, ballAt.y - 0.5f) << "the ball falls on";

  manager->StartField();
  EXPECT_TRUE(StaticValue::canPusherMove);
  EXPECT_FALSE(tableCoin->GetComponent<Body>()->IsKinematic());
  world.RunSteps(20);
  EXPECT_LT(tableCoin->GetTransform().Position().y, coinAt.y - 0.5f) << "thawed, it falls on";
}

TEST_F(LottaryManagerTest, AKindWhoseGameTheSceneLacksLeavesWithItsIconAndTheNextGoesOn) {
  // Only this game is set, so the voxel kind has nothing to start.
  manager->startJPC = [this] { return StandIn("jpc", 10); };  // no voxel lottery here
  world.RunSteps(1);
  // Has to exist before the icon arrives, because the message is written on the step the manager
  // meets the kind.
  LogCapture log;
  Win(LOTTARY::VOXEL);
  Win(LOTTARY::PIXEL_JPC);
  world.RunSteps(SLIDE_IN);
  EXPECT_TRUE(log.Contains("no lottery of kind 2")) << "the log says why it went";
  EXPECT_EQ(LottaryManager::nowLottary, LOTTARY::NULL_LOTTARY);
  EXPECT_TRUE(StaticValue::canWinCoin);
  EXPECT_TRUE(ChanceInfo::chanceBuf.empty()) << "nothing announced";
  world.RunSteps(LEAVE);
  // The refused kind still leaves by the usual way, with its icon and after the full LEAVE steps.
  // Otherwise it would stay at the head and block every later win.
  EXPECT_EQ(Queue(), std::vector<LOTTARY>{LOTTARY::PIXEL_JPC});
  world.RunSteps(2);
  EXPECT_EQ(LottaryManager::nowLottary, LOTTARY::PIXEL_JPC);
  world.RunSteps(GLIDE);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].game, "jpc");
}

TEST_F(LottaryManagerTest, WithoutItsBoardTheFirstLotteryLeavesTheQueueToo) {
  // Cleared before the first step, so the manager never has a board to drop a ball from.
  manager->firstLottary = {};
  world.RunSteps(1);
  Win(LOTTARY::FIRSTLOT);
  world.RunSteps(SLIDE_IN + LEAVE + 2);
  EXPECT_TRUE(StaticValue::lottaryBuf.empty());
  EXPECT_TRUE(manager->IconObj().empty());
  EXPECT_EQ(CountTagged("Ball"), 0u);
}

// The hidden controls: each wins its lottery as a table event would.
struct DebugCase {
  const char* name;
  // Pointer to member, so one test body can call each control on the fixture's manager.
  void (LottaryManager::*control)();
  LOTTARY kind;
};

void PrintTo(const DebugCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class DebugControls : public LottaryManagerTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(DebugControls, ShowAnIconAndQueueTheirLottery) {
  world.RunSteps(1);
  InsertCoin::isJackpot = true;
  (manager->*GetParam().control)();
  ASSERT_EQ(manager->IconObj().size(), 1u);
  // Pictures start at the first real kind, so the index is one below the kind: voxel, kind 2, has
  // picture 1.
  EXPECT_EQ(manager->IconObj()[0]->GetComponent<Image>()->sprite,
            testing::IconPictures()[static_cast<size_t>(GetParam().kind) - 1]);
  world.RunSteps(SLIDE_IN);
  EXPECT_EQ(Queue(), std::vector<LOTTARY>{GetParam().kind});
}

INSTANTIATE_TEST_SUITE_P(Controls, DebugControls,
                         ::testing::Values(DebugCase{"DebugAddSeeSaw", &LottaryManager::DebugAddSeeSaw, LOTTARY::FIRSTLOT},
                                           DebugCase{"DebugAddVoxel", &LottaryManager::DebugAddVoxel, LOTTARY::VOXEL},
                                           DebugCase{"DebugAddPJPC", &LottaryManager::DebugAddPJPC,
                                                     LOTTARY::PIXEL_JPC}));

TEST_F(LottaryManagerTest, TheDebugJackpotPaysTwoThousandAndHoldsTheLotteries) {
  WithBonusGames(10);
  world.RunSteps(1);
  // Not zero, so that adding 2000 (7 + 2000 = 2007) can be told from setting it.
  StaticValue::winCoins = 7;
  Win(LOTTARY::VOXEL);
  // Comes while the icon is still on its way, so the jackpot is pending before the voxel lottery
  // could be taken up.
  manager->DebugJP();
  EXPECT_EQ(StaticValue::winCoins, 2007);
  EXPECT_TRUE(InsertCoin::isJackpot);
  world.RunSteps(SLIDE_IN + SECOND);
  EXPECT_TRUE(starts.empty());
}

}  // namespace
}  // namespace zorvex::game
