#include "game/lottery/WinInfo2.h"

#include "engine/sequence/Waits.h"
#include "game/lottery/BannerSlide.h"
#include "game/lottery/ChanceInfo.h"
#include "game/presentation/DigitSystem.h"
#include "game/state/PlayStats.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

int32_t WinInfo2::Multiplier(int32_t win, int32_t bet) {
  // The bet only falls to 0 with the balance (it is never above the coins),
  // and a win then has no multiplier to show. Below 0 there is no stake
  // either, and the division could overflow.
  if (bet <= 0) return 0;
  return win / bet;
}

void WinInfo2::Start() { StartSequence(ChanceInfoStart()); }

Sequence WinInfo2::ChanceInfoStart() {
  co_await Seconds(BannerSlide::POLL_SECONDS);
  for (;;) {
    while (winBuf.empty() || !ChanceInfo::chanceBuf.empty()) co_await Seconds(BannerSlide::POLL_SECONDS);
    const int32_t win = winBuf.front();
    if (DigitSystem* digits = digitSystem.Get()) digits->SetValue(win);
    if (DigitSystem* bai = baiDigit.Get()) bai->SetValue(Multiplier(win, StaticValue::betCoins));
    winBuf.pop_front();
    ++PlayStats::winBanners;
    co_await BannerSlide::Across(GetTransform(), EDGE);
    co_await Seconds(BannerSlide::REST_SECONDS);
  }
}

}  // namespace zorvex::game
