#pragma once
// The first lottery of the pusher table: its rocking board above the front
// edge with the pocket, ball and catch templates, and the lottery manager
// with its column of challenge icons, wired to the scene's camera and win
// sensor.

namespace zorvex {
class Scene;
}  // namespace zorvex

namespace zorvex::game {
class FirstLottary;
class LottaryManager;
}  // namespace zorvex::game

#include "game/lottery/LottaryManager.h"

namespace zorvex::scenes {

// The column of challenge icons, in the manager's canvas units (its object
// at the canvas centre): at the left edge under the coin counter, icons
// half their pictures' size, 128 apart, coming up from a screen's height
// below the centre and leaving as far over it.
inline constexpr game::LottaryManager::IconColumn ICON_COLUMN{-452.0f, 0.5f, 620.0f, 128.0f, -1920.0f, 1920.0f};

// Object names, for tests and the scene's own wiring.
inline constexpr const char* FIRST_LOTTERY_BOARD = "FirstLottary";
inline constexpr const char* LOTTERY_MANAGER = "LottaryManager";
inline constexpr const char* FIRST_LOTTERY_POCKET_TEMPLATE = "Prefabs/FirstLotteryPocket";
inline constexpr const char* FIRST_LOTTERY_BALL_TEMPLATE = "Prefabs/FirstLotteryBall";
inline constexpr const char* FIRST_LOTTERY_CATCH_TEMPLATE = "Prefabs/FirstLotteryCatch";

// Safe to call more than once.
void RegisterFirstLotteryTemplates();

// The board alone, with its templates: what the lottery's own tests drop
// balls onto. Its manager is left for the caller to give.
game::FirstLottary& AddFirstLotteryBoard(Scene& scene);

// The board and the lottery manager, the manager's screen object at the
// canvas centre (its icons at the left edge under the coin counter). Build it
// after the camera and the win sensor, which it wires to the manager, and
// before the banners and the shell, so that they draw over the icons.
game::LottaryManager& AddFirstLottery(Scene& scene);

}  // namespace zorvex::scenes
