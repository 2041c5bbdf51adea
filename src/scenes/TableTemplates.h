#pragma once
// The templates of the pusher table: the player's coin ("Prefabs/Coin3"),
// the four jackpot-shower coins and the slot's ball ("Prefabs/Ball").

namespace zorvex::scenes {

inline constexpr const char* JACKPOT_COIN_TEMPLATES[4] = {"Prefabs/JackpotCoinGold", "Prefabs/JackpotCoinSilver",
                                                           "Prefabs/JackpotCoinRose", "Prefabs/JackpotCoinJade"};

// Safe to call more than once.
void RegisterTableTemplates();

}  // namespace zorvex::scenes
