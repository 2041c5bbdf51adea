#pragma once
// One pocket on a bet seesaw: a kinematic body with a trigger volume and a
// tinted material that rides along its board's x from where the board made
// it to the conveyor's end, following the board's rocking in position but standing
// upright. A ball that falls into it is settled once: the pocket tells its
// round controller (BetTapToStart::Landed) what the ball landed in, and the
// controller pays, queues a ball for the next round, wins a jackpot chance
// or ends the ball. The pocket shows the landing: its sparkle, and over an
// OUT pocket the OUT sign. In a jackpot chance round 1's OUT pockets show
// the controller's count of OUT landings in a row above their sign.
//
// A landed ball stays in its pocket (the player sees where it went) and is
// left behind when the pocket leaves the board; the scene clears such balls.

#include <array>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Color.h"
#include "game/betgame/BetSeeSaw.h"
#include "game/lottery/ConveyorPocket.h"

namespace zorvex {
struct Sprite;
}  // namespace zorvex

namespace zorvex::game {

class BetTapToStart;

class BetGamePocket : public ConveyorPocket {
 public:
  // Rides its board's conveyor (ConveyorPocket, with the sparkle's offset)
  // except while it stands still for a jackpot chance.
  static constexpr Vector3 OUT_COUNT_OFFSET{0.0f, 3.0f, 0.0f};  // over the sign, in the pocket's frame
  static constexpr int32_t OUTS_FOR_JACKPOT = 4;

  // Setting, from the pocket template (beside the sign and the sparkle).
  // Shown over the pocket when a ball lands in OUT, which pays nothing and
  // would otherwise pass without a sign.
  const Template* outSign = nullptr;
  // World, from the pocket: over its label (whose top is 3.4 over the
  // floor) and in front of the channel's glass, so that neither the label
  // nor the glass hides it; it rises into the gap over the seesaw.
  static constexpr Vector3 OUT_SIGN_OFFSET{0.0f, 5.0f, 4.0f};
  // Setting: told of each landing; set by the seesaw that makes the pocket.
  Ref<BetTapToStart> controller;

  // The material colour of each kind; false for NONE and values outside the kinds.
  static bool ColorOf(BetSeeSaw::BETGAME kind, Color& color);
  // The multiplier a kind pays at once, with a hidden multiplier drawn; 0 for
  // kinds that pay nothing.
  static int32_t DrawMultiplier(BetSeeSaw::BETGAME kind);

  void FixedUpdate() override;
  void OnTriggerEnter(Object& other) override;

  void SetType(BetSeeSaw::BETGAME _lotType, int32_t _round);
  void SetOutCount(const Sprite* sprite1, const Sprite* sprite2, const Sprite* sprite3);
  void CheckOutCountSprite();

  int32_t getRound() const { return round; }
  BetSeeSaw::BETGAME LotType() const { return lotType; }
  ObjectRef OutObj() const { return outObj; }

 private:
  bool StandsStill() const;
  void ShowOutSign();

  BetSeeSaw::BETGAME lotType = BetSeeSaw::BETGAME::NONE;
  int32_t round = 0;
  std::array<const Sprite*, 3> jpcOutSprite{};
  ObjectRef outObj;
  int32_t beforeGameOver = -1;
};

}  // namespace zorvex::game
