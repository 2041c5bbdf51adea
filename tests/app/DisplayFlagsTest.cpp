#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "support/PictureFiles.h"
#include "support/RunProgram.h"

namespace zorvex::app {
namespace {

using zorvex::testing::ReadPictureFileInfo;
using zorvex::testing::RunZorvex;

TEST(DisplayFlags, AreReadWithTheirValues) {
  ParseResult parsed = ParseCommandLine(
      {"--scene", "Demo", "--window", "720x1280", "--fullscreen", "--screenshot", "out/shot.jpg", "--at", "2.5"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->scene, "Demo");
  EXPECT_EQ(parsed.options->windowWidth, 720);
  EXPECT_EQ(parsed.options->windowHeight, 1280);
  EXPECT_TRUE(parsed.options->fullscreen);
  EXPECT_EQ(parsed.options->screenshot, "out/shot.jpg");
  EXPECT_EQ(parsed.options->screenshotAt, 2.5);
}

TEST(DisplayFlags, DefaultToAPortraitWindowOfTheTitle) {
  ParseResult parsed = ParseCommandLine({});
  ASSERT_TRUE(parsed.options);
  EXPECT_TRUE(parsed.options->scene.empty());
  EXPECT_EQ(parsed.options->windowWidth, 540);
  EXPECT_EQ(parsed.options->windowHeight, 960);
  EXPECT_FALSE(parsed.options->screenshot.has_value());
  EXPECT_FALSE(parsed.options->fullscreen);
}

struct BadLine {
  std::vector<std::string> args;
  std::string mentions;
};

class BadDisplayFlags : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadDisplayFlags, AreRefusedSayingWhy) {
  ParseResult parsed = ParseCommandLine(GetParam().args);
  EXPECT_FALSE(parsed.options);
  EXPECT_NE(parsed.error.find(GetParam().mentions), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadDisplayFlags,
    ::testing::Values(BadLine{{"--window", "540"}, "540"}, BadLine{{"--window", "540x"}, "540x"},
                      BadLine{{"--window", "0x960"}, "0x960"}, BadLine{{"--window", "540x-960"}, "540x-960"},
                      BadLine{{"--window", "99999x960"}, "99999x960"}, BadLine{{"--scene"}, "--scene needs a value"},
                      BadLine{{"--screenshot", "shot.gif"}, "shot.gif"}, BadLine{{"--at", "1"}, "--at only goes with --screenshot"},
                      BadLine{{"--screenshot", "a.png", "--at", "-1"}, "-1"},
                      BadLine{{"--screenshot", "a.png", "--at", "5", "--seconds", "2"}, "--at is later than --seconds"}));

TEST(DisplayProgram, HelpListsTheNewFlags) {
  auto result = RunZorvex("--help");
  EXPECT_EQ(result.exitCode, 0);
  for (const char* flag : {"--scene", "--window", "--fullscreen", "--screenshot", "--at"})
    EXPECT_NE(result.output.find(flag), std::string::npos) << flag;
}

TEST(DisplayProgram, AnUnknownSceneIsRefusedWithTheListOfScenes) {
  auto result = RunZorvex("--headless --scene Nowhere --seconds 1");
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE);
  EXPECT_NE(result.output.find("Nowhere"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("Demo"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("Title"), std::string::npos) << result.output;
}

TEST(DisplayProgram, TheDemoSceneRunsHeadless) {
  auto result = RunZorvex("--headless --scene Demo --seconds 2");
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

// Drawn offscreen with Mesa's software renderer: no display or GPU needed.
TEST(DisplayProgram, AHeadlessScreenshotIsAPictureOfTheWindowsSize) {
  struct Case {
    std::string file;
    std::string window;
    std::string format;
    int width, height;
  };
  const Case cases[] = {{"zorvex-shot.png", "300x400", "PNG", 300, 400}, {"zorvex-shot.jpg", "360x640", "JPEG", 360, 640}};
  for (const Case& c : cases) {
    const auto path = std::filesystem::temp_directory_path() / c.file;
    std::filesystem::remove(path);
    auto result = RunZorvex("--headless --scene Demo --window " + c.window + " --screenshot " + path.string() + " --at 0.5");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    auto info = ReadPictureFileInfo(path.string());
    EXPECT_EQ(info.format, c.format);
    EXPECT_EQ(info.width, c.width);
    EXPECT_EQ(info.height, c.height);
    std::filesystem::remove(path);
  }
}

TEST(DisplayProgram, AScreenshotThatCannotBeWrittenFails) {
  auto result = RunZorvex("--headless --scene Demo --window 64x64 --screenshot /no/such/dir/shot.png");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.output.find("shot.png"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace zorvex::app
