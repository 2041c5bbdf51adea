/*
 * Drains the shared chance queue with one endless sequence begun at Start, which polls for an
 * item, sets the picture, slides its own object across and rests before looking again.
 */
#include "game/lottery/ChanceInfo.h"

#include "engine/core/Object.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Image.h"
#include "game/lottery/BannerSlide.h"
#include "game/state/PlayStats.h"

namespace zorvex::game {

void ChanceInfo::Start() { StartSequence(ChanceInfoStart()); }

void ChanceInfo::ShowPicture(CHANCE_SPRITE_ID id) {
  const auto index = static_cast<int32_t>(id);
  // A value outside the table keeps the picture the banner last showed.
  if (index < 0 || index >= CHANCE_SPRITE_COUNT) return;
  const Sprite* picture = chanceSprite[static_cast<size_t>(index)];
  Image* image = GetObject().GetComponent<Image>();
  // An entry with no picture likewise leaves the old sprite in place, yet the slide still runs for
  // its full time.
  if (picture && image) image->sprite = picture;
}

Sequence ChanceInfo::ChanceInfoStart() {
  co_await Seconds(BannerSlide::POLL_SECONDS);
  for (;;) {
    while (chanceBuf.empty()) co_await Seconds(BannerSlide::POLL_SECONDS);
    ShowPicture(chanceBuf.front());
    chanceBuf.pop_front();
    ++PlayStats::chanceBanners;
    co_await BannerSlide::Across(GetTransform(), EDGE);
    co_await Seconds(BannerSlide::REST_SECONDS);
  }
}

}  // namespace zorvex::game
