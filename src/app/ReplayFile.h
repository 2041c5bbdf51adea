#pragma once
// A replay: what it takes to play a run again bit for bit. The build that
// made it, the seed and the settings that shape play, the save files the run
// started from, the length of every frame and every input event (pointer,
// keys, pause notices, screen size) with the frame it was latched in, and the
// hash of the game's state at the end. docs/replays.md describes the file.
//
// Reading trusts nothing: a file that is not a replay, of another format
// version, cut short, damaged (its check does not match) or made by another
// build is refused with the reason, never half read.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Math.h"
#include "engine/platform/Storage.h"

namespace zorvex::app {

struct ReplayEvent {
  enum class Kind : char {
    FRAME_SECONDS = 'L',  // from this frame on, frames last `seconds`
    SCREEN = 'S',         // from this frame on, the screen is width x height
    DOWN = 'D',
    MOVE = 'M',
    UP = 'U',
    KEY = 'K',
    PAUSE = 'P',  // a pause (or resume) notice for this frame
  };
  uint64_t frame = 1;  // counted from 1, the frame the event is latched in
  Kind kind = Kind::MOVE;
  double seconds = 0.0;
  int width = 0, height = 0;
  Vector2 position{};
  char key = 0;
  bool paused = false;
};

struct ReplayStartFile {
  std::string name;  // in the data directory: "MainData.dat"
  Bytes bytes;
};

struct Replay {
  static constexpr int FORMAT_VERSION = 1;
  // The files a save is made of (see SaveData and Storage::WriteUnit): the
  // only names a replay brings into a data directory.
  static constexpr std::array<const char*, 5> START_FILE_NAMES = {
      "MainData.dat", "FieldBall.dat", "Saving.journal", "MainData.dat.new", "FieldBall.dat.new"};

  std::string build;  // BuildIdentity() of the build that recorded it
  // The settings that shape play, as the command line gave them.
  uint64_t seed = 1;
  std::string scene;  // empty: the title
  bool headless = true;
  double frameRate = 60.0;
  int windowWidth = 540, windowHeight = 960;
  std::optional<float> side;
  bool autoplay = false;  // how the input was made; a replay feeds it as recorded
  bool noAds = false;
  bool debug = false;
  std::array<int, 3> lotteries{};
  int betChances = 0;
  // The solver the run played on. A file without its line was recorded
  // before there was a choice, on the library's solver.
  SolverKind solver = SolverKind::LIBRARY;

  std::vector<ReplayStartFile> startFiles;
  uint64_t frames = 0;               // the run's length
  // A headless run ends by going to the background, a pause delivered after
  // its last frame; a window's end is the close in its last frame's events.
  bool endPause = true;
  std::vector<ReplayEvent> events;   // in frame order
  std::string endHash;               // HashText of the state after the last frame
};

std::string ReplayText(const Replay& replay);

struct ReplayReadResult {
  std::optional<Replay> replay;
  std::string error;  // why the file was refused, for the player
};
// `build` is this build's identity: a replay from another is refused.
ReplayReadResult ReadReplayText(const std::string& text, const std::string& build);

// The check of a replay's text: FNV-1a over 64 bits, in sixteen hex digits.
std::string ReplayCheck(const std::string& text);

}  // namespace zorvex::app
