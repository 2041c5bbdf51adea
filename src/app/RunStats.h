#pragma once
// The figures of a headless run, written as one JSON object at its end:
// the game's shared values, what is on the table, what went on and off it,
// and how long the physics steps took.

#include <string>

namespace zorvex {
class Runtime;
}

namespace zorvex::app {

class TableWatch;

// The watch adds its figures when there is one.
std::string RunStatsJson(const Runtime& runtime, const TableWatch* watch = nullptr);
// False, with the reason on stderr, when the file cannot be written.
bool WriteRunStats(const Runtime& runtime, const TableWatch* watch, const std::string& path);

}  // namespace zorvex::app
