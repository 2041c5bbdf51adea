/*
 * Paints shapes and text on the CPU into an RGBA picture of four bytes per pixel, then hands it on
 * as a texture or sprite. Each shape supplies a signed distance to FillShape, which turns it into
 * coverage per pixel; text is rendered by SDL_ttf into a coverage mask instead. Both then take
 * their colour from PaintAt and mix it in through Blend, so later calls paint over earlier ones.
 * Text calls share one font cache without a lock and change settings on its fonts, so they must
 * not run on two threads at once.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/platform/DebugLog.h"

namespace zorvex {
namespace {

// Tried in this order, and the first folder whose file opens wins. Each entry needs its closing
// slash, as the file name is joined on directly.
const char* const FONT_DIRECTORIES[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                                        "/usr/local/share/fonts/"};

const char* FontFile(FontFace face) {
  switch (face) {
    case FontFace::SANS: return "DejaVuSans.ttf";
    case FontFace::SANS_BOLD: return "DejaVuSans-Bold.ttf";
    case FontFace::SANS_MONO_BOLD: return "DejaVuSansMono-Bold.ttf";
    case FontFace::SERIF_BOLD: return "DejaVuSerif-Bold.ttf";
  }
  return "DejaVuSans.ttf";
}

// Fonts stay open for the process: pictures are made at start-up and the
// same few faces and sizes come back again and again. They are closed, and
// the font library stopped, when the process ends, so that a leak check at
// exit sees only what is really lost.
class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  // Fonts have to be closed before TTF_Quit, which ends the library they belong to. Null entries
  // stand for fonts that were not found.
  ~FontCache() {
    for (auto& entry : fonts_)
      if (entry.second) TTF_CloseFont(entry.second);
    fonts_.clear();
    if (started_) TTF_Quit();
  }

  TTF_Font* Find(FontFace face, int size) {
    // A failed start is final: it is logged once, and every later request returns null at once.
    if (failed_) return nullptr;
    if (!started_) {
      if (TTF_Init() != 0) {
        DebugLog::Write(std::string("Picture: the font library did not start: ") + TTF_GetError());
        failed_ = true;
        return nullptr;
      }
      started_ = true;
    }
    // Clamped before the key is made, so sizes 0 and -5 share the entry for size 1.
    size = std::clamp(size, 1, 1024);
    auto key = std::make_pair(face, size);
    // The entry found may be null, which spares a missing font another search of the folders.
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = nullptr;
    for (const char* directory : FONT_DIRECTORIES) {
      font = TTF_OpenFont((std::string(directory) + FontFile(face)).c_str(), size);
      if (font) break;
    }
    if (!font) {
      // One warning serves the whole process, whichever face or size is missing next.
      if (!warned_) DebugLog::Write(std::string("Picture: the DejaVu font ") + FontFile(face) + " is missing; text is left out");
      warned_ = true;
    }
    fonts_[key] = font;
    return font;
  }

 private:
  bool started_ = false;
  bool failed_ = false;
  bool warned_ = false;
  // Owns the open fonts, by face and clamped size; callers of Find must not close what they get.
  std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
};

// The cache is made at the first request and destroyed at normal process exit.
TTF_Font* FontFor(FontFace face, int size) {
  static FontCache cache;
  return cache.Find(face, size);
}

// The coverage of each pixel of a line of text (0..255), rows from the top.
struct GlyphMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
  int inkLeft = 0, inkTop = 0, inkRight = -1, inkBottom = -1;  // inclusive; empty when right < left
};

// Gives false, with nothing to draw, when the font is missing, the text is empty or SDL fails. On
// success the ink bounds enclose every pixel with some coverage.
bool RenderMask(std::string_view text, const TextStyle& style, int outline, GlyphMask& out) {
  TTF_Font* font = FontFor(style.face, style.size);
  if (!font || text.empty()) return false;
  // The font is shared through the cache, so the outline is set for this one rendering and put
  // back to 0 before any return; otherwise the next plain text would come out outlined.
  TTF_SetFontOutline(font, outline);
  // A string_view need not end in a zero byte, which the C call below relies on.
  const std::string line(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_SetFontOutline(font, 0);
  if (!rendered) return false;
  // Converting to one known layout guarantees 32-bit pixels with alpha in the top byte, as the
  // loop below reads them.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return false;
  out.width = argb->w;
  out.height = argb->h;
  out.alpha.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  // Left and top start past the far edge, and right and bottom at -1, so a mask without ink keeps
  // right < left.
  out.inkLeft = out.width;
  out.inkTop = out.height;
  for (int y = 0; y < out.height; ++y) {
    // Rows are stepped by pitch, in bytes, since a surface row can be longer than its visible
    // pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < out.width; ++x) {
      const uint8_t a = static_cast<uint8_t>(row[x] >> 24);
      out.alpha[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] = a;
      if (a == 0) continue;
      out.inkLeft = std::min(out.inkLeft, x);
      out.inkRight = std::max(out.inkRight, x);
      out.inkTop = std::min(out.inkTop, y);
      out.inkBottom = std::max(out.inkBottom, y);
    }
  }
  SDL_FreeSurface(argb);
  return true;
}

// Clamping t keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
// gives t = 1.3, clamped to 1, and a distance of 5. A segment of no length measures to a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  const float t = lengthSquared > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  const Vector2 d = ap - ab * t;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

// Counts how often the outline goes round p, with one sign per direction; 0 means outside. Each
// edge includes its lower y and excludes its higher one, so a corner level with p is not counted
// twice.
int WindingNumber(Vector2 p, const std::vector<Vector2>& points) {
  int winding = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i], b = points[(i + 1) % points.size()];
    const float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    if (a.y <= p.y) {
      if (b.y > p.y && side > 0.0f) ++winding;
    } else if (b.y <= p.y && side < 0.0f) {
      --winding;
    }
  }
  return winding;
}

// Negative inside, positive outside, in pixels. By symmetry only the offset from the centre
// counts. For a 100 x 40 rectangle with radius 10, a point 60 right of the centre has qx = 60 - 40
// = 20 and qy = -10, giving 20 - 10 = 10 pixels outside. A radius too large is cut to half the
// shorter side, which gives a pill shape.
float RoundedRectDistance(Vector2 p, const Rect& rect, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const Vector2 c = rect.Centre();
  const float qx = std::abs(p.x - c.x) - (rect.width * 0.5f - radius);
  const float qy = std::abs(p.y - c.y) - (rect.height * 0.5f - radius);
  const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The clamp stops values above 1 from wrapping round to dark bytes; 0.5 becomes 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Negative sizes become 0 and give a picture without pixels. pixels_ is sized from width_ and
// height_, so those two must stay declared before it.
Picture::Picture(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = ToByte(fill.r);
    pixels_[i + 1] = ToByte(fill.g);
    pixels_[i + 2] = ToByte(fill.b);
    pixels_[i + 3] = ToByte(fill.a);
  }
}

Color Picture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

// Points outside the picture are ignored, so callers need not clip. Colours are stored without
// alpha multiplied in: half-covering red on an empty pixel stores full red with alpha 128, and
// white at 0.5 over solid black gives 128 grey with alpha 255.
void Picture::Blend(int x, int y, const Color& color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  const float dstA = pixels_[i + 3] / 255.0f;
  const float outA = a + dstA * (1.0f - a);
  const float keep = dstA * (1.0f - a);
  const float src[3] = {color.r, color.g, color.b};
  for (size_t k = 0; k < 3; ++k) {
    const float dst = pixels_[i + k] / 255.0f;
    // Dividing by outA takes the alpha back out of the weighted sum; without it, soft edges on an
    // empty picture would turn dark.
    pixels_[i + k] = ToByte(outA > 0.0f ? (src[k] * a + dst * keep) / outA : 0.0f);
  }
  pixels_[i + 3] = ToByte(outA);
}

// The gradient spans box, not the picture: in a box with y = 10 and height 20, a pixel centre at y
// = 15.5 lies 5.5 / 20 = 0.275 of the way. A box without extent gives the from colour.
Color Picture::PaintAt(const Paint& paint, float x, float y, const Rect& box) const {
  switch (paint.kind) {
    case Paint::Kind::SOLID:
      return paint.from;
    case Paint::Kind::VERTICAL:
      return Color::Lerp(paint.from, paint.to, box.height > 0.0f ? (y - box.y) / box.height : 0.0f);
    case Paint::Kind::HORIZONTAL:
      return Color::Lerp(paint.from, paint.to, box.width > 0.0f ? (x - box.x) / box.width : 0.0f);
    case Paint::Kind::RADIAL: {
      const Vector2 c = box.Centre();
      // The longer side sets the reach, so rings stay round: in a 100 x 50 box the right edge
      // reaches the full to colour, the top edge only half-way.
      const float reach = std::max(box.width, box.height) * 0.5f;
      const float d = std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y));
      return Color::Lerp(paint.from, paint.to, reach > 0.0f ? d / reach : 0.0f);
    }
  }
  return paint.from;
}

// signedDistance must be in pixels and negative inside, and box must enclose the shape, as pixels
// beyond its small margin are not visited.
template <class SignedDistance>
void Picture::FillShape(const Rect& box, const Paint& paint, SignedDistance signedDistance) {
  // The extra pixel on each side leaves room for the soft edge. Clipping to the picture makes the
  // loops empty for a shape that lies wholly outside.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y)) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(box.x + box.width)) + 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(box.y + box.height)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Measuring at pixel centres keeps whole-number edges crisp: for a left edge at x = 3, pixel
      // 3 is 0.5 inside and fully covered, while pixel 2 is 0.5 outside and untouched.
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // A signed distance of d pixels covers a pixel by 0.5 - d: edges blend over one pixel.
      const float coverage = std::clamp(0.5f - signedDistance(Vector2{px, py}), 0.0f, 1.0f);
      if (coverage > 0.0f) Blend(x, y, PaintAt(paint, px, py, box), coverage);
    }
  }
}

// Blends over what is there rather than replacing it, so a see-through paint lets the old pixels
// show.
void Picture::Fill(const Paint& paint) {
  FillRect({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, paint);
}

void Picture::FillRect(const Rect& rect, const Paint& paint) { FillRoundedRect(rect, 0.0f, paint); }

void Picture::FillRoundedRect(const Rect& rect, float radius, const Paint& paint) {
  FillShape(rect, paint, [&](Vector2 p) { return RoundedRectDistance(p, rect, radius); });
}

void Picture::OutlineRoundedRect(const Rect& rect, float radius, float thickness, const Paint& paint) {
  // The band lies half inside and half outside the rectangle's edge, so the box grows by half the
  // thickness. At thickness 4, everything within 2 pixels of the edge is inside the band.
  const Rect box = rect.Inset(-thickness * 0.5f);
  FillShape(box, paint, [&](Vector2 p) { return std::abs(RoundedRectDistance(p, rect, radius)) - thickness * 0.5f; });
}

void Picture::FillCircle(Vector2 centre, float radius, const Paint& paint) {
  const Rect box{centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f};
  FillShape(box, paint, [&](Vector2 p) {
    return std::sqrt((p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y)) - radius;
  });
}

// The radius runs along the middle of the band: radius 10 with thickness 4 covers distances 8 to
// 12 from the centre.
void Picture::OutlineCircle(Vector2 centre, float radius, float thickness, const Paint& paint) {
  const float outer = radius + thickness * 0.5f;
  const Rect box{centre.x - outer, centre.y - outer, outer * 2.0f, outer * 2.0f};
  FillShape(box, paint, [&](Vector2 p) {
    const float d = std::sqrt((p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y));
    return std::abs(d - radius) - thickness * 0.5f;
  });
}

// The last point joins the first by itself, so the first need not be repeated. Fewer than three
// points draw nothing.
void Picture::FillPolygon(const std::vector<Vector2>& points, const Paint& paint) {
  if (points.size() < 3) return;
  float left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (Vector2 p : points) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const Rect box{left, top, right - left, bottom - top};
  FillShape(box, paint, [&](Vector2 p) {
    // Each pixel of the box is measured against every edge, so the cost grows with both the area
    // and the number of points.
    float nearest = INFINITY;
    for (size_t i = 0; i < points.size(); ++i)
      nearest = std::min(nearest, SegmentDistance(p, points[i], points[(i + 1) % points.size()]));
    // Any winding other than 0 counts as inside, so either corner order works and parts where the
    // outline overlaps itself in the same direction stay filled.
    return WindingNumber(p, points) != 0 ? -nearest : nearest;
  });
}

void Picture::FillStar(Vector2 centre, int points, float outerRadius, float innerRadius, const Paint& paint) {
  points = std::max(points, 2);
  std::vector<Vector2> corners;
  // Even corners lie on the outer radius and odd ones on the inner. Five points give ten corners
  // 36 degrees apart, the first straight up, since y grows downwards.
  for (int i = 0; i < points * 2; ++i) {
    const float angle = PI * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    corners.push_back({centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)});
  }
  FillPolygon(corners, paint);
}

// alpha must hold maskWidth * maskHeight bytes. left and top may be negative, as Blend skips what
// falls outside; gradients span the whole mask.
void Picture::BlendMask(const std::vector<uint8_t>& alpha, int maskWidth, int maskHeight, int left, int top,
                        const Paint& paint) {
  const Rect box{static_cast<float>(left), static_cast<float>(top), static_cast<float>(maskWidth),
                 static_cast<float>(maskHeight)};
  for (int y = 0; y < maskHeight; ++y)
    for (int x = 0; x < maskWidth; ++x) {
      const uint8_t a = alpha[static_cast<size_t>(y) * static_cast<size_t>(maskWidth) + static_cast<size_t>(x)];
      if (a == 0) continue;
      const float px = static_cast<float>(left + x) + 0.5f, py = static_cast<float>(top + y) + 0.5f;
      Blend(left + x, top + y, PaintAt(paint, px, py, box), a / 255.0f);
    }
}

// Places the text by its visible ink, not by the font's line box: the ink is centred on anchor.y,
// and align chooses which part of it sits at anchor.x. False means nothing could be rendered,
// whereas text of only spaces is a success that draws nothing.
bool Picture::DrawText(std::string_view text, const TextStyle& style, Vector2 anchor, TextAlign align) {
  GlyphMask fill;
  if (!RenderMask(text, style, 0, fill)) return false;
  if (fill.inkRight < fill.inkLeft) return true;  // only spaces
  const float inkWidth = static_cast<float>(fill.inkRight - fill.inkLeft + 1);
  const float inkHeight = static_cast<float>(fill.inkBottom - fill.inkTop + 1);
  float inkX = anchor.x - inkWidth * 0.5f;
  if (align == TextAlign::LEFT) inkX = anchor.x;
  if (align == TextAlign::RIGHT) inkX = anchor.x - inkWidth;
  // left and top are the mask's corner, so the blank margin before the ink is taken off. Centred
  // on x = 100, ink 40 wide starts at 80; with inkLeft 3 the mask goes to 77.
  const int left = static_cast<int>(std::lround(inkX)) - fill.inkLeft;
  const int top = static_cast<int>(std::lround(anchor.y - inkHeight * 0.5f)) - fill.inkTop;

  // The outline's glyphs are drawn grown by the outline on every side.
  GlyphMask outline;
  // If the outline cannot be rendered, the text is still drawn without it.
  const bool outlined = style.outline > 0 && RenderMask(text, style, style.outline, outline);
  const bool shadowed = style.shadowOffset.x != 0.0f || style.shadowOffset.y != 0.0f;
  const int sx = static_cast<int>(std::lround(style.shadowOffset.x));
  const int sy = static_cast<int>(std::lround(style.shadowOffset.y));
  // Shadow, outline and letters are painted in that order, each over the last. An outlined text
  // casts the shadow of its outline, so that the shadow is as wide as what stands above it.
  if (shadowed) {
    if (outlined)
      BlendMask(outline.alpha, outline.width, outline.height, left - style.outline + sx, top - style.outline + sy,
                style.shadowColor);
    else
      BlendMask(fill.alpha, fill.width, fill.height, left + sx, top + sy, style.shadowColor);
  }
  if (outlined)
    BlendMask(outline.alpha, outline.width, outline.height, left - style.outline, top - style.outline,
              style.outlineColor);
  // Gradients run across the letters' ink, not the empty box around it.
  const Rect ink{static_cast<float>(left + fill.inkLeft), static_cast<float>(top + fill.inkTop), inkWidth, inkHeight};
  // Does the work of BlendMask with the ink as the gradient's box, since BlendMask would spread
  // the colours over the mask's blank margins too.
  for (int y = 0; y < fill.height; ++y)
    for (int x = 0; x < fill.width; ++x) {
      const uint8_t a = fill.alpha[static_cast<size_t>(y) * static_cast<size_t>(fill.width) + static_cast<size_t>(x)];
      if (a == 0) continue;
      const float px = static_cast<float>(left + x) + 0.5f, py = static_cast<float>(top + y) + 0.5f;
      Blend(left + x, top + y, PaintAt(style.paint, px, py, ink), a / 255.0f);
    }
  return true;
}

// Gives the same ink size that DrawText places by, without outline or shadow, so allow extra room
// for those. It renders the text to measure it, so keep the result if it is needed often. Blank
// text or a missing font gives an empty result.
Vector2 Picture::MeasureText(std::string_view text, const TextStyle& style) {
  GlyphMask mask;
  if (!RenderMask(text, style, 0, mask) || mask.inkRight < mask.inkLeft) return {};
  return {static_cast<float>(mask.inkRight - mask.inkLeft + 1), static_cast<float>(mask.inkBottom - mask.inkTop + 1)};
}

// Passes on the rows from the top, with alpha not multiplied into the colours.
std::shared_ptr<const Texture> Picture::ToTexture(std::string name) const {
  return Texture::Create(std::move(name), width_, height_, pixels_);
}

// Every call makes another texture, so keep the sprite rather than asking for it again.
Sprite Picture::ToSprite(std::string name) const { return Sprite::Whole(ToTexture(std::move(name))); }

}  // namespace zorvex
