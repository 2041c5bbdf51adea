/*
 * Paints each picture in layers, back to front, and turns it into a named sprite. Small tables
 * give the words and colours, and an index into them picks the icon or the sign, so table order is
 * also the order of the arrays handed out. The public functions keep the sprites in function
 * statics and return pointers or references to them, which callers may hold while the program
 * runs.
 */
#include "scenes/FirstLotteryPictures.h"

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "scenes/Lettering.h"

namespace zorvex::scenes {
namespace {

const Color NIGHT = Color::Hex(0x1A0633);
const Color GOLD_LIGHT = Color::Hex(0xFFF6C4);
const Color GOLD_DEEP = Color::Hex(0xC9780F);

TextStyle Letters(int size, Paint paint, int outline, Color outlineColor) {
  return lettering::Style(FontFace::SANS_BOLD, size, paint, outline, outlineColor);
}

// The largest size, from `size` down, at which the text fits `width`.
TextStyle Fitted(const char* text, TextStyle style, float width) {
  while (style.size > 12 && Picture::MeasureText(text, style).x > width) style.size -= 2;
  // The loop stops at 12 for the even sizes used here (30, 64 and 68), even if the text is still
  // too wide, so a very long text can exceed the width.
  return style;
}

// The kicker is the small line above the title. The title also ends the sprite's name, as in
// "ChallengeIcon.SEESAW", so rewording it renames the sprite.
struct IconLook {
  const char* kicker;
  const char* title;
  uint32_t neon;
};

// In the neon of the chance banner that announces the same lottery.
const IconLook ICON_LOOKS[3] = {
    {"CHALLENGE", "SEESAW", 0x38E1FF},
    {"CHALLENGE", "VOXEL", 0x7CFF6B},
    {"CHALLENGE", "JACKPOT", 0xFF4FD8},
};

// A ball on a little rocking board, the first lottery's mark; a block of
// four cubes for the voxel tray; a star for the jackpot.
void IconMark(Picture& picture, size_t kind, Vector2 at, Color neon) {
  // Sized for a mark about 70 pixels across.
  switch (kind) {
    // y grows downward, so the board's right end is 12 pixels higher than its left. Under the ball
    // its top edge is at about y + 11, and the ball's lowest point at -6 + 15 = 9, so the ball
    // sits just clear of it.
    case 0:
      picture.FillPolygon({{at.x - 34, at.y + 18}, {at.x + 34, at.y + 6}, {at.x + 35, at.y + 14}, {at.x - 33, at.y + 26}},
                          neon);
      picture.FillCircle({at.x + 4, at.y - 6}, 15, Paint::Radial(Color::White(), Color::Hex(0xB8C4D6)));
      break;
    case 1:
      // i % 2 is the column and i / 2 the row. Steps of 24 with squares of 21 leave gaps of 3; the
      // block runs from -22 to +23 around the mark's point.
      for (int i = 0; i < 4; ++i) {
        const float x = at.x - 22 + static_cast<float>(i % 2) * 24, y = at.y - 22 + static_cast<float>(i / 2) * 24;
        picture.FillRoundedRect({x, y, 21, 21}, 4, Paint::Vertical(Color::White(), neon));
      }
      break;
    // Kind 2, the jackpot, lands here.
    default:
      picture.FillStar(at, 5, 30, 13, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
      break;
  }
}

// The kind indexes ICON_LOOKS unchecked and must be 0 to 2.
Sprite PaintIcon(size_t kind) {
  const IconLook& look = ICON_LOOKS[kind];
  const Color neon = Color::Hex(look.neon);
  const float w = FirstLotteryPictures::ICON_WIDTH, h = FirstLotteryPictures::ICON_HEIGHT;
  Picture picture(FirstLotteryPictures::ICON_WIDTH, FirstLotteryPictures::ICON_HEIGHT);
  // 320 by 212 pixels. The bottom margin is larger than the top one to leave room for the shadow,
  // which ends at 20 + 212 = 232 of 236.
  const Rect plate{10, 10, w - 20, h - 24};
  picture.FillRoundedRect({plate.x + 3, plate.y + 10, plate.width - 6, plate.height}, 36, Color(0, 0, 0, 0.5f));
  // The wide, faint neon goes down before the plate and the gold frame, which cover most of it and
  // leave a glow at the rim.
  picture.OutlineRoundedRect(plate, 36, 12, neon.WithAlpha(0.25f));
  picture.FillRoundedRect(plate, 36, Paint::Vertical(Color::Hex(0x3C1468), Color::Hex(0x12052A)));
  picture.OutlineRoundedRect(plate, 36, 7, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  picture.OutlineRoundedRect(plate.Inset(13), 24, 3, neon);
  IconMark(picture, kind, {plate.x + plate.width * 0.2f, plate.y + plate.height * 0.5f + 4}, neon);
  // The text is centred at 10 + 320 * 0.62 = 208.4. Fitted to 192 wide, it spans about 112 to 304:
  // clear of the mark, which reaches 74 + 35 = 109, and of the inner neon line, whose box ends at
  // 317.
  const float textX = plate.x + plate.width * 0.62f;
  picture.DrawText(look.kicker, Fitted(look.kicker, Letters(30, neon, 2, NIGHT), plate.width * 0.6f),
                   {textX, plate.y + plate.height * 0.3f});
  const TextStyle title = Fitted(look.title, Letters(64, Paint::Vertical(GOLD_LIGHT, Color::Hex(0xF5B52E)), 4, NIGHT),
                                 plate.width * 0.6f);
  picture.DrawText(look.title, title, {textX, plate.y + plate.height * 0.64f});
  return picture.ToSprite(std::string("ChallengeIcon.") + look.title);
}

// top and bottom are the ends of the plate's vertical gradient; the text also names the sprite.
struct SignLook {
  const char* text;
  uint32_t top;
  uint32_t bottom;
};

// The prize in light letters on a plate of a deeper shade of its pocket's colour.
const SignLook SIGN_LOOKS[5] = {
    {"5", 0x2C48FF, 0x0A1370},     {"10", 0x20C040, 0x06501A},   {"50", 0xFFB020, 0x8A4A00},
    {"NEXT", 0xFF3040, 0x7A0010}, {"FEVER", 0xD040FF, 0x50107A},
};

// The prize must be 0 to 4. The text may take 240 - 44 = 196 pixels, which leaves 16 on each side
// inside the plate.
Sprite PaintSign(size_t prize) {
  const SignLook& look = SIGN_LOOKS[prize];
  const float w = FirstLotteryPictures::SIGN_WIDTH, h = FirstLotteryPictures::SIGN_HEIGHT;
  Picture picture(FirstLotteryPictures::SIGN_WIDTH, FirstLotteryPictures::SIGN_HEIGHT);
  const Rect plate{6, 6, w - 12, h - 12};
  picture.FillRoundedRect(plate, 22, Paint::Vertical(Color::Hex(look.top), Color::Hex(look.bottom)));
  picture.OutlineRoundedRect(plate, 22, 5, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  const TextStyle text = Fitted(look.text, Letters(68, Paint::Vertical(Color::White(), GOLD_LIGHT), 4, NIGHT), w - 44);
  picture.DrawText(look.text, text, {w * 0.5f, h * 0.5f});
  return picture.ToSprite(std::string("PrizeSign.") + look.text);
}

Sprite PaintSparkle() {
  const float s = FirstLotteryPictures::SPARKLE_SIZE;
  Picture picture(FirstLotteryPictures::SPARKLE_SIZE, FirstLotteryPictures::SPARKLE_SIZE);
  const Vector2 centre{s * 0.5f, s * 0.5f};
  // The halo fades to nothing at its rim, so no edge shows. The long star on top reaches 76.8 of
  // the 80 pixels from centre to border, so its points are not cut off.
  picture.FillCircle(centre, s * 0.3f, Paint::Radial(Color(1, 1, 0.8f, 0.6f), Color(1, 0.8f, 0.2f, 0.0f)));
  picture.FillStar(centre, 4, s * 0.48f, s * 0.08f, Paint::Radial(Color::White(), GOLD_LIGHT.WithAlpha(0.6f)));
  picture.FillStar(centre, 8, s * 0.26f, s * 0.07f, Color(1, 1, 1, 0.8f));
  return picture.ToSprite("CatchSparkle");
}

// Needs at least N sprites, in a vector that will neither grow nor go away: a reallocation would
// leave these pointers dangling.
template <size_t N>
std::array<const Sprite*, N> Pointers(const std::vector<Sprite>& sprites) {
  std::array<const Sprite*, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = &sprites[i];
  return out;
}

}  // namespace

const std::array<const Sprite*, 3>& FirstLotteryPictures::ChallengeIcons() {
  // Filled completely inside the lambda, once, on the first call. Only then are the pointers below
  // taken, so keep this order.
  static const std::vector<Sprite> sprites = [] {
    std::vector<Sprite> made;
    for (size_t i = 0; i < 3; ++i) made.push_back(PaintIcon(i));
    return made;
  }();
  static const std::array<const Sprite*, 3> pointers = Pointers<3>(sprites);
  return pointers;
}

const std::array<const Sprite*, 5>& FirstLotteryPictures::PrizeSigns() {
  // Made the same way as the icons; the count has to match SIGN_LOOKS and the array's size.
  static const std::vector<Sprite> sprites = [] {
    std::vector<Sprite> made;
    for (size_t i = 0; i < 5; ++i) made.push_back(PaintSign(i));
    return made;
  }();
  static const std::array<const Sprite*, 5> pointers = Pointers<5>(sprites);
  return pointers;
}

const Sprite& FirstLotteryPictures::Sparkle() {
  static const Sprite sprite = PaintSparkle();
  return sprite;
}

}  // namespace zorvex::scenes
