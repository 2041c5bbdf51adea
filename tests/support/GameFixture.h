#pragma once
// The base of every test of the game: each starts as a new session would,
// with every class-wide value of the game reset (ResetClassWideState), the
// pointer released, no key pressed, the screen at its default size, the random numbers at
// the default seed, no templates registered, a private data directory, and a
// runtime with an empty scene. The same reset runs again at the end, so no
// test leaves anything behind for the next, in whatever order they run.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Storage.h"
#include "game/ClassWideState.h"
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
    game::ResetClassWideState();
    Pointer::Reset();
    Keyboard::Reset();
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    Random::Seed(1);  // a session's default seed, whatever the tests before drew
    Resources::ResetForTests();
  }

  TempDirectory dataDirectory;
  TestRuntime world;

 private:
  std::string previousDataDirectory_;
};

}  // namespace zorvex::testing
