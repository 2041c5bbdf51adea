// The title's moving pieces: rays that wheel by game time and coins that
// tumble down the sky and come round again.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/presentation/Rotates.h"
#include "game/presentation/TumblingCoin.h"
#include "support/TestRuntime.h"

namespace zorvex::game {
namespace {

TEST(TitleMotions, RaysTurnByGameTimeWhateverTheFrameRate) {
  for (double frame : {1.0 / 60.0, 1.0 / 24.0}) {
    testing::TestRuntime world;
    Object& rays = world.scene->CreateObject("Rays");
    rays.AddComponent<Rotates>(7.0f);
    const int frames = static_cast<int>(10.0 / frame + 0.5);
    world.RunFrames(frames, frame);
    EXPECT_NEAR(rays.GetTransform().LocalEulerAngles().z, 70.0f, 0.01f) << "frame " << frame;
  }
}

TEST(TitleMotions, ACoinFallsThroughItsColumnAndComesRoundFromTheTop) {
  testing::TestRuntime world;
  Object& coin = world.scene->CreateObject("SkyCoin");
  coin.GetTransform().SetLocalPosition({1.0f, -9.0f, 17.0f});
  TumblingCoin& tumbles = coin.AddComponent<TumblingCoin>();
  tumbles.top = 10.0f;
  tumbles.bottom = -10.0f;
  tumbles.fallSpeed = 2.0f;
  tumbles.spin = {90.0f, 0.0f, 0.0f};

  world.RunFrames(15);  // a quarter of a second: half a unit lower
  EXPECT_NEAR(coin.GetTransform().LocalPosition().y, -9.5f, 0.05f);
  world.RunFrames(45);  // past the bottom: back at the top, a unit into the column
  EXPECT_NEAR(coin.GetTransform().LocalPosition().y, 9.0f, 0.05f);
  EXPECT_FLOAT_EQ(coin.GetTransform().LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(coin.GetTransform().LocalPosition().z, 17.0f);
  EXPECT_GT(coin.GetTransform().LocalEulerAngles().x, 0.0f) << "it tumbles as it falls";
}

}  // namespace
}  // namespace zorvex::game
