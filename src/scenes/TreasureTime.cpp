/*
 * Draws the pictures of the treasure game in code and registers a template that builds its
 * overlay. The card faces and the board are drawn on first use and kept in function-local statics,
 * so every overlay shares them. BuildOverlay makes the board and the cards, hands both to a
 * TreasureGame along with the sprites, and leaves them disabled for the game to show. A press on a
 * card goes back to that game as the card's index.
 */
#include "scenes/TreasureTime.h"

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPart.h"
#include "game/bonus/TreasureGame.h"
#include "scenes/Lettering.h"

namespace zorvex::scenes {
namespace {

using HIT = game::TreasureGame::HIT;

// The cards: five rows of three, as wide as the tally's pictures are drawn.
constexpr int COLUMNS = 3;
// A card is stretched from a 256 by 128 picture to 300 by 150. Both are two to one, so the
// lettering and the star keep their proportions; change one size and the other has to follow.
constexpr float CARD_WIDTH = 300.0f;
constexpr float CARD_HEIGHT = 150.0f;
// Measured from centre to centre: 330 leaves 30 between cards 300 wide, and 170 leaves 20 between
// cards 150 high. The three columns span 2 * 330 + 300 = 960, less than the board's 1040.
constexpr float COLUMN_SPACING = 330.0f;
constexpr float ROW_SPACING = 170.0f;
constexpr float TOP_ROW_Y = 300.0f;
constexpr float PICTURE_WIDTH = 256.0f;
constexpr float PICTURE_HEIGHT = 128.0f;

Picture Face(Color top, Color bottom) {
  Picture picture(static_cast<int>(PICTURE_WIDTH), static_cast<int>(PICTURE_HEIGHT));
  picture.FillRoundedRect({4, 4, PICTURE_WIDTH - 8, PICTURE_HEIGHT - 8}, 18, Paint::Vertical(top, bottom));
  picture.OutlineRoundedRect({4, 4, PICTURE_WIDTH - 8, PICTURE_HEIGHT - 8}, 18, 4.0f, Color::Hex(0xF5C542));
  return picture;
}

void Caption(Picture& picture, const char* text, int size, Color top, Color bottom) {
  TextStyle style;
  style.size = size;
  style.paint = Paint::Vertical(top, bottom);
  style.outline = 4;
  style.outlineColor = Color::Hex(0x2A1000);
  picture.DrawText(text, style, {PICTURE_WIDTH * 0.5f, PICTURE_HEIGHT * 0.5f});
}

Sprite Prize(const char* name, const char* text, int size, uint32_t top, uint32_t bottom) {
  Picture picture = Face(Color::Hex(top), Color::Hex(bottom));
  Caption(picture, text, size, Color::Hex(0xFFF6C8), Color::Hex(0xF0A21A));
  return picture.ToSprite(std::string("Treasure.") + name);
}

Sprite CardBack() {
  Picture picture = Face(Color::Hex(0x4A2A8C), Color::Hex(0x1E1046));
  picture.FillStar({PICTURE_WIDTH * 0.5f, PICTURE_HEIGHT * 0.5f}, 5, 44.0f, 19.0f,
                   Paint::Radial(Color::Hex(0xFFF6C8), Color::Hex(0xF0A21A)));
  return picture.ToSprite("Treasure.Closed");
}

// By the game's picture index: 0 the closed card, then WIN10 to FIN.
const std::array<Sprite, game::TreasureGame::PICTURE_COUNT>& Pictures() {
  // The order is the game's picture index, so a new prize must go where the game expects it. The
  // game keeps pointers to these elements, which hold because the array is static and never
  // changes after the first call.
  static const std::array<Sprite, game::TreasureGame::PICTURE_COUNT> pictures{
      CardBack(),
      Prize("Win10", "+10", 72, 0x2E7D32, 0x0F3D12),
      Prize("Win20", "+20", 72, 0x1565C0, 0x0A2F5C),
      Prize("Win50", "+50", 72, 0xC62828, 0x5C0A0A),
      Prize("Jpc", "JACKPOT CHANCE", 24, 0x6A1B9A, 0x2A0A40),
      Prize("X2", "x2", 84, 0xEF6C00, 0x6A2A00),
      Prize("SuperFever", "SUPER FEVER", 36, 0xAD1457, 0x4A0820),
      Prize("Fin", "FIN", 72, 0x37474F, 0x101820),
  };
  return pictures;
}

const Sprite& Board() {
  static const Sprite board = [] {
    constexpr float W = 1040.0f, H = 1500.0f;
    Picture picture(static_cast<int>(W), static_cast<int>(H));
    picture.FillRoundedRect({8, 8, W - 16, H - 16}, 48, Paint::Vertical(Color::Hex(0x1C0F3A, 0.94f), Color::Hex(0x0A0618, 0.94f)));
    picture.OutlineRoundedRect({8, 8, W - 16, H - 16}, 48, 8.0f, Paint::Horizontal(Color::Hex(0xF5C542), Color::Hex(0xFF7A3D)));
    const TextStyle title = lettering::Style(FontFace::SERIF_BOLD, 84,
                                             Paint::Vertical(Color::Hex(0xFFF6C8), Color::Hex(0xE8850C)), 6, Color::Hex(0x4A1400));
    picture.DrawText("TREASURE TIME", title, {W * 0.5f, 90.0f});
    const TextStyle hint = lettering::Style(FontFace::SANS, 36, Color::Hex(0xE8E0FF));
    picture.DrawText("Tap a card: FIN ends the game", hint, {W * 0.5f, H - 60.0f});
    return picture.ToSprite("Treasure.Board");
  }();
  return board;
}

Object& BuildOverlay(Scene& scene) {
  Object& overlay = scene.CreateObject("TreasureTime");
  Object& board = scene.CreateObject("TreasureBoard", &overlay);
  board.GetTransform().SetLocalPosition({0.0f, 40.0f, 0.0f});
  // Only a picture: a press between the cards reaches what lies under the
  // board, which during the voxel lottery that holds the game drops nothing.
  Image& back = board.AddComponent<Image>(&Board(), Vector2{});
  back.SetNativeSize();
  back.takesPresses = false;
  back.SetEnabled(false);  // the game shows it with the cards
  board.AddComponent<LayoutPart>("treasure board", LayoutPart::Kind::FIELD);

  game::TreasureGame& game = overlay.AddComponent<game::TreasureGame>();
  game.board = board;
  for (size_t k = 0; k < Pictures().size(); ++k) game.treasureSprite[k] = &Pictures()[k];
  // The listener holds a Ref and asks it for the game at each press, so a press that finds no game
  // does nothing.
  const Ref<game::TreasureGame> gameRef = game;
  for (int i = 0; i < game::TreasureGame::CARD_COUNT; ++i) {
    Object& card = scene.CreateObject(std::string(TREASURE_CARD) + std::to_string(i), &overlay);
    // Card 7 has 7 % 3 - 1 = 0 and 7 / 3 = 2, which puts it at x 0 and y 300 - 2 * 170 = -40. The
    // column is centred by the - 1, which fits three columns only.
    const float x = static_cast<float>(i % COLUMNS - 1) * COLUMN_SPACING;
    const float y = TOP_ROW_Y - static_cast<float>(i / COLUMNS) * ROW_SPACING;
    card.GetTransform().SetLocalPosition({x, y, 0.0f});
    Image& image = card.AddComponent<Image>(&Pictures()[0], Vector2{CARD_WIDTH, CARD_HEIGHT});
    image.SetEnabled(false);  // the game shows the cards as they slide in
    card.AddComponent<Button>().AddListener([gameRef, i] {
      if (game::TreasureGame* g = gameRef.Get()) g->OnSelectButton(i);
    });
    game.treasureButton[static_cast<size_t>(i)] = card;
  }
  return overlay;
}

}  // namespace

void RegisterTreasureTime() { Resources::Register(TREASURE_TIME_TEMPLATE, BuildOverlay); }

}  // namespace zorvex::scenes
