#pragma once
// Pictures drawn from code: the game's digits, card symbols, icons, banners
// and buttons are painted at start-up instead of shipped as image files.
//
// A Picture is an RGBA canvas in picture pixels, origin at the top-left, y
// downward, pixel centres at half-pixels. Every shape is blended over what
// is already there with anti-aliased edges, and text is set in the DejaVu
// fonts through SDL2_ttf. The same calls give the same bytes on every run.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace zorvex {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  Vector2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Rect Inset(float by) const { return {x + by, y + by, width - 2.0f * by, height - 2.0f * by}; }
};

// What a shape is filled with: one colour, or a gradient across the shape's
// bounding box (top to bottom, left to right, or centre to edge).
struct Paint {
  enum class Kind { SOLID, VERTICAL, HORIZONTAL, RADIAL };
  Kind kind = Kind::SOLID;
  Color from = Color::White();  // top, left or centre
  Color to = Color::White();    // bottom, right or edge

  Paint() = default;
  Paint(Color solid) : from(solid), to(solid) {}  // NOLINT: a colour is a paint
  static Paint Vertical(Color top, Color bottom) { return {Kind::VERTICAL, top, bottom}; }
  static Paint Horizontal(Color left, Color right) { return {Kind::HORIZONTAL, left, right}; }
  static Paint Radial(Color centre, Color edge) { return {Kind::RADIAL, centre, edge}; }

 private:
  Paint(Kind k, Color a, Color b) : kind(k), from(a), to(b) {}
};

enum class FontFace { SANS, SANS_BOLD, SANS_MONO_BOLD, SERIF_BOLD };

struct TextStyle {
  FontFace face = FontFace::SANS_BOLD;
  int size = 32;  // pixels
  Paint paint = Color::White();
  int outline = 0;  // pixels of outline around the letters
  Color outlineColor = Color::Black();
  Vector2 shadowOffset{};  // none when zero
  Color shadowColor = Color(0, 0, 0, 0.5f);
};

enum class TextAlign { LEFT, CENTRE, RIGHT };

class Picture {
 public:
  Picture(int width, int height, Color fill = Color::Clear());

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  Color PixelAt(int x, int y) const;

  void Fill(const Paint& paint);
  void FillRect(const Rect& rect, const Paint& paint);
  void FillRoundedRect(const Rect& rect, float radius, const Paint& paint);
  // A line of that thickness centred on the rounded rectangle's edge.
  void OutlineRoundedRect(const Rect& rect, float radius, float thickness, const Paint& paint);
  void FillCircle(Vector2 centre, float radius, const Paint& paint);
  void OutlineCircle(Vector2 centre, float radius, float thickness, const Paint& paint);
  // Any simple or self-crossing polygon, filled by the non-zero rule.
  void FillPolygon(const std::vector<Vector2>& points, const Paint& paint);
  // A star with that many points, its first point straight up.
  void FillStar(Vector2 centre, int points, float outerRadius, float innerRadius, const Paint& paint);

  // One line of text. The anchor is where the letters' ink is centred
  // vertically; horizontally it is the ink's left edge, centre or right edge.
  // False (and nothing drawn) when the font is missing.
  bool DrawText(std::string_view text, const TextStyle& style, Vector2 anchor, TextAlign align = TextAlign::CENTRE);
  // The size of the text's ink in pixels (zero when the font is missing).
  static Vector2 MeasureText(std::string_view text, const TextStyle& style);

  std::shared_ptr<const Texture> ToTexture(std::string name) const;
  // A sprite of the whole picture, with its own texture.
  Sprite ToSprite(std::string name) const;

 private:
  // Blends a colour with the given coverage (0..1) into one pixel.
  void Blend(int x, int y, const Color& color, float coverage);
  Color PaintAt(const Paint& paint, float x, float y, const Rect& box) const;
  // Runs coverage over every pixel of the box; signedDistance is < 0 inside.
  template <class SignedDistance>
  void FillShape(const Rect& box, const Paint& paint, SignedDistance signedDistance);
  void BlendMask(const std::vector<uint8_t>& alpha, int maskWidth, int maskHeight, int left, int top, const Paint& paint);

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

}  // namespace zorvex
