// The pusher table as a player meets it: the real scene, real physics.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "app/Autoplayer.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Image.h"
#include "game/table/InsertCoin.h"
#include "game/table/Pusher.h"
#include "game/table/SideChange.h"
#include "game/state/TableStats.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TableLayout.h"
#include "support/GameFixture.h"

namespace zorvex::scenes {
namespace {

class MainGameTest : public testing::GameFixture {
 protected:
  MainGameTest() : services(renderer) {
    RegisterAll();
    game::SaveData::LoadFile();  // a first start, as the title would do it
    game::Globals::LoadAssets();
    world.runtime.SetFrameServices(&services);
    world.runtime.StartScene(MAIN_GAME);
  }
  ~MainGameTest() override { world.runtime.SetFrameServices(nullptr); }
  Scene& Table() { return *world.runtime.CurrentScene(); }
  size_t OnTable(const char* tag) { return Table().FindWithTag(tag).size(); }

  // A coin of the table's own template, laid down by hand.
  Object& PlaceCoin(Vector3 at, Vector3 velocity = {}) {
    Object& coin = Table().Spawn(*game::Globals::coin, at);
    coin.GetComponent<Body>()->SetVelocity(velocity);
    return coin;
  }

  NullRenderer renderer;
  PlatformServices services;
};

TEST_F(MainGameTest, AFirstStartOpensAPiledTableAndGrantsTheCoins) {
  world.RunFrames(3);
  EXPECT_EQ(game::StaticValue::coins, 1000);
  EXPECT_EQ(game::StaticValue::winCoins, 150);
  EXPECT_GT(OnTable("Coin"), 100u) << "a never-saved table has a starting pile";
  EXPECT_EQ(static_cast<size_t>(game::TableStats::coinsLaidOut), OnTable("Coin"));
}

TEST_F(MainGameTest, ACoinPushedOverTheFrontEdgeIsCreditedOnce) {
  using game::TableStats;
  world.RunFrames(3);
  const int32_t coinsBefore = game::StaticValue::coins;
  const int64_t creditedBefore = TableStats::coinsCredited;
  // Off to one side of the pile, sliding toward the edge.
  ObjectRef sliding = PlaceCoin({5.8f, 0.5f, table::FRONT_EDGE_Z + 0.3f}, {0.0f, 0.0f, -4.0f});
  const int64_t enteredBefore = TableStats::CoinsEntered();  // the hand-placed coin is already on the table
  const int64_t onTableBefore = static_cast<int64_t>(OnTable("Coin"));
  const int64_t lostBefore = TableStats::coinsLostSide;
  world.RunFrames(120);
  EXPECT_FALSE(sliding) << "it went over the edge and was taken";
  const int64_t credited = TableStats::coinsCredited - creditedBefore;
  EXPECT_GE(credited, 1);
  EXPECT_EQ(game::StaticValue::coins - coinsBefore, credited);
  // A coin credited twice would show as more credits than coins that left.
  EXPECT_EQ(TableStats::CoinsEntered() - enteredBefore,
            credited + (TableStats::coinsLostSide - lostBefore) + (static_cast<int64_t>(OnTable("Coin")) - onTableBefore));
}

TEST_F(MainGameTest, ACoinOffTheSideIsLostWithoutCredit) {
  game::StaticValue::side = 0.0f;
  world.RunFrames(3);
  const int64_t lost = game::TableStats::coinsLostSide;
  const int32_t coins = game::StaticValue::coins;
  // Beside the pile, in the open stretch of the +x edge, sliding out.
  PlaceCoin({table::HALF_WIDTH - 0.5f, 0.5f, 15.5f}, {6.0f, 0.0f, 0.0f});
  world.RunFrames(90);
  EXPECT_EQ(game::TableStats::coinsLostSide - lost, 1);
  EXPECT_EQ(game::StaticValue::coins, coins);
}

TEST_F(MainGameTest, HoldingThePlayAreaThrowsCoinsOntoTheTable) {
  world.RunFrames(3);
  Pointer::Press({270.0f, 480.0f});
  world.RunFrames(60);  // about five drops
  Pointer::Release({270.0f, 480.0f});
  world.RunFrames(120);
  EXPECT_GE(game::TableStats::coinsDropped, 4);
  EXPECT_EQ(game::StaticValue::coins, 1000 - game::TableStats::coinsDropped + game::TableStats::coinsCredited);
  int landed = 0;
  for (Object* coin : Table().FindWithTag("Coin")) {
    Vector3 p = coin->GetTransform().Position();
    if (std::abs(p.x) < 1.0f && p.z > 12.0f && p.z < 15.5f && p.y < 2.0f) ++landed;
  }
  EXPECT_GE(landed, 4) << "the thrown coins drop behind the glass, in front of the plate";
}

TEST_F(MainGameTest, WithNoCoinsLeftTheTableSaysWhyNothingDrops) {
  world.RunFrames(3);
  Object* notice = Table().Find("NoCoinsNotice");
  ASSERT_NE(notice, nullptr);
  const Image* plate = notice->GetComponent<Image>();
  ASSERT_NE(plate, nullptr);
  EXPECT_FALSE(plate->Enabled()) << "hidden while there are coins to drop";
  game::StaticValue::coins = 0;
  Pointer::Press({270.0f, 480.0f});
  world.RunFrames(60);
  EXPECT_EQ(game::TableStats::coinsDropped, 0);
  EXPECT_TRUE(plate->Enabled());
  EXPECT_FALSE(plate->takesPresses) << "the play area under it is still the player's";
  Pointer::Release({270.0f, 480.0f});
}

// A coin pressed into the coin guide behind the plate's bar (by the weight
// of a pile falling on it, say) is pushed back out on top and slides down
// onto the playfield, instead of staying wedged in the guide for good. The
// places are where measured runs found coins caught, lying along the slope.
TEST_F(MainGameTest, ACoinPressedIntoTheGuideBehindTheBarComesBackOutAndSlidesDown) {
  world.RunFrames(3);
  const float slope = std::atan2(table::GLASS_BOTTOM_Y - (table::PLATE_HEIGHT + 0.06f),
                                 table::GUIDE_HIGH_Z - (table::GLASS_Z + 0.15f)) * 180.0f / 3.14159265f;
  std::vector<ObjectRef> coins;
  for (float x : {-4.0f, 0.8f, 2.9f, 5.7f}) {
    Object& coin = PlaceCoin({x, 1.94f, 16.02f});
    coin.GetTransform().SetEulerAngles({-slope, 0.0f, 0.0f});
    coins.push_back(coin);
  }
  world.RunFrames(4 * 60);
  for (const ObjectRef& coin : coins) {
    if (!coin) continue;  // pushed on and over an edge: out of the guide all the same
    const Vector3 at = coin->GetTransform().Position();
    EXPECT_TRUE(at.z < table::GLASS_Z + 0.5f || at.y < table::PLATE_HEIGHT)
        << "still in the guide at x " << at.x << ", y " << at.y << ", z " << at.z;
  }
}

// A coin that lands on the plate's top does not ride it for ever: the bar
// over the plate sweeps it off the front as the plate draws back.
struct PlateTopCase {
  const char* name;
  float x;
  float z;
};

void PrintTo(const PlateTopCase& c, std::ostream* out) { *out << c.name; }

class PlateTop : public MainGameTest, public ::testing::WithParamInterface<PlateTopCase> {};

TEST_P(PlateTop, ACoinOnThePlatesTopLeavesItWithinTwoStrokes) {
  world.RunFrames(3);
  const float top = table::PLATE_HEIGHT + 0.01f;
  ObjectRef coin = PlaceCoin({GetParam().x, top + table::COIN_THICKNESS * 0.5f + 0.01f, GetParam().z});
  world.RunSteps(2 * 200);  // the plate's stroke is 200 physics steps
  ASSERT_TRUE(coin) << "it went off the table altogether";
  const Vector3 p = coin->GetTransform().Position();
  EXPECT_LT(p.y, top) << "still on the plate at z " << p.z;
}

INSTANTIATE_TEST_SUITE_P(Places, PlateTop,
                         ::testing::Values(PlateTopCase{"middle_by_the_bar", 0.0f, 15.35f},
                                           PlateTopCase{"near_the_front", 2.0f, 15.05f},
                                           PlateTopCase{"by_the_left_wall", 5.6f, 15.3f},
                                           PlateTopCase{"by_the_right_wall", -5.6f, 15.2f}));

// Payout coins bounce back off the glass and come down where the board over
// the plate's back meets the coin guide. None may be pushed through there
// into the space behind the plate's cover, where measured runs found coins
// standing on edge on the plate's top, out of everything's reach. The two
// coins are a measured run's (seed 19, side 0) a moment before the first one
// went in: it rolls on edge down the board's low end as the second falls
// past it from the glass.
TEST_F(MainGameTest, APayoutCoinRollingOffTheBoardOverThePlatesBackStaysOutOfTheSpaceBehindItsCover) {
  world.RunFrames(3);
  struct Measured {
    Vector3 position, angles, velocity;
  };
  const Measured measured[] = {
      {{-4.1724f, 2.3548f, 16.7676f}, {286.9332f, 350.3869f, 192.7946f}, {2.0132f, -1.1554f, 1.4299f}},
      {{-4.7975f, 3.2256f, 15.9416f}, {10.8048f, 357.4920f, 117.1216f}, {1.1790f, -22.8970f, 2.0846f}}};
  std::vector<ObjectRef> coins;
  for (const Measured& m : measured) {
    Object& coin = PlaceCoin(m.position, m.velocity);
    coin.GetTransform().SetEulerAngles(m.angles);
    coins.push_back(coin);
  }
  world.RunFrames(3 * 60);
  for (const ObjectRef& coin : coins) {
    if (!coin) continue;
    const Vector3 p = coin->GetTransform().Position();
    const bool behindTheCover = std::abs(p.x) < table::HALF_WIDTH && p.z > table::GUIDE_HIGH_Z - 0.05f &&
                                p.y > table::PLATE_HEIGHT && p.y < table::GLASS_BOTTOM_Y - 0.25f;
    EXPECT_FALSE(behindTheCover) << "behind the plate's cover at x " << p.x << ", y " << p.y << ", z " << p.z;
  }
}

// A long run with a simulated player: nothing is created or lost unseen, and
// no coin ever ends up under the playfield.
TEST_F(MainGameTest, EveryCoinIsAccountedForAndNoneFallsThroughTheTable) {
  app::Autoplayer player(7);
  int throughTheTable = 0;
  for (int second = 0; second < 45; ++second) {
    for (int frame = 0; frame < 60; ++frame) {
      player.BeforeFrame(1.0 / 60.0);
      world.RunFrames(1);
    }
    for (Object* coin : Table().FindWithTag("Coin")) {
      Vector3 p = coin->GetTransform().Position();
      bool overThePlayfield = std::abs(p.x) < table::HALF_WIDTH - 0.2f && p.z > table::FRONT_EDGE_Z + 0.3f &&
                              p.z < table::BACK_Z - 0.2f;
      if (overThePlayfield && p.y < -0.2f) ++throughTheTable;
    }
  }
  using game::TableStats;
  EXPECT_GT(TableStats::coinsDropped, 100);
  EXPECT_GT(TableStats::coinsCredited, 0);
  EXPECT_EQ(TableStats::CoinsEntered(),
            TableStats::coinsCredited + TableStats::coinsLostSide + static_cast<int64_t>(OnTable("Coin")));
  EXPECT_EQ(throughTheTable, 0);
  EXPECT_EQ(game::StaticValue::coins, 1000 - TableStats::coinsDropped + TableStats::coinsCredited);
}

}  // namespace
}  // namespace zorvex::scenes
