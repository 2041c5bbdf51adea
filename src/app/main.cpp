/*
 * Parses the command line and runs the app with the options; a parse failure prints its error and
 * returns EXIT_BAD_COMMAND_LINE instead.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  zorvex::app::ParseResult parsed = zorvex::app::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "zorvex: %s\n", parsed.error.c_str());
    return zorvex::app::EXIT_BAD_COMMAND_LINE;
  }
  return zorvex::app::Run(*parsed.options);
}
