#pragma once
// Registers every scene and template of the game with the platform.

namespace zorvex::scenes {

inline constexpr const char* FIRST_SCENE = "Title";

// Safe to call more than once.
void RegisterAll();

}  // namespace zorvex::scenes
