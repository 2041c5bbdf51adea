// The shell's screens drawn for real (offscreen, through Mesa's software
// OpenGL): the title comes into view, the menu opens over the table with
// the advert strip below it, and sharing captures what is on the screen.
//
// Set ZORVEX_KEEP_SHOTS to a directory to keep the pictures for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/ScreenCapture.h"
#include "engine/render/GlRenderer.h"
#include "engine/services/DesktopShare.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/Window.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/AdMobInterstitial.h"
#include "scenes/MainGameScene.h"
#include "scenes/Shell.h"
#include "scenes/ShellFixture.h"
#include "scenes/TitleScene.h"
#include "support/PictureFiles.h"

namespace zorvex::scenes {
namespace {

// At 60 frames a second this is one second, a little longer than the 51 frames a fade takes, so a
// wait of this length ends with the fade over.
constexpr int FADE_FRAMES = 60;
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Runs the shell's scenes with a real renderer, so that a test can wait some frames and then read
// back single pixels with PixelAt or save the whole picture.
class ShellScreens : public testing::ShellFixture {
 protected:
  // The order matters: the renderer needs the window's OpenGL context, the services draw through
  // the renderer, and the runtime gets only a raw pointer to the services. If an ASSERT fails
  // here, GoogleTest skips the test body but still runs TearDown, which copes with members that
  // are still null.
  void SetUp() override {
    WindowSettings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.offscreen = true;
    std::string error;
    window = Window::Open(settings, error);
    ASSERT_NE(window, nullptr) << error;
    gl = std::make_unique<GlRenderer>();
    ASSERT_TRUE(gl->Ready());
    drawn = std::make_unique<PlatformServices>(*gl);
    world.runtime.SetFrameServices(drawn.get());
  }
  // Takes things down in the reverse order. The runtime belongs to the base class and outlives
  // these members, so it has to let go of the services before they are destroyed.
  void TearDown() override {
    world.runtime.SetFrameServices(nullptr);
    drawn.reset();
    gl.reset();
    window.reset();
  }

  // The colour of the last drawn frame at a canvas point.
  Color PixelAt(Vector2 canvasPoint) {
    FramePixels frame;
    if (!gl->ReadFrame(frame) || frame.rgba.empty()) {
      // ADD_FAILURE rather than FAIL, because FAIL cannot be used in a function that returns a
      // value. The test carries on with a default colour.
      ADD_FAILURE() << "no frame has been drawn";
      return {};
    }
    const Vector2 screen = Canvas::ToScreen(canvasPoint, frame.width, frame.height);
    const int x = std::clamp(static_cast<int>(screen.x), 0, frame.width - 1);
    // The frame's rows run the opposite way to screen y: in a frame 960 high, y 0 reads row 959
    // and y 959 reads row 0. The clamps keep a point right on the border inside the picture.
    const int row = std::clamp(frame.height - 1 - static_cast<int>(screen.y), 0, frame.height - 1);
    // Four bytes a pixel, row after row: x 3 in row 2 of a frame 540 wide starts at byte (2 * 540
    // + 3) * 4 = 4332.
    const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 4;
    return {frame.rgba[at] / 255.0f, frame.rgba[at + 1] / 255.0f, frame.rgba[at + 2] / 255.0f, 1.0f};
  }

  void Keep(const std::string& path, const std::string& name) {
    const char* keep = std::getenv("ZORVEX_KEEP_SHOTS");
    if (!keep || !*keep) return;
    // With an error code these calls report trouble instead of throwing, and it is ignored: a
    // picture that cannot be kept does not fail the test.
    std::error_code ec;
    std::filesystem::create_directories(keep, ec);
    std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> gl;
  std::unique_ptr<PlatformServices> drawn;
};

TEST_F(ShellScreens, TheTitleComesIntoViewAndTheOpenMenuSharesAPictureOfTheScreen) {
  Open(TITLE);
  finger.Frames(1);
  const Color covered = PixelAt({150.0f, -455.0f});
  finger.Frames(FADE_FRAMES);
  const Color pusherButton = PixelAt({150.0f, -455.0f});
  EXPECT_LT(covered.r, 0.1f) << "the title opens under the dark fade picture";
  EXPECT_GT(pusherButton.r, 0.8f) << "then the gold pusher button shows";
  // High red alone would also fit white; low blue rules that out.
  EXPECT_LT(pusherButton.b, 0.4f);
  const std::string title = dataDirectory.Path() + "/title.png";
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(title));
  Keep(title, "title.png");

  ASSERT_TRUE(finger.Tap(PUSHER_BUTTON));
  ASSERT_TRUE(finger.RunUntilScene(MAIN_GAME, FADE_FRAMES));
  finger.Frames(FADE_FRAMES + 30);  // the banner loads a second after the scene opens
  ASSERT_TRUE(finger.Tap(MENU_BUTTON));
  const Color board = PixelAt({0.0f, -190.0f});
  EXPECT_LT(board.r, 0.3f) << "the menu's navy board";
  // Black would pass the check on red, but not this one.
  EXPECT_GT(board.b, board.r);
  // The version line at the foot of the board: light letters on the navy.
  float brightestLetter = 0.0f;
  // One point could fall between two letters, so the brightest of 61 points along the line counts.
  for (float x = -120.0f; x <= 120.0f; x += 4.0f) brightestLetter = std::max(brightestLetter, PixelAt({x, -530.0f}).b);
  EXPECT_GT(brightestLetter, 0.6f) << "the board shows the game's version";
  const Color banner = PixelAt({0.0f, -955.0f});
  EXPECT_GT(banner.r + banner.g + banner.b, 2.4f) << "the light advert strip along the bottom";

  ASSERT_TRUE(finger.Tap(SHARE_BUTTON));
  finger.Frames(2);
  // Fatal, since the lines below index the first request.
  ASSERT_EQ(shares->requests.size(), 1u);
  const testing::PictureFileInfo picture = testing::ReadPictureFileInfo(shares->requests[0].imagePath);
  EXPECT_EQ(picture.format, "JPEG");
  EXPECT_EQ(picture.width, WIDTH);
  EXPECT_EQ(picture.height, HEIGHT);
  Keep(shares->requests[0].imagePath, "menu.jpg");
  const std::string menu = dataDirectory.Path() + "/menu.png";
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(menu));
  Keep(menu, "menu.png");
}

TEST_F(ShellScreens, TheFullScreenAdvertAndTheShareNoticeShowOverTheTable) {
  std::vector<std::string> clipboard;
  Sharing::SetProvider(std::make_unique<DesktopShare>(world.runtime, [&clipboard](const std::string& text) {
    clipboard.push_back(text);
    return true;
  }));
  Open(MAIN_GAME);
  // 210 frames are 3.5 seconds, half a second more than the advert needs.
  finger.Frames(FADE_FRAMES + 150);  // the first advert is asked for after a second and loads in two
  game::AdMobInterstitial* adverts = Current().Find(INTERSTITIAL_OBJECT)->GetComponent<game::AdMobInterstitial>();
  ASSERT_TRUE(adverts->Current() && adverts->Current()->IsLoaded());
  adverts->ShowInterstitial();
  finger.Frames(1);
  const Color card = PixelAt({0.0f, 200.0f});
  EXPECT_GT(card.g, card.r) << "the advert's teal card covers the table";
  const std::string advert = dataDirectory.Path() + "/advert.png";
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(advert));
  Keep(advert, "advert.png");
  // Taps are given in window pixels, here the middle of 540 by 960, while PixelAt takes canvas
  // points.
  finger.TapAt({270.0f, 480.0f});
  EXPECT_EQ(Current().Find(LocalAdverts::FULL_SCREEN_OBJECT), nullptr) << "a tap closes it";

  ASSERT_TRUE(finger.Tap(MENU_BUTTON));
  ASSERT_TRUE(finger.Tap(SHARE_BUTTON));
  finger.Frames(2);
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_NE(clipboard[0].find("https://"), std::string::npos) << clipboard[0];
  Object* notice = Current().Find(DesktopShare::NOTICE_OBJECT);
  ASSERT_NE(notice, nullptr);
  const Vector3 at = notice->GetTransform().Position();
  // Samples 12 units in from the plate's left end: for a plate 400 wide, x is -188. Only y comes
  // from the notice, so this relies on it being centred across the screen.
  const Color back = PixelAt({-notice->GetComponent<Image>()->size.x * 0.5f + 12.0f, at.y});
  EXPECT_LT(back.r + back.g + back.b, 0.6f) << "the notice's dark plate";
  const std::string shot = dataDirectory.Path() + "/notice.png";
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(shot));
  Keep(shot, "notice.png");
}

}  // namespace
}  // namespace zorvex::scenes
