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
#include "game/bonus/Lottary03.h"
#include "scenes/ConveyorPocket.h"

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
// Its bottom clears the plate's top (y = 1.11) by a hundredth, so no coin
// slips under it; its top reaches just under the guide (whose underside is
// at y = 1.74 over the bar's front), so no coin climbs over it.
inline constexpr float SCRAPER_BOTTOM_Y = PLATE_HEIGHT + 0.02f;
inline constexpr float SCRAPER_HEIGHT = 0.6f;
// Behind the bar the plate runs under a cover, so nothing can come to lie
// on its top out of the bar's reach; above the cover a backboard rises from
// the guide's high end (z = 16.5, y = 2.2) to the back wall, so a coin that
// bounces back off the glass slides down it onto the guide.
inline constexpr float BACKBOARD_TOP_Y = 5.0f;  // at the back wall
inline constexpr float BACKBOARD_THICKNESS = 3.0f;  // down into the plate's body
// The backboard's low end reaches this far in front of the guide's high end
// (along z), lying over the guide's last stretch: its end face then slants
// down into the guide and the plate's cover instead of standing behind them
// over an open pocket.
inline constexpr float BACKBOARD_REACH_OVER_GUIDE = 0.3f;

inline constexpr float GLASS_Z = 14.0f;           // thrown coins hit it and drop onto the playfield
inline constexpr float GLASS_BOTTOM_Y = 2.2f;
inline constexpr float GLASS_TOP_Y = 14.0f;
// Under the glass a guide slopes from its high end behind the glass down to
// just in front of the plate's face.
inline constexpr float GUIDE_HIGH_Z = GLASS_Z + 2.5f;
inline constexpr float GUIDE_THICKNESS = 0.08f;     // thin, so coins on the plate pass under it
inline constexpr float GUIDE_FILL_THICKNESS = 0.7f;  // under the guide behind the plate's bar

// Under the front edge, the win sensor catches what falls over it.
inline constexpr Vector3 WIN_SENSOR_CENTRE{0.0f, -4.0f, FRONT_EDGE_Z - 4.0f};
inline constexpr Vector3 WIN_SENSOR_SIZE{2.0f * HALF_WIDTH + 4.0f, 2.0f, 8.0f};
// Under each side edge (the +x one here; the -x one mirrored), a sensor
// takes what falls off that side.
inline constexpr Vector3 SIDE_SENSOR_CENTRE{HALF_WIDTH + 3.0f, -4.0f, FRONT_EDGE_Z + 10.0f};
inline constexpr Vector3 SIDE_SENSOR_SIZE{5.0f, 2.0f, 22.0f};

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
// The payout chute: a short box on the cabinet's -x side, around that point
// and open toward the table, so that in a window wide enough to show it the
// payout coins come out of the machine instead of out of thin air.
inline constexpr Vector3 PAYOUT_CHUTE_SIZE{1.6f, 0.9f, 1.2f};
inline constexpr float PAYOUT_CHUTE_MOUTH_X = -7.9f;  // its open end, on the table's side of the point
inline constexpr float CABINET_SIDE_TOP_Y = 3.0f;  // the side panels' tops, which the chute's post stands on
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
// A wing's top stands this far under its field's middle: below the lowest
// corner of the field's floor as the field rocks or sways (the tray's front
// corners come down about 1.05, the jackpot field's about 1.2), so that
// the still wing never shows through the moving floor.
inline constexpr float BONUS_WING_DROP = 1.6f;

// The voxel tray, on the -x side (the right of the screen seen from the
// table). Its camera looks down on it from behind and above, toward -z, and
// sees it as drawn here, +x on the left as in the map at the top:
//
//                    back rim z = 6.5, the sign over it (top of the screen)
//   the table,  x = -9.1 +------------------+ x = -14.1        -x
//   beyond the cabinet's |  the ball drops  |
//   side panel           |  across z = 10.05|
//                        |  x -9.86..-13.25 |
//                        +------------------+
//                    front rim z = 15.5 (toward the camera)
// Its camera view: where the camera glides to and how far it looks down (degrees).
inline constexpr Vector3 VOXEL_CAMERA_POSITION{-11.55f, 19.68f, 23.71f};
inline constexpr float VOXEL_CAMERA_TILT = 52.351f;
inline constexpr Vector3 VOXEL_TRAY_CENTRE{-11.6f, 1.0f, 11.0f};
inline constexpr float VOXEL_TRAY_WIDTH = 5.0f;   // inside the rim, along x
inline constexpr float VOXEL_TRAY_DEPTH = 9.0f;   // inside the rim, along z
// Where the ball is let go: at an x drawn across this stretch, at one height and depth.
inline constexpr game::Lottary03::DropStretch VOXEL_BALL_DROP{-13.25f, -9.86f, 16.0f, 10.05f};
// The rim is built of blocks: a ring of them on the floor and every other
// one again on top, so the sizes inside the rim are whole numbers of blocks.
inline constexpr float VOXEL_CUBE = 0.5f;
inline constexpr float VOXEL_SIGN_HEIGHT = 2.0f;  // the sign over the back rim
// In play the tray leans 5 degrees toward the front (the camera) and rocks
// about z, so a ball dropped across its middle always rolls forward: the
// pockets fill the front of the tray from rim to rim, side by side, parted
// by low dividers, and whatever way the tray rocks the ball ends in one of
// them. Seen from the voxel camera, in the tray's own units (+x on the left):
//
//   local x  2.5 |       |       |       |       |       | -2.5
//                |  P0   |  P1   |  P2   |  P3   |  P4   |        local z 3.0
//                +-------+-------+-------+-------+-------+ front rim z 4.5
//
// The pockets' edges, from the +x rim to the -x rim, and which pocket pays
// what, are in VOXEL_POCKET_EDGES and the scene's prize table.
inline constexpr float VOXEL_TRAY_SPEED = 0.01f;   // half-turns per physics step: a rock every 4 s
inline constexpr float VOXEL_TRAY_RADIUS = 6.0f;   // degrees each way
inline constexpr float VOXEL_RIM_HEIGHT = 1.0f;    // the rim's two rings of blocks
inline constexpr float VOXEL_POCKET_BACK_Z = 3.0f;  // tray-local; the pockets reach the front rim
inline constexpr float VOXEL_DIVIDER_HEIGHT = 0.5f;  // one block
inline constexpr float VOXEL_DIVIDER_THICKNESS = 0.16f;
inline constexpr float VOXEL_POCKET_EDGES[] = {2.5f, 1.55f, 0.45f, -0.4f, -1.55f, -2.5f};
inline constexpr float BONUS_TRIGGER_HEIGHT = 1.2f;  // a pocket's trigger, up from the floor
// The ball of both bonus fields: smaller than the first lottery's, so that
// several pockets fit side by side.
inline constexpr float BONUS_BALL_RADIUS = 0.32f;
inline constexpr float BONUS_BALL_MASS = 1.0f;

// The pixel jackpot field, on the +x side (the left of the screen from the
// table), seen by its camera the same way; its ball comes in over the +x end:
//
//                    back rim z = 5.1, the jackpot's backboard over it
//   +x       x = 18.9 +-------------------------+ x = 9.3, against the
//                     |  the ball drops at      |  cabinet's side panel;
//                     |  x 17.94, z 9.605       |  the table beyond it
//                     |                         |
//                     +-------------------------+
//                    front rim z = 16.1 (toward the camera)
inline constexpr Vector3 JACKPOT_CAMERA_POSITION{13.72f, 19.68f, 25.78f};
inline constexpr float JACKPOT_CAMERA_TILT = 52.351f;
inline constexpr Vector3 JACKPOT_FIELD_CENTRE{14.1f, 0.6f, 10.6f};
inline constexpr float JACKPOT_FIELD_WIDTH = 9.6f;   // inside the rim, along x
// Where the chance lets each ball go, world: over the field's high back.
inline constexpr Vector3 JACKPOT_BALL_DROP{17.94f, 13.76f, 9.605f};
inline constexpr float JACKPOT_FIELD_DEPTH = 11.0f;  // inside the rim, along z
inline constexpr float JACKPOT_RIM_HEIGHT = 0.7f;    // above the floor's top at its high end
inline constexpr float JACKPOT_BOARD_HEIGHT = 3.2f;  // the backboard over the back rim
inline constexpr float JACKPOT_BOARD_WIDTH = 7.0f;
// The field's floor falls 4 degrees from its back, under the backboard, to
// its front, more than the field's sway about x ever lifts it, so a ball
// always rolls forward, while the wider sway about z carries it across. The
// pockets stand in a row along the front rim, side by side from rim to rim,
// parted by low dividers, so the ball ends in one of them. Seen from the
// jackpot camera, in the field's own units (+x on the left):
//
//   back rim, local z -5.5, the backboard over it
//   +x  x = 4.8  (the ball drops at x 3.84, z -0.995)         x = -4.8  -x
//                  floor falling toward the front
//            | P0 | P1 | P2 | P3 | P4 | P5 | P6 |   local z 3.9
//   front rim, local z 5.5
// The floor's back end stands this much over its front end: 4 degrees.
inline constexpr float JACKPOT_FLOOR_RISE = 0.77f;
inline constexpr float JACKPOT_MAX_X = 2.5f;    // sway about x, degrees each way
inline constexpr float JACKPOT_MAX_Z = 6.0f;    // sway about z, degrees each way
inline constexpr float JACKPOT_SPEED_X = 0.0061f;  // half-turns per physics step
inline constexpr float JACKPOT_SPEED_Z = 0.008f;   // a sway across every 5 s
inline constexpr float JACKPOT_POCKET_BACK_Z = 3.9f;  // field-local; the pockets reach the front rim
inline constexpr float JACKPOT_DIVIDER_HEIGHT = 0.5f;
inline constexpr float JACKPOT_DIVIDER_THICKNESS = 0.16f;
// The pockets' edges along x, from the +x rim to the -x rim.
inline constexpr float JACKPOT_POCKET_EDGES[] = {4.8f, 3.5f, 2.3f, 1.0f, -0.2f, -1.2f, -2.4f, -4.8f};
// The display's four digits in the backboard's window, from the board's centre.
inline constexpr float JACKPOT_DIGIT_SPACING = 0.76f;
inline constexpr float JACKPOT_DIGIT_DROP = 0.7f;   // the window's centre under the board's
inline constexpr float JACKPOT_DIGIT_SCALE = 0.75f;  // of the banner digits' own size

// The slot, on the back panel right under the marquee, between the front
// edge and the first lottery's board above it, seen from the table camera as:
//
//   back panel z = 3.2, up to the marquee's foot (y = 6.25)
//                          o o o o o o o o o o        stock lamps, y = 5.65
//   +x (screen left)  [0] [1] [2] [3] [4] [5] [6]     -x (screen right)
//                      cards at y = 3.5, standing out to z = 4.8
//   ----------- side pieces' tops (y = 2) and the front edge (z = 7.23) -----------
//
// The row stands high enough that the side pieces, at the front of the side
// edges, pass under its outer cards, and the stock lamps low enough that the
// board's swing does not hide them. The cards stand out from the panel by
// more than half their height, so they turn over about their x axis without
// touching it. The slot's ball drops from high over the middle of the table,
// just behind the front edge, and falls past the board onto the playfield.
inline constexpr Vector3 SLOT_PANEL_CENTRE{0.0f, 2.85f, 3.2f};
inline constexpr Vector2 SLOT_PANEL_SIZE{17.0f, 6.8f};
inline constexpr Vector3 SLOT_ROW_CENTRE{0.0f, 3.5f, 4.8f};  // the middle card, position 3
inline constexpr float SLOT_CARD_SPACING = 2.25f;  // centre to centre; position 0 on the +x side
inline constexpr float SLOT_CARD_WIDTH = 2.1f;     // the height follows the picture
inline constexpr float SLOT_BACK_FACE_GAP = 0.03f;  // behind the card's face while it faces the player
inline constexpr Vector3 SLOT_STOCK_ROW_CENTRE{0.0f, 5.65f, 3.25f};
inline constexpr float SLOT_STOCK_LAMP_SPACING = 0.9f;  // lamp 0 on the +x side
inline constexpr float SLOT_STOCK_LAMP_SIZE = 0.6f;
inline constexpr Vector3 SLOT_BALL_DROP{0.0f, 16.2f, 9.83f};

// The first lottery's board, above the front edge: wider than the screen
// (only its middle shows) and high enough that its pockets ride in the upper
// quarter of the screen. Seen from the table camera, in the board's own
// units (the board turns about its origin, leaning back 1.9 degrees and
// swinging about z; its pockets stay level):
//
//      backboard, local z 7.26 (behind the pockets), the prize signs before it
//   x = 14.5 |<lip   interior   ^<lip   interior   ^  ...                  | x = -14.5
//   end wall |<-- the pockets drift toward +x (the screen's left), new ones --| end wall
//   (screen  |    come in at x = -14 and leave at 14.5; ball drop over x 3.9 |
//    left)   glass front, local z 8.86 (toward the camera), floor top y 0.5
//
// Each pocket is a tall divider with a pointed top at its back (^) and the
// interior ahead of it up to the next pocket's divider, a low lip at its
// front: the pockets follow each other closely, so the conveyor is closed
// wherever it has come and a ball that lands on a divider rolls off into
// one interior or the other. Only the leading pocket has nothing ahead of
// its lip; a ball that came down before the first pockets had come across
// (in a scene's first seconds) is pushed along by that lip to the end wall
// at x = 14.5, where the lip passes under it (it is lower than the ball's
// middle) and it drops into the interior, well before the pocket leaves.
// The pocket's trigger fills its interior but for a ball's width short of
// the lip, so a ball is caught once, inside, and not while it lies on a lip.
// The board stands at z = -0.5 so that the pockets' line (local y 1, z 8.06)
// runs at world y 9.97, z 7.52, under the drop point (3.9, 16.2, 7.532),
// with the glass at z 8.35: the slot's ball and the shower's coins (z 9.83
// to 10) fall past it onto the table.
inline constexpr Vector3 FIRST_LOTTERY_POSITION{0.0f, 8.7f, -0.5f};
inline constexpr float FIRST_LOTTERY_SPEED = 0.008f;  // half-turns per physics step: a swing every 5 s
inline constexpr float FIRST_LOTTERY_RADIUS = 5.0f;   // degrees each way
inline constexpr float FIRST_LOTTERY_BALL_RADIUS = 0.5f;
inline constexpr float FIRST_LOTTERY_BALL_MASS = 1.0f;
// Where the lottery lets its ball go, world: above the board's channel.
inline constexpr Vector3 FIRST_LOTTERY_BALL_DROP{3.9f, 16.2f, 7.532f};
// The channel the pockets ride in, board-local: a resting ball's centre is
// on the pockets' line.
inline constexpr float FIRST_LOTTERY_FLOOR_TOP_Y = 0.5f;
inline constexpr float FIRST_LOTTERY_FLOOR_THICKNESS = 0.6f;
inline constexpr float FIRST_LOTTERY_BACK_Z = 7.26f;   // inner faces
inline constexpr float FIRST_LOTTERY_FRONT_Z = 8.86f;
inline constexpr float FIRST_LOTTERY_END_X = POCKET_CONVEYOR.endX;  // the end walls' inner faces, at -+: where the pockets leave
inline constexpr float FIRST_LOTTERY_WALL_THICKNESS = 0.3f;
// Above the floor's top; its top stays under the counters at the top of the screen.
inline constexpr float FIRST_LOTTERY_BACKBOARD_HEIGHT = 3.1f;
// Higher than the middle of a ball on a divider's top, so none can roll out
// over it; under the prize signs, so they show over it.
inline constexpr float FIRST_LOTTERY_GLASS_HEIGHT = 2.1f;
inline constexpr float FIRST_LOTTERY_END_WALL_HEIGHT = 2.8f;
// A pocket in its own level frame, its origin on the pockets' line, x along
// the conveyor. Its walls reach below the floor by more than the swing tilts
// the floor under them.
inline constexpr float POCKET_HALF_LENGTH = 1.95f;         // -1.95 to 1.95; the next one 3.9 to 4 ahead
inline constexpr float POCKET_DIVIDER_THICKNESS = 0.15f;   // at the back
inline constexpr float POCKET_DIVIDER_TOP = 1.5f;          // above the floor: no ball jumps it
inline constexpr float POCKET_DIVIDER_PEAK = 0.12f;        // the pointed top, on which no ball rests
inline constexpr float POCKET_LIP_FACE_X = 1.6f;           // the lip's inner face; it runs to the front
inline constexpr float POCKET_LIP_TOP = 0.3f;              // above the floor, under a ball's middle
inline constexpr float POCKET_LIP_TIP = -0.05f;            // its slope's foot at the front, under the floor
inline constexpr float POCKET_WALL_FOOT = -0.45f;          // under the floor
inline constexpr float POCKET_HALF_DEPTH = 0.78f;          // along z, just inside the channel
// The trigger: the interior, short of the walls, and short of the lip by
// more than a ball's radius, so that a ball perched on the lip is not caught
// yet (on the leading pocket, with nothing ahead, it may drop off forward,
// to be caught once the lip scoops it in) while one against the lip inside
// is; high enough to hold a ball lying on another, below a ball on the
// divider's top.
inline constexpr float POCKET_TRIGGER_MARGIN = 0.05f;
inline constexpr float POCKET_TRIGGER_LIP_GAP = FIRST_LOTTERY_BALL_RADIUS + POCKET_TRIGGER_MARGIN;
inline constexpr float POCKET_TRIGGER_TOP = 1.2f;          // above the floor
inline constexpr float POCKET_TRIGGER_HALF_DEPTH = 0.7f;
// The prize sign, over the interior in front of the backboard, above the glass.
inline constexpr float POCKET_SIGN_HEIGHT = 2.6f;          // its centre above the floor
inline constexpr float POCKET_SIGN_SCALE = 0.85f;          // of the picture's own size
inline constexpr float POCKET_SIGN_Z = -0.72f;             // from the pockets' line

}  // namespace zorvex::scenes::table
