// Saves that hold whatever is in the files: numbers out of range are read as
// sound values, table records that the table could not have made are
// skipped (a coin among them paid back), and the two files are replaced as
// one unit.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <limits>
#include <ostream>
#include <string>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Storage.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "game/table/Pusher.h"
#include "game/state/TableStats.h"
#include "scenes/TableLayout.h"
#include "scenes/TableSettings.h"
#include "support/MainFile.h"
#include "support/SaneState.h"
#include "support/TableFile.h"
#include "support/TableFixture.h"

namespace zorvex::game {
namespace {

using testing::MainFile;
using testing::RecordAt;
using testing::TableFileBytes;
using testing::TableRecord;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------- main file

struct RealField {
  const char* name;
  const char* logged;  // as the log line names it
  // This pair lets one test body serve all three fields: write damages the field in the file
  // image, and read fetches the loaded value from StaticValue.
  std::function<void(MainFile&, double)> write;
  std::function<float()> read;
  // The fallback for a NaN, which differs by field: 1 for the two volumes, 0 for side.
  float firstStart;
};

const RealField REAL_FIELDS[] = {
    {"bgm_volume", "bgmVolume", [](MainFile& f, double v) { f.bgmVolume = v; }, [] { return StaticValue::bgmVolume.Get(); }, 1.0f},
    {"se_volume", "seVolume", [](MainFile& f, double v) { f.seVolume = v; }, [] { return StaticValue::seVolume; }, 1.0f},
    {"side", "side", [](MainFile& f, double v) { f.side = v; }, [] { return StaticValue::side.Get(); }, 0.0f},
};

// An infinity or a number outside 0..1 has a nearest end, but a NaN compares false with everything
// and has none, so it falls back to the field's first-start value. For it, nearest is not used.
struct BadReal {
  const char* name;
  double saved;
  bool readAsFirstStart;  // else the nearest end of 0..1
  float nearest;
};

const BadReal BAD_REALS[] = {
    {"nan", NaN, true, 0.0f},  {"plus_infinity", INF, false, 1.0f}, {"minus_infinity", -INF, false, 0.0f},
    {"minus_one", -1.0, false, 0.0f}, {"two", 2.0, false, 1.0f},
};

// Points into the two constant tables above, which live as long as the program, so the cases can
// be copied freely.
struct BadRealCase {
  const RealField* field;
  const BadReal* value;
};

void PrintTo(const BadRealCase& c, std::ostream* out) { *out << c.field->name << "_" << c.value->name; }

// Pairs each field with each bad value: 3 fields times 5 values give 15 cases.
std::vector<BadRealCase> AllBadReals() {
  std::vector<BadRealCase> cases;
  for (const RealField& field : REAL_FIELDS)
    for (const BadReal& value : BAD_REALS) cases.push_back({&field, &value});
  return cases;
}

class BadMainFileReals : public testing::GameFixture, public ::testing::WithParamInterface<BadRealCase> {};

TEST_P(BadMainFileReals, AreReadAsTheNearestSoundValueLoggedAndNeverWrittenBack) {
  const RealField& field = *GetParam().field;
  const BadReal& value = *GetParam().value;
  MainFile saved;
  saved.coins = 500;
  // The three reals are first made valid, then field.write damages one of them. In the other order
  // the bad value would be overwritten.
  saved.bgmVolume = 0.5;
  saved.seVolume = 0.5;
  saved.side = 0.5;
  field.write(saved, value.saved);
  saved.Write(SaveData::MainFilePath());

  LogCapture log;
  SaveData::LoadFile();
  // With a NaN, bgmVolume is expected as 1 and side as 0; with -1, any of the fields is expected
  // as 0.
  const float expected = value.readAsFirstStart ? field.firstStart : value.nearest;
  EXPECT_EQ(field.read(), expected);
  // std::to_string prints six decimals, so the line looked for ends like "read as 1.000000".
  EXPECT_TRUE(log.Contains("SaveData: " + std::string(field.logged) + " out of range, read as " +
                           std::to_string(expected)))
      << "the damage is seen in the log";
  EXPECT_EQ(StaticValue::coins, 500) << "the rest of the file is read as usual";
  EXPECT_TRUE(SaveData::canSave);

  // Saves what the load left in memory and reads the file again, so a bad number that got past the
  // loader would show up here in the written reals.
  SaveData::SaveFile();
  const MainFile written = MainFile::Read(SaveData::MainFilePath());
  for (double v : {written.bgmVolume, written.seVolume, written.side}) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, BadMainFileReals, ::testing::ValuesIn(AllBadReals()));

// Uses the parameterised fixture through TEST_F, so it runs once and has no parameter: GetParam
// must not be called here.
TEST_F(BadMainFileReals, ANegativePayoutQueueIsReadAsNone) {
  MainFile saved;
  saved.coins = 500;
  saved.winCoins = -912639488;
  saved.Write(SaveData::MainFilePath());
  LogCapture log;
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::winCoins, 0);
  EXPECT_TRUE(log.Contains("SaveData: winCoins out of range, read as 0"));
  EXPECT_EQ(StaticValue::coins, 500);
}

// Files that are no main save of this game, or that hold counts no game
// could reach: refused whole (kept aside, a first start's values) or
// clamped to the game's range, and logged either way.
struct HostileMainFile {
  const char* name;
  // A function instead of ready bytes, so that each image is built only when its test runs.
  std::function<Bytes()> bytes;
  bool refused;          // nothing of it is used
  int32_t coins, winCoins;  // as loaded
  // Only a piece of the log line, looked for with Contains.
  const char* logged;
};

void PrintTo(const HostileMainFile& c, std::ostream* out) { *out << c.name; }

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

MainFile WithCounts(int32_t version, int32_t coins, int32_t winCoins) {
  MainFile f;
  f.version = version;
  f.coins = coins;
  f.winCoins = winCoins;
  return f;
}

// A refused file leaves first-start counts even where its own look usable, as the 5000 coins under
// version 99 do. A clamped file loses only the number out of range: INT32_MAX coins become
// 999,999,999 while the queue of 20 is kept. Balance and payout queue share that cap.
const HostileMainFile HOSTILE_MAIN_FILES[] = {
    {"a_password_file",
     [] { return TextBytes("root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"); },
     true, StaticValue::FIRST_START_COINS, StaticValue::FIRST_START_WIN_COINS, "not a save of this game"},
    {"version_99", [] { return WithCounts(99, 5000, 20).ToBytes(); }, true, StaticValue::FIRST_START_COINS,
     StaticValue::FIRST_START_WIN_COINS, "version 99"},
    {"version_minus_7", [] { return WithCounts(-7, 5000, 20).ToBytes(); }, true, StaticValue::FIRST_START_COINS,
     StaticValue::FIRST_START_WIN_COINS, "version -7"},
    {"balance_above_the_cap", [] { return WithCounts(1, INT32_MAX, 20).ToBytes(); }, false, StaticValue::MAX_COINS,
     20, "SaveData: coins out of range, read as 999999999"},
    {"payout_queue_above_the_cap", [] { return WithCounts(1, 5000, 1916416058).ToBytes(); }, false, 5000,
     StaticValue::MAX_COINS, "SaveData: winCoins out of range, read as 999999999"},
    {"longer_than_its_version",
     [] {
       Bytes b = WithCounts(1, 5000, 20).ToBytes();
       // A version 1 image is 40 bytes, so 12 more make the 52 named in the log line. The surplus
       // is logged, yet the fields before it are used as usual.
       b.resize(b.size() + 12, 0x41);
       return b;
     },
     false, 5000, 20, "longer than a version 1 file (52 bytes)"},
};

class HostileMainFiles : public testing::GameFixture, public ::testing::WithParamInterface<HostileMainFile> {};

TEST_P(HostileMainFiles, AreRefusedOrClampedToTheGamesRangeAndLogged) {
  const HostileMainFile& c = GetParam();
  ASSERT_EQ(Storage::WriteAtomically(SaveData::MainFilePath(), c.bytes()), std::nullopt);
  LogCapture log;
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, c.coins);
  EXPECT_EQ(StaticValue::winCoins, c.winCoins);
  EXPECT_TRUE(log.Contains(c.logged)) << "the damage is seen in the log";
  // Checked both ways: a refused file must leave a copy under the damaged suffix, and a clamped or
  // overlong one must not.
  EXPECT_EQ(Storage::Exists(SaveData::MainFilePath() + SaveData::DAMAGED_SUFFIX), c.refused)
      << "a refused file is kept aside for whoever wants to look at it";
  EXPECT_TRUE(SaveData::canSave) << "the game saves on";
  if (c.refused) {
    EXPECT_TRUE(log.Contains("LoadError"));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileMainFiles, ::testing::ValuesIn(HOSTILE_MAIN_FILES));

// ---------------------------------------------------------------- table file

class TableRecords : public testing::TableFixture {
 protected:
  // LoadField is called with only the scene and the area, so the coin and ball templates have to
  // be in Globals before any load.
  TableRecords() {
    Globals::coin = coin;
    Globals::ball = ball;
  }
  void Store(const Bytes& bytes) { ASSERT_EQ(Storage::WriteAtomically(SaveData::FieldFilePath(), bytes), std::nullopt); }
  void Load() { SaveData::LoadField(*world.scene, scenes::table::Area()); }
};

// What becomes of a coin record: laid back on the table, paid back to the
// payout queue, or (numbers that are no place at all) skipped.
enum class CoinFate { LAID_BACK, PAID_BACK, SKIPPED };

// The same record is tried once as a ball and once as a coin. A ball is either restored or dropped
// without pay, so a bool is enough for it, while a coin has three possible fates.
struct RecordCase {
  const char* name;
  TableRecord record;
  bool ballRestored;
  CoinFate coin;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

// Works on its own copy, so the record passed in stays as it was. A record has nine values, so
// index must be 0 to 8; the cases below use 4 for an angle and 6 to 8 for speeds.
TableRecord With(TableRecord r, int index, double value) {
  r.values[index] = value;
  return r;
}

// 1e39 is finite as a double but beyond float's largest value, about 3.4e38, so such a record is
// skipped without pay. A speed of 120 is a real number that is merely too high, so that coin is
// paid back. Beside the playfield, x = 7 is still accepted as a body falling off, while x = 13 is
// outside the cabinet.
const RecordCase RECORD_CASES[] = {
    {"on_the_playfield", RecordAt(1, 0.1, 12), true, CoinFate::LAID_BACK},
    {"on_the_plate_top", RecordAt(0, 1.2, 17), true, CoinFate::LAID_BACK},
    {"in_the_air_of_the_shower", RecordAt(-4, 19, 10), true, CoinFate::LAID_BACK},
    {"speed_that_narrows_to_infinity", With(RecordAt(1, 0.1, 12), 7, 1e39), false, CoinFate::SKIPPED},
    {"angle_that_narrows_to_infinity", With(RecordAt(1, 0.1, 12), 4, -1e39), false, CoinFate::SKIPPED},
    {"faster_than_the_table_throws", With(RecordAt(1, 0.1, 12), 6, 120.0), false, CoinFate::PAID_BACK},
    {"fifty_units_up", RecordAt(1, 50, 12), false, CoinFate::PAID_BACK},
    {"behind_the_back_wall", RecordAt(1, 0.1, 40), false, CoinFate::PAID_BACK},
    {"inside_the_plate", RecordAt(0, 0.5, 20), false, CoinFate::PAID_BACK},
    {"beside_the_side_falling_off", RecordAt(7, 0.1, 12), true, CoinFate::LAID_BACK},
    {"beyond_the_cabinet_side", RecordAt(13, 0.1, 12), false, CoinFate::PAID_BACK},
    {"below_the_playfield", RecordAt(1, -0.5, 12), false, CoinFate::PAID_BACK},
};

class TableRecordBounds : public TableRecords, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(TableRecordBounds, OnlyWhatTheTableCouldHaveMadeComesBackAndEveryOtherCoinIsPaidBack) {
  const RecordCase& c = GetParam();
  // Starting from 10 rather than 0 shows that the restore adds to the queue and does not overwrite
  // it.
  StaticValue::winCoins = 10;
  // One file for each: a coin and a ball at one point would lie in each other.
  Store(TableFileBytes(0.0, {c.record}, {}));
  Load();
  EXPECT_EQ(CountTagged("Ball"), c.ballRestored ? 1u : 0u);
  Store(TableFileBytes(0.0, {}, {c.record}));
  Load();
  EXPECT_EQ(CountTagged("Coin"), c.coin == CoinFate::LAID_BACK ? 1u : 0u);
  // Covers both loads: a refused ball pays nothing, so the queue ends at 11 when the coin is paid
  // back and otherwise stays at 10.
  EXPECT_EQ(StaticValue::winCoins, c.coin == CoinFate::PAID_BACK ? 11 : 10);
  EXPECT_EQ(TableStats::coinsPaidBackAtRestore, c.coin == CoinFate::PAID_BACK ? 1 : 0);
  // Runs only for a coin that was laid back; with the other fates there is nothing tagged "Coin"
  // to check.
  for (Object* object : world.scene->FindWithTag("Coin")) {
    EXPECT_TRUE(scenes::table::Area().CanHoldCoin(object->GetTransform().Position()));
  }
}

INSTANTIATE_TEST_SUITE_P(Records, TableRecordBounds, ::testing::ValuesIn(RECORD_CASES));

TEST_F(TableRecords, APlatePhaseOutOfRangeIsIgnoredWithALogLine) {
  // 2.0 is refused here and 1.75 is accepted at the end of the test, so the upper limit lies
  // between them.
  for (double angle : {1e30, -0.5, 2.0, NaN, INF}) {
    SCOPED_TRACE(angle);
    // Set again for each angle, so that an ignored phase is seen to leave the plate where it was
    // instead of moving it to zero.
    Pusher::angle = 0.3f;
    Store(TableFileBytes(angle, {}, {}));
    // A new capture each time round, so the line logged for an earlier angle cannot satisfy the
    // check for this one.
    LogCapture log;
    Load();
    EXPECT_FLOAT_EQ(Pusher::angle, 0.3f);
    EXPECT_TRUE(log.Contains("SaveData: the plate's phase is out of range and was ignored"));
  }
  Store(TableFileBytes(1.75, {}, {}));
  Load();
  EXPECT_FLOAT_EQ(Pusher::angle, 1.75f) << "a phase in range is taken";
}

// Stacks of coins, one coin's thickness apart, side by side over the playfield
// in front of the plate: as many as asked, none inside another.
std::vector<TableRecord> StackedCoins(size_t count) {
  // A layer holds 13 coins across (x from -5.7 to 5.7) and 7 deep (z from 8 to 13.7), 91 in all,
  // and the next layer lies 0.14 higher. Each loop tests the count, so the last layer stops at
  // exactly the number asked for.
  std::vector<TableRecord> coins;
  for (double y = 0.07; coins.size() < count; y += 0.14)
    for (double z = 8.0; z < 14.0 && coins.size() < count; z += 0.95)
      for (double x = -5.7; x < 6.0 && coins.size() < count; x += 0.95) coins.push_back(RecordAt(x, y, z));
  return coins;
}

TEST_F(TableRecords, AtMostATablesWorthOfObjectsIsRestoredAndTheOtherCoinsPaidBackWithOneLogLine) {
  StaticValue::winCoins = 0;
  // The ball takes one of the MAX_RESTORED_OBJECTS places, so one coin less than that fits. Of
  // MAX_RESTORED_OBJECTS + 500 coins, 501 are left over and paid back.
  Store(TableFileBytes(0.0, {RecordAt(0, 0.5, 15)}, StackedCoins(SaveData::MAX_RESTORED_OBJECTS + 500)));
  LogCapture log;
  Load();
  EXPECT_EQ(CountTagged("Ball"), 1u);
  EXPECT_EQ(CountTagged("Coin") + CountTagged("Ball"), static_cast<size_t>(SaveData::MAX_RESTORED_OBJECTS));
  EXPECT_EQ(StaticValue::winCoins, 501);
  int paidLines = 0;
  // Adds one for each line with the text, to show that 501 refused coins are summed up in a single
  // line.
  for (const std::string& line : log.Lines()) paidLines += line.find("paid back") != std::string::npos;
  EXPECT_EQ(paidLines, 1);
  EXPECT_TRUE(log.Contains("SaveData: 501 saved coins could not be laid back on the table and were paid back to the "
                           "payout queue (0 off the table, 0 too fast, 0 inside or crowded by other bodies, 501 "
                           "beyond a table's worth)"));
}

// Table files a hostile hand made, each within every loader bound, that
// would bury bodies in one another or heap more than a table holds.
struct HostileTable {
  const char* name;
  std::vector<TableRecord> balls;
  std::vector<TableRecord> coins;
  // Balls beyond this number are skipped and only logged; unlike coins, they are not paid back.
  size_t ballsBack;
  size_t coinsBack;  // the rest of the coins are paid back
};

void PrintTo(const HostileTable& c, std::ostream* out) { *out << c.name; }

std::vector<TableRecord> Repeated(size_t count, TableRecord record) { return std::vector<TableRecord>(count, record); }

// Coins on a cubic lattice `spacing` apart from `corner`, more than half a
// coin's thickness apart but far denser than coins can lie.
std::vector<TableRecord> Cloud(size_t count, double spacing) {
  std::vector<TableRecord> coins;
  // The edge of the smallest cube that holds count points. For 2000 the cube root is about 12.6,
  // so side is 13; i then runs along x, next y, then z, and at 0.08 apart the cloud is at most 12
  // * 0.08 = 0.96 wide.
  const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(count))));
  for (int i = 0; coins.size() < count; ++i)
    coins.push_back(RecordAt(-1.0 + spacing * (i % side), 0.5 + spacing * (i / side % side),
                             9.0 + spacing * (i / (side * side))));
  return coins;
}

// Balls a ball's diameter and a little apart in rows over the playfield.
std::vector<TableRecord> BallRows(size_t count) {
  std::vector<TableRecord> balls;
  // Each row holds ten balls, x from -5.5 to 5.3, so 100 balls make ten rows. Only count ends the
  // outer loop: a larger one keeps adding rows at higher z.
  for (double z = 8.0; balls.size() < count; z += 1.2)
    for (double x = -5.5; x < 6.0 && balls.size() < count; x += 1.2) balls.push_back(RecordAt(x, 0.55, z));
  return balls;
}

// Of bodies at one point the first is laid down and the others are refused, so 2000 coins give 1
// back and 1999 paid. That first coin also shows that a speed of -49 is accepted, unlike the 120
// above. Where a coin and a ball overlap, the ball stays and the coin is paid back.
const HostileTable HOSTILE_TABLES[] = {
    {"coins_at_one_point_moving_fast", {}, Repeated(2000, With(RecordAt(0, 0.5, 10), 8, -49.0)), 0, 1},
    {"balls_at_one_point", Repeated(2000, RecordAt(0, 0.6, 10)), {}, 1, 0},
    {"coin_inside_a_ball", {RecordAt(2, 0.6, 10)}, {RecordAt(2, 0.5, 10.1)}, 1, 0},
    {"more_balls_than_the_slot_gives", BallRows(100), {}, static_cast<size_t>(SaveData::MAX_RESTORED_BALLS), 0},
};

class HostileTables : public TableRecords, public ::testing::WithParamInterface<HostileTable> {};

TEST_P(HostileTables, LayOutNoBodyInsideAnotherNorMoreThanATableHoldsAndKeepEveryCoin) {
  const HostileTable& c = GetParam();
  StaticValue::winCoins = 0;
  Store(TableFileBytes(0.0, c.balls, c.coins));
  LogCapture log;
  Load();
  EXPECT_EQ(CountTagged("Ball"), c.ballsBack);
  EXPECT_EQ(CountTagged("Coin"), c.coinsBack);
  // No coin may be lost or made: those laid back and those paid must add up to the number in the
  // file.
  EXPECT_EQ(StaticValue::winCoins, static_cast<int32_t>(c.coins.size() - c.coinsBack)) << "the rest paid back";
  const testing::Faults faults = testing::TableStateFaults(*world.scene, scenes::table::Area());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
  // Only for tables that lose balls: with 2000 at one point, the log has to name 1999.
  if (c.ballsBack < c.balls.size()) {
    EXPECT_TRUE(log.Contains("SaveData: " + std::to_string(c.balls.size() - c.ballsBack) +
                             " saved balls could not be laid back on the table and were skipped"));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileTables, ::testing::ValuesIn(HOSTILE_TABLES));

TEST_F(TableRecords, ACloudOfCoinsDenserThanAnyPileComesBackNoDenserThanAPlayedPile) {
  StaticValue::winCoins = 0;
  Store(TableFileBytes(0.0, {}, Cloud(2000, 0.08)));
  Load();
  // How many coins fit depends on the order in which they are tried, so the test sets bounds for
  // the number instead of an exact count. The sum with the payout queue must still be exactly
  // 2000.
  const size_t back = CountTagged("Coin");
  EXPECT_GT(back, 0u);
  EXPECT_LT(back, 200u) << "a cube 1 unit across holds no more";
  EXPECT_EQ(static_cast<size_t>(StaticValue::winCoins) + back, 2000u);
  const testing::Faults faults = testing::TableStateFaults(*world.scene, scenes::table::Area());
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(TableRecords, APlayedPileComesBackWhole) {
  // Three steps up from this source file lead to the tests folder, so the source tree has to be
  // present when the test runs.
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "tables" /
                    "played-pile-555-coins.dat";
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses round the first iterator keep this from being parsed as the declaration
  // of a function.
  const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened reads as empty; stopping here names the path instead of letting
  // the counts below fail.
  ASSERT_FALSE(bytes.empty()) << path;
  Store(bytes);
  Load();
  // 553 laid back and 2 credited account for all 555 coins.
  EXPECT_EQ(CountTagged("Coin"), 553u);
  EXPECT_EQ(TableStats::coinsCreditedAtRestore, 2) << "two were over the front edge";
  EXPECT_EQ(TableStats::coinsPaidBackAtRestore, 0) << "no coin of a played pile is refused";
}

TEST_F(TableRecords, ACoinSavedAsItFellOverTheFrontEdgeIsCredited) {
  // The front lies towards smaller z, so edge - 0.3 is already past the edge. The second coin sits
  // exactly on the edge and counts as over it too.
  const float edge = scenes::table::FRONT_EDGE_Z;
  StaticValue::coins = 200;
  Store(TableFileBytes(0.0, {RecordAt(0, -1, edge - 0.5)},
                       {RecordAt(2, -1.0, edge - 0.3), RecordAt(-3, 0.05, edge), RecordAt(1, 0.1, 12),
                        RecordAt(8, -1.0, 12) /* falling off the side: laid back to fall on */}));
  Load();
  // A coin over the front edge goes straight to the balance, 200 to 202, and not to the payout
  // queue as a refused coin does.
  EXPECT_EQ(StaticValue::coins, 202);
  EXPECT_EQ(TableStats::coinsCreditedAtRestore, 2);
  EXPECT_EQ(CountTagged("Coin"), 2u);
  EXPECT_EQ(TableStats::coinsRestored, 2);
  EXPECT_EQ(CountTagged("Ball"), 1u) << "a ball over the edge is laid back to fall on into the win and its lottery";
}

TEST_F(TableRecords, ANegativeCountIsLoggedAsDamageAndWhatCameBeforeItStays) {
  Bytes bytes = TableFileBytes(0.5, {RecordAt(0, 1.2, 17)}, {RecordAt(1, 0.1, 12)});
  // The coin count sits after the header (16 bytes) and the one ball record.
  const size_t coinCount = 16 + 72;
  // Writes -5 lowest byte first, as FB FF FF FF. The cast to unsigned comes before the shift, so
  // no negative number is shifted.
  for (int i = 0; i < 4; ++i) bytes[coinCount + i] = static_cast<uint8_t>(static_cast<uint32_t>(-5) >> (8 * i));
  Store(bytes);
  LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains("SaveData Error!:a count of -5 coins"));
  EXPECT_EQ(CountTagged("Ball"), 1u);
  EXPECT_EQ(CountTagged("Coin"), 0u);
}

// ---------------------------------------------------------------- one unit

class SaveUnit : public testing::TableFixture {
 protected:
  SaveUnit() {
    SaveData::LoadFile();  // a first start: saving is unlocked
    // One coin on the table gives its file a record to hold.
    world.scene->Spawn(*coin, {1, 0.07f, 12});
  }
  static Bytes Read(const std::string& path) {
    std::string error;
    auto bytes = Storage::ReadAll(path, error);
    return bytes ? *bytes : Bytes{};
  }
};

TEST_F(SaveUnit, SavingAllWritesBothFilesAndLeavesNothingPending) {
  StaticValue::coins = 321;
  LogCapture log;
  SaveData::SaveAll(*world.scene);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile.", "SaveField."}));
  EXPECT_EQ(MainFile::Read(SaveData::MainFilePath()).coins, 321);
  // Version, plate phase, ball count (0), coin count (1) and one coin record of nine doubles: 92
  // bytes.
  EXPECT_EQ(Read(SaveData::FieldFilePath()).size(), 4u + 8u + 4u + 4u + 72u);
  EXPECT_FALSE(Storage::Exists(SaveData::JournalPath()));
  EXPECT_FALSE(Storage::Exists(Storage::PendingPath(SaveData::MainFilePath())));
  EXPECT_FALSE(Storage::Exists(Storage::PendingPath(SaveData::FieldFilePath())));
}

// A save cut off at each of its moments, then a new start: both old or both new.
TEST_F(SaveUnit, ASaveCutOffAtAnyMomentLeavesBothOldOrBothNew) {
  StaticValue::coins = 111;
  SaveData::SaveAll(*world.scene);
  const Bytes oldMain = Read(SaveData::MainFilePath()), oldField = Read(SaveData::FieldFilePath());
  // Both the balance and the table change between the saves. If either file came out the same, old
  // and new could not be told apart for it.
  StaticValue::coins = 222;
  world.scene->Spawn(*coin, {2, 0.07f, 13});
  const std::string main = SaveData::MainFilePath(), field = SaveData::FieldFilePath();

  struct Moment {
    const char* name;
    int pendingWritten;  // new files written beside their targets
    bool committed;      // the journal written
    int renamed;         // new files moved into place
    bool expectNew;
  };
  // The journal decides: without it the new files are dropped even when both are complete, and
  // with it the save is finished however many files were already moved.
  const Moment moments[] = {
      {"one new file written", 1, false, 0, false}, {"both written", 2, false, 0, false},
      {"journal written", 2, true, 0, true},       {"one renamed", 2, true, 1, true},
      {"both renamed", 2, true, 2, true},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    ASSERT_EQ(Storage::WriteAtomically(main, oldMain), std::nullopt);
    ASSERT_EQ(Storage::WriteAtomically(field, oldField), std::nullopt);
    // The save as far as the moment, done by hand in the save's own order.
    SaveData::SaveAll(*world.scene);
    // SaveAll is run only to get the bytes of the new save. The old files are then put back, and
    // the loops below replay the save up to the chosen moment.
    const Bytes newMain = Read(main), newField = Read(field);
    ASSERT_EQ(Storage::WriteAtomically(main, oldMain), std::nullopt);
    ASSERT_EQ(Storage::WriteAtomically(field, oldField), std::nullopt);
    const std::vector<Storage::FileWrite> files = {{main, newMain}, {field, newField}};
    for (int i = 0; i < m.pendingWritten; ++i)
      ASSERT_EQ(Storage::WriteAtomically(Storage::PendingPath(files[i].path), files[i].bytes), std::nullopt);
    if (m.committed) {
      // The journal lists the target paths, one to a line, each ended by a newline.
      const std::string journal = main + "\n" + field + "\n";
      ASSERT_EQ(Storage::WriteAtomically(SaveData::JournalPath(), Bytes(journal.begin(), journal.end())), std::nullopt);
    }
    // With one file moved, the journal still names both although the main file has nothing pending
    // any more; recovery must take that as done and move only the other.
    for (int i = 0; i < m.renamed; ++i)
      ASSERT_EQ(Storage::Rename(Storage::PendingPath(files[i].path), files[i].path), std::nullopt);

    SaveData::RecoverInterruptedSave();
    EXPECT_EQ(Read(main), m.expectNew ? newMain : oldMain);
    EXPECT_EQ(Read(field), m.expectNew ? newField : oldField);
    // Recovery also has to clean up, whichever way it went: a journal left behind would be acted
    // on again at a later start.
    EXPECT_FALSE(Storage::Exists(SaveData::JournalPath()));
    EXPECT_FALSE(Storage::Exists(Storage::PendingPath(main)));
    EXPECT_FALSE(Storage::Exists(Storage::PendingPath(field)));
  }
}

// A save that cannot be written (a full disk, a folder in the way) keeps the
// last good files and tells the player once, not at every save; after a
// save that works, a new failure is told again.
TEST_F(SaveUnit, AFailingSaveKeepsTheLastGoodFilesAndTellsThePlayerOnce) {
  auto notices = std::make_unique<RecordingNotices>();
  // Taken before the pointer is moved into Notices, and used only until the provider is replaced
  // at the end of the test.
  RecordingNotices& shown = *notices;
  Notices::SetProvider(std::move(notices));
  StaticValue::coins = 500;
  SaveData::SaveAll(*world.scene);
  const Bytes goodMain = Read(SaveData::MainFilePath()), goodField = Read(SaveData::FieldFilePath());
  // A folder where the table's pending file should go makes that write fail before either target
  // is touched, so the main file must keep its old balance as well.
  const std::string inTheWay = Storage::PendingPath(SaveData::FieldFilePath()) + "/in-the-way";
  std::filesystem::create_directories(inTheWay);

  StaticValue::coins = 600;
  LogCapture log;
  for (int i = 0; i < 3; ++i) SaveData::SaveAll(*world.scene);
  EXPECT_EQ(shown.shown, (std::vector<std::string>{SaveData::SAVE_FAILED_NOTICE}));
  EXPECT_TRUE(SaveData::saveFailing);
  EXPECT_EQ(Read(SaveData::MainFilePath()), goodMain) << "the last good save is whole";
  EXPECT_EQ(Read(SaveData::FieldFilePath()), goodField);
  EXPECT_TRUE(log.Contains("SaveError"));

  std::filesystem::remove_all(Storage::PendingPath(SaveData::FieldFilePath()));
  SaveData::SaveAll(*world.scene);
  // The save that works clears the flag, which is why the next failure is told again, as the
  // second notice.
  EXPECT_FALSE(SaveData::saveFailing);
  EXPECT_EQ(MainFile::Read(SaveData::MainFilePath()).coins, 600);
  std::filesystem::create_directories(inTheWay);
  SaveData::SaveAll(*world.scene);
  EXPECT_EQ(shown.shown.size(), 2u) << "a new run of failures is told again";
  // The provider is global, so it is taken out again before other tests run.
  Notices::SetProvider(nullptr);
}

TEST_F(SaveUnit, TheNextStartFinishesASaveBeforeReadingIt) {
  StaticValue::coins = 400;
  SaveData::SaveAll(*world.scene);
  const Bytes committed = Read(SaveData::MainFilePath());
  MainFile stale;
  // 150 is high enough to load unchanged, so if the stale file were read the balance would be 150
  // and not 400.
  stale.coins = 150;
  stale.Write(SaveData::MainFilePath());
  // Only the main file gets a pending copy, while the journal names both, as in a save whose table
  // file is already in place.
  ASSERT_EQ(Storage::WriteAtomically(Storage::PendingPath(SaveData::MainFilePath()), committed), std::nullopt);
  const std::string journal = SaveData::MainFilePath() + "\n" + SaveData::FieldFilePath() + "\n";
  ASSERT_EQ(Storage::WriteAtomically(SaveData::JournalPath(), Bytes(journal.begin(), journal.end())), std::nullopt);

  // The fixture's constructor has already used up the one read per process; this allows another,
  // as in a new start. LoadFile then finishes the save by itself, with no separate call to
  // RecoverInterruptedSave.
  SaveData::canLoadFile = true;
  StaticValue::coins = 0;
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, 400) << "the committed save, not the stale file";
}

}  // namespace
}  // namespace zorvex::game
