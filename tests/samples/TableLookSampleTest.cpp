/*
 * Runs the table look sample as a separate program, headless each time, and judges it by its exit
 * code, its output and the picture it writes. The tests expect 0 for a finished run, 1 when the
 * picture cannot be written and 2 with the usage text for a command line it refuses. Pictures go
 * to the temporary directory and are removed once their format and size have been read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "support/PictureFiles.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex {
namespace {

using zorvex::testing::ProgramResult;
using zorvex::testing::ReadPictureFileInfo;

ProgramResult RunTableLook(const std::string& arguments) {
  return zorvex::testing::RunProgram(ZORVEX_SAMPLE_TABLE_LOOK, arguments);
}

// The file's extension goes with the format that is expected: .png gives PNG and .jpg gives JPEG.
struct ShotCase {
  std::string name;
  std::string file;
  std::string format;
};

// CMake names each discovered case after this, so it stays short and has no spaces.
void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.name; }

class TableLookScreenshot : public ::testing::TestWithParam<ShotCase> {};

// Drawn offscreen with Mesa's software renderer: no display or GPU needed.
TEST_P(TableLookScreenshot, IsWrittenHeadlessAtTheDefaultWindowSize) {
  const auto path = std::filesystem::temp_directory_path() / GetParam().file;
  // A picture left by an earlier run could otherwise satisfy the checks below without a new one
  // being written.
  std::filesystem::remove(path);
  const ProgramResult result = RunTableLook("--headless --screenshot " + path.string() + " --at 1");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const auto info = ReadPictureFileInfo(path.string());
  EXPECT_EQ(info.format, GetParam().format);
  EXPECT_EQ(info.width, 540);
  EXPECT_EQ(info.height, 960);
  std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Formats, TableLookScreenshot,
                         ::testing::Values(ShotCase{"Png", "zorvex-table-look.png", "PNG"},
                                           ShotCase{"Jpeg", "zorvex-table-look.jpg", "JPEG"}));

TEST(TableLookSample, RunsHeadlessWithoutAScreenshot) {
  const ProgramResult result = RunTableLook("--headless --at 0.5");
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(TableLookSample, FailsWhenTheScreenshotCannotBeWritten) {
  testing::TempDirectory folder;
  // The folder exists but its missing subfolder does not, and the sample is not to create it; the
  // output must name the file.
  const ProgramResult result = RunTableLook("--headless --screenshot " + folder.Path() + "/missing/table-look.png --at 0");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.output.find("table-look.png"), std::string::npos) << result.output;
}

struct BadLineCase {
  std::string name;
  std::string arguments;
};

void PrintTo(const BadLineCase& c, std::ostream* out) { *out << c.name; }

class TableLookBadLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(TableLookBadLine, IsRefusedWithTheUsage) {
  const ProgramResult result = RunTableLook(GetParam().arguments);
  EXPECT_EQ(result.exitCode, 2) << result.output;
  EXPECT_NE(result.output.find("usage"), std::string::npos) << result.output;
}

// The time after --at must be a finite number that is not negative: inf reads as a number but is a
// moment no run reaches.
INSTANTIATE_TEST_SUITE_P(Lines, TableLookBadLine,
                         ::testing::Values(BadLineCase{"GameFlag", "--headless --scene Title"},
                                           BadLineCase{"ScreenshotWithoutFile", "--headless --screenshot"},
                                           BadLineCase{"AtNotANumber", "--headless --at soon"},
                                           BadLineCase{"AtBeforeTheStart", "--headless --at -1"},
                                           BadLineCase{"AtNeverComing", "--headless --at inf"}));

}  // namespace
}  // namespace zorvex
