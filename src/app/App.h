#pragma once
// Runs the game as the command line asks; returns the process exit code.

#include <functional>

#include "app/CommandLine.h"

namespace zorvex {
class Runtime;
}  // namespace zorvex

namespace zorvex::app {

inline constexpr int EXIT_BAD_COMMAND_LINE = 2;

// Looks at a headless run after each of its frames: a test that follows
// the game as it plays, in the same run the command line would make.
using AfterFrame = std::function<void(Runtime&)>;

int Run(const Options& options, const AfterFrame& afterFrame = {});

}  // namespace zorvex::app
