/*
 * Opens a small title scene on the test runtime and checks what entering it does to state that
 * outlives the scene. The save values and the coin and ball templates live in statics, so opening
 * the scene twice in one test shows which are read again. The prompt's pulse is measured in
 * physics steps.
 */
#include "game/presentation/Title.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "support/GameFixture.h"
#include "support/MainFile.h"
#include "support/ScopedScene.h"

namespace zorvex::game {
namespace {

class TitleTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    Resources::Register(Globals::COIN_TEMPLATE, [](Scene& scene) -> Object& { return scene.CreateObject("Coin"); });
    Resources::Register(Globals::BALL_TEMPLATE, [](Scene& scene) -> Object& { return scene.CreateObject("Ball"); });
  }

  void OpenTitle() {
    world.runtime.StartScene("TitleTest.Title");
    // One step is run so that the new scene is live before a test looks at its results.
    world.RunSteps(1);
  }

  testing::ScopedScene title{"TitleTest.Title", [](Scene& scene) {
                               Object& prompt = scene.CreateObject("PleaseTap");
                               scene.CreateObject("Title").AddComponent<Title>().pleaseTap = prompt;
                             }};
};

TEST_F(TitleTest, ReadsTheMainFileOnlyOncePerProcessButLoadsTemplatesEachTime) {
  testing::MainFile save;
  save.coins = 500;
  save.winCoins = 3;
  save.Write(SaveData::MainFilePath());

  OpenTitle();
  EXPECT_EQ(StaticValue::coins, 500);
  EXPECT_NE(Globals::coin, nullptr);
  EXPECT_NE(Globals::ball, nullptr);

  // A value unlike the 500 in the file, so a second read would show.
  StaticValue::coins = 42;  // played since
  Globals::coin = nullptr;
  OpenTitle();
  EXPECT_EQ(StaticValue::coins, 42) << "the second title screen keeps the values in memory";
  EXPECT_NE(Globals::coin, nullptr) << "but loads the templates again";
}

TEST_F(TitleTest, ThePromptPulsesOnceEveryHundredSteps) {
  OpenTitle();
  Object* prompt = world.runtime.CurrentScene()->Find("PleaseTap");
  // Both start beyond the expected range, so the first sample replaces each of them.
  float smallest = 10.0f, largest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    world.RunSteps(1);
    float s = prompt->GetTransform().LocalScale().x;
    smallest = std::min(smallest, s);
    largest = std::max(largest, s);
  }
  EXPECT_NEAR(largest, 1.25f, 1e-4f);
  EXPECT_NEAR(smallest, 0.75f, 1e-4f);
  float before = prompt->GetTransform().LocalScale().x;
  // The scale is compared with itself 100 steps earlier, so the check holds wherever in the cycle
  // the sampling ended.
  world.RunSteps(100);
  EXPECT_NEAR(prompt->GetTransform().LocalScale().x, before, 1e-4f) << "a whole cycle later it is back";
}

}  // namespace
}  // namespace zorvex::game
