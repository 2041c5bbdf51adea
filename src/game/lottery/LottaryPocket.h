#pragma once
// One pocket of the first lottery's conveyor: a kinematic body with a
// trigger volume and a tinted material, riding along the board's local x
// from where the board put it to the conveyor's end. It follows the board's
// rocking in position but stays level, and pays its prize for every
// lottery ball that enters its trigger volume, then tells its board.
//
// A caught ball is removed two seconds later, or with the pocket if the
// pocket leaves the board first, so no ball is left behind on the board.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "engine/sequence/Sequence.h"
#include "game/lottery/ConveyorPocket.h"
#include "game/lottery/FirstLottary.h"

namespace zorvex::game {

class LottaryPocket : public ConveyorPocket {
 public:
  // Rides its board's conveyor (ConveyorPocket, with the sparkle's offset).
  static constexpr float BALL_REMOVAL_DELAY = 2.0f;  // seconds from a catch

  // Setting: told of each catch; set by the board that makes the pocket.
  Ref<FirstLottary> board;

  // The material colour of each prize; none for NONE.
  static bool ColorOf(FirstLottary::FIRST_LOT prize, Color& color);

  void FixedUpdate() override;
  void OnTriggerEnter(Object& other) override;

  void SetType(FirstLottary::FIRST_LOT _lotType);
  // Removes the ball two seconds on.
  Sequence DestroyBall(ObjectRef ball);

  FirstLottary::FIRST_LOT LotType() const { return lotType; }
 private:
  void Leave();
  void TellBoard();

  FirstLottary::FIRST_LOT lotType = FirstLottary::FIRST_LOT::NONE;
  std::vector<ObjectRef> caughtBalls;
};

}  // namespace zorvex::game
