#include "game/betgame/BetGamePocket.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetTapToStart.h"
#include "game/lottery/WinInfo2.h"
#include "game/presentation/BGM.h"
#include "game/state/Globals.h"
#include "game/state/SE.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

namespace {

using BETGAME = BetSeeSaw::BETGAME;
using Controller = BetTapToStart;

constexpr int SE_LANDING = SE::PAYOUT_COIN;
constexpr int SE_CHANCE = SE::STOCK;  // a chance won, a jackpot reached

constexpr Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color ORANGE{1.0f, 0.7f, 0.0f, 1.0f};
constexpr Color GREEN{0.0f, 0.9f, 0.0f, 1.0f};

bool Pays(BETGAME kind) {
  switch (kind) {
    case BETGAME::X1: case BETGAME::X3: case BETGAME::XHATENA1: case BETGAME::XHATENA2:
    case BETGAME::XHATENA3: case BETGAME::X5: case BETGAME::X5_2: case BETGAME::X10:
      return true;
    default:
      return false;
  }
}

bool PaysInChance(BETGAME kind) {
  return kind == BETGAME::JPX1 || kind == BETGAME::JPX3 || kind == BETGAME::JPX6 || kind == BETGAME::JPX10;
}

}  // namespace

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
  if (round < 1 || round > BetSeeSaw::ROUNDS) return false;
  return Controller::isNowJackpot && Controller::isNowJPC[round - 1] == -1;
}

void BetGamePocket::FixedUpdate() {
  CheckOutCountSprite();
  if (StandsStill()) return;
  if (Ride()) GetScene().Remove(GetObject());
}

void BetGamePocket::OnTriggerEnter(Object& other) {
  if (other.IsRemoved() || !other.CompareTag(Globals::TAG_LOTTARY_BALL)) return;
  // A pocket the seesaw never typed has no round to report to.
  if (round < 1 || round > BetSeeSaw::ROUNDS) return;
  other.SetTag(Globals::TAG_BALL);  // settled once, whatever it touches next
  Settle(other);
  Sparkle();
}

void BetGamePocket::Settle(Object& ball) {
  const size_t seesaw = static_cast<size_t>(round - 1);
  if (const auto kind = static_cast<size_t>(lotType); kind < BetCounts::KINDS) ++BetCounts::landings[kind][seesaw];

  if (!Controller::isNowJackpot) {
    if (round == 1)
      Controller::isEnd = true;
    else
      Controller::isLotNow[seesaw - 1] = false;
  } else if (round > 1 && Controller::IsQueuedBall(seesaw - 1, ball)) {
    // A queued ball taken while the chance runs (one won by a NEXT pocket
    // made before it began) frees its seesaw's queue when it lands, as it
    // would outside a chance; see BetTapToStart::queuedBall.
    Controller::isLotNow[seesaw - 1] = false;
  }
  Controller::isNowJPC[seesaw] = 0;
  if (Controller::gameOver[0] == 1) Controller::isNowJPC[seesaw] = -1;

  if (lotType == BETGAME::OUT) {
    if (round == 1 && Controller::gameOver[1] != -1 && Controller::isNowJackpot) {
      Controller::gameOver[1] += 1;
      if (Controller::gameOver[1] >= OUTS_FOR_JACKPOT) {
        SE::Play(SE_CHANCE);
        Controller::gameOver[0] = 1;
        Controller::isNowJPC[seesaw] = -1;
      }
    }
  } else if (round == 1 && Controller::isNowJackpot) {
    Controller::gameOver[1] = -1;  // the run of OUT landings is broken for good
  }
  SettleKind();
}

void BetGamePocket::Pay(int32_t amount, bool showOnBanner, bool addToChanceTotal) {
  StaticValue::PayIntoBalance(amount);
  BetCounts::CountWin(StaticValue::betCoins, amount);
  if (showOnBanner) WinInfo2::winBuf.push_back(amount);
  if (addToChanceTotal) Controller::total += amount;
}

void BetGamePocket::SettleKind() {
  const size_t seesaw = static_cast<size_t>(round - 1);
  const int32_t bet = StaticValue::betCoins;
  if (lotType == BETGAME::NONE) return;
  if (lotType == BETGAME::JPC) {
    SE::Play(SE_CHANCE);
    if (BGM* music = Globals::bgm.Get()) music->StopSound(0);
    Controller::isJackpotChance = true;
    Controller::roundList[4] += 1;
    ++BetCounts::chancesWon;
    return;
  }
  SE::Play(SE_LANDING);
  if (lotType == BETGAME::OUT) {
    if (outSign) GetScene().Spawn(*outSign, GetTransform().Position() + OUT_SIGN_OFFSET, Vector3{0.0f, 180.0f, 0.0f});
    // After a broken run, the next OUT decides the chance.
    if (Controller::isNowJackpot && Controller::gameOver[1] == -1) {
      Controller::gameOver[0] = 1;
      Controller::isNowJPC[seesaw] = -1;
    }
    SaveData::SaveFile();
  } else if (lotType == BETGAME::NEXT) {
    Controller::roundList[seesaw] += 1;
    Controller::isRoundUpdate = true;
  } else if (Pays(lotType)) {
    Pay(DrawMultiplier(lotType) * bet, true, false);
    SaveData::SaveFile();
  } else if (PaysInChance(lotType)) {
    Pay(DrawMultiplier(lotType) * bet, false, true);
  }
}

}  // namespace zorvex::game
