#pragma once
// How a mesh's surface looks: a colour (tint) multiplied with an optional
// texture, lit by the scene's light. A colour with alpha below 1 is drawn
// see-through, after the solid things.

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace zorvex {

struct Material {
  Color color = Color::White();
  std::shared_ptr<const Texture> texture;  // none: the colour alone
  // Strength of the light's highlight, 0 (matte) to 1 (polished metal).
  float shininess = 0.0f;
  // Drawn at full colour, without light or shade (lamps, glowing signs).
  bool unlit = false;
};

}  // namespace zorvex
