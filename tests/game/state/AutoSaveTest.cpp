/*
 * Runs the auto-save component in simulated time and looks at what reaches storage. The fixture
 * loads first, which unlocks saving; each test then sets the balance, steps frames and reads the
 * main file back, while the presence of the table file shows whether the table went along.
 */
#include "game/state/AutoSave.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/platform/Storage.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "support/GameFixture.h"
#include "support/MainFile.h"

namespace zorvex::game {
namespace {

class AutoSaveTest : public testing::GameFixture {
 protected:
  AutoSaveTest() { SaveData::LoadFile(); }  // a first start: saving is unlocked
  // Sixty frames make a second, and the added half rounds to the nearest frame: 59.5 gives 3570
  // and 60.5 gives 3630.
  void Seconds(double seconds) { world.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
  static int32_t SavedCoins() { return testing::MainFile::Read(SaveData::MainFilePath()).coins; }
};

TEST_F(AutoSaveTest, TheTableIsSavedWholeEveryMinuteOfPlay) {
  world.scene->CreateObject("AutoSave").AddComponent<AutoSave>().withTable = true;
  StaticValue::coins = 700;
  Seconds(59.5);
  EXPECT_FALSE(Storage::Exists(SaveData::MainFilePath())) << "not before a minute";
  Seconds(1.0);
  EXPECT_EQ(SavedCoins(), 700);
  EXPECT_TRUE(Storage::Exists(SaveData::FieldFilePath())) << "the table goes with the balance";

  StaticValue::coins = 650;
  // 59.5 + 1 + 59 makes 119.5 seconds in all, half a second short of the second save.
  Seconds(59.0);
  EXPECT_EQ(SavedCoins(), 700);
  Seconds(1.5);
  EXPECT_EQ(SavedCoins(), 650) << "and again a minute later";
}

TEST_F(AutoSaveTest, TheBetGameSavesItsMainFileOnly) {
  world.scene->CreateObject("AutoSave").AddComponent<AutoSave>();
  StaticValue::coins = 420;
  Seconds(60.5);
  EXPECT_EQ(SavedCoins(), 420);
  EXPECT_FALSE(Storage::Exists(SaveData::FieldFilePath()));
}

}  // namespace
}  // namespace zorvex::game
