/*
 * Checks how the table is written to its own file and rebuilt from it: plate phase, balls and
 * coins, each object with position, rotation and velocity. Saving tests read the bytes back or
 * load them into a fresh scene; loading tests store a handmade file at the path LoadField reads
 * and then count tagged objects. A coin of the file that cannot be laid back is credited to the
 * balance or paid into the queue, so the tests watch StaticValue and TableStats as well. Damaged,
 * missing and overstated files are covered too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

#include "engine/platform/DebugLog.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"
#include "support/CaseNames.h"
#include "support/TableFile.h"
#include "support/TableFixture.h"
#include "scenes/TableSettings.h"

namespace zorvex::game {
namespace {

using testing::TableRecord;
using Record = TableRecord;

// Only the test of an overstated file passes claimedCoins; it makes the coin count in the file
// differ from the records that follow.
Bytes TableFile(double angle, const std::vector<Record>& balls, const std::vector<Record>& coins,
                int32_t claimedCoins = -1) {
  return testing::TableFileBytes(angle, balls, coins, claimedCoins);
}

Record At(double x, double y, double z) { return testing::RecordAt(x, y, z); }

class TableFileTest : public testing::TableFixture {
 protected:
  // LoadField is given a scene and an area but no prefabs, so the fixture's coin and ball are put
  // into Globals before any test body runs.
  TableFileTest() {
    Globals::coin = coin;
    Globals::ball = ball;
  }
  // A failed ASSERT leaves only this helper, not the calling test, which would go on to load
  // whatever lies at the path.
  void Store(const Bytes& bytes) {
    ASSERT_EQ(Storage::WriteAtomically(SaveData::FieldFilePath(), bytes), std::nullopt);
  }
};

TEST_F(TableFileTest, SavesThePlatePhaseThenBallsThenCoinsInCreationOrder) {
  // 0.75 is exact in both float and double, so the phase can be compared with EXPECT_EQ after
  // widening.
  Pusher::angle = 0.75f;
  // Made before the ball on purpose: the file must still list balls first, and creation order
  // counts only within a kind.
  Object& first = world.scene->Spawn(*coin, {1, 0.07f, 10}, Vector3{0, 30, 0});
  world.scene->Spawn(*ball, {-2, 0.5f, 12});
  world.scene->Spawn(*coin, {3, 0.07f, 14});
  first.GetComponent<Body>()->SetVelocity({0, 0, -2});
  LogCapture log;
  SaveData::SaveField(*world.scene);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveField."}));

  std::string error;
  auto bytes = Storage::ReadAll(SaveData::FieldFilePath(), error);
  ASSERT_TRUE(bytes) << error;
  // Version 4, phase 8, ball count 4, one ball 72, coin count 4, two coins 144: 236 bytes. A
  // record is nine doubles, 9 * 8 = 72.
  ASSERT_EQ(bytes->size(), 4u + 8u + 4u + 72u * 1 + 4u + 72u * 2);
  BinaryReader in(*bytes);
  int32_t version = 0, balls = 0, coins = 0;
  double angle = 0, v[9];
  in.ReadInt32(version);
  in.ReadDouble(angle);
  in.ReadInt32(balls);
  // The whole ball record has to be read although only x is checked, or the coin count would be
  // taken from the middle of it. Slots 0 to 2 are position, 3 to 5 Euler angles, 6 to 8 velocity.
  for (double& d : v) in.ReadDouble(d);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(angle, 0.75);
  EXPECT_EQ(balls, 1);
  EXPECT_NEAR(v[0], -2.0, 1e-6);
  in.ReadInt32(coins);
  EXPECT_EQ(coins, 2);
  // Overwrites the ball's numbers with the first coin; the second coin is covered by the count and
  // the file size only.
  for (double& d : v) in.ReadDouble(d);
  EXPECT_NEAR(v[0], 1.0, 1e-6) << "the first coin made comes first";
  EXPECT_NEAR(v[4], 30.0, 1e-3) << "its Euler angles";
  EXPECT_NEAR(v[8], -2.0, 1e-6) << "and its velocity";
}

TEST_F(TableFileTest, RoundTripRecreatesTheTable) {
  Pusher::angle = 1.25f;
  world.scene->Spawn(*coin, {1, 0.07f, 10}, Vector3{10, 20, 30});
  world.scene->Spawn(*ball, {-2, 0.5f, 12});
  SaveData::SaveField(*world.scene);

  // A fresh scene and a zeroed phase ensure that whatever is found afterwards came from the file
  // and was not left over from before the save.
  world.runtime.StartEmptyScene("Again");
  Pusher::angle = 0.0f;
  SaveData::LoadField(*world.runtime.CurrentScene(), scenes::table::Area());
  Scene& again = *world.runtime.CurrentScene();
  ASSERT_EQ(again.FindWithTag("Coin").size(), 1u);
  ASSERT_EQ(again.FindWithTag("Ball").size(), 1u);
  Transform& restored = again.FindWithTag("Coin")[0]->GetTransform();
  EXPECT_NEAR(restored.Position().x, 1.0f, 1e-5f);
  // Compares the rotations themselves, since different Euler triples can describe the same
  // rotation.
  EXPECT_LT(AngleBetween(restored.Rotation(), Quaternion::Euler(10, 20, 30)), 0.01f);
  EXPECT_FLOAT_EQ(Pusher::angle, 1.25f);
}

// Ball and coin have separate expectations because the same place can suit one and not the other.
struct PlaceCase {
  double x, y, z;
  bool ballBack;
  bool coinBack;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << "x_" << testing::NumberName(c.x) << "_y_" << testing::NumberName(c.y) << "_z_" << testing::NumberName(c.z);
}

class TableFilter : public TableFileTest, public ::testing::WithParamInterface<PlaceCase> {};

// A ball or a coin comes back where play takes it: on the playfield, beside
// the sides; a ball also falling over the front edge (a coin there is
// credited instead), a coin also tipping over an edge under the surface.
TEST_P(TableFilter, OnlyObjectsWherePlayLeavesThemComeBack) {
  const PlaceCase& c = GetParam();
  // One file for each: a coin and a ball at one point would lie in each other.
  Store(TableFile(0.0, {At(c.x, c.y, c.z)}, {}));
  SaveData::LoadField(*world.scene, scenes::table::Area());
  EXPECT_EQ(CountTagged("Ball"), c.ballBack ? 1u : 0u);
  // Replaces the first file. Counting goes by tag, so a ball laid back by the first load does not
  // disturb the coin count.
  Store(TableFile(0.0, {}, {At(c.x, c.y, c.z)}));
  SaveData::LoadField(*world.scene, scenes::table::Area());
  EXPECT_EQ(CountTagged("Coin"), c.coinBack ? 1u : 0u);
}

// The places come in close pairs: x at 6.3 and 6.31 on both sides, where both kinds return, and y
// at 0.0 and -0.01 in the middle, where only the first does. At z 7.23 the ball returns and the
// coin does not.
INSTANTIATE_TEST_SUITE_P(Places, TableFilter,
                         ::testing::Values(PlaceCase{0, 0.1, 10, true, true}, PlaceCase{0, 0.1, 7.23, true, false},
                                           PlaceCase{6.31, 0.1, 10, true, true}, PlaceCase{6.3, 0.1, 10, true, true},
                                           PlaceCase{-6.3, 0.1, 10, true, true}, PlaceCase{-6.31, 0.1, 10, true, true},
                                           PlaceCase{0, -0.01, 10, false, false}, PlaceCase{0, 0.0, 10, true, true}));

// Coins measured in saved tables of played games, where play had them when
// the save came: each is the player's and must come back as one.
enum class Fate { LAID_BACK, CREDITED, PAID_BACK };

struct MeasuredCoin {
  const char* name;
  Record record;
  Fate fate;
};

void PrintTo(const MeasuredCoin& c, std::ostream* out) { *out << c.name; }

// Height alone does not decide: a coin at y -0.2 by the side edge (x 6.1) is laid back, while one
// at y -0.3 in the middle is paid back. Each record holds position, Euler angles and velocity,
// three numbers each.
const MeasuredCoin MEASURED_COINS[] = {
    {"payout_coin_just_thrown_in", {{-8.37, 9.9, 16.58, 0, 0, 0, 8, 12, -8}}, Fate::LAID_BACK},
    {"payout_coin_in_flight", {{-7.89, 10.548, 16.1, 28.04, 19.81, 13.86, 8, 10.2, -8}}, Fate::LAID_BACK},
    {"on_the_front_lip_below_the_surface", {{1.2, -0.03, 7.45, 12, 40, 3, 0, -0.4, -0.3}}, Fate::LAID_BACK},
    {"tipping_over_the_front_edge", {{-0.55, -0.05, 7.43, 25, 0, 0, 0, -0.8, -0.5}}, Fate::LAID_BACK},
    {"tipping_over_a_side_edge", {{6.1, -0.2, 11.0, 0, 0, 60, -0.2, -1.0, 0}}, Fate::LAID_BACK},
    {"falling_off_a_side", {{-7.3, -2.6, 12.4, 70, 10, 0, -1.5, -9.0, 0.3}}, Fate::LAID_BACK},
    {"falling_into_the_win", {{2.0, -1.5, 6.9, 0, 0, 0, 0, -6, -1}}, Fate::CREDITED},
    {"sunk_into_the_middle_of_the_playfield", {{0.0, -0.3, 11.0, 0, 0, 0, 0, 0, 0}}, Fate::PAID_BACK},
    {"below_the_side_sensor", {{-8.0, -3.5, 12.0, 0, 0, 0, 0, -10, 0}}, Fate::PAID_BACK},
    {"past_a_front_corner", {{-7.0, 0.5, 7.0, 0, 0, 0, 0, -1, 0}}, Fate::PAID_BACK},
};

class MeasuredCoins : public TableFileTest, public ::testing::WithParamInterface<MeasuredCoin> {};

TEST_P(MeasuredCoins, EveryCoinOfTheFileIsLaidBackCreditedOrPaidBack) {
  const MeasuredCoin& c = GetParam();
  // Different nonzero amounts keep the outcomes apart: a credit turns 500 into 501, a payback
  // turns 7 into 8, and a coin laid back changes neither.
  StaticValue::coins = 500;
  StaticValue::winCoins = 7;
  Store(TableFile(0.0, {}, {c.record}));
  LogCapture log;
  SaveData::LoadField(*world.scene, scenes::table::Area());

  EXPECT_EQ(CountTagged("Coin"), c.fate == Fate::LAID_BACK ? 1u : 0u);
  EXPECT_EQ(StaticValue::coins, c.fate == Fate::CREDITED ? 501 : 500);
  EXPECT_EQ(StaticValue::winCoins, c.fate == Fate::PAID_BACK ? 8 : 7);
  // The sum of 1 shows that the coin was counted under exactly one outcome, neither lost nor
  // doubled; it needs the three counters to start at zero.
  EXPECT_EQ(TableStats::coinsRestored + TableStats::coinsCreditedAtRestore + TableStats::coinsPaidBackAtRestore, 1);
  // Compared with a bool so that it works both ways: the message must also be absent when the coin
  // was laid back or credited.
  EXPECT_EQ(log.Contains("SaveData: 1 saved coins could not be laid back on the table and were paid back"),
            c.fate == Fate::PAID_BACK)
      << "a coin paid back is counted in the log";
  if (c.fate == Fate::PAID_BACK) {
    char place[96];
    // Three decimals must match the log's own format; the coin sunk into the middle gives (0.000,
    // -0.300, 11.000).
    std::snprintf(place, sizeof place, "the first lay at (%.3f, %.3f, %.3f)", c.record.values[0], c.record.values[1],
                  c.record.values[2]);
    EXPECT_TRUE(log.Contains(place)) << "and where it lay";
  }
  // The other fates leave no coin in the scene, so indexing the search result below would run past
  // an empty list.
  if (c.fate != Fate::LAID_BACK) return;
  const Object& coinBack = *world.scene->FindWithTag("Coin")[0];
  EXPECT_NEAR(coinBack.GetTransform().Position().x, c.record.values[0], 1e-5);
  EXPECT_NEAR(coinBack.GetTransform().Position().y, c.record.values[1], 1e-5);
  EXPECT_NEAR(coinBack.GetComponent<Body>()->Velocity().x, c.record.values[6], 1e-5) << "it moves on as it moved";
}

INSTANTIATE_TEST_SUITE_P(Coins, MeasuredCoins, ::testing::ValuesIn(MEASURED_COINS));

TEST_F(TableFileTest, RecreatedObjectsKeepTheirSavedVelocity) {
  // At takes only a position; the 0.5 and -1 expected below are the velocity RecordAt puts into
  // its records.
  Store(TableFile(0.0, {}, {At(1, 0.1, 12)}));
  SaveData::LoadField(*world.scene, scenes::table::Area());
  ASSERT_EQ(CountTagged("Coin"), 1u);
  Vector3 v = world.scene->FindWithTag("Coin")[0]->GetComponent<Body>()->Velocity();
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  EXPECT_NEAR(v.z, -1.0f, 1e-5f);
}

TEST_F(TableFileTest, AFileClaimingMoreRecordsThanItHoldsKeepsWhatWasReadAndLogs) {
  // Claims two billion coins but holds two. The loader must stop where the data ends, keep the
  // ball and both coins, and write a single error line.
  Store(TableFile(0.5, {At(0, 0.5, 10)}, {At(1, 0.1, 11), At(2, 0.1, 12)}, 2'000'000'000));
  LogCapture log;
  SaveData::LoadField(*world.scene, scenes::table::Area());
  EXPECT_EQ(CountTagged("Ball"), 1u);
  EXPECT_EQ(CountTagged("Coin"), 2u);
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the prefix of the line.
  EXPECT_EQ(log.Lines()[0].rfind("SaveData Error!:", 0), 0u) << log.Lines()[0];
}

TEST_F(TableFileTest, RecordsWithNonFiniteNumbersAreSkipped) {
  Record bad = At(1, 0.1, 11);
  // Slot 5 is an Euler angle and slot 7 a velocity, so a sound position alone is not enough for a
  // record to be taken.
  bad.values[5] = std::numeric_limits<double>::quiet_NaN();
  Record infinite = At(1, 0.1, 11);
  infinite.values[7] = std::numeric_limits<double>::infinity();
  // The good coin lies between the two bad ones, which shows that a skipped record neither ends
  // the loading nor shifts the next one.
  Store(TableFile(std::numeric_limits<double>::quiet_NaN(), {}, {bad, At(2, 0.1, 12), infinite}));
  Pusher::angle = 0.3f;
  SaveData::LoadField(*world.scene, scenes::table::Area());
  EXPECT_EQ(CountTagged("Coin"), 1u);
  EXPECT_FLOAT_EQ(Pusher::angle, 0.3f) << "a phase that is not a number is not taken";
}

TEST_F(TableFileTest, AMissingFileLeavesTheTableAsItIs) {
  // Nothing is stored first, so no file lies at the path. The coin already on the table must
  // survive, and a missing file is not logged as an error.
  world.scene->Spawn(*coin, {0, 0.1f, 10});
  LogCapture log;
  SaveData::LoadField(*world.scene, scenes::table::Area());
  EXPECT_EQ(CountTagged("Coin"), 1u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TableFileTest, TheTableIsSavedEvenWhileTheMainFileIsLocked) {
  // Confirms the lock first; with saving allowed, the file's existence would say nothing about it.
  ASSERT_FALSE(SaveData::canSave);
  SaveData::SaveField(*world.scene);
  EXPECT_TRUE(Storage::Exists(SaveData::FieldFilePath()));
}

}  // namespace
}  // namespace zorvex::game
