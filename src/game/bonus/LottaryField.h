#pragma once
// The pixel jackpot chance: a field beside the table's +x side that sways
// slowly about two axes for as long as the pusher scene is open, with the
// jackpot's four-digit display on its backboard. A chance drops a ball onto
// the field; the first pocket it rolls into (PJPCPocket tells the field)
// pays 100 or 200 coins, grows the jackpot by 1000 and drops another ball
// (NEXT), or wins the jackpot: the celebration plays, and six seconds on the
// whole jackpot is owed and showered onto the table. Each ball is decided by
// its own first pocket alone: a ball that rolls on afterwards, or an earlier
// ball still rolling across the field, changes nothing, so a NEXT is always
// followed by a new ball and a jackpot ball never also counts as a NEXT.
//
// The jackpot starts every chance at 2000 and never passes 9999. The field
// is a kinematic body turned by this component every physics step; the
// scene shapes it so that every ball reaches a pocket, since the chance
// waits for the catch.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/Signal.h"

namespace zorvex {
struct Sprite;
}  // namespace zorvex

namespace zorvex::game {

class LottaryField : public Component {
 public:
  enum class POCKET : int32_t { NONE = 0, WIN100 = 1, WIN200 = 2, NEXT = 3, JP = 4 };

  static constexpr int32_t START_JACKPOT = 2000;
  static constexpr int32_t NEXT_RAISE = 1000;
  static constexpr int32_t MAX_JACKPOT = 9999;  // the display's four digits
  static constexpr int32_t COUNT_UP_STEP = 21;  // coins per physics step: 1000 in 48 steps
  static constexpr float NEXT_WAIT = 2.5f;           // seconds after a NEXT, before the next ball
  static constexpr float JACKPOT_PAY_DELAY = 6.0f;   // seconds from the celebration's start to the payout
  static constexpr float AFTER_AWARD = 3.5f;         // seconds the chance lasts after its last award
  static constexpr float DISPLAY_RESET_DELAY = 2.0f; // seconds from the chance's end
  static constexpr float BALL_REMOVAL_DELAY = 5.0f;  // seconds from an award's end

  // Settings, from the scene.
  float maxX = 0.0f;    // sway amplitude about x, degrees
  float maxZ = 0.0f;    // sway amplitude about z, degrees
  float speedX = 0.0f;  // phase per physics step about x, in half-turns
  float speedZ = 0.0f;  // phase per physics step about z, in half-turns
  Vector3 ballDrop;                // where each ball is let go, world
  const Template* ball = nullptr;  // tagged "LottaryBall", with a LottaryBall
  std::array<const Sprite*, 10> numSprite{};  // the digits 0 to 9
  // The display's places, each drawing one sprite (a sprite renderer):
  // ones, tens, hundreds, thousands.
  std::array<ObjectRef, 4> spriteObj;
  const Template* jackpotCanvas = nullptr;  // the celebration's overlay, with a JackpotAnim

  // A pocket of the field tells the chance that `ball` rolled into it. The
  // current ball's first pocket decides its award, which the chance begins
  // after the physics step's simulation; any other catch is ignored.
  void pocket(const Object& ball, POCKET entered);
  // The first pocket of the current (or last) ball; NONE from its drop until then.
  POCKET HitPocket() const { return hitPocket; }

  void Start() override;
  void FixedUpdate() override;

  // One jackpot chance, run and waited for by the lottery manager.
  Sequence StartJPC();
  // Shows the last four digits of `value` (0 to 9999) on the display.
  void SetNum(int32_t value);
  // Counts the jackpot up to `nextValue` (at most 9999), 21 a physics step.
  Sequence CountUpAnimation(int32_t nextValue);
  // Two seconds on, the jackpot and the display back at 2000.
  Sequence Number();

  int32_t Jackpot() const { return jackpot; }
  float RoolX() const { return roolX; }
  float RoolZ() const { return roolZ; }
  // The ball now rolling, while it is there.
  ObjectRef CurrentBall() const { return currentBall; }

 private:
  void Show(int32_t value);
  Sequence Award();

  float roolX = 0.0f;
  float roolZ = 0.0f;
  int32_t jackpot = START_JACKPOT;
  ObjectRef currentBall;
  POCKET hitPocket = POCKET::NONE;
  Signal<POCKET> caught;
};

}  // namespace zorvex::game
