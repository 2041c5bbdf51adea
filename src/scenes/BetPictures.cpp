/*
 * Paints the bet game's sprites in code and hands them out by reference or as tables of pointers.
 * The first request for anything but a bet button builds the single Painted object, which draws
 * all its pictures at once; later requests only look them up. Bet buttons are apart: each amount
 * is painted when first asked for and kept in a map. Both stores last until the program ends, so
 * callers may hold on to the pointers, provided nothing here moves or replaces a sprite after it
 * is painted.
 */
#include "scenes/BetPictures.h"

#include <map>
#include <string>

#include "engine/render/Picture.h"
#include "scenes/Lettering.h"

namespace zorvex::scenes {
namespace {

using lettering::FitText;
using lettering::Style;

const Color NIGHT = Color::Hex(0x12052A);
const Color GOLD_LIGHT = Color::Hex(0xFFF6C4);
const Color GOLD_DEEP = Color::Hex(0xC9780F);

// A sign's text in light letters on a plate of a deeper shade of its
// pocket's colour (blue, red, orange or green, as the pocket's walls).
struct SignLook {
  // Kept as a pointer, not copied: give it a string literal or other text that outlives every use
  // of the look.
  const char* text;
  // 0xRRGGBB, the two ends of the plate's vertical gradient.
  uint32_t top;
  uint32_t bottom;
};

const SignLook OUT_SIGN{"OUT", 0x3050FF, 0x0A1370};
const SignLook NEXT_SIGN{"NEXT", 0xFF3040, 0x7A0010};
const SignLook JPC_SIGN{"JPC", 0xFF3040, 0x7A0010};
const SignLook X1_SIGN{"×1", 0x22C844, 0x06501A};
const SignLook X3_SIGN{"×3", 0x22C844, 0x06501A};
const SignLook X5_SIGN{"×5", 0x22C844, 0x06501A};
const SignLook X5_BLUE_SIGN{"×5", 0x3050FF, 0x0A1370};
const SignLook X10_SIGN{"×10", 0x22C844, 0x06501A};
const SignLook HIDDEN_SIGN{"×?", 0xFFB020, 0x8A4A00};
const SignLook JP1_SIGN{"JP×1", 0x22C844, 0x06501A};
const SignLook JP3_SIGN{"JP×3", 0xFFB020, 0x8A4A00};
const SignLook JP6_SIGN{"JP×6", 0xFF3040, 0x7A0010};
// Same word as OUT_SIGN on a darker blue; round 1 holds both, at different indexes.
const SignLook JP_OUT_SIGN{"OUT", 0x1A2A9A, 0x060A40};
// Indexed by the count less one. These plates start pale at the top, so the dark edge round the
// light letters matters more here than on the other signs.
const SignLook OUT_COUNT_SIGNS[3] = {{"1 OUT", 0xFFFFFF, 0x9AA7FF}, {"2 OUT", 0xFFF0A0, 0xFFB020},
                                      {"3 OUT", 0xFFB0B0, 0xFF3040}};

Sprite PaintSign(const SignLook& look, const std::string& name) {
  const float w = BetPictures::SIGN_WIDTH, h = BetPictures::SIGN_HEIGHT;
  Picture picture(BetPictures::SIGN_WIDTH, BetPictures::SIGN_HEIGHT);
  // The inset of 6 leaves a clear margin round the plate for its outline: 358 x 138 within the 370
  // x 150 picture.
  const Rect plate{6, 6, w - 12, h - 12};
  picture.FillRoundedRect(plate, 26, Paint::Vertical(Color::Hex(look.top), Color::Hex(look.bottom)));
  picture.OutlineRoundedRect(plate, 26, 7, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  TextStyle text = Style(FontFace::SANS_BOLD, 112, Paint::Vertical(Color::White(), GOLD_LIGHT), 6, NIGHT);
  // The 112 above is only a starting size; FitText's answer for a width of 330 replaces it, so
  // "OUT COUNT"-like longer labels and "×1" can share this code.
  text.size = FitText(look.text, text, w - 40);
  picture.DrawText(look.text, text, {w * 0.5f, h * 0.52f});
  return picture.ToSprite("BetSign." + name);
}

// Each seesaw's pictures at the indexes its patterns name; an index no
// pattern uses repeats the first picture.
std::vector<SignLook> SignsOf(int round) {
  // The position in each list is the pattern index, so inserting or reordering entries changes
  // which sign a pocket shows. In round 3, for example, index 2 is "×?" and index 7 is "OUT".
  switch (round) {
    case 1: return {OUT_SIGN, NEXT_SIGN, OUT_SIGN, JP1_SIGN, JP3_SIGN, OUT_SIGN, JP_OUT_SIGN,
                    OUT_COUNT_SIGNS[0], OUT_COUNT_SIGNS[1], OUT_COUNT_SIGNS[2]};
    case 2: return {OUT_SIGN, NEXT_SIGN, X1_SIGN, OUT_SIGN, OUT_SIGN, JP1_SIGN, JP3_SIGN, JP6_SIGN};
    case 3: return {X3_SIGN, NEXT_SIGN, HIDDEN_SIGN, X3_SIGN, JP1_SIGN, JP3_SIGN, JP6_SIGN, OUT_SIGN};
    case 4: return {X5_SIGN, NEXT_SIGN, HIDDEN_SIGN, X5_SIGN, JP1_SIGN, JP3_SIGN, JP6_SIGN};
    // Round 5 lands here, with "JPC" at index 1 where the other rounds have "NEXT".
    default: return {X5_BLUE_SIGN, JPC_SIGN, X10_SIGN, HIDDEN_SIGN, X5_BLUE_SIGN, JP1_SIGN, JP3_SIGN, JP6_SIGN};
  }
}

// The pointers aim into this object's own sprites. Moving it keeps them good, because the vector's
// storage moves along; a copy would still point at the original's sprites.
struct RoundSigns {
  std::vector<Sprite> sprites;
  std::vector<const Sprite*> pointers;
};

RoundSigns PaintRoundSigns(int round) {
  RoundSigns signs;
  const std::vector<SignLook> looks = SignsOf(round);
  signs.sprites.reserve(looks.size());
  // The name carries round and index, so round 3's "×?" is "BetSign.R3.2". A look listed twice is
  // painted twice, under two names.
  for (size_t i = 0; i < looks.size(); ++i)
    signs.sprites.push_back(PaintSign(looks[i], "R" + std::to_string(round) + "." + std::to_string(i)));
  // Addresses are taken only once the vector is full, as growing it could move the sprites.
  for (const Sprite& sprite : signs.sprites) signs.pointers.push_back(&sprite);
  return signs;
}

// A wide plate with a neon edge, the cabinet's look, and one or two lines.
Sprite PaintPlate(int width, int height, uint32_t neon, const char* line1, const char* line2,
                  const std::string& name) {
  // Corners, text sizes and text heights are all shares of h, so one routine serves plates from
  // 104 to 170 high.
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  Picture picture(width, height);
  const Rect plate{8, 8, w - 16, h - 16};
  picture.FillRoundedRect(plate, h * 0.3f, Paint::Vertical(Color::Hex(0x3C1468), Color::Hex(0x12052A)));
  picture.OutlineRoundedRect(plate, h * 0.3f, 6, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  picture.OutlineRoundedRect(plate.Inset(11), h * 0.22f, 3, Color::Hex(neon));
  const Paint gold = Paint::Vertical(GOLD_LIGHT, Color::Hex(0xF5B52E));
  // A null line2 selects the single centred line. At the prompt's height of 104 that line starts
  // at size 62; with two lines they start at 37 and 22, centred at about y 37 and 75.
  if (!line2) {
    TextStyle text = Style(FontFace::SANS_BOLD, static_cast<int>(h * 0.6f), gold, 4, NIGHT);
    text.size = FitText(line1, text, w - 60);
    picture.DrawText(line1, text, {w * 0.5f, h * 0.52f});
  } else {
    TextStyle big = Style(FontFace::SANS_BOLD, static_cast<int>(h * 0.36f), gold, 4, NIGHT);
    big.size = FitText(line1, big, w - 60);
    picture.DrawText(line1, big, {w * 0.5f, h * 0.36f});
    TextStyle small = Style(FontFace::SANS_BOLD, static_cast<int>(h * 0.22f), Color::Hex(neon), 2, NIGHT);
    small.size = FitText(line2, small, w - 60);
    picture.DrawText(line2, small, {w * 0.5f, h * 0.72f});
  }
  return picture.ToSprite(name);
}

Sprite PaintCountDigit(int digit) {
  Picture picture(96, 120);
  picture.FillCircle({48, 60}, 44, Paint::Radial(Color::Hex(0x3C1468), Color::Hex(0x12052A)));
  picture.OutlineCircle({48, 60}, 44, 5, Color::Hex(0x38E1FF));
  TextStyle style = Style(FontFace::SANS_MONO_BOLD, 70, Paint::Vertical(Color::White(), Color::Hex(0xFFE27A)), 3,
                          NIGHT);
  picture.DrawText(std::to_string(digit), style, {48, 62});
  return picture.ToSprite("BetCount" + std::to_string(digit));
}

// The sign of the amount picks the look: above zero gives a green button with "+", anything else a
// red one with "−".
Sprite PaintBetButton(int amount) {
  const float w = BetPictures::BET_BUTTON_WIDTH, h = BetPictures::BET_BUTTON_HEIGHT;
  Picture picture(BetPictures::BET_BUTTON_WIDTH, BetPictures::BET_BUTTON_HEIGHT);
  // The height gives up 18, not 12, to make room for the shadow: the face ends at y 98 and the
  // shadow, 10 lower, at 108 of 110.
  const Rect face{6, 6, w - 12, h - 18};
  const bool up = amount > 0;
  picture.FillRoundedRect({face.x, face.y + 10, face.width, face.height}, 24, Color(0, 0, 0, 0.45f));
  picture.FillRoundedRect(face, 24,
                          up ? Paint::Vertical(Color::Hex(0x5CE07A), Color::Hex(0x127A2C))
                             : Paint::Vertical(Color::Hex(0xFF7A6A), Color::Hex(0x9A1A10)));
  picture.OutlineRoundedRect(face, 24, 5, Paint::Vertical(GOLD_LIGHT, GOLD_DEEP));
  // The minus is written as its own character, so the number after it is made positive first: -100
  // reads "−100". The sprite's name below keeps the plain signed number.
  const std::string text = (up ? "+" : "−") + std::to_string(up ? amount : -amount);
  TextStyle style = Style(FontFace::SANS_BOLD, 56, Color::White(), 4, NIGHT);
  style.size = FitText(text, style, w - 36);
  picture.DrawText(text, style, {w * 0.5f, face.y + face.height * 0.5f});
  return picture.ToSprite("BetButton" + std::to_string(amount));
}

// The sign over the pocket an OUT landing fell in: white letters on a red
// plate with a white rim, unlike every pocket's label (the OUT pockets are
// blue), so it reads as what just happened, not as one more label.
Sprite PaintOutLanding() {
  // BetSeeSaws scales this picture by 1.5 and counts on 400 x 170 for its size in the world, so
  // change the two together.
  constexpr int width = 400, height = 170;
  const float w = width, h = height;
  Picture picture(width, height);
  const Rect plate{8, 8, w - 16, h - 16};
  picture.FillRoundedRect(plate, h * 0.3f, Paint::Vertical(Color::Hex(0xFF4B4B), Color::Hex(0x9A0A14)));
  picture.OutlineRoundedRect(plate, h * 0.3f, 8, Color::White());
  TextStyle text = Style(FontFace::SANS_BOLD, 120, Color::White(), 7, Color::Hex(0x3A0008));
  text.size = FitText("OUT", text, w - 80);
  picture.DrawText("OUT", text, {w * 0.5f, h * 0.53f});
  return picture.ToSprite("BetOutLanding");
}

// Holds sprites beside pointers to them, so it must stay where it was built; All() keeps the only
// one.
struct Painted {
  std::array<Sprite, game::BetTapToStart::INFO_COUNT> prompt;
  std::array<const Sprite*, game::BetTapToStart::INFO_COUNT> promptPointers{};
  std::array<Sprite, 10> digits;
  std::array<const Sprite*, 10> digitPointers{};
  std::array<RoundSigns, 5> signs;
  std::array<Sprite, 5> plates;
  Sprite noCoins;
  Sprite betAboveCoins;
  Sprite outLanding;

  Painted() {
    const int w = BetPictures::PROMPT_WIDTH, h = BetPictures::PROMPT_HEIGHT;
    prompt[0] = PaintPlate(w, h, 0x38E1FF, "TAP TO START", nullptr, "BetPrompt.Tap");
    prompt[1] = PaintPlate(w, h, 0xFF4FD8, "JACKPOT CHANCE!", "after the balls in play", "BetPrompt.ChanceWaits");
    prompt[2] = PaintPlate(w, h, 0x9AA7B8, "GET READY", nullptr, "BetPrompt.Locked");
    prompt[3] = PaintPlate(w, h, 0xFF4FD8, "JACKPOT CHANCE!", "tap to start: free", "BetPrompt.ChanceReady");
    // Takes the address of every slot, painted or not: a new INFO value needs its own picture
    // above, at the matching index.
    for (size_t i = 0; i < prompt.size(); ++i) promptPointers[i] = &prompt[i];
    for (int d = 0; d < 10; ++d) {
      digits[static_cast<size_t>(d)] = PaintCountDigit(d);
      digitPointers[static_cast<size_t>(d)] = &digits[static_cast<size_t>(d)];
    }
    for (int r = 1; r <= 5; ++r) {
      signs[static_cast<size_t>(r - 1)] = PaintRoundSigns(r);
      const std::string label = "ROUND " + std::to_string(r);
      plates[static_cast<size_t>(r - 1)] = PaintPlate(300, 110, r == 5 ? 0xFF4FD8 : 0x38E1FF, label.c_str(), nullptr,
                                                     "BetRound" + std::to_string(r));
    }
    noCoins = PaintPlate(760, 170, 0xFF5E7A, "NO COINS LEFT", "win coins on the PUSHER GAME", "BetNotice.NoCoins");
    betAboveCoins = PaintPlate(760, 170, 0xFFB020, "NOT ENOUGH COINS", "lower the bet to play", "BetNotice.BetAbove");
    outLanding = PaintOutLanding();
  }
};

const Painted& All() {
  // Built on the first call, which paints all 41 pocket signs and the rest in one go, so that call
  // costs far more than later ones.
  static const Painted painted;
  return painted;
}

}  // namespace

const std::array<const Sprite*, game::BetTapToStart::INFO_COUNT>& BetPictures::PromptPictures() { return All().promptPointers; }
const std::array<const Sprite*, 10>& BetPictures::CountDigits() { return All().digitPointers; }

const std::vector<const Sprite*>& BetPictures::PocketSigns(int round) {
  // Out-of-range rounds are clamped, not refused: 0 gives round 1's signs and 9 gives round 5's.
  const int r = round < 1 ? 1 : (round > 5 ? 5 : round);
  return All().signs[static_cast<size_t>(r - 1)].pointers;
}

const Sprite& BetPictures::RoundPlate(int round) {
  const int r = round < 1 ? 1 : (round > 5 ? 5 : round);
  return All().plates[static_cast<size_t>(r - 1)];
}

const Sprite& BetPictures::BetButton(int amount) {
  // A map keeps its entries in place as others are added, so a reference returned earlier stays
  // good; a vector here would break that.
  static std::map<int, Sprite> buttons;
  auto it = buttons.find(amount);
  if (it == buttons.end()) it = buttons.emplace(amount, PaintBetButton(amount)).first;
  return it->second;
}

const Sprite& BetPictures::NoCoinsNotice() { return All().noCoins; }
const Sprite& BetPictures::OutLanding() { return All().outLanding; }
const Sprite& BetPictures::BetAboveCoinsNotice() { return All().betAboveCoins; }

}  // namespace zorvex::scenes
