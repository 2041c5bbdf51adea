#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace zorvex::app {
namespace {

constexpr double MAX_FRAME_RATE = 1000.0;
constexpr int MIN_WINDOW_SIDE = 16;
constexpr int MAX_WINDOW_SIDE = 8192;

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

// "540x960": two whole numbers of pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  uint64_t w = 0, h = 0;
  if (!ParseUnsigned(text.substr(0, x), w) || !ParseUnsigned(text.substr(x + 1), h)) return false;
  if (w < MIN_WINDOW_SIDE || h < MIN_WINDOW_SIDE || w > MAX_WINDOW_SIDE || h > MAX_WINDOW_SIDE) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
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
      {"--scene",
       [](const std::string& value, Options& o) -> std::string {
         if (value.empty()) return "--scene needs the name of a scene";
         o.scene = value;
         return "";
       }},
      {"--window",
       [](const std::string& value, Options& o) -> std::string {
         return ParseWindowSize(value, o.windowWidth, o.windowHeight)
                    ? ""
                    : "--window needs a size such as 540x960, each side 16 to 8192 pixels, not '" + value + "'";
       }},
      {"--screenshot",
       [](const std::string& value, Options& o) -> std::string {
         if (value.empty()) return "--screenshot needs a file name ending in .png, .jpg or .jpeg";
         o.screenshot = value;
         return "";
       }},
      {"--side",
       [](const std::string& value, Options& o) -> std::string {
         double side = 0;
         if (!ParseReal(value, side) || side < 0 || side > 1)
           return "--side needs a table-side setting from 0 to 1, not '" + value + "'";
         o.side = static_cast<float>(side);
         return "";
       }},
      {"--data-dir",
       [](const std::string& value, Options& o) -> std::string {
         if (value.empty()) return "--data-dir needs a directory";
         o.dataDirectory = value;
         return "";
       }},
      {"--stats",
       [](const std::string& value, Options& o) -> std::string {
         if (value.empty()) return "--stats needs a file name";
         o.statsFile = value;
         return "";
       }},
      {"--at",
       [](const std::string& value, Options& o) -> std::string {
         double at = 0;
         if (!ParseReal(value, at) || at < 0) return "--at needs a number of seconds from 0 up, not '" + value + "'";
         o.screenshotAt = at;
         return "";
       }},
  };
  return flags;
}

bool HasPictureEnding(const std::string& path) {
  std::string lower;
  for (char c : path) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* ending : {".png", ".jpg", ".jpeg"}) {
    const std::string e = ending;
    if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) return true;
  }
  return false;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  bool sawAt = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--no-ads") {
      options.noAds = true;
    } else if (auto flag = ValueFlags().find(arg); flag != ValueFlags().end()) {
      if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
      std::string error = flag->second(args[++i], options);
      if (!error.empty()) return {std::nullopt, error};
      if (arg == "--at") sawAt = true;
    } else {
      return {std::nullopt, "unknown option '" + arg + "' (see --help)"};
    }
  }
  if (sawAt && !options.screenshot) return {std::nullopt, "--at only goes with --screenshot"};
  if (options.statsFile && !options.headless) return {std::nullopt, "--stats only goes with --headless"};
  if (options.screenshot && !HasPictureEnding(*options.screenshot))
    return {std::nullopt, "--screenshot needs a file name ending in .png, .jpg or .jpeg, not '" + *options.screenshot + "'"};
  if (options.screenshot && options.seconds && *options.seconds < options.screenshotAt)
    return {std::nullopt, "--at is later than --seconds, so the run would end before the screenshot"};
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
         "  --frame-rate F    headless: frames per second of game time (default 60)\n"
         "  --scene NAME      open the title, which moves on to NAME by itself once it\n"
         "                    is in view, through its fade (about 1.7 s of game time),\n"
         "                    so the save is read as in a player's session\n"
         "  --window WxH      window size in pixels (default 540x960); with --headless,\n"
         "                    the size of the screen the game lays itself out for\n"
         "  --fullscreen      start fullscreen (F11 switches it in the window)\n"
         "  --screenshot FILE draw the screen to FILE (.png, .jpg or .jpeg) and exit;\n"
         "                    with --headless it is drawn offscreen, without a display\n"
         "  --at S            the game time of the screenshot in seconds (default 0:\n"
         "                    after the first frame)\n"
         "  --side V          the table-side setting, 0 to 1, instead of the saved one\n"
         "                    (where the side pieces stand: 0 closes the front of the\n"
         "                    side edges, 1 the part beside the pusher)\n"
         "  --autoplay        a simulated player holds the play area: sweeps, pauses, bursts\n"
         "  --data-dir DIR    keep the save files in DIR (default: the user's data\n"
         "                    directory, ~/.local/share/Quillmarsh/Zorvex)\n"
         "  --stats FILE      headless: write the run's figures to FILE as JSON at exit\n"
         "  --no-ads          no adverts: the advert service never loads one\n";
}

}  // namespace zorvex::app
