#pragma once
// The zorvex command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvex::app {

struct Options {
  bool help = false;
  bool headless = false;
  uint64_t seed = 1;
  std::optional<double> seconds;  // headless: game time to run, then exit
  double frameRate = 60.0;        // headless frames per second
  std::string scene;              // the scene to open; empty: the title
  int windowWidth = 540;          // window (or offscreen frame) size in pixels
  int windowHeight = 960;
  bool fullscreen = false;
  std::optional<std::string> screenshot;  // write the screen to this file, then exit
  double screenshotAt = 0.0;              // game time of the screenshot, in seconds
};

struct ParseResult {
  std::optional<Options> options;  // none when the command line is bad
  std::string error;               // what was wrong, for the player
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace zorvex::app
