/*
 * Drives the banner and full-screen advert components against a fake provider that counts their
 * calls. The fixture installs the fake in Adverts before a test adds a component, frames then let
 * the components make their requests, and the tests read the counters. A fake advert becomes
 * loaded when a test sets its flag, so the moment of loading is under the test's control.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/platform/Adverts.h"
#include "game/presentation/AdMobInterstitial.h"
#include "game/presentation/AdmobBanner.h"
#include "support/TestRuntime.h"

namespace zorvex::game {
namespace {

// A provider that loads adverts when the test says so and notes every call.
class FakeAdverts : public AdvertProvider {
 public:
  struct Advert : FullScreenAdvert {
    explicit Advert(FakeAdverts& owner_) : owner(owner_) {}
    void Load() override { ++owner.loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++owner.shows; }
    // The counters live on the provider, not the advert, so they keep adding up when one advert
    // replaces another.
    FakeAdverts& owner;
    bool loaded = false;
  };

  void Initialize(const std::string& id) override { initializedWith = id; }
  void ShowBanner(const std::string& id) override { bannerUnits.push_back(id); }
  std::unique_ptr<FullScreenAdvert> MakeFullScreen(const std::string&) override {
    auto advert = std::make_unique<Advert>(*this);
    // Ownership goes to the caller; latest is a plain pointer, good just as long as the caller
    // keeps that advert.
    latest = advert.get();
    ++made;
    return advert;
  }

  std::string initializedWith;
  std::vector<std::string> bannerUnits;
  Advert* latest = nullptr;
  int made = 0, loads = 0, shows = 0;
};

class AdvertsTest : public ::testing::Test {
 protected:
  AdvertsTest() {
    auto provider = std::make_unique<FakeAdverts>();
    // Taken before the move, which leaves the local unique_ptr empty.
    fake = provider.get();
    Adverts::SetProvider(std::move(provider));
  }
  // The provider is shared state, so it is reset here to keep this fake out of the next test.
  ~AdvertsTest() override { Adverts::SetProvider(nullptr); }

  FakeAdverts* fake = nullptr;
  testing::TestRuntime world;
};

TEST_F(AdvertsTest, TheBannerInitialisesTheServiceAndShowsOnStart) {
  world.scene->CreateObject("Banner").AddComponent<AdmobBanner>();
  world.RunFrames(1);
  EXPECT_FALSE(fake->initializedWith.empty());
  EXPECT_EQ(fake->bannerUnits.size(), 1u);
}

TEST_F(AdvertsTest, TheFirstFullScreenAdvertIsRequestedASecondAfterStart) {
  world.scene->CreateObject("Ads").AddComponent<AdMobInterstitial>();
  world.RunFrames(60);
  EXPECT_EQ(fake->made, 0);
  world.RunFrames(1);
  EXPECT_EQ(fake->made, 1);
  EXPECT_EQ(fake->loads, 1);
}

TEST_F(AdvertsTest, ShowsOnlyALoadedAdvertAndAsksForANewOneEveryTime) {
  AdMobInterstitial& ads = world.scene->CreateObject("Ads").AddComponent<AdMobInterstitial>();
  // Frame 61 makes the first advert, so made is already 1 before the calls below.
  world.RunFrames(61);

  ads.ShowInterstitial();  // still loading
  EXPECT_EQ(fake->shows, 0);
  EXPECT_EQ(fake->made, 2);

  fake->latest->loaded = true;
  // Remembered now because the next call makes another advert and moves latest on to it.
  const FullScreenAdvert* shown = fake->latest;
  ads.ShowInterstitial();
  EXPECT_EQ(fake->shows, 1);
  EXPECT_EQ(fake->made, 3);
  EXPECT_NE(ads.Current(), shown) << "the shown advert is replaced by a fresh one";
  EXPECT_EQ(fake->loads, 3);
}

TEST_F(AdvertsTest, WithoutAdvertsNothingShowsAndNothingFails) {
  Adverts::SetProvider(std::make_unique<NoAdverts>());
  AdMobInterstitial& ads = world.scene->CreateObject("Ads").AddComponent<AdMobInterstitial>();
  world.RunFrames(61);
  ASSERT_NE(ads.Current(), nullptr);
  EXPECT_FALSE(ads.Current()->IsLoaded());
  ads.ShowInterstitial();
  world.RunFrames(300);
  EXPECT_FALSE(ads.Current()->IsLoaded());
}

}  // namespace
}  // namespace zorvex::game
