#pragma once
// Where everything stands in the bet game, in world units.
//
// Five seesaws hang in a column, round 1 at the top and round 5 at the
// bottom, each 11.5 above the next, all facing the camera, which looks
// along -z from far in front of them (world +x is the screen's left):
//
//        +x (screen left)                              -x (screen right)
//   R1   | count |<-- pockets slide toward +x, new ones come in at x = -14 --|
//   R2   | count |   a ball is let go over board x 7.04, the left third      |
//   ...  |       |                                                           |
//   R5   |       |                                                           |
//
// Each board, in its own frame (its origin on the column's centre line):
//
//      backboard (z 7.26 inner face)            glass front (z 11.7 inner face)
//      |  pockets' origins on the line y 1, z 8.06; a resting ball's centre  |
//      |  floor top y 0.5, from x -14.8 to 12.6; from 12.6 to the end wall   |
//      |  at 14.5 the floor is open: a settled ball that its pocket carries  |
//      |  there drops out of the board into the catcher under it             |
//
// The channel is deep (4.44 along z) because the ball is let go at board
// z 10.84, ahead of the pockets' line: it falls straight into the channel
// and, as the board leans back (xAngle, negative: its front is higher),
// rolls to the back of whatever pocket it fell into. The pockets are those
// of the table's first lottery, stretched along z to fill the channel: a tall
// divider with a pointed top at the back, the interior ahead of it and a
// low lip at the front. They follow each other 3.96 apart and 3.9 long, so
// wherever the pockets have come the channel is closed and a ball that
// lands on a divider rolls into one interior or the other. The first
// pocket is made within 88 physics steps of the scene's start and its lip
// has passed the drop point (x 7.8 at the swing's far side) 10.8 s after
// the start: no ball comes before that, as nothing starts in the first 10 s
// and the first ball waits 1.4 s more.

#include "engine/core/Math.h"
#include "scenes/ConveyorPocket.h"

namespace zorvex::scenes::bet {

// As the table's: balls drop and settle with an arcade's snap (units/s²).
inline constexpr Vector3 GRAVITY{0.0f, -30.0f, 0.0f};

inline constexpr int ROUNDS = 5;
// A ball is let go 9.2 over its board's origin, just under the board above:
// at the two boards' widest swings, 0.5 clear of that board's floor, so it
// never starts inside the board above and is caught there.
inline constexpr float ROUND1_Y = 46.0f;      // the top board's origin
inline constexpr float BOARD_SPACING = 11.5f; // each next round's board this much lower
inline constexpr float BOARD_Z = 0.0f;

// The camera frames the column between the counters and the bet controls.
inline constexpr Vector3 CAMERA_POSITION{2.5f, 25.0f, 82.0f};  // 74 in front of the boards
inline constexpr Vector3 CAMERA_ANGLES{0.0f, 180.0f, 0.0f};
inline constexpr float CAMERA_FIELD_OF_VIEW = 60.0f;  // vertical, degrees

// The rocking of each board: phase per physics step (half-turns) and
// amplitude (degrees). No two swing alike; none faster or wider than the
// table's first lottery, whose pockets hold a ball at that swing.
inline constexpr float SEESAW_SPEED[ROUNDS] = {0.008f, 0.0072f, 0.0065f, 0.0076f, 0.0069f};
inline constexpr float SEESAW_RADIUS[ROUNDS] = {4.0f, 5.0f, 4.5f, 5.0f, 4.0f};
inline constexpr float SEESAW_LEAN = -3.0f;  // xAngle: the front is higher, balls roll back

inline constexpr float BALL_RADIUS = 0.5f;
inline constexpr float BALL_MASS = 1.0f;
// Where a seesaw lets a ball go, board-local: high over the channel.
inline constexpr Vector3 SEESAW_BALL_DROP{7.039585f, 9.2f, 10.84f};

// The channel, board-local.
inline constexpr float FLOOR_TOP_Y = 0.5f;
inline constexpr float FLOOR_THICKNESS = 0.6f;
inline constexpr float BACK_Z = 7.26f;    // inner faces
inline constexpr float FRONT_Z = 11.7f;
inline constexpr float END_X = POCKET_CONVEYOR.endX;  // the end walls' inner faces, at -+: where the pockets leave
inline constexpr float FLOOR_START_X = -14.8f;
inline constexpr float EXIT_X = 12.6f;    // the floor ends here, short of the far end wall
inline constexpr float WALL_THICKNESS = 0.3f;
inline constexpr float BACKBOARD_HEIGHT = 3.6f;  // above the floor's top
// Higher than the middle of a ball on a divider's top, so none can roll out
// over it; under the pocket signs, so they show over it.
inline constexpr float GLASS_HEIGHT = 2.1f;
inline constexpr float END_WALL_HEIGHT = 2.8f;

// A pocket in its own level frame, its origin on the pockets' line.
inline constexpr float POCKET_HALF_LENGTH = 1.95f;
inline constexpr float POCKET_DIVIDER_THICKNESS = 0.15f;
inline constexpr float POCKET_DIVIDER_TOP = 1.5f;     // above the floor: no ball jumps it
inline constexpr float POCKET_DIVIDER_PEAK = 0.12f;   // the pointed top, on which no ball rests
inline constexpr float POCKET_LIP_FACE_X = 1.6f;
inline constexpr float POCKET_LIP_TOP = 0.3f;         // under a ball's middle
inline constexpr float POCKET_LIP_TIP = -0.05f;
inline constexpr float POCKET_WALL_FOOT = -0.45f;     // under the floor, deeper than the swing tilts it
inline constexpr float POCKET_BACK_Z = -0.76f;        // from the pockets' line: just inside the channel
inline constexpr float POCKET_FRONT_Z = 3.6f;
// The trigger: the interior, short of the walls, and short of the lip by
// more than a ball's radius; high enough to hold a ball lying on another.
inline constexpr float POCKET_TRIGGER_MARGIN = 0.05f;
inline constexpr float POCKET_TRIGGER_LIP_GAP = BALL_RADIUS + POCKET_TRIGGER_MARGIN;
inline constexpr float POCKET_TRIGGER_TOP = 1.2f;
// The kind's sign, over the interior in front of the backboard, above the
// glass, facing the camera.
inline constexpr float POCKET_SIGN_HEIGHT = 2.65f;    // its centre above the floor
inline constexpr float POCKET_SIGN_SCALE = 1.0f;      // of the picture's own size
inline constexpr float POCKET_SIGN_Z = -0.66f;        // from the pockets' line

// Under the open end of each board, what takes the settled balls away.
inline constexpr Vector3 CATCHER_CENTRE{13.6f, -3.0f, 9.5f};  // board-local
inline constexpr Vector3 CATCHER_SIZE{3.4f, 2.0f, 6.0f};

// Beside each board, beyond its +x end: the round's plate and, for rounds
// 2 to 5, the count of balls it still has to play.
inline constexpr Vector3 ROUND_PLATE_AT{17.4f, 5.4f, 9.0f};  // board-local
inline constexpr Vector3 COUNT_DIGIT_AT{17.4f, 2.2f, 9.0f};
inline constexpr float COUNT_DIGIT_SCALE = 2.0f;

}  // namespace zorvex::scenes::bet
