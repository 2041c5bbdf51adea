#pragma once
// "Demo": a sample scene for looking at the renderer, the canvas, the
// controls and the sound: a lit table with a pile of coins, a ball and a
// moving pusher seen from the table camera, a title image, a counter, a
// button that drops a coin, a slider for the music's volume, and a play
// area that drops a coin where it is pressed.

namespace zorvex {
class Scene;
}

namespace zorvex::scenes {

inline constexpr const char* DEMO_SCENE = "Demo";

void BuildDemoScene(Scene& scene);

}  // namespace zorvex::scenes
