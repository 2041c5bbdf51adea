#pragma once
// What --record and --replay add to a run, from the start to the end.
//
// A replay: the file is read and checked before anything runs, its settings
// take the place of the command line's, its start files are laid into a
// data directory of the replay's own (a fresh temporary folder, removed at
// the end, or an empty --data-dir), and its input is fed to the frames.
// A recording: the saves the run starts from are read before the game reads
// them, the input is noted frame by frame, and the file is written at the
// end with the state's hash. At the end of both the hash is printed, and a
// replay whose state differs from the recording's says so.

#include <cstdint>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/ReplayFile.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"

namespace zorvex {
class PlatformServices;
class Runtime;
}  // namespace zorvex

namespace zorvex::app {

class ReplaySession {
 public:
  ReplaySession() = default;
  ~ReplaySession();
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  // Reads the replay the command line names, if any, and gives the options
  // the run plays with. 0, or the exit code with the reason printed.
  int Open(const Options& given, Options& playing);
  // Once the data directory is chosen (Storage): a replay's start files are
  // laid into it, a recording reads what the run starts from. 0, or the
  // exit code with the reason printed.
  int PrepareData(const Options& playing);
  // Where a replay keeps its saves when the command line names no folder.
  const std::optional<std::string>& OwnDataDirectory() const { return ownDirectory_; }

  // Hooks the player or the recorder into the frames' input.
  void Attach(PlatformServices& services);
  bool Replaying() const { return replay_.has_value(); }
  bool Recording() const { return recorder_.has_value(); }
  // Replaying: the frames to run, each frame's length, the first screen size.
  uint64_t Frames() const { return player_ ? player_->Frames() : 0; }
  double SecondsOfFrame(uint64_t frame) { return player_->SecondsOfFrame(frame); }
  int FirstWidth() const { return player_->FirstWidth(); }
  int FirstHeight() const { return player_->FirstHeight(); }
  // Whether the run ends with a pause after its last frame, as a headless run does.
  bool EndsWithPause(bool headless) const { return replay_ ? replay_->endPause : headless; }

  // After the last frame (and the end's pause): prints the state's hash,
  // writes the recording or checks the replay. 0, or 1 with the reason.
  int Finish(const Options& given, const Runtime& runtime, const std::string& hash, bool endPause);

 private:
  std::optional<Replay> replay_;
  std::optional<ReplayPlayer> player_;
  std::optional<ReplayRecorder> recorder_;
  std::optional<std::string> ownDirectory_;
};

}  // namespace zorvex::app
