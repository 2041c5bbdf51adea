/*
 * Paints the slot's cards, its stock lamp and the cabinet panel around them. A card starts with
 * PaintCard, gets its symbol around SYMBOL_AT and, except for the back, ends with Name, so the
 * faces share one layout. The cards and the lamp are painted together on first use, or by MakeAll,
 * and then kept in a static Library, with the symbols indexed by Slot's own constants. PaintPanel
 * stands apart: it depends on the marks it is given, so it paints a new texture on each call and
 * keeps nothing.
 */
#include "scenes/SlotPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "scenes/Lettering.h"

namespace zorvex::scenes {
namespace {

using game::Slot;

const Color GOLD_PALE = Color::Hex(0xFFF3BD);
const Color GOLD_MID = Color::Hex(0xF4B833);
const Color GOLD_DARK = Color::Hex(0xB86A0C);
// The near-black used for outlines and seams, so that shapes keep their edges on the dark face.
const Color INK = Color::Hex(0x170628);
// PaintCard's default face colours. The miss and jackpot cards pass their own, and the back reuses
// these inside its medallion.
const Color FACE_TOP = Color::Hex(0x3E166C);
const Color FACE_BOTTOM = Color::Hex(0x140530);

// The card's size as floats, so layout sums such as W * 0.5f need no casts.
constexpr float W = static_cast<float>(SlotPictures::CARD_WIDTH);
constexpr float H = static_cast<float>(SlotPictures::CARD_HEIGHT);
// The symbol's middle and the name's line on every card.
constexpr Vector2 SYMBOL_AT{W * 0.5f, 112.0f};
// Like SYMBOL_AT's 112, a fixed distance from the top. The horizontal middle follows CARD_WIDTH,
// but these two do not follow CARD_HEIGHT and must be placed again if it changes.
constexpr float NAME_Y = 226.0f;

// Shrinks the lettering until its ink is no wider than `width`.
TextStyle Fitted(std::string_view text, TextStyle style, float width) {
  while (style.size > 10 && Picture::MeasureText(text, style).x > width) style.size -= 2;
  // The loop stops once the size is 10 or less, so a text that is still too wide is returned at
  // that size. Only the size changes; the outline keeps the width it was given.
  return style;
}

// The card itself: a gold edge, the night-purple face with a soft shine on
// its upper part, and a neon line round the face in the symbol's colour.
void PaintCard(Picture& picture, Color neon, Color faceTop = FACE_TOP, Color faceBottom = FACE_BOTTOM) {
  const Rect card{2, 2, W - 4, H - 4};
  picture.FillRoundedRect(card, 22, Paint::Vertical(GOLD_PALE, GOLD_DARK));
  // The gold fill beneath is covered except for a ring 9 wide, which becomes the card's edge.
  const Rect face = card.Inset(9);
  picture.FillRoundedRect(face, 15, Paint::Vertical(faceTop, faceBottom));
  picture.FillRoundedRect({face.x + 10, face.y + 6, face.width - 20, face.height * 0.32f}, 12,
                          Paint::Vertical(Color(1, 1, 1, 0.17f), Color(1, 1, 1, 0.0f)));
  // This line lies 18 from the picture's edge: 2 of margin, 9 of gold and 7 more.
  picture.OutlineRoundedRect(face.Inset(7), 10, 3, neon);
  // A halo behind the symbol, so the lit card glows in its own colour.
  picture.FillCircle(SYMBOL_AT, 78, Paint::Radial(neon.WithAlpha(0.32f), neon.WithAlpha(0.0f)));
}

// The card's name on its lower line, white fading into its neon colour.
void Name(Picture& picture, std::string_view text, Color neon) {
  // W - 44 keeps the name at least 22 from either side, just inside the neon line at 18.
  const TextStyle style =
      Fitted(text, lettering::Style(FontFace::SANS_BOLD, 34, Paint::Vertical(Color::White(), neon), 3, INK), W - 44);
  picture.DrawText(text, style, {W * 0.5f, NAME_Y});
}

// Shadow, dark rim, bright face and an inner ring, in that order. The radii scale with `r`, but
// the shadow's offset and the ring's width are fixed and suit small coins such as the 15 used
// here.
void Coin(Picture& picture, Vector2 at, float r) {
  picture.FillCircle({at.x + 1.5f, at.y + 3.0f}, r, Color(0, 0, 0, 0.45f));
  picture.FillCircle(at, r, GOLD_DARK);
  picture.FillCircle(at, r * 0.86f, Paint::Radial(GOLD_PALE, GOLD_MID));
  picture.OutlineCircle(at, r * 0.62f, 2.0f, GOLD_DARK.WithAlpha(0.8f));
}

// A coin card: the amount in big gold figures over a little heap of coins.
Sprite PaintCoins(int amount, Color neon) {
  Picture picture(SlotPictures::CARD_WIDTH, SlotPictures::CARD_HEIGHT);
  PaintCard(picture, neon);
  // Three coins with centres 32 apart and a radius of 15, so neighbours stand 2 apart.
  for (int i = 0; i < 3; ++i) Coin(picture, {W * 0.5f + static_cast<float>(i - 1) * 32.0f, 180.0f}, 15.0f);
  // The fourth lies 11 higher and is drawn later, so it covers much of the middle coin and makes
  // the heap.
  Coin(picture, {W * 0.5f, 169.0f}, 15.0f);
  const std::string figures = std::to_string(amount);
  // One and two digit amounts share this style; the fit only shrinks figures wider than W - 64.
  TextStyle gold = Fitted(figures, lettering::Style(FontFace::SERIF_BOLD, 124, Paint::Vertical(GOLD_PALE, GOLD_DARK), 6,
                                             Color::Hex(0x4A1400)),
                          W - 64);
  gold.shadowOffset = {0, 5};
  gold.shadowColor = Color(0, 0, 0, 0.6f);
  picture.DrawText(figures, gold, {W * 0.5f, 92.0f});
  Name(picture, "COINS", neon);
  // The amount is part of the name, giving for example "Slot.Win20", so the four coin cards have
  // different names.
  return picture.ToSprite("Slot.Win" + figures);
}

Sprite PaintMiss() {
  const Color neon = Color::Hex(0x9C92BE);
  Picture picture(SlotPictures::CARD_WIDTH, SlotPictures::CARD_HEIGHT);
  PaintCard(picture, neon, Color::Hex(0x2E2748), Color::Hex(0x110D22));
  // A broad cross, dark-edged so it stays a cross when the card is dimmed.
  const auto bar = [&](float angle, float halfLength, float halfWidth, const Paint& paint) {
    // Turns a bar lying flat around the origin by `angle` and moves it to SYMBOL_AT. At 45 degrees
    // the corner (52, -11) lands about (44.5, 29.0) from the middle.
    const float c = std::cos(angle), s = std::sin(angle);
    std::vector<Vector2> corners;
    for (Vector2 p : {Vector2{-halfLength, -halfWidth}, Vector2{halfLength, -halfWidth}, Vector2{halfLength, halfWidth},
                      Vector2{-halfLength, halfWidth}})
      corners.push_back({SYMBOL_AT.x + p.x * c - p.y * s, SYMBOL_AT.y + p.x * s + p.y * c});
    picture.FillPolygon(corners, paint);
  };
  // Both dark bars come before both light ones. Finishing one bar at a time would lay the second
  // bar's dark edge across the first. The dark bars are 6 larger on each side, and that is the
  // edge seen.
  for (float angle : {PI * 0.25f, -PI * 0.25f}) bar(angle, 58, 17, INK);
  for (float angle : {PI * 0.25f, -PI * 0.25f}) bar(angle, 52, 11, Paint::Vertical(Color::Hex(0xD9D2F2), neon));
  Name(picture, "MISS", neon);
  return picture.ToSprite("Slot.Miss");
}

Sprite PaintBall() {
  const Color neon = Color::Hex(0x38E1FF);
  Picture picture(SlotPictures::CARD_WIDTH, SlotPictures::CARD_HEIGHT);
  PaintCard(picture, neon);
  // The ball's shadow has the ball's own radius and lies 3 to the right and 6 down, so only a
  // crescent of it shows.
  picture.FillCircle({SYMBOL_AT.x + 3, SYMBOL_AT.y + 6}, 56, Color(0, 0, 0, 0.5f));
  picture.FillCircle(SYMBOL_AT, 56, Paint::Radial(Color::Hex(0xDFF4FF), Color::Hex(0x2456C8)));
  picture.OutlineCircle(SYMBOL_AT, 56, 3, Color::Hex(0x0B1B52));
  // The shine of a polished ball, up and to the left.
  picture.FillCircle({SYMBOL_AT.x - 20, SYMBOL_AT.y - 22}, 17, Paint::Radial(Color::White(), Color(1, 1, 1, 0.0f)));
  Name(picture, "BALL", neon);
  return picture.ToSprite("Slot.Ball");
}

// A block seen from above and one corner: lit top, mid left, dark right.
void Block(Picture& picture, Vector2 at, float s) {
  // `at` is the near corner where the three visible faces meet, and 0.866 is the cosine of 30
  // degrees. That makes each edge exactly `s` long on the picture; the block is 2k wide and
  // reaches `s` above and below `at`.
  const float k = s * 0.866f;
  const Vector2 top{at.x, at.y - s}, right{at.x + k, at.y - s * 0.5f}, left{at.x - k, at.y - s * 0.5f};
  const Vector2 centre = at, bottom{at.x, at.y + s}, lowRight{at.x + k, at.y + s * 0.5f},
                lowLeft{at.x - k, at.y + s * 0.5f};
  picture.FillPolygon({top, right, centre, left}, Color::Hex(0xB6FFC9));
  picture.FillPolygon({left, centre, bottom, lowLeft}, Color::Hex(0x34D27E));
  picture.FillPolygon({centre, right, lowRight, bottom}, Color::Hex(0x167A4C));
  // Dark seams, so the blocks stay apart when the card is dimmed.
  picture.OutlineCircle(centre, 1.5f, 2.0f, INK);
  // Nine edges: six around the outline, then the three that run into the centre.
  for (const auto& edge : {std::pair{top, right}, std::pair{right, lowRight}, std::pair{lowRight, bottom},
                           std::pair{bottom, lowLeft}, std::pair{lowLeft, left}, std::pair{left, top},
                           std::pair{left, centre}, std::pair{centre, right}, std::pair{centre, bottom}}) {
    const Vector2 d{edge.second.x - edge.first.x, edge.second.y - edge.first.y};
    // Equals `s` for each edge, and the next line divides by it, so `s` must be above zero.
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A step of 1.2 at right angles to the edge. Taken to both sides, it turns the edge into a
    // strip 2.4 wide.
    const Vector2 n{-d.y / length * 1.2f, d.x / length * 1.2f};
    picture.FillPolygon({{edge.first.x + n.x, edge.first.y + n.y},
                         {edge.second.x + n.x, edge.second.y + n.y},
                         {edge.second.x - n.x, edge.second.y - n.y},
                         {edge.first.x - n.x, edge.first.y - n.y}},
                        INK);
  }
}

Sprite PaintVoxel() {
  const Color neon = Color::Hex(0x7CFF6B);
  Picture picture(SlotPictures::CARD_WIDTH, SlotPictures::CARD_HEIGHT);
  PaintCard(picture, neon);
  // The same factor as in Block, so the two lower blocks, one k to either side, meet exactly along
  // the middle line.
  const float s = 30.0f, k = s * 0.866f;
  Block(picture, {SYMBOL_AT.x - k, SYMBOL_AT.y + 20}, s);
  Block(picture, {SYMBOL_AT.x + k, SYMBOL_AT.y + 20}, s);
  // The upper block must be painted last, since it covers parts of the two below. The pile spans
  // from 40 above SYMBOL_AT to 50 below it.
  Block(picture, {SYMBOL_AT.x, SYMBOL_AT.y + 20 - s}, s);
  Name(picture, "VOXEL", neon);
  return picture.ToSprite("Slot.Voxel");
}

Sprite PaintJackpotChance() {
  const Color neon = Color::Hex(0xFF4FD8);
  Picture picture(SlotPictures::CARD_WIDTH, SlotPictures::CARD_HEIGHT);
  PaintCard(picture, neon, Color::Hex(0x5A1250), Color::Hex(0x1C0424));
  picture.FillStar({SYMBOL_AT.x + 3, SYMBOL_AT.y + 6}, 5, 74, 33, Color(0, 0, 0, 0.5f));
  picture.FillStar(SYMBOL_AT, 5, 74, 33, Paint::Vertical(GOLD_PALE, GOLD_DARK));
  // A smaller star over the first; the difference, 74 against 62 at the points, remains as the
  // gold rim.
  picture.FillStar(SYMBOL_AT, 5, 62, 27, Paint::Radial(Color::Hex(0xFFE48A), GOLD_MID));
  const TextStyle jp = lettering::Style(FontFace::SERIF_BOLD, 44, Paint::Vertical(Color::Hex(0xFF5AA8), Color::Hex(0xB0105E)),
                                 3, Color::White());
  picture.DrawText("JP", jp, {SYMBOL_AT.x, SYMBOL_AT.y + 6});
  Name(picture, "JACKPOT", neon);
  return picture.ToSprite("Slot.JackpotChance");
}

// A chequered flag on a gold pole, waving.
Sprite PaintFinish() {
  const Color neon = Color::Hex(0xFF4D5E);
  Picture picture(SlotPictures::CARD_WIDTH, SlotPictures::CARD_HEIGHT);
  PaintCard(picture, neon);
  // The flag is 5 by 4 squares of 21, so 105 by 84, from (58, 62) to (163, 146) before the wave is
  // added.
  const float left = 58, top = 62, cell = 21;
  picture.FillRoundedRect({left - 10, top - 8, 8, 122}, 3, Paint::Horizontal(GOLD_PALE, GOLD_DARK));
  picture.FillCircle({left - 6, top - 10}, 7, Paint::Radial(GOLD_PALE, GOLD_MID));
  // Vertical shift at a distance `x` from the pole side: 0 at the pole, about 6 down near 35 and
  // about 6 up at the free end, 105.
  const auto wave = [](float x) { return 6.0f * std::sin(x * 0.045f); };
  const int columns = 5, rows = 4;
  // The dark outline of the whole flag first, then its squares.
  std::vector<Vector2> outline;
  for (int c = 0; c <= columns; ++c) outline.push_back({left + c * cell, top - 3 + wave(c * cell)});
  // The bottom edge is walked backwards, from right to left, so that together with the top edge it
  // makes one closed shape that does not cross itself.
  for (int c = columns; c >= 0; --c) outline.push_back({left + c * cell, top + rows * cell + 3 + wave(c * cell)});
  picture.FillPolygon(outline, INK);
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const float x0 = left + c * cell, x1 = x0 + cell;
      const float y0 = top + r * cell, y1 = y0 + cell;
      const Color square = (c + r) % 2 ? Color::Hex(0x1A1A24) : Color::Hex(0xF6F3FF);
      // Each corner is shifted by the wave at its own x. Neighbouring squares therefore share
      // their corners exactly, and no gaps open as the flag bends.
      picture.FillPolygon({{x0, y0 + wave(x0 - left)}, {x1, y0 + wave(x1 - left)}, {x1, y1 + wave(x1 - left)},
                           {x0, y1 + wave(x0 - left)}},
                          square);
    }
  }
  Name(picture, "FINISH", neon);
  return picture.ToSprite("Slot.Finish");
}

// The back of a card: a gold lattice on the night face and the cabinet's
// letter in a medallion.
Sprite PaintBack() {
  const Color neon = Color::Hex(0x38E1FF);
  Picture picture(SlotPictures::CARD_WIDTH, SlotPictures::CARD_HEIGHT);
  PaintCard(picture, neon);
  // A diamond lattice, one small diamond on every crossing.
  for (float y = 40.0f; y < H - 30.0f; y += 24.0f) {
    // Rows alternate between starting at 28 and at 40. Half the 24 step is 12, so each diamond
    // falls between two of the row above.
    const bool shifted = static_cast<int>((y - 40.0f) / 24.0f) % 2 != 0;
    for (float x = shifted ? 40.0f : 28.0f; x < W - 24.0f; x += 24.0f)
      picture.FillPolygon({{x, y - 7}, {x + 5, y}, {x, y + 7}, {x - 5, y}}, GOLD_MID.WithAlpha(0.3f));
  }
  const Vector2 middle{W * 0.5f, H * 0.5f};
  // Placed at the card's centre instead of SYMBOL_AT, and painted after the lattice to hide the
  // diamonds under it. The two discs leave a gold ring 8 wide.
  picture.FillCircle(middle, 44, Paint::Vertical(GOLD_PALE, GOLD_DARK));
  picture.FillCircle(middle, 36, Paint::Vertical(FACE_TOP, FACE_BOTTOM));
  const TextStyle letter = lettering::Style(FontFace::SERIF_BOLD, 52, Paint::Vertical(GOLD_PALE, GOLD_MID), 2, INK);
  picture.DrawText("Z", letter, middle);
  return picture.ToSprite("Slot.Back");
}

// All measures are fractions of LAMP_SIZE, so the lamp keeps its look at another size. The radius
// of 0.48 leaves a thin empty margin at the edge.
Sprite PaintLamp() {
  const float s = static_cast<float>(SlotPictures::LAMP_SIZE);
  const Vector2 c{s * 0.5f, s * 0.5f};
  Picture picture(SlotPictures::LAMP_SIZE, SlotPictures::LAMP_SIZE);
  picture.FillCircle(c, s * 0.48f, Paint::Vertical(GOLD_PALE, GOLD_DARK));
  picture.FillCircle(c, s * 0.40f, Paint::Radial(Color::Hex(0xFFFBE0), Color::Hex(0xFF8A1E)));
  picture.FillCircle({c.x - s * 0.12f, c.y - s * 0.13f}, s * 0.12f, Color(1, 1, 1, 0.75f));
  return picture.ToSprite("Slot.StockLamp");
}

struct Library {
  std::array<Sprite, Slot::SYMBOL_COUNT> symbols;
  // These point into this same object's `symbols`. A copied Library would still point into the one
  // it was copied from, so keep to the single static instance.
  std::array<const Sprite*, Slot::SYMBOL_COUNT> symbolPointers{};
  Sprite back = PaintBack();
  Sprite lamp = PaintLamp();

  // `back` and `lamp` are already painted when this body starts. Each symbol is stored under its
  // Slot constant, not by its place in the list, so a new symbol needs a line here or its entry
  // stays a default Sprite.
  Library() {
    symbols[Slot::SYMBOL_MISS] = PaintMiss();
    symbols[Slot::SYMBOL_BALL] = PaintBall();
    symbols[Slot::SYMBOL_VOXEL_CHALLENGE] = PaintVoxel();
    symbols[Slot::SYMBOL_JPC] = PaintJackpotChance();
    symbols[Slot::SYMBOL_WIN5] = PaintCoins(5, Color::Hex(0xFFA23C));
    symbols[Slot::SYMBOL_WIN10] = PaintCoins(10, Color::Hex(0x38E1FF));
    symbols[Slot::SYMBOL_WIN20] = PaintCoins(20, Color::Hex(0xFF5E7A));
    symbols[Slot::SYMBOL_FIN] = PaintFinish();
    symbols[Slot::SYMBOL_WIN30] = PaintCoins(30, Color::Hex(0x7CFF6B));
    for (size_t i = 0; i < symbols.size(); ++i) symbolPointers[i] = &symbols[i];
  }
};

// The first call builds the whole set, and the pointers and references handed out stay valid until
// the process exits.
const Library& TheLibrary() {
  static const Library library;
  return library;
}

}  // namespace

const Sprite& SlotPictures::Symbol(int32_t index) {
  // An index out of range is pulled to the nearest end: -1 gives the first symbol and SYMBOL_COUNT
  // the last.
  return TheLibrary().symbols[static_cast<size_t>(std::clamp(index, 0, Slot::SYMBOL_COUNT - 1))];
}
// The same pictures in the same order as Symbol, for callers that want the whole set; here no
// index is clamped.
const std::array<const Sprite*, game::Slot::SYMBOL_COUNT>& SlotPictures::Symbols() {
  return TheLibrary().symbolPointers;
}
const Sprite& SlotPictures::CardBack() { return TheLibrary().back; }
const Sprite& SlotPictures::StockLamp() { return TheLibrary().lamp; }
void SlotPictures::MakeAll() { TheLibrary(); }

std::shared_ptr<const Texture> SlotPictures::PaintPanel(const PanelMarks& marks) {
  // The height follows from the aspect, width over height: an aspect of 2 makes the panel half as
  // tall as it is wide. Rounding could give 0 for a very flat panel, hence the floor of 1. The
  // aspect must be above zero, as it is divided by first.
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(PANEL_WIDTH) / marks.aspect)));
  const float w = static_cast<float>(PANEL_WIDTH), h = static_cast<float>(height);
  Picture picture(PANEL_WIDTH, height);
  picture.Fill(Paint::Vertical(Color::Hex(0x2A1148), Color::Hex(0x0C0620)));
  picture.OutlineRoundedRect({8, 8, w - 16, h - 16}, 30, 10, Paint::Horizontal(GOLD_MID, Color::Hex(0xFF7A3D)));
  picture.OutlineRoundedRect({24, 24, w - 48, h - 48}, 20, 3, Color::Hex(0x38E1FF));

  // The dark window the cards are seen against, in a thin gold frame.
  const Rect window{marks.windowLeft * w, marks.windowTop * h, (marks.windowRight - marks.windowLeft) * w,
                    (marks.windowBottom - marks.windowTop) * h};
  // The marks are fractions of the panel, so a window from 0.1 to 0.9 covers 80 percent of its
  // width.
  picture.FillRoundedRect(window, 18, Paint::Vertical(Color::Hex(0x07020F), Color::Hex(0x1A0A30)));
  picture.OutlineRoundedRect(window, 18, 4, Paint::Vertical(GOLD_PALE, GOLD_DARK));

  // The sockets of the stock lamps on a neon strip, with the strip's name at either end.
  const float lampY = marks.lampRow * h, lampR = marks.lampSize * w * 0.5f;
  // The strip runs 2.2 lamp radii past the centres of the first and last lamps. This reads front()
  // and back(), so lampX must hold at least one entry and go from left to right.
  const float stripLeft = marks.lampX.front() * w - lampR * 2.2f, stripRight = marks.lampX.back() * w + lampR * 2.2f;
  picture.FillRoundedRect({stripLeft, lampY - lampR * 1.5f, stripRight - stripLeft, lampR * 3.0f}, lampR * 1.5f,
                          Color::Hex(0x07020F, 0.85f));
  picture.OutlineRoundedRect({stripLeft, lampY - lampR * 1.5f, stripRight - stripLeft, lampR * 3.0f}, lampR * 1.5f,
                             3, Color::Hex(0xFF5E7A));
  // Sockets are 18 percent larger than the lamp radius, which leaves a dark ring around a lamp
  // lying on top.
  for (float x : marks.lampX) picture.FillCircle({x * w, lampY}, lampR * 1.18f, Color::Hex(0x000000, 0.7f));
  const TextStyle word = lettering::Style(FontFace::SANS_BOLD, static_cast<int>(lampR * 2.6f),
                                   Paint::Vertical(Color::White(), Color::Hex(0xFFD25A)), 3, INK);
  picture.DrawText("SLOT", word, {(stripLeft + 40.0f) * 0.5f, lampY});
  picture.DrawText("STOCK", word, {(stripRight + w - 40.0f) * 0.5f, lampY});

  // Marquee lamps along the top and bottom edges.
  for (int i = 0; i < 24; ++i) {
    // Dividing by 23, one less than the number of lamps, puts the first at 48 and the last at w -
    // 48.
    const float x = 48.0f + (w - 96.0f) * static_cast<float>(i) / 23.0f;
    const Color lamp = i % 2 ? Color::Hex(0xFFE08A) : Color::Hex(0xFF5E7A);
    for (float y : {8.0f, h - 8.0f}) picture.FillCircle({x, y}, 6, Paint::Radial(Color::White(), lamp));
  }
  // Handed to the caller as a shared texture; nothing here keeps it, so the caller should hold on
  // to it instead of asking again.
  return picture.ToTexture("Slot.Panel");
}

}  // namespace zorvex::scenes
