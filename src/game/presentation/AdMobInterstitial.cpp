/*
 * Requests a full-screen advert shortly after start, and another after each call to show one.
 */
#include "game/presentation/AdMobInterstitial.h"

#include "engine/sequence/Waits.h"
#include "game/presentation/BuildSettings.h"

namespace zorvex::game {

void AdMobInterstitial::Start() { StartSequence(RequestAfterADelay()); }

Sequence AdMobInterstitial::RequestAfterADelay() {
  co_await Seconds(FIRST_REQUEST_DELAY);
  RequestInterstitial();
}

void AdMobInterstitial::RequestInterstitial() {
  // The assignment drops the previous advert, so Current() is null if the provider makes none.
  interstitial = Adverts::Provider().MakeFullScreen(build::ADVERT_FULL_SCREEN_UNIT_ID);
  if (interstitial) interstitial->Load();
}

void AdMobInterstitial::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
  RequestInterstitial();
}

}  // namespace zorvex::game
