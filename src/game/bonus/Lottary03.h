#pragma once
// The voxel lottery: a tray beside the table's -x side that rocks gently
// from side to side for as long as the pusher scene is open. A lottery drops
// one ball onto it at a random spot across the tray; the ball rolls into a
// pocket (Lottary03Pocket), and the pocket decides the prize: 50 or 75 coins,
// the treasure game, or a jackpot chance, queued through the lottery manager.
//
// The tray is a kinematic body turned by this component every physics step.
// The scene shapes it so that every ball reaches a pocket: the lottery has
// no time limit and waits for the catch.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/Signal.h"

namespace zorvex::game {

class LottaryManager;

class Lottary03 : public Component {
 public:
  enum class VOXEL_POCKET : int32_t { NONE = 0, WIN50 = 1, WIN75 = 2, WIN100 = 3, JPC = 4 };

  static constexpr float TILT = 5.0f;  // degrees about x, toward the front, whatever the rock
  // Where a ball is let go, world: at an x drawn between fromX and toX, at
  // this height and depth.
  struct DropStretch {
    float fromX = 0.0f;
    float toX = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
  };
  static constexpr float AFTER_AWARD = 3.5f;         // seconds the lottery lasts after its award
  static constexpr float BALL_REMOVAL_DELAY = 5.0f;  // seconds from the award's end

  // Settings, from the scene.
  float speed = 0.0f;   // rocking phase per physics step, in half-turns
  float radius = 0.0f;  // rocking amplitude, degrees about z
  const Template* ball = nullptr;          // tagged "LottaryBall", with a LottaryBall
  DropStretch ballDrop;
  Ref<LottaryManager> lotManager;
  const Template* treasureTime = nullptr;  // the treasure game's overlay, with a TreasureGame

  // A pocket of the tray tells the lottery which pocket a ball rolled into.
  // The running lottery takes it after the physics step's simulation (the
  // latest, should two come in one step); with no lottery waiting, nothing.
  void pocket(VOXEL_POCKET entered);
  // The pocket the running (or last) lottery's ball rolled into; NONE from
  // the drop until then.
  VOXEL_POCKET HitPocket() const { return hitPocket; }

  void FixedUpdate() override;

  // One voxel lottery, run and waited for by the lottery manager.
  Sequence StartVoxel();
  // Removes `target` five seconds on.
  Sequence DeleteBall(ObjectRef target);

  float Angle() const { return angle; }
  // The ball of the running (or last) lottery, while it is there.
  ObjectRef CurrentBall() const { return currentBall; }

 private:
  void Award();
  Sequence WaitForTreasureGame();

  float angle = 0.0f;
  ObjectRef currentBall;
  Signal<VOXEL_POCKET> caught;
  VOXEL_POCKET hitPocket = VOXEL_POCKET::NONE;
};

}  // namespace zorvex::game
