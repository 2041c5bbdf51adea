#include "game/state/SaveData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

struct MainFields {
  int32_t version = 1;
  int32_t coins = 500;
  int32_t winCoins = 20;
  double bgmVolume = 0.5;
  double seVolume = 0.25;
  double side = 0.75;
  int32_t slotMode = 1;
};

Bytes MainFile(const MainFields& f) {
  BinaryWriter out;
  out.WriteInt32(f.version);
  out.WriteInt32(f.coins);
  out.WriteInt32(f.winCoins);
  out.WriteDouble(f.bgmVolume);
  out.WriteDouble(f.seVolume);
  out.WriteDouble(f.side);
  if (f.version >= 1) out.WriteInt32(f.slotMode);
  return out.Data();
}

class MainFileTest : public testing::GameFixture {
 protected:
  void Store(const Bytes& bytes) { ASSERT_EQ(Storage::WriteAtomically(SaveData::MainFilePath(), bytes), std::nullopt); }
  Bytes Stored() {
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
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"LoadFile."}));
}

TEST_F(MainFileTest, LoadsEveryField) {
  Store(MainFile({}));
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

class ReturningBalance : public MainFileTest, public ::testing::WithParamInterface<ReturningCoins> {};

TEST_P(ReturningBalance, BelowAHundredComesBackAsAThousand) {
  MainFields fields;
  fields.coins = GetParam().saved;
  Store(MainFile(fields));
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(Balances, ReturningBalance,
                         ::testing::Values(ReturningCoins{99, 1000}, ReturningCoins{100, 100},
                                           ReturningCoins{0, 1000}, ReturningCoins{-5, 1000},
                                           ReturningCoins{2'000'000'000, 999'999'999}));

struct ModeCase {
  int32_t saved;
  Slot::SLOT_MODE before;
  Slot::SLOT_MODE after;
};

class SavedSlotMode : public MainFileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SavedSlotMode, OnlyNormalAndFeverAreRestored) {
  StaticValue::slotMode = GetParam().before;
  MainFields fields;
  fields.slotMode = GetParam().saved;
  Store(MainFile(fields));
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::slotMode, GetParam().after);
  EXPECT_TRUE(SaveData::canSave);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SavedSlotMode,
    ::testing::Values(ModeCase{0, Slot::SLOT_MODE::FEVER, Slot::SLOT_MODE::NORMAL},
                      ModeCase{1, Slot::SLOT_MODE::NORMAL, Slot::SLOT_MODE::FEVER},
                      ModeCase{2, Slot::SLOT_MODE::NORMAL, Slot::SLOT_MODE::NORMAL},
                      ModeCase{2, Slot::SLOT_MODE::FEVER, Slot::SLOT_MODE::FEVER},
                      ModeCase{-1, Slot::SLOT_MODE::SUPER_FEVER, Slot::SLOT_MODE::SUPER_FEVER}));

TEST_F(MainFileTest, AVersionZeroFileLoadsWithoutTheSlotMode) {
  MainFields fields;
  fields.version = 0;
  Bytes bytes = MainFile(fields);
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

TEST_F(MainFileTest, AFileCutShortKeepsWhatWasReadLogsAndLocksSaving) {
  Bytes bytes = MainFile({});
  bytes.resize(24);  // ends inside the effect volume
  Store(bytes);
  LogCapture log;
  SaveData::LoadFile();
  EXPECT_EQ(StaticValue::coins, 500);
  EXPECT_EQ(StaticValue::winCoins, 20);
  EXPECT_EQ(StaticValue::bgmVolume, 0.5f);
  EXPECT_EQ(StaticValue::seVolume, 1.0f) << "not read";
  EXPECT_FALSE(SaveData::canSave);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[1].rfind("LoadError", 0), 0u) << log.Lines()[1];
  EXPECT_GT(log.Lines()[1].size(), std::string("LoadError").size()) << "followed by the error's text";

  // The damaged file is never overwritten in this process.
  SaveData::SaveFile();
  EXPECT_TRUE(log.Contains("Locked SaveFile."));
  EXPECT_EQ(Stored(), bytes);
}

TEST_F(MainFileTest, IsReadOnlyOncePerProcess) {
  Store(MainFile({}));
  SaveData::LoadFile();
  StaticValue::coins = 42;
  MainFields other;
  other.coins = 9999;
  Store(MainFile(other));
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
  StaticValue::winCoins = -2;
  StaticValue::bgmVolume = 0.5f;
  StaticValue::seVolume = 0.25f;
  StaticValue::side = 1.0f;
  StaticValue::slotMode = Slot::SLOT_MODE::SUPER_FEVER;
  LogCapture log;
  SaveData::SaveFile();
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile."}));
  MainFields expected{1, 777, -2, 0.5, 0.25, 1.0, 2};
  EXPECT_EQ(Stored(), MainFile(expected));
  EXPECT_EQ(Stored().size(), 40u);
}

TEST_F(MainFileTest, AFailedWriteIsLoggedAndPlayGoesOn) {
  SaveData::LoadFile();
  std::filesystem::create_directories(SaveData::MainFilePath() + "/in-the-way");
  LogCapture log;
  SaveData::SaveFile();
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[1].rfind("SaveError", 0), 0u) << log.Lines()[1];
  EXPECT_TRUE(SaveData::canSave);
}

}  // namespace
}  // namespace zorvex::game
