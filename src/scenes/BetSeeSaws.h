#pragma once
// The bet game's five seesaws in their column, with the pocket, ball and
// sparkle templates, the catchers under the boards' open ends, the rounds'
// plates and the count digits of rounds 2 to 5.

#include <array>

#include "engine/core/Handle.h"

namespace zorvex {
class Scene;
}  // namespace zorvex

namespace zorvex::game {
class BetSeeSaw;
}  // namespace zorvex::game

namespace zorvex::scenes {

// Object and template names, for tests and the scene's own wiring.
inline constexpr const char* BET_SEESAW_NAMES[5] = {"BetSeeSawR1", "BetSeeSawR2", "BetSeeSawR3", "BetSeeSawR4",
                                                   "BetSeeSawR5"};
inline constexpr const char* BET_POCKET_TEMPLATE = "Prefabs/BetPocket";
inline constexpr const char* BET_BALL_TEMPLATE = "Prefabs/BetBall";
inline constexpr const char* BET_DROP_SPARKLE_TEMPLATE = "Prefabs/BetDropSparkle";
inline constexpr const char* BET_OUT_SIGN_TEMPLATE = "Prefabs/BetOutSign";
inline constexpr const char* BET_LANDING_SPARKLE_TEMPLATE = "Prefabs/BetLandingSparkle";
inline constexpr const char* BET_LOST_BELOW = "BetLostBelow";

// Safe to call more than once.
void RegisterBetTemplates();

// One seesaw, of round 1 to 5, at its place in the column, with its catcher.
game::BetSeeSaw& AddBetSeeSaw(Scene& scene, int round);

struct BetColumn {
  std::array<Ref<game::BetSeeSaw>, 5> seesaws;
  std::array<ObjectRef, 4> countDigits;  // rounds 2 to 5
};

// All five, their plates and count digits, and a catch-all far below.
BetColumn AddBetColumn(Scene& scene);

}  // namespace zorvex::scenes
