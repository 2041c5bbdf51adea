/*
 * Checks that a button's object shrinks to heldScale while held and returns to full size on
 * release, by calling the button's pointer handlers directly, without a router.
 */
#include "engine/ui/SinksWhileHeld.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

TEST(SinksWhileHeld, AButtonGivesUnderTheFingerAndComesBackOnRelease) {
  testing::TestRuntime world;
  Object& object = world.scene->CreateObject("Button");
  object.AddComponent<Image>(nullptr, Vector2{200.0f, 100.0f});
  Button& button = object.AddComponent<Button>();
  object.AddComponent<SinksWhileHeld>().heldScale = 0.9f;
  world.RunFrames(1);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);

  button.OnPointerDown({{10.0f, 10.0f}, {}, true});
  // One frame has to be enough to reach 0.9, so a scale that eased in over several frames would
  // fail here.
  world.RunFrames(1);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.9f);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().y, 0.9f);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().z, 1.0f) << "a flat picture keeps its depth";

  button.OnPointerUp({{10.0f, 10.0f}, {}, false});
  world.RunFrames(1);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace zorvex
