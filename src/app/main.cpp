/*
 * Parses the arguments, runs the game with the resulting options and returns its exit code; a
 * refused or failed start is reported to the browser page first.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/services/BrowserPage.h"

int main(int argc, char** argv) {
  // Starts past argv[0], so an argc of 3 gives two strings.
  std::vector<std::string> args(argv + 1, argv + argc);
#if defined(__EMSCRIPTEN__) && !defined(ZORVEX_NODE)
  // Comes before parsing, so refused arguments never reach Run.
  if (const std::string refusal = zorvex::app::BrowserRefusal(args); !refusal.empty()) {
    std::fprintf(stderr, "zorvex: %s\n", refusal.c_str());
    zorvex::BrowserPage::GameEnded(zorvex::app::EXIT_BAD_COMMAND_LINE);
    return zorvex::app::EXIT_BAD_COMMAND_LINE;
  }
#endif
  zorvex::app::ParseResult parsed = zorvex::app::ParseCommandLine(args);
  // Run dereferences parsed.options below, so empty options must return here.
  if (!parsed.options) {
    std::fprintf(stderr, "zorvex: %s\n", parsed.error.c_str());
    zorvex::BrowserPage::GameEnded(zorvex::app::EXIT_BAD_COMMAND_LINE);
    return zorvex::app::EXIT_BAD_COMMAND_LINE;
  }
  const int code = zorvex::app::Run(*parsed.options);
  // In a browser the game goes on after Run returns 0 (the page runs its frames).
  if (code != 0) zorvex::BrowserPage::GameEnded(code);
  return code;
}
