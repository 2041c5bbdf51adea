/*
 * Checks that key presses wait until a frame is latched, read as down for that frame alone, ignore
 * letter case and are dropped by a reset.
 */
#include "engine/platform/Keyboard.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  // The key state is static and outlives each test, so it is cleared on both sides of every one.
  KeyboardTest() { Keyboard::Reset(); }
  ~KeyboardTest() override { Keyboard::Reset(); }
};

TEST_F(KeyboardTest, APressReadsAsDownForTheOneFrameItWasLatchedIn) {
  Keyboard::Press('1');
  EXPECT_FALSE(Keyboard::WentDown('1')) << "not before the frame that latches it";
  Keyboard::LatchFrame();
  EXPECT_TRUE(Keyboard::WentDown('1'));
  EXPECT_FALSE(Keyboard::WentDown('2'));
  Keyboard::LatchFrame();
  EXPECT_FALSE(Keyboard::WentDown('1')) << "a press is one frame's event";
}

TEST_F(KeyboardTest, ALetterIsTheSameKeyInEitherCase) {
  Keyboard::Press('J');
  Keyboard::LatchFrame();
  EXPECT_TRUE(Keyboard::WentDown('j'));
}

TEST_F(KeyboardTest, ResetForgetsWhatWasPressedAndWhatWaits) {
  Keyboard::Press('a');
  Keyboard::LatchFrame();
  // Left unlatched on purpose: 'a' is already readable while 'b' still waits, and the reset must
  // drop both.
  Keyboard::Press('b');
  Keyboard::Reset();
  EXPECT_FALSE(Keyboard::WentDown('a'));
  Keyboard::LatchFrame();
  EXPECT_FALSE(Keyboard::WentDown('b'));
}

}  // namespace
}  // namespace zorvex
