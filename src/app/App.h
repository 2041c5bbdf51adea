#pragma once
// Runs the game as the command line asks; returns the process exit code.

#include "app/CommandLine.h"

namespace zorvex::app {

inline constexpr int EXIT_BAD_COMMAND_LINE = 2;

int Run(const Options& options);

}  // namespace zorvex::app
