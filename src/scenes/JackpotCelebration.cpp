#include "scenes/JackpotCelebration.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchor.h"
#include "game/bonus/JackpotAnim.h"
#include "game/presentation/DigitSystem.h"
#include "scenes/Lettering.h"
#include "scenes/Pictures.h"

namespace zorvex::scenes {
namespace {

// The game shows through the filter, darkened, until the celebration fades it.
constexpr Color FILTER_COLOR{0.0f, 0.0f, 0.05f, 0.72f};
// The logo and its glows sit a little above the middle of the screen.
constexpr float LOGO_Y = 120.0f;
// The amount won under the title, in the banners' gold digits, "COINS" under it.
constexpr float AMOUNT_Y = LOGO_Y - 200.0f;
constexpr float AMOUNT_SCALE = 1.5f;
constexpr float COINS_Y = AMOUNT_Y - 130.0f;

const Sprite& Logo() {
  static const Sprite logo = [] {
    constexpr float W = 960.0f, H = 360.0f;
    Picture picture(static_cast<int>(W), static_cast<int>(H));
    picture.FillStar({110.0f, H * 0.5f}, 5, 80.0f, 34.0f, Paint::Radial(Color::Hex(0xFFF6C8), Color::Hex(0xF0A21A)));
    picture.FillStar({W - 110.0f, H * 0.5f}, 5, 80.0f, 34.0f, Paint::Radial(Color::Hex(0xFFF6C8), Color::Hex(0xF0A21A)));
    TextStyle title;
    title.face = FontFace::SERIF_BOLD;
    title.size = 150;
    title.paint = Paint::Vertical(Color::Hex(0xFFF6C8), Color::Hex(0xE8850C));
    title.outline = 10;
    title.outlineColor = Color::Hex(0x5A1400);
    title.shadowOffset = {0, 10};
    picture.DrawText("JACKPOT!", title, {W * 0.5f, H * 0.5f});
    return picture.ToSprite("JackpotLogo");
  }();
  return logo;
}

const Sprite& CoinsCaption() {
  static const Sprite caption = [] {
    constexpr float W = 420.0f, H = 90.0f;
    Picture picture(static_cast<int>(W), static_cast<int>(H));
    picture.DrawText("COINS", lettering::Style(FontFace::SERIF_BOLD, 72, Paint::Vertical(Color::Hex(0xFFF6C8), Color::Hex(0xE8850C)),
                                               6, Color::Hex(0x5A1400)),
                     {W * 0.5f, H * 0.5f});
    return picture.ToSprite("JackpotCoins");
  }();
  return caption;
}

// A soft round light, white at its heart, for the flash and the glow.
const Sprite& Light() {
  static const Sprite light = [] {
    constexpr float S = 512.0f;
    Picture picture(static_cast<int>(S), static_cast<int>(S));
    picture.FillCircle({S * 0.5f, S * 0.5f}, S * 0.5f, Paint::Radial(Color(1.0f, 0.95f, 0.8f, 0.9f), Color(1.0f, 0.7f, 0.2f, 0.0f)));
    return picture.ToSprite("JackpotLight");
  }();
  return light;
}

Object& Layer(Scene& scene, const char* name, Object& overlay, const Sprite& picture, float scale) {
  Object& layer = scene.CreateObject(name, &overlay);
  layer.GetTransform().SetLocalPosition({0.0f, LOGO_Y, 0.0f});
  Image& image = layer.AddComponent<Image>(&picture, Vector2{});
  image.SetNativeSize();
  image.size = image.size * scale;
  image.takesPresses = false;
  return layer;
}

Object& BuildOverlay(Scene& scene) {
  Object& overlay = scene.CreateObject("JackpotCanvas");
  game::JackpotAnim& anim = overlay.AddComponent<game::JackpotAnim>();

  Object& filter = scene.CreateObject(JACKPOT_FILTER, &overlay);
  // Over the whole screen, and taking the presses while it shows: the table
  // is not played during the celebration.
  filter.AddComponent<Image>(nullptr, Vector2{}, FILTER_COLOR);
  filter.AddComponent<ScreenAnchor>(ScreenAnchor::Fit::COVER).Place();
  anim.filterObj = filter;

  Object& glow = Layer(scene, JACKPOT_GLOW, overlay, Light(), 1.6f);
  Object& flash = Layer(scene, JACKPOT_FLASH, overlay, Light(), 2.4f);
  flash.GetComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 1.0f);  // dark until the flash
  anim.jackpotAddiveObj = {flash, glow};

  // The logo waits above the screen until it drops.
  Object& logo = scene.CreateObject(JACKPOT_LOGO, &overlay);
  logo.GetTransform().SetLocalPosition({0.0f, game::JackpotAnim::LOGO_TRAVEL, 0.0f});
  Object& face = Layer(scene, "JackpotLogoFace", logo, Logo(), 1.0f);
  face.GetTransform().SetLocalPosition({0.0f, LOGO_Y, 0.0f});
  anim.jackpotObj = logo;

  Object& amount = scene.CreateObject(JACKPOT_AMOUNT, &logo);
  amount.GetTransform().SetLocalPosition({0.0f, AMOUNT_Y, 0.0f});
  amount.GetTransform().SetLocalScale({AMOUNT_SCALE, AMOUNT_SCALE, 1.0f});
  game::DigitSystem& digits = amount.AddComponent<game::DigitSystem>();
  digits.numberSprite = Pictures::BannerDigits();
  digits.centerMode = game::DigitSystem::CENTERING::CENTER;
  anim.amountDisplay = digits;
  Object& coins = Layer(scene, "JackpotCoins", logo, CoinsCaption(), 1.0f);
  coins.GetTransform().SetLocalPosition({0.0f, COINS_Y, 0.0f});
  return overlay;
}

}  // namespace

void RegisterJackpotCelebration() { Resources::Register(JACKPOT_CANVAS_TEMPLATE, BuildOverlay); }

}  // namespace zorvex::scenes
