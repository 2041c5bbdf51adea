#pragma once
// The slot's pictures, painted from code on first use (see
// engine/render/Picture.h) and kept for the process, so sprite renderers may
// point at them freely: the nine card faces, the back of a card, the stock
// lamp and the panel the row stands on.
//
// The cards are of the cabinet's family: a gold-edged night-purple card with
// a neon line of its own colour round the face, one bold symbol in the
// middle and its name below. They are drawn white and lit; the slot's lamp
// dims them by their tint, so a picture must read when bright and when dim.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/slot/Slot.h"

namespace zorvex::scenes {

class SlotPictures {
 public:
  static constexpr int CARD_WIDTH = 200;
  static constexpr int CARD_HEIGHT = 272;
  static constexpr int LAMP_SIZE = 64;
  static constexpr int PANEL_WIDTH = 1024;

  // A card face by symbol index (game::Slot::SYMBOL_MISS ...; others are clamped).
  static const Sprite& Symbol(int32_t index);
  // The nine, by index, as the slot takes them.
  static const std::array<const Sprite*, game::Slot::SYMBOL_COUNT>& Symbols();
  // What a card's back face carries before its first turn.
  static const Sprite& CardBack();
  // One stock lamp, lit; the slot greys out the empty places by their tint.
  static const Sprite& StockLamp();

  // Where the panel's features go, in fractions of the panel from its top
  // left corner: the dark window the cards are seen against and the sockets
  // of the stock lamps.
  struct PanelMarks {
    float aspect = 2.0f;  // width over height
    float windowTop = 0.0f;
    float windowBottom = 0.0f;
    float windowLeft = 0.0f;
    float windowRight = 0.0f;
    float lampRow = 0.0f;
    std::array<float, game::Slot::STOCK_LAMP_COUNT> lampX{};
    float lampSize = 0.0f;  // of the panel's width
  };
  // The panel, painted afresh; the scene keeps it.
  static std::shared_ptr<const Texture> PaintPanel(const PanelMarks& marks);

  // Paints the cards and lamps now rather than on first use.
  static void MakeAll();
};

}  // namespace zorvex::scenes
