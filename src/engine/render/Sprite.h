#pragma once
// A picture to draw: a region of a texture with its size in pixels. Its
// bounds are measured in world units of pixels / 100, so a 256-pixel-wide
// sprite is 2.56 units wide; on the canvas it is 256 canvas units wide at its
// native size.
//
// Sprites are plain data. Whoever makes one owns it; images and sprite
// renderers point at it and expect it to outlive them (the pictures made at
// start-up live for the whole process).

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace zorvex {

struct Sprite {
  static constexpr float PIXELS_PER_UNIT = 100.0f;

  std::string name;
  int pixelWidth = 0;
  int pixelHeight = 0;
  // The texture and the region's top-left corner in it, in texture pixels.
  // Without a texture the sprite draws as a plain rectangle of its colour.
  std::shared_ptr<const Texture> texture;
  int regionX = 0;
  int regionY = 0;

  // Half the bounds' size, in units.
  Vector2 BoundsExtents() const {
    return {static_cast<float>(pixelWidth) / PIXELS_PER_UNIT * 0.5f,
            static_cast<float>(pixelHeight) / PIXELS_PER_UNIT * 0.5f};
  }

  // A sprite showing the whole texture.
  static Sprite Whole(std::shared_ptr<const Texture> texture) {
    Sprite sprite;
    sprite.name = texture ? texture->Name() : std::string();
    sprite.pixelWidth = texture ? texture->Width() : 0;
    sprite.pixelHeight = texture ? texture->Height() : 0;
    sprite.texture = std::move(texture);
    return sprite;
  }
};

}  // namespace zorvex
