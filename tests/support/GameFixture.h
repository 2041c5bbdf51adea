#pragma once
// A test with the game's class-wide state reset, a private data directory
// and a runtime with an empty scene.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Storage.h"
#include "game/presentation/Fade.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "support/TempDirectory.h"
#include "support/TestRuntime.h"

namespace zorvex::testing {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    ResetGameState();
    previousDataDirectory_ = Storage::DataDirectory();
    Storage::SetDataDirectory(dataDirectory.Path());
  }
  ~GameFixture() override {
    Storage::SetDataDirectory(previousDataDirectory_);
    ResetGameState();
  }

  static void ResetGameState() {
    game::StaticValue::ResetForTests();
    game::SaveData::ResetForTests();
    game::Globals::ResetForTests();
    game::Fade::ResetForTests();
  }

  TempDirectory dataDirectory;
  TestRuntime world;

 private:
  std::string previousDataDirectory_;
};

}  // namespace zorvex::testing
