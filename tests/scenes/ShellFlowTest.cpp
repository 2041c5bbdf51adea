// The shell as a player meets it: the title, the pusher table and the menu,
// the real scenes, driven by a scripted finger, with the saves read back
// from disk.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/ui/Slider.h"
#include "game/presentation/BGM.h"
#include "game/state/Globals.h"
#include "game/state/TableStats.h"
#include "scenes/MainGameScene.h"
#include "scenes/Shell.h"
#include "scenes/ShellFixture.h"
#include "scenes/TitleScene.h"
#include "scenes/TableLayout.h"

namespace zorvex::scenes {
namespace {

using game::SaveData;
using game::StaticValue;
using testing::MainFile;

constexpr int FADE_FRAMES = 60;  // a fade is 42 physics steps: 51 frames at 60 a second

class ShellFlow : public testing::ShellFixture {
 protected:
  Vector2 MiddleOfTheScreen() const { return {270.0f, 480.0f}; }
  float SliderValue(const char* name) { return finger.Find(name)->GetComponent<Slider>()->Value(); }
  float SidePieceZ() { return Current().Find("SidePieceLeft")->GetTransform().Position().z; }
  float TableMusicVolume() {
    return Current().Find("BGM")->GetComponents<AudioSource>()[game::BGM::TABLE]->Volume();
  }
  bool MenuShown() {
    Object* panel = Current().Find(MENU_PANEL);
    return panel && panel->IsActive();
  }
};

TEST_F(ShellFlow, FromTheTitleIntoTheTableAndBackThroughTheMenu) {
  MainFile saved;
  saved.coins = 500;
  saved.seVolume = 0.8;
  saved.side = 0.5;
  saved.Write(SaveData::MainFilePath());
  LogCapture log;

  Open(TITLE);
  finger.Frames(FADE_FRAMES);
  ASSERT_TRUE(finger.Tap(PUSHER_BUTTON));
  ASSERT_TRUE(finger.RunUntilScene(MAIN_GAME, FADE_FRAMES)) << "the fade-out loads the table";
  finger.Frames(FADE_FRAMES);
  EXPECT_GE(StaticValue::coins, 500) << "the balance the title read";
  EXPECT_FLOAT_EQ(SidePieceZ(), table::SIDE_PIECE_BASE_Z + table::SIDE_PIECE_Z_PER_SIDE * 0.5f);

  // Opening the menu shows the saved settings and writes the main file, then the table file.
  std::vector<std::string> before = log.Lines();
  ASSERT_TRUE(finger.Tap(MENU_BUTTON));
  EXPECT_TRUE(MenuShown());
  std::vector<std::string> saves;
  for (size_t i = before.size(); i < log.Lines().size(); ++i) saves.push_back(log.Lines()[i]);
  EXPECT_EQ(saves, (std::vector<std::string>{"SaveFile.", "SaveField."}));
  EXPECT_FLOAT_EQ(SliderValue(MUSIC_SLIDER), 1.0f);
  EXPECT_FLOAT_EQ(SliderValue(SOUND_SLIDER), 0.8f);
  EXPECT_FLOAT_EQ(SliderValue(SIDE_SLIDER), 0.5f);
  EXPECT_GT(testing::CoinsInTableFile(SaveData::FieldFilePath()), 100) << "the starting pile was saved";

  // While it is open, holding the table does not drop coins.
  const int64_t dropped = game::TableStats::coinsDropped;
  finger.Hold(MiddleOfTheScreen(), 40);
  EXPECT_EQ(game::TableStats::coinsDropped, dropped);

  // The sliders take a tap anywhere along them.
  finger.Tap(MUSIC_SLIDER, 0.25f);
  EXPECT_NEAR(StaticValue::bgmVolume, 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(TableMusicVolume(), StaticValue::bgmVolume) << "the music follows at once";
  finger.Tap(SOUND_SLIDER, 0.6f);
  EXPECT_NEAR(StaticValue::seVolume, 0.6f, 0.01f);
  finger.Tap(SIDE_SLIDER, 1.0f);
  EXPECT_FLOAT_EQ(StaticValue::side, 1.0f);
  EXPECT_FLOAT_EQ(SidePieceZ(), table::SIDE_PIECE_BASE_Z + table::SIDE_PIECE_Z_PER_SIDE);

  // Closing saves the new settings.
  ASSERT_TRUE(finger.Tap(CLOSE_BUTTON));
  EXPECT_FALSE(MenuShown());
  MainFile onDisk = MainFile::Read(SaveData::MainFilePath());
  EXPECT_EQ(onDisk.version, SaveData::SAVE_DATA_VER);
  EXPECT_NEAR(onDisk.bgmVolume, 0.25, 0.01);
  EXPECT_NEAR(onDisk.seVolume, 0.6, 0.01);
  EXPECT_DOUBLE_EQ(onDisk.side, 1.0);
  EXPECT_EQ(onDisk.coins, StaticValue::coins);

  // Closed, the table plays again.
  finger.Hold(MiddleOfTheScreen(), 40);
  EXPECT_GT(game::TableStats::coinsDropped, dropped);

  // Back to the title through the menu.
  finger.Tap(MENU_BUTTON);
  const int32_t coinsWhenLeaving = StaticValue::coins;
  ASSERT_TRUE(finger.Tap(BACK_TO_TITLE_BUTTON));
  onDisk = MainFile::Read(SaveData::MainFilePath());
  EXPECT_EQ(onDisk.coins, coinsWhenLeaving) << "the last opening of the menu saved the balance";
  EXPECT_GT(testing::CoinsInTableFile(SaveData::FieldFilePath()), 100);

  // A file changed behind the game's back is not read by the second title screen.
  MainFile tampered = onDisk;
  tampered.coins = 7;
  tampered.bgmVolume = 0.9;
  tampered.Write(SaveData::MainFilePath());
  ASSERT_TRUE(finger.RunUntilScene(TITLE, FADE_FRAMES));
  finger.Frames(FADE_FRAMES);
  EXPECT_EQ(Count(log, "LoadFile."), 2) << "each title screen asks";
  EXPECT_EQ(StaticValue::coins, coinsWhenLeaving) << "but only the first one reads";
  EXPECT_NEAR(StaticValue::bgmVolume, 0.25f, 0.01f);
}

// Whatever happens on the table between the menu's save and the table's
// return (here a row of coins sliding over the front edge), the balance and
// the coins on the table come back as they left: nothing paid twice.
TEST_F(ShellFlow, LeavingThroughTheMenuAndComingBackNeitherLosesNorDoublesCoins) {
  MainFile saved;
  saved.coins = 500;
  saved.Write(SaveData::MainFilePath());
  Open(TITLE);
  finger.Frames(FADE_FRAMES);
  ASSERT_TRUE(finger.Tap(PUSHER_BUTTON));
  ASSERT_TRUE(finger.RunUntilScene(MAIN_GAME, FADE_FRAMES));
  finger.Frames(FADE_FRAMES);
  StaticValue::winCoins = 0;  // no payouts: every coin is on the table or in the balance

  auto held = [this] {
    return static_cast<int64_t>(StaticValue::coins) + StaticValue::winCoins +
           static_cast<int64_t>(Current().FindWithTag(game::Globals::TAG_COIN).size()) +
           game::TableStats::coinsLostSide;
  };
  // A row of coins on their way over the front edge as the menu opens.
  for (int i = 0; i < 12; ++i) {
    Object& coin = Current().Spawn(*game::Globals::coin, {-5.5f + static_cast<float>(i), 0.3f, table::FRONT_EDGE_Z + 0.4f});
    coin.GetComponent<Body>()->SetVelocity({0.0f, 0.0f, -3.0f});
  }
  const int64_t before = held();
  const int32_t balanceBefore = StaticValue::coins;
  ASSERT_TRUE(finger.Tap(MENU_BUTTON));
  ASSERT_TRUE(finger.Tap(BACK_TO_TITLE_BUTTON));
  ASSERT_TRUE(finger.RunUntilScene(TITLE, FADE_FRAMES));
  EXPECT_GE(StaticValue::coins, balanceBefore + 10) << "the row fell over the edge while the fade went out";
  finger.Frames(FADE_FRAMES);
  ASSERT_TRUE(finger.Tap(PUSHER_BUTTON));
  ASSERT_TRUE(finger.RunUntilScene(MAIN_GAME, FADE_FRAMES));
  finger.Frames(3);
  EXPECT_EQ(held(), before);
}

TEST_F(ShellFlow, TheBetButtonLeadsToTheBetGameAndItsMenuLeadsBack) {
  Open(TITLE);
  finger.Frames(FADE_FRAMES);
  ASSERT_TRUE(finger.Tap(BET_BUTTON));
  ASSERT_TRUE(finger.RunUntilScene("BetGame", FADE_FRAMES));
  finger.Frames(FADE_FRAMES);

  // Its menu has the two volume sliders and saves only the main file.
  LogCapture log;
  ASSERT_TRUE(finger.Tap(MENU_BUTTON));
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(finger.Find(SIDE_SLIDER), nullptr);
  EXPECT_NE(finger.Find(MUSIC_SLIDER), nullptr);
  EXPECT_NE(finger.Find(SOUND_SLIDER), nullptr);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SaveFile."}));
  ASSERT_TRUE(finger.Tap(BACK_TO_TITLE_BUTTON));
  EXPECT_TRUE(finger.RunUntilScene(TITLE, FADE_FRAMES));
}

}  // namespace
}  // namespace zorvex::scenes
