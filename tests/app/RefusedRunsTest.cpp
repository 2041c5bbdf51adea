// Runs that could not do what they were asked are refused before they start:
// saves into a directory that cannot take them, a window where none can be
// seen. Either would otherwise run on to its end (or for ever) for nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/App.h"
#include "engine/platform/Screen.h"
#include "engine/services/Window.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

using zorvex::testing::RunProgram;
using zorvex::testing::RunZorvex;
using zorvex::testing::TempDirectory;

// The title reads the main file as the run starts; a refused run never gets there.
constexpr const char* RUN_STARTED = "LoadFile.";

struct UnwritableDirectory {
  std::string name;  // how the case shows in a test run
  std::string path;  // "{temp}" stands for the test's own directory, which holds a file named "file"
  std::string reason;
};

void PrintTo(const UnwritableDirectory& directory, std::ostream* out) { *out << directory.name; }

std::string InTemp(const std::string& path, const std::string& temp) {
  const std::string mark = "{temp}";
  return path.rfind(mark, 0) == 0 ? temp + path.substr(mark.size()) : path;
}

class UnwritableDataDirectories : public ::testing::TestWithParam<UnwritableDirectory> {};

TEST_P(UnwritableDataDirectories, AreRefusedBeforeTheRun) {
  TempDirectory temp;
  std::ofstream(temp.Path() + "/file") << "not a directory";
  const std::string path = InTemp(GetParam().path, temp.Path());
  auto result = RunZorvex("--headless --seconds 1 --data-dir " + path);
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE) << result.output;
  EXPECT_EQ(result.output.rfind("zorvex: --data-dir " + path + " " + GetParam().reason, 0), 0u) << result.output;
  EXPECT_NE(result.output.find("nothing could be saved"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find(RUN_STARTED), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Directories, UnwritableDataDirectories,
    ::testing::Values(UnwritableDirectory{"cannot_be_created", "/proc/nope", "cannot be created"},
                      UnwritableDirectory{"exists_but_takes_no_files", "/proc", "cannot be written"},
                      UnwritableDirectory{"is_a_file", "{temp}/file", "is not a directory"},
                      UnwritableDirectory{"under_a_file", "{temp}/file/saves", "cannot be created"}));

// The superuser writes into a read-only directory all the same, so only
// another user can see this refusal.
TEST(DataDirectory, AReadOnlyDirectoryIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser can write into a read-only directory";
  TempDirectory temp;
  const std::string path = temp.Path() + "/read-only";
  ASSERT_TRUE(std::filesystem::create_directory(path));
  ASSERT_EQ(chmod(path.c_str(), 0555), 0);
  auto result = RunZorvex("--headless --seconds 1 --data-dir " + path);
  chmod(path.c_str(), 0755);  // so that the directory can be removed
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE) << result.output;
  EXPECT_NE(result.output.find("--data-dir " + path + " cannot be written"), std::string::npos) << result.output;
}

// The check writes a file and takes it away again: the run goes ahead in the
// directory it made, and nothing of the check is left for the saves to trip on.
TEST(DataDirectory, ANewDirectoryIsMadeAndTheCheckLeavesNothingBehind) {
  TempDirectory temp;
  const std::string path = temp.Path() + "/new/saves";
  auto result = RunZorvex("--headless --seconds 1 --data-dir " + path);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_TRUE(std::filesystem::is_directory(path));
  for (const auto& entry : std::filesystem::directory_iterator(path))
    EXPECT_EQ(entry.path().filename().string().find("probe"), std::string::npos) << entry.path();
  EXPECT_NE(result.output.find(RUN_STARTED), std::string::npos) << result.output;
}

struct NoDisplay {
  std::string name;         // how the case shows in a test run
  std::string environment;  // what the run is started with, by env(1)
  std::string arguments;
};

void PrintTo(const NoDisplay& run, std::ostream* out) { *out << run.name; }

// Without X11 or Wayland SDL falls back to a driver that shows nothing; a
// window there would run, unseen, until killed. The time limit only keeps a
// window that wrongly opened from holding up the suite.
std::string WithoutADisplay(const std::string& environment) {
  return "timeout 60 env " + environment + " " + ZORVEX_BINARY;
}

class WindowsWithoutADisplay : public ::testing::TestWithParam<NoDisplay> {};

TEST_P(WindowsWithoutADisplay, AreRefusedSayingToRunHeadless) {
  TempDirectory data;
  auto result =
      RunProgram(WithoutADisplay(GetParam().environment), GetParam().arguments + " --data-dir " + data.Path());
  EXPECT_EQ(result.exitCode, EXIT_BAD_COMMAND_LINE) << result.output;
  EXPECT_NE(result.output.find("zorvex: " + std::string(Window::NO_DISPLAY)), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("run it with --headless"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find(RUN_STARTED), std::string::npos) << result.output;
}

constexpr const char* NO_X11_OR_WAYLAND = "-u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY=";

INSTANTIATE_TEST_SUITE_P(
    Runs, WindowsWithoutADisplay,
    ::testing::Values(NoDisplay{"no_x11_or_wayland", NO_X11_OR_WAYLAND, "--seconds 1"},
                      NoDisplay{"screenshot_in_a_window", NO_X11_OR_WAYLAND, "--screenshot shot.png"},
                      NoDisplay{"offscreen_driver", "SDL_VIDEODRIVER=offscreen", "--seconds 1"},
                      NoDisplay{"dummy_driver", "SDL_VIDEODRIVER=dummy", "--seconds 1"},
                      NoDisplay{"a_driver_that_cannot_start", "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=x11",
                                "--seconds 1"}));

// Headless screenshots draw through the offscreen driver on purpose.
TEST(WindowsWithoutADisplay, HeadlessScreenshotsAreStillDrawn) {
  TempDirectory data;
  const std::string shot = data.Path() + "/shot.png";
  auto result = RunProgram(WithoutADisplay(NO_X11_OR_WAYLAND),
                           "--headless --window 64x64 --screenshot " + shot + " --data-dir " + data.Path());
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << result.output;
}

// The window itself tells a driver that shows nothing from one that draws
// offscreen because it was asked to.
TEST(WindowsWithoutADisplay, TheWindowRefusesADriverThatShowsNothing) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowSettings settings;
  settings.width = 64;
  settings.height = 64;
  std::string error;
  std::unique_ptr<Window> shown = Window::Open(settings, error);
  EXPECT_EQ(shown, nullptr);
  EXPECT_EQ(error.rfind(Window::NO_DISPLAY, 0), 0u) << error;
  EXPECT_NE(error.find("offscreen"), std::string::npos) << error;

  settings.offscreen = true;
  std::string offscreenError;
  std::unique_ptr<Window> offscreen = Window::Open(settings, offscreenError);
  EXPECT_NE(offscreen, nullptr) << offscreenError;
  offscreen.reset();
  // The window set the screen's size; the tests after this one expect the default.
  Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
  if (saved) {
    setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
}

}  // namespace
}  // namespace zorvex::app
