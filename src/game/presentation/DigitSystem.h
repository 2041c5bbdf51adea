#pragma once
// A number on the screen overlay as a row of digit pictures, one child object
// per decimal digit, aligned left, right or centred, optionally animated each
// time the number changes. Callers only set the number; the display redraws
// on its next physics step.

#include <array>
#include <cstdint>
#include <vector>

#include "game/state/CounterDisplay.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class DigitSystem : public CounterDisplay {
 public:
  enum class CENTERING : int32_t { LEFT = 0, RIGHT = 1, CENTER = 2 };
  enum class MODE : int32_t { NORMAL = 0, SCALE_UP = 1, SCALE_DOWN = 2 };

  // Settings, from the scene.
  std::array<const Sprite*, 10> numberSprite{};  // digits 0 to 9; laid out with the size of 0
  float length = 0.0f;                            // extra gap between digits, overlay units
  float defaultSize = 1.0f;
  float maxSize = 2.0f;
  float speed = 1.0f;
  CENTERING centerMode = CENTERING::LEFT;
  MODE mode = MODE::NORMAL;
  float pixelToUnits = 100.0f;
  bool isDeleteSprite = false;

  void SetValue(int32_t _value) override { value = _value; }
  int32_t Value() const { return value; }

  // Number of decimal digits, 1 for 0.
  static int32_t GetDigit(int32_t _value);
  // The decimal digit at position _digit (0 = units).
  static int32_t GetDigitValue(int32_t _value, int32_t _digit);
  // Local x of digit i (0 = units) in a row of n digits each w units wide.
  static float DigitLocalX(CENTERING centering, int32_t i, int32_t n, float w);

  // The digit objects, units first.
  const std::vector<ObjectRef>& SpriteList() const { return spriteList; }

  void Start() override;
  void FixedUpdate() override;

 private:
  void UpdateSprite(int32_t _value);
  void RebuildRow(int32_t digits);
  Sequence AnimationBigToSmall();
  Sequence AnimationScaleDown();
  void ScaleDigits(float scale);

  int32_t value = 0;
  int32_t beforeValue = -1;  // -1 so that the first physics step draws
  int32_t nowDigit = -1;
  std::vector<ObjectRef> spriteList;
};

}  // namespace zorvex::game
