/*
 * Runs one pocket of the bet board, from its typing to the balls that land in it. SetType gives it
 * a kind and a round and must come before SetOutCount, because it clears the reference to the
 * count sign that SetOutCount makes. After that each fixed step updates the sign and moves the
 * pocket, while a ball entering the trigger is settled, counted and reported to the controller
 * under the pocket's round.
 */
#include "game/betgame/BetGamePocket.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetTapToStart.h"
#include "game/state/Globals.h"

namespace zorvex::game {

namespace {

using BETGAME = BetSeeSaw::BETGAME;
using Controller = BetTapToStart;

constexpr Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color ORANGE{1.0f, 0.7f, 0.0f, 1.0f};
constexpr Color GREEN{0.0f, 0.9f, 0.0f, 1.0f};

}  // namespace

// False leaves color untouched; SetType then returns early and the material keeps the colour it
// had.
bool BetGamePocket::ColorOf(BETGAME kind, Color& color) {
  switch (kind) {
    case BETGAME::OUT: case BETGAME::X5_2: case BETGAME::JPX10: color = BLUE; return true;
    case BETGAME::NEXT: case BETGAME::JPC: case BETGAME::JPX6: color = RED; return true;
    case BETGAME::XHATENA1: case BETGAME::XHATENA2: case BETGAME::XHATENA3: case BETGAME::JPX3:
      color = ORANGE;
      return true;
    case BETGAME::X1: case BETGAME::X3: case BETGAME::X5: case BETGAME::X10: case BETGAME::JPX1:
      color = GREEN;
      return true;
    default:
      return false;
  }
}

// Kinds with no multiplier, such as OUT, NEXT and JPC, give 0. The XHATENA kinds draw afresh on
// each call, so a caller that needs the same figure twice has to keep it.
int32_t BetGamePocket::DrawMultiplier(BETGAME kind) {
  switch (kind) {
    case BETGAME::X1: case BETGAME::JPX1: return 1;
    case BETGAME::X3: case BETGAME::JPX3: return 3;
    case BETGAME::XHATENA1: return Random::Range(3, 10);
    case BETGAME::XHATENA2: return Random::Range(3, 15);
    case BETGAME::XHATENA3: return Random::Range(5, 20);
    case BETGAME::X5: case BETGAME::X5_2: return 5;
    case BETGAME::JPX6: return 6;
    case BETGAME::X10: case BETGAME::JPX10: return 10;
    default: return 0;
  }
}

void BetGamePocket::SetType(BETGAME _lotType, int32_t _round) {
  lotType = _lotType;
  round = _round;
  outObj = {};
  beforeGameOver = -1;
  Color color;
  if (!ColorOf(lotType, color)) return;
  if (MeshRenderer* look = GetObject().GetComponent<MeshRenderer>()) look->material.color = color;
}

// The count sign takes its placement and colour from the win sign and starts hidden, until
// CheckOutCountSprite has a count to show. Without a win sign nothing is made.
void BetGamePocket::SetOutCount(const Sprite* sprite1, const Sprite* sprite2, const Sprite* sprite3) {
  const Object* sign = winSpriteObj.Get();
  if (!sign) return;
  const Transform& from = sign->GetTransform();
  Object& copy = GetScene().CreateObject("OutCount", &GetObject());
  Transform& placement = copy.GetTransform();
  placement.SetLocalPosition(from.LocalPosition() + OUT_COUNT_OFFSET);
  placement.SetLocalScale(from.LocalScale());
  placement.SetLocalRotation(from.LocalRotation());
  const SpriteRenderer* look = sign->GetComponent<SpriteRenderer>();
  copy.AddComponent<SpriteRenderer>(sprite1, look ? look->color : Color::White());
  copy.SetActive(false);
  jpcOutSprite = {sprite1, sprite2, sprite3};
  outObj = copy;
}

void BetGamePocket::CheckOutCountSprite() {
  Object* sign = outObj.Get();
  if (!Controller::isNowJackpot || !sign) return;
  const int32_t g = Controller::gameOver[1];
  // The range keeps g - 1 inside the three sprites: a count of 2 picks jpcOutSprite[1].
  if (g >= 1 && g <= 3) {
    if (beforeGameOver == g) return;
    beforeGameOver = g;
    sign->SetActive(true);
    if (SpriteRenderer* shown = sign->GetComponent<SpriteRenderer>()) shown->sprite = jpcOutSprite[g - 1];
  } else if (beforeGameOver != g && beforeGameOver > 0) {
    sign->SetActive(false);  // the run broke or won: the count has nothing more to say
  }
}

bool BetGamePocket::StandsStill() const {
  // isNowJPC is indexed by round - 1, so a round out of range must be turned away first; round 1
  // reads entry 0.
  if (round < 1 || round > BetSeeSaw::ROUNDS) return false;
  return Controller::isNowJackpot && Controller::isNowJPC[round - 1] == -1;
}

void BetGamePocket::FixedUpdate() {
  // Comes before the standstill check so that the count keeps up even while the pocket does not
  // move.
  CheckOutCountSprite();
  if (StandsStill()) return;
  if (Ride()) GetScene().Remove(GetObject());
}

void BetGamePocket::OnTriggerEnter(Object& other) {
  if (other.IsRemoved() || !other.CompareTag(Globals::TAG_LOTTARY_BALL)) return;
  // A pocket the seesaw never typed has no round to report to.
  if (round < 1 || round > BetSeeSaw::ROUNDS) return;
  other.SetTag(Globals::TAG_BALL);  // settled once, whatever it touches next
  // Counted where it lands, for the measuring runs, with or without a round to play.
  if (const auto kind = static_cast<size_t>(lotType); kind < BetCounts::KINDS)
    ++BetCounts::landings[kind][static_cast<size_t>(round - 1)];
  // The controller may be absent; the landing is already counted by then, and the sign and sparkle
  // still follow.
  if (Controller* owner = controller.Get()) owner->Landed(round, lotType, other);
  if (lotType == BETGAME::OUT) ShowOutSign();
  Sparkle();
}

void BetGamePocket::ShowOutSign() {
  if (outSign) GetScene().Spawn(*outSign, GetTransform().Position() + OUT_SIGN_OFFSET, Vector3{0.0f, 180.0f, 0.0f});
}

}  // namespace zorvex::game
