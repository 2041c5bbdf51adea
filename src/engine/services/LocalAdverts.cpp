/*
 * Paints made-up adverts and puts them into the current scene as ordinary objects with images. The
 * pictures come from a cache that lasts for the process, so an image can point at its sprite
 * however long its scene lives. A banner is built at once with its images switched off, and a
 * component on it switches them on after the loading time. A full-screen advert is an object of
 * its own that must be given Load, then reports IsLoaded once enough game time has passed, and
 * only then acts on Show. Unit ids play no part in which advert is made.
 */
#include "engine/services/LocalAdverts.h"

#include <limits>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenAnchor.h"

namespace zorvex {
namespace {

const Color ADVERT_BLUE = Color::Hex(0x1A73E8);
const Color INK = Color::Hex(0x202124);
constexpr double TIME_TOLERANCE = 1e-9;

// The corner radius and the star are fractions of the box's width, so the same icon serves the
// banner at 106 and the card at 340.
void PaintAppIcon(Picture& picture, Rect box) {
  picture.FillRoundedRect(box, box.width * 0.22f, Paint::Vertical(Color::Hex(0x3DDC97), Color::Hex(0x0B7A75)));
  picture.FillStar(box.Centre(), 5, box.width * 0.36f, box.width * 0.15f, Color::White());
}

TextStyle Text(int size, Color color, FontFace face = FontFace::SANS_BOLD) {
  TextStyle style;
  style.face = face;
  style.size = size;
  style.paint = color;
  return style;
}

void PaintPill(Picture& picture, Rect box, const char* label, Color fill, int textSize) {
  picture.FillRoundedRect(box, box.height * 0.5f, fill);
  picture.DrawText(label, Text(textSize, Color::White()), box.Centre());
}

// Positions are fixed for a picture of 1080 x 150, so a change to BANNER_HEIGHT needs the layout
// here moved as well.
Sprite PaintBanner(const AdvertTexts& texts) {
  const float w = 1080, h = LocalAdverts::BANNER_HEIGHT;
  Picture picture(static_cast<int>(w), static_cast<int>(h));
  picture.Fill(Paint::Vertical(Color::Hex(0xFFFFFF), Color::Hex(0xE3E8EF)));
  picture.FillRect({0, 0, w, 3}, Color::Hex(0xB0B8C4));
  PaintAppIcon(picture, {28, 22, 106, 106});
  picture.DrawText(texts.product, Text(46, INK), {160, 58}, TextAlign::LEFT);
  picture.DrawText(texts.tagline, Text(28, Color::Hex(0x5F6368), FontFace::SANS), {160, 104}, TextAlign::LEFT);
  PaintPill(picture, {840, 40, 210, 72}, "INSTALL", ADVERT_BLUE, 30);
  // The marker every advert carries.
  picture.FillRoundedRect({4, 6, 44, 26}, 4, Color::Hex(0xF9AB00));
  picture.DrawText("Ad", Text(18, Color::White()), {26, 19});
  return picture.ToSprite("LocalAdverts.Banner");
}

Sprite PaintFullScreenCard(const AdvertTexts& texts) {
  const float w = 900, h = 1440;
  Picture picture(static_cast<int>(w), static_cast<int>(h));
  const Rect card{6, 6, w - 12, h - 12};
  picture.FillRoundedRect(card, 48, Paint::Vertical(Color::Hex(0x15807A), Color::Hex(0x0A2F45)));
  picture.OutlineRoundedRect(card, 48, 4, Color::Hex(0x9FF5D6));
  picture.FillRoundedRect({40, 40, 200, 50}, 12, Color::Hex(0xF9AB00));
  picture.DrawText("Advertisement", Text(28, Color::White()), {140, 65});
  picture.FillCircle({w - 80, 80}, 42, Color(0, 0, 0, 0.35f));
  picture.DrawText("×", Text(64, Color::White()), {w - 80, 80});

  PaintAppIcon(picture, {w * 0.5f - 170, 250, 340, 340});
  TextStyle title = Text(112, Color::White());
  title.outline = 5;
  title.outlineColor = Color::Hex(0x06303A);
  title.shadowOffset = {0, 8};
  picture.DrawText(texts.headline, title, {w * 0.5f, 730});
  picture.DrawText(texts.blurb, Text(42, Color::Hex(0xD6FFF0), FontFace::SANS), {w * 0.5f, 840});
  // Five star centres 80 apart, from 290 to 610, which puts the third at 450, the middle of the
  // card.
  for (int i = 0; i < 5; ++i)
    picture.FillStar({w * 0.5f - 160 + 80.0f * static_cast<float>(i), 940}, 5, 30, 13, Color::Hex(0xFFD54F));
  PaintPill(picture, {w * 0.5f - 250, 1060, 500, 130}, "INSTALL", Color::Hex(0x34A853), 58);
  picture.DrawText("Tap anywhere to close", Text(32, Color(1, 1, 1, 0.7f), FontFace::SANS), {w * 0.5f, 1330});
  return picture.ToSprite("LocalAdverts.FullScreen");
}

// Painted on first use and kept for the process, as the images point at
// them; one of each for each set of texts (a process normally has one).
const Sprite& Painted(const std::string& key, Sprite (*paint)(const AdvertTexts&), const AdvertTexts& texts) {
  // A map's entries stay where they are when others are added, so references handed out earlier
  // remain valid. Nothing is erased, so each new set of texts stays in memory until the process
  // ends.
  static std::map<std::string, Sprite> painted;
  auto it = painted.find(key);
  if (it == painted.end()) it = painted.emplace(key, paint(texts)).first;
  return it->second;
}

// The newlines keep the fields apart: without them "ab" followed by "c" would give the same key as
// "a" followed by "bc".
std::string KeyOf(const AdvertTexts& t) { return t.product + '\n' + t.tagline + '\n' + t.headline + '\n' + t.blurb; }

// The prefix separates the banner from the card, as both are kept in one map under the same texts.
const Sprite& BannerPicture(const AdvertTexts& texts) { return Painted("banner\n" + KeyOf(texts), PaintBanner, texts); }

const Sprite& FullScreenPicture(const AdvertTexts& texts) {
  return Painted("card\n" + KeyOf(texts), PaintFullScreenCard, texts);
}

void EnableImages(Object& object, bool enabled) {
  // An object without an image is passed over, but its children are still visited.
  if (Image* image = object.GetComponent<Image>()) image->SetEnabled(enabled);
  for (Transform* child : object.GetTransform().Children()) EnableImages(child->GetObject(), enabled);
}

// Shows its object's images once the banner has "loaded".
class ShowsWhenLoaded : public Component {
 public:
  explicit ShowsWhenLoaded(double seconds) : seconds_(seconds) {}
  void Start() override { StartSequence(Appear()); }

 private:
  Sequence Appear() {
    // The wait begins when the component starts, not when the banner object is created.
    co_await Seconds(static_cast<float>(seconds_));
    EnableImages(GetObject(), true);
  }
  double seconds_;
};

// A one-use advert that goes from not asked for, to loading, to loaded, to shown. IsLoaded derives
// the state from loadedAt_ and shown_, so no update per frame is needed; once shown_ is set it
// stays set, and a further Load does not make the advert ready again.
class LocalFullScreenAdvert : public FullScreenAdvert {
 public:
  LocalFullScreenAdvert(Runtime& runtime, const AdvertTexts& texts) : runtime_(runtime), texts_(texts) {}

  // Asked for at time 10, the advert is ready from 12. A second call before then starts the wait
  // afresh.
  void Load() override { loadedAt_ = runtime_.Time() + LocalAdverts::FULL_SCREEN_LOAD_SECONDS; }
  // Frame lengths such as 1/60 do not add up exactly; a moment's rounding does not delay the advert a frame.
  bool IsLoaded() const override { return !shown_ && runtime_.Time() + TIME_TOLERANCE >= loadedAt_; }

  void Show() override {
    Scene* scene = runtime_.CurrentScene();
    // Leaving before shown_ is set means that a call made too early, or without a scene, does not
    // use the advert up.
    if (!IsLoaded() || !scene) return;
    shown_ = true;
    Object& cover = scene->CreateObject(LocalAdverts::FULL_SCREEN_OBJECT);
    cover.AddComponent<Image>(nullptr, Vector2{}, Color(0.0f, 0.0f, 0.0f, 0.82f));
    cover.AddComponent<ScreenAnchor>(ScreenAnchor::Fit::COVER).Place();
    // A tap anywhere closes it; until then no press reaches the game.
    Scene* where = scene;
    // The listener asks the reference for the object at the time of the tap, and does nothing when
    // there is none.
    ObjectRef self = cover;
    cover.AddComponent<Button>().AddListener([where, self] {
      if (Object* shown = self.Get()) where->Remove(*shown);
    });
    Object& card = scene->CreateObject("Card", &cover);
    Image& picture = card.AddComponent<Image>(&FullScreenPicture(texts_), Vector2{});
    picture.SetNativeSize();
    // The card lies over the cover, so it must let presses through to the cover's button;
    // otherwise a tap on the card would not close the advert.
    picture.takesPresses = false;
    scene->Remove(cover, LocalAdverts::FULL_SCREEN_SECONDS);
  }

 private:
  Runtime& runtime_;
  AdvertTexts texts_;
  // Infinity keeps IsLoaded false until Load sets a real time.
  double loadedAt_ = std::numeric_limits<double>::infinity();
  bool shown_ = false;
};

}  // namespace

void LocalAdverts::ShowBanner(const std::string& /*unitId*/) {
  Scene* scene = runtime_.CurrentScene();
  // The banner object exists from the first request, so a banner still waiting to load also stops
  // a second one.
  if (!scene || scene->Find(BANNER_OBJECT)) return;
  // The strip spans the screen; the advert itself keeps its shape in the middle of it.
  Object& banner = scene->CreateObject(BANNER_OBJECT);
  banner.AddComponent<Image>(nullptr, Vector2{}, Color::Hex(0xE3E8EF));
  banner.AddComponent<ScreenAnchor>(ScreenAnchor::Fit::BOTTOM, BANNER_HEIGHT).Place();
  banner.AddComponent<PointerHandler>();  // presses on the banner stay on it
  Object& content = scene->CreateObject("Content", &banner);
  Image& picture = content.AddComponent<Image>(&BannerPicture(texts_), Vector2{});
  picture.SetNativeSize();
  picture.takesPresses = false;
  // Must follow the creation of the content, because the walk reaches just the children present at
  // this moment.
  EnableImages(banner, false);  // nothing shows until it has loaded
  banner.AddComponent<ShowsWhenLoaded>(BANNER_LOAD_SECONDS);
}

std::unique_ptr<FullScreenAdvert> LocalAdverts::MakeFullScreen(const std::string& /*unitId*/) {
  // The advert keeps its own copy of the texts but a reference to the runtime, so it may outlive
  // this provider but not the runtime.
  return std::make_unique<LocalFullScreenAdvert>(runtime_, texts_);
}

}  // namespace zorvex
