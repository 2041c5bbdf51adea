/*
 * Checks the command line at two levels: by calling ParseCommandLine, HelpText and DeclaredFlags
 * directly, and by running the program through RunZorvex and reading its exit code and output. A
 * ParseResult without options is a refusal and its error says why, so a test that expects success
 * asserts the options before it reads through them. Tables of cases feed the parameterised tests
 * for refused lines, values at the limits, exact program messages and run lengths.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <ostream>
#include <string>

#include "app/App.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

using zorvex::testing::RunZorvex;

// The seed is above 4294967295, so it would not survive being read into 32 bits. 2.5 and 30 are
// exact in binary, which lets the test compare them without a tolerance.
TEST(CommandLine, ReadsEveryFlagAndValue) {
  ParseResult parsed =
      ParseCommandLine({"--headless", "--seed", "12345678901", "--seconds", "2.5", "--frame-rate", "30"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_TRUE(parsed.options->headless);
  EXPECT_EQ(parsed.options->seed, 12345678901u);
  EXPECT_EQ(parsed.options->seconds, 2.5);
  EXPECT_EQ(parsed.options->frameRate, 30.0);
  EXPECT_FALSE(parsed.options->help);
}

TEST(CommandLine, ReadsTheMeasuringFlags) {
  ParseResult parsed = ParseCommandLine(
      {"--headless", "--side", "0.25", "--autoplay", "--data-dir", "/tmp/z", "--stats", "/tmp/z/s.json"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->side, 0.25f);
  EXPECT_TRUE(parsed.options->autoplay);
  EXPECT_EQ(parsed.options->dataDirectory, "/tmp/z");
  EXPECT_EQ(parsed.options->statsFile, "/tmp/z/s.json");
}

// The third line puts --player before --autoplay: the rule that one needs the other must be judged
// on the whole line, not at the moment --player is read.
TEST(CommandLine, PicksTheSimulatedPlayerSteadyUnlessAskedForTheHumanOne) {
  ParseResult steady = ParseCommandLine({"--headless", "--autoplay"});
  ASSERT_TRUE(steady.options) << steady.error;
  EXPECT_EQ(steady.options->player, PlayerKind::STEADY);
  ParseResult human = ParseCommandLine({"--headless", "--autoplay", "--player", "human"});
  ASSERT_TRUE(human.options) << human.error;
  EXPECT_EQ(human.options->player, PlayerKind::HUMAN);
  ParseResult named = ParseCommandLine({"--headless", "--player", "steady", "--autoplay"});
  ASSERT_TRUE(named.options) << named.error;
  EXPECT_EQ(named.options->player, PlayerKind::STEADY);
}

// Without the flag the option stays unset, which is different from holding a default kind. With
// it, SolverInUse must give the kind that was asked for, and SolverName must give back the very
// word the flag takes.
TEST(CommandLine, PicksTheSolverOnlyWhenAskedAndNamesTheOneARunPlaysOn) {
  ParseResult unnamed = ParseCommandLine({"--headless"});
  ASSERT_TRUE(unnamed.options) << unnamed.error;
  EXPECT_FALSE(unnamed.options->solver);
  for (const auto& [name, kind] : {std::pair{"library", SolverKind::LIBRARY}, std::pair{"soft", SolverKind::SOFT}}) {
    ParseResult named = ParseCommandLine({"--headless", "--solver", name});
    ASSERT_TRUE(named.options) << named.error;
    EXPECT_EQ(named.options->solver, kind) << name;
    EXPECT_EQ(SolverInUse(*named.options), kind) << name;
    EXPECT_STREQ(SolverName(kind), name);
  }
}

// A replay takes the data directory and the stats file: neither changes the game.
TEST(CommandLine, ReadsTheReplayFlagsWithWhatGoesWithThem) {
  ParseResult recording = ParseCommandLine({"--headless", "--autoplay", "--seed", "4", "--record", "a.replay"});
  ASSERT_TRUE(recording.options) << recording.error;
  EXPECT_EQ(recording.options->recordFile, "a.replay");
  ParseResult replay =
      ParseCommandLine({"--headless", "--replay", "a.replay", "--data-dir", "/tmp/z", "--stats", "/tmp/z/s.json"});
  ASSERT_TRUE(replay.options) << replay.error;
  EXPECT_EQ(replay.options->replayFile, "a.replay");
  EXPECT_EQ(replay.options->dataDirectory, "/tmp/z");
}

// The kinds are named in a different order from the array's: jackpot comes first in the text and
// lands in the last place. The kind left out stays at 0.
TEST(CommandLine, ReadsTheDebugKeysAndTheLotteriesToQueue) {
  ParseResult parsed = ParseCommandLine({"--debug", "--lotteries", "jackpot=2,first=500"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_TRUE(parsed.options->debug);
  EXPECT_EQ(parsed.options->lotteries, (std::array<int, 3>{500, 0, 2}));
}

// The length has to be absent, not 0, since --seconds 0 is a valid request of its own.
TEST(CommandLine, DefaultsWithoutFlags) {
  ParseResult parsed = ParseCommandLine({});
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->headless);
  EXPECT_FALSE(parsed.options->seconds.has_value());
  EXPECT_EQ(parsed.options->frameRate, 60.0);
}

// The two flags are interleaved, so the last value must win for each flag by itself: seed 7 over
// 3, side 1 over 0.5.
TEST(CommandLine, ARepeatedFlagKeepsItsLastValue) {
  ParseResult parsed = ParseCommandLine({"--seed", "3", "--side", "0.5", "--seed", "7", "--side", "1"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->seed, 7u);
  EXPECT_EQ(parsed.options->side, 1.0f);
}

TEST(CommandLine, ShortHelpAsksForTheHelpLikeTheLongOne) {
  for (const char* flag : {"-h", "--help"}) {
    ParseResult parsed = ParseCommandLine({flag});
    ASSERT_TRUE(parsed.options) << flag << ": " << parsed.error;
    EXPECT_TRUE(parsed.options->help) << flag;
  }
}

// One refused line. The last field is a piece the error must contain, often just the offending
// value, so the wording around it may change without touching the case.
struct BadLine {
  std::string name;  // how the case shows in a test run
  std::vector<std::string> args;
  std::string mentions;
};

// Without it a case prints as its bytes, and CTest names the test after them.
void PrintTo(const BadLine& line, std::ostream* out) { *out << line.name; }

class BadCommandLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLines, AreRefusedWithAMessageNamingTheProblem) {
  ParseResult parsed = ParseCommandLine(GetParam().args);
  EXPECT_FALSE(parsed.options);
  EXPECT_NE(parsed.error.find(GetParam().mentions), std::string::npos) << parsed.error;
}

// Where a line has two faults, the leftmost is reported: "--bogus --seed x" names the option,
// "--seed x --bogus" names the value. A flag takes the next word whatever it looks like, so
// "--seed --headless" complains of a bad number, not of a missing value. A repeated flag has each
// value checked, although only the last would count. The nan rows matter because nan compares
// false with both ends of a range, so a plain "below or above" test lets it through. The replay
// rows refuse what the replay file itself decides.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLines,
    ::testing::Values(BadLine{"unknown_flag", {"--frobnicate"}, "--frobnicate"},
                      BadLine{"word_without_dashes", {"headless"}, "headless"},
                      BadLine{"seed_without_value", {"--seed"}, "--seed needs a value"},
                      BadLine{"negative_seed", {"--seed", "-3"}, "-3"},
                      BadLine{"seed_with_letters", {"--seed", "12abc"}, "12abc"},
                      BadLine{"seconds_in_words", {"--seconds", "soon"}, "soon"},
                      BadLine{"negative_seconds", {"--seconds", "-1"}, "-1"},
                      BadLine{"seconds_not_a_number", {"--seconds", "nan"}, "nan"},
                      BadLine{"endless_seconds", {"--seconds", "inf"}, "inf"},
                      BadLine{"seconds_that_never_end", {"--seconds", "1e300"}, "1e300"},
                      BadLine{"seconds_past_three_days", {"--seconds", "259200.5"}, "259200.5"},
                      BadLine{"zero_frame_rate", {"--frame-rate", "0"}, "0"},
                      BadLine{"frame_rate_below_one", {"--frame-rate", "0.1"}, "0.1"},
                      BadLine{"frame_rate_just_below_one", {"--frame-rate", "0.999"}, "0.999"},
                      BadLine{"frame_rate_too_high", {"--frame-rate", "100000"}, "100000"},
                      BadLine{"frame_rate_not_a_number", {"--frame-rate", "nan"}, "nan"},
                      BadLine{"endless_frame_rate", {"--frame-rate", "inf"}, "inf"},
                      BadLine{"empty_frame_rate", {"--frame-rate", ""}, "--frame-rate"},
                      BadLine{"side_above_one", {"--side", "1.5"}, "1.5"},
                      BadLine{"side_below_zero", {"--side", "-0.1"}, "-0.1"},
                      BadLine{"empty_data_dir", {"--data-dir", ""}, "--data-dir"},
                      BadLine{"lotteries_of_an_unknown_kind", {"--lotteries", "tiger=3"}, "tiger=3"},
                      BadLine{"lotteries_of_one_kind_twice", {"--lotteries", "first=1,first=2"}, "first=1,first=2"},
                      BadLine{"lotteries_without_a_count", {"--lotteries", "voxel"}, "KIND=N"},
                      BadLine{"lotteries_with_a_trailing_comma", {"--lotteries", "voxel=2,"}, "voxel=2,"},
                      BadLine{"lotteries_past_the_limit", {"--lotteries", "first=100001"}, "100001"},
                      BadLine{"negative_lotteries", {"--lotteries", "jackpot=-1"}, "jackpot=-1"},
                      BadLine{"stats_without_headless", {"--stats", "out.json"}, "--headless"},
                      BadLine{"player_of_an_unknown_kind", {"--autoplay", "--player", "robot"},
                              "--player needs steady or human, not 'robot'"},
                      BadLine{"player_without_autoplay", {"--player", "human"}, "--player only goes with --autoplay"},
                      BadLine{"solver_of_an_unknown_kind", {"--solver", "fast"},
                              "--solver needs library or soft, not 'fast'"},
                      BadLine{"replay_on_another_solver", {"--replay", "a.replay", "--solver", "soft"},
                              "--solver comes from the replay file"},
                      BadLine{"seed_followed_by_a_flag", {"--seed", "--headless"}, "--seed needs a whole number"},
                      BadLine{"bad_last_of_a_repeated_flag", {"--seed", "1", "--seed", "x"}, "'x'"},
                      BadLine{"value_after_an_equals_sign", {"--side=2"}, "--side needs a table-side setting"},
                      BadLine{"switch_given_a_value", {"--headless=false"}, "--headless takes no value"},
                      BadLine{"unknown_flag_before_a_bad_value", {"--bogus", "--seed", "x"},
                              "unknown option '--bogus'"},
                      BadLine{"bad_value_before_an_unknown_flag", {"--seed", "x", "--bogus"}, "not 'x'"},
                      BadLine{"replay_without_a_file", {"--replay", ""}, "--replay needs a file name"},
                      BadLine{"record_without_a_file", {"--record", ""}, "--record needs a file name"},
                      BadLine{"record_and_replay", {"--record", "a.replay", "--replay", "b.replay"},
                              "--record and --replay do not go together"},
                      BadLine{"replay_with_its_own_seed", {"--replay", "a.replay", "--seed", "4"},
                              "--seed comes from the replay file"},
                      BadLine{"replay_with_a_side", {"--side", "1", "--replay", "a.replay"},
                              "--side comes from the replay file"},
                      BadLine{"replay_for_a_while", {"--replay", "a.replay", "--seconds", "10"},
                              "--seconds comes from the replay file"},
                      BadLine{"replay_at_another_frame_rate", {"--replay", "a.replay", "--frame-rate", "30"},
                              "--frame-rate comes from the replay file"},
                      BadLine{"replay_with_a_simulated_player", {"--replay", "a.replay", "--autoplay"},
                              "--autoplay does not go with --replay"}));

// One accepted line with both values it must yield. A row that leaves out --frame-rate expects 60,
// the default.
struct GoodLine {
  std::string name;  // how the case shows in a test run
  std::vector<std::string> args;
  double seconds;    // what --seconds reads as
  double frameRate;  // what --frame-rate reads as
};

void PrintTo(const GoodLine& line, std::ostream* out) { *out << line.name; }

class LinesAtTheLimits : public ::testing::TestWithParam<GoodLine> {};

// The comparison is exact on purpose: a value at a limit must not be clamped or rounded.
TEST_P(LinesAtTheLimits, AreTakenAsTheyAre) {
  ParseResult parsed = ParseCommandLine(GetParam().args);
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->seconds, GetParam().seconds);
  EXPECT_EQ(parsed.options->frameRate, GetParam().frameRate);
}

// The greatest length is 3 * 24 * 3600 = 259200 seconds, and 2.592e5 must read as the same number.
// The last row keeps 1.01 seconds at 10 frames per second as it is: the parser leaves fitting the
// length to whole frames to the run, which RunLengths checks.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinesAtTheLimits,
    ::testing::Values(GoodLine{"no_seconds_at_all", {"--seconds", "0"}, 0.0, 60.0},
                      GoodLine{"three_days", {"--seconds", "259200"}, 259200.0, 60.0},
                      GoodLine{"three_days_written_as_an_exponent", {"--seconds", "2.592e5"}, 259200.0, 60.0},
                      GoodLine{"one_frame_a_second", {"--seconds", "5", "--frame-rate", "1"}, 5.0, 1.0},
                      GoodLine{"a_thousand_frames_a_second", {"--seconds", "5", "--frame-rate", "1000"}, 5.0, 1000.0},
                      GoodLine{"seconds_between_frames", {"--seconds", "1.01", "--frame-rate", "10"}, 1.01, 10.0}));

// The explanation the help gives a flag.
std::string ExplanationOf(const std::string& name) {
  for (const FlagDeclaration& flag : DeclaredFlags())
    for (const std::string& n : flag.names)
      if (n == name) return flag.explanation;
  // An undeclared name gives an empty text, in which no stated limit is found, so the caller's
  // check fails instead of passing by accident.
  return "";
}

// The help states the limits the parser holds to: a value at the limit
// stated is taken and one just past it is not.
TEST(CommandLineHelp, StatesTheLimitsOfTheRunsLength) {
  struct Limit {
    std::string flag;
    std::string stated;  // as the help writes it
    std::vector<std::string> atTheLimit;
    std::vector<std::string> pastTheLimit;
  };
  // The limits are written here a second time, so changing one means changing the help, the parser
  // and this table together. The --at rows carry --screenshot because --at is refused without it,
  // which would hide what the limit does.
  const Limit limits[] = {
      {"--seconds", "0 to 259200", {"--seconds", "259200"}, {"--seconds", "259201"}},
      {"--at", "0 to 259200", {"--screenshot", "a.png", "--at", "259200"}, {"--screenshot", "a.png", "--at", "259201"}},
      {"--frame-rate", "1 to 1000", {"--frame-rate", "1"}, {"--frame-rate", "0.5"}},
      {"--frame-rate", "1 to 1000", {"--frame-rate", "1000"}, {"--frame-rate", "1000.5"}},
  };
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.flag);
    EXPECT_NE(ExplanationOf(limit.flag).find(limit.stated), std::string::npos) << ExplanationOf(limit.flag);
    EXPECT_TRUE(ParseCommandLine(limit.atTheLimit).options) << ParseCommandLine(limit.atTheLimit).error;
    EXPECT_FALSE(ParseCommandLine(limit.pastTheLimit).options);
  }
}

// The line of the help that starts the flag's entry: its names, then its explanation.
std::string HelpLineOf(const std::string& help, const FlagDeclaration& flag) {
  // An explanation may run over several lines. Without a line break find gives npos, and substr
  // then takes the whole text.
  const std::string firstLine = flag.explanation.substr(0, flag.explanation.find('\n'));
  const size_t at = help.find(firstLine);
  // An empty text would be found at position 0 of any help, so it is turned away as not found.
  if (firstLine.empty() || at == std::string::npos) return "";
  // Searches backwards from the explanation for the line break before it. On the help's first line
  // there is none, and npos + 1 wraps to 0, the start of the text.
  const size_t start = help.rfind('\n', at) + 1;
  // In "a\n  --x N  Foo" the explanation Foo is at 11 and its line starts at 2, so the length is
  // 11 + 3 - 2 = 12: the names and the explanation, up to its first line break.
  return help.substr(start, at + firstLine.size() - start);
}

// Looking on the flag's own line matters, because a name may also turn up in the explanation of
// another flag.
TEST(CommandLineHelp, ShowsEveryDeclaredFlagOnTheLineOfItsExplanation) {
  const std::vector<FlagDeclaration> flags = DeclaredFlags();
  ASSERT_FALSE(flags.empty());
  const std::string help = HelpText();
  for (const FlagDeclaration& flag : flags) {
    ASSERT_FALSE(flag.names.empty());
    const std::string line = HelpLineOf(help, flag);
    ASSERT_FALSE(line.empty()) << flag.names.front() << "'s explanation is not in\n" << help;
    for (const std::string& name : flag.names) EXPECT_NE(line.find(name), std::string::npos) << name << " in " << line;
    // The value's name must follow the last of the flag's names directly, as in "--seed" and then
    // its value. Switches have an empty value name and skip this.
    if (!flag.valueName.empty()) {
      EXPECT_NE(line.find(flag.names.back() + " " + flag.valueName), std::string::npos) << line;
    }
    // The last line of the explanation is looked for as well, so a help text that printed only the
    // first line of a longer one would fail. For a single line, npos + 1 is 0 and the whole text
    // is searched for.
    EXPECT_NE(help.find(flag.explanation.substr(flag.explanation.rfind('\n') + 1)), std::string::npos)
        << "the end of " << flag.names.front() << "'s explanation";
  }
}

// Each name is passed alone. Flags that need a value or a companion are refused for that, which is
// fine here; only an "unknown option" error means the declaration and the parser disagree.
TEST(CommandLineHelp, EveryDeclaredFlagIsOneTheParserTakes) {
  for (const FlagDeclaration& flag : DeclaredFlags())
    for (const std::string& name : flag.names) {
      ParseResult parsed = ParseCommandLine({name});
      EXPECT_EQ(parsed.error.find("unknown option"), std::string::npos) << name << ": " << parsed.error;
    }
}

// The list is spelled out instead of taken from DeclaredFlags, so a flag that vanishes from the
// declarations fails here, where a loop over the declarations would not miss it.
TEST(Program, HelpListsEveryFlag) {
  auto result = RunZorvex("--help");
  EXPECT_EQ(result.exitCode, 0);
  for (const char* flag : {"--help", "--headless", "--seed", "--seconds", "--frame-rate", "--scene", "--window",
                           "--fullscreen", "--screenshot", "--at", "--side", "--autoplay", "--data-dir", "--stats"})
    EXPECT_NE(result.output.find(flag), std::string::npos) << flag;
}

// The whole output is compared, so the program may print nothing before or after the help.
TEST(Program, PrintsTheParsersHelp) {
  auto result = RunZorvex("--help");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, HelpText());
}

TEST(Program, VersionIsTheOneTheProjectStates) {
  auto result = RunZorvex("--version");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output, std::string("zorvex ") + ZORVEX_PROJECT_VERSION + "\n");
}

TEST(Program, HeadlessRunForFiveSecondsExitsCleanly) {
  auto result = RunZorvex("--headless --seconds 5");
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

// One line fails for a missing value and the other for an unknown flag; both must end with the
// same exit code, which scripts can tell apart from a run that failed.
TEST(Program, BadFlagsExitWithCodeTwoAndSayWhy) {
  auto result = RunZorvex("--headless --seconds");
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE);
  EXPECT_NE(result.output.find("--seconds needs a value"), std::string::npos) << result.output;

  result = RunZorvex("--no-such-flag");
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE);
  EXPECT_NE(result.output.find("--no-such-flag"), std::string::npos) << result.output;
}

// The message is the bare text from the parser. The test adds the "zorvex: " in front and the line
// break behind.
struct BadProgramLine {
  std::string name;  // how the case shows in a test run
  std::string arguments;
  std::string message;
};

void PrintTo(const BadProgramLine& line, std::ostream* out) { *out << line.name; }

class BadProgramLines : public ::testing::TestWithParam<BadProgramLine> {};

// Equality, not a search: the refusal must be the only thing printed, on a single line.
TEST_P(BadProgramLines, ExitWithCodeTwoAndOneLineSayingWhy) {
  auto result = RunZorvex(GetParam().arguments);
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE);
  EXPECT_EQ(result.output, "zorvex: " + GetParam().message + "\n");
}

// These rows hold the full wording, limits included, so rewording a parser message or moving a
// limit breaks them even where BadCommandLines still passes.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadProgramLines,
    ::testing::Values(BadProgramLine{"unknown_flag", "--bogus", "unknown option '--bogus' (see --help)"},
                      BadProgramLine{"seed_in_letters", "--seed x", "--seed needs a whole number from 0 up, not 'x'"},
                      BadProgramLine{"side_above_one", "--side 2",
                                     "--side needs a table-side setting from 0 to 1, not '2'"},
                      BadProgramLine{"seconds_without_value", "--headless --seconds", "--seconds needs a value"},
                      BadProgramLine{"seconds_that_never_end", "--headless --seconds 1e300",
                                     "--seconds needs a number of seconds from 0 to 259200 (three days), not '1e300'"},
                      BadProgramLine{"screenshot_that_never_comes", "--headless --screenshot a.png --at 1e300",
                                     "--at needs a number of seconds from 0 to 259200 (three days), not '1e300'"},
                      BadProgramLine{"frames_longer_than_a_second", "--headless --frame-rate 0.1 --seconds 5",
                                     "--frame-rate needs frames per second from 1 to 1000, not '0.1'"}));

// The length and the rate are kept as text because they go into the command line as written; the
// test turns them into numbers only to work out the allowed error.
struct RunLength {
  std::string name;  // how the case shows in a test run
  std::string seconds;
  std::string frameRate;
  double gameSeconds;  // the nearest whole number of frames
};

void PrintTo(const RunLength& run, std::ostream* out) { *out << run.name; }

class RunLengths : public ::testing::TestWithParam<RunLength> {};

// A run is whole frames of one length, so it ends on the frame nearest to the
// seconds asked for: never more than half a frame away.
TEST_P(RunLengths, EndOnTheFrameNearestTheSecondsAskedFor) {
  const RunLength& run = GetParam();
  // Declared first so that it outlives the run and the reading of the stats file inside it. It
  // also gives the run its own data directory, apart from any real save.
  zorvex::testing::TempDirectory data;
  const std::string stats = data.Path() + "/stats.json";
  auto result = RunZorvex("--headless --seconds " + run.seconds + " --frame-rate " + run.frameRate + " --data-dir " +
                          data.Path() + " --stats " + stats);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::ifstream in(stats);
  // With exceptions switched off, a missing or broken file gives a discarded value. The next line
  // then fails with the program's output in the message, which tells more than a parse exception.
  const nlohmann::json figures = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(!figures.is_discarded() && figures.contains("gameSeconds")) << result.output;
  const double gameSeconds = figures["gameSeconds"].get<double>();
  EXPECT_NEAR(gameSeconds, run.gameSeconds, 1e-9);
  const double frameSeconds = 1.0 / std::stod(run.frameRate);
  // For 1.06 seconds at 10 frames per second the run lasts 11 frames, 1.1 seconds: 0.04 away,
  // within the half frame of 0.05. The 1e-9 absorbs rounding in the doubles.
  EXPECT_LE(std::abs(gameSeconds - std::stod(run.seconds)), frameSeconds / 2 + 1e-9);
}

// 1.01 * 10 = 10.1 goes down to 10 frames and 1.06 * 10 = 10.6 goes up to 11, so neither cutting
// off nor rounding up passes both. In the last row 0.4 of a frame becomes none, and such a run
// must still exit with 0 and write its stats.
INSTANTIATE_TEST_SUITE_P(Runs, RunLengths,
                         ::testing::Values(RunLength{"whole_frames", "2", "60", 2.0},
                                           RunLength{"just_past_a_frame", "1.01", "10", 1.0},
                                           RunLength{"just_short_of_a_frame", "1.06", "10", 1.1},
                                           RunLength{"one_frame_a_second", "2.4", "1", 2.0},
                                           RunLength{"less_than_half_a_frame", "0.4", "1", 0.0}));

}  // namespace
}  // namespace zorvex::app
