#pragma once
// The slot of the pusher table: its panel on the back of the cabinet under
// the marquee, the row of seven cards standing out from it, each with its
// back face, the ten stock lamps above the row, and the game's Slot wired
// to them (see TableLayout.h for where they stand).
//
// The slot finds the scene's lottery manager as it is built, so it is added
// after the manager.

namespace zorvex {
class Scene;
}

namespace zorvex::game {
class Slot;
}

namespace zorvex::scenes {

// Object names, for tests: the slot itself, and card k "SlotCard<k>", its
// back face "SlotCardBack<k>", stock lamp k "SlotStockLamp<k>".
inline constexpr const char* SLOT = "Slot";
inline constexpr const char* SLOT_PANEL = "SlotPanel";
inline constexpr const char* SLOT_CARD = "SlotCard";
inline constexpr const char* SLOT_CARD_BACK = "SlotCardBack";
inline constexpr const char* SLOT_STOCK_LAMP = "SlotStockLamp";

void AddSlot(Scene& scene);

// The slot's settings that come from the table's layout.
void SetUpSlot(game::Slot& slot);

}  // namespace zorvex::scenes
