#pragma once
// "BetGame", until the bet game is built: a board that says it is coming, a
// button back to the title, the bet game's music and the shell every game
// scene has (menu with its two sliders, adverts, fade).

namespace zorvex {
class Scene;
}

namespace zorvex::scenes {

inline constexpr const char* BET_GAME = "BetGame";
inline constexpr const char* BACK_BUTTON = "BackButton";

void BuildBetGame(Scene& scene);

}  // namespace zorvex::scenes
