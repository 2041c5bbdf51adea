// The jackpot celebration on the game's own overlay: its timings, what each
// layer does, and that it removes itself (and only itself).

#include "game/bonus/JackpotAnim.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "scenes/JackpotCelebration.h"
#include "support/TableFixture.h"

namespace zorvex::game {
namespace {

constexpr int SECOND = 50;  // physics steps
// Physics steps taken by the logo's drop, the flash and the exit, 141 in all; the two waits in
// seconds come on top.
constexpr int DROP = 20, FLASH = 101, EXIT = 20;

class JackpotAnimTest : public testing::TableFixture {
 protected:
  // The template has to be registered before SpawnOverlay loads it by name.
  JackpotAnimTest() { scenes::RegisterJackpotCelebration(); }

  // Points anim at the newest overlay, so a second spawn redirects LogoY as well. The overlay
  // removes itself at its end, so anim may be used only while that overlay lives.
  ObjectRef SpawnOverlay() {
    ObjectRef overlay = world.scene->Spawn(*Resources::Load(scenes::JACKPOT_CANVAS_TEMPLATE), {});
    anim = overlay->GetComponent<JackpotAnim>();
    return overlay;
  }
  float LogoY() const { return anim->jackpotObj->GetTransform().LocalPosition().y; }
  Color ColorOf(const ObjectRef& object) const { return object->GetComponent<Image>()->color; }

  JackpotAnim* anim = nullptr;
};

TEST_F(JackpotAnimTest, DropsTheLogoAfterTwoSecondsWithTheTitleSound) {
  SpawnOverlay();
  world.RunSteps(2 * SECOND);
  EXPECT_EQ(Played(SE::JACKPOT_TITLE), 0u);
  EXPECT_FLOAT_EQ(LogoY(), JackpotAnim::LOGO_TRAVEL) << "the logo waits above the screen";
  // The two seconds are up after 100 steps, but the wait ends on the frame after, so the sound
  // comes with step 101.
  world.RunSteps(1);
  EXPECT_EQ(Played(SE::JACKPOT_TITLE), 1u);
  world.RunSteps(DROP);
  EXPECT_NEAR(LogoY(), 0.14f, 0.02f) << "a cubic ease-out stops a hair above its place after 20 passes";
}

TEST_F(JackpotAnimTest, TheFlashEndsDarkAndTheGlowEndsDarkAtFourTimesItsSize) {
  SpawnOverlay();
  world.RunSteps(2 * SECOND + 1 + DROP + FLASH / 2);
  const ObjectRef flash = anim->jackpotAddiveObj[0];
  const ObjectRef glow = anim->jackpotAddiveObj[1];
  EXPECT_NEAR(ColorOf(flash).r, 1.0f, 0.01f) << "white at the flash's middle";
  // FLASH / 2 rounds down to 50, so the 51 steps left bring the total to exactly 101.
  world.RunSteps(FLASH - FLASH / 2);
  EXPECT_NEAR(ColorOf(flash).r, 0.0f, 1e-3f);
  EXPECT_NEAR(ColorOf(glow).r, 0.0f, 1e-3f);
  EXPECT_NEAR(glow->GetTransform().LocalScale().x, 4.0f, 1e-3f);
  EXPECT_NEAR(glow->GetTransform().LocalScale().y, 4.0f, 1e-3f);
}

// Steps until `done` holds, at most `limit`.
template <class Done>
int StepsUntil(testing::TestRuntime& world, Done done, int limit) {
  int steps = 0;
  // The condition is asked before the first step, so one that already holds gives 0. One that
  // never holds gives the limit instead of looping forever.
  while (!done() && steps < limit) {
    world.RunSteps(1);
    ++steps;
  }
  return steps;
}

TEST_F(JackpotAnimTest, TheFilterTurnsBlackAndFadesFromItsOwnAlphaAsTheLogoLeaves) {
  SpawnOverlay();
  const Color before = ColorOf(anim->filterObj);
  ASSERT_GT(before.a, 0.0f);
  ASSERT_GT(before.b, 0.0f) << "a tinted filter, so that turning black is seen";
  // Blue falling to zero marks the exit's first pass; had it been zero from the start, this would
  // return without a step.
  StepsUntil(world, [&] { return ColorOf(anim->filterObj).b == 0.0f; }, 10 * SECOND);
  const Color first = ColorOf(anim->filterObj);
  EXPECT_EQ(first.r, 0.0f);
  EXPECT_EQ(first.g, 0.0f);
  EXPECT_FLOAT_EQ(first.a, before.a) << "the exit's first pass keeps the filter's own alpha";
  EXPECT_NEAR(LogoY(), 0.0f, 0.2f) << "the logo starts to leave in the same step";
  // The first pass has already run, so 19 remain. The alpha loses a twentieth with each, which
  // leaves 1 - 19 * 0.05 = 0.05 of it.
  world.RunSteps(EXIT - 1);
  EXPECT_NEAR(ColorOf(anim->filterObj).a, before.a * 0.05f, 1e-3f) << "its last pass";
  EXPECT_GT(LogoY(), 1000.0f);
}

TEST_F(JackpotAnimTest, LastsFourSecondsAnd141StepsThenRemovesItsOverlay) {
  ObjectRef overlay = SpawnOverlay();
  const int steps = StepsUntil(world, [&] { return !overlay; }, 20 * SECOND);
  // Each of the two waits in seconds ends on the frame after its time is up.
  EXPECT_GE(steps, 4 * SECOND + DROP + FLASH + EXIT);
  // 200 + 141 makes 341 steps at least, and a frame more for each wait makes 343 at most.
  EXPECT_LE(steps, 4 * SECOND + DROP + FLASH + EXIT + 2);
}

TEST_F(JackpotAnimTest, TwoOverlaysCelebrateOnTheirOwnAndEachRemovesOnlyItself) {
  ObjectRef first = SpawnOverlay();
  world.RunSteps(SECOND);
  ObjectRef second = SpawnOverlay();
  StepsUntil(world, [&] { return !first; }, 20 * SECOND);
  EXPECT_TRUE(second) << "the later one goes on";
  EXPECT_NE(second->GetComponent<JackpotAnim>()->jackpotObj.Get(), nullptr) << "with its own logo";
  // The second overlay began 50 steps after the first, so it should outlast it by about as many.
  const int rest = StepsUntil(world, [&] { return !second; }, 20 * SECOND);
  EXPECT_NEAR(rest, SECOND, 2);
}

}  // namespace
}  // namespace zorvex::game
