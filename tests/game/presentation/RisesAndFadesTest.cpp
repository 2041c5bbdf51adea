/*
 * Runs a sign through its life in physics steps and checks its alpha, its height and its removal
 * at the end. Each Life row is one test case, whose ages are visited in turn on a single sign.
 */
#include "game/presentation/RisesAndFades.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

// A sign's life: how long, how long held whole, and its sprite's alpha at
// some ages (physics steps since it appeared).
struct Life {
  const char* name;
  int32_t steps;
  int32_t hold;
  // Ages must ascend and stay below steps, since the test runs only the difference between
  // neighbours and expects the sign to be there.
  std::vector<std::pair<int, float>> alphaAt;
};

void PrintTo(const Life& life, std::ostream* out) { *out << zorvex::testing::CaseName(life.name); }

class RisesAndFadesLife : public testing::GameFixture, public ::testing::WithParamInterface<Life> {};

TEST_P(RisesAndFadesLife, HoldsThenFadesEvenlyWhileRisingAndGoesAtTheEnd) {
  const Life& life = GetParam();
  constexpr float RISE = 1.5f;
  Object& sign = world.scene->CreateObject("Sign");
  sign.GetTransform().SetPosition({2.0f, 10.0f, 4.0f});
  sign.AddComponent<SpriteRenderer>();
  sign.AddComponent<RisesAndFades>(RISE, life.steps, life.hold);
  // The reference turns false once the sign is removed, which a plain Object& could not tell.
  const ObjectRef shown = sign;
  int age = 0;
  for (const auto& [at, alpha] : life.alphaAt) {
    world.RunSteps(at - age);
    age = at;
    ASSERT_TRUE(shown) << "still there at step " << at;
    EXPECT_NEAR(shown->GetComponent<SpriteRenderer>()->color.a, alpha, 1e-4f) << "at step " << at;
    // The rise ignores the hold: at step 30 of 75 the height is 10 + 1.5 * 30 / 75 = 10.6.
    EXPECT_NEAR(shown->GetTransform().Position().y, 10.0f + RISE * static_cast<float>(at) / static_cast<float>(life.steps),
                1e-4f)
        << "risen evenly by step " << at;
  }
  world.RunSteps(life.steps - age);
  EXPECT_FALSE(shown) << "gone at the end of its life";
}

// The fade spans steps minus hold: with 90 and 30, age 60 gives 1 - 30 / 60 = 0.5. Where both are
// 40 that span is zero, and alpha is still 1 at age 39.
const Life LIVES[] = {
    {"without a hold it fades from the first step", 75, 0, {{1, 1.0f - 1.0f / 75.0f}, {30, 0.6f}, {74, 1.0f / 75.0f}}},
    {"held for a third then fades over the rest", 90, 30, {{1, 1.0f}, {30, 1.0f}, {31, 1.0f - 1.0f / 60.0f}, {60, 0.5f}}},
    {"held for its whole life stays whole until it goes", 40, 40, {{1, 1.0f}, {39, 1.0f}}},
};

INSTANTIATE_TEST_SUITE_P(Lives, RisesAndFadesLife, ::testing::ValuesIn(LIVES));

}  // namespace
}  // namespace zorvex::game
