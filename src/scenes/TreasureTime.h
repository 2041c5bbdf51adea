#pragma once
// The treasure game's overlay, as a template that the voxel lottery spawns
// when its ball falls into the WIN100 pocket: a dark board with fifteen
// closed cards in five rows of three (hidden until the game slides them in),
// the card pictures, and the TreasureGame that plays them. The tally of won
// prizes fills rows of six above the cards.

namespace zorvex::scenes {

inline constexpr const char* TREASURE_TIME_TEMPLATE = "Prefabs/TreasureTime";
// The cards' names are this followed by their index, 0 to 14.
inline constexpr const char* TREASURE_CARD = "TreasureCard";

void RegisterTreasureTime();

}  // namespace zorvex::scenes
