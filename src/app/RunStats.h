#pragma once
// The figures of a headless run, written as one JSON object at its end:
// the game's shared values, what is on the table, what went on and off it,
// and how long the physics steps took.

#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace zorvex {
class Runtime;
}

namespace zorvex::app {

class RunTimeline;
class TableWatch;

// What the whole run knows beside the game: how it was started, its course
// and the hash of the game's state at its end. Each part is written when
// there is one.
struct RunContext {
  const Options* options = nullptr;
  const RunTimeline* timeline = nullptr;
  std::optional<std::string> stateHash;
};

// The watch adds its figures when there is one.
std::string RunStatsJson(const Runtime& runtime, const TableWatch* watch = nullptr, const RunContext& context = {});
// False, with the reason on stderr, when the file cannot be written.
bool WriteRunStats(const Runtime& runtime, const TableWatch* watch, const RunContext& context,
                   const std::string& path);

}  // namespace zorvex::app
