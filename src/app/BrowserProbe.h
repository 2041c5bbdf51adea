#pragma once
// What the browser tests read of a running game in the page: the scene, the
// coin counter, the coins the player has dropped and won over the front
// edge, the coins restored from the table file, whether the menu is open,
// the coins on the table, the x of the coins just thrown in and the game's
// clock, as one line of JSON from Module._zorvex_probe(); and the frame's
// layout (the safe area and where every counter and button stands, as
// --layout writes it) from Module._zorvex_layout(). The page's own state says how far it has come;
// this says what the game is doing, so that the tests wait on the game and
// not on a number of frames. Only the browser build exports it.

#include <string>

namespace zorvex {
class Runtime;
}

namespace zorvex::app {

class BrowserProbe {
 public:
  // The running game, or none; the runtime must outlive its attachment.
  static void Attach(const Runtime* runtime);
  static std::string Read();
  // The current scene's layout on the current screen, or "null" without one.
  static std::string ReadLayout();
};

}  // namespace zorvex::app
