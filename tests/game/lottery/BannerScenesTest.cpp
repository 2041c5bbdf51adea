// The banners as the game's scenes build them: their pictures, where they
// wait off the screen, what they draw over and under, and their queues as
// the player moves between scenes. A queue lives for the process; a banner
// lives with its scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/lottery/BannerFixture.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "scenes/BannerPictures.h"
#include "scenes/Banners.h"
#include "scenes/MainGameScene.h"
#include "scenes/Pictures.h"
#include "scenes/Scenes.h"
#include "scenes/Shell.h"
#include "support/CaseNames.h"
#include "support/ScopedScene.h"

namespace zorvex::scenes {
namespace {

using ID = game::ChanceInfo::CHANCE_SPRITE_ID;
using testing::FIRST_LOOK;
using testing::ONE_BANNER;
using testing::SECOND;

// Names under which this suite registers scenes of its own. Two tables are built by the same
// function, so a test can leave one table for another and tell a new banner from a queue that
// carried over.
constexpr const char* TABLE = "BannerTest.Table";
constexpr const char* OTHER_TABLE = "BannerTest.OtherTable";
constexpr const char* BET = "BannerTest.Bet";

// Adds access by object name to the shared fixture. The helpers ask for the current scene at each
// call, so after a scene change they read the new scene's objects.
class BannerScenes : public testing::BannerFixture {
 protected:
  // Dereferences the current scene unchecked, so a test starts a scene before it uses this or the
  // helpers built on it.
  Scene& Current() { return *world.runtime.CurrentScene(); }
  // A missing name is recorded as a failure, and a bare new object is returned so that the caller
  // still has something to read. That object has no banner components, so a test checks
  // GetComponent for null before it goes on.
  Object& Find(const char* name) {
    Object* found = Current().Find(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : Current().CreateObject("missing");
  }
  float X(const char* name) { return Find(name).GetTransform().LocalPosition().x; }
  // Leaves for another scene as the fade would: loaded at the end of this frame.
  void Leave(const char* scene) {
    // The change of scene waits for the end of the frame, so the step that follows still belongs
    // to the old scene. The new scene has then had no step of its own, and a count started after
    // Leave begins at its first one.
    world.runtime.LoadScene(scene);
    world.RunSteps(1);
    // An ASSERT returns from this helper alone; the calling test carries on after a failure.
    ASSERT_EQ(Current().Name(), scene);
  }
  // What a display shows in the game's banner digits, most significant first.
  std::string Shown(const char* display) {
    std::string shown;
    // The display keeps its least significant digit first. For 50, row[0] shows 0 and row[1] shows
    // 5, so the loop runs from the end to read "50".
    const auto& row = Find(display).GetComponent<game::DigitSystem>()->SpriteList();
    const auto& digits = Pictures::BannerDigits();
    for (size_t i = row.size(); i-- > 0;) {
      const Image* image = row[i]->GetComponent<Image>();
      // A digit is known by which sprite object it points to, and its place in the table is its
      // value: the sixth picture is 5 places in and gives '5'. A sprite from outside the table
      // gives '?'.
      const auto at = std::find(digits.begin(), digits.end(), image->sprite);
      shown += at == digits.end() ? '?' : static_cast<char>('0' + (at - digits.begin()));
    }
    return shown;
  }

  // Members, so that the three names are registered before a test body starts a scene by name.
  testing::ScopedScene table{TABLE, AddBanners};
  testing::ScopedScene otherTable{OTHER_TABLE, AddBanners};
  testing::ScopedScene bet{BET, AddBetGameBanners};
};

TEST_F(BannerScenes, TheTableHasAChanceBannerWithTheNinePicturesAndAWinBannerWithItsDisplay) {
  world.runtime.StartScene(TABLE);
  const game::ChanceInfo* chance = Find(CHANCE_BANNER).GetComponent<game::ChanceInfo>();
  ASSERT_NE(chance, nullptr);
  EXPECT_EQ(chance->chanceSprite, BannerPictures::Chances());
  ASSERT_NE(Find(CHANCE_BANNER).GetComponent<Image>(), nullptr) << "the picture it changes is on its own object";
  const game::WinInfo* win = Find(WIN_BANNER).GetComponent<game::WinInfo>();
  ASSERT_NE(win, nullptr);
  const game::DigitSystem* digits = win->digitSystem.Get();
  ASSERT_NE(digits, nullptr);
  // Compares addresses: the banner must point at the display in this very scene, not at one that
  // merely looks alike.
  EXPECT_EQ(&digits->GetObject(), &Find(WIN_BANNER_DIGITS));
  EXPECT_EQ(digits->GetTransform().Parent(), &Find(WIN_BANNER).GetTransform()) << "the number rides on its banner";
  EXPECT_EQ(digits->numberSprite, Pictures::BannerDigits());
  // Asks the scene directly, because the fixture's Find would record the expected absence as a
  // failure.
  EXPECT_EQ(Current().Find(BET_WIN_BANNER), nullptr) << "the bet game's wins wait for the bet game";
}

TEST_F(BannerScenes, TheBetGameHasAChanceBannerAndABetWinBannerWithBothDisplays) {
  world.runtime.StartScene(BET);
  ASSERT_NE(Find(CHANCE_BANNER).GetComponent<game::ChanceInfo>(), nullptr);
  const game::WinInfo2* win = Find(BET_WIN_BANNER).GetComponent<game::WinInfo2>();
  ASSERT_NE(win, nullptr);
  ASSERT_NE(win->digitSystem.Get(), nullptr);
  ASSERT_NE(win->baiDigit.Get(), nullptr);
  EXPECT_EQ(&win->digitSystem->GetObject(), &Find(BET_WIN_BANNER_DIGITS));
  EXPECT_EQ(&win->baiDigit->GetObject(), &Find(BET_WIN_BANNER_MULTIPLIER));
  EXPECT_EQ(Current().Find(WIN_BANNER), nullptr);
}

// One banner in one scene, with the x positions at the two ends of its slide.
struct Crossing {
  const char* name;
  const char* scene;
  const char* banner;
  // Where the banner stands before its showing, to the right of the screen.
  float edge;
  float restX;  // where the slide out leaves it
};

void PrintTo(const Crossing& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class OffTheScreen : public BannerScenes, public ::testing::WithParamInterface<Crossing> {};

// Works from the plate's real size and the visible width, so a wider plate or a changed edge fails
// here before part of a waiting banner shows at the side of the screen.
TEST_P(OffTheScreen, EachBannerWaitsAndRestsWhollyOffTheScreen) {
  const Crossing& c = GetParam();
  world.runtime.StartScene(c.scene);
  const float visibleHalf = Canvas::VisibleSize().x * 0.5f;
  const Image& plate = *Find(c.banner).GetComponent<Image>();
  EXPECT_FALSE(plate.takesPresses) << "the table under a passing banner can still be played";
  const float half = plate.size.x * 0.5f;
  EXPECT_EQ(X(c.banner), c.edge) << "it waits where every slide begins";
  // The plate is centred on its x, so its left side at the start must lie beyond the right border,
  // and its right side at rest beyond the left one. A plate 1000 wide waiting at 1550 has its left
  // side at 1050.
  EXPECT_GT(c.edge - half, visibleHalf);
  EXPECT_LT(c.restX + half, -visibleHalf);
  // Over the drift, the middle of the screen, the plate is seen whole but for its halo.
  EXPECT_LT(50.0f + half - visibleHalf, 0.03f * plate.size.x);
}

// A chance has the same path in both games, and so do the two kinds of win. The wins wait 400
// units nearer the middle than the chances.
INSTANTIATE_TEST_SUITE_P(Banners, OffTheScreen,
                         ::testing::Values(Crossing{"TableChance", TABLE, CHANCE_BANNER, 1550.0f, -1400.0f},
                                           Crossing{"TableWin", TABLE, WIN_BANNER, 1150.0f, -1040.0f},
                                           Crossing{"BetChance", BET, CHANCE_BANNER, 1550.0f, -1400.0f},
                                           Crossing{"BetWin", BET, BET_WIN_BANNER, 1150.0f, -1040.0f}));

TEST_F(BannerScenes, TheChanceAndTheWinPassAtHeightsOfTheirOwnInBothGames) {
  for (const auto& [scene, winBanner] : {std::pair{TABLE, WIN_BANNER}, std::pair{BET, BET_WIN_BANNER}}) {
    SCOPED_TRACE(scene);
    // Starting the second scene replaces the first, so the heights are looked up afresh on each
    // round.
    world.runtime.StartScene(scene);
    const float chanceY = Find(CHANCE_BANNER).GetTransform().Position().y;
    const float winY = Find(winBanner).GetTransform().Position().y;
    // Half their heights as drawn, at their scale.
    const float chanceHalf =
        Find(CHANCE_BANNER).GetComponent<Image>()->size.y * 0.5f * Find(CHANCE_BANNER).GetTransform().LossyScale().y;
    const float winHalf = Find(winBanner).GetComponent<Image>()->size.y * 0.5f * Find(winBanner).GetTransform().LossyScale().y;
    // The lower side of the chance plate must stay above the upper side of the win plate, since
    // the two can be on the screen together.
    EXPECT_GT(chanceY - chanceHalf, winY + winHalf) << "a win may pass while a chance is still leaving";
    // Heights count from the middle of the canvas, so half the reference height is its top edge;
    // the upper 170 units are kept for the counters.
    EXPECT_LT(chanceY + chanceHalf, Canvas::REFERENCE_HEIGHT * 0.5f - 170.0f) << "under the counters";
    // Clear of the advert's strip along the bottom (150 canvas units tall).
    EXPECT_GT(winY - winHalf, -Canvas::REFERENCE_HEIGHT * 0.5f + 150.0f);
  }
}

TEST_F(BannerScenes, AChanceQueuedOnATableThatIsLeftShowsOnTheNextOne) {
  world.runtime.StartScene(TABLE);
  // Ten steps here and one in Leave make 11, well short of the first look on step 51, so both
  // items are still queued when the table goes.
  world.RunSteps(10);
  game::ChanceInfo::chanceBuf.push_back(ID::FINISH);
  game::WinInfo::winBuf.push_back(50);
  Leave(OTHER_TABLE);
  EXPECT_EQ(game::ChanceInfo::chanceBuf.size(), 1u) << "queues outlive their scene";
  EXPECT_EQ(game::WinInfo::winBuf.size(), 1u);
  // The new table's banners start with it and look one second later; an
  // item leaves its queue as its banner begins.
  EXPECT_EQ(StepsUntil([&] { return game::ChanceInfo::chanceBuf.empty(); }, 3 * SECOND), FIRST_LOOK);
  EXPECT_EQ(Find(CHANCE_BANNER).GetComponent<Image>()->sprite, &BannerPictures::Chance(ID::FINISH));
  // On the step that takes the item the banner still stands at its edge; it moves from the next
  // step on.
  EXPECT_EQ(X(CHANCE_BANNER), game::ChanceInfo::EDGE);
  // Counted from step 51, so the win begins on the new table's step 101. It does not wait for the
  // chance to finish its 121 steps across.
  EXPECT_EQ(StepsUntil([&] { return game::WinInfo::winBuf.empty(); }, 3 * SECOND), SECOND)
      << "the finish goes first, then the win";
  // Gives the display one step to draw the number after the win has left its queue.
  world.RunSteps(1);
  EXPECT_EQ(Shown(WIN_BANNER_DIGITS), "50");
}

TEST_F(BannerScenes, ABannerThatHasBegunGoesWithItsSceneAndIsNotShownAgain) {
  world.runtime.StartScene(TABLE);
  game::ChanceInfo::chanceBuf.push_back(ID::VOXEL);
  // The showing begins on step 51 and takes 121 steps, so after 81 steps the banner is in the
  // middle of its crossing.
  world.RunSteps(FIRST_LOOK + 30);
  Leave(OTHER_TABLE);
  EXPECT_TRUE(game::ChanceInfo::chanceBuf.empty()) << "it left the queue as its banner began";
  world.RunSteps(5 * SECOND);
  // A banner that had crossed would be at rest on the left. The 250 steps are more than the 51 +
  // 121 one showing needs, so standing at EDGE means that nothing was shown.
  EXPECT_EQ(X(CHANCE_BANNER), game::ChanceInfo::EDGE) << "the new table's banner has nothing to show";
}

TEST_F(BannerScenes, ABetWinQueuedInABetGameThatIsLeftWaitsForTheNextBetGame) {
  // The bet is set before the scene starts, because the multiplier shown at the end is the win
  // divided by it: 150 / 30 = 5.
  game::StaticValue::coins = 1000;
  game::StaticValue::betCoins = 30;
  world.runtime.StartScene(BET);
  // With the step in Leave this makes 21 steps, too few for the bet banner's first look, so the
  // win is still waiting.
  world.RunSteps(20);
  game::WinInfo2::winBuf.push_back(150);
  Leave(TABLE);
  world.RunSteps(5 * SECOND);
  EXPECT_EQ(X(WIN_BANNER), game::WinInfo::EDGE) << "the table's banner shows the table's wins only";
  ASSERT_EQ(game::WinInfo2::winBuf.size(), 1u);
  Leave(BET);
  // The second bet scene has a new banner, whose second of waiting starts over.
  EXPECT_EQ(StepsUntil([&] { return game::WinInfo2::winBuf.empty(); }, 3 * SECOND), FIRST_LOOK);
  world.RunSteps(1);
  EXPECT_EQ(Shown(BET_WIN_BANNER_DIGITS), "150");
  EXPECT_EQ(Shown(BET_WIN_BANNER_MULTIPLIER), "5");
}

TEST_F(BannerScenes, ChancesLeftOverFromTheTableDoNotKeepBackTheBetGamesWins) {
  game::StaticValue::coins = 1000;
  game::StaticValue::betCoins = 10;
  world.runtime.StartScene(TABLE);
  game::ChanceInfo::chanceBuf.push_back(ID::FINISH);
  game::ChanceInfo::chanceBuf.push_back(ID::FEVER);
  Leave(BET);
  game::WinInfo2::winBuf.push_back(30);
  // One chance left of two means that the first has begun.
  const int chanceStarts = StepsUntil([&] { return game::ChanceInfo::chanceBuf.size() == 1; }, 3 * SECOND);
  EXPECT_EQ(chanceStarts, FIRST_LOOK) << "the bet game's own chance banner shows them";
  const int winStarts = StepsUntil([&] { return game::WinInfo2::winBuf.empty(); }, 10 * SECOND);
  ASSERT_GT(winStarts, 0) << "and the win shows after them";
  // The second chance starts 121 + 50 = 171 steps after the first, so the win may not begin before
  // step 51 + 171 = 222.
  EXPECT_GE(chanceStarts + winStarts, FIRST_LOOK + ONE_BANNER) << "behind both chances";
  EXPECT_TRUE(game::ChanceInfo::chanceBuf.empty());
  world.RunSteps(1);
  // A win of 30 on a bet of 10.
  EXPECT_EQ(Shown(BET_WIN_BANNER_MULTIPLIER), "3");
}

// The pusher scene itself builds them, between its counters and its shell,
// so that they pass over the table and the counters and under the menu.
class PusherSceneBanners : public testing::BannerFixture {
 protected:
  // The scenes are registered, and the save and the assets loaded, before the main scene is
  // started by name and builds from them. The frame services are set before that start too.
  PusherSceneBanners() : services(renderer) {
    RegisterAll();
    game::SaveData::LoadFile();
    game::Globals::LoadAssets();
    world.runtime.SetFrameServices(&services);
    world.runtime.StartScene(MAIN_GAME);
  }
  // The runtime belongs to the base class and outlives this class's members, so it must let go of
  // the services before they are destroyed.
  ~PusherSceneBanners() override { world.runtime.SetFrameServices(nullptr); }
  // Gives a root object's place in the scene's order, which stands for the order of drawing: a
  // later root is drawn over an earlier one. A missing name fails the test and gives the number of
  // roots.
  size_t Place(const char* root) {
    const std::vector<Object*> roots = world.runtime.CurrentScene()->RootObjects();
    const auto at = std::find_if(roots.begin(), roots.end(), [&](Object* o) { return o->Name() == root; });
    EXPECT_NE(at, roots.end()) << root;
    return static_cast<size_t>(at - roots.begin());
  }

  // Declared ahead of the services because members are built in this order and the services take
  // the renderer in their constructor.
  NullRenderer renderer;
  PlatformServices services;
};

TEST_F(PusherSceneBanners, DrawOverTheCountersAndUnderTheShellAndShowAQueuedChance) {
  EXPECT_LT(Place("CoinsDigitPanel"), Place("ChanceInfoBar"));
  EXPECT_LT(Place("WinCoinsDigitPanel"), Place("WinInfoBar"));
  EXPECT_LT(Place("ChanceInfoBar"), Place(MENU_BUTTON));
  EXPECT_LT(Place("WinInfoBar"), Place(FADE_OBJECT));
  Object* banner = world.runtime.CurrentScene()->Find(CHANCE_BANNER);
  ASSERT_NE(banner, nullptr);
  game::ChanceInfo::chanceBuf.push_back(ID::SEE_SAW);
  EXPECT_EQ(StepsUntil([&] { return game::ChanceInfo::chanceBuf.empty(); }, 2 * SECOND), FIRST_LOOK);
  world.RunSteps(1);
  // The first step of the slide covers 150 units, from 1550 to 1400.
  EXPECT_EQ(banner->GetTransform().LocalPosition().x, game::ChanceInfo::EDGE - 150.0f) << "on its way in";
}

// The pictures themselves. A case names its picture and paints it only
// when it runs: painting at registration would make every test process of
// the suite pay for the whole set.
struct Plate {
  const char* name;
  std::function<const Sprite&()> sprite;
  int width;
  int height;
};

void PrintTo(const Plate& plate, std::ostream* out) { *out << testing::CaseName(plate.name); }

// Runs while the tests are being registered, so it collects names, sizes and functions and calls
// none of those functions. The chance functions capture their index by value, since the loop is
// long over when they run.
std::vector<Plate> Plates() {
  std::vector<Plate> plates;
  for (int i = 0; i < game::ChanceInfo::CHANCE_SPRITE_COUNT; ++i)
    plates.push_back({testing::ChanceName(static_cast<ID>(i)),
                      [i]() -> const Sprite& { return BannerPictures::Chance(static_cast<ID>(i)); },
                      BannerPictures::CHANCE_WIDTH, BannerPictures::CHANCE_HEIGHT});
  plates.push_back({"WinPlate", []() -> const Sprite& { return BannerPictures::WinPlate(); }, BannerPictures::WIN_WIDTH,
                    BannerPictures::WIN_HEIGHT});
  plates.push_back({"BetWinPlate", []() -> const Sprite& { return BannerPictures::BetWinPlate(); },
                    BannerPictures::BET_WIN_WIDTH, BannerPictures::BET_WIN_HEIGHT});
  return plates;
}

// Pixels lie row by row with four bytes each, red, green, blue, alpha. In a texture 1000 wide, x
// 40 and y 2 start at byte (2 * 1000 + 40) * 4 = 8160. The position is not checked, so it must lie
// inside the texture.
Color PixelOf(const Sprite& sprite, int x, int y) {
  const auto& px = sprite.texture->Pixels();
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(sprite.texture->Width()) + static_cast<size_t>(x)) * 4;
  return {px[at] / 255.0f, px[at + 1] / 255.0f, px[at + 2] / 255.0f, px[at + 3] / 255.0f};
}

class BannerPlates : public ::testing::TestWithParam<Plate> {};

TEST_P(BannerPlates, ADarkPlateInAGoldFrameOnAClearGround) {
  const Plate& plate = GetParam();
  const Sprite& sprite = plate.sprite();
  ASSERT_TRUE(sprite.texture);
  EXPECT_EQ(sprite.pixelWidth, plate.width);
  EXPECT_EQ(sprite.pixelHeight, plate.height);
  EXPECT_EQ(PixelOf(sprite, 0, 0).a, 0.0f) << "rounded: its corners are clear";
  EXPECT_EQ(PixelOf(sprite, plate.width - 1, plate.height - 1).a, 0.0f);
  // Along the middle row: a gold frame at the left end, a dark board inside it.
  const int row = plate.height / 2 + 40;
  bool gold = false;
  // Takes the first nearly opaque, gold-coloured pixel among the 30 at the left, so the frame's
  // exact inset and thickness may vary.
  for (int x = 0; x < 30 && !gold; ++x) {
    const Color c = PixelOf(sprite, x, row);
    gold = c.a > 0.9f && c.r > 0.7f && c.g > 0.4f && c.b < 0.5f;
  }
  EXPECT_TRUE(gold) << "the gold frame";
  // Column 40 lies past the strip searched for the frame.
  const Color board = PixelOf(sprite, 40, row);
  EXPECT_EQ(board.a, 1.0f);
  EXPECT_LT(board.r + board.g + board.b, 1.0f) << "the night-coloured board, so the gold reads on it";
}

INSTANTIATE_TEST_SUITE_P(Pictures, BannerPlates, ::testing::ValuesIn(Plates()));

TEST(BannerPictureSet, EveryChanceHasAPictureOfItsOwn) {
  // A set of pixel contents, not of pointers: two sprites painted alike would collapse into one
  // entry and make the count fall short.
  std::set<std::vector<uint8_t>> distinct;
  for (const Sprite* sprite : BannerPictures::Chances()) {
    ASSERT_NE(sprite, nullptr);
    distinct.insert(sprite->texture->Pixels());
  }
  EXPECT_EQ(distinct.size(), static_cast<size_t>(game::ChanceInfo::CHANCE_SPRITE_COUNT));
  // The table in id order and the lookup by id must give the same sprite objects, because other
  // tests compare pictures by address.
  for (int i = 0; i < game::ChanceInfo::CHANCE_SPRITE_COUNT; ++i)
    EXPECT_EQ(BannerPictures::Chances()[static_cast<size_t>(i)], &BannerPictures::Chance(static_cast<ID>(i)));
}

}  // namespace
}  // namespace zorvex::scenes
