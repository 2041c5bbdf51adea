/*
 * Won lotteries pass through two lists: the icon column, which gains an entry as soon as an icon
 * is created, and StaticValue::lottaryBuf, which gains the kind only after the slide in.
 * LottaryManagement, started by Start, loops over the queue head and awaits its lottery while the
 * icon leaves alongside. DeleteChallengeIcon shortens the icon list first and the queue after its
 * slide, then raises headsRemoved, which TakeOffTheQueue watches. Sequences suspend between steps,
 * so icons are looked up through their handles after each wait.
 */
#include "game/lottery/LottaryManager.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Image.h"
#include "game/lottery/BonusCamera.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/FirstLottary.h"
#include "game/presentation/AdMobInterstitial.h"
#include "game/presentation/BGM.h"
#include "game/presentation/Facilities.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "game/table/InsertCoin.h"

namespace zorvex::game {

void LottaryManager::Start() {
  // The shell builds the advert placement after everything else of the scene.
  if (!adMobInterstitial)
    if (Object* placement = GetScene().Find(INTERSTITIAL_OBJECT))
      adMobInterstitial = placement->GetComponent<AdMobInterstitial>();
  // The queue is static and can outlast a manager, while the icon column starts empty. Clearing it
  // before the driving sequence starts keeps kinds without icons from being played.
  StaticValue::lottaryBuf.clear();
  StartSequence(LottaryManagement());
  Globals::lotManager = this;
}

void LottaryManager::SetIconY(Object& icon, float y) const { icon.GetTransform().SetLocalPosition({iconColumn.x, y, 0.0f}); }

Sequence LottaryManager::AddChallengeIcon(LOTTARY lottaryType) {
  // The sequence is owned by whoever won the lottery, which may outlive the manager.
  const Ref<LottaryManager> self = this;
  Object& icon = GetScene().CreateObject("ChallengeIcon", &GetObject());
  Image& image = icon.AddComponent<Image>();
  image.takesPresses = false;  // the table under the column can still be played
  const int kind = static_cast<int>(lottaryType);
  if (kind >= 1 && kind <= static_cast<int>(challengeSprite.size())) image.sprite = challengeSprite[kind - 1];
  image.size = image.sprite ? image.sprite->BoundsExtents() * 2.0f * Sprite::PIXELS_PER_UNIT : Vector2{};
  const float scale = iconColumn.scale;
  icon.GetTransform().SetLocalScale({scale, scale, scale});
  SetIconY(icon, iconColumn.entryY);
  iconObj.push_back(icon);
  // The slot follows from the place in the list: the third icon has index 2, so topY 100 and
  // spacing 40 give 100 - 80 = 20.
  const float goal = IconSlotY(iconObj.size() - 1);

  const ObjectRef moving = icon;
  for (float t = 0.0f; t <= 1.0f; t += ICON_SLIDE_STEP) {
    if (Object* o = moving.Get()) SetIconY(*o, Facilities::moveBezier(ICON_BEZIER_DEGREE, t, iconColumn.entryY, goal));
    co_await NextPhysicsStep();
    // The manager may have gone during the wait, and the next pass would read its iconColumn, so
    // the kind is not queued.
    if (!self) co_return;
  }
  StaticValue::lottaryBuf.push_back(lottaryType);
  if (PlayStats::Lottery* counts = PlayStats::LotteryOf(static_cast<int32_t>(lottaryType))) ++counts->queued;
}

Sequence LottaryManager::DeleteChallengeIcon() {
  if (iconObj.empty()) co_return;
  const ObjectRef leaving = iconObj.front();
  // Taken out of the list at once, so the icon behind becomes index 0 and IconSlotY gives it the
  // top slot; the queue keeps its head until the slide is over.
  iconObj.erase(iconObj.begin());
  const float start = leaving ? leaving->GetTransform().LocalPosition().y : iconColumn.topY;
  for (float t = 0.0f; t <= 1.0f; t += ICON_LEAVE_STEP) {
    if (Object* o = leaving.Get()) SetIconY(*o, Facilities::moveCos(t, start, iconColumn.exitY));
    co_await NextPhysicsStep();
  }
  if (Object* o = leaving.Get()) GetScene().Remove(*o);
  if (!StaticValue::lottaryBuf.empty()) StaticValue::lottaryBuf.pop_front();
  ++headsRemoved;

  // The rest close up one after another; icons added meanwhile join the walk.
  for (size_t k = 0; k < iconObj.size(); ++k) {
    // A copy of the handle, since iconObj may grow or shrink during the waits below. Icons move in
    // turn, so three of them take 3 * 20 = 60 physics steps.
    const ObjectRef icon = iconObj[k];
    const float from = icon ? icon->GetTransform().LocalPosition().y : IconSlotY(k);
    for (float t = 0.0f; t <= 1.0f; t += ICON_CLOSE_UP_STEP) {
      if (Object* o = icon.Get()) SetIconY(*o, Facilities::moveBezier(ICON_BEZIER_DEGREE, t, from, IconSlotY(k)));
      co_await NextPhysicsStep();
    }
  }
}

// Reaches the tagged coins that exist at the moment of the call. A kinematic body ignores gravity
// and collisions, so a frozen coin keeps its place.
void LottaryManager::FreezeCoins(bool frozen) {
  for (Object* coin : GetScene().FindWithTag(Globals::TAG_COIN))
    if (Body* body = coin->GetComponent<Body>()) body->SetKinematic(frozen);
}

void LottaryManager::StopField() {
  FreezeCoins(true);
  StaticValue::canPusherMove = false;
}

void LottaryManager::StartField() {
  FreezeCoins(false);
  StaticValue::canPusherMove = true;
}

Sequence LottaryManager::TakeOffTheQueue() {
  // The queue moves on once the head is gone, not after the others have
  // closed up. A head with no icon of its own (never so in play) goes at once.
  if (iconObj.empty()) {
    StaticValue::lottaryBuf.pop_front();
    co_return;
  }
  const uint64_t removed = headsRemoved;
  StartSequence(DeleteChallengeIcon());
  while (headsRemoved == removed) co_await NextFrame();
}

// Asked before a lottery starts, because calling an empty std::function throws. NULL_LOTTARY and
// FEVER give false and so are taken off the queue unplayed.
bool LottaryManager::CanRun(LOTTARY kind) const {
  switch (kind) {
    case LOTTARY::FIRSTLOT: return static_cast<bool>(firstLottary);
    case LOTTARY::VOXEL: return static_cast<bool>(startVoxel);
    case LOTTARY::PIXEL_JPC: return static_cast<bool>(startJPC);
    case LOTTARY::NULL_LOTTARY:
    case LOTTARY::FEVER: break;
  }
  return false;
}

// Leaves nowLottary, the coins and the pusher alone, so normal play goes on. LottaryManagement
// still awaits the board, so it starts no other lottery until StartLottary has ended.
Sequence LottaryManager::RunFirstLottery() {
  ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::SEE_SAW);
  if (FirstLottary* board = firstLottary.Get()) co_await board->StartLottary();
}

// canWinCoin turns false before the camera sets off, but coins and pusher stop only once it has
// arrived. nowLottary stays VOXEL through the trip back, until LottaryManagement resets it. CanRun
// has already made sure that startVoxel holds a function.
Sequence LottaryManager::RunVoxel() {
  nowLottary = LOTTARY::VOXEL;
  BGM::Request(BGM::VOXEL_LOTTERY);
  StaticValue::canWinCoin = false;
  ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::VOXEL);
  if (BonusCamera* camera = cameraWork.Get()) co_await camera->MoveCameraVoxel();
  StopField();
  co_await startVoxel();
  StartField();
  StaticValue::canWinCoin = true;
  BGM::Request(BGM::TABLE);
  if (BonusCamera* camera = cameraWork.Get()) co_await camera->MoveCameraDefault();
}

Sequence LottaryManager::RunPixelJPC() {
  nowLottary = LOTTARY::PIXEL_JPC;
  BGM::Request(BGM::JACKPOT_CHANCE);
  StaticValue::canWinCoin = false;
  ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::PJPC);
  if (BonusCamera* camera = cameraWork.Get()) co_await camera->MoveCameraPixelJPC();
  StopField();
  co_await startJPC();
  BGM::Request(BGM::TABLE);
  StartField();
  StaticValue::canWinCoin = true;
  if (AdMobInterstitial* advert = adMobInterstitial.Get()) advert->ShowInterstitial();
  if (BonusCamera* camera = cameraWork.Get()) co_await camera->MoveCameraDefault();
}

Sequence LottaryManager::LottaryManagement() {
  nowLottary = LOTTARY::NULL_LOTTARY;
  for (;;) {
    while (nowLottary != LOTTARY::NULL_LOTTARY || InsertCoin::isJackpot || StaticValue::lottaryBuf.empty())
      co_await NextFrame();

    SaveData::SaveAll(GetScene());
    // Copied, because DeleteChallengeIcon may pop the queue while the lottery is still running.
    const LOTTARY kind = StaticValue::lottaryBuf.front();
    if (!CanRun(kind)) {
      // Nothing here could play it: it leaves with its icon.
      DebugLog::Write("LottaryManager: no lottery of kind " + std::to_string(static_cast<int>(kind)) +
                      " in this scene; taken off the queue");
      // Waited for, or the next pass would find the same kind at the front and start a second
      // removal.
      co_await TakeOffTheQueue();
    } else {
      StartSequence(DeleteChallengeIcon());
      PlayStats::Lottery* counts = PlayStats::LotteryOf(static_cast<int32_t>(kind));
      if (counts) ++counts->started;
      switch (kind) {
        case LOTTARY::FIRSTLOT: co_await RunFirstLottery(); break;
        case LOTTARY::VOXEL: co_await RunVoxel(); break;
        case LOTTARY::PIXEL_JPC: co_await RunPixelJPC(); break;
        case LOTTARY::NULL_LOTTARY:
        case LOTTARY::FEVER: break;
      }
      if (counts) ++counts->ended;
    }
    nowLottary = LOTTARY::NULL_LOTTARY;
    co_await NextFrame();
  }
}

void LottaryManager::DebugAddSeeSaw() { StartSequence(AddChallengeIcon(LOTTARY::FIRSTLOT)); }

void LottaryManager::DebugAddVoxel() { StartSequence(AddChallengeIcon(LOTTARY::VOXEL)); }

void LottaryManager::DebugAddPJPC() { StartSequence(AddChallengeIcon(LOTTARY::PIXEL_JPC)); }

void LottaryManager::DebugJP() {
  StaticValue::PayIntoQueue(DEBUG_JACKPOT_COINS, PAYOUT_SOURCE::DEBUG);
  // While this flag is set, LottaryManagement takes no further lottery from the queue.
  InsertCoin::isJackpot = true;
}

}  // namespace zorvex::game
