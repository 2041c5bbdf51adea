#pragma once
// Names shared by the whole game (the object tags) and the handles through
// which any object reaches the shared players and templates.

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"

namespace zorvex::game {

class SE;
class BGM;
class LottaryManager;

class Globals {
 public:
  static constexpr const char* TAG_COIN = "Coin";
  static constexpr const char* TAG_BALL = "Ball";
  static constexpr const char* TAG_LOTTARY_BALL = "LottaryBall";
  static constexpr const char* BALL_TEMPLATE = "Prefabs/Ball";
  static constexpr const char* COIN_TEMPLATE = "Prefabs/Coin3";

  // Each registers itself when it starts; the newest of each kind wins.
  static Ref<SE> se;
  static Ref<BGM> bgm;
  static Ref<LottaryManager> lotManager;

  // The templates that saved table objects are re-created from.
  static inline const Template* ball = nullptr;
  static inline const Template* coin = nullptr;

  // Loads the ball and coin templates; the title screen calls it.
  static void LoadAssets();
};

}  // namespace zorvex::game
