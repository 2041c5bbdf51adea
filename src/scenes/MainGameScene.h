#pragma once
// The pusher table scene, "MainGame".

namespace zorvex {
class Scene;
}

namespace zorvex::scenes {

inline constexpr const char* MAIN_GAME = "MainGame";

void BuildMainGame(Scene& scene);

}  // namespace zorvex::scenes
