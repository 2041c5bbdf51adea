#include "game/slot/Slot.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Waits.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/LottaryManager.h"
#include "game/presentation/Facilities.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"
#include "game/table/InsertCoin.h"

namespace zorvex::game {
namespace {

bool Within(int32_t a, int32_t first, int32_t last) { return a >= first && a <= last; }

SpriteRenderer* RendererOf(const ObjectRef& object) {
  Object* o = object.Get();
  return o ? o->GetComponent<SpriteRenderer>() : nullptr;
}

void Tint(const ObjectRef& object, const Color& tint) {
  if (SpriteRenderer* renderer = RendererOf(object)) renderer->color = tint;
}

void Show(const ObjectRef& object, const Sprite* sprite) {
  if (SpriteRenderer* renderer = RendererOf(object)) renderer->sprite = sprite;
}

// The cards face the player with their picture upright when turned half
// round about y; the flip turns them about their own x axis on top of that.
constexpr float FACING_PLAYER_Y = 180.0f;
constexpr float FLIP_START_X = 0.0f;
constexpr float FLIP_END_X = 180.0f;

}  // namespace

const Slot::Layout& Slot::LayoutOf(SLOT_MODE mode) {
  switch (mode) {
    case SLOT_MODE::FEVER:
      return FEVER_LAYOUT;
    case SLOT_MODE::SUPER_FEVER:
      return SUPER_FEVER_LAYOUT;
    case SLOT_MODE::NORMAL:
      break;
  }
  return NORMAL_LAYOUT;
}

const Slot::Layout& Slot::BackLayoutOf(SLOT_MODE mode) {
  return mode == SLOT_MODE::NORMAL ? NORMAL_LAYOUT : FEVER_LAYOUT;
}

Slot::Hit Slot::ResultFor(SLOT_MODE mode, int32_t a, int32_t fieldBall, const std::function<int32_t()>& secondDraw) {
  // The rows are tried top to bottom; a number outside them stays a miss at card 0.
  switch (mode) {
    case SLOT_MODE::NORMAL:
      if (Within(a, 0, 400)) return {SLOT::MISS, 2};
      if (Within(a, 401, 750)) return {SLOT::WIN5, 4};
      if (Within(a, 751, 990)) {
        // With the table already full of balls the ball cards pay five coins instead.
        if (fieldBall <= 4) return {SLOT::BALL, secondDraw() == 0 ? 6 : 0};
        return {SLOT::WIN5, 4};
      }
      if (Within(a, 991, 997)) return {SLOT::VOXEL_CHALLENGE, secondDraw() == 0 ? 5 : 1};
      if (Within(a, 998, 999)) return {SLOT::JPC, 3};
      break;
    case SLOT_MODE::FEVER:
      if (Within(a, 0, 100)) return fieldBall <= 4 ? Hit{SLOT::BALL, 6} : Hit{SLOT::WIN10, 0};
      if (Within(a, 101, 300)) return {SLOT::WIN10, 0};
      if (Within(a, 301, 700)) return {SLOT::WIN20, 1};
      if (Within(a, 701, 870)) return {SLOT::MISS, 2};
      if (Within(a, 871, 950)) return {SLOT::VOXEL_CHALLENGE, 5};
      if (Within(a, 951, 960)) return {SLOT::JPC, 3};
      if (Within(a, 961, 999)) return {SLOT::FIN, 4};
      break;
    case SLOT_MODE::SUPER_FEVER:
      // Fewer balls at once than in the other modes: the super fever pays coins.
      if (Within(a, 0, 80)) return fieldBall <= 2 ? Hit{SLOT::BALL, 6} : Hit{SLOT::WIN10, 0};
      if (Within(a, 81, 300)) return {SLOT::WIN10, 0};
      if (Within(a, 301, 700)) return {SLOT::WIN30, 1};
      if (Within(a, 701, 890)) return {SLOT::WIN5, 2};
      if (Within(a, 891, 950)) return {SLOT::VOXEL_CHALLENGE, 5};
      if (Within(a, 951, 960)) return {SLOT::JPC, 3};
      // There is no way out of the super fever: its finish card pays five.
      if (Within(a, 961, 999)) return {SLOT::WIN5, 4};
      break;
  }
  return {SLOT::MISS, 0};
}

void Slot::Start() { canUpdateStock = true; }

void Slot::FixedUpdate() {
  // No spin starts while a bonus lottery holds the table or the jackpot showers;
  // one already running finishes.
  if (StaticValue::slotStock > 0 && canSlot && StaticValue::canWinCoin && !InsertCoin::isJackpot) {
    canSlot = false;
    StaticValue::slotStock -= 1;
    canUpdateStock = true;
    StartSequence(SlotStarter());
  }
  if (canUpdateStock) {
    canUpdateStock = false;
    StockUpdate();
  }
}

void Slot::StockUpdate() {
  for (int32_t k = 0; k < STOCK_LAMP_COUNT; ++k)
    Tint(slotStockObj[static_cast<size_t>(k)], k < StaticValue::slotStock ? STOCK_ON : STOCK_OFF);
}

void Slot::SetCardTint(int32_t card, const Color& tint) {
  if (card < 0 || card >= CARD_COUNT) return;
  Tint(slotObj[static_cast<size_t>(card)], tint);
  Tint(slotObj2[static_cast<size_t>(card)], tint);
}

void Slot::SetLamp(int32_t targetSlot) {
  for (int32_t k = 0; k < CARD_COUNT; ++k) SetCardTint(k, k == targetSlot ? LAMP_ON : LAMP_OFF);
}

void Slot::SetLampColor(int32_t targetSlot, bool isOn) { SetCardTint(targetSlot, isOn ? LAMP_ON : LAMP_OFF); }

void Slot::ChangeLamp() {
  if (isUp) {
    nowLampSlot += 1;
    if (nowLampSlot >= CARD_COUNT - 1) isUp = false;
  } else {
    nowLampSlot -= 1;
    if (nowLampSlot <= 0) isUp = true;
  }
  SetLamp(nowLampSlot);
}

int32_t Slot::GetBeforeID(int32_t nowID) const {
  if (isUp) return nowID == 0 ? 1 : nowID - 1;
  return nowID == CARD_COUNT - 1 ? CARD_COUNT - 2 : nowID + 1;
}

void Slot::SetCardTurn(int32_t card, float xDegrees) {
  if (Object* o = slotObj[static_cast<size_t>(card)].Get())
    o->GetTransform().SetLocalEulerAngles({xDegrees, FACING_PLAYER_Y, 0.0f});
}

Sequence Slot::SlotModeSelector() {
  const float defaultX = FLIP_START_X;
  const float goalX = FLIP_END_X;
  // The faces that come round as each card turns over.
  const Layout& backs = BackLayoutOf(StaticValue::slotMode);
  for (int32_t k = 0; k < CARD_COUNT; ++k)
    Show(slotObj2[static_cast<size_t>(k)], slotSprite[static_cast<size_t>(backs[static_cast<size_t>(k)])]);

  for (int32_t i = 0; i < CARD_COUNT; ++i) {
    for (float j = 0.0f; j <= 1.0f; j += FLIP_STEP) {
      SetCardTurn(i, Facilities::moveCos(j, defaultX, goalX));
      co_await NextPhysicsStep();
    }
    SetCardTurn(i, goalX);
  }

  // The mode may have moved on while the cards turned: the fronts show the latest.
  const Layout& fronts = LayoutOf(StaticValue::slotMode);
  for (int32_t k = 0; k < CARD_COUNT; ++k) {
    Show(slotObj[static_cast<size_t>(k)], slotSprite[static_cast<size_t>(fronts[static_cast<size_t>(k)])]);
    SetCardTurn(k, defaultX);
  }
  nowSlotMode = StaticValue::slotMode;
}

Sequence Slot::SlotStarter() {
  if (nowSlotMode != StaticValue::slotMode) co_await SlotModeSelector();

  const int32_t a = Random::Range(0, DRAWS);
  SE::Play(SE::SPIN_START);
  const Hit result = ResultFor(nowSlotMode, a, StaticValue::fieldBall, [] { return Random::Range(0, 2); });
  const SLOT hit = result.hit;
  const int32_t hitValue = result.hitValue;
  PlayStats::CountSpin(static_cast<int32_t>(nowSlotMode), static_cast<int32_t>(hit));

  // One spin in four halts a card short of its result, unless the result is
  // at an end of the row, where the lamp has only one way in.
  int32_t slotType = 0;
  if (Random::Range(0, 4) == 0 && hitValue != 0 && hitValue != CARD_COUNT - 1) slotType = 1;

  const int32_t maxPiropiroCount = Random::Range(30, 50);
  int32_t piropiroCount = 1;
  float speed = FIRST_STEP_SECONDS;
  while (true) {
    ChangeLamp();
    const int32_t stopAt = slotType == 0 ? hitValue : GetBeforeID(hitValue);
    if (piropiroCount >= maxPiropiroCount && nowLampSlot == stopAt) break;
    // The lamp speeds up over its first steps; single precision leaves the
    // sixth reduction a hair above the floor, so it is reduced once more.
    if (speed > FASTEST_BEFORE_SPEED_UP) speed -= STEP_SPEED_UP;
    PlaySlotTick();
    co_await Seconds(speed);
    ++piropiroCount;
  }
  co_await Seconds(STOP_SECONDS);

  if (slotType == 1) {
    PlaySlotTick();
    ChangeLamp();
    co_await Seconds(STOP_SECONDS);
  }

  for (int32_t i = 0; i < BLINKS; ++i) {
    if (i % 2 == 0) SE::Play(hit != SLOT::MISS ? SE::SPIN_WON : SE::SPIN_LOST);
    SetLampColor(hitValue, i % 2 == 1);
    co_await Seconds(BLINK_SECONDS);
  }

  switch (hit) {
    case SLOT::MISS:
      break;
    case SLOT::WIN5:
      StaticValue::PayIntoQueue(5, PAYOUT_SOURCE::SLOT);
      break;
    case SLOT::WIN10:
      StaticValue::PayIntoQueue(10, PAYOUT_SOURCE::SLOT);
      break;
    case SLOT::WIN20:
      StaticValue::PayIntoQueue(20, PAYOUT_SOURCE::SLOT);
      break;
    case SLOT::WIN30:
      StaticValue::PayIntoQueue(30, PAYOUT_SOURCE::SLOT);
      break;
    case SLOT::FIN:
      // The fever ends whatever was set meanwhile, and the cards turn back at once.
      StaticValue::ChangeSlotMode(SLOT_MODE::NORMAL);
      nowSlotMode = SLOT_MODE::NORMAL;
      ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::FINISH);
      co_await SlotModeSelector();
      break;
    case SLOT::BALL:
      DropBall();
      break;
    case SLOT::VOXEL_CHALLENGE:
    case SLOT::JPC:
      StartChallenge(hit);
      break;
  }

  co_await Seconds(REST_SECONDS);
  canSlot = true;
}

void Slot::PlaySlotTick() {
  if (SE* se = Globals::se.Get()) se->PlaySlotSE(0);
}

void Slot::DropBall() {
  // Only a ball that is there counts: a count of none would keep the ball cards paying coins.
  if (!ballObj) return;
  GetScene().Spawn(*ballObj, ballDropPosition, Vector3{0.0f, 0.0f, 0.0f});
  StaticValue::fieldBall += 1;
}

void Slot::StartChallenge(SLOT hit) {
  LottaryManager* manager = lotManager.Get();
  if (!manager) return;
  const auto kind = hit == SLOT::JPC ? LottaryManager::LOTTARY::PIXEL_JPC : LottaryManager::LOTTARY::VOXEL;
  // The icon's slide runs as ours and is not waited for: the spin goes on,
  // and the lottery is queued only if the slot is still there once it is in.
  StartSequence(manager->AddChallengeIcon(kind));
}

}  // namespace zorvex::game
