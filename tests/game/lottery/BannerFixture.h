#pragma once
// The banners on the test runtime's empty scene, with pictures told apart by
// name, stepped one physics step a frame (RunSteps), so that one second is
// 50 steps and a banner's first look at its queue comes on the 51st step
// after it starts.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/lottery/ChanceInfo.h"
#include "game/lottery/WinInfo.h"
#include "game/lottery/WinInfo2.h"
#include "game/presentation/DigitSystem.h"
#include "support/GameFixture.h"

namespace zorvex::testing {

// Steps of one second with one physics step of 0.02 s a frame.
inline constexpr int SECOND = 50;
// The step on which a banner that started on the first step first looks at its queue.
inline constexpr int FIRST_LOOK = SECOND + 1;
// The steps one banner takes to cross, and the frames from one start to the next.
inline constexpr int CROSSING = 121;
inline constexpr int ONE_BANNER = CROSSING + SECOND;

// Where the fixture leaves a banner before its first showing: far from
// anywhere a slide puts it, so a move is plain to see.
inline constexpr float PARKED_X = 9000.0f;

inline const char* ChanceName(game::ChanceInfo::CHANCE_SPRITE_ID id) {
  static const char* const NAMES[] = {"SEE_SAW", "VOXEL",       "PJPC",         "PJPC_NEXT", "PJP",
                                      "FINISH",  "FEVER",       "SUPER_FEVER",  "TREASURE_TIME"};
  const auto index = static_cast<int>(id);
  return index >= 0 && index < game::ChanceInfo::CHANCE_SPRITE_COUNT ? NAMES[index] : "OUT_OF_TABLE";
}

// Nine chance pictures, each named after its chance.
inline const std::array<const Sprite*, game::ChanceInfo::CHANCE_SPRITE_COUNT>& ChancePictures() {
  static std::array<Sprite, game::ChanceInfo::CHANCE_SPRITE_COUNT> sprites;
  static std::array<const Sprite*, game::ChanceInfo::CHANCE_SPRITE_COUNT> pointers{};
  if (!pointers[0]) {
    for (size_t i = 0; i < sprites.size(); ++i) {
      sprites[i].name = ChanceName(static_cast<game::ChanceInfo::CHANCE_SPRITE_ID>(i));
      sprites[i].pixelWidth = 1000;
      sprites[i].pixelHeight = 300;
      pointers[i] = &sprites[i];
    }
  }
  return pointers;
}

// Ten digit pictures named "0" to "9".
inline const std::array<const Sprite*, 10>& DigitPictures() {
  static std::array<Sprite, 10> sprites;
  static std::array<const Sprite*, 10> pointers{};
  if (!pointers[0]) {
    for (size_t d = 0; d < sprites.size(); ++d) {
      sprites[d].name = std::to_string(d);
      sprites[d].pixelWidth = 40;
      sprites[d].pixelHeight = 60;
      pointers[d] = &sprites[d];
    }
  }
  return pointers;
}

// What a number display shows, most significant digit first; empty before its first draw.
inline std::string Shown(const game::DigitSystem& display) {
  std::string shown;
  const auto& row = display.SpriteList();
  for (size_t i = row.size(); i-- > 0;) {
    const Object* digit = row[i].Get();
    const Image* image = digit ? digit->GetComponent<Image>() : nullptr;
    shown += image && image->sprite ? image->sprite->name : "?";
  }
  return shown;
}

inline float X(const Component& banner) { return banner.GetTransform().LocalPosition().x; }

// Banners built as a scene's data would build them, on any scene.
inline game::ChanceInfo& AddChanceBanner(Scene& scene) {
  Object& banner = scene.CreateObject("ChanceInfo");
  banner.GetTransform().SetLocalPosition({PARKED_X, 0.0f, 0.0f});
  banner.AddComponent<Image>(ChancePictures()[0], Vector2{1000.0f, 300.0f});
  game::ChanceInfo& chance = banner.AddComponent<game::ChanceInfo>();
  chance.chanceSprite = ChancePictures();
  return chance;
}

inline game::DigitSystem& AddDisplay(Scene& scene, const char* name, Object& banner) {
  game::DigitSystem& display = scene.CreateObject(name, &banner).AddComponent<game::DigitSystem>();
  display.numberSprite = DigitPictures();
  return display;
}

inline game::WinInfo& AddWinBanner(Scene& scene) {
  Object& banner = scene.CreateObject("WinInfo");
  banner.GetTransform().SetLocalPosition({PARKED_X, 0.0f, 0.0f});
  game::WinInfo& win = banner.AddComponent<game::WinInfo>();
  win.digitSystem = AddDisplay(scene, "WinDigits", banner);
  return win;
}

inline game::WinInfo2& AddBetWinBanner(Scene& scene) {
  Object& banner = scene.CreateObject("WinInfo2");
  banner.GetTransform().SetLocalPosition({PARKED_X, 0.0f, 0.0f});
  game::WinInfo2& win = banner.AddComponent<game::WinInfo2>();
  win.digitSystem = AddDisplay(scene, "WinDigits", banner);
  win.baiDigit = AddDisplay(scene, "BaiDigits", banner);
  return win;
}

class BannerFixture : public GameFixture {
 protected:
  // Steps one at a time until `done` holds: the steps taken, or -1 if it did not within `limit`.
  int StepsUntil(const std::function<bool()>& done, int limit) {
    for (int step = 1; step <= limit; ++step) {
      world.RunSteps(1);
      if (done()) return step;
    }
    return -1;
  }
  // The steps, counted from now, on which the banner begins a showing (is put at x = edge).
  std::vector<int> StartsWithin(const Component& banner, float edge, int steps) {
    std::vector<int> starts;
    for (int step = 1; step <= steps; ++step) {
      world.RunSteps(1);
      if (X(banner) == edge) starts.push_back(step);
    }
    return starts;
  }
};

}  // namespace zorvex::testing
