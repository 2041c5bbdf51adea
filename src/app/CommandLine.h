#pragma once
// The zorvex command line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"

namespace zorvex::app {

// Which simulated player --autoplay brings to the table.
enum class PlayerKind { STEADY, HUMAN };

// What solves the physics' contacts (--solver): the physics library's own
// solver, or the game's soft step.
enum class SolverKind { LIBRARY, SOFT };
// The names --solver, the stats and the replay file use.
const char* SolverName(SolverKind solver);

struct Options {
  bool help = false;
  bool version = false;  // print the game's version and exit
  bool headless = false;
  uint64_t seed = 1;
  std::optional<double> seconds;  // headless: game time to run, then exit
  double frameRate = 60.0;        // headless frames per second
  std::string scene;              // the scene the title moves on to by itself; empty: stay on the title
  int windowWidth = 540;          // window (or offscreen frame) size in pixels
  int windowHeight = 960;
  bool fullscreen = false;
  std::optional<std::string> screenshot;  // write the screen to this file, then exit
  std::optional<std::string> layoutFile;  // headless, with the screenshot: the frame's layout as JSON
  ScreenInsets safeInsets;                // how far in from each edge the safe area begins
  double screenshotAt = 0.0;              // game time of the screenshot, in seconds
  std::optional<float> side;              // the table-side setting, over the saved one
  bool autoplay = false;                  // a simulated player holds the play area
  PlayerKind player = PlayerKind::STEADY;  // which one (--player)
  std::optional<SolverKind> solver;        // none: the one the physics settings name
  std::optional<std::string> dataDirectory;  // where the saves live; default: the user's data directory
  std::optional<std::string> statsFile;      // headless: write the run's figures here as JSON at exit
  bool noAds = false;                        // adverts never load, so none shows
  bool debug = false;                        // the hidden keys answer (--help names them)
  // Lotteries to queue once the table has opened: first, voxel, jackpot chance.
  std::array<int, 3> lotteries{};
  int betChances = 0;  // jackpot chances owed as the first bet game opens
  std::optional<std::string> recordFile;  // write the run's replay here at its end
  std::optional<std::string> replayFile;  // play this replay back instead of a player
};

struct ParseResult {
  std::optional<Options> options;  // none when the command line is bad
  std::string error;               // what was wrong, for the player
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The solver a run plays on: the one --solver (or a replay) named, else the
// physics settings' default.
SolverKind SolverInUse(const Options& options);
// Made by the parser from the flags' declarations, so it always matches them.
std::string HelpText();

// The flags that have a use in a browser, by name without the dashes; the
// page turns its query string into them ("?scene=MainGame&seed=3" is
// "--scene MainGame --seed 3"). The others (a window's size, headless runs,
// files of the machine's) have none there.
const std::vector<std::string>& BrowserFlags();
// Why these arguments cannot start the game in a browser, or nothing: the
// first flag that is not one of BrowserFlags.
std::string BrowserRefusal(const std::vector<std::string>& args);

// A flag as the parser declares it, for checking the help against.
struct FlagDeclaration {
  std::vector<std::string> names;  // as typed: "-h", "--help"
  std::string valueName;           // "N" in "--seed N"; empty for a switch
  std::string explanation;         // as the help shows it, lines split by '\n'
};
// In the order of the help.
std::vector<FlagDeclaration> DeclaredFlags();

}  // namespace zorvex::app
