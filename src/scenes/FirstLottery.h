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

namespace zorvex::scenes {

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
