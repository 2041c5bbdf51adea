/*
 * Paints the pocket labels of both bonus fields from two tables of words and colours. PaintLabel
 * turns one row into a sprite, Painted does so for a whole table, and the two public methods hold
 * sprites and pointers in statics, so later calls return the same array.
 */
#include "scenes/BonusPictures.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "scenes/Lettering.h"

namespace zorvex::scenes {
namespace {

using lettering::FitText;
using lettering::Style;

struct LabelLook {
  const char* top;     // a small line over the main one, or none
  const char* main;
  uint32_t light;
  uint32_t deep;
};

// The row is the pocket's value less one, so the order matters. The light colours are also those
// of the floor patches in BonusFields.cpp; change both together.
const LabelLook VOXEL_LOOKS[4] = {
    {"COINS", "50", 0x4FD8FF, 0x0B4A7A},
    {"COINS", "75", 0x7CFF6B, 0x11601A},
    {"TREASURE", "BOX", 0xFFC53D, 0x7A4300},
    {"JACKPOT", "JPC", 0xFF4FD8, 0x6A0A5A},
};
const LabelLook JACKPOT_LOOKS[4] = {
    {"COINS", "100", 0x4FD8FF, 0x0B4A7A},
    {"COINS", "200", 0x7CFF6B, 0x11601A},
    {"+1000", "NEXT", 0xFF7A3D, 0x7A1E00},
    {"JACKPOT", "JP", 0xFFE37A, 0x8A5A00},
};

// A plate framed by a ring of square blocks, like the fields' rims, with
// the prize in light letters; a small line over it when there is one.
Sprite PaintLabel(const LabelLook& look, const char* family) {
  constexpr float W = BonusPictures::LABEL_WIDTH, H = BonusPictures::LABEL_HEIGHT;
  constexpr float BLOCK = 10.0f;
  const Color light = Color::Hex(look.light), deep = Color::Hex(look.deep);
  Picture picture(BonusPictures::LABEL_WIDTH, BonusPictures::LABEL_HEIGHT);
  picture.FillRect({0, 0, W, H}, Paint::Vertical(deep, Color::Hex(0x0E0A1C)));
  // One count runs through both loops, which draw in pairs, so the top and left blocks come out
  // paler than the bottom and right ones.
  int i = 0;
  auto block = [&](float x, float y) {
    const Color shade = i++ % 2 ? light : Color::Lerp(light, Color::White(), 0.5f);
    picture.FillRect({x + 1, y + 1, BLOCK - 2, BLOCK - 2}, shade);
  };
  for (float x = 0; x + BLOCK <= W; x += BLOCK) {
    block(x, 0);
    block(x, H - BLOCK);
  }
  // Skips the two rows already drawn: y runs from 10 to 100, ten blocks a side.
  for (float y = BLOCK; y + BLOCK <= H - BLOCK; y += BLOCK) {
    block(0, y);
    block(W - BLOCK, y);
  }
  const Color ink = Color::Hex(0x12052A);
  const float textWidth = W - 3 * BLOCK;
  if (look.top) {
    TextStyle small = Style(FontFace::SANS_BOLD, 24, light, 2, ink);
    small.size = FitText(look.top, small, textWidth);
    picture.DrawText(look.top, small, {W * 0.5f, H * 0.3f});
  }
  TextStyle big = Style(FontFace::SANS_BOLD, look.top ? 60 : 64, Paint::Vertical(Color::White(), light), 4, ink);
  big.size = FitText(look.main, big, textWidth);
  picture.DrawText(look.main, big, {W * 0.5f, look.top ? H * 0.64f : H * 0.5f});
  return picture.ToSprite(std::string(family) + "." + look.main);
}

std::array<const Sprite*, 4> Painted(const LabelLook (&looks)[4], const char* family, std::vector<Sprite>& keep) {
  // All four are pushed before an address is taken, since a growing vector moves its sprites.
  // `keep` must come in empty, outlive the pointers and stay unchanged afterwards.
  for (const LabelLook& look : looks) keep.push_back(PaintLabel(look, family));
  return {&keep[0], &keep[1], &keep[2], &keep[3]};
}

}  // namespace

const std::array<const Sprite*, 4>& BonusPictures::VoxelLabels() {
  static std::vector<Sprite> sprites;
  static const std::array<const Sprite*, 4> labels = Painted(VOXEL_LOOKS, "VoxelLabel", sprites);
  return labels;
}

const std::array<const Sprite*, 4>& BonusPictures::JackpotLabels() {
  static std::vector<Sprite> sprites;
  static const std::array<const Sprite*, 4> labels = Painted(JACKPOT_LOOKS, "JackpotLabel", sprites);
  return labels;
}

}  // namespace zorvex::scenes
