/*
 * Paints the pictures of the title screen and the menu in code and keeps them for the life of the
 * program. Each painter draws on a Picture from back to front, since later shapes cover earlier
 * ones, and turns it into a named Sprite. Library holds one Sprite per picture, and the first call
 * to an accessor or to MakeAll builds the whole Library; later calls just return references into
 * it. Inside a picture, coordinates are pixels from the top left with y growing downward, the
 * opposite of the canvas the sprites are placed on.
 */
#include "scenes/ShellPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "scenes/GameVersion.h"
#include "scenes/Lettering.h"

namespace zorvex::scenes {
namespace {

using lettering::FitText;
using lettering::Scatter;
using lettering::Style;

// The gold shades are shared by the lettering, rims, knob and coins, so changing one recolours the
// title art and the menu together.
const Color GOLD_LIGHT = Color::Hex(0xFFF6C4);
const Color GOLD = Color::Hex(0xF5B52E);
const Color GOLD_DEEP = Color::Hex(0xC9780F);
const Color NIGHT = Color::Hex(0x1A0633);
const Color PANEL_TOP = Color::Hex(0x262E5A);
const Color PANEL_BOTTOM = Color::Hex(0x121633);




// Scatters `count` glints over `area`. Every property of a glint comes from its index and a
// channel number from 1 to 5, so each channel must stay distinct or two properties would move
// together.
void Sparkles(Picture& picture, int count, Rect area, float largest) {
  for (int i = 0; i < count; ++i) {
    const uint32_t n = static_cast<uint32_t>(i);
    const Vector2 at{area.x + area.width * Scatter(n, 1), area.y + area.height * Scatter(n, 2)};
    // Multiplying two scattered fractions favours small values, so large glints are rare. With
    // `largest` at 3.2 the size runs from 1.2 up to at most 4.4.
    const float size = 1.2f + largest * Scatter(n, 3) * Scatter(n, 4);
    const float alpha = 0.35f + 0.6f * Scatter(n, 5);
    // Bigger glints become four-pointed stars and the rest dots. At 3.2 the limit is 1.76, which
    // gives a mix; at 2.0, as on the panel, it is 1.1, below the smallest size of 1.2, so all of
    // them are stars.
    if (size > largest * 0.55f)
      picture.FillStar(at, 4, size * 2.2f, size * 0.5f, Color(1.0f, 0.97f, 0.85f, alpha));
    else
      picture.FillCircle(at, size, Color(1.0f, 1.0f, 1.0f, alpha));
  }
}

// A chunky arcade button: a darker lip under a glossy face and a label,
// leaving `iconRoom` free at each end of the face.
Picture PaintButtonFace(int width, int height, Color top, Color bottom, Color lip, const char* label, int textSize,
                        float iconRoom = 0.0f) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  Picture picture(width, height);
  const float radius = h * 0.3f;
  // The lip has the face's size but sits this much lower, so a strip of it shows below. At a
  // height of 100 the depth is 9: the face covers 3 to 88 and the lip 12 to 97, leaving 88 to 97
  // visible.
  const float lipDepth = h * 0.09f;
  picture.FillRoundedRect({3, 3 + lipDepth + 4, w - 6, h - 6 - lipDepth - 4}, radius, Color(0, 0, 0, 0.35f));
  const Rect face{3, 3, w - 6, h - 6 - lipDepth};
  picture.FillRoundedRect({3, 3 + lipDepth, w - 6, h - 6 - lipDepth}, radius, lip);
  picture.FillRoundedRect(face, radius, Paint::Vertical(top, bottom));
  // The gloss covers the upper 42% of the face and fades almost to nothing, so its lower edge does
  // not show as a line.
  picture.FillRoundedRect({face.x + 14, face.y + 7, face.width - 28, face.height * 0.42f}, radius * 0.75f,
                          Paint::Vertical(Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.06f)));
  picture.OutlineRoundedRect(face, radius, 3.0f, Color(1, 1, 1, 0.75f));
  // The outline grows with the requested size by whole-number division, 5 for 66 and 4 for 54, and
  // never drops below 3. It is set before FitText and is not worked out again if the fitted size
  // differs.
  TextStyle text = Style(FontFace::SANS_BOLD, textSize, Color::White(), std::max(3, textSize / 12), lip);
  // The label may use the width less 70, and less the icon room at both ends. With 70 of icon room
  // that is the width less 210, or 105 kept free on each side.
  text.size = FitText(label, text, w - 70 - 2.0f * iconRoom);
  text.shadowOffset = {0, 4};
  text.shadowColor = Color(0, 0, 0, 0.35f);
  // Centred on the face rather than on the picture, or the label would sit too low by half the
  // lip's depth.
  picture.DrawText(label, text, face.Centre());
  return picture;
}

// For buttons without icons. The pusher and bet buttons call PaintButtonFace directly because they
// still have to draw on the Picture before it becomes a Sprite.
Sprite ButtonFace(int width, int height, Color top, Color bottom, Color lip, const char* label, int textSize,
                  const std::string& name) {
  return PaintButtonFace(width, height, top, bottom, lip, label, textSize).ToSprite(name);
}

Sprite PaintTitleBackdrop() {
  Picture picture(540, 960);
  picture.Fill(Paint::Vertical(Color::Hex(0x44107A), Color::Hex(0x070B26)));
  // Both glows end in their own colour at zero alpha, so they melt into the gradient without a
  // visible rim. The second is centred 50 pixels below the bottom edge, so only its upper part
  // shows, up to y 550.
  picture.FillCircle({270, 250}, 420, Paint::Radial(Color(0.95f, 0.35f, 0.75f, 0.45f), Color(0.95f, 0.35f, 0.75f, 0.0f)));
  picture.FillCircle({270, 1010}, 460, Paint::Radial(Color(1.0f, 0.75f, 0.2f, 0.42f), Color(1.0f, 0.75f, 0.2f, 0.0f)));
  Sparkles(picture, 70, {0, 0, 540, 960}, 3.2f);
  return picture.ToSprite("Shell.TitleBackdrop");
}

Sprite PaintSunRays() {
  constexpr int SIZE = 900;
  constexpr int RAYS = 20;
  constexpr int BANDS = 7;
  const Vector2 c{SIZE * 0.5f, SIZE * 0.5f};
  Picture picture(SIZE, SIZE);
  // Half the angle of one ray. Twenty rays lie 18 degrees apart and each is 9 degrees wide, so
  // rays and gaps are equal.
  const float halfWidth = PI / static_cast<float>(RAYS) * 0.5f;
  for (int ray = 0; ray < RAYS; ++ray) {
    const float a = 2.0f * PI * static_cast<float>(ray) / static_cast<float>(RAYS);
    for (int band = 0; band < BANDS; ++band) {
      // Each ray fades out toward the rim in steps too fine to see.
      const float r0 = 40.0f + 410.0f * static_cast<float>(band) / BANDS;
      // Equals r0 of the next band, so the bands meet without a gap or an overlap that would show
      // as a brighter ring.
      const float r1 = 40.0f + 410.0f * static_cast<float>(band + 1) / BANDS;
      // Falls in equal steps from 0.34 in the innermost band to about 0.05 in the seventh.
      const float alpha = 0.34f * (1.0f - static_cast<float>(band) / BANDS);
      auto at = [&](float r, float angle) { return Vector2{c.x + r * std::cos(angle), c.y + r * std::sin(angle)}; };
      picture.FillPolygon({at(r0, a - halfWidth), at(r1, a - halfWidth), at(r1, a + halfWidth), at(r0, a + halfWidth)},
                          Color(1.0f, 0.86f, 0.45f, alpha));
    }
  }
  // Drawn over the rays to fill the hole of radius 40 that they leave in the middle and soften
  // where they begin.
  picture.FillCircle(c, 260, Paint::Radial(Color(1.0f, 0.9f, 0.6f, 0.35f), Color(1.0f, 0.9f, 0.6f, 0.0f)));
  return picture.ToSprite("Shell.SunRays");
}

Sprite PaintLogo() {
  constexpr int W = 1000, H = 330;
  Picture picture(W, H);
  const Vector2 centre{W * 0.5f, H * 0.5f};
  TextStyle letters = Style(FontFace::SERIF_BOLD, 250, Color::White());
  // Fitted before the style is copied, so the rim and the face share one size and their letters
  // line up exactly. The white paint is replaced in both copies.
  letters.size = FitText("ZORVEX", letters, W - 80);
  // Three passes: a deep shadowed rim, an orange rim, then the gold face.
  TextStyle rim = letters;
  rim.paint = NIGHT;
  // Wider than the orange outline of 8 drawn over it, so about 10 pixels of dark rim stay visible
  // around the orange.
  rim.outline = 18;
  rim.outlineColor = NIGHT;
  rim.shadowOffset = {0, 12};
  rim.shadowColor = Color(0, 0, 0, 0.5f);
  picture.DrawText("ZORVEX", rim, centre);
  TextStyle face = letters;
  face.paint = Paint::Vertical(GOLD_LIGHT, GOLD_DEEP);
  face.outline = 8;
  face.outlineColor = Color::Hex(0xE8541A);
  picture.DrawText("ZORVEX", face, centre);
  // Glints on the letters.
  picture.FillStar({W * 0.2f, H * 0.26f}, 4, 30, 5, Color(1, 1, 1, 0.95f));
  picture.FillStar({W * 0.79f, H * 0.7f}, 4, 24, 4, Color(1, 1, 1, 0.9f));
  picture.FillStar({W * 0.56f, H * 0.2f}, 4, 16, 3, Color(1, 1, 1, 0.8f));
  return picture.ToSprite("Shell.Logo");
}

Sprite PaintRibbon() {
  constexpr float W = 760, H = 130;
  Picture picture(static_cast<int>(W), static_cast<int>(H));
  const Color red = Color::Hex(0xD7263D), dark = Color::Hex(0x8C1024);
  // The folded tails behind, then the band.
  picture.FillPolygon({{0, 34}, {120, 34}, {120, 120}, {0, 120}, {40, 77}}, dark);
  picture.FillPolygon({{W, 34}, {W - 120, 34}, {W - 120, 120}, {W, 120}, {W - 40, 77}}, dark);
  picture.FillPolygon({{96, 12}, {W - 96, 12}, {W - 96, 104}, {96, 104}}, Paint::Vertical(Color::Hex(0xFF5A6E), red));
  picture.FillRect({96, 12, W - 192, 5}, Color(1, 1, 1, 0.35f));
  TextStyle text = Style(FontFace::SANS_BOLD, 60, Paint::Vertical(GOLD_LIGHT, GOLD), 4, Color::Hex(0x5A0614));
  text.size = FitText("COIN PUSHER", text, W - 250);
  // The band spans y 12 to 104, so its middle is 58, not the middle of the picture.
  picture.DrawText("COIN PUSHER", text, {W * 0.5f, 58});
  return picture.ToSprite("Shell.Ribbon");
}

Sprite PaintTapPrompt() {
  Picture picture(760, 110);
  TextStyle text = Style(FontFace::SANS_BOLD, 58, Paint::Vertical(Color::White(), Color::Hex(0xBFF3FF)), 5,
                         Color::Hex(0x10245A));
  // Leaves 20 pixels at each side of the 760 wide picture for the outline.
  text.size = FitText("TAP A GAME TO PLAY", text, 720);
  text.shadowOffset = {0, 5};
  picture.DrawText("TAP A GAME TO PLAY", text, {380, 55});
  return picture.ToSprite("Shell.TapPrompt");
}

// A coin on the pusher button's left, as its icon.
void CoinIcon(Picture& picture, Vector2 c, float r) {
  picture.FillCircle(c, r, GOLD_DEEP);
  picture.FillCircle(c, r * 0.88f, Paint::Radial(GOLD_LIGHT, GOLD));
  picture.FillStar(c, 5, r * 0.55f, r * 0.23f, Paint::Vertical(Color::White(), GOLD_DEEP));
}

constexpr float ICON_ROOM = 70.0f;

Sprite PaintPusherButton() {
  Picture picture = PaintButtonFace(ShellPictures::BUTTON_WIDTH, ShellPictures::BUTTON_HEIGHT, Color::Hex(0xFFD23F),
                                    Color::Hex(0xF07C12), Color::Hex(0x8A3A05), "PUSHER GAME", 66, ICON_ROOM);
  // Takes off 16 before halving, which lifts the icons 8 above the picture's middle to allow for
  // the lip under the face.
  const float y = (ShellPictures::BUTTON_HEIGHT - 16) * 0.5f;
  // Covers 24 to 100 across, inside the 105 pixels that the label leaves free. A larger coin or a
  // smaller ICON_ROOM could make them touch.
  CoinIcon(picture, {62, y}, 38);
  CoinIcon(picture, {ShellPictures::BUTTON_WIDTH - 62.0f, y}, 38);
  return picture.ToSprite("Shell.PusherButton");
}

// A little seesaw with a ball on it.
void SeesawIcon(Picture& picture, Vector2 c) {
  picture.FillPolygon({{c.x - 40, c.y + 4}, {c.x + 40, c.y - 14}, {c.x + 40, c.y - 4}, {c.x - 40, c.y + 14}}, Color::White());
  picture.FillPolygon({{c.x, c.y + 6}, {c.x - 16, c.y + 34}, {c.x + 16, c.y + 34}}, Color(1, 1, 1, 0.85f));
  picture.FillCircle({c.x + 22, c.y - 26}, 13, Paint::Radial(Color::White(), Color::Hex(0xFF5A6E)));
}

Sprite PaintBetButton() {
  Picture picture = PaintButtonFace(ShellPictures::BUTTON_WIDTH, ShellPictures::BUTTON_HEIGHT, Color::Hex(0x5BC8FF),
                                    Color::Hex(0x2B5FE0), Color::Hex(0x14286E), "BET GAME", 66, ICON_ROOM);
  const float y = (ShellPictures::BUTTON_HEIGHT - 16) * 0.5f;
  // Set at 66, where the coins use 62, because the plank is wider than a coin: its end comes 26
  // from the edge, close to the coin's 24.
  SeesawIcon(picture, {66, y});
  SeesawIcon(picture, {ShellPictures::BUTTON_WIDTH - 66.0f, y});
  return picture.ToSprite("Shell.BetButton");
}

Sprite PaintFooter() {
  Picture picture(700, 60);
  picture.DrawText("QUILLMARSH GAMES", Style(FontFace::SANS_BOLD, 30, Color(1, 1, 1, 0.6f)), {350, 30});
  return picture.ToSprite("Shell.Footer");
}

Sprite PaintFadeCover() {
  // A few pixels are enough because the picture is a plain vertical gradient, and AddFade
  // stretches it over the screen.
  Picture picture(8, 64);
  picture.Fill(Paint::Vertical(Color::Hex(0x0E0A22), Color::Hex(0x03040A)));
  return picture.ToSprite("Shell.FadeCover");
}

Sprite PaintMenuIcon() {
  Picture picture(120, 120);
  const Vector2 c{60, 60};
  picture.FillCircle({60, 64}, 56, Color(0, 0, 0, 0.4f));
  picture.FillCircle(c, 55, GOLD_DEEP);
  picture.FillCircle(c, 50, Paint::Vertical(Color::Hex(0x3B4680), Color::Hex(0x161B3D)));
  picture.OutlineCircle(c, 47, 3, Color(1, 1, 1, 0.35f));
  for (int i = -1; i <= 1; ++i)
    picture.FillRoundedRect({32, 55 + 17.0f * static_cast<float>(i) - 5, 56, 10}, 5, Paint::Vertical(GOLD_LIGHT, GOLD));
  return picture.ToSprite("Shell.MenuIcon");
}

Sprite PaintPanel() {
  const float w = ShellPictures::PANEL_WIDTH, h = ShellPictures::PANEL_HEIGHT;
  Picture picture(ShellPictures::PANEL_WIDTH, ShellPictures::PANEL_HEIGHT);
  const Rect board{8, 8, w - 16, h - 16};
  // The shadow starts 12 lower than the board and runs to the picture's bottom edge, so it shows
  // as a band of 8 under the board. Other painters with a margin at the bottom use it the same
  // way.
  picture.FillRoundedRect({8, 20, w - 16, h - 20}, 56, Color(0, 0, 0, 0.45f));
  picture.FillRoundedRect(board, 56, Paint::Vertical(PANEL_TOP, PANEL_BOTTOM));
  picture.OutlineRoundedRect(board, 56, 8, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  picture.OutlineRoundedRect(board.Inset(16), 42, 2, Color(1, 1, 1, 0.18f));
  // The inset of 60 keeps the glints clear of the gold border and the thin line within it.
  Sparkles(picture, 18, board.Inset(60), 2.0f);
  return picture.ToSprite("Shell.Panel");
}

Sprite PaintPanelHeader() {
  constexpr float W = 560, H = 140;
  Picture picture(static_cast<int>(W), static_cast<int>(H));
  picture.FillRoundedRect({6, 16, W - 12, H - 22}, 40, Color(0, 0, 0, 0.4f));
  // The plate ends at 124 and its shadow, 10 lower, at 134, so both fit in the height of 140. The
  // text uses the plate's centre for that reason.
  const Rect plate{6, 6, W - 12, H - 22};
  picture.FillRoundedRect(plate, 40, Paint::Vertical(Color::Hex(0xFF6B5A), Color::Hex(0xC2183A)));
  picture.OutlineRoundedRect(plate, 40, 5, Paint::Vertical(GOLD_LIGHT, GOLD));
  TextStyle text = Style(FontFace::SANS_BOLD, 76, Paint::Vertical(GOLD_LIGHT, GOLD), 5, Color::Hex(0x5A0614));
  picture.DrawText("MENU", text, plate.Centre());
  return picture.ToSprite("Shell.PanelHeader");
}

Sprite PaintCloseIcon() {
  Picture picture(110, 110);
  const Vector2 c{55, 55};
  picture.FillCircle({55, 59}, 50, Color(0, 0, 0, 0.4f));
  picture.FillCircle(c, 50, Color::White());
  picture.FillCircle(c, 44, Paint::Vertical(Color::Hex(0xFF6B6B), Color::Hex(0xC0152F)));
  const float arm = 22.0f, half = 6.0f;
  for (float s : {1.0f, -1.0f}) {
    // One bar of the cross, corner to corner.
    const Vector2 d{arm * 0.7071f, s * arm * 0.7071f}, n{-half * 0.7071f * s, half * 0.7071f};
    // The corners go round the outline in order; swapping two of them would give a bow-tie shape
    // instead of a bar.
    picture.FillPolygon({c - d + n, c + d + n, c + d - n, c - d - n}, Color::White());
  }
  return picture.ToSprite("Shell.CloseIcon");
}

Sprite PaintSliderTrack() {
  const float w = ShellPictures::SLIDER_WIDTH, h = ShellPictures::SLIDER_HEIGHT, g = ShellPictures::SLIDER_GROOVE;
  Picture picture(ShellPictures::SLIDER_WIDTH, ShellPictures::SLIDER_HEIGHT);
  // The groove is centred in a picture of the full slider height. The space above and below it
  // stays clear but still belongs to the image that takes the slider's presses in AddSlider.
  const Rect groove{2, (h - g) * 0.5f, w - 4, g};
  picture.FillRoundedRect(groove, g * 0.5f, Paint::Vertical(Color::Hex(0x05060F), Color::Hex(0x2A3160)));
  picture.OutlineRoundedRect(groove, g * 0.5f, 2.5f, Color(1, 1, 1, 0.3f));
  return picture.ToSprite("Shell.SliderTrack");
}

Sprite PaintSliderFill() {
  // A plain gradient with no rounded ends or border, so AddSlider can stretch it to any size
  // without distorting a shape.
  Picture picture(16, 24);
  picture.Fill(Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  return picture.ToSprite("Shell.SliderFill");
}

Sprite PaintSliderKnob() {
  Picture picture(84, 84);
  const Vector2 c{42, 42};
  // The shadow's lower edge is at 46 + 38 = 84, exactly the bottom of the picture; moving it
  // further down would cut it off.
  picture.FillCircle({42, 46}, 38, Color(0, 0, 0, 0.45f));
  picture.FillCircle(c, 37, Color::Hex(0x7A4A06));
  picture.FillCircle(c, 33, Paint::Radial(GOLD_LIGHT, GOLD));
  picture.FillCircle({34, 32}, 12, Color(1, 1, 1, 0.55f));
  return picture.ToSprite("Shell.SliderKnob");
}

// Two heads, two stems and a slanted beam, all placed relative to `at`. The second note is 6
// higher than the first, and the beam rises by the same amount to meet both stem tops.
void MusicNote(Picture& picture, Vector2 at, Color color) {
  picture.FillCircle({at.x - 14, at.y + 16}, 11, color);
  picture.FillCircle({at.x + 16, at.y + 10}, 11, color);
  picture.FillRect({at.x - 6, at.y - 26, 5, 42}, color);
  picture.FillRect({at.x + 24, at.y - 32, 5, 42}, color);
  picture.FillPolygon({{at.x - 6, at.y - 26}, {at.x + 29, at.y - 32}, {at.x + 29, at.y - 22}, {at.x - 6, at.y - 16}}, color);
}

void Speaker(Picture& picture, Vector2 at, Color color) {
  picture.FillRect({at.x - 26, at.y - 10, 14, 20}, color);
  picture.FillPolygon({{at.x - 14, at.y - 10}, {at.x + 2, at.y - 24}, {at.x + 2, at.y + 24}, {at.x - 14, at.y + 10}}, color);
  for (int i = 0; i < 3; ++i)
    picture.FillRoundedRect({at.x + 10 + 9.0f * static_cast<float>(i), at.y - 6 - 6.0f * static_cast<float>(i), 5,
                             12 + 12.0f * static_cast<float>(i)},
                            2.5f, color);
}

// A double arrow between two stops. The arrow tips reach 30 to either side, which is where the
// stops begin.
void SideArrows(Picture& picture, Vector2 at, Color color) {
  picture.FillRect({at.x - 18, at.y - 4, 36, 8}, color);
  picture.FillPolygon({{at.x - 30, at.y}, {at.x - 14, at.y - 14}, {at.x - 14, at.y + 14}}, color);
  picture.FillPolygon({{at.x + 30, at.y}, {at.x + 14, at.y - 14}, {at.x + 14, at.y + 14}}, color);
  picture.FillRect({at.x - 34, at.y - 20, 4, 40}, color);
  picture.FillRect({at.x + 30, at.y - 20, 4, 40}, color);
}

Sprite PaintRowCaption(ShellPictures::Row row) {
  Picture picture(560, 80);
  const Vector2 icon{40, 40};
  const Paint gold = Paint::Vertical(GOLD_LIGHT, GOLD);
  // The default serves the MUSIC case, which does not set it; the other rows replace it.
  const char* words = "MUSIC";
  switch (row) {
    case ShellPictures::Row::MUSIC: MusicNote(picture, icon, GOLD); break;
    case ShellPictures::Row::SOUND:
      Speaker(picture, icon, GOLD);
      words = "SOUND";
      break;
    case ShellPictures::Row::SIDE:
      // The side setting is the game's difficulty: the further back the
      // side pieces stand, the more of the side edges is open to lose coins
      // over (docs/balance.md has the figures).
      SideArrows(picture, icon, GOLD);
      words = "DIFFICULTY";
      break;
  }
  TextStyle text = Style(FontFace::SANS_BOLD, 48, gold, 3, Color::Hex(0x0B0E24));
  // Left-aligned so that the captions start at one x in every row. The icons are centred at 40 and
  // reach at most 74, so 96 leaves them clear.
  picture.DrawText(words, text, {96, 42}, TextAlign::LEFT);
  // The sprite's name is built from the visible word, so the side row is called
  // "Shell.Caption.DIFFICULTY", and rewording a caption renames its sprite.
  return picture.ToSprite(std::string("Shell.Caption.") + words);
}

Sprite PaintSmallWord(const char* word) {
  Picture picture(180, 44);
  picture.DrawText(word, Style(FontFace::SANS_BOLD, 26, Color(0.75f, 0.8f, 1.0f, 0.8f)), {90, 22});
  return picture.ToSprite(std::string("Shell.Word.") + word);
}

// The game's version, small and quiet, at the foot of the menu's board.
Sprite PaintVersionLine() {
  Picture picture(420, 44);
  // The text is drawn at a fixed size without FitText, so a longer GAME_VERSION has to fit the 420
  // pixels as it stands.
  picture.DrawText(std::string("VERSION ") + GAME_VERSION, Style(FontFace::SANS_BOLD, 26, Color(0.75f, 0.8f, 1.0f, 0.8f)),
                   {210, 22});
  return picture.ToSprite("Shell.VersionLine");
}

Sprite PaintComingSoonBoard() {
  constexpr float W = 900, H = 620;
  Picture picture(static_cast<int>(W), static_cast<int>(H));
  const Rect board{8, 8, W - 16, H - 16};
  picture.FillRoundedRect({8, 22, W - 16, H - 22}, 60, Color(0, 0, 0, 0.45f));
  picture.FillRoundedRect(board, 60, Paint::Vertical(Color::Hex(0x2B5FE0), Color::Hex(0x111A52)));
  picture.OutlineRoundedRect(board, 60, 8, Paint::Vertical(Color::Hex(0xBFEFFF), Color::Hex(0x3A7BFF)));
  // Five little seesaws along the bottom, one per round to come.
  for (int i = 0; i < 5; ++i) {
    // The centres run from 130 to 770 in steps of 160, which puts the third at 450, the middle of
    // the board.
    const float x = 130.0f + 160.0f * static_cast<float>(i);
    // The parity of `i` alternates the lean: the first has its right end down, with 486 at the
    // left and 514 at the right, and the next is its mirror image.
    const float tilt = (i % 2 ? 1.0f : -1.0f) * 14.0f;
    picture.FillPolygon({{x - 60, 500 + tilt}, {x + 60, 500 - tilt}, {x + 60, 512 - tilt}, {x - 60, 512 + tilt}},
                        Color(1, 1, 1, 0.55f));
    // The support's tip at 506 is inside the plank, which covers 500 to 512 at its middle
    // whichever way it leans, so one shape suits both.
    picture.FillPolygon({{x, 506}, {x - 16, 540}, {x + 16, 540}}, Color(1, 1, 1, 0.4f));
  }
  TextStyle title = Style(FontFace::SERIF_BOLD, 130, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP), 7, NIGHT);
  title.shadowOffset = {0, 8};
  picture.DrawText("BET GAME", title, {W * 0.5f, 175});
  TextStyle soon = Style(FontFace::SANS_BOLD, 84, Color::White(), 5, Color::Hex(0x0B1240));
  picture.DrawText("COMING SOON", soon, {W * 0.5f, 330});
  picture.DrawText("Five seesaws, five rounds, one jackpot.", Style(FontFace::SANS, 34, Color(0.85f, 0.92f, 1.0f, 0.9f)),
                   {W * 0.5f, 430});
  return picture.ToSprite("Shell.ComingSoon");
}

// Painting happens in the member initialisers, so constructing a Library paints everything, in the
// order of declaration. A new picture needs a painter, a member here and an accessor below.
struct Library {
  Sprite titleBackdrop = PaintTitleBackdrop();
  Sprite sunRays = PaintSunRays();
  Sprite logo = PaintLogo();
  Sprite ribbon = PaintRibbon();
  Sprite tapPrompt = PaintTapPrompt();
  Sprite pusherButton = PaintPusherButton();
  Sprite betButton = PaintBetButton();
  Sprite footer = PaintFooter();
  Sprite fadeCover = PaintFadeCover();
  Sprite menuIcon = PaintMenuIcon();
  Sprite panel = PaintPanel();
  Sprite panelHeader = PaintPanelHeader();
  Sprite closeIcon = PaintCloseIcon();
  Sprite sliderTrack = PaintSliderTrack();
  Sprite sliderFill = PaintSliderFill();
  Sprite sliderKnob = PaintSliderKnob();
  Sprite captionMusic = PaintRowCaption(ShellPictures::Row::MUSIC);
  Sprite captionSound = PaintRowCaption(ShellPictures::Row::SOUND);
  Sprite captionSide = PaintRowCaption(ShellPictures::Row::SIDE);
  Sprite sideFront = PaintSmallWord("FRONT");
  Sprite sideBack = PaintSmallWord("BACK");
  Sprite titleButton = ButtonFace(ShellPictures::SMALL_BUTTON_WIDTH, ShellPictures::SMALL_BUTTON_HEIGHT,
                                  Color::Hex(0x7FD0FF), Color::Hex(0x2F6BE8), Color::Hex(0x14286E), "TITLE", 54,
                                  "Shell.TitleButton");
  Sprite versionLine = PaintVersionLine();
  Sprite shareButton = ButtonFace(ShellPictures::SMALL_BUTTON_WIDTH, ShellPictures::SMALL_BUTTON_HEIGHT,
                                  Color::Hex(0x8CF08A), Color::Hex(0x1FA24A), Color::Hex(0x0B5224), "SHARE", 54,
                                  "Shell.ShareButton");
  Sprite comingSoon = PaintComingSoonBoard();
  Sprite backButton = ButtonFace(ShellPictures::BUTTON_WIDTH, ShellPictures::BUTTON_HEIGHT, Color::Hex(0xFFD23F),
                                 Color::Hex(0xF07C12), Color::Hex(0x8A3A05), "BACK TO TITLE", 60, "Shell.BackButton");
};

const Library& Pictures() {
  // A function-local static is constructed once, on the first call, and the language makes other
  // threads wait for it to finish. That first call carries the whole cost of painting, even if
  // just one picture is wanted.
  static const Library library;
  return library;
}

}  // namespace

// The accessors return references to members of the static Library, so their addresses stay the
// same while the program runs. Shell.cpp depends on this when it passes those addresses to Image
// components.
const Sprite& ShellPictures::TitleBackdrop() { return Pictures().titleBackdrop; }
const Sprite& ShellPictures::SunRays() { return Pictures().sunRays; }
const Sprite& ShellPictures::Logo() { return Pictures().logo; }
const Sprite& ShellPictures::Ribbon() { return Pictures().ribbon; }
const Sprite& ShellPictures::TapPrompt() { return Pictures().tapPrompt; }
const Sprite& ShellPictures::PusherButton() { return Pictures().pusherButton; }
const Sprite& ShellPictures::BetButton() { return Pictures().betButton; }
const Sprite& ShellPictures::Footer() { return Pictures().footer; }
const Sprite& ShellPictures::FadeCover() { return Pictures().fadeCover; }
const Sprite& ShellPictures::MenuIcon() { return Pictures().menuIcon; }
const Sprite& ShellPictures::Panel() { return Pictures().panel; }
const Sprite& ShellPictures::PanelHeader() { return Pictures().panelHeader; }
const Sprite& ShellPictures::CloseIcon() { return Pictures().closeIcon; }
const Sprite& ShellPictures::SliderTrack() { return Pictures().sliderTrack; }
const Sprite& ShellPictures::SliderFill() { return Pictures().sliderFill; }
const Sprite& ShellPictures::SliderKnob() { return Pictures().sliderKnob; }
const Sprite& ShellPictures::RowCaption(Row row) {
  switch (row) {
    case Row::MUSIC: return Pictures().captionMusic;
    case Row::SOUND: return Pictures().captionSound;
    case Row::SIDE: return Pictures().captionSide;
  }
  // Reached when no case matches, so a Row value added without a case here would show the music
  // caption.
  return Pictures().captionMusic;
}
const Sprite& ShellPictures::SideEndFront() { return Pictures().sideFront; }
const Sprite& ShellPictures::SideEndBack() { return Pictures().sideBack; }
const Sprite& ShellPictures::TitleButton() { return Pictures().titleButton; }
const Sprite& ShellPictures::ShareButton() { return Pictures().shareButton; }
const Sprite& ShellPictures::VersionLine() { return Pictures().versionLine; }
const Sprite& ShellPictures::ComingSoonBoard() { return Pictures().comingSoon; }
const Sprite& ShellPictures::BackButton() { return Pictures().backButton; }
// Builds the Library and drops the reference, so a caller can choose when the painting cost is
// paid. Calling it again does no further work.
void ShellPictures::MakeAll() { Pictures(); }

}  // namespace zorvex::scenes
