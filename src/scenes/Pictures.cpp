/*
 * Paints the game's sprites in code and hands out references to them. The fixed set lives in one
 * Library, built whole by the first accessor or MakeAll call and unchanged afterwards. Captions go
 * another way: CounterLabel paints each new text on demand and keeps it in a map of its own. Both
 * stores are function-local statics, so the references stay good until the process exits.
 */
#include "scenes/Pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/render/Picture.h"

namespace zorvex::scenes {
namespace {

const Color GOLD_LIGHT = Color::Hex(0xFFF1A8);
const Color GOLD = Color::Hex(0xF2B632);
const Color GOLD_DARK = Color::Hex(0xA8660F);
const Color INK = Color::Hex(0x2A1606);

Sprite MakeCounterDigit(int digit) {
  Picture picture(Pictures::COUNTER_DIGIT_WIDTH, Pictures::COUNTER_DIGIT_HEIGHT);
  TextStyle style;
  style.face = FontFace::SANS_MONO_BOLD;
  style.size = 58;
  style.paint = Paint::Vertical(Color::White(), Color::Hex(0xFFE27A));
  style.outline = 3;
  style.outlineColor = Color::Hex(0x1E1A33);
  picture.DrawText(std::to_string(digit), style, {picture.Width() * 0.5f, picture.Height() * 0.5f});
  return picture.ToSprite("CounterDigit" + std::to_string(digit));
}

Sprite MakeBannerDigit(int digit) {
  Picture picture(Pictures::BANNER_DIGIT_WIDTH, Pictures::BANNER_DIGIT_HEIGHT);
  TextStyle style;
  style.face = FontFace::SERIF_BOLD;
  style.size = 118;
  style.paint = Paint::Vertical(GOLD_LIGHT, GOLD_DARK);
  style.outline = 5;
  style.outlineColor = Color::Hex(0x5A1E00);
  style.shadowOffset = {4, 5};
  style.shadowColor = Color(0, 0, 0, 0.45f);
  // The shadow falls 4 right and 5 down, so the digit is drawn 2 up and left of the centre to keep
  // the pair roughly centred in its cell.
  picture.DrawText(std::to_string(digit), style, {picture.Width() * 0.5f - 2.0f, picture.Height() * 0.5f - 2.0f});
  return picture.ToSprite("BannerDigit" + std::to_string(digit));
}

Sprite MakeCoinFace() {
  const float size = static_cast<float>(Pictures::COIN_FACE_SIZE);
  const Vector2 c{size * 0.5f, size * 0.5f};
  Picture picture(Pictures::COIN_FACE_SIZE, Pictures::COIN_FACE_SIZE);
  // The outer ring is the colour a coin's edge takes (see Mesh::Cylinder).
  picture.FillCircle(c, size * 0.5f, GOLD_DARK);
  // This disc has a radius of about 120 pixels against 128 for the one beneath, which leaves a
  // dark rim nearly 8 wide.
  picture.FillCircle(c, size * 0.47f, Paint::Radial(GOLD_LIGHT, GOLD));
  picture.OutlineCircle(c, size * 0.40f, 5.0f, GOLD_DARK.WithAlpha(0.8f));
  picture.FillCircle(c, size * 0.36f, Paint::Radial(Color::Hex(0xFFE58A), Color::Hex(0xE9A52A)));
  picture.FillStar({c.x + 3, c.y + 4}, 5, size * 0.27f, size * 0.11f, GOLD_DARK.WithAlpha(0.55f));
  picture.FillStar(c, 5, size * 0.27f, size * 0.11f, Paint::Vertical(Color::White(), GOLD));
  // A row of dots around the ring, as on an arcade token.
  for (int i = 0; i < 24; ++i) {
    // Steps of 15 degrees, at a radius midway between the ring at 0.40 and the rim at 0.47, so the
    // dots touch neither.
    const float angle = 2.0f * PI * static_cast<float>(i) / 24.0f;
    picture.FillCircle({c.x + size * 0.435f * std::cos(angle), c.y + size * 0.435f * std::sin(angle)}, 3.2f,
                       GOLD_DARK.WithAlpha(0.7f));
  }
  return picture.ToSprite("CoinFace");
}

Sprite MakeButton() {
  const float w = static_cast<float>(Pictures::BUTTON_WIDTH), h = static_cast<float>(Pictures::BUTTON_HEIGHT);
  Picture picture(Pictures::BUTTON_WIDTH, Pictures::BUTTON_HEIGHT);
  // The face covers 4 to 104 down the picture and the lip 10 to 110, so painting the lip first
  // leaves 6 pixels of it in view.
  const Rect face{4, 4, w - 8, h - 12};
  picture.FillRoundedRect({4, 10, w - 8, h - 12}, 28, Color::Hex(0x7A1D05));  // the button's lip below its face
  picture.FillRoundedRect(face, 28, Paint::Vertical(Color::Hex(0xFF9A3C), Color::Hex(0xE0480E)));
  picture.FillRoundedRect({14, 9, w - 28, (h - 12) * 0.42f}, 20, Paint::Vertical(Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.08f)));
  picture.OutlineRoundedRect(face, 28, 3.0f, Color::Hex(0xFFE0B0));
  return picture.ToSprite("Button");
}

Sprite MakeDot() {
  Picture picture(64, 64);
  picture.FillCircle({32, 32}, 30, Paint::Radial(Color::White(), Color(1, 1, 1, 0.85f)));
  return picture.ToSprite("Dot");
}

// Owns the painted sprites and, for each digit style, a table of pointers into its own arrays. A
// copy would still point at the original's sprites, so the one instance must not be copied or
// moved.
struct Library {
  std::array<Sprite, 10> counter;
  std::array<Sprite, 10> banner;
  std::array<const Sprite*, 10> counterPointers{};
  std::array<const Sprite*, 10> bannerPointers{};
  Sprite coinFace = MakeCoinFace();
  Sprite button = MakeButton();
  Sprite dot = MakeDot();

  Library() {
    for (int d = 0; d < 10; ++d) {
      counter[static_cast<size_t>(d)] = MakeCounterDigit(d);
      banner[static_cast<size_t>(d)] = MakeBannerDigit(d);
      counterPointers[static_cast<size_t>(d)] = &counter[static_cast<size_t>(d)];
      bannerPointers[static_cast<size_t>(d)] = &banner[static_cast<size_t>(d)];
    }
  }
};

const Library& TheLibrary() {
  static const Library library;
  return library;
}

// Clamping comes before the cast because a negative int would turn into a huge size_t: -1 gives 0
// and 12 gives 9.
size_t DigitIndex(int digit) { return static_cast<size_t>(std::clamp(digit, 0, 9)); }

}  // namespace

const Sprite& Pictures::CounterDigit(int digit) { return TheLibrary().counter[DigitIndex(digit)]; }
const Sprite& Pictures::BannerDigit(int digit) { return TheLibrary().banner[DigitIndex(digit)]; }
const std::array<const Sprite*, 10>& Pictures::CounterDigits() { return TheLibrary().counterPointers; }
const std::array<const Sprite*, 10>& Pictures::BannerDigits() { return TheLibrary().bannerPointers; }
const Sprite& Pictures::CoinFace() { return TheLibrary().coinFace; }
const Sprite& Pictures::Button() { return TheLibrary().button; }
const Sprite& Pictures::Dot() { return TheLibrary().dot; }
// The call alone matters, since it forces the Library to be built; captions are still painted when
// first asked for.
void Pictures::MakeAll() { TheLibrary(); }

const Sprite& Pictures::CounterLabel(const char* text) {
  // Keyed by the characters, not the pointer, so equal texts share a sprite. Adding to a std::map
  // moves no existing entry, which keeps earlier references valid. The text must not be null.
  static std::map<std::string, Sprite> labels;
  auto it = labels.find(text);
  if (it != labels.end()) return it->second;
  TextStyle style;
  style.size = 34;
  style.paint = Paint::Vertical(Color::Hex(0xFFF4C2), Color::Hex(0xF2B632));
  style.outline = 3;
  style.outlineColor = Color::Hex(0x3A2200);
  Picture picture(220, 48);
  picture.DrawText(text, style, {110.0f, 24.0f});
  return labels.emplace(text, picture.ToSprite(std::string("Label.") + text)).first->second;
}

}  // namespace zorvex::scenes
