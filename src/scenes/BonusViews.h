#pragma once
// The two bonus fields of the pusher table, in the cabinet's wings on either
// side of it: the voxel tray on the -x side and the pixel jackpot field on
// the +x side, where the camera glides for those lotteries. For now they are
// scenery, still and without bodies, so the table's coins move as before.

namespace zorvex {
class Scene;
}

namespace zorvex::scenes {

// Object names: the fields, for the parts that will bring them into play,
// and the cabinet's wings that carry them.
inline constexpr const char* VOXEL_TRAY = "VoxelTray";
inline constexpr const char* JACKPOT_FIELD = "JackpotField";
inline constexpr const char* VOXEL_WING = "VoxelWing";
inline constexpr const char* JACKPOT_WING = "JackpotWing";

void AddBonusViews(Scene& scene);

}  // namespace zorvex::scenes
