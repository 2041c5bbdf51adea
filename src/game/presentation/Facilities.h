#pragma once
// The game's motion curves and screen-relative sprite arithmetic.
//
// Every animated move advances a progress value from 0 towards 1 in fixed
// steps and asks one of these curves for the current coordinate, angle, scale
// or alpha. All work in single precision, as the moves' pass counts and end
// values depend on it.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace zorvex::game {

class Facilities {
 public:
  static constexpr int MAX_BEZIER_DEGREE = 11;
  using PascalTable = std::array<std::array<int, MAX_BEZIER_DEGREE + 1>, MAX_BEZIER_DEGREE + 1>;

  // Pascal's triangle: row n holds the Bernstein coefficients of degree n, zeros past the diagonal.
  static const PascalTable bezierPascal;

  // Linear, progress clamped to 0..1.
  static float movePos(float vol, float startPos, float endPos);
  // Sine ease-out, progress clamped: fast at the start, settling on endPos.
  static float moveSin(float vol, float startPos, float endPos);
  // Cosine ease-in-out, progress clamped: slow at both ends.
  static float moveCos(float vol, float startPos, float endPos);
  // There and back: startPos at 0, endPos at 0.5, startPos at 1; not clamped, periodic.
  static float moveCos2(float vol, float startPos, float endPos);
  // Bezier ease-out of the given degree (start control point startPos, the
  // others endPos); not clamped. -1 for a degree outside 0 to 11.
  static float moveBezier(int bezier, float vol, float startPos, float endPos);

  // On-screen size in pixels of a sprite drawn `width` screen-widths wide, aspect kept.
  static Vector2 getSpriteSizeY(const Sprite& sp, float width);
  // A screen position in pixels from fractions of the screen size.
  static Vector3 getSpritePos(float width, float height);
  // Centre of sprite `thisNum` (1-based) in a centred row of `spriteNum`
  // sprites each `width` pixels wide, at `height` screen-heights.
  static Vector3 getSpriteCenterPos(float width, float height, float spriteNum, float thisNum);
};

}  // namespace zorvex::game
