// The two bonus fields as the table builds them, under real physics: every
// ball a lottery drops, at any point of the field's rock or sway and
// anywhere across its drop, ends in a pocket within a few seconds, and none
// leaves the field on the way (the lotteries wait for the catch without a
// time limit, so a ball lost would hold the lottery queue for ever).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/sequence/Waits.h"
#include "game/bonus/Lottary03.h"
#include "game/bonus/LottaryField.h"
#include "scenes/BonusFields.h"
#include "scenes/BonusViews.h"
#include "scenes/TableLayout.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

using namespace scenes::table;

constexpr int FRAMES_PER_SECOND = 60;
constexpr int LONGEST_ROLL_SECONDS = 8;  // the tuning runs' longest roll was under 4.5 s
constexpr int DROPS = 12;

class BonusFieldsDelivery : public testing::GameFixture {
 protected:
  BonusFieldsDelivery() {
    PhysicsSettings physics;
    physics.gravity = GRAVITY;
    PhysicsWorld::Create(*world.scene, physics);
    scenes::AddBonusViews(*world.scene);
    tray = &scenes::AddVoxelLottery(*world.scene);
    tray->treasureTime = nullptr;  // the treasure game would wait for taps: here the pocket is all that counts
    field = &scenes::AddJackpotChance(*world.scene);
    host = &world.scene->CreateObject("Host").AddComponent<Component>();
  }

  // Whether `ball` lies inside its field's rim and above its floor.
  static bool OnTheField(const Object& fieldObject, const Object& ball, float halfWidth, float halfDepth) {
    const Vector3 local = fieldObject.GetTransform().InverseTransformPoint(ball.GetTransform().Position());
    return std::abs(local.x) < halfWidth && std::abs(local.z) < halfDepth && local.y > -BONUS_FLOOR_THICKNESS;
  }

  // Frames until the ball is caught, failing if it leaves the field first.
  template <typename Caught, typename CurrentBall>
  int FramesToCatch(const Object& fieldObject, float halfWidth, float halfDepth, Caught caught, CurrentBall current) {
    for (int frame = 0; frame < LONGEST_ROLL_SECONDS * FRAMES_PER_SECOND; ++frame) {
      world.RunFrames(1);
      if (caught()) return frame;
      const Object* ball = current().Get();
      const bool dropping = ball && ball->GetTransform().Position().y > fieldObject.GetTransform().Position().y + 2.0f;
      if (ball && !dropping && !OnTheField(fieldObject, *ball, halfWidth, halfDepth)) {
        ADD_FAILURE() << "the ball left the field at " << ball->GetTransform().Position().x << ", "
                      << ball->GetTransform().Position().y << ", " << ball->GetTransform().Position().z;
        return -1;
      }
    }
    return -1;
  }

  Lottary03* tray = nullptr;
  LottaryField* field = nullptr;
  Component* host = nullptr;
};

TEST_F(BonusFieldsDelivery, EveryBallDroppedOnTheVoxelTrayEndsInAPocket) {
  for (int drop = 0; drop < DROPS; ++drop) {
    SCOPED_TRACE(drop);
    world.RunFrames(Random::Range(0, 4 * FRAMES_PER_SECOND));  // another moment of the rock
    host->StartSequence(tray->StartVoxel());
    const int frames = FramesToCatch(
        tray->GetObject(), VOXEL_TRAY_WIDTH * 0.5f, VOXEL_TRAY_DEPTH * 0.5f,
        [this] { return tray->HitPocket() != Lottary03::VOXEL_POCKET::NONE; }, [this] { return tray->CurrentBall(); });
    EXPECT_GE(frames, 0) << "caught";
    world.RunFrames(4 * FRAMES_PER_SECOND);  // the lottery's end
  }
}

TEST_F(BonusFieldsDelivery, EveryBallDroppedOnTheJackpotFieldEndsInAPocket) {
  for (int drop = 0; drop < DROPS; ++drop) {
    SCOPED_TRACE(drop);
    world.RunFrames(Random::Range(0, 4 * FRAMES_PER_SECOND));  // another moment of the sway
    host->StartSequence(field->StartJPC());
    const int frames = FramesToCatch(
        field->GetObject(), JACKPOT_FIELD_WIDTH * 0.5f, JACKPOT_FIELD_DEPTH * 0.5f,
        [this] { return field->HitPocket() != LottaryField::POCKET::NONE; }, [this] { return field->CurrentBall(); });
    EXPECT_GE(frames, 0) << "caught";
    // Whatever it won, the chance ends: a NEXT drops a ball again, a jackpot waits for the celebration.
    world.RunFrames(12 * FRAMES_PER_SECOND);
    host->GetScene().Remove(host->GetObject());
    host = &world.scene->CreateObject("Host").AddComponent<Component>();
  }
}

}  // namespace
}  // namespace zorvex::game
