/*
 * Chooses one advert provider by the no-ads option and one share provider by whether the run has a
 * window, hands both to their process-wide slots, and passes null to both slots on destruction.
 */
#include "app/PlatformProviders.h"

#include <memory>

#include "app/GameIdentity.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Share.h"
#include "engine/services/DesktopShare.h"
#include "engine/services/LocalAdverts.h"

namespace zorvex::app {

PlatformProviders::PlatformProviders(const Options& options, Runtime& runtime, bool windowed) {
  if (options.noAds)
    Adverts::SetProvider(std::make_unique<NoAdverts>());
  else
    Adverts::SetProvider(std::make_unique<LocalAdverts>(runtime, SisterGameAdvert()));
  // The no-ads option has no say in this choice.
  if (windowed)
    Sharing::SetProvider(std::make_unique<DesktopShare>(runtime));
  else
    Sharing::SetProvider(std::make_unique<RecordingShare>());
}

PlatformProviders::~PlatformProviders() {
  Adverts::SetProvider(nullptr);
  Sharing::SetProvider(nullptr);
}

}  // namespace zorvex::app
