#pragma once
// How the scenes' parts are finished, in one call each: a colour with its
// sheen, a glowing lamp or sign, and a printed picture.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace zorvex::scenes {

// A lit colour (0xRRGGBB), from matte (shininess 0) to polished metal (1).
inline Material Look(uint32_t rgb, float shininess = 0.0f, float alpha = 1.0f) {
  Material material;
  material.color = Color::Hex(rgb, alpha);
  material.shininess = shininess;
  return material;
}

// Full colour whatever the light: lamps, neon and glowing signs.
inline Material Glow(uint32_t rgb) {
  Material material;
  material.color = Color::Hex(rgb);
  material.unlit = true;
  return material;
}

// A picture printed on a part: lit like the part, or glowing on its own.
inline Material Printed(std::shared_ptr<const Texture> texture, bool lit) {
  Material material;
  material.texture = std::move(texture);
  material.unlit = !lit;
  material.shininess = lit ? 0.25f : 0.0f;
  return material;
}

}  // namespace zorvex::scenes
