/*
 * Puts the game's static values back group by group, with ResetClassWideState as the one entry
 * that runs a helper for each group. Many starting values are written out here a second time, so a
 * default changed at its declaration has to be changed here as well, or a reset would no longer
 * match a fresh process.
 */
#include "game/ClassWideState.h"

#include "game/betgame/BetCounts.h"
#include "game/betgame/BetDebug.h"
#include "game/betgame/BetTapToStart.h"
#include "game/bonus/TreasureGame.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/LottaryManager.h"
#include "game/lottery/WinInfo.h"
#include "game/lottery/WinInfo2.h"
#include "game/presentation/Fade.h"
#include "game/slot/Slot.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/SaveData.h"
#include "game/state/Startup.h"
#include "game/state/StaticValue.h"
#include "game/table/InsertCoin.h"
#include "game/table/Pusher.h"
#include "game/table/SideChange.h"
#include "game/state/TableStats.h"

namespace zorvex::game {
namespace {

void ResetStaticValue() {
  // Coins restart at -1, unlike the win and bet coins at 0; the difference has to be kept.
  StaticValue::coins.ResetWithoutRule(-1);
  StaticValue::winCoins.ResetWithoutRule(0);
  StaticValue::betCoins.ResetWithoutRule(0);
  StaticValue::bgmVolume.ResetWithoutRule(1.0f);
  StaticValue::slotStock.ResetWithoutRule(0);
  StaticValue::seVolume = 1.0f;
  StaticValue::side.ResetWithoutRule(0.0f);
  StaticValue::fieldBall = 0;
  StaticValue::canPusherMove = true;
  StaticValue::canWinCoin = true;
  StaticValue::slotMode = Slot::SLOT_MODE::NORMAL;
  StaticValue::lottaryBuf.clear();
  StaticValue::coinsDigitSystem = {};
  StaticValue::winCoinsDigitSystem = {};
}

void ResetSavesAndHandles() {
  SaveData::canSave = false;
  SaveData::canLoadFile = true;
  SaveData::saveFailing = false;
  Globals::se = {};
  Globals::bgm = {};
  Globals::lotManager = {};
  // These two are plain pointers: they are let go here, and the objects they named are not
  // deleted.
  Globals::ball = nullptr;
  Globals::coin = nullptr;
  Startup::sceneAfterTitle.clear();
  Startup::side.reset();
  Startup::debugKeys = false;
  Startup::lotteryRequests = {};
}

void ResetPresentation() {
  Fade::isFadeIn = false;
  Fade::nextScene.clear();
  Fade::nowFade = true;
}

void ResetTable() {
  Pusher::angle = 0.0f;
  Pusher::isHidden = false;
  InsertCoin::isJackpot = false;
  InsertCoin::isNowJackpot = false;
  SideChange::side1 = {};
  SideChange::side2 = {};
  SideChange::placement = {};
  // TableStats and PlayStats clear themselves, so a count added to either belongs in its own
  // Reset.
  TableStats::Reset();
  PlayStats::Reset();
  Slot::canUpdateStock = false;
  LottaryManager::nowLottary = LottaryManager::LOTTARY::NULL_LOTTARY;
  TreasureGame::isFinish = false;
}

// The banners' queues are never emptied in a session; only a new one starts them empty.
void ResetBanners() {
  ChanceInfo::chanceBuf.clear();
  WinInfo::winBuf.clear();
  WinInfo2::winBuf.clear();
}

void ResetBetGame() {
  BetTapToStart::ResetClassWide();
  BetCounts::Reset();
  // A count left over here would be granted as jackpot chances by the next BetDebug::Start, which
  // loops until it reaches 0.
  BetDebug::chancesAtStart = 0;
}

}  // namespace

void ResetClassWideState() {
  ResetStaticValue();
  ResetSavesAndHandles();
  ResetPresentation();
  ResetTable();
  ResetBanners();
  ResetBetGame();
}

}  // namespace zorvex::game
