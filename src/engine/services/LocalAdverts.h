#pragma once
// The local advert provider: it stands for the phone's advertising package
// on the desktop and in headless runs, so that the game's advert placements
// can be seen and tested without a network.
//
//  - The banner is a strip as wide as the screen along its bottom edge. It
//    appears once it has "loaded", BANNER_LOAD_SECONDS after it is asked
//    for, and stays until its scene is left. It takes the presses that land
//    on it, as a real banner does, so they do not reach the play area.
//  - A full-screen advert "loads" FULL_SCREEN_LOAD_SECONDS after Load. Shown
//    when loaded, it covers the screen and closes on a tap or by itself after
//    FULL_SCREEN_SECONDS. Each advert shows at most once; the game asks for a
//    fresh one after showing.
//
// All timing is game time from the runtime's clock, so headless runs stay
// the same run every time. The adverts are drawn in whatever scene is
// current, as plain screen images created after the scene's own.

#include <memory>
#include <string>
#include <utility>

#include "engine/platform/Adverts.h"

namespace zorvex {

class Runtime;

// What the stand-in adverts advertise: the application chooses (it knows
// which made-up product suits its players); the engine only paints it.
struct AdvertTexts {
  std::string product = "Sample App";           // the banner's name line
  std::string tagline = "An advert stands here";  // under the name on the banner
  std::string headline = "SAMPLE APP";          // the full-screen card's big line
  std::string blurb = "An advert stands here";    // under it on the card
};

class LocalAdverts : public AdvertProvider {
 public:
  static constexpr double BANNER_LOAD_SECONDS = 1.0;
  static constexpr double FULL_SCREEN_LOAD_SECONDS = 2.0;
  static constexpr float FULL_SCREEN_SECONDS = 5.0f;
  static constexpr float BANNER_HEIGHT = 150.0f;  // canvas units
  // Names of the objects the adverts are drawn with.
  static constexpr const char* BANNER_OBJECT = "AdvertBanner";
  static constexpr const char* FULL_SCREEN_OBJECT = "FullScreenAdvert";

  // The runtime must outlive the provider.
  explicit LocalAdverts(Runtime& runtime, AdvertTexts texts = {}) : runtime_(runtime), texts_(std::move(texts)) {}

  void Initialize(const std::string& applicationId) override { applicationId_ = applicationId; }
  // One banner per scene: asking again while the scene's banner is up changes nothing.
  void ShowBanner(const std::string& unitId) override;
  std::unique_ptr<FullScreenAdvert> MakeFullScreen(const std::string& unitId) override;

  // Empty until Initialize.
  const std::string& ApplicationId() const { return applicationId_; }

 private:
  Runtime& runtime_;
  AdvertTexts texts_;
  std::string applicationId_;
};

}  // namespace zorvex
