#pragma once
// The first lottery: a board above the table's front edge that rocks from
// side to side while a conveyor of prize pockets drifts across it, a new
// pocket every 1.75 seconds in a fixed cycle of prizes. The rocking and the
// conveyor run for as long as the pusher scene is open; a lottery only drops
// a ball onto the board and waits until a pocket has caught it. The pockets
// pay (LottaryPocket) and tell the board what they caught (pocket); the
// lottery sounds the catch and, for the next pocket, queues a voxel lottery.
//
// The board is a kinematic body; its shape, the pocket template and the ball
// are the scene's. The scene must shape the board so that every dropped ball
// ends in a pocket, since the lottery queue waits for the catch.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/ui/CameraFraming.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/Signal.h"
#include "game/lottery/ConveyorBoard.h"

namespace zorvex {
class LayoutPart;
struct Sprite;
class Transform;
}  // namespace zorvex

namespace zorvex::game {

class LottaryManager;

class FirstLottary : public ConveyorBoard {
 public:
  enum class FIRST_LOT : int32_t { NONE = 0, WIN5 = 1, WIN10 = 2, WIN50 = 3, NEXT = 4, FEVER = 5 };

  static constexpr float LEAN = -1.9f;  // degrees about x, whatever the swing
  static constexpr float POCKET_INTERVAL = 1.75f;  // seconds between new pockets
  // The cycle starts over after the pocket counted this, its last.
  static constexpr int32_t LAST_OF_CYCLE = 11;
  static constexpr float DROP_DELAY = 2.0f;    // seconds from the lottery's start to the drop
  static constexpr float AFTER_CATCH = 3.5f;   // seconds the lottery lasts after the catch

  // Settings, from the scene.
  float speed = 0.0f;   // rocking phase per physics step, in half-turns
  float radius = 0.0f;  // rocking amplitude, degrees about z
  const Template* box = nullptr;  // the pocket, carrying a LottaryPocket
  // Prize pictures: WIN5, WIN10, WIN50, NEXT, FEVER.
  std::array<const Sprite*, 5> winSprite{};
  const Template* ball = nullptr;  // the lottery ball, a body tagged "LottaryBall"
  Vector3 ballDrop;                // where the ball is let go, world
  Ref<LottaryManager> lotManager;
  // What it takes to tell which pockets can still catch a ball, from the
  // scene: a pocket's half length along the conveyor, the ball's radius and
  // the seconds the ball falls from the drop to the pockets.
  float pocketHalfLength = 0.0f;
  float ballRadius = 0.0f;
  float fallSeconds = 0.0f;

  // A pocket of this board tells it what it caught, after paying its prize.
  // The running lottery takes the catch in the frame update after it (the
  // latest, should two come in one frame); with no lottery waiting, a catch
  // only pays.
  void pocket(FIRST_LOT prize);
  // The prize of the board's last catch; NONE from a lottery's drop until
  // its ball is caught.
  FIRST_LOT LastCatch() const { return lastCatch; }

  void Start() override;
  void FixedUpdate() override;
  // Marks the pockets out of play in the frame's layout (LayoutPart::outOfPlay).
  void Update() override;

  // Which of the pockets riding at these board x may still be the one that
  // catches the running lottery's ball; none while no lottery waits for
  // its ball. The pockets are taken where they will be when the ball is
  // down (see PocketsInPlay).
  std::vector<bool> InPlay(const std::vector<float>& ridingX) const;
  // The rule, for pockets whose back dividers will stand at `backs` (board x)
  // when a ball of that radius is down at `ballX`: the conveyor is closed,
  // pockets only ride on (+x) and no ball jumps a divider, so the ball can
  // only end in the nearest pocket whose back divider has not passed it or,
  // should it lie on that divider (its centre within its radius of it), in the one
  // behind. Every other pocket is out of play: one the ball is behind has
  // gone by for good, and one further back is shut out by those between.
  // What the camera should keep in view while the lottery waits for its
  // ball: whole, the outlines of the pockets in play, where they stand now
  // and where they will be when the ball is down, and the ball (before the
  // drop, where it will be let go); clear of the screen's top and bottom, every pocket's outline
  // (one out of play may leave by the side, never under the controls).
  // While no lottery waits, only that last: every pocket clear of the top
  // and bottom.
  CameraFraming::Followed CatchPoints() const;
  static std::vector<bool> PocketsInPlay(const std::vector<float>& backs, float ballX, float ballRadius);

  // The conveyor, for the life of the scene.
  Sequence InstanceBox();
  // One lottery, run and waited for by the lottery manager.
  Sequence StartLottary();

  float Angle() const { return angle; }
  int32_t Counter() const { return counter; }
  // The rotation the board was last turned to (TurnedTo), which its body
  // takes in the coming physics step: the pockets follow it in the same step.

 private:
  // The board's pockets as they ride now, in the order of its children,
  // and which of them may still catch the ball.
  struct Riders {
    std::vector<float> x;  // board x
    std::vector<Transform*> transforms;
    std::vector<LayoutPart*> parts;  // null for a pocket without one
    std::vector<bool> inPlay;
  };

  void MakePocket();
  Riders RidingPockets() const;
  void MarkPocketsInPlay();
  // The board x of the ball, or of the drop while it is to come, and how
  // far the conveyor will have moved the pockets when the ball is down.
  float BallX() const;
  float RideUntilTheBallIsDown() const;

  float angle = 0.0f;
  int32_t counter = 0;
  Signal<FIRST_LOT> caught;
  FIRST_LOT lastCatch = FIRST_LOT::NONE;
  bool awaitingCatch = false;
  double dropTime = 0.0;  // game time of the coming drop, while a lottery waits for it
  ObjectRef droppedBall;
};

}  // namespace zorvex::game
