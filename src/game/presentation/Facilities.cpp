/*
 * Maps a progress value to a coordinate between two ends, and turns screen fractions into pixels.
 * The curves are pure functions; the Bezier one also reads a table of binomial coefficients built
 * from Pascal's rule. The sprite helpers read the screen size on each call, so their results
 * follow a resize.
 */
#include "game/presentation/Facilities.h"

#include <cmath>

#include "engine/platform/Screen.h"

namespace zorvex::game {
namespace {

constexpr Facilities::PascalTable BuildPascal() {
  Facilities::PascalTable table{};
  for (int n = 0; n <= Facilities::MAX_BEZIER_DEGREE; ++n) {
    table[n][0] = 1;
    // Row 0 skips this loop, so n - 1 is never negative here. Row 4 comes out as 1, 4, 6, 4, 1.
    for (int k = 1; k <= n; ++k) table[n][k] = table[n - 1][k - 1] + (k < n ? table[n - 1][k] : 0);
  }
  return table;
}

float ScreenWidth() { return static_cast<float>(Screen::Width()); }
float ScreenHeight() { return static_cast<float>(Screen::Height()); }

}  // namespace

const Facilities::PascalTable Facilities::bezierPascal = BuildPascal();

float Facilities::movePos(float vol, float startPos, float endPos) {
  if (vol < 0.0f) return startPos;
  if (vol > 1.0f) return endPos;
  return startPos + (endPos - startPos) * vol;
}

// Halfway from 0 to 10 this is already at about 7.07, the sine of 45 degrees.
float Facilities::moveSin(float vol, float startPos, float endPos) {
  if (vol < 0.0f) return startPos;
  if (vol > 1.0f) return endPos;
  return startPos + (endPos - startPos) * std::sin(vol * 0.5f * PI);
}

float Facilities::moveCos(float vol, float startPos, float endPos) {
  if (vol < 0.0f) return startPos;
  if (vol > 1.0f) return endPos;
  return startPos + (endPos - startPos) * (std::cos((vol + 1.0f) * PI) + 1.0f) * 0.5f;
}

float Facilities::moveCos2(float vol, float startPos, float endPos) {
  return startPos + (endPos - startPos) * (std::cos((2.0f * vol + 1.0f) * PI) + 1.0f) * 0.5f;
}

// Degree 2 at vol 0.5 from 0 to 10 sums 2.5 + 5 + 0 = 7.5. Degree 0 skips the loop and returns
// startPos.
float Facilities::moveBezier(int bezier, float vol, float startPos, float endPos) {
  // One unsigned comparison rejects both negative degrees and those past the table.
  if (static_cast<unsigned>(bezier) > static_cast<unsigned>(MAX_BEZIER_DEGREE)) return -1.0f;
  const int n = bezier;
  const float rest = 1.0f - vol;
  float sum = 0.0f;
  for (int k = 0; k < n; ++k) {
    sum += static_cast<float>(bezierPascal[n][k]) * std::pow(vol, static_cast<float>(n - k)) *
           std::pow(rest, static_cast<float>(k)) * endPos;
  }
  sum += static_cast<float>(bezierPascal[n][n]) * std::pow(rest, static_cast<float>(n)) * startPos;
  return sum;
}

// The sprite must have a non-zero width, since the aspect ratio divides by it.
Vector2 Facilities::getSpriteSizeY(const Sprite& sp, float width) {
  Vector2 extents = sp.BoundsExtents();
  float w = extents.x * 2.0f;
  float h = extents.y * 2.0f;
  float pixelWidth = ScreenWidth() * width;
  return {pixelWidth, pixelWidth * (h / w)};
}

Vector3 Facilities::getSpritePos(float width, float height) {
  return {ScreenWidth() * width, ScreenHeight() * height, 0.0f};
}

// On a screen 1000 pixels wide, three sprites of width 100 are centred at x = 400, 500 and 600.
Vector3 Facilities::getSpriteCenterPos(float width, float height, float spriteNum, float thisNum) {
  float x = ScreenWidth() * 0.5f - width * spriteNum * 0.5f + width * 0.5f + (thisNum - 1.0f) * width;
  return {x, ScreenHeight() * height, 0.0f};
}

}  // namespace zorvex::game
