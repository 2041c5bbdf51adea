#include "scenes/AppIcon.h"

#include <algorithm>

namespace zorvex::scenes {
namespace {

const Color SKY_TOP = Color::Hex(0x3B1670);
const Color SKY_BOTTOM = Color::Hex(0x1A0633);
const Color GOLD_LIGHT = Color::Hex(0xFFF6C4);
const Color GOLD = Color::Hex(0xF5B52E);
const Color GOLD_DEEP = Color::Hex(0xC9780F);
const Color BROWN = Color::Hex(0x5A3000);

}  // namespace

Picture AppIcon::Paint(int size) {
  const float s = static_cast<float>(size);
  Picture picture(size, size);
  // Launchers lay their own shapes over icons; a rounded tile reads as one at every size.
  picture.FillRoundedRect({0, 0, s, s}, s * 0.22f, Paint::Vertical(SKY_TOP, SKY_BOTTOM));
  const Vector2 centre{s * 0.5f, s * 0.5f};
  const float radius = s * 0.38f;
  picture.FillCircle(centre, radius, GOLD_DEEP);
  picture.FillCircle(centre, radius * 0.86f, Paint::Radial(GOLD_LIGHT, GOLD));
  // Below 24 pixels an outline would fill the letter in.
  TextStyle letter;
  letter.face = FontFace::SERIF_BOLD;
  letter.size = std::max(8, static_cast<int>(s * 0.5f));
  letter.paint = Paint::Vertical(GOLD_DEEP, BROWN);
  picture.DrawText("Z", letter, centre);
  return picture;
}

}  // namespace zorvex::scenes
