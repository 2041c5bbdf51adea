#include "scenes/Banners.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPart.h"
#include "engine/ui/SafeAreaAnchor.h"
#include "engine/ui/SpreadToScreenEdges.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo.h"
#include "game/lottery/WinInfo2.h"
#include "game/presentation/DigitSystem.h"
#include "scenes/BannerPictures.h"
#include "scenes/Pictures.h"
#include "scenes/ScreenPlan.h"

namespace zorvex::scenes {
namespace {

// The gold digits sit a little closer than their cells, as lettering does.
constexpr float DIGIT_GAP = -12.0f;
// Each new win pops in from a little larger as the banner comes in.
constexpr float DIGIT_POP = 1.3f;

// A bar across the canvas at that height: the banner's parent. The banner
// waits on it just past the right edge, where every slide begins; in a
// window wider than the canvas the bar spreads to the window's edges, so
// the banner waits out of sight there too.
Object& Bar(Scene& scene, const char* name, const SafeAreaAnchor::Placement& row, float bannerScale) {
  Object& bar = scene.CreateObject(name);
  bar.AddComponent<SafeAreaAnchor>(row, row).Place();
  bar.AddComponent<SpreadToScreenEdges>(bannerScale).Place();
  return bar;
}

// The bet game's banners keep their rows across the middle of the canvas.
SafeAreaAnchor::Placement MiddleRow(float y) { return {{0.5f, 0.5f}, {0.0f, y}}; }

Object& Plate(Scene& scene, const char* name, Object& bar, float edge, const Sprite& picture) {
  Object& banner = scene.CreateObject(name, &bar);
  banner.GetTransform().SetLocalPosition({edge, 0.0f, 0.0f});
  Image& image = banner.AddComponent<Image>(&picture, Vector2{});
  image.SetNativeSize();
  image.takesPresses = false;  // the table under a passing banner can still be played
  banner.AddComponent<LayoutPart>(name, LayoutPart::Kind::BANNER);
  // Sized by its bar from the start, before the first frame.
  if (SpreadToScreenEdges* spread = bar.GetComponent<SpreadToScreenEdges>()) spread->Place();
  return banner;
}

game::DigitSystem& Digits(Scene& scene, const char* name, Object& banner, Vector2 at,
                          game::DigitSystem::CENTERING centering, float scale) {
  Object& display = scene.CreateObject(name, &banner);
  display.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
  // Scaling the display rather than its digits keeps them evenly spaced.
  display.GetTransform().SetLocalScale({scale, scale, 1.0f});
  game::DigitSystem& digits = display.AddComponent<game::DigitSystem>();
  digits.numberSprite = Pictures::BannerDigits();
  digits.centerMode = centering;
  digits.length = DIGIT_GAP;
  digits.mode = game::DigitSystem::MODE::SCALE_UP;
  digits.maxSize = DIGIT_POP;
  return digits;
}

void AddChanceBanner(Scene& scene, const SafeAreaAnchor::Placement& row, float bannerScale) {
  Object& bar = Bar(scene, "ChanceInfoBar", row, bannerScale);
  Object& banner = Plate(scene, CHANCE_BANNER, bar, game::ChanceInfo::EDGE,
                         BannerPictures::Chance(game::ChanceInfo::CHANCE_SPRITE_ID::SEE_SAW));
  banner.AddComponent<game::ChanceInfo>().chanceSprite = BannerPictures::Chances();
}

}  // namespace

// The win banner is built before the chance banner. When both look at
// their queues on the same step (as they do from the scene's start), the win
// looks first, finds the chance still waiting and gives it a second's start,
// so a fever's finish is seen to come before a win queued ahead of it.
void AddBanners(Scene& scene) {
  Object& bar = Bar(scene, "WinInfoBar", plan::WIN_BANNER_ROW, plan::BANNER_SCALE);
  Object& banner = Plate(scene, WIN_BANNER, bar, game::WinInfo::EDGE, BannerPictures::WinPlate());
  game::WinInfo& win = banner.AddComponent<game::WinInfo>();
  win.digitSystem = Digits(scene, WIN_BANNER_DIGITS, banner, {0.0f, BannerPictures::WIN_DIGITS_Y},
                           game::DigitSystem::CENTERING::CENTER, 1.0f);
  AddChanceBanner(scene, plan::CHANCE_BANNER_ROW, plan::BANNER_SCALE);
}

void AddBetGameBanners(Scene& scene) {
  Object& bar = Bar(scene, "WinInfo2Bar", MiddleRow(BET_WIN_BANNER_Y), 1.0f);
  Object& banner = Plate(scene, BET_WIN_BANNER, bar, game::WinInfo2::EDGE, BannerPictures::BetWinPlate());
  game::WinInfo2& win = banner.AddComponent<game::WinInfo2>();
  win.digitSystem = Digits(scene, BET_WIN_BANNER_DIGITS, banner, {0.0f, BannerPictures::BET_WIN_DIGITS_Y},
                           game::DigitSystem::CENTERING::CENTER, 1.0f);
  win.baiDigit = Digits(scene, BET_WIN_BANNER_MULTIPLIER, banner,
                        {BannerPictures::MULTIPLIER_X, BannerPictures::MULTIPLIER_Y},
                        game::DigitSystem::CENTERING::LEFT, BannerPictures::MULTIPLIER_SCALE);
  AddChanceBanner(scene, MiddleRow(BET_CHANCE_BANNER_Y), 1.0f);
}

}  // namespace zorvex::scenes
