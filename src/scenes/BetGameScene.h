#pragma once
// "BetGame", the bet game: five rocking seesaws in a column with sliding
// pockets, the prompt the player taps to stake the bet, the bet buttons,
// the two counters ("CoinsDigit" the coins, "WinCoinsDigit" the bet), the
// win banner, the two music tracks and the shell every game scene has
// (menu with its two sliders, adverts, fade).

namespace zorvex {
class Scene;
}

namespace zorvex::scenes {

inline constexpr const char* BET_GAME = "BetGame";
// Object names, for tests and tools.
inline constexpr const char* BET_PROMPT = "BetTapToStart";
inline constexpr const char* BET_CONTROLS = "BetGameStart";
inline constexpr const char* BET_REFUSAL_NOTICE = "BetRefusalNotice";
inline constexpr const char* BET_DEBUG = "BetDebug";
// The bet buttons and the amounts they move the bet by.
inline constexpr const char* BET_DOWN_100 = "BetDown100";
inline constexpr const char* BET_DOWN_10 = "BetDown10";
inline constexpr const char* BET_UP_10 = "BetUp10";
inline constexpr const char* BET_UP_100 = "BetUp100";

void BuildBetGame(Scene& scene);

}  // namespace zorvex::scenes
