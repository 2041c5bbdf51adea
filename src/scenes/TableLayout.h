#pragma once
// Where everything stands on the pusher table, in world units.
//
// The camera looks from behind the pusher (high +z) toward -z, so the plate
// is at the bottom of the screen and the front edge, over which coins fall to
// the player, lies in the middle of the screen. World +x is the screen's left.
//
//            front edge z = 7.23 (coins fall off here into the win sensor)
//   +x  |  checker sweeps x -3.7..3.7 at z = 11  |  -x      payout coins
//   side|               playfield                  |side    come in from -x
//       |  glass pane z = 14 stops thrown coins    |
//       |  pusher plate, front face z = 15 +- 0.5  |
//       (coins drop between the glass and the plate, which shoves them on)
//            player coins start at z = 25 (below the screen)
//
// Each side edge has a fixed wall from z = 17.8 back and a movable side
// piece 8 long whose centre stands at z = 9.68 + 6.12 * side. At side 0 the
// piece closes the front of the edge (to z = 13.68) and a 4.1-long gap opens
// beside the pile in front of the plate; at side 1 it closes that part and a
// 4.6-long gap opens at the front (z = 7.23 to 11.8); in between, two smaller
// gaps. Measured, the front gap loses more coins than the one by the plate.

#include "engine/core/Math.h"

namespace zorvex::scenes::table {

// Heavier than life, so that coins drop and settle with an arcade's snap
// instead of floating; the throws of the feeder are sized for it (units/s²).
inline constexpr Vector3 GRAVITY{0.0f, -30.0f, 0.0f};

// The player's view: from behind and above the plate, looking down the table toward -z.
inline constexpr Vector3 CAMERA_POSITION{0.0f, 17.37f, 31.18f};
inline constexpr Vector3 CAMERA_ANGLES{34.765f, 180.0f, 0.0f};
inline constexpr float CAMERA_FIELD_OF_VIEW = 60.0f;  // vertical, degrees

inline constexpr float HALF_WIDTH = 6.3f;         // playfield x from -6.3 to 6.3
inline constexpr float FRONT_EDGE_Z = 7.23f;
inline constexpr float BACK_Z = 28.0f;            // the playfield runs under the plate to here
inline constexpr float FLOOR_THICKNESS = 1.0f;    // the playfield's top is at y = 0

inline constexpr float COIN_RADIUS = 0.45f;
inline constexpr float COIN_THICKNESS = 0.14f;
inline constexpr float COIN_MASS = 1.0f;
inline constexpr float BALL_RADIUS = 0.55f;
inline constexpr float BALL_MASS = 3.0f;

inline constexpr float PLATE_FRONT_Z = 15.0f;     // front face at the middle of its travel
inline constexpr float PLATE_DEPTH = 12.5f;
inline constexpr float PLATE_HEIGHT = 1.1f;
inline constexpr float PLATE_HALF_TRAVEL = 0.5f;  // the front face slides 14.5 to 15.5

// A fixed bar over the plate's top, its front just behind the farthest the
// plate's front face draws back: as the plate withdraws under it, the bar
// sweeps whatever lies on the plate's top off the front onto the playfield,
// as the back wall of a real pusher does. Low enough to pass under the guide.
inline constexpr float SCRAPER_FRONT_Z = PLATE_FRONT_Z + PLATE_HALF_TRAVEL + 0.05f;
inline constexpr float SCRAPER_DEPTH = 0.3f;
inline constexpr float SCRAPER_BOTTOM_Y = PLATE_HEIGHT + 0.05f;
inline constexpr float SCRAPER_HEIGHT = 0.45f;
// Behind the bar the plate runs under a cover, so nothing can come to lie
// on its top out of the bar's reach; above the cover a backboard rises from
// the guide's high end (z = 16.5, y = 2.2) to the back wall, so a coin that
// bounces back off the glass slides down it onto the guide.
inline constexpr float BACKBOARD_TOP_Y = 5.0f;  // at the back wall

inline constexpr float GLASS_Z = 14.0f;           // thrown coins hit it and drop onto the playfield
inline constexpr float GLASS_BOTTOM_Y = 2.2f;
inline constexpr float GLASS_TOP_Y = 14.0f;
// Under the glass a guide slopes from its high end behind the glass down to
// just in front of the plate's face.
inline constexpr float GUIDE_HIGH_Z = GLASS_Z + 2.5f;

// Under the front edge, the win sensor catches what falls over it.
inline constexpr Vector3 WIN_SENSOR_CENTRE{0.0f, -4.0f, FRONT_EDGE_Z - 4.0f};
inline constexpr Vector3 WIN_SENSOR_SIZE{2.0f * HALF_WIDTH + 4.0f, 2.0f, 8.0f};

// Nothing of the table flies higher (the shower drops from 19) or faster
// (a throw or a fall from the ceiling stays under 40 units/s).
inline constexpr float CEILING_Y = 25.0f;
inline constexpr float MAX_SPEED = 50.0f;

inline constexpr float CHECKER_Z = 11.0f;
inline constexpr Vector3 CHECKER_SIZE{1.4f, 0.5f, 1.6f};
inline constexpr float CHECKER_SWEEP_HALF_WIDTH = 3.7f;  // sweeps x from -3.7 to 3.7
inline constexpr float CHECKER_SWEEP_SPEED = 0.0025f;    // half-turns per physics step: 800 steps a sweep

// The player's coins are thrown from behind the plate, below the screen,
// across x = +-4.5 (the screen's width there), against the glass.
inline constexpr float DROP_HALF_WIDTH = 4.5f;
inline constexpr float DROP_HEIGHT = 5.082f;
inline constexpr float DROP_Z = 25.0f;
inline constexpr Vector3 DROP_VELOCITY{0.0f, 12.0f, -25.0f};
// Payout coins come in from off the screen's right (world -x).
inline constexpr Vector3 PAYOUT_POSITION{-8.37f, 9.9f, 16.58f};
inline constexpr Vector3 PAYOUT_VELOCITY{8.0f, 12.0f, -8.0f};
// The jackpot shower sweeps its drop point across x = -4..4 just behind the
// front edge, every other coin from two units higher.
inline constexpr Vector3 SHOWER_FIRST{-4.0f, 17.0f, 10.0f};
inline constexpr float SHOWER_SPACING = 1.0f;
inline constexpr float SHOWER_STAGGER = 2.0f;

inline constexpr float SIDE_WALL_HEIGHT = 2.5f;
inline constexpr float SIDE_WALL_THICKNESS = 0.3f;
inline constexpr float SIDE_PIECE_LENGTH = 8.0f;
inline constexpr float SIDE_PIECE_BASE_Z = 9.68f;     // the pieces' centre at table side 0
inline constexpr float SIDE_PIECE_Z_PER_SIDE = 6.12f; // and how far back a whole setting moves them
inline constexpr float FIXED_SIDE_WALL_FRONT_Z = 17.8f;  // the back part of each side edge is always closed

// The two bonus fields stand in wings of the cabinet on either side of the
// table, at table height, well clear of the coins (which never pass
// |x| = 8.5): each is a floor with a gold rim round it, on a dark wing that
// rises from the cabinet's foot to just under it. A field's object sits at
// the middle of its floor's top, so that the field turns about that point
// when its play moves it; the rim and the signs ride on it as children.
inline constexpr float BONUS_RIM_THICKNESS = 0.35f;
inline constexpr float BONUS_FLOOR_THICKNESS = 0.3f;
inline constexpr float BONUS_WING_MARGIN = 0.8f;   // the wing shows this much round the rim
inline constexpr float BONUS_WING_BOTTOM_Y = -6.0f;  // the cabinet's foot

// The voxel tray, on the -x side (the right of the screen seen from the
// table). Its camera looks down on it from behind and above, toward -z:
//
//                      back rim, z = 6.5 (top of the screen)
//            x = -13.8 +------------------+ x = -9.3, against the cabinet's
//      -x (screen      |  the ball drops  |   side panel; the table lies
//       right)         |  across z = 10.05|   beyond it (screen left)
//                      |                  |
//                      +------------------+
//                      front rim, z = 15.5 (toward the camera)
inline constexpr Vector3 VOXEL_TRAY_CENTRE{-11.55f, 1.0f, 11.0f};
inline constexpr float VOXEL_TRAY_WIDTH = 4.5f;   // inside the rim, along x
inline constexpr float VOXEL_TRAY_DEPTH = 9.0f;   // inside the rim, along z
inline constexpr float VOXEL_RIM_HEIGHT = 0.8f;   // above the floor's top
inline constexpr float VOXEL_CUBE = 0.5f;         // the blocks the rim is built of
inline constexpr float VOXEL_SIGN_HEIGHT = 2.0f;  // the sign over the back rim

// The pixel jackpot field, on the +x side (the left of the screen from the
// table), looked at the same way; its ball comes in over the +x end:
//
//                      back rim, z = 5.1, with the jackpot's backboard
//            x = 18.9 +-------------------------+ x = 9.3, against the
//      +x (screen     | ball  (x 17.94,         |  cabinet's side panel;
//       left)         | drops  z 9.605)         |  the table beyond it
//                     |                         |  (screen right)
//                     +-------------------------+
//                      front rim, z = 16.1
inline constexpr Vector3 JACKPOT_FIELD_CENTRE{14.1f, 0.6f, 10.6f};
inline constexpr float JACKPOT_FIELD_WIDTH = 9.6f;   // inside the rim, along x
inline constexpr float JACKPOT_FIELD_DEPTH = 11.0f;  // inside the rim, along z
inline constexpr float JACKPOT_RIM_HEIGHT = 0.7f;    // above the floor's top
inline constexpr float JACKPOT_BOARD_HEIGHT = 3.2f;  // the backboard over the back rim
inline constexpr float JACKPOT_BOARD_WIDTH = 7.0f;

}  // namespace zorvex::scenes::table
