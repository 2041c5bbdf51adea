#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "game/betgame/BetDebug.h"

namespace zorvex::app {
namespace {

// A headless run is a whole number of frames of one fixed length, so a rate
// below one frame a second would stretch every frame past a second: 5 s at
// 0.1 fps could only be one 10-second frame. Such a rate is refused rather
// than honoured; from one frame a second up, a run is never more than half a
// frame away from the --seconds asked for.
constexpr int MIN_FRAME_RATE = 1;
constexpr int MAX_FRAME_RATE = 1000;
// Three days of game time: longer than any measuring run needs, and short
// enough that a mistyped exponent ("1e300") is refused instead of running on
// for ever.
constexpr int MAX_RUN_SECONDS = 3 * 24 * 60 * 60;
constexpr int MIN_WINDOW_SIDE = 16;
// A measuring run plays its lotteries one after another, some seconds each:
// a hundred thousand of one kind is days of game time.
constexpr int MAX_REQUESTED_LOTTERIES = 100000;
constexpr int MAX_WINDOW_SIDE = 8192;
// Wide enough for "--screenshot FILE" and the gap after it.
constexpr size_t HELP_NAME_COLUMN = 20;

bool ParseUnsigned(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

#ifdef __EMSCRIPTEN__
// The browser build's libc++ has no floating-point from_chars. strtod (its C
// library runs in the C locale) reads the same plain decimals; what from_chars
// would refuse and strtod takes (a sign '+', spaces, hexadecimal) is refused
// first.
bool ParseReal(const std::string& text, double& out) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
    return false;
  if (text.find_first_of("xX") != std::string::npos) return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return false;
  out = value;
  return true;
}
#else
bool ParseReal(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out);
}
#endif

// A length of game time that a run can reach and end after.
bool ParseSeconds(const std::string& text, double& out) {
  return ParseReal(text, out) && out >= 0 && out <= MAX_RUN_SECONDS;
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

// "0,88,0,34": the safe area's insets from the left, top, right and bottom edges.
bool ParseInsets(const std::string& text, ScreenInsets& insets) {
  constexpr uint64_t MAX_INSET = 4096;
  uint64_t values[4] = {};
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = i < 3 ? text.find(',', start) : text.size();
    if (comma == std::string::npos) return false;
    if (!ParseUnsigned(text.substr(start, comma - start), values[i]) || values[i] > MAX_INSET) return false;
    start = comma + 1;
  }
  insets = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
            static_cast<int>(values[3])};
  return true;
}

// "first=500,voxel=3": counts of lotteries by kind, each kind at most once.
std::string ParseLotteries(const std::string& text, std::array<int, 3>& counts) {
  static constexpr std::array<const char*, 3> KINDS{"first", "voxel", "jackpot"};
  const std::string usage = "--lotteries needs KIND=N[,KIND=N] with kinds first, voxel and jackpot and N from 0 to " +
                            std::to_string(MAX_REQUESTED_LOTTERIES) + ", not '" + text + "'";
  std::array<int, 3> read{};
  std::array<bool, 3> seen{};
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    const size_t equals = item.find('=');
    uint64_t n = 0;
    if (equals == std::string::npos || !ParseUnsigned(item.substr(equals + 1), n) || n > MAX_REQUESTED_LOTTERIES)
      return usage;
    const std::string kind = item.substr(0, equals);
    size_t k = 0;
    while (k < KINDS.size() && kind != KINDS[k]) ++k;
    if (k == KINDS.size() || seen[k]) return usage;
    seen[k] = true;
    read[k] = static_cast<int>(n);
    start = comma + 1;
  }
  counts = read;
  return "";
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

// Every flag is declared here once, with its explanation. Parsing and the
// help text both come from these declarations, so the help cannot promise a
// flag the parser does not take, nor leave one out.
class Declarations {
 public:
  Declarations() {
    // The program decides what to print and when to exit, so CLI11's own
    // help flag goes; unknown words are kept so that we can name the first.
    app_.set_help_flag();
    app_.allow_extras();
    app_.get_formatter()->column_width(HELP_NAME_COLUMN);
    DeclareFlags();
  }

  ParseResult Parse(const std::vector<std::string>& args) {
    std::vector<std::string> lastFirst(args.rbegin(), args.rend());  // how CLI11 takes them
    std::string problem;
    try {
      app_.parse(lastFirst);
    } catch (const CLI::ArgumentMismatch& e) {
      problem = Reworded(e.what());
    } catch (const CLI::ParseError& e) {
      problem = e.what();
    }
    // The parser reads from left to right and stops at a bad value, so an
    // unknown word it has kept came before that value: it is the first problem.
    if (const std::vector<std::string> unknown = app_.remaining(); !unknown.empty())
      return Refuse("unknown option '" + unknown.front() + "' (see --help)");
    if (problem.empty()) problem = CrossFlagProblem();
    if (!problem.empty()) return Refuse(problem);
    return {options_, ""};
  }

  std::string Help() const { return app_.help(); }

  std::vector<FlagDeclaration> Flags() const {
    std::vector<FlagDeclaration> flags;
    for (const CLI::Option* option : app_.get_options()) {
      FlagDeclaration& flag = flags.emplace_back();
      for (const std::string& s : option->get_snames()) flag.names.push_back("-" + s);
      for (const std::string& l : option->get_lnames()) flag.names.push_back("--" + l);
      flag.valueName = option->get_type_name();
      flag.explanation = option->get_description();
    }
    return flags;
  }

 private:
  // Reads a flag's value into the options; says what is wrong, or nothing.
  using ValueReader = std::function<std::string(const std::string& value)>;

  void DeclareFlags() {
    Options& o = options_;
    Switch("-h,--help", o.help, "show this help and exit");
    Switch("--version", o.version, "show the game's version and exit");
    Switch("--headless", o.headless,
           "run without a window (no drawing, no sound); without a\n"
           "display, a run needs it");
    ValueFlag("--seed", "N",
              "seed of the game's random numbers (default 1);\n"
              "the same seed and input give the same game",
              [&o](const std::string& value) -> std::string {
                return ParseUnsigned(value, o.seed) ? "" : "--seed needs a whole number from 0 up, not '" + value + "'";
              });
    ValueFlag("--seconds", "S",
              "headless: run S seconds of game time, 0 to " + std::to_string(MAX_RUN_SECONDS) +
                  " (three\n"
                  "days), to the nearest whole frame, then exit (without it\n"
                  "a headless run goes on until interrupted)",
              [&o](const std::string& value) -> std::string {
                double seconds = 0;
                if (!ParseSeconds(value, seconds))
                  return "--seconds needs a number of seconds from 0 to " + std::to_string(MAX_RUN_SECONDS) +
                         " (three days), not '" + value + "'";
                o.seconds = seconds;
                return "";
              });
    ValueFlag("--frame-rate", "F",
              "headless: frames per second of game time, " + std::to_string(MIN_FRAME_RATE) + " to " +
                  std::to_string(MAX_FRAME_RATE) + "\n(default 60)",
              [&o](const std::string& value) -> std::string {
                double rate = 0;
                if (!ParseReal(value, rate) || rate < MIN_FRAME_RATE || rate > MAX_FRAME_RATE)
                  return "--frame-rate needs frames per second from " + std::to_string(MIN_FRAME_RATE) + " to " +
                         std::to_string(MAX_FRAME_RATE) + ", not '" + value + "'";
                o.frameRate = rate;
                return "";
              });
    ValueFlag("--scene", "NAME",
              "open the title, which moves on to NAME by itself once it\n"
              "is in view, through its fade (about 1.7 s of game time),\n"
              "so the save is read as in a player's session",
              [&o](const std::string& value) -> std::string {
                if (value.empty()) return "--scene needs the name of a scene";
                o.scene = value;
                return "";
              });
    ValueFlag("--window", "WxH",
              "window size in pixels (default 540x960); with --headless,\n"
              "the size of the screen the game lays itself out for",
              [&o](const std::string& value) -> std::string {
                return ParseWindowSize(value, o.windowWidth, o.windowHeight)
                           ? ""
                           : "--window needs a size such as 540x960, each side 16 to 8192 pixels, not '" + value + "'";
              });
    Switch("--fullscreen", o.fullscreen, "start fullscreen (F11 switches it in the window)");
    ValueFlag("--screenshot", "FILE",
              "draw the screen to FILE (.png, .jpg or .jpeg) and exit;\n"
              "with --headless it is drawn offscreen, without a display",
              [&o](const std::string& value) -> std::string {
                if (value.empty()) return "--screenshot needs a file name ending in .png, .jpg or .jpeg";
                o.screenshot = value;
                return "";
              });
    ValueFlag("--at", "S",
              "the game time of the screenshot in seconds, 0 to " + std::to_string(MAX_RUN_SECONDS) +
                  "\n(default 0: after the first frame)",
              [this](const std::string& value) -> std::string {
                double at = 0;
                if (!ParseSeconds(value, at))
                  return "--at needs a number of seconds from 0 to " + std::to_string(MAX_RUN_SECONDS) +
                         " (three days), not '" + value + "'";
                options_.screenshotAt = at;
                sawAt_ = true;
                return "";
              });
    ValueFlag("--layout", "FILE",
              "with --headless and --screenshot: write where every counter,\n"
              "button, card, pocket, banner and field stands in that frame\n"
              "to FILE as JSON, in pixels from the top-left",
              [&o](const std::string& value) -> std::string {
                if (value.empty()) return "--layout needs a file name";
                o.layoutFile = value;
                return "";
              });
    ValueFlag("--safe-area", "LTRB",
              "LTRB is L,T,R,B: keep controls that many pixels in from\n"
              "the left, top, right and bottom edges, as a phone's notch\n"
              "and rounded corners ask (default 0,0,0,0: the whole window)",
              [&o](const std::string& value) -> std::string {
                if (!ParseInsets(value, o.safeInsets))
                  return "--safe-area needs four pixel counts such as 0,88,0,34, each 0 to 4096, not '" + value + "'";
                return "";
              });
    ValueFlag("--side", "V",
              "the table-side setting, 0 to 1, instead of the saved one\n"
              "(where the side pieces stand: 0 closes the front of the\n"
              "side edges, 1 the part beside the pusher)",
              [&o](const std::string& value) -> std::string {
                double side = 0;
                if (!ParseReal(value, side) || side < 0 || side > 1)
                  return "--side needs a table-side setting from 0 to 1, not '" + value + "'";
                o.side = static_cast<float>(side);
                return "";
              });
    ValueFlag("--solver", "NAME",
              "what solves the physics' contacts: soft (the game's soft\n"
              "step) or library (the physics library's own solver);\n"
              "default: the physics settings' choice",
              [&o](const std::string& value) -> std::string {
                if (value == "library") {
                  o.solver = SolverKind::LIBRARY;
                } else if (value == "soft") {
                  o.solver = SolverKind::SOFT;
                } else {
                  return "--solver needs library or soft, not '" + value + "'";
                }
                return "";
              });
    Switch("--autoplay", o.autoplay, "a simulated player holds the play area: sweeps, pauses, bursts");
    ValueFlag("--player", "KIND",
              "with --autoplay, which simulated player: steady (the\n"
              "default: sweeps, bursts, short pauses, quick to every\n"
              "prompt) or human (holds of any length, breaks, slips to\n"
              "the edges, slow back after a bonus and at the cards)",
              [this](const std::string& value) -> std::string {
                Options& o = options_;
                if (value == "steady") {
                  o.player = PlayerKind::STEADY;
                } else if (value == "human") {
                  o.player = PlayerKind::HUMAN;
                } else {
                  return "--player needs steady or human, not '" + value + "'";
                }
                sawPlayer_ = true;
                return "";
              });
    ValueFlag("--data-dir", "DIR",
              "keep the save files in DIR, made if need be (default:\n"
              "the user's data directory, ~/.local/share/Quillmarsh/Zorvex);\n"
              "a DIR that cannot be written is refused before the run",
              [&o](const std::string& value) -> std::string {
                if (value.empty()) return "--data-dir needs a directory";
                o.dataDirectory = value;
                return "";
              });
    ValueFlag("--stats", "FILE", "headless: write the run's figures to FILE as JSON at exit",
              [&o](const std::string& value) -> std::string {
                if (value.empty()) return "--stats needs a file name";
                o.statsFile = value;
                return "";
              });
    Switch("--no-ads", o.noAds, "no adverts: the advert service never loads one");
    Switch("--debug", o.debug,
           "the hidden keys answer: on the table 1 queues a first\n"
           "lottery, 2 a voxel lottery, 3 a jackpot chance, J pays\n"
           "a jackpot of 2000 coins; in the bet game 3 grants a\n"
           "jackpot chance");
    ValueFlag("--lotteries", "LIST",
              "LIST is KIND=N[,KIND=N]: queue N lotteries of each KIND\n"
              "(first, voxel, jackpot) once the table has opened, a few\n"
              "at a time, for measuring runs; up to " + std::to_string(MAX_REQUESTED_LOTTERIES) + " of each;\n"
              "the simulated player picks the treasure game's cards",
              [&o](const std::string& value) -> std::string { return ParseLotteries(value, o.lotteries); });
    ValueFlag("--bet-chances", "N",
              "the first bet game opens with N jackpot chances owed, 0\n"
              "to " + std::to_string(game::BetDebug::MAX_CHANCES_AT_START) + ", for measuring runs",
              [&o](const std::string& value) -> std::string {
                uint64_t n = 0;
                if (!ParseUnsigned(value, n) || n > static_cast<uint64_t>(game::BetDebug::MAX_CHANCES_AT_START))
                  return "--bet-chances needs a number of chances from 0 to " +
                         std::to_string(game::BetDebug::MAX_CHANCES_AT_START) + ", not '" + value + "'";
                o.betChances = static_cast<int>(n);
                return "";
              });
    ValueFlag("--record", "FILE",
              "write a replay of the run to FILE at its end: the seed,\n"
              "the settings, the saves it started from and every input,\n"
              "with the hash of the game's state at the end",
              [&o](const std::string& value) -> std::string {
                if (value.empty()) return "--record needs a file name";
                o.recordFile = value;
                return "";
              });
    ValueFlag("--replay", "FILE",
              "play the replay in FILE back (headless or in a window) and\n"
              "check that it ends in the recorded state; its saves are\n"
              "kept in a folder of its own (or --data-dir, which must\n"
              "hold no saves)",
              [&o](const std::string& value) -> std::string {
                if (value.empty()) return "--replay needs a file name";
                o.replayFile = value;
                return "";
              });
  }

  // A switch is on when it is there; it takes no "=value".
  void Switch(const std::string& names, bool& on, const std::string& description) {
    app_.add_flag(names, on, description)->disable_flag_override();
  }

  // The value is read as it is met on the command line, so the first bad
  // value is the one reported and a flag given twice keeps its last value.
  void ValueFlag(const std::string& name, const std::string& valueName, const std::string& description,
                 ValueReader read) {
    app_.add_option_function<std::string>(
            name,
            [read = std::move(read)](const std::string& value) {
              if (std::string problem = read(value); !problem.empty()) throw CLI::ValidationError(problem);
            },
            description)
        ->type_name(valueName)
        ->trigger_on_parse();
  }

  // CLI11 starts these messages with the flag's name: "--seed: 1 required N
  // missing" when the line ends before the value, and "headless was given a
  // disallowed flag override" (no dashes) for "--headless=false". We say it
  // our way.
  std::string Reworded(const std::string& message) const {
    for (const CLI::Option* option : app_.get_options()) {
      const std::string name = option->get_name();
      if (message.rfind(name + ":", 0) == 0) return name + " needs a value";
      if (!option->get_type_name().empty()) continue;
      for (const std::string& longName : option->get_lnames())
        if (message.rfind(longName + " ", 0) == 0) return "--" + longName + " takes no value";
    }
    return message;
  }

  // A replay brings its own seed, settings and input: a flag that would
  // change them is refused rather than quietly ignored or obeyed.
  std::string ReplayProblem() const {
    if (options_.recordFile) return "--record and --replay do not go together";
    for (const char* flag : {"--seed", "--seconds", "--frame-rate", "--scene", "--window", "--side", "--no-ads",
                             "--debug", "--lotteries", "--bet-chances", "--screenshot", "--at", "--layout",
                             "--safe-area", "--solver"})
      if (app_.count(flag) > 0) return std::string(flag) + " comes from the replay file; it does not go with --replay";
    if (options_.autoplay) return "--autoplay does not go with --replay: the replay plays its recorded input";
    return "";
  }

  std::string CrossFlagProblem() const {
    const Options& o = options_;
    if (o.replayFile)
      if (std::string problem = ReplayProblem(); !problem.empty()) return problem;
    if (sawAt_ && !o.screenshot) return "--at only goes with --screenshot";
    if (sawPlayer_ && !o.autoplay) return "--player only goes with --autoplay";
    if (o.layoutFile && (!o.headless || !o.screenshot)) return "--layout only goes with --headless and --screenshot";
    if (o.statsFile && !o.headless) return "--stats only goes with --headless";
    if (o.screenshot && !HasPictureEnding(*o.screenshot))
      return "--screenshot needs a file name ending in .png, .jpg or .jpeg, not '" + *o.screenshot + "'";
    if (o.screenshot && o.seconds && *o.seconds < o.screenshotAt)
      return "--at is later than --seconds, so the run would end before the screenshot";
    return "";
  }

  static ParseResult Refuse(std::string problem) { return {std::nullopt, std::move(problem)}; }

  CLI::App app_{"Zorvex, a coin-pusher arcade game.", "zorvex"};
  Options options_;
  bool sawAt_ = false;
  bool sawPlayer_ = false;
};

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) { return Declarations().Parse(args); }

const char* SolverName(SolverKind solver) { return solver == SolverKind::SOFT ? "soft" : "library"; }

SolverKind SolverInUse(const Options& options) {
  if (options.solver) return *options.solver;
  return PhysicsSettings{}.solver == PhysicsSettings::Solver::SOFT_STEP ? SolverKind::SOFT : SolverKind::LIBRARY;
}

std::string HelpText() { return Declarations().Help(); }

const std::vector<std::string>& BrowserFlags() {
  static const std::vector<std::string> flags = {"scene", "seed", "side", "debug", "no-ads", "lotteries", "bet-chances"};
  return flags;
}

std::string BrowserRefusal(const std::vector<std::string>& args) {
  const std::vector<std::string>& allowed = BrowserFlags();
  for (const std::string& arg : args) {
    if (arg.rfind("--", 0) != 0) continue;  // a flag's value
    const std::string name = arg.substr(2);
    if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) continue;
    std::string list;
    for (const std::string& flag : allowed) list += (list.empty() ? "" : ", ") + flag;
    return "the link asks for '" + name + "', which a browser has no use for; the page takes " + list;
  }
  return "";
}

std::vector<FlagDeclaration> DeclaredFlags() { return Declarations().Flags(); }

}  // namespace zorvex::app
