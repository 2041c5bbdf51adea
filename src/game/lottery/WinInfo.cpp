/*
 * Polls the win queue in an endless sequence and shows the front amount on the digit display while
 * the banner slides across.
 */
#include "game/lottery/WinInfo.h"

#include "engine/sequence/Waits.h"
#include "game/lottery/BannerSlide.h"
#include "game/lottery/ChanceInfo.h"
#include "game/presentation/DigitSystem.h"
#include "game/state/PlayStats.h"

namespace zorvex::game {

void WinInfo::Start() { StartSequence(ChanceInfoStart()); }

Sequence WinInfo::ChanceInfoStart() {
  co_await Seconds(BannerSlide::POLL_SECONDS);
  for (;;) {
    while (winBuf.empty() || !ChanceInfo::chanceBuf.empty()) co_await Seconds(BannerSlide::POLL_SECONDS);
    if (DigitSystem* digits = digitSystem.Get()) digits->SetValue(winBuf.front());
    // Popped before the slide, so wins pushed while the banner is moving simply line up behind.
    winBuf.pop_front();
    ++PlayStats::winBanners;
    co_await BannerSlide::Across(GetTransform(), EDGE);
    co_await Seconds(BannerSlide::REST_SECONDS);
  }
}

}  // namespace zorvex::game
