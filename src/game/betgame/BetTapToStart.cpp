#include "game/betgame/BetTapToStart.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Image.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetGamePocket.h"
#include "game/betgame/BetSeeSaw.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo2.h"
#include "game/presentation/AdMobInterstitial.h"
#include "game/presentation/BGM.h"
#include "game/presentation/Facilities.h"
#include "game/state/Globals.h"
#include "game/state/SE.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

namespace {

using BETGAME = BetSeeSaw::BETGAME;

constexpr int SE_ROUND_START = SE::SPIN_START;
constexpr int SE_CHANCE_RESULT = SE::SPIN_LOST;
constexpr int SE_LANDING = SE::PAYOUT_COIN;
constexpr int SE_CHANCE = SE::STOCK;  // a chance won, a jackpot reached
constexpr float PROMPT_SWELL_TO = 3.0f;  // the prompt's scale as it fades out
constexpr float FADE_STEP = 0.05f;       // twenty passes

// The kinds that pay their multiplier at once, shown on the win banner...
bool Pays(BETGAME kind) {
  switch (kind) {
    case BETGAME::X1: case BETGAME::X3: case BETGAME::XHATENA1: case BETGAME::XHATENA2:
    case BETGAME::XHATENA3: case BETGAME::X5: case BETGAME::X5_2: case BETGAME::X10:
      return true;
    default:
      return false;
  }
}

// ...and those of a chance, which add to the chance's total instead.
bool PaysInChance(BETGAME kind) {
  return kind == BETGAME::JPX1 || kind == BETGAME::JPX3 || kind == BETGAME::JPX6 || kind == BETGAME::JPX10;
}

void PlayMusic(int track) {
  if (BGM* music = Globals::bgm.Get()) music->PlaySound(track);
}

void StopMusic() {
  if (BGM* music = Globals::bgm.Get()) music->StopSound(0);
}

}  // namespace

void BetTapToStart::ResetClassWide() {
  isEnd = false;
  canStart = true;
  isJackpotChance = false;
  isNowJackpot = false;
  isRoundUpdate = false;
  roundList = {};
  isLotNow = {};
  isNowJPC = {};
  gameOver = {};
  total = 0;
  queuedBall = {};
}

void BetTapToStart::Start() {
  isStart = false;
  isEnd = false;
  canStart = true;
  isJackpotChance = false;
  isNowJackpot = false;
  // A new visit drops the queues and any chance owed; the stakes they came
  // from are not returned. The chance's own counts wait for the next chance.
  roundList = {};
  isLotNow = {};
  queuedBall = {};
  StartSequence(GameLoop());
}

BetTapToStart::REFUSAL BetTapToStart::TapRefusal() {
  if (isEnd || !canStart || isJackpotChance) return REFUSAL::BUSY;
  // Staking the last coins leaves the bet as it was over an empty balance:
  // that player has no coins to lower the bet to.
  if (StaticValue::betCoins <= 0 || StaticValue::coins <= 0) return REFUSAL::NO_COINS;
  if (StaticValue::coins < StaticValue::betCoins) return REFUSAL::BET_ABOVE_COINS;
  return REFUSAL::NONE;
}

void BetTapToStart::TapToStartGame() {
  const REFUSAL why = TapRefusal();
  if (why != REFUSAL::NONE) {
    ShowRefusal(why);
    return;
  }
  const int32_t bet = StaticValue::betCoins;
  StaticValue::coins = StaticValue::coins - bet;
  BetCounts::CountStake(bet);
  isStart = true;
}

void BetTapToStart::OweChance() {
  isJackpotChance = true;
  roundList[4] += 1;
}

void BetTapToStart::Landed(int32_t round, BETGAME kind, const Object& ball) {
  if (round < 1 || round > BetSeeSaw::ROUNDS) return;
  const auto seesaw = static_cast<size_t>(round - 1);
  SettleRound(seesaw, kind, ball);
  SettleKind(seesaw, kind);
  chanceLanding.Raise(round);
}

// The ball's round: finished, and in a chance the run of round 1's OUT landings.
void BetTapToStart::SettleRound(size_t seesaw, BETGAME kind, const Object& ball) {
  if (!isNowJackpot) {
    if (seesaw == 0)
      isEnd = true;
    else
      isLotNow[seesaw - 1] = false;
  } else if (seesaw > 0 && IsQueuedBall(seesaw - 1, ball)) {
    // A queued ball taken while the chance runs (one won by a NEXT pocket
    // made before it began) frees its seesaw's queue when it lands, as it
    // would outside a chance; see queuedBall.
    isLotNow[seesaw - 1] = false;
  }
  isNowJPC[seesaw] = 0;
  if (gameOver[0] == 1) isNowJPC[seesaw] = -1;

  if (kind == BETGAME::OUT) {
    if (seesaw == 0 && gameOver[1] != -1 && isNowJackpot) {
      gameOver[1] += 1;
      if (gameOver[1] >= BetGamePocket::OUTS_FOR_JACKPOT) {
        SE::Play(SE_CHANCE);
        gameOver[0] = 1;
        isNowJPC[seesaw] = -1;
      }
    }
  } else if (seesaw == 0 && isNowJackpot) {
    gameOver[1] = -1;  // the run of OUT landings is broken for good
  }
}

// What the pocket's kind wins.
void BetTapToStart::SettleKind(size_t seesaw, BETGAME kind) {
  const int32_t bet = StaticValue::betCoins;
  if (kind == BETGAME::NONE) return;
  if (kind == BETGAME::JPC) {
    SE::Play(SE_CHANCE);
    StopMusic();
    OweChance();
    ++BetCounts::chancesWon;
    return;
  }
  SE::Play(SE_LANDING);
  if (kind == BETGAME::OUT) {
    // After a broken run, the next OUT decides the chance.
    if (isNowJackpot && gameOver[1] == -1) {
      gameOver[0] = 1;
      isNowJPC[seesaw] = -1;
    }
    SaveData::SaveFile();
  } else if (kind == BETGAME::NEXT) {
    roundList[seesaw] += 1;
    isRoundUpdate = true;
  } else if (Pays(kind)) {
    Pay(BetGamePocket::DrawMultiplier(kind) * bet, true, false);
    SaveData::SaveFile();
  } else if (PaysInChance(kind)) {
    Pay(BetGamePocket::DrawMultiplier(kind) * bet, false, true);
  }
}

void BetTapToStart::Pay(int32_t amount, bool showOnBanner, bool addToChanceTotal) {
  StaticValue::PayIntoBalance(amount);
  BetCounts::CountWin(StaticValue::betCoins, amount);
  if (showOnBanner) WinInfo2::winBuf.push_back(amount);
  if (addToChanceTotal) total += amount;
}

bool BetTapToStart::canChangeBet() {
  for (size_t i = 0; i < roundList.size(); ++i)
    if (roundList[i] > 0 || isLotNow[i]) return false;
  return canStart && !isJackpotChance;
}

// JackpotChance waits on this instead of canChangeBet, which stays false for as long as the chance
// is owed. Leaving out roundList[4] lets a further chance won in the meantime wait its turn
// without holding up the first.
bool BetTapToStart::canChangeBet2() {
  for (size_t i = 0; i < 4; ++i)
    if (roundList[i] > 0 || isLotNow[i]) return false;
  return canStart;
}

bool BetTapToStart::IsQueuedBall(size_t id, const Object& ball) {
  return id < queuedBall.size() && queuedBall[id].Get() == &ball;
}

void BetTapToStart::ShowInfo(INFO info) {
  if (Image* prompt = GetObject().GetComponent<Image>()) prompt->sprite = infoSprite[static_cast<size_t>(info)];
}

void BetTapToStart::SetPromptScale(float s) { GetTransform().SetLocalScale({s, s, 1.0f}); }

void BetTapToStart::SetPromptAlpha(float alpha) {
  if (Image* prompt = GetObject().GetComponent<Image>()) prompt->color = Color(1.0f, 1.0f, 1.0f, alpha);
}

void BetTapToStart::PulsePrompt() {
  SetPromptScale(1.25f + 0.25f * std::sin(angle * PI));
  angle += PULSE_STEP;
  if (angle >= 2.0f) angle -= 2.0f;
}

void BetTapToStart::RefreshCountDigits() {
  for (size_t i = 0; i < bufferObj.size(); ++i) {
    Object* digit = bufferObj[i].Get();
    SpriteRenderer* shown = digit ? digit->GetComponent<SpriteRenderer>() : nullptr;
    if (!shown) continue;
    // A count of 12 shows 2. Adding 10 before the second remainder keeps the index within 0 to 9
    // even for a negative count: -1 gives 9.
    const int32_t last = ((roundList[i] % 10) + 10) % 10;  // only the last digit fits
    shown->sprite = numSprite[static_cast<size_t>(last)];
  }
}

void BetTapToStart::DropQueuedBalls() {
  for (int32_t id = 0; id < 4; ++id) {
    const auto i = static_cast<size_t>(id);
    if (roundList[i] > 0 && !isLotNow[i]) {
      // Set before the sequence starts, because CreateBall lowers roundList only after its delay;
      // otherwise every physics step of that delay would start another drop for the same queued
      // ball.
      isLotNow[i] = true;
      StartSequence(CreateBall(id, false));
    }
  }
}

void BetTapToStart::ShowRefusal(REFUSAL why) {
  // Only the player's own mistakes are explained; a tap while balls are in
  // play or the prompt is away simply does nothing.
  if (why == REFUSAL::NONE || why == REFUSAL::BUSY) return;
  Object* notice = refusalNotice.Get();
  if (!notice) return;
  if (Image* image = notice->GetComponent<Image>())
    image->sprite = why == REFUSAL::NO_COINS ? noCoinsSprite : betAboveCoinsSprite;
  notice->SetActive(true);
  StartSequence(HideRefusalLater(++refusalsShown));
}

// Each notice carries its own number, so only the latest timer hides it: after taps at 0 and 1
// seconds the first timer does nothing at 2.5 and the second hides the notice at 3.5.
Sequence BetTapToStart::HideRefusalLater(uint32_t shown) {
  co_await Seconds(NOTICE_SECONDS);
  if (shown != refusalsShown) co_return;  // a later tap shows it longer
  if (Object* notice = refusalNotice.Get()) notice->SetActive(false);
}

Sequence BetTapToStart::GameLoop() {
  canStart = false;
  ShowInfo(INFO::LOCKED);
  co_await Seconds(LOCK_SECONDS);
  ShowInfo(INFO::TAP);
  canStart = true;
  for (;;) {
    if (isStart) {
      isStart = false;
      canStart = false;
      isEnd = false;
      SaveData::SaveFile();
      StartSequence(StartGame(!isNowJackpot));
    } else if (isEnd) {
      isEnd = false;
      canStart = true;
      StartSequence(EndGame());
    } else {
      PulsePrompt();
    }
    if (isJackpotChance && !isJP) {
      // isJackpotChance stays true for the whole chance, so isJP is what keeps later passes from
      // starting a second one. The chance leaves roundList[4] here, which then counts only those
      // still to come.
      isJP = true;
      roundList[4] -= 1;
      StartSequence(JackpotChance());
    }
    if (isRoundUpdate) {
      isRoundUpdate = false;
      RefreshCountDigits();
    }
    DropQueuedBalls();
    co_await NextPhysicsStep();
  }
}

Sequence BetTapToStart::StartGame(bool canBallStart) {
  SE::Play(SE_ROUND_START);
  const float size = GetTransform().LocalScale().x;
  for (float i = 0.0f; i <= 1.0f; i += FADE_STEP) {
    const float m = Facilities::moveSin(i, size, PROMPT_SWELL_TO);
    SetPromptScale(m);
    SetPromptAlpha(1.0f - i);
    co_await NextPhysicsStep();
  }
  SetPromptAlpha(0.0f);
  co_await Seconds(Random::Range(DROP_DELAY_MIN, DROP_DELAY_MAX));
  // During a chance canBallStart is false: the press only fades the prompt, and RunChanceDrops
  // supplies the balls.
  if (canBallStart)
    if (BetSeeSaw* first = betSeeSaw[0].Get()) first->CreateBall();
}

Sequence BetTapToStart::EndGame() {
  for (float i = 0.0f; i <= 1.0f; i += FADE_STEP) {
    SetPromptAlpha(i);
    co_await NextPhysicsStep();
  }
  SetPromptAlpha(1.0f);
}

Sequence BetTapToStart::CreateBall(int32_t id, bool isJPC) {
  co_await Seconds(Random::Range(DROP_DELAY_MIN, DROP_DELAY_MAX));
  if (!isJPC) roundList[static_cast<size_t>(id)] -= 1;
  isRoundUpdate = true;
  // A chance passes k - 1 as id, so round 1's seesaw arrives as -1 and becomes index 0 here; isJPC
  // keeps that -1 away from roundList and queuedBall.
  BetSeeSaw* seesaw = betSeeSaw[static_cast<size_t>(id + 1)].Get();
  if (!seesaw) co_return;
  const ObjectRef ball = seesaw->CreateBall();
  if (!isJPC) queuedBall[static_cast<size_t>(id)] = ball;
}

bool BetTapToStart::RunChanceDrops() {
  for (int32_t k = 0; k < 5; ++k) {
    if (isNowJPC[static_cast<size_t>(k)] != 0) continue;
    // Marks the ball as on its way at once, since this runs every frame and a 0 left standing
    // would drop another.
    isNowJPC[static_cast<size_t>(k)] = 1;
    StartSequence(CreateBall(k - 1, true));
  }
  // Round 1's own seesaw is not waited for: its deciding landing is the decision.
  if (gameOver[0] < 1) return false;
  for (size_t k = 1; k < 5; ++k)
    if (isNowJPC[k] != -1) return false;
  return true;
}

Sequence BetTapToStart::JackpotChance() {
  ShowInfo(INFO::CHANCE_WAITS);
  while (!canChangeBet2()) co_await NextFrame();
  isNowJackpot = true;
  ShowInfo(INFO::CHANCE_READY);
  // Any press starts it; the prompt's own tap handler refuses it (a chance
  // is owed), so the chance costs nothing.
  while (!Pointer::WentDown()) co_await NextFrame();
  isStart = true;
  ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::PJPC);
  PlayMusic(BGM::BET_JACKPOT_CHANCE);
  co_await Seconds(CHANCE_LEAD_SECONDS);

  total = 0;
  isNowJPC = {};
  gameOver = {};
  // Only a landing readies a seesaw for its next ball or decides the chance.
  while (!RunChanceDrops())
    if (!co_await chanceLanding.Wait(SequenceScheduler::Wait::FRAME)) co_return;  // the controller is going

  isNowJPC.fill(-1);  // every seesaw and pocket stands still
  SaveData::SaveFile();
  StopMusic();
  co_await Seconds(RESULT_PAUSE_SECONDS);

  SE::Play(SE_CHANCE_RESULT);
  if (gameOver[1] >= BetGamePocket::OUTS_FOR_JACKPOT) {
    const int32_t jackpot = StaticValue::betCoins * JACKPOT_MULTIPLIER;
    total += jackpot;
    StaticValue::PayIntoBalance(jackpot);
    BetCounts::CountWin(StaticValue::betCoins, jackpot);
    ++BetCounts::jackpots;
    // The chance's save came before the jackpot; a thousand bets are not
    // left to the next save, which a closed game might never make.
    SaveData::SaveFile();
  }
  WinInfo2::winBuf.push_back(total);
  co_await Seconds(RESULT_SECONDS);

  PlayMusic(BGM::BET_GAME);
  if (AdMobInterstitial* advert = adMobInterstitial.Get()) advert->ShowInterstitial();
  isNowJPC = {};
  gameOver = {};
  isNowJackpot = false;
  co_await Seconds(COOL_DOWN_SECONDS);

  isJackpotChance = false;
  isJP = false;
  if (roundList[4] >= 1) isJackpotChance = true;
  ++BetCounts::chancesPlayed;
  ShowInfo(INFO::TAP);  // the rounds' prompt again, while it is still faded out
  isEnd = true;
}

}  // namespace zorvex::game
