/*
 * Writes main save files to disk, loads them through SaveData::LoadFile and compares the
 * StaticValue globals, the canSave flag and the log with what should follow; the later tests go
 * the other way and compare the bytes SaveFile writes. MainFile builds and reads the file images,
 * and Store puts them where the loader looks. The globals and the read-once state are static, so
 * each test counts on starting with first-start values and an unread file. LoadFile has to come
 * before SaveFile, which otherwise only logs that it is locked.
 */
#include "game/state/SaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"
#include "game/slot/Slot.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "support/MainFile.h"

namespace zorvex::game {
namespace {

using testing::MainFile;

// A save with every field away from its default.
MainFile Sample() {
  // The reals are halves and quarters, which float and double both hold exactly, so the tests can
  // compare the loaded floats with EXPECT_EQ. The version is left as MainFile sets it.
  MainFile file;
  file.coins = 500;
  file.winCoins = 20;
  file.bgmVolume = 0.5;
  file.seVolume = 0.25;
  file.side = 0.75;
  file.slotMode = 1;
  return file;
}

class MainFileTest : public testing::GameFixture {
 protected:
  void Store(const Bytes& bytes) { ASSERT_EQ(Storage::WriteAtomically(SaveData::MainFilePath(), bytes), std::nullopt); }
  Bytes Stored() {
    // A file that cannot be read comes back as empty bytes, so a comparison with the expected
    // image fails instead of dereferencing an empty optional.
    std::string error;
    auto bytes = Storage::ReadAll(SaveData::MainFilePath(), error);
    return bytes ? *bytes : Bytes{};
  }
};

TEST_F(MainFileTest, AMissingFileIsAFirstStartAndUnlocksSaving) {
  LogCapture log;
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, 1000);
  EXPECT_EQ(StaticValue::winCoins, 150);
  EXPECT_TRUE(SaveData::canSave);
  // The exact list matters: a missing file must not add an error line.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"LoadFile."}));
}

TEST_F(MainFileTest, LoadsEveryField) {
  Store(Sample().ToBytes());
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, 500);
  EXPECT_EQ(StaticValue::winCoins, 20);
  EXPECT_EQ(StaticValue::bgmVolume, 0.5f);
  EXPECT_EQ(StaticValue::seVolume, 0.25f);
  EXPECT_EQ(StaticValue::side, 0.75f);
  EXPECT_EQ(StaticValue::slotMode, Slot::SLOT_MODE::FEVER);
  EXPECT_TRUE(SaveData::canSave);
}

struct ReturningCoins {
  int32_t saved;
  int32_t loaded;
};

void PrintTo(const ReturningCoins& c, std::ostream* out) { *out << "saved_" << testing::NumberName(c.saved); }

class ReturningBalance : public MainFileTest, public ::testing::WithParamInterface<ReturningCoins> {};

TEST_P(ReturningBalance, BelowAHundredComesBackAsAThousand) {
  MainFile fields = Sample();
  fields.coins = GetParam().saved;
  Store(fields.ToBytes());
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, GetParam().loaded);
}

// 99 and 100 sit on both sides of the limit, so 99 becomes 1000 and 100 stays. Two billion still
// fits an int32_t and is cut to the cap of 999,999,999.
INSTANTIATE_TEST_SUITE_P(Balances, ReturningBalance,
                         ::testing::Values(ReturningCoins{99, 1000}, ReturningCoins{100, 100},
                                           ReturningCoins{0, 1000}, ReturningCoins{-5, 1000},
                                           ReturningCoins{2'000'000'000, 999'999'999}));

struct ModeCase {
  int32_t saved;
  Slot::SLOT_MODE before;
  Slot::SLOT_MODE after;
};

const char* ModeName(Slot::SLOT_MODE mode) {
  switch (mode) {
    case Slot::SLOT_MODE::NORMAL:
      return "normal";
    case Slot::SLOT_MODE::FEVER:
      return "fever";
    case Slot::SLOT_MODE::SUPER_FEVER:
      return "super_fever";
  }
  return "unknown_mode";
}

// The saved number alone repeats (2 over each mode), so the mode it loads over is in the name.
void PrintTo(const ModeCase& c, std::ostream* out) {
  *out << "saved_" << testing::NumberName(c.saved) << "_over_" << ModeName(c.before);
}

class SavedSlotMode : public MainFileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SavedSlotMode, OnlyNormalAndFeverAreRestored) {
  // Set before the load, because a saved number that is not restored must leave this value
  // standing.
  StaticValue::slotMode = GetParam().before;
  MainFile fields = Sample();
  fields.slotMode = GetParam().saved;
  Store(fields.ToBytes());
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::slotMode, GetParam().after);
  EXPECT_TRUE(SaveData::canSave);
}

// The number 2 is loaded over two modes on purpose: if it were read as NORMAL, the case over
// NORMAL would still pass and only the one over FEVER would fail.
INSTANTIATE_TEST_SUITE_P(
    Modes, SavedSlotMode,
    ::testing::Values(ModeCase{0, Slot::SLOT_MODE::FEVER, Slot::SLOT_MODE::NORMAL},
                      ModeCase{1, Slot::SLOT_MODE::NORMAL, Slot::SLOT_MODE::FEVER},
                      ModeCase{2, Slot::SLOT_MODE::NORMAL, Slot::SLOT_MODE::NORMAL},
                      ModeCase{2, Slot::SLOT_MODE::FEVER, Slot::SLOT_MODE::FEVER},
                      ModeCase{-1, Slot::SLOT_MODE::SUPER_FEVER, Slot::SLOT_MODE::SUPER_FEVER}));

TEST_F(MainFileTest, AVersionZeroFileLoadsWithoutTheSlotMode) {
  MainFile fields = Sample();
  fields.version = 0;
  Bytes bytes = fields.ToBytes();
  // Three 4-byte integers and three 8-byte reals make 36 bytes; version 1 adds the 4-byte slot
  // mode, making 40.
  ASSERT_EQ(bytes.size(), 36u);
  Store(bytes);
  StaticValue::slotMode = Slot::SLOT_MODE::SUPER_FEVER;
  LogCapture log;
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::slotMode, Slot::SLOT_MODE::SUPER_FEVER);
  EXPECT_EQ(StaticValue::side, 0.75f);
  EXPECT_TRUE(SaveData::canSave);
  EXPECT_FALSE(log.Contains("LoadError"));
}

TEST_F(MainFileTest, AFileCutShortKeepsWhatWasReadIsKeptAsideAndSavingGoesOn) {
  // Version, coins and winCoins take 12 bytes and the music volume 8 more, so a cut at 24 leaves
  // only 4 of the effect volume's 8 bytes.
  Bytes bytes = Sample().ToBytes();
  bytes.resize(24);  // ends inside the effect volume
  Store(bytes);
  LogCapture log;
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, 500);
  EXPECT_EQ(StaticValue::winCoins, 20);
  EXPECT_EQ(StaticValue::bgmVolume, 0.5f);
  EXPECT_EQ(StaticValue::seVolume, 1.0f) << "not read";
  // An ASSERT, since the next lines index the second log line. There, rfind with position 0 tests
  // for a prefix.
  ASSERT_GE(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[1].rfind("LoadError", 0), 0u) << log.Lines()[1];
  EXPECT_GT(log.Lines()[1].size(), std::string("LoadError").size()) << "followed by the error's text";

  // The damaged bytes are kept beside, for whoever wants to look at them...
  std::string error;
  auto aside = Storage::ReadAll(SaveData::MainFilePath() + SaveData::DAMAGED_SUFFIX, error);
  ASSERT_TRUE(aside) << error;
  EXPECT_EQ(*aside, bytes);
  // ...and the balance is saved again, whole.
  EXPECT_TRUE(SaveData::canSave);
  StaticValue::coins = 640;
  SaveData::SaveFile();
  EXPECT_FALSE(log.Contains("Locked SaveFile."));
  const MainFile saved = MainFile::Read(SaveData::MainFilePath());
  EXPECT_EQ(saved.coins, 640);
  EXPECT_EQ(saved.bgmVolume, 0.5);
}

TEST_F(MainFileTest, IsReadOnlyOncePerProcess) {
  Store(Sample().ToBytes());
  SaveData::LoadFile();
  // Neither file could give 42: they hold 500 and 9999, and a saved balance below 100 loads as
  // 1000.
  StaticValue::coins = 42;
  MainFile other = Sample();
  other.coins = 9999;
  Store(other.ToBytes());
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, 42) << "later calls keep the values in memory";
}

TEST_F(MainFileTest, NothingIsSavedBeforeTheFileWasRead) {
  LogCapture log;
  SaveData::SaveFile();
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile.", "Locked SaveFile."}));
  EXPECT_FALSE(Storage::Exists(SaveData::MainFilePath()));
}

TEST_F(MainFileTest, SavesFortyBytesInTheFileLayout) {
  SaveData::LoadFile();  // first start: unlocks saving
  StaticValue::coins = 777;
  // A negative queue is written as it stands; bringing it into range is the loader's work.
  StaticValue::winCoins = -2;
  StaticValue::bgmVolume = 0.5f;
  StaticValue::seVolume = 0.25f;
  StaticValue::side = 1.0f;
  StaticValue::slotMode = Slot::SLOT_MODE::SUPER_FEVER;
  LogCapture log;
  SaveData::SaveFile();
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile."}));
  MainFile expected{1, 777, -2, 0.5, 0.25, 1.0, 2};
  EXPECT_EQ(Stored(), expected.ToBytes());
  EXPECT_EQ(Stored().size(), 40u);
}

TEST_F(MainFileTest, AFailedWriteIsLoggedAndPlayGoesOn) {
  SaveData::LoadFile();
  // A folder standing at the file's own path keeps the new file from being put there, so the write
  // fails.
  std::filesystem::create_directories(SaveData::MainFilePath() + "/in-the-way");
  LogCapture log;
  SaveData::SaveFile();
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[1].rfind("SaveError", 0), 0u) << log.Lines()[1];
  EXPECT_TRUE(SaveData::canSave);
}

}  // namespace
}  // namespace zorvex::game
