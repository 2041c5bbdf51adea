#pragma once
// The play of the two bonus fields beside the pusher table: the voxel tray's
// rocking body, pockets and ball, and the jackpot field's swaying body,
// pockets, ball and four-digit display, with their labels on screen, wired
// to the scene's lottery manager as its voxel lottery and jackpot chance.

namespace zorvex {
class Scene;
}  // namespace zorvex

namespace zorvex::game {
class LottaryManager;
class Lottary03;
class LottaryField;
}  // namespace zorvex::game

namespace zorvex::scenes {

inline constexpr const char* BONUS_BALL_TEMPLATE = "Prefabs/LottaryBall";
inline constexpr const char* VOXEL_POCKET = "VoxelPocket";      // the tray's pockets, in order from +x
inline constexpr const char* JACKPOT_POCKET = "JackpotPocket";  // the field's, from the back
inline constexpr const char* POCKET_LABEL = "PocketLabel";
inline constexpr const char* JACKPOT_DIGIT = "JackpotDigit";

// Safe to call more than once.
void RegisterBonusFieldTemplates();

// On the fields that AddBonusViews built. Each returns its game's component.
game::Lottary03& AddVoxelLottery(Scene& scene);
game::LottaryField& AddJackpotChance(Scene& scene);

// Both, handed to `manager` as its voxel lottery and jackpot chance.
void AddBonusGames(Scene& scene, game::LottaryManager& manager);

}  // namespace zorvex::scenes
