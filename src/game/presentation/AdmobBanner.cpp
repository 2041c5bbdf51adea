/*
 * Initialises the advert provider with the application identifier first, then asks it for the
 * banner, once, when the component starts.
 */
#include "game/presentation/AdmobBanner.h"

#include "engine/platform/Adverts.h"
#include "game/presentation/BuildSettings.h"

namespace zorvex::game {

void AdmobBanner::Start() {
  Adverts::Provider().Initialize(build::ADVERT_APPLICATION_ID);
  RequestBanner();
}

void AdmobBanner::RequestBanner() { Adverts::Provider().ShowBanner(build::ADVERT_BANNER_UNIT_ID); }

}  // namespace zorvex::game
