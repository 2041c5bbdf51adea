#pragma once
// What the engine tells the web page around the game's canvas (web/index.html):
// how far the start-up has come, notices for the player, and the game's end.
// The page shows them over the canvas and in the browser's console. On the
// desktop there is no page: every call does nothing.

#include <string>

namespace zorvex {

class BrowserPage {
 public:
  // Start-up progress, 0 to 1, with what is being done ("Painting the cards").
  static void ShowProgress(float done, const std::string& what);
  // The first frame is on the canvas: the page takes its start-up cover away.
  static void FirstFrameShown();
  // A message for the player that does not stop the game (storage refused).
  static void ShowNotice(const std::string& text);
  // The game stopped with this exit code; other than 0, the page says so,
  // with the last lines the game wrote to its log.
  static void GameEnded(int exitCode);
};

}  // namespace zorvex
