/*
 * Checks how a number becomes a row of digit objects under a display. The tests set a value, run a
 * step so that the row is drawn, and look at the result through Read. The row is stored units
 * first, while Read returns it most significant digit first. A change in the number of digits
 * replaces the objects; otherwise they stay and their pictures change. The animation modes run as
 * sequences whose steps the tests count.
 */
#include "game/presentation/DigitSystem.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex::game {
namespace {

// Ten digit pictures of one size, told apart by name.
const std::array<const Sprite*, 10>& Digits(int pixelWidth) {
  // Displays are given pointers to these sprites, so the sprites must stay put. A std::map does
  // not move its elements when another width is added, and static storage lets them outlive each
  // test's world.
  static std::map<int, std::array<Sprite, 10>> sprites;
  static std::map<int, std::array<const Sprite*, 10>> pointers;
  if (!pointers.count(pixelWidth)) {
    for (int d = 0; d < 10; ++d) {
      Sprite& s = sprites[pixelWidth][d];
      s.name = std::to_string(d);
      s.pixelWidth = pixelWidth;
      s.pixelHeight = 60;
      pointers[pixelWidth][d] = &s;
    }
  }
  return pointers[pixelWidth];
}

class DigitSystemTest : public ::testing::Test {
 protected:
  DigitSystem& Make(DigitSystem::CENTERING centering, int pixelWidth = 40, float gap = 0.0f) {
    DigitSystem& display = world.scene->CreateObject("Display").AddComponent<DigitSystem>();
    // Set before the first step, which is when the row is first drawn.
    display.numberSprite = Digits(pixelWidth);
    display.centerMode = centering;
    display.length = gap;
    return display;
  }
  // What the row shows, most significant digit first, with the local x of each.
  struct Shown {
    std::string digits;
    std::vector<float> xs;
  };
  static Shown Read(const DigitSystem& display) {
    Shown shown;
    const auto& row = display.SpriteList();
    // Walks from the last element down, since element 0 is the units digit. The old index is
    // tested before the decrement, so the loop ends before a wrapped unsigned index is used; an
    // empty row gives an empty result.
    for (size_t i = row.size(); i-- > 0;) {
      Object* digit = row[i].Get();
      shown.digits += digit->GetComponent<Image>()->sprite->name;
      shown.xs.push_back(digit->GetTransform().LocalPosition().x);
    }
    return shown;
  }

  testing::TestRuntime world;
};

TEST_F(DigitSystemTest, TheFirstStepDrawsEvenAZero) {
  DigitSystem& display = Make(DigitSystem::CENTERING::LEFT);
  // No value was set, so the display must draw its first row without waiting for a change of
  // number.
  world.RunSteps(1);
  EXPECT_EQ(Read(display).digits, "0");
  EXPECT_EQ(display.SpriteList()[0]->Name(), "NumberSprite");
  EXPECT_EQ(display.SpriteList()[0]->GetTransform().Parent(), &display.GetTransform());
}

struct LayoutCase {
  DigitSystem::CENTERING centering;
  int value;
  int pixelWidth;
  float gap;
  std::vector<float> xs;  // most significant first
};

const char* CenteringName(DigitSystem::CENTERING centering) {
  // There is no default case, so a compiler can warn when a new enumerator is missing here; the
  // return after the switch covers a value outside the enumeration.
  switch (centering) {
    case DigitSystem::CENTERING::LEFT:
      return "left";
    case DigitSystem::CENTERING::RIGHT:
      return "right";
    case DigitSystem::CENTERING::CENTER:
      return "center";
  }
  return "unknown_centering";
}

// No two rows share both the centring and the number.
void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << CenteringName(c.centering) << "_" << testing::NumberName(c.value);
}

class Layouts : public DigitSystemTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, PlaceTheDigitsFromTheOrigin) {
  const LayoutCase& c = GetParam();
  DigitSystem& display = Make(c.centering, c.pixelWidth, c.gap);
  display.SetValue(c.value);
  world.RunSteps(1);
  Shown shown = Read(display);
  EXPECT_EQ(shown.digits, std::to_string(c.value));
  ASSERT_EQ(shown.xs.size(), c.xs.size());
  for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_FLOAT_EQ(shown.xs[i], c.xs[i]) << "digit " << i;
}

// Digits stand pixelWidth + gap apart: 40 + 2 gives 0, 42, 84. LEFT puts the leading digit at 0,
// RIGHT the units digit, and CENTER spreads the row about 0, so 123 reaches 40 * 2 / 2 = 40 to
// either side. The largest int has ten digits, hence nine places of 10 to the left.
INSTANTIATE_TEST_SUITE_P(
    Rows, Layouts,
    ::testing::Values(LayoutCase{DigitSystem::CENTERING::LEFT, 10, 40, 0.0f, {0.0f, 40.0f}},
                      LayoutCase{DigitSystem::CENTERING::RIGHT, 10, 40, 0.0f, {-40.0f, 0.0f}},
                      LayoutCase{DigitSystem::CENTERING::LEFT, 305, 40, 2.0f, {0.0f, 42.0f, 84.0f}},
                      // w = 41.5: the half-width is worked out in whole units, 41 * 1 / 2 = 20.
                      LayoutCase{DigitSystem::CENTERING::CENTER, 47, 40, 1.5f, {-21.5f, 20.0f}},
                      LayoutCase{DigitSystem::CENTERING::CENTER, 123, 40, 0.0f, {-40.0f, 0.0f, 40.0f}},
                      LayoutCase{DigitSystem::CENTERING::RIGHT, 2147483647, 10, 0.0f,
                                 {-90.0f, -80.0f, -70.0f, -60.0f, -50.0f, -40.0f, -30.0f, -20.0f, -10.0f, 0.0f}}));

TEST_F(DigitSystemTest, RebuildsOnlyWhenTheNumberOfDigitsChanges) {
  DigitSystem& display = Make(DigitSystem::CENTERING::LEFT);
  display.SetValue(99);
  world.RunSteps(1);
  // An ObjectRef turns false once its object is destroyed, which is how a rebuilt row is told from
  // a reused one.
  ObjectRef oldUnits = display.SpriteList()[0];

  display.SetValue(100);
  world.RunSteps(1);
  EXPECT_EQ(Read(display).digits, "100");
  EXPECT_FALSE(oldUnits) << "the two-digit row was replaced";
  ObjectRef units = display.SpriteList()[0];
  ObjectRef hundreds = display.SpriteList()[2];

  display.SetValue(101);
  world.RunSteps(1);
  EXPECT_EQ(Read(display).digits, "101");
  EXPECT_TRUE(units) << "same three objects, one picture changed";
  EXPECT_EQ(display.SpriteList()[0], units);
  EXPECT_EQ(display.SpriteList()[2], hundreds);
  EXPECT_EQ(world.scene->FindWithTag("Untagged").size(), 4u) << "the display and its three digits, nothing left over";
}

TEST_F(DigitSystemTest, TheSameValueAgainDrawsNothingAndStartsNoAnimation) {
  DigitSystem& display = Make(DigitSystem::CENTERING::LEFT);
  display.mode = DigitSystem::MODE::SCALE_UP;
  display.SetValue(5);
  world.RunSteps(1);
  // The first drawing starts an animation that lasts 20 more steps; 25 see it out, so a sequence
  // found after the second SetValue could not be left over from the first.
  world.RunSteps(25);
  EXPECT_EQ(display.RunningSequenceCount(), 0u);
  display.SetValue(5);
  world.RunSteps(1);
  EXPECT_EQ(display.RunningSequenceCount(), 0u);
}

TEST_F(DigitSystemTest, ScaleUpShrinksFromTheLargeSizeOverTwentySteps) {
  DigitSystem& display = Make(DigitSystem::CENTERING::LEFT);
  display.mode = DigitSystem::MODE::SCALE_UP;
  display.SetValue(7);
  world.RunSteps(1);
  Transform& digit = display.SpriteList()[0]->GetTransform();
  EXPECT_FLOAT_EQ(digit.LocalScale().x, 2.0f);
  // The scale is 2 - t, with t rising by 0.05 a step: 19 * 0.05 = 0.95 gives 1.05. The 20th step
  // ends the sequence and leaves the scale at 1.
  world.RunSteps(19);
  EXPECT_NEAR(digit.LocalScale().x, 2.0f - 0.95f, 1e-5f) << "the last pass, at t = 0.95";
  EXPECT_EQ(display.RunningSequenceCount(), 1u);
  world.RunSteps(1);
  EXPECT_EQ(display.RunningSequenceCount(), 0u);
  EXPECT_FLOAT_EQ(digit.LocalScale().z, 1.0f);
}

TEST_F(DigitSystemTest, ScaleDownFadesTheDigitsInOverThirtyFourSteps) {
  DigitSystem& display = Make(DigitSystem::CENTERING::LEFT);
  display.mode = DigitSystem::MODE::SCALE_DOWN;
  display.SetValue(42);
  world.RunSteps(1);
  Image* tens = display.SpriteList()[1]->GetComponent<Image>();
  EXPECT_EQ(tens->color.a, 0.0f) << "the digits start invisible";
  // Alpha grows by 0.03 a step: 33 * 0.03 = 0.99, and the 34th step ends the sequence.
  world.RunSteps(33);
  EXPECT_NEAR(tens->color.a, 0.99f, 1e-5f);
  EXPECT_EQ(tens->color.r, 1.0f) << "red, green and blue are kept";
  world.RunSteps(1);
  EXPECT_EQ(display.RunningSequenceCount(), 0u);
}

TEST_F(DigitSystemTest, DigitCountsAndDigits) {
  EXPECT_EQ(DigitSystem::GetDigit(0), 1);
  EXPECT_EQ(DigitSystem::GetDigit(9), 1);
  EXPECT_EQ(DigitSystem::GetDigit(10), 2);
  // A count taken through a float logarithm would fail here, because 999999999 rounds to
  // 1000000000 as a float and would come out as 10 digits.
  EXPECT_EQ(DigitSystem::GetDigit(999999999), 9);
  EXPECT_EQ(DigitSystem::GetDigit(1000000000), 10);
  EXPECT_EQ(DigitSystem::GetDigitValue(98765, 0), 5);
  EXPECT_EQ(DigitSystem::GetDigitValue(98765, 4), 9);
  // Place 9 is the highest an int can fill: 1000000000 still fits in an int, ten times that does
  // not.
  EXPECT_EQ(DigitSystem::GetDigitValue(2147483647, 9), 2);
}

TEST_F(DigitSystemTest, ANegativeNumberShowsAsZero) {
  DigitSystem& display = Make(DigitSystem::CENTERING::RIGHT);
  display.SetValue(-35);
  world.RunSteps(1);
  EXPECT_EQ(Read(display).digits, "0");
}

TEST_F(DigitSystemTest, TheDigitsGoWithTheDisplay) {
  DigitSystem& display = Make(DigitSystem::CENTERING::LEFT);
  display.SetValue(123);
  world.RunSteps(1);
  // The digits are children of the display, so removing it must take them along; otherwise they
  // would stay in the scene with nothing to update them.
  ObjectRef digit = display.SpriteList()[1];
  world.scene->Remove(display.GetObject());
  world.RunSteps(1);
  EXPECT_FALSE(digit);
}

}  // namespace
}  // namespace zorvex::game
