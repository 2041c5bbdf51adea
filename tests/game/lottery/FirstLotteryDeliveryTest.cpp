// The first lottery's board as the table builds it, under real physics:
// every ball dropped where a lottery drops it ends in a pocket, whenever it
// comes (before the first pockets have come across as well), at any point of
// the swing and of the conveyor, and none is lost or left lying on the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/lottery/FirstLottary.h"
#include "game/lottery/LottaryPocket.h"
#include "scenes/FirstLottery.h"
#include "scenes/TableLayout.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

using namespace scenes::table;

constexpr int FRAMES_PER_SECOND = 60;

class FirstLotteryDelivery : public testing::GameFixture {
 protected:
  FirstLotteryDelivery() {
    PhysicsSettings physics;
    physics.gravity = GRAVITY;
    PhysicsWorld::Create(*world.scene, physics);
    board = &scenes::AddFirstLotteryBoard(*world.scene);
    // Every catch spawns the catch effect once: counting the effects counts the catches.
    Resources::Register(scenes::FIRST_LOTTERY_CATCH_TEMPLATE, [this](Scene& scene) -> Object& {
      ++catches;
      return scene.CreateObject("Catch");
    });
  }

  struct Drop {
    ObjectRef ball;
    int droppedAt = 0;
    int goneAt = -1;
    bool leftTheBoard = false;
  };

  void DropBall(int frame) { drops.push_back({world.scene->Spawn(*board->ball, FIRST_LOTTERY_BALL_DROP, Vector3{}), frame}); }

  // One frame; then notes which balls are gone and whether any is outside
  // the board's channel (below its floor, past its ends, through its walls).
  void Frame(int frame) {
    world.RunFrames(1);
    const float margin = FIRST_LOTTERY_BALL_RADIUS;
    for (Drop& drop : drops) {
      if (drop.goneAt >= 0) continue;
      Object* ball = drop.ball.Get();
      if (!ball) {
        drop.goneAt = frame;
        continue;
      }
      const Vector3 local = board->GetTransform().InverseTransformPoint(ball->GetTransform().Position());
      const bool inChannel = local.y > FIRST_LOTTERY_FLOOR_TOP_Y - margin && std::abs(local.x) < FIRST_LOTTERY_END_X &&
                             local.z > FIRST_LOTTERY_BACK_Z - margin && local.z < FIRST_LOTTERY_FRONT_Z + margin;
      // Still falling toward the board from the drop point counts as on its way in.
      const bool falling = local.y > FIRST_LOTTERY_FLOOR_TOP_Y + FIRST_LOTTERY_GLASS_HEIGHT;
      if (!inChannel && !falling) drop.leftTheBoard = true;
    }
  }

  bool AllGone() const {
    return std::all_of(drops.begin(), drops.end(), [](const Drop& d) { return d.goneAt >= 0; });
  }

  FirstLottary* board = nullptr;
  std::vector<Drop> drops;
  int catches = 0;
};

TEST_F(FirstLotteryDelivery, EveryBallDroppedIsCaughtOnceAndTakenAway) {
  // Two balls come down before any pocket has come across to the drop
  // point, as when a lottery starts in a scene's first seconds.
  constexpr int EARLY_DROPS[2] = {6, 30};
  // Once the conveyor has reached the drop point, 198 more every 1.3 s,
  // which falls on ever other points of the swing (5 s) and of the
  // conveyor (a pocket every 1.75 s). A lottery lasts 5.5 s at the least,
  // so the game has one ball on the board at a time; here two or three
  // are, now and then two in one pocket.
  constexpr int BALLS = 200;
  constexpr int CONVEYOR_ACROSS = 9 * FRAMES_PER_SECOND;
  constexpr int FRAMES_BETWEEN = 78;
  constexpr int LAST_FRAME = 300 * FRAMES_PER_SECOND;

  int nextDrop = CONVEYOR_ACROSS;
  for (int frame = 0; frame < LAST_FRAME; ++frame) {
    if (frame == EARLY_DROPS[0] || frame == EARLY_DROPS[1]) DropBall(frame);
    if (frame == nextDrop && static_cast<int>(drops.size()) < BALLS) {
      DropBall(frame);
      nextDrop += FRAMES_BETWEEN;
    }
    Frame(frame);
    if (static_cast<int>(drops.size()) == BALLS && AllGone()) break;
  }

  ASSERT_EQ(static_cast<int>(drops.size()), BALLS);
  // A ball is taken away only by the pocket that caught it (two seconds on,
  // or with the pocket as it leaves), so every ball gone and as many
  // catches as balls is one catch each.
  EXPECT_EQ(catches, BALLS);
  for (size_t i = 0; i < drops.size(); ++i) {
    const Drop& drop = drops[i];
    EXPECT_FALSE(drop.leftTheBoard) << "ball " << i << " left the board's channel";
    ASSERT_GE(drop.goneAt, 0) << "ball " << i << " is still on the board";
    const int frames = drop.goneAt - drop.droppedAt;
    if (i < 2) {
      // The leading pocket takes it at the latest against the end wall,
      // before it leaves the board (its crossing takes 12.7 s).
      EXPECT_LE(frames, 14 * FRAMES_PER_SECOND) << "early ball " << i;
    } else {
      // Caught as it comes down (a fall of 0.65 s, and a roll off a
      // divider's top now and then), taken two seconds later.
      EXPECT_LE(frames, FRAMES_PER_SECOND * 4) << "ball " << i;
      EXPECT_GE(frames, FRAMES_PER_SECOND * 2) << "ball " << i << " went before its two seconds";
    }
  }
}

}  // namespace
}  // namespace zorvex::game
