#pragma once
// Keeps one full-screen advert loaded and shows it when asked, after a bonus
// game. An advert that has not loaded is simply not shown; every request to
// show also asks for a fresh one.

#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/Adverts.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class AdMobInterstitial : public Component {
 public:
  static constexpr float FIRST_REQUEST_DELAY = 1.0f;  // seconds after the scene starts

  void Start() override;
  void ShowInterstitial();

  // The advert asked for last; none before the first request.
  const FullScreenAdvert* Current() const { return interstitial.get(); }

 private:
  Sequence RequestAfterADelay();
  void RequestInterstitial();

  std::unique_ptr<FullScreenAdvert> interstitial;
};

}  // namespace zorvex::game
