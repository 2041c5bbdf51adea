// A never-saved table opens with a pile of coins between the front edge and
// the plate; a saved one keeps its own coins.

#include "game/table/StartingPile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/platform/Storage.h"
#include "game/state/SaveData.h"
#include "game/state/TableStats.h"
#include "scenes/TableLayout.h"
#include "scenes/TableSettings.h"
#include "support/TableFixture.h"

namespace zorvex::game {
namespace {

class StartingPileTest : public testing::TableFixture {
 protected:
  // The pile is laid in the first step after this, so a test can still change its fields until
  // then.
  StartingPile& AddPile() {
    StartingPile& pile = world.scene->CreateObject("StartingPile").AddComponent<StartingPile>();
    scenes::table::SetUp(pile);
    pile.coin = coin;
    return pile;
  }
  std::vector<Object*> Coins() { return world.scene->FindWithTag("Coin"); }
};

TEST_F(StartingPileTest, LaysTwoLayersOfCoinsBetweenTheFrontEdgeAndThePlate) {
  AddPile();
  world.RunSteps(1);
  const std::vector<Object*> coins = Coins();
  ASSERT_GT(coins.size(), 100u) << "a pile worth playing into";
  EXPECT_EQ(TableStats::coinsLaidOut, static_cast<int64_t>(coins.size())) << "every coin laid out is counted";

  const TableArea area = scenes::table::Area();
  // A coin whose height is under one thickness counts as lower, any other as upper; both counts
  // must end above zero.
  int lower = 0, upper = 0;
  for (Object* c : coins) {
    const Vector3 p = c->GetTransform().Position();
    EXPECT_TRUE(area.Holds(p)) << p.x << ", " << p.y << ", " << p.z;
    EXPECT_LT(p.z, scenes::table::PLATE_FRONT_Z) << "clear of the plate";
    (p.y < scenes::table::COIN_THICKNESS ? lower : upper)++;
  }
  EXPECT_GT(lower, 0);
  EXPECT_GT(upper, 0);
}

TEST_F(StartingPileTest, NoTwoCoinsOfALayerStartTouching) {
  AddPile();
  world.RunSteps(1);
  const std::vector<Object*> coins = Coins();
  // Flat coins of one radius touch when their centres are a diameter apart, so each pair must be
  // strictly farther.
  const float diameter = 2.0f * scenes::table::COIN_RADIUS;
  for (size_t i = 0; i < coins.size(); ++i)
    for (size_t j = i + 1; j < coins.size(); ++j) {
      const Vector3 a = coins[i]->GetTransform().Position(), b = coins[j]->GetTransform().Position();
      // Coins of different layers may overlap when seen from above, so only pairs at the same
      // height, within 1e-4, are compared.
      if (std::abs(a.y - b.y) > 1e-4f) continue;  // the other layer
      const float apart = std::hypot(a.x - b.x, a.z - b.z);
      ASSERT_GT(apart, diameter) << "coins " << i << " and " << j;
    }
}

TEST_F(StartingPileTest, ASavedTableIsLeftAsItWasSaved) {
  // The field file marks the table as saved, so it must be there before the step that would lay
  // the pile; nullopt means the write succeeded.
  ASSERT_EQ(Storage::WriteAtomically(SaveData::FieldFilePath(), Bytes{1, 0, 0, 0}), std::nullopt);
  AddPile();
  world.RunSteps(1);
  EXPECT_TRUE(Coins().empty());
  EXPECT_EQ(TableStats::coinsLaidOut, 0);
}

TEST_F(StartingPileTest, WithoutACoinTemplateNothingIsLaid) {
  // Cleared after the set-up but before the step, so the pile starts with no template.
  AddPile().coin = nullptr;
  world.RunSteps(1);
  EXPECT_TRUE(Coins().empty());
}

}  // namespace
}  // namespace zorvex::game
