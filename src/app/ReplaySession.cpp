/*
 * Steers a run's recording or replay through four calls in a fixed order: Open settles the
 * options, PrepareData fills or reads the data directory, Attach sets the input hook and Finish
 * reports the hash. What a call does depends on what the earlier ones left behind: Open fills
 * replay_ and player_, and PrepareData makes recorder_ when there is no replay, so a run is never
 * both. Failures come back as exit codes after the reason has gone to stderr.
 */
#include "app/ReplaySession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "app/App.h"
#include "app/BuildIdentity.h"
#include "app/OutputFile.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Storage.h"
#include "engine/services/PlatformServices.h"

namespace zorvex::app {
namespace {

std::string PathIn(const std::string& directory, const char* name) { return directory + "/" + name; }

// The settings a replay plays with: its own, over the command line's.
Options PlayingOptions(const Options& given, const Replay& replay) {
  // Starting from a copy keeps the command line's value for whatever is not replaced below, such
  // as headless, frameRate and the output files. The frame rate need not be taken over, as the
  // player gives each frame's length.
  Options o = given;
  o.seed = replay.seed;
  o.scene = replay.scene;
  o.windowWidth = replay.windowWidth;
  o.windowHeight = replay.windowHeight;
  o.side = replay.side;
  o.autoplay = false;  // the recorded input is the player
  o.noAds = replay.noAds;
  o.debug = replay.debug;
  o.lotteries = replay.lotteries;
  o.betChances = replay.betChances;
  o.solver = replay.solver;
  return o;
}

// Takes the options the run really plays with. The start files are added by PrepareData, the rest
// by the recorder.
Replay RecordingHeader(const Options& playing) {
  Replay r;
  r.build = BuildIdentity();
  r.seed = playing.seed;
  r.scene = playing.scene;
  r.headless = playing.headless;
  r.frameRate = playing.frameRate;
  r.windowWidth = playing.windowWidth;
  r.windowHeight = playing.windowHeight;
  r.side = playing.side;
  r.autoplay = playing.autoplay;
  r.noAds = playing.noAds;
  r.debug = playing.debug;
  r.lotteries = playing.lotteries;
  r.betChances = playing.betChances;
  // Stores what SolverInUse gives rather than the option itself; PlayingOptions later hands it
  // back as the replay's solver option.
  r.solver = SolverInUse(playing);
  return r;
}

}  // namespace

ReplaySession::~ReplaySession() {
  if (!ownDirectory_) return;
  std::error_code ec;
  // Only a folder made by Open gets here, never one named with --data-dir. The error code overload
  // keeps a failed removal from throwing out of the destructor, which would end the program.
  std::filesystem::remove_all(*ownDirectory_, ec);
}

int ReplaySession::Open(const Options& given, Options& playing) {
  playing = given;
  if (!given.replayFile) return 0;
  const std::string& path = *given.replayFile;
  std::string error;
  const std::optional<Bytes> bytes = Storage::ReadAll(path, error);
  if (!bytes) {
    std::fprintf(stderr, "zorvex: the replay %s cannot be read: %s\n", path.c_str(), error.c_str());
    return EXIT_BAD_COMMAND_LINE;
  }
  ReplayReadResult read = ReadReplayText(std::string(bytes->begin(), bytes->end()), BuildIdentity());
  if (!read.replay) {
    std::fprintf(stderr, "zorvex: the replay %s %s\n", path.c_str(), read.error.c_str());
    return EXIT_BAD_COMMAND_LINE;
  }
  // replay_ must be in place before the player is made: the player keeps a reference to the Replay
  // inside it, so replay_ must not be reset or replaced while player_ lives.
  replay_ = std::move(read.replay);
  playing = PlayingOptions(given, *replay_);
  player_.emplace(*replay_);
  if (!given.dataDirectory) {
    std::error_code ec;
    // mkdtemp writes the real name over the six X characters, so it needs this string's own
    // buffer, and folder holds the final path afterwards. ec is tested first, so no folder is
    // tried when the temporary path is unknown.
    std::string folder = (std::filesystem::temp_directory_path(ec) / "zorvex-replay-XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) {
      std::fprintf(stderr, "zorvex: no folder could be made for the replay's saves; give one with --data-dir\n");
      return 1;
    }
    // Noted as soon as the folder exists, so that the destructor removes it even if a later step
    // of the run fails.
    ownDirectory_ = folder;
    playing.dataDirectory = folder;
  }
  return 0;
}

int ReplaySession::PrepareData(const Options& playing) {
  const std::string directory = Storage::DataDirectory();
  if (replay_) {
    // All names are checked before the first file is written, so a refused folder is left as it
    // was.
    for (const char* name : Replay::START_FILE_NAMES) {
      if (Storage::Exists(PathIn(directory, name))) {
        std::fprintf(stderr,
                     "zorvex: --data-dir %s holds saves (%s); a replay starts from the saves it recorded and "
                     "would overwrite them: give it an empty folder, or none\n",
                     directory.c_str(), name);
        return EXIT_BAD_COMMAND_LINE;
      }
    }
    for (const ReplayStartFile& file : replay_->startFiles) {
      if (auto error = Storage::WriteAtomically(PathIn(directory, file.name.c_str()), file.bytes)) {
        std::fprintf(stderr, "zorvex: the replay's start file %s was not written: %s\n", file.name.c_str(),
                     error->c_str());
        return 1;
      }
    }
    return 0;
  }
  if (!playing.recordFile) return 0;
  Replay header = RecordingHeader(playing);
  for (const char* name : Replay::START_FILE_NAMES) {
    const std::string path = PathIn(directory, name);
    // A save that does not exist is simply left out, so the replay starts without it too.
    if (!Storage::Exists(path)) continue;
    std::string error;
    std::optional<Bytes> bytes = Storage::ReadAll(path, error);
    if (!bytes) {
      std::fprintf(stderr, "zorvex: the save %s could not be read for the recording: %s\n", path.c_str(),
                   error.c_str());
      return 1;
    }
    header.startFiles.push_back({name, std::move(*bytes)});
  }
  // Made last: if a save cannot be read, Recording() stays false and Finish has nothing to write.
  recorder_.emplace(std::move(header));
  return 0;
}

// Hands out bare pointers into this object's members, so the session must outlive the frames that
// use the hook. It comes after PrepareData, as there is no recorder before that.
void ReplaySession::Attach(PlatformServices& services) {
  if (player_) services.SetInputHook(&*player_);
  if (recorder_) services.SetInputHook(&*recorder_);
}

int ReplaySession::Finish(const Options& given, const Runtime& runtime, const std::string& hash, bool endPause) {
  if (!replay_ && !recorder_) return 0;
  std::printf("zorvex: state hash %s after %llu frames\n", hash.c_str(),
              static_cast<unsigned long long>(runtime.FrameCount()));
  // Pushes the hash line out before any message on stderr, even when stdout is buffered into a
  // pipe.
  std::fflush(stdout);
  if (recorder_) {
    const std::string text = ReplayText(recorder_->Finish(runtime, hash, endPause));
    // recordFile is set whenever recorder_ is: PrepareData tests it in the playing options, which
    // Open copied from the given ones.
    if (auto error = WriteOutputFile(*given.recordFile, Bytes(text.begin(), text.end()))) {
      std::fprintf(stderr, "zorvex: the replay was not written: %s\n", error->c_str());
      return 1;
    }
    return 0;
  }
  // Tested before the hash, which takes in the frame count: a run stopped at frame 500 of 600
  // would otherwise be reported as having gone another way.
  if (runtime.FrameCount() < replay_->frames) {
    std::fprintf(stderr, "zorvex: the replay was stopped after frame %llu of %llu, before its end: nothing to compare\n",
                 static_cast<unsigned long long>(runtime.FrameCount()),
                 static_cast<unsigned long long>(replay_->frames));
    return 1;
  }
  if (hash != replay_->endHash) {
    std::fprintf(stderr,
                 "zorvex: the replay ended in another state (hash %s) than the recording (hash %s): the game "
                 "went another way\n",
                 hash.c_str(), replay_->endHash.c_str());
    return 1;
  }
  std::printf("zorvex: the replay ended in the recorded state\n");
  return 0;
}

}  // namespace zorvex::app
