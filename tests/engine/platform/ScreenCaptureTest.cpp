/*
 * Checks that pixels become picture files of the right format and size, and that a refusal leaves
 * a reason in the log. Some tests hand a made-up frame straight to the writer; others register a
 * fake frame source and go through the whole capture. The registered source is shared by the
 * process, so the fixture clears it after each test, along with the files made.
 */
#include "engine/platform/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/DebugLog.h"
#include "support/PictureFiles.h"
#include "support/TempDirectory.h"

namespace zorvex {
namespace {

using testing::PictureFileInfo;
using testing::ReadPictureFileInfo;

FramePixels Frame(int width, int height) {
  FramePixels frame;
  frame.width = width;
  frame.height = height;
  frame.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  // Red counts the pixels and wraps after 255, so pixel 256 is 0 again; green, blue and alpha stay
  // 0.
  for (size_t i = 0; i < frame.rgba.size(); i += 4) frame.rgba[i] = static_cast<uint8_t>(i / 4 % 256);
  return frame;
}

class FakeScreen : public FrameSource {
 public:
  bool ReadFrame(FramePixels& out) override {
    if (!drawn) return false;
    out = Frame(64, 48);
    return true;
  }
  bool drawn = true;
};

class Capture : public ::testing::Test {
 protected:
  // Removes what an earlier run may have left, so a later existence check speaks for this run
  // alone. The path is also remembered, which makes made.back() the one asked for last.
  std::string PathFor(const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / ("zorvex-capture-" + name);
    std::filesystem::remove(path);
    made.push_back(path);
    return path.string();
  }
  void TearDown() override {
    // The fake screens are locals of the test bodies and are gone by now, so the pointer must not
    // stay registered.
    ScreenCapture::SetFrameSource(nullptr);
    for (const auto& path : made) std::filesystem::remove(path);
  }
  std::vector<std::filesystem::path> made;
};

TEST_F(Capture, WritesPngAndJpegByTheFilesEnding) {
  struct Case {
    std::string name;
    std::string format;
  };
  for (const Case& c : {Case{"shot.png", "PNG"}, Case{"shot.jpg", "JPEG"}, Case{"SHOT.JPEG", "JPEG"}}) {
    std::string path = PathFor(c.name);
    ASSERT_TRUE(ScreenCapture::WritePicture(path, Frame(30, 20))) << c.name;
    PictureFileInfo info = ReadPictureFileInfo(path);
    EXPECT_EQ(info.format, c.format) << c.name;
    EXPECT_EQ(info.width, 30) << c.name;
    EXPECT_EQ(info.height, 20) << c.name;
  }
}

TEST_F(Capture, RefusesOtherEndingsAndEmptyFrames) {
  LogCapture log;
  EXPECT_FALSE(ScreenCapture::WritePicture(PathFor("shot.bmp"), Frame(4, 4)));
  EXPECT_FALSE(std::filesystem::exists(made.back()));
  EXPECT_FALSE(ScreenCapture::WritePicture(PathFor("empty.png"), FramePixels{}));
  testing::TempDirectory folder;
  EXPECT_FALSE(ScreenCapture::WritePicture(folder.Path() + "/missing/x.png", Frame(4, 4)));
  // One line for each of the three refusals: the unknown ending, the empty frame and the missing
  // folder.
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(Capture, CapturesTheDrawnFrameAtItsSize) {
  FakeScreen screen;
  ScreenCapture::SetFrameSource(&screen);
  std::string path = PathFor("frame.png");
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
  PictureFileInfo info = ReadPictureFileInfo(path);
  EXPECT_EQ(info.width, 64);
  EXPECT_EQ(info.height, 48);
}

TEST_F(Capture, WithNothingDrawnThereIsNoScreenshot) {
  LogCapture log;
  // No source is registered here; the second attempt has one that answers false. Both must fail.
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot(PathFor("none.png")));
  FakeScreen screen;
  screen.drawn = false;
  ScreenCapture::SetFrameSource(&screen);
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot(PathFor("none2.png")));
  EXPECT_FALSE(std::filesystem::exists(made.back()));
  EXPECT_TRUE(log.Contains("nothing has been drawn"));
}

}  // namespace
}  // namespace zorvex
