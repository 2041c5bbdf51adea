// The command line's part in the shell: --no-ads, the providers a run
// installs, and --scene reaching its scene through the title.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/PlatformProviders.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Share.h"
#include "engine/services/DesktopShare.h"
#include "engine/services/LocalAdverts.h"
#include "engine/services/ScreenNotice.h"
#include "support/MainFile.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

using zorvex::testing::RunZorvex;

// Checks the flag when given, its default of false on an empty command line, and that the help
// text lists it.
TEST(ShellFlags, NoAdsIsReadAndListed) {
  ParseResult parsed = ParseCommandLine({"--headless", "--no-ads"});
  // Stops the test on a failed parse, since the next line dereferences the options.
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_TRUE(parsed.options->noAds);
  EXPECT_FALSE(ParseCommandLine({}).options->noAds);
  EXPECT_NE(HelpText().find("--no-ads"), std::string::npos);
}

TEST(ShellFlags, ARunInstallsItsProvidersAndPutsTheDefaultsBack) {
  struct Case {
    bool noAds;
    bool windowed;
    bool localAdverts;
    bool desktopShare;
  };
  // The two settings work independently: noAds alone decides between local adverts and none,
  // windowed alone decides between the desktop share and the recording one. The four rows cover
  // each combination.
  const Case cases[] = {{false, false, true, false}, {true, false, false, false}, {false, true, true, true},
                        {true, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "no ads " << c.noAds << ", windowed " << c.windowed);
    Options options;
    options.noAds = c.noAds;
    Runtime runtime;
    {
      // The providers are installed for as long as this object lives. The inner block ends it
      // before the runtime goes and before the last two checks, which look at the defaults it puts
      // back.
      PlatformProviders providers(options, runtime, c.windowed);
      EXPECT_EQ(dynamic_cast<LocalAdverts*>(&Adverts::Provider()) != nullptr, c.localAdverts);
      EXPECT_EQ(dynamic_cast<NoAdverts*>(&Adverts::Provider()) != nullptr, !c.localAdverts);
      EXPECT_EQ(dynamic_cast<DesktopShare*>(&Sharing::Provider()) != nullptr, c.desktopShare);
      EXPECT_EQ(dynamic_cast<RecordingShare*>(&Sharing::Provider()) != nullptr, !c.desktopShare);
    }
    EXPECT_NE(dynamic_cast<NoAdverts*>(&Adverts::Provider()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingShare*>(&Sharing::Provider()), nullptr);
  }
}

// A notice of the game (a save that failed) reaches the player: on the
// screen in a window, in the terminal headless, and on the drawn frames too
// when a headless run takes a screenshot, so the picture shows what a player sees.
TEST(ShellFlags, AHeadlessScreenshotRunDrawsTheGamesNoticesOnItsFrames) {
  for (const bool screenshot : {true, false}) {
    SCOPED_TRACE(screenshot);
    Options options;
    if (screenshot) options.screenshot = "shot.png";
    Runtime runtime;
    runtime.StartEmptyScene("Table");
    PlatformProviders providers(options, runtime, false);
    ::testing::internal::CaptureStderr();
    Notices::Show("The game could not be saved\nYour last saved game is kept");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal, "zorvex: The game could not be saved: Your last saved game is kept\n");
    EXPECT_EQ(runtime.CurrentScene()->Find(ScreenNotices::NOTICE_OBJECT) != nullptr, screenshot);
  }
}

// Where a run keeps its main file, under its --data-dir.
std::string MainFilePath(const std::string& directory) { return directory + "/MainData.dat"; }

// The run's end saves as a pause does: the table file only from the pusher scene.
TEST(ShellProgram, SceneOpensTheTitleFirstAndReachesTheTableThroughTheFade) {
  // One second ends the run before the table is reached, three are enough for the title and the
  // fade. Lengthening either of them may need a longer second case.
  struct Case {
    const char* seconds;
    bool onTheTable;
  };
  for (const Case& c : {Case{"1", false}, Case{"3", true}}) {
    SCOPED_TRACE(c.seconds);
    // A new directory for each case, so a table file found in it can only come from this case's
    // run.
    testing::TempDirectory data;
    auto result = RunZorvex("--headless --no-ads --scene MainGame --seconds " + std::string(c.seconds) +
                            " --data-dir " + data.Path());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(std::filesystem::exists(data.Path() + "/FieldBall.dat"), c.onTheTable) << result.output;
    // rfind from position 0 can match only at the very start, so this asks whether the output
    // begins with "LoadFile.".
    EXPECT_EQ(result.output.rfind("LoadFile.", 0), 0u) << "the title reads the main file first:\n" << result.output;
  }
}

TEST(ShellProgram, SideOverridesTheSavedSideAfterTheTitleReadIt) {
  struct Case {
    const char* flag;
    double saved;
    double expected;
  };
  // Each flag text brings its own leading space, because it is appended straight after the
  // directory path.
  for (const Case& c : {Case{" --side 0.75", 0.25, 0.75}, Case{"", 0.25, 0.25}}) {
    SCOPED_TRACE(c.flag);
    testing::TempDirectory data;
    // The file is written before the run and saved again at its end, so the side read back is the
    // one the run finished with. With the flag that must be 0.75, without it the saved 0.25.
    testing::MainFile save;
    save.coins = 300;
    save.side = c.saved;
    save.Write(MainFilePath(data.Path()));
    auto result = RunZorvex("--headless --scene MainGame --seconds 3 --data-dir " + data.Path() + c.flag);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // A file that cannot be read comes back with side 0, which no case expects.
    EXPECT_DOUBLE_EQ(testing::MainFile::Read(MainFilePath(data.Path())).side, c.expected) << result.output;
  }
}

}  // namespace
}  // namespace zorvex::app
