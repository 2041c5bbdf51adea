// The voxel lottery: where its ball drops, what each pocket awards and when
// the lottery ends, the handshake with the treasure game, the ball's removal,
// the pockets' checks on what enters them, and the tray's rock.

#include "game/bonus/Lottary03.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Random.h"
#include "game/bonus/BonusFixture.h"
#include "game/bonus/Lottary03Pocket.h"
#include "game/bonus/TreasureGame.h"
#include "game/lottery/WinInfo.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"
#include "scenes/TableLayout.h"
#include "support/CaseNames.h"
#include "support/Near.h"

namespace zorvex::game {
namespace {

using VOXEL = Lottary03::VOXEL_POCKET;
using testing::LOTTARY;
using testing::SECOND;

constexpr int AFTER_AWARD = 175;    // 3.5 s, in steps of 0.02 s
constexpr int BALL_REMOVAL = 250;   // 5 s
constexpr int TREASURE_STEPS = 600;  // how long the stand-in treasure game plays
constexpr int32_t TREASURE_PAYS = 140;

// Stands in for the treasure game: it clears the handshake as it starts,
// and pays, sets it and goes, 600 steps on.
class StandInTreasure : public Component {
 public:
  void Start() override {
    TreasureGame::isFinish = false;
    StartSequence(Play());
  }
  Sequence Play() {
    for (int i = 0; i < TREASURE_STEPS; ++i) co_await NextPhysicsStep();
    StaticValue::winCoins += TREASURE_PAYS;
    TreasureGame::isFinish = true;
    GetScene().Remove(GetObject());
  }
};

class Lottary03Test : public testing::BonusFixture {
 protected:
  Lottary03Test() {
    Resources::Register("Test/Treasure", [this](Scene& scene) -> Object& {
      ++treasureGames;
      Object& made = scene.CreateObject("Treasure");
      made.AddComponent<StandInTreasure>();
      return made;
    });
    Object& trayObject = world.scene->CreateObject("Tray");
    tray = &trayObject.AddComponent<Lottary03>();
    tray->speed = 0.01f;
    tray->radius = 6.0f;
    tray->ball = lotteryBall;
    tray->ballDrop = scenes::table::VOXEL_BALL_DROP;
    tray->lotManager = manager;
    tray->treasureTime = Resources::Load("Test/Treasure");
    for (VOXEL type : {VOXEL::WIN50, VOXEL::WIN75, VOXEL::WIN100, VOXEL::JPC}) {
      Lottary03Pocket& pocket = world.scene->CreateObject("Pocket").AddComponent<Lottary03Pocket>();
      pocket.pocketType = type;
      pocket.effect = sparkle;
      pocket.tray = *tray;
      pockets.push_back(&pocket);
    }
    world.RunSteps(1);
    StaticValue::winCoins = 0;
    WinInfo::winBuf.clear();
  }

  // Starts a lottery and lets its ball roll for a second.
  void Begin() {
    Run(tray->StartVoxel());
    world.RunSteps(SECOND);
  }
  Lottary03Pocket& PocketOf(VOXEL type) { return *pockets[static_cast<size_t>(type) - 1]; }
  // The ball enters the pocket, and the lottery sees it in the next step.
  void Catch(VOXEL type) {
    PocketOf(type).OnTriggerEnter(LastBall());
    world.RunSteps(1);
  }

  Lottary03* tray = nullptr;
  std::vector<Lottary03Pocket*> pockets;
  int treasureGames = 0;
};

TEST_F(Lottary03Test, DropsItsBallAcrossTheTrayAtOneHeightAndDepth) {
  const size_t releasesBefore = Played(SE::LOTTERY_BALL);
  for (uint64_t seed : {1u, 2u, 3u, 40u, 41u}) {
    Random::Seed(seed);
    Run(tray->StartVoxel());
    world.RunSteps(1);
    const Vector3 at = LastBall().GetTransform().Position();
    EXPECT_GE(at.x, scenes::table::VOXEL_BALL_DROP.fromX);
    EXPECT_LE(at.x, scenes::table::VOXEL_BALL_DROP.toX);
    EXPECT_EQ(at.y, 16.0f);
    EXPECT_EQ(at.z, 10.05f);
    Catch(VOXEL::WIN50);
    world.RunSteps(AFTER_AWARD + 1);
  }
  EXPECT_EQ(Played(SE::LOTTERY_BALL) - releasesBefore, 5u) << "one release sound a ball";
}

// What a pocket awards: coins owed, the banner, a queued jackpot chance.
struct AwardCase {
  const char* name;
  VOXEL pocket;
  int32_t owed;
  std::vector<int32_t> banners;
  std::vector<LOTTARY> queued;
};

void PrintTo(const AwardCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class VoxelAwards : public Lottary03Test, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(VoxelAwards, PayOnceAndEndTheLotteryThreeAndAHalfSecondsLater) {
  const AwardCase& c = GetParam();
  Begin();
  EXPECT_FALSE(ended) << "it waits for the ball";
  const size_t soundsBefore = Played(SE::POCKET);
  Catch(c.pocket);
  EXPECT_EQ(tray->HitPocket(), c.pocket);
  EXPECT_EQ(Played(SE::POCKET) - soundsBefore, 1u);
  EXPECT_EQ(sparkles, 1);
  EXPECT_EQ(StaticValue::winCoins, c.owed);
  EXPECT_EQ(std::vector<int32_t>(WinInfo::winBuf.begin(), WinInfo::winBuf.end()), c.banners);

  world.RunSteps(AFTER_AWARD - 2);
  EXPECT_FALSE(ended);
  world.RunSteps(3);
  EXPECT_TRUE(ended) << "without waiting for the jackpot chance's icon";
  world.RunSteps(testing::SLIDE_IN);
  EXPECT_EQ(Queue(), c.queued);
  EXPECT_EQ(StaticValue::winCoins, c.owed) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Pockets, VoxelAwards,
                         ::testing::Values(AwardCase{"fifty coins", VOXEL::WIN50, 50, {50}, {}},
                                           AwardCase{"seventy-five coins", VOXEL::WIN75, 75, {75}, {}},
                                           AwardCase{"a jackpot chance", VOXEL::JPC, 0, {}, {LOTTARY::PIXEL_JPC}}));

TEST_F(Lottary03Test, RemovesTheBallFiveSecondsAfterTheAward) {
  Begin();
  Catch(VOXEL::WIN75);
  const ObjectRef ball = LastBall();
  world.RunSteps(BALL_REMOVAL - 2);
  EXPECT_TRUE(ball) << "it lies in its pocket meanwhile";
  world.RunSteps(3);
  EXPECT_FALSE(ball);
}

TEST_F(Lottary03Test, GoesOnAfterTheTreasurePocketOnlyOnceTheTreasureGameHasPaid) {
  TreasureGame::isFinish = true;  // left by an earlier game
  Begin();
  Catch(VOXEL::WIN100);
  EXPECT_EQ(treasureGames, 1);
  const ObjectRef ball = LastBall();
  world.RunSteps(TREASURE_STEPS - 2);
  EXPECT_EQ(StaticValue::winCoins, 0) << "the pocket itself pays nothing";
  EXPECT_TRUE(WinInfo::winBuf.empty());
  EXPECT_FALSE(ended);
  world.RunSteps(BALL_REMOVAL);
  EXPECT_TRUE(ball) << "removed only after the treasure game";

  world.RunSteps(TREASURE_STEPS);
  EXPECT_EQ(StaticValue::winCoins, TREASURE_PAYS);
  EXPECT_EQ(treasureGames, 1) << "spawned once";
  world.RunSteps(AFTER_AWARD - TREASURE_STEPS + BALL_REMOVAL + 4);
  EXPECT_TRUE(ended);
}

TEST_F(Lottary03Test, APocketIgnoresWhatIsNotALotteryBall) {
  Begin();
  for (const char* tag : {Globals::TAG_COIN, Globals::TAG_BALL}) {
    Object& other = world.scene->CreateObject(tag);
    other.SetTag(tag);
    PocketOf(VOXEL::WIN50).OnTriggerEnter(other);
  }
  world.RunSteps(AFTER_AWARD * 2);
  EXPECT_EQ(tray->HitPocket(), VOXEL::NONE);
  EXPECT_EQ(sparkles, 0);
  EXPECT_FALSE(ended);
}

TEST_F(Lottary03Test, TheLastPocketEnteredBeforeTheLotteryLooksDecides) {
  Begin();
  PocketOf(VOXEL::WIN50).OnTriggerEnter(LastBall());
  PocketOf(VOXEL::WIN75).OnTriggerEnter(LastBall());
  world.RunSteps(1);
  EXPECT_EQ(StaticValue::winCoins, 75);
}

TEST_F(Lottary03Test, RocksAboutZWhileLeaningFiveDegreesForward) {
  Object& held = world.scene->CreateObject("Rocking");
  held.AddComponent<Body>().SetKinematic(true);
  held.AddComponent<BoxCollider>(Vector3{5.0f, 0.3f, 9.0f});
  Lottary03& rocking = held.AddComponent<Lottary03>();
  rocking.speed = 0.5f;  // a quarter of a rock a step, to see the phase wrap
  rocking.radius = 6.0f;
  world.RunSteps(4);
  EXPECT_EQ(rocking.Angle(), 0.0f) << "2 reached exactly gives 0";
  world.RunSteps(2);  // the phase was 0.5 as the last step began: the tray stands at its full rock
  const Quaternion expected = Quaternion::Euler({Lottary03::TILT, 0.0f, rocking.radius});
  testing::ExpectNear(held.GetTransform().Rotation() * Vector3::Forward(), expected * Vector3::Forward(), 1e-4f);
  testing::ExpectNear(held.GetTransform().Rotation() * Vector3::Right(), expected * Vector3::Right(), 1e-4f);
}

}  // namespace
}  // namespace zorvex::game
