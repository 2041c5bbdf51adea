/*
 * Checks the flags that choose the scene, window, screenshot, layout file and safe area. The first
 * tests read them through ParseCommandLine alone; the DisplayProgram tests run the program and
 * look at what it leaves behind: exit code, output, picture files and layout JSON. Runs that get
 * as far as a scene are given a temporary data directory, so that they neither read nor change a
 * real save. Most picture checks need only the file's format and size, not its content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/LayoutFile.h"
#include "support/PictureFiles.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

using zorvex::testing::ReadPictureFileInfo;
using zorvex::testing::RunZorvex;

TEST(DisplayFlags, AreReadWithTheirValues) {
  ParseResult parsed = ParseCommandLine(
      {"--scene", "MainGame", "--window", "720x1280", "--fullscreen", "--screenshot", "out/shot.jpg", "--at", "2.5"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->scene, "MainGame");
  EXPECT_EQ(parsed.options->windowWidth, 720);
  EXPECT_EQ(parsed.options->windowHeight, 1280);
  EXPECT_TRUE(parsed.options->fullscreen);
  EXPECT_EQ(parsed.options->screenshot, "out/shot.jpg");
  EXPECT_EQ(parsed.options->screenshotAt, 2.5);
}

// Without --scene the name stays empty; the parser does not fill in the title's name. The
// screenshot is likewise absent, not an empty file name.
TEST(DisplayFlags, DefaultToAPortraitWindowOfTheTitle) {
  ParseResult parsed = ParseCommandLine({});
  ASSERT_TRUE(parsed.options);
  EXPECT_TRUE(parsed.options->scene.empty());
  EXPECT_EQ(parsed.options->windowWidth, 540);
  EXPECT_EQ(parsed.options->windowHeight, 960);
  EXPECT_FALSE(parsed.options->screenshot.has_value());
  EXPECT_FALSE(parsed.options->fullscreen);
}

// CommandLineTest.cpp has a struct of the same name. Both sit in unnamed namespaces, so they
// remain separate types even when linked into one program.
struct BadLine {
  std::string name;
  std::vector<std::string> args;
  std::string mentions;
};

// CMake names each discovered case after this, so it stays short and has no spaces.
void PrintTo(const BadLine& line, std::ostream* out) { *out << line.name; }

class BadDisplayFlags : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadDisplayFlags, AreRefusedSayingWhy) {
  ParseResult parsed = ParseCommandLine(GetParam().args);
  EXPECT_FALSE(parsed.options);
  EXPECT_NE(parsed.error.find(GetParam().mentions), std::string::npos) << parsed.error;
}

// --layout needs two companions, and its two rows each leave out one of them. --at has the same
// range as --seconds and must also not lie after it: 5 against 2 is refused, though each is fine
// alone. A safe area is exactly four insets from 0 up, so a trailing comma counts as a fault and
// is not ignored.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadDisplayFlags,
    ::testing::Values(BadLine{"WindowWithoutHeight", {"--window", "540"}, "540"},
                      BadLine{"WindowWithEmptyHeight", {"--window", "540x"}, "540x"},
                      BadLine{"WindowOfNoWidth", {"--window", "0x960"}, "0x960"},
                      BadLine{"WindowOfNegativeHeight", {"--window", "540x-960"}, "540x-960"},
                      BadLine{"WindowTooWide", {"--window", "99999x960"}, "99999x960"},
                      BadLine{"SceneWithoutName", {"--scene"}, "--scene needs a value"},
                      BadLine{"ScreenshotOfAnUnknownFormat", {"--screenshot", "shot.gif"}, "shot.gif"},
                      BadLine{"AtWithoutScreenshot", {"--at", "1"}, "--at only goes with --screenshot"},
                      BadLine{"AtBeforeTheStart", {"--screenshot", "a.png", "--at", "-1"}, "-1"},
                      BadLine{"AtThatNeverComes", {"--screenshot", "a.png", "--at", "1e300"}, "1e300"},
                      BadLine{"AtPastThreeDays", {"--screenshot", "a.png", "--at", "259201"}, "259201"},
                      BadLine{"AtNotANumber", {"--screenshot", "a.png", "--at", "nan"}, "nan"},
                      BadLine{"AtEndless", {"--screenshot", "a.png", "--at", "inf"}, "inf"},
                      BadLine{"AtAfterTheEnd", {"--screenshot", "a.png", "--at", "5", "--seconds", "2"},
                              "--at is later than --seconds"},
                      BadLine{"LayoutWithoutScreenshot", {"--headless", "--layout", "l.json"},
                              "--layout only goes with --headless and --screenshot"},
                      BadLine{"LayoutInAWindow", {"--screenshot", "a.png", "--layout", "l.json"},
                              "--layout only goes with --headless and --screenshot"},
                      BadLine{"SafeAreaOfThreeInsets", {"--safe-area", "0,88,0"}, "0,88,0"},
                      BadLine{"SafeAreaWithANegativeInset", {"--safe-area", "0,-1,0,0"}, "0,-1,0,0"},
                      BadLine{"SafeAreaWithATrailingComma", {"--safe-area", "0,1,2,3,"}, "0,1,2,3,"}));

// Four different numbers, so that any two insets swapped would show.
TEST(DisplayFlags, SafeAreaInsetsAreReadLeftTopRightBottom) {
  ParseResult parsed = ParseCommandLine({"--safe-area", "12,88,30,34"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->safeInsets.left, 12);
  EXPECT_EQ(parsed.options->safeInsets.top, 88);
  EXPECT_EQ(parsed.options->safeInsets.right, 30);
  EXPECT_EQ(parsed.options->safeInsets.bottom, 34);
}

TEST(DisplayProgram, HelpListsTheNewFlags) {
  auto result = RunZorvex("--help");
  EXPECT_EQ(result.exitCode, 0);
  for (const char* flag : {"--scene", "--window", "--fullscreen", "--screenshot", "--at"})
    EXPECT_NE(result.output.find(flag), std::string::npos) << flag;
}

// The parser takes any scene name, so this refusal is tested on the program. It must end with the
// exit code of a bad command line and offer the names that would work.
TEST(DisplayProgram, AnUnknownSceneIsRefusedWithTheListOfScenes) {
  auto result = RunZorvex("--headless --scene Nowhere --seconds 1");
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE);
  EXPECT_NE(result.output.find("Nowhere"), std::string::npos) << result.output;
  for (const char* scene : {"Title", "MainGame", "BetGame"})
    EXPECT_NE(result.output.find(scene), std::string::npos) << scene << " in: " << result.output;
}

// Reached through the title's fade (about 1.7 s), so a second of the table itself runs.
TEST(DisplayProgram, TheTableSceneRunsHeadless) {
  zorvex::testing::TempDirectory data;  // the table saves as the run ends
  auto result = RunZorvex("--headless --scene MainGame --seconds 3 --data-dir " + data.Path());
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
  // The two cases differ in extension, format and both sides of the window, so a fixed format or
  // size cannot pass both.
  const Case cases[] = {{"zorvex-shot.png", "300x400", "PNG", 300, 400}, {"zorvex-shot.jpg", "360x640", "JPEG", 360, 640}};
  for (const Case& c : cases) {
    const auto path = std::filesystem::temp_directory_path() / c.file;
    // A picture left by an earlier run that stopped at the assertion below would otherwise pass
    // for this run's.
    std::filesystem::remove(path);
    zorvex::testing::TempDirectory data;
    auto result = RunZorvex("--headless --scene Title --window " + c.window + " --screenshot " + path.string() +
                            " --at 0.5 --data-dir " + data.Path());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    auto info = ReadPictureFileInfo(path.string());
    EXPECT_EQ(info.format, c.format);
    EXPECT_EQ(info.width, c.width);
    EXPECT_EQ(info.height, c.height);
    std::filesystem::remove(path);
  }
}

// The table's layout names its counters, its menu button and its playfield,
// inside the safe area that the command line gave.
TEST(DisplayProgram, TheLayoutOfTheScreenshotsFrameIsWrittenAsJson) {
  zorvex::testing::TempDirectory data;
  const std::string shot = data.Path() + "/shot.png";
  const std::string layout = data.Path() + "/layout.json";
  auto result = RunZorvex("--headless --scene MainGame --window 270x480 --safe-area 0,20,0,10 --at 2 --screenshot " +
                          shot + " --layout " + layout + " --data-dir " + data.Path());
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::ifstream in(layout);
  // istreambuf_iterator copies every character, white space included. The extra parentheses around
  // the first argument keep the line from being read as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  const std::optional<FrameLayout> read = ParseLayoutJson(text, error);
  ASSERT_TRUE(read) << error << "\n" << text;
  EXPECT_EQ(read->width, 270);
  EXPECT_EQ(read->height, 480);
  EXPECT_FLOAT_EQ(read->safe.y, 20.0f);
  // The insets are 20 at the top and 10 at the bottom, which leaves 480 - 20 - 10 = 450 of the
  // height, starting at 20.
  EXPECT_FLOAT_EQ(read->safe.height, 450.0f);
  // The quotes around each name make it match a whole JSON string, not a part of a longer one.
  for (const char* part : {"COINS counter", "PAYOUT counter", "menu button", "playfield", "slot card 3"})
    EXPECT_NE(text.find(std::string("\"") + part + "\""), std::string::npos) << part << " in:\n" << text;
}

// Refused before the run, as every output the run could never write is.
TEST(DisplayProgram, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheRun) {
  zorvex::testing::TempDirectory data;
  // The folder is only named, never made. Its parent exists and serves as the data directory, so
  // the screenshot's path is the one thing wrong with the line.
  const std::string missing = data.Path() + "/missing";
  auto result = RunZorvex("--headless --scene Title --window 64x64 --screenshot " + missing + "/shot.png --data-dir " +
                          data.Path());
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE);
  EXPECT_NE(result.output.find("shot.png cannot be written: there is no folder " + missing), std::string::npos)
      << result.output;
  // The exit code alone would not show when the refusal came. This text in the output would mean
  // that the run had already begun.
  EXPECT_EQ(result.output.find("LoadFile."), std::string::npos) << "the run never started: " << result.output;
}

}  // namespace
}  // namespace zorvex::app
