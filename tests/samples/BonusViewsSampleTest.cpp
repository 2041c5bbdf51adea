#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/PictureFiles.h"
#include "support/RunProgram.h"

namespace zorvex {
namespace {

using zorvex::testing::ProgramResult;

ProgramResult RunBonusViews(const std::string& arguments) {
  return zorvex::testing::RunProgram(ZORVEX_SAMPLE_BONUS_VIEWS, arguments);
}

// One view is enough to show the whole road (the scene, the glide, the
// picture); each view's pose is the camera's own test.
TEST(BonusViewsSample, DrawsThePusherSceneFromTheVoxelViewOffscreen) {
  const auto path = std::filesystem::temp_directory_path() / "zorvex-bonus-views-voxel.png";
  std::filesystem::remove(path);
  const ProgramResult result = RunBonusViews("voxel " + path.string());
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const auto info = zorvex::testing::ReadPictureFileInfo(path.string());
  EXPECT_EQ(info.format, "PNG");
  EXPECT_EQ(info.width, 540);
  EXPECT_EQ(info.height, 960);
  std::filesystem::remove(path);
}

TEST(BonusViewsSample, RefusesAViewThatIsNotOneWithItsUsage) {
  const ProgramResult result = RunBonusViews("sideways /tmp/x.png");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.output.find("table|voxel|jackpot|treasure|celebration"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace zorvex
