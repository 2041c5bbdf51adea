/*
 * Feeds coins to the table from two purses: the player's drops are paid from the balance, the
 * payout feed and the jackpot shower from the payout queue. The physics step paces drops and feed
 * with two step counters, while the shower runs as a sequence with its own timing. The two jackpot
 * flags decide which of feed and shower may empty the queue. Each press of the play area also
 * counts as a step of the hidden command.
 */
#include "game/table/InsertCoin.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/sequence/Waits.h"
#include "game/presentation/BGM.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"
#include "game/table/Pusher.h"
#include "game/state/TableStats.h"

namespace zorvex::game {
namespace {

constexpr float PAYOUT_MAX_SPIN = 10.0f;
constexpr float SHOWER_START_DELAY = 3.0f;
constexpr float SHOWER_COIN_INTERVAL = 0.07f;
constexpr int32_t SHOWER_SWEEP_END = 8;
constexpr Vector3 THROW_UP_VELOCITY{0.0f, 30.0f, 0.0f};

// The command: bottom x3, top, bottom, top x2, bottom x2, top x3.
constexpr bool EXPECTS_TOP[InsertCoin::HIDDEN_COMMAND_LENGTH] = {false, false, false, true,  false, true,
                                                                 true,  false, false, true,  true,  true};

void SetVelocity(Object& object, Vector3 velocity) {
  if (Body* body = object.GetComponent<Body>()) body->SetVelocity(velocity);
}

}  // namespace

void InsertCoin::Start() {
  // The flags are static and outlive the scene: a shower cut off by leaving would otherwise still
  // count as running and keep the next one from starting.
  isJackpot = false;
  isNowJackpot = false;
  SaveData::LoadField(GetScene(), table);
}

void InsertCoin::OnApplicationPause(bool) {
  SaveData::SaveAll(GetScene());
}

void InsertCoin::OnSceneLeave() { SaveData::SaveAll(GetScene()); }

void InsertCoin::MouseDown() {
  // From 0 the next physics step may drop at once; while the press is held, drops follow 10 and 20
  // steps later.
  interval = 0;
  canInsert = true;
  Hidden();
}

void InsertCoin::MouseUp() { canInsert = false; }

void InsertCoin::FixedUpdate() {
  if (interval % DROP_INTERVAL == 0 && canInsert && LotteryQueue::nowLottary == LOTTARY::NULL_LOTTARY &&
      StaticValue::coins >= 1)
    DropPlayerCoin();

  ++interval;
  ++winInterval;
  // The count starts at 1, so the first payout tick comes after 13 steps and later ones every 14.
  if (winInterval % PAYOUT_INTERVAL != 0) return;
  winInterval = 0;

  // A pending jackpot already holds back the feed below, so the queued coins are left for the
  // shower. isNowJackpot keeps later ticks from starting a second one.
  if (isJackpot && !isNowJackpot && StaticValue::canWinCoin) StartSequence(Jackpot());
  if (StaticValue::winCoins >= 1 && StaticValue::canWinCoin && !isJackpot) FeedPayoutCoin();
}

void InsertCoin::DropPlayerCoin() {
  StaticValue::coins -= 1;
  SE::Play(SE::PLAYER_DROP);
  // The left edge of the screen is world +x.
  const float x = dropHalfWidth - 2.0f * dropHalfWidth * (Pointer::Position().x / static_cast<float>(Screen::Width()));
  if (!targetCoinObj) return;
  const float yaw = Random::Range(0.0f, 360.0f);
  Object& coin = GetScene().Spawn(*targetCoinObj, {x, dropHeight, dropZ}, Vector3{0.0f, yaw, 0.0f});
  ++TableStats::coinsDropped;
  SetVelocity(coin, dropVelocity);
}

void InsertCoin::FeedPayoutCoin() {
  SE::Play(SE::PAYOUT_COIN);
  StaticValue::winCoins -= 1;
  if (!targetCoinObj) return;
  Object& coin = GetScene().Spawn(*targetCoinObj, payoutPosition);
  ++TableStats::payoutCoinsFed;
  SetVelocity(coin, payoutVelocity);
  // Drawn in the order a, b, c.
  const float a = Random::Range(0.0f, PAYOUT_MAX_SPIN);
  const float b = Random::Range(0.0f, PAYOUT_MAX_SPIN);
  const float c = Random::Range(0.0f, PAYOUT_MAX_SPIN);
  if (Body* body = coin.GetComponent<Body>()) body->SetAngularVelocity({a, b, c});
}

Sequence InsertCoin::Jackpot() {
  isNowJackpot = true;
  BGM::Request(BGM::JACKPOT_SHOWER);
  co_await Seconds(SHOWER_START_DELAY);
  int32_t counter = 0;
  bool isUp = true;
  for (;;) {
    // Every coin owed comes down, the last one too: the shower ends once the
    // queue is empty, not as it takes the last coin from it.
    if (StaticValue::winCoins <= 0) {
      BGM::Request(BGM::TABLE);
      // Both flags must fall together: with isJackpot left set, the next payout tick would start
      // another shower.
      isNowJackpot = false;
      isJackpot = false;
      co_return;
    }
    StaticValue::winCoins -= 1;
    const int32_t k = Random::Range(0, 4);
    const int32_t p = Random::Range(0, 360);
    const int32_t q = Random::Range(0, 360);
    const int32_t s = Random::Range(0, 360);
    if (const Template* coin = jackpotCoins[k]) {
      const Vector3 position{showerFirst.x + showerSpacing * static_cast<float>(counter),
                             showerFirst.y + showerStagger * static_cast<float>(counter % 2), showerFirst.z};
      GetScene().Spawn(*coin, position, Vector3{static_cast<float>(p), static_cast<float>(q), static_cast<float>(s)});
      ++TableStats::jackpotCoinsShowered;
    }
    // The drop point runs 0 to 8 and back to 0, using each end once per turn, so a full sweep
    // takes 16 coins. Odd points start higher by showerStagger.
    if (isUp) {
      if (++counter >= SHOWER_SWEEP_END) isUp = false;
    } else {
      if (--counter <= 0) isUp = true;
    }
    co_await Seconds(SHOWER_COIN_INTERVAL);
  }
}

InsertCoin::PressRow InsertCoin::RowOf(float pointerY) {
  const float height = static_cast<float>(Screen::Height());
  // Pointer y grows upwards here: on a screen 1000 high, up to 330 is the bottom row and from 660
  // the top row.
  if (pointerY <= 0.33f * height) return PressRow::BOTTOM;
  if (pointerY >= 0.66f * height) return PressRow::TOP;
  return PressRow::MIDDLE;
}

void InsertCoin::Hidden() {
  const PressRow row = RowOf(Pointer::Position().y);
  // A press in the middle neither advances nor resets the command.
  if (row == PressRow::MIDDLE) return;
  int32_t& c = hiddenCommandCounter;
  // A wrong press resets to 0 and is not taken as a new first step: after three bottom presses a
  // fourth gives 0, not 1. The length check also keeps the index inside EXPECTS_TOP.
  if (c < HIDDEN_COMMAND_LENGTH) {
    const bool expected = EXPECTS_TOP[c] == (row == PressRow::TOP);
    c = expected ? c + 1 : 0;
    return;
  }
  // The thirteenth press chooses: bottom toggles fast mode, top throws every coin up.
  c = 0;
  if (row == PressRow::BOTTOM)
    Pusher::isHidden = !Pusher::isHidden;
  else
    ThrowAllCoinsUp();
}

void InsertCoin::ThrowAllCoinsUp() {
  // Replaces each coin's whole velocity, so sideways motion stops too; an object without a Body is
  // passed over.
  for (Object* coin : GetScene().FindWithTag(Globals::TAG_COIN)) SetVelocity(*coin, THROW_UP_VELOCITY);
}

}  // namespace zorvex::game
