/*
 * Paints the banner sprites in code and hands out references to them. The helpers at the top each
 * draw one element, such as a plate, a lettered word or a coin, and the Paint functions layer them
 * back to front into a Picture that becomes a Sprite. One Library object holds the results; it is
 * built on the first call to any accessor, which paints the whole set, and later calls only read
 * it. The digits of the win plates are not drawn here, only the space kept for them.
 */
#include "scenes/BannerPictures.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"
#include "scenes/Lettering.h"

namespace zorvex::scenes {
namespace {

using lettering::FitText;
using lettering::Scatter;
using lettering::Style;

const Color GOLD_LIGHT = Color::Hex(0xFFF6C4);
const Color GOLD = Color::Hex(0xF5B52E);
const Color GOLD_DEEP = Color::Hex(0xC9780F);
const Color NIGHT = Color::Hex(0x1A0633);
const Color PLUM_TOP = Color::Hex(0x3C1468);
const Color PLUM_BOTTOM = Color::Hex(0x12052A);




// Scatters small lights over the area. Position, size and alpha come from Scatter on the index and
// salt, not from a running random state. With largest at 3, a scatter value of 0.5 gives size 2.5,
// above the limit of 2.1, so a star is drawn; 0.2 gives 1.6, a plain dot.
void Sparkles(Picture& picture, int count, Rect area, float largest, uint32_t salt) {
  for (int i = 0; i < count; ++i) {
    // Salts 101 apart keep the number ranges of two banners separate as long as count stays at 101
    // or less: salt 1 with 26 sparkles uses 101 to 126, salt 2 starts at 202.
    const uint32_t n = static_cast<uint32_t>(i) + salt * 101u;
    const Vector2 at{area.x + area.width * Scatter(n, 1), area.y + area.height * Scatter(n, 2)};
    const float size = 1.0f + largest * Scatter(n, 3);
    const float alpha = 0.25f + 0.5f * Scatter(n, 4);
    if (size > largest * 0.7f)
      picture.FillStar(at, 4, size * 2.0f, size * 0.45f, Color(1.0f, 0.97f, 0.85f, alpha));
    else
      picture.FillCircle(at, size, Color(1.0f, 1.0f, 1.0f, alpha));
  }
}

// A plate of the cabinet's family: a night-purple board with a soft neon
// halo, a gloss on its upper part, a gold frame studded with marquee lamps
// and a thin neon line inside the frame.
void PaintPlate(Picture& picture, const Rect& plate, float radius, Color neon, Color top, Color bottom) {
  // The layers go down in order, each over the last: shadow, halo, board, gloss, frame, inner
  // line, lamps. The shadow ends 8 below the plate, so a caller has to leave a margin in the
  // picture for it.
  picture.FillRoundedRect({plate.x + 4, plate.y + 12, plate.width - 8, plate.height - 4}, radius,
                          Color(0, 0, 0, 0.5f));
  picture.OutlineRoundedRect(plate, radius, 16, neon.WithAlpha(0.22f));
  picture.FillRoundedRect(plate, radius, Paint::Vertical(top, bottom));
  picture.FillRoundedRect({plate.x + 28, plate.y + 14, plate.width - 56, plate.height * 0.34f}, radius * 0.7f,
                          Paint::Vertical(Color(1, 1, 1, 0.14f), Color(1, 1, 1, 0.0f)));
  picture.OutlineRoundedRect(plate, radius, 9, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  // The corner radius shrinks by the same 17 as the inset, so the line runs parallel to the frame
  // round the corners: 72 becomes 55. The floor of 4 covers plates with small radii.
  picture.OutlineRoundedRect(plate.Inset(17), std::max(radius - 17.0f, 4.0f), 3, neon);

  // Lamps along the straight runs of the frame, gold and neon in turn.
  const float runStart = plate.x + radius, runLength = plate.width - 2.0f * radius;
  // Aims at one lamp about every 44 units; a run of 440 gives 10 gaps and so 11 lamps on each
  // edge, as the loop includes both ends. The minimum of 2 also keeps the division below from
  // dividing by zero on a short run.
  const int lamps = std::max(2, static_cast<int>(runLength / 44.0f));
  for (int i = 0; i <= lamps; ++i) {
    const float x = runStart + runLength * static_cast<float>(i) / static_cast<float>(lamps);
    const Color lamp = i % 2 ? neon : GOLD_LIGHT;
    for (float y : {plate.y, plate.y + plate.height}) {
      picture.FillCircle({x, y}, 9, Color(0, 0, 0, 0.35f));
      picture.FillCircle({x, y}, 7, Paint::Radial(Color::White(), lamp));
    }
  }
}

// A big gold word in three passes, as the logo is lettered: a dark rim with
// its shadow, then the gold face with a warm edge.
void GoldWord(Picture& picture, std::string_view text, Vector2 at, int size, float width, FontFace face) {
  TextStyle letters = Style(face, size, Color::White(), 0, NIGHT);
  // Fitting comes first because both outlines are derived from the fitted size. At 118 the rim is
  // 11 wide and the gold edge 4, so dark shows around the gold; at 50 the minimums of 6 and 3 take
  // over.
  letters.size = FitText(text, letters, width);
  TextStyle rim = letters;
  rim.paint = NIGHT;
  rim.outline = std::max(6, letters.size / 10);
  rim.outlineColor = NIGHT;
  rim.shadowOffset = {0, 7};
  rim.shadowColor = Color(0, 0, 0, 0.55f);
  picture.DrawText(text, rim, at);
  TextStyle gold = letters;
  gold.paint = Paint::Vertical(GOLD_LIGHT, GOLD_DEEP);
  gold.outline = std::max(3, letters.size / 24);
  gold.outlineColor = Color::Hex(0xE8541A);
  picture.DrawText(text, gold, at);
}

// A small word lit in the plate's neon colour.
void NeonWord(Picture& picture, std::string_view text, Vector2 at, int size, Color neon) {
  // The glow has the wider outline, 7 against 3, and is drawn first, so that it shows around the
  // word.
  TextStyle glow = Style(FontFace::SANS_BOLD, size, neon.WithAlpha(0.35f), 7, neon.WithAlpha(0.35f));
  picture.DrawText(text, glow, at);
  TextStyle word = Style(FontFace::SANS_BOLD, size, Paint::Vertical(Color::White(), neon), 3, NIGHT);
  picture.DrawText(text, word, at);
}

// Shadow, star, then a pale star of half the size; the inner radius stays at 0.42 of the outer
// one, so the highlight has the same shape.
void GoldStar(Picture& picture, Vector2 at, float size) {
  picture.FillStar({at.x + 2, at.y + 4}, 5, size, size * 0.42f, Color(0, 0, 0, 0.4f));
  picture.FillStar(at, 5, size, size * 0.42f, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  picture.FillStar(at, 5, size * 0.5f, size * 0.21f, Color(1, 1, 1, 0.55f));
}

// The face covers 0.88 of the radius and leaves the darker disc showing as a rim: for a radius of
// 40 the face is 35.2 and the rim 4.8.
void CoinIcon(Picture& picture, Vector2 at, float r) {
  picture.FillCircle({at.x + 2, at.y + 5}, r, Color(0, 0, 0, 0.4f));
  picture.FillCircle(at, r, GOLD_DEEP);
  picture.FillCircle(at, r * 0.88f, Paint::Radial(GOLD_LIGHT, GOLD));
  picture.OutlineCircle(at, r * 0.72f, 2.5f, GOLD_DEEP.WithAlpha(0.7f));
  picture.FillStar(at, 5, r * 0.5f, r * 0.21f, Paint::Vertical(Color::White(), GOLD_DEEP));
}

// Colours are kept as hex numbers and converted when painted. A row that gives only three values
// takes the plum plate defaults. Each id needs its own row in the table below, since a missing one
// would leave kicker and title null.
struct ChanceLook {
  const char* kicker;  // the small neon line over the title
  const char* title;
  uint32_t neon;
  uint32_t plateTop = 0x3C1468;
  uint32_t plateBottom = 0x12052A;
};

// By CHANCE_SPRITE_ID.
const ChanceLook CHANCE_LOOKS[game::ChanceInfo::CHANCE_SPRITE_COUNT] = {
    {"LOTTERY START", "SEESAW CHANCE", 0x38E1FF},
    {"BONUS GAME", "VOXEL CHANCE", 0x7CFF6B},
    {"BONUS GAME", "JACKPOT CHANCE", 0xFF4FD8},
    {"JACKPOT +1000", "NEXT BALL!", 0xFFA23C},
    {"CONGRATULATIONS", "JACKPOT!!", 0xFF3B5C, 0x7A0E2E, 0x2A0414},
    {"FEVER", "FINISH", 0x9FB4FF, 0x26204A, 0x0C0A1E},
    {"SLOT", "FEVER TIME!", 0xFF6A3C, 0x5A1240, 0x1E0418},
    {"SLOT", "SUPER FEVER!", 0xFF2FD0, 0x5C0E6A, 0x1C0428},
    {"PICK A CARD", "TREASURE TIME!", 0x3CFFD0, 0x10405A, 0x061424},
};

// Paints one banner from its row in CHANCE_LOOKS; index must be below CHANCE_SPRITE_COUNT, as it
// is not checked here. The index also salts the sparkles, offset by one, so the banners differ in
// their pattern.
Sprite PaintChance(size_t index) {
  const ChanceLook& look = CHANCE_LOOKS[index];
  const float w = BannerPictures::CHANCE_WIDTH, h = BannerPictures::CHANCE_HEIGHT;
  Picture picture(BannerPictures::CHANCE_WIDTH, BannerPictures::CHANCE_HEIGHT);
  const Color neon = Color::Hex(look.neon);
  // The margin of 14 at the sides, 18 above and 22 below leaves room for what reaches past the
  // plate, such as the lamps with their radius of 9.
  const Rect plate{14, 18, w - 28, h - 40};
  PaintPlate(picture, plate, 72, neon, Color::Hex(look.plateTop), Color::Hex(look.plateBottom));
  Sparkles(picture, 26, plate.Inset(34), 3.0f, static_cast<uint32_t>(index) + 1u);
  NeonWord(picture, look.kicker, {w * 0.5f, plate.y + 62}, 44, neon);
  // The title keeps clear of a star at each end.
  GoldWord(picture, look.title, {w * 0.5f, plate.y + 160}, 118, w - 300, FontFace::SERIF_BOLD);
  // The star is centred 80 from the picture's edge and reaches to 110, while a title fitted to w -
  // 300 begins at 150 or later.
  GoldStar(picture, {plate.x + 66, plate.y + 160}, 30);
  GoldStar(picture, {plate.x + plate.width - 66, plate.y + 160}, 30);
  return picture.ToSprite(std::string("Banner.Chance.") + look.title);
}

// WIN_DIGITS_Y is an offset upward from the centre, while picture rows count downward, hence the
// subtraction: a height of 400 and an offset of 30 put the digits at row 170. The band and both
// coins are centred on that row.
Sprite PaintWinPlate() {
  const float w = BannerPictures::WIN_WIDTH, h = BannerPictures::WIN_HEIGHT;
  Picture picture(BannerPictures::WIN_WIDTH, BannerPictures::WIN_HEIGHT);
  const Color neon = Color::Hex(0x38E1FF);
  const Rect plate{14, 18, w - 28, h - 40};
  PaintPlate(picture, plate, 64, neon, PLUM_TOP, PLUM_BOTTOM);
  // A dark band where the gold digits stand out.
  const float digitsY = h * 0.5f - BannerPictures::WIN_DIGITS_Y;
  picture.FillRoundedRect({120, digitsY - 72, w - 240, 144}, 40, Color(0.02f, 0.0f, 0.08f, 0.55f));
  Sparkles(picture, 22, plate.Inset(30), 2.6f, 40u);
  NeonWord(picture, "YOU WIN", {w * 0.5f, plate.y + 44}, 40, neon);
  CoinIcon(picture, {plate.x + 62, digitsY}, 40);
  CoinIcon(picture, {plate.x + plate.width - 62, digitsY}, 40);
  NeonWord(picture, "COINS", {w * 0.5f, plate.y + plate.height - 30}, 36, Color::Hex(0xFFE27A));
  return picture.ToSprite("Banner.Win");
}

// Same layout as the win plate, with its own colours and offsets, plus a pill for the multiplier.
Sprite PaintBetWinPlate() {
  const float w = BannerPictures::BET_WIN_WIDTH, h = BannerPictures::BET_WIN_HEIGHT;
  Picture picture(BannerPictures::BET_WIN_WIDTH, BannerPictures::BET_WIN_HEIGHT);
  const Color neon = Color::Hex(0x5BC8FF);
  const Rect plate{14, 18, w - 28, h - 40};
  PaintPlate(picture, plate, 64, neon, Color::Hex(0x2B1C6E), Color::Hex(0x0C0A2E));
  const float digitsY = h * 0.5f - BannerPictures::BET_WIN_DIGITS_Y;
  picture.FillRoundedRect({120, digitsY - 72, w - 240, 144}, 40, Color(0.02f, 0.0f, 0.08f, 0.55f));
  Sparkles(picture, 22, plate.Inset(30), 2.6f, 50u);
  NeonWord(picture, "BET WIN", {w * 0.5f, plate.y + 44}, 40, neon);
  CoinIcon(picture, {plate.x + 62, digitsY}, 40);
  CoinIcon(picture, {plate.x + plate.width - 62, digitsY}, 40);

  // The pill of the multiplier: "x" at its left, the digits after it.
  const float pillY = h * 0.5f - BannerPictures::MULTIPLIER_Y;
  // MULTIPLIER_X is measured from the centre; the sign stands 70 to the left of the first digit,
  // so the two move together when the constant changes.
  const float firstDigitX = w * 0.5f + BannerPictures::MULTIPLIER_X;
  const Rect pill{w * 0.5f - 170, pillY - 42, 340, 84};
  picture.FillRoundedRect(pill, 42, Paint::Vertical(Color::Hex(0x1B3C8C), Color::Hex(0x0A1440)));
  picture.OutlineRoundedRect(pill, 42, 4, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  TextStyle times = Style(FontFace::SANS_BOLD, 72, Paint::Vertical(GOLD_LIGHT, GOLD), 4, NIGHT);
  picture.DrawText("\xC3\x97", times, {firstDigitX - 70, pillY});  // the multiplication sign
  return picture.ToSprite("Banner.BetWin");
}

// chancePointers holds addresses of elements in chances, so a copied or moved Library would still
// point into the old one. It has to stay where it was built.
struct Library {
  std::array<Sprite, game::ChanceInfo::CHANCE_SPRITE_COUNT> chances;
  std::array<const Sprite*, game::ChanceInfo::CHANCE_SPRITE_COUNT> chancePointers{};
  Sprite win = PaintWinPlate();
  Sprite betWin = PaintBetWinPlate();

  Library() {
    for (size_t i = 0; i < chances.size(); ++i) {
      chances[i] = PaintChance(i);
      chancePointers[i] = &chances[i];
    }
  }
};

// The local static is built once, on the first call, and that initialisation is thread-safe in
// C++. References into it stay valid until static objects are destroyed at exit.
const Library& TheLibrary() {
  static const Library library;
  return library;
}

}  // namespace

// An id outside the table is clamped to the nearest end instead of reading past the array: -1
// gives the first banner.
const Sprite& BannerPictures::Chance(ChanceId id) {
  const auto index = static_cast<size_t>(std::clamp(static_cast<int>(id), 0, game::ChanceInfo::CHANCE_SPRITE_COUNT - 1));
  return TheLibrary().chances[index];
}
const std::array<const Sprite*, game::ChanceInfo::CHANCE_SPRITE_COUNT>& BannerPictures::Chances() {
  return TheLibrary().chancePointers;
}
const Sprite& BannerPictures::WinPlate() { return TheLibrary().win; }
const Sprite& BannerPictures::BetWinPlate() { return TheLibrary().betWin; }
// Called only for its effect: it does the painting ahead of time, so that the first banner shown
// does not have to wait for it.
void BannerPictures::MakeAll() { TheLibrary(); }

}  // namespace zorvex::scenes
