#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace zorvex::app {
namespace {

constexpr double MAX_FRAME_RATE = 1000.0;

bool ParseUnsigned(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseReal(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out);
}

// A flag that takes a value: reads it into the options, or says what is wrong.
using ValueReader = std::function<std::string(const std::string& value, Options& options)>;

const std::map<std::string, ValueReader>& ValueFlags() {
  static const std::map<std::string, ValueReader> flags = {
      {"--seed",
       [](const std::string& value, Options& o) -> std::string {
         return ParseUnsigned(value, o.seed) ? "" : "--seed needs a whole number from 0 up, not '" + value + "'";
       }},
      {"--seconds",
       [](const std::string& value, Options& o) -> std::string {
         double seconds = 0;
         if (!ParseReal(value, seconds) || seconds < 0)
           return "--seconds needs a number of seconds from 0 up, not '" + value + "'";
         o.seconds = seconds;
         return "";
       }},
      {"--frame-rate",
       [](const std::string& value, Options& o) -> std::string {
         double rate = 0;
         if (!ParseReal(value, rate) || rate <= 0 || rate > MAX_FRAME_RATE)
           return "--frame-rate needs frames per second above 0 and at most 1000, not '" + value + "'";
         o.frameRate = rate;
         return "";
       }},
  };
  return flags;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (auto flag = ValueFlags().find(arg); flag != ValueFlags().end()) {
      if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
      std::string error = flag->second(args[++i], options);
      if (!error.empty()) return {std::nullopt, error};
    } else {
      return {std::nullopt, "unknown option '" + arg + "' (see --help)"};
    }
  }
  return {options, ""};
}

std::string HelpText() {
  return "Usage: zorvex [options]\n"
         "\n"
         "Zorvex, a coin-pusher arcade game.\n"
         "\n"
         "Options:\n"
         "  --help, -h        show this help and exit\n"
         "  --headless        run without a window (no drawing, no sound)\n"
         "  --seed N          seed of the game's random numbers (default 1);\n"
         "                    the same seed and input give the same game\n"
         "  --seconds S       headless: run S seconds of game time, then exit\n"
         "                    (without it a headless run goes on until interrupted)\n"
         "  --frame-rate F    headless: frames per second of game time (default 60)\n";
}

}  // namespace zorvex::app
