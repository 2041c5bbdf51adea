// A trail behind a moving object: its copies stand where the object was,
// a spacing apart and fading toward the tail, appear only once the object
// has been there, and go with it.

#include "engine/render/Trail.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

// Moves its object one unit down each physics step, as a falling ball does.
class FallsOneAStep : public Component {
 public:
  void FixedUpdate() override {
    Transform& at = GetTransform();
    at.SetPosition(at.Position() - Vector3{0.0f, 1.0f, 0.0f});
  }
};

class TrailTest : public ::testing::Test {
 protected:
  TrailTest() {
    Object& object = world.scene->CreateObject("Ball");
    object.GetTransform().SetPosition({2.0f, 100.0f, 3.0f});
    Material look;
    look.color = Color(1.0f, 0.8f, 0.3f, 0.6f);
    object.AddComponent<FallsOneAStep>();  // moved before the trail notes where it is, as by the physics
    trail = &object.AddComponent<Trail>(Mesh::Sphere(0.5f), look, 3, 2);
    ball = object;
  }
  const Object& Copy(size_t i) const { return *trail->Copies()[i].Get(); }

  testing::TestRuntime world;
  Trail* trail = nullptr;
  ObjectRef ball;
};

TEST_F(TrailTest, ItsCopiesStandWhereTheObjectWasASpacingApartAndFadeTowardTheTail) {
  world.RunSteps(3);
  ASSERT_EQ(trail->Copies().size(), 3u);
  EXPECT_TRUE(Copy(0).IsActiveSelf()) << "the object has moved two steps' worth";
  EXPECT_FALSE(Copy(2).IsActiveSelf()) << "not yet six steps behind";
  world.RunSteps(10);
  const float y = ball->GetTransform().Position().y;
  float alpha = 1.0f, scale = 2.0f;
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(Copy(i).IsActiveSelf()) << "copy " << i;
    const Vector3 at = Copy(i).GetTransform().Position();
    EXPECT_FLOAT_EQ(at.y, y + 2.0f * static_cast<float>(i + 1)) << "copy " << i;
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    const float a = Copy(i).GetComponent<MeshRenderer>()->material.color.a;
    const float s = Copy(i).GetTransform().LocalScale().x;
    EXPECT_LT(a, alpha) << "copy " << i << " fainter than the one ahead";
    EXPECT_LT(s, scale) << "copy " << i << " smaller than the one ahead";
    alpha = a;
    scale = s;
  }
  EXPECT_LT(alpha, 0.6f);
}

TEST_F(TrailTest, TheCopiesGoWithTheObject) {
  world.RunSteps(10);
  const std::vector<ObjectRef> copies = trail->Copies();
  world.scene->Remove(*ball.Get());
  world.RunSteps(1);
  for (const ObjectRef& copy : copies) EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace zorvex
