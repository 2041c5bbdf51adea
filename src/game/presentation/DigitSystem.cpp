/*
 * Draws an integer as a row of child images. SetValue only stores the number; the next physics
 * step notices the difference, rebuilds the row if the digit count changed, swaps the pictures and
 * starts the animation the mode asks for. The row is held units first, so an index in spriteList
 * is also a decimal place.
 */
#include "game/presentation/DigitSystem.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/sequence/Waits.h"
#include "engine/ui/Image.h"

namespace zorvex::game {

int32_t DigitSystem::GetDigit(int32_t _value) {
  // A negative number is shown as 0: the row has no minus sign.
  if (_value <= 0) return 1;
  // 99 gives 1.99, cut to 1, so 2 digits; 100 gives 2, so 3 digits.
  return static_cast<int32_t>(std::log10(static_cast<double>(_value))) + 1;
}

// For 305 and position 1, place is 10, 305 / 10 is 30, and the digit is 0. Position 9 is the
// highest whose place fits in an int32_t.
int32_t DigitSystem::GetDigitValue(int32_t _value, int32_t _digit) {
  if (_value < 0) return 0;
  const auto place = static_cast<int32_t>(std::pow(10.0f, static_cast<float>(_digit)));
  return (_value / place) % 10;
}

// With n = 3 and w = 10, units to hundreds lie at 20, 10, 0 for LEFT, at 0, -10, -20 for RIGHT and
// at 10, 0, -10 for CENTER.
float DigitSystem::DigitLocalX(CENTERING centering, int32_t i, int32_t n, float w) {
  switch (centering) {
    case CENTERING::LEFT:
      return w * static_cast<float>(n - 1) - w * static_cast<float>(i);
    case CENTERING::RIGHT:
      return -(w * static_cast<float>(i));
    case CENTERING::CENTER: {
      // The half-width is worked out in whole units, as the row has always been laid out.
      const int32_t half = static_cast<int32_t>(w) * (n - 1) / 2;
      return static_cast<float>(half) - w * static_cast<float>(i);
    }
  }
  return 0.0f;
}

void DigitSystem::Start() {
  if (!isDeleteSprite) return;
  // The placeholder picture that marks the display in the scene goes.
  if (Image* placeholder = GetObject().GetComponent<Image>()) placeholder->SetEnabled(false);
}

// Several values set between two steps draw only the last one.
void DigitSystem::FixedUpdate() {
  if (value == beforeValue) return;
  beforeValue = value;
  UpdateSprite(value);
  if (mode == MODE::SCALE_UP) StartSequence(AnimationBigToSmall());
  if (mode == MODE::SCALE_DOWN) StartSequence(AnimationScaleDown());
}

void DigitSystem::UpdateSprite(int32_t _value) {
  const int32_t digits = GetDigit(_value);
  // Going from 9 to 10 rebuilds the row, while 10 to 11 only swaps pictures. The initial nowDigit
  // of -1 forces the first build.
  if (digits != nowDigit) RebuildRow(digits);
  for (size_t i = 0; i < spriteList.size(); ++i) {
    Object* digit = spriteList[i].Get();
    if (!digit) continue;
    if (Image* image = digit->GetComponent<Image>())
      image->sprite = numberSprite[GetDigitValue(_value, static_cast<int32_t>(i))];
  }
}

void DigitSystem::RebuildRow(int32_t digits) {
  Scene& scene = GetScene();
  for (ObjectRef& old : spriteList)
    if (Object* object = old.Get()) scene.Remove(*object);
  spriteList.clear();

  // Every digit takes the size of the picture of 0.
  Vector2 size{};
  // Without a picture for 0 the size stays zero and the digits are spaced by length alone.
  if (const Sprite* zero = numberSprite[0]) {
    Vector2 extents = zero->BoundsExtents();
    size = {extents.x * 2.0f * pixelToUnits, extents.y * 2.0f * pixelToUnits};
  }
  for (int32_t i = 0; i < digits; ++i) {
    Object& digit = scene.CreateObject("NumberSprite", &GetObject());
    Image& image = digit.AddComponent<Image>();
    image.size = size;
    digit.GetTransform().SetLocalScale({defaultSize, defaultSize, 1.0f});
    const float w = image.size.x + length;
    digit.GetTransform().SetLocalPosition({DigitLocalX(centerMode, i, digits, w), 0.0f, 0.0f});
    spriteList.push_back(digit);
  }
  nowDigit = digits;
}

void DigitSystem::ScaleDigits(float scale) {
  for (ObjectRef& digit : spriteList)
    if (Object* object = digit.Get()) object->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

// Shrinks the row from maxSize to defaultSize: with 2 and 1, t = 0.5 gives 1.5. The speed must be
// above 0, or t never passes 1 and the sequence never ends.
Sequence DigitSystem::AnimationBigToSmall() {
  for (float t = 0.0f; t <= 1.0f; t += speed * 0.05f) {
    ScaleDigits(maxSize + (defaultSize - maxSize) * t);
    co_await NextPhysicsStep();
  }
}

// The same shrink in finer steps, with alpha following t so that the digits fade in.
Sequence DigitSystem::AnimationScaleDown() {
  for (float t = 0.0f; t <= 1.0f; t += speed * 0.03f) {
    ScaleDigits(maxSize + (defaultSize - maxSize) * t);
    for (ObjectRef& digit : spriteList) {
      Object* object = digit.Get();
      if (Image* image = object ? object->GetComponent<Image>() : nullptr) image->color.a = t;
    }
    co_await NextPhysicsStep();
  }
}

}  // namespace zorvex::game
