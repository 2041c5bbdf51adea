/*
 * Drives full-screen adverts and banners that appear as objects in the scene, checking when they
 * load, show, close and take presses. The fixture lays a play area under them and counts the
 * presses that reach it, so a count that stays put means an advert took the press.
 * PlatformServices is set as the runtime's frame services, which lets Tap work through whole
 * frames. Loading and closing are waited for with Seconds, which runs frames and not real time.
 */
#include "engine/services/LocalAdverts.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlayArea.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

class LocalAdvertsTest : public ::testing::Test {
 protected:
  LocalAdvertsTest() : services(renderer), adverts(world.runtime) {
    // The pointer and the screen size are shared by the whole process, so the fixture clears the
    // pointer here and puts both back at the end.
    Pointer::Reset();
    world.runtime.SetFrameServices(&services);
    // A play area under everything, counting the presses that reach it.
    Object& area = world.scene->CreateObject("PlayArea");
    // The widest view in these tests is 1280 x 720, where 1280 / 0.375 makes about 3413 canvas
    // units, so 4000 covers every screen used.
    area.AddComponent<Image>(nullptr, Vector2{4000.0f, 4000.0f});
    area.AddComponent<PlayArea>().AddDownListener([this](Vector2) { ++pressesOnTheTable; });
  }
  ~LocalAdvertsTest() override {
    // The services are a member and die before the world does, so the runtime has to let go of
    // them first.
    world.runtime.SetFrameServices(nullptr);
    Pointer::Reset();
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
  }

  // The cast cuts off fractions, so 0.5 is added to round to the nearest frame: 5.9999 gives 6
  // frames and not 5.
  void Seconds(double seconds) { world.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
  void Tap(Vector2 at) {
    // Press and release fall in separate frames, so each tap also moves the clock on by two
    // frames.
    Pointer::Press(at);
    world.RunFrames(1);
    Pointer::Release(at);
    world.RunFrames(1);
  }
  Object* Shown(const char* name) { return world.scene->Find(name); }
  bool BannerVisible() {
    // A banner that is still loading is already in the scene with its image disabled, so finding
    // the object is not enough.
    Object* banner = Shown(LocalAdverts::BANNER_OBJECT);
    return banner && banner->GetComponent<Image>()->Enabled();
  }

  // Members are built in this order: the services take the renderer and the adverts take the
  // world's runtime, so both must stay below what they are given.
  testing::TestRuntime world;
  NullRenderer renderer;
  PlatformServices services;
  LocalAdverts adverts;
  int pressesOnTheTable = 0;
};

TEST_F(LocalAdvertsTest, AFullScreenAdvertLoadsAMomentAfterItIsAskedForAndShowsOnce) {
  world.RunFrames(30);
  auto advert = adverts.MakeFullScreen("unit");
  EXPECT_FALSE(advert->IsLoaded()) << "not before it is loaded";
  advert->Show();
  EXPECT_EQ(Shown(LocalAdverts::FULL_SCREEN_OBJECT), nullptr);

  advert->Load();
  // This wait and the 0.1 seconds further down add up to exactly the load time, so the advert has
  // to be ready by the last of those frames.
  Seconds(LocalAdverts::FULL_SCREEN_LOAD_SECONDS - 0.1);
  EXPECT_FALSE(advert->IsLoaded());
  advert->Show();
  EXPECT_EQ(Shown(LocalAdverts::FULL_SCREEN_OBJECT), nullptr) << "still loading: nothing shows";
  Seconds(0.1);
  EXPECT_TRUE(advert->IsLoaded());

  advert->Show();
  EXPECT_NE(Shown(LocalAdverts::FULL_SCREEN_OBJECT), nullptr);
  EXPECT_FALSE(advert->IsLoaded()) << "a shown advert is used up";
}

TEST_F(LocalAdvertsTest, AFullScreenAdvertClosesOnATapOrByItself) {
  struct Case {
    const char* name;
    bool tap;
    double wait;  // seconds after showing, before looking
    bool stillShown;
  };
  const Case cases[] = {
      {"a tap closes it at once", true, 0.0, false},
      {"without a tap it stays a while", false, LocalAdverts::FULL_SCREEN_SECONDS - 0.5, true},
      {"and then closes by itself", false, LocalAdverts::FULL_SCREEN_SECONDS + 0.1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto advert = adverts.MakeFullScreen("unit");
    advert->Load();
    Seconds(LocalAdverts::FULL_SCREEN_LOAD_SECONDS);
    advert->Show();
    ASSERT_NE(Shown(LocalAdverts::FULL_SCREEN_OBJECT), nullptr);
    const int before = pressesOnTheTable;
    if (c.tap) Tap({270.0f, 480.0f});
    EXPECT_EQ(pressesOnTheTable, before) << "the tap that closes it does not reach the table";
    Seconds(c.wait);
    // A wait of 0 runs no frames, so the tapped advert is looked for one frame after its tap. The
    // other two cases look about 29 frames before the advert's time is up and about 7 after it.
    world.RunFrames(1);
    EXPECT_EQ(Shown(LocalAdverts::FULL_SCREEN_OBJECT) != nullptr, c.stillShown);
    Seconds(LocalAdverts::FULL_SCREEN_SECONDS + 1.0);  // whatever is left goes before the next case
  }
  Tap({270.0f, 480.0f});
  EXPECT_EQ(pressesOnTheTable, 1) << "once closed, the table takes presses again";
}

TEST_F(LocalAdvertsTest, TheBannerAppearsOnceLoadedAndTakesThePressesOnIt) {
  adverts.Initialize("app");
  EXPECT_EQ(adverts.ApplicationId(), "app");
  adverts.ShowBanner("banner");
  // Asking again while the first banner loads must not add another: area, strip and picture make 3
  // objects, and a second banner would make 5.
  adverts.ShowBanner("banner");
  world.RunFrames(1);
  EXPECT_EQ(world.scene->ObjectCount(), 3u) << "the play area and one banner (a strip and its picture)";
  EXPECT_FALSE(BannerVisible());
  // Screen y counts up from the bottom edge, so a tap at 10 lands where the banner will be and one
  // at 480 is well above it.
  Tap({270.0f, 10.0f});
  EXPECT_EQ(pressesOnTheTable, 1) << "a banner still loading is not there to press";

  Seconds(LocalAdverts::BANNER_LOAD_SECONDS);
  EXPECT_TRUE(BannerVisible());
  Tap({270.0f, 10.0f});
  EXPECT_EQ(pressesOnTheTable, 1) << "the press stays on the banner";
  Tap({270.0f, 480.0f});
  EXPECT_EQ(pressesOnTheTable, 2);
}

// The banner's picture for these texts, shown in a fresh scene of its own.
const Texture* BannerPictureFor(const AdvertTexts& texts) {
  testing::TestRuntime world;
  LocalAdverts adverts(world.runtime, texts);
  adverts.ShowBanner("banner");
  Object* banner = world.scene->Find(LocalAdverts::BANNER_OBJECT);
  // The picture is the strip's first child. A missing banner or picture gives null, which the
  // caller's assertion turns into a failure.
  if (!banner || banner->GetTransform().Children().empty()) return nullptr;
  const Image* picture = banner->GetTransform().Children()[0]->GetObject().GetComponent<Image>();
  // The scene and the adverts are destroyed on return, so something that outlives them must hold
  // the texture for the caller to read its pixels.
  return picture && picture->sprite ? picture->sprite->texture.get() : nullptr;
}

TEST(LocalAdvertTexts, TheAdvertsShowWhatTheApplicationAdvertises) {
  AdvertTexts one;
  one.product = "Frog Leap";
  AdvertTexts other = one;
  other.product = "Heron Dive";
  const Texture* first = BannerPictureFor(one);
  const Texture* again = BannerPictureFor(one);
  const Texture* second = BannerPictureFor(other);
  ASSERT_TRUE(first && again && second);
  EXPECT_EQ(first, again) << "the same texts are painted once for the process";
  // Pixels are compared here and not addresses, since two separate textures could still hold the
  // same picture.
  EXPECT_NE(first->Pixels(), second->Pixels()) << "another product's name is another picture";
}

TEST_F(LocalAdvertsTest, TheBannerSpansTheBottomOfScreensOfEveryShape) {
  adverts.ShowBanner("banner");
  Seconds(LocalAdverts::BANNER_LOAD_SECONDS);
  struct Size {
    int width, height;
  };
  for (Size size : {Size{540, 960}, Size{720, 1600}, Size{1280, 720}, Size{600, 600}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Screen::SetSize(size.width, size.height);
    world.RunFrames(1);
    const auto corners = Shown(LocalAdverts::BANNER_OBJECT)->GetComponent<Image>()->ScreenCorners(size.width, size.height);
    EXPECT_NEAR(corners[0].x, 0.0f, 0.5f);
    EXPECT_NEAR(corners[1].x, static_cast<float>(size.width), 0.5f);
    EXPECT_NEAR(corners[0].y, 0.0f, 0.5f);
    // The smaller ratio wins: 1280 x 720 gives min(1.19, 0.375) = 0.375, so the banner is
    // BANNER_HEIGHT * 0.375 pixels tall while still spanning all 1280 across.
    const float canvasScale = std::min(size.width / 1080.0f, size.height / 1920.0f);
    EXPECT_NEAR(corners[3].y, LocalAdverts::BANNER_HEIGHT * canvasScale, 0.5f);
  }
}

}  // namespace
}  // namespace zorvex
