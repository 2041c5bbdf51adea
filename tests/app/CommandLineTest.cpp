#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include "app/App.h"
#include "support/RunProgram.h"

namespace zorvex::app {
namespace {

using zorvex::testing::RunZorvex;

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

TEST(CommandLine, DefaultsWithoutFlags) {
  ParseResult parsed = ParseCommandLine({});
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->headless);
  EXPECT_FALSE(parsed.options->seconds.has_value());
  EXPECT_EQ(parsed.options->frameRate, 60.0);
}

struct BadLine {
  std::vector<std::string> args;
  std::string mentions;
};

class BadCommandLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLines, AreRefusedWithAMessageNamingTheProblem) {
  ParseResult parsed = ParseCommandLine(GetParam().args);
  EXPECT_FALSE(parsed.options);
  EXPECT_NE(parsed.error.find(GetParam().mentions), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLines,
    ::testing::Values(BadLine{{"--frobnicate"}, "--frobnicate"}, BadLine{{"headless"}, "headless"},
                      BadLine{{"--seed"}, "--seed needs a value"}, BadLine{{"--seed", "-3"}, "-3"},
                      BadLine{{"--seed", "12abc"}, "12abc"}, BadLine{{"--seconds", "soon"}, "soon"},
                      BadLine{{"--seconds", "-1"}, "-1"}, BadLine{{"--seconds", "nan"}, "nan"},
                      BadLine{{"--seconds", "inf"}, "inf"}, BadLine{{"--frame-rate", "0"}, "0"},
                      BadLine{{"--frame-rate", "100000"}, "100000"}, BadLine{{"--frame-rate", ""}, "--frame-rate"},
                      BadLine{{"--side", "1.5"}, "1.5"}, BadLine{{"--side", "-0.1"}, "-0.1"},
                      BadLine{{"--data-dir", ""}, "--data-dir"}, BadLine{{"--stats", "out.json"}, "--headless"}));

TEST(Program, HelpListsEveryFlag) {
  auto result = RunZorvex("--help");
  EXPECT_EQ(result.exitCode, 0);
  for (const char* flag : {"--help", "--headless", "--seed", "--seconds", "--frame-rate", "--scene", "--window",
                           "--fullscreen", "--screenshot", "--at", "--side", "--autoplay", "--data-dir", "--stats"})
    EXPECT_NE(result.output.find(flag), std::string::npos) << flag;
}

TEST(Program, HeadlessRunForFiveSecondsExitsCleanly) {
  auto result = RunZorvex("--headless --seconds 5");
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(Program, BadFlagsExitWithCodeTwoAndSayWhy) {
  auto result = RunZorvex("--headless --seconds");
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE);
  EXPECT_NE(result.output.find("--seconds needs a value"), std::string::npos) << result.output;

  result = RunZorvex("--no-such-flag");
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE);
  EXPECT_NE(result.output.find("--no-such-flag"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace zorvex::app
