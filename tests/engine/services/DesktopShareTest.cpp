/*
 * Exercises sharing on a desktop, where the text goes to a clipboard function and a notice in the
 * scene tells where the picture was saved. The fixture supplies a clipboard that records each text
 * and answers with a chosen success flag. The tests then run frames and look the notice up by its
 * object name. Time passes only through RunFrames, counted at 60 frames a second.
 */
#include "engine/services/DesktopShare.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

const ShareRequest REQUEST{"Playing!\n#TAG ", "https://example.org/game/", "/data/sns.jpg"};

class DesktopShareTest : public ::testing::Test {
 protected:
  DesktopShare ShareWith(bool clipboardWorks) {
    // The callback keeps a pointer to the fixture, so the returned object must not outlive the
    // test.
    return DesktopShare(world.runtime, [this, clipboardWorks](const std::string& text) {
      clipboard.push_back(text);
      return clipboardWorks;
    });
  }
  Object* Notice() { return world.scene->Find(DesktopShare::NOTICE_OBJECT); }

  testing::TestRuntime world;
  std::vector<std::string> clipboard;
};

TEST_F(DesktopShareTest, TheClipboardGetsTheTextThenTheLinkAndANoticeSaysWhereThePictureIs) {
  struct Case {
    bool clipboardWorks;
    const char* noticeEnds;
  };
  for (const Case& c : {Case{true, "copied to the clipboard"}, Case{false, "could not be reached"}}) {
    SCOPED_TRACE(c.noticeEnds);
    clipboard.clear();
    DesktopShare share = ShareWith(c.clipboardWorks);
    share.Share(REQUEST);
    EXPECT_EQ(clipboard, (std::vector<std::string>{"Playing!\n#TAG https://example.org/game/"}));
    const std::string notice = DesktopShare::NoticeText(REQUEST, c.clipboardWorks);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with check.
    EXPECT_EQ(notice.rfind("Picture saved to /data/sns.jpg\n", 0), 0u) << notice;
    EXPECT_NE(notice.find(c.noticeEnds), std::string::npos) << notice;
    ASSERT_NE(Notice(), nullptr);
    world.RunFrames(300);
  }
}

TEST_F(DesktopShareTest, TheNoticeGoesAfterAFewSecondsAndANewerOneReplacesIt) {
  DesktopShare share = ShareWith(true);
  share.Share(REQUEST);
  world.RunFrames(60);
  share.Share(REQUEST);
  world.RunFrames(1);
  EXPECT_EQ(world.scene->ObjectCount(), 1u) << "one notice at a time";
  // One frame has run since the second share, so this stops 9 frames short of the notice's full
  // time and the 20 below end 11 past it. A notice still on the first share's clock would have
  // gone 60 frames earlier.
  world.RunFrames(static_cast<int>(DesktopShare::NOTICE_SECONDS * 60.0f) - 10);
  EXPECT_NE(Notice(), nullptr) << "the newer notice has its full time";
  world.RunFrames(20);
  EXPECT_EQ(Notice(), nullptr);
}

TEST_F(DesktopShareTest, ALongPathStillFitsTheScreenWidth) {
  ShareRequest deep = REQUEST;
  deep.imagePath = "/home/player/" + std::string(200, 'd') + "/sns.jpg";
  // The DesktopShare is a temporary, gone at the end of this statement, so the notice has to live
  // on in the scene without it.
  ShareWith(true).Share(deep);
  ASSERT_NE(Notice(), nullptr);
  const Image* image = Notice()->GetComponent<Image>();
  EXPECT_GT(image->size.x, 600.0f);
  EXPECT_LE(image->size.x, 1080.0f);
}

}  // namespace
}  // namespace zorvex
