// The bet game's five seesaws as the scene builds them, under real physics:
// every ball let go where a seesaw lets it go ends in a pocket, at any point
// of the swing and of the pockets' slide, on every board, also while a board
// stands still for a chance; each is settled once, and a settled ball leaves
// the board with its pocket and is taken away, so none piles up.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DebugLog.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetSeeSaw.h"
#include "game/betgame/BetTapToStart.h"
#include "game/state/Globals.h"
#include "scenes/BetLayout.h"
#include "scenes/BetSeeSaws.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

using namespace scenes::bet;
using Controller = BetTapToStart;

constexpr int FRAMES_PER_SECOND = 60;

class BetDelivery : public testing::GameFixture {
 protected:
  BetDelivery() {
    PhysicsSettings physics;
    physics.gravity = GRAVITY;
    PhysicsWorld::Create(*world.scene, physics);
    for (int round = 1; round <= ROUNDS; ++round) seesaws[static_cast<size_t>(round - 1)] = &scenes::AddBetSeeSaw(*world.scene, round);
  }

  struct Drop {
    ObjectRef ball;
    int round = 0;
    int droppedAt = 0;
    int settledAt = -1;
    int goneAt = -1;
    bool leftTheBoard = false;
  };

  // One frame; then notes which balls were settled and which are gone, and
  // whether a ball still in play is outside its board's channel.
  void Frame(int frame) {
    world.RunFrames(1);
    for (Drop& drop : drops) {
      if (drop.goneAt >= 0) continue;
      Object* ball = drop.ball.Get();
      if (!ball) {
        drop.goneAt = frame;
        continue;
      }
      if (drop.settledAt < 0 && ball->CompareTag(Globals::TAG_BALL)) drop.settledAt = frame;
      if (drop.settledAt >= 0) continue;
      const BetSeeSaw& board = *seesaws[static_cast<size_t>(drop.round - 1)];
      const Vector3 local = board.GetTransform().InverseTransformPoint(ball->GetTransform().Position());
      const bool inChannel = local.y > FLOOR_TOP_Y - BALL_RADIUS && std::abs(local.x) < END_X &&
                             local.z > BACK_Z - BALL_RADIUS && local.z < FRONT_Z + BALL_RADIUS;
      const bool falling = local.y > FLOOR_TOP_Y + GLASS_HEIGHT;
      if (!inChannel && !falling) drop.leftTheBoard = true;
    }
  }

  std::array<BetSeeSaw*, 5> seesaws{};
  std::vector<Drop> drops;
};

TEST_F(BetDelivery, EveryBallLetGoOnEverySeesawIsSettledOnceAndThenTakenAway) {
  LogCapture quiet;  // the landings save
  // Nothing is let go in the scene's first 11.4 s (the ten-second lock, the
  // prompt's fade, the drop's delay of at least a second).
  constexpr int FIRST_DROP = 680;
  // Then one ball a board every 1.3 s to 2.2 s, different on each board, so
  // the drops fall on every point of the swings and of the slides; now and
  // then two lie in one pocket.
  constexpr int FRAMES_BETWEEN[ROUNDS] = {78, 101, 89, 117, 132};
  constexpr int LAST_DROP = 70 * FRAMES_PER_SECOND;
  constexpr int LAST_FRAME = LAST_DROP + 16 * FRAMES_PER_SECOND;
  // Boards 2 and 4 stand still for twenty seconds, as boards that have
  // finished their part of a chance do, while balls keep coming.
  constexpr int STILL_FROM = 30 * FRAMES_PER_SECOND, STILL_TO = 50 * FRAMES_PER_SECOND;

  std::array<int, ROUNDS> nextDrop{};
  nextDrop.fill(FIRST_DROP);
  for (int frame = 0; frame < LAST_FRAME; ++frame) {
    Controller::isNowJackpot = frame >= STILL_FROM && frame < STILL_TO;
    Controller::isNowJPC = Controller::isNowJackpot ? std::array<int32_t, 5>{0, -1, 0, -1, 0} : std::array<int32_t, 5>{};
    for (int r = 0; r < ROUNDS; ++r)
      if (frame == nextDrop[static_cast<size_t>(r)] && frame <= LAST_DROP) {
        drops.push_back({seesaws[static_cast<size_t>(r)]->CreateBall(), r + 1, frame});
        nextDrop[static_cast<size_t>(r)] += FRAMES_BETWEEN[r];
      }
    Frame(frame);
  }

  ASSERT_EQ(drops.size(), 179u);
  int64_t landings = 0;
  for (const auto& byRound : BetCounts::landings)
    for (int64_t n : byRound) landings += n;
  EXPECT_EQ(landings, static_cast<int64_t>(drops.size())) << "one landing a ball";
  // And each in a pocket of its own board: a ball caught by the board above
  // would finish that board's round and leave its own open for good.
  for (int r = 1; r <= ROUNDS; ++r) {
    int64_t onBoard = 0;
    for (const auto& byRound : BetCounts::landings) onBoard += byRound[static_cast<size_t>(r - 1)];
    const auto dropped = std::count_if(drops.begin(), drops.end(), [r](const Drop& d) { return d.round == r; });
    EXPECT_EQ(onBoard, dropped) << "round " << r;
  }
  for (size_t i = 0; i < drops.size(); ++i) {
    const Drop& drop = drops[i];
    EXPECT_FALSE(drop.leftTheBoard) << "ball " << i << " of round " << drop.round << " left its board's channel";
    ASSERT_GE(drop.settledAt, 0) << "ball " << i << " of round " << drop.round << " never reached a pocket";
    // A fall of about 0.8 s, and a roll off a divider's top now and then.
    EXPECT_LE(drop.settledAt - drop.droppedAt, 2 * FRAMES_PER_SECOND) << "ball " << i;
    // Its pocket carries it off the open end within the 14 s of its slide
    // (longer when its board stood still).
    EXPECT_GE(drop.goneAt, 0) << "ball " << i << " of round " << drop.round << " is still on the board";
  }
  EXPECT_TRUE(world.scene->FindWithTag(Globals::TAG_LOTTARY_BALL).empty());
}

}  // namespace
}  // namespace zorvex::game
