#pragma once
// The two bonus fields of the pusher table, in the cabinet's wings on either
// side of it: the voxel tray on the -x side and the pixel jackpot field on
// the +x side, where the camera glides for those lotteries: their floors,
// rims, signs and the cabinet's wings under them. Their play (the bodies
// that rock them, the pockets, the balls) is added by BonusFields.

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

// Heights and depths of the jackpot field's parts, in the field's own units
// (its origin over the field's middle, level with the floor's top at its low
// front end): the floor's slope toward the front (degrees about x), the
// rim's foot and top, the backboard's centre and the front of its case.
float JackpotFloorSlope();
float JackpotRimBottom();
float JackpotRimTop();
float JackpotBoardCentreY();
float JackpotBoardFaceZ();

}  // namespace zorvex::scenes
