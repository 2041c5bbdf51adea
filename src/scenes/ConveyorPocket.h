#pragma once
// The pockets that ride a conveyor along a rocking board: the first
// lottery's and the bet game's seesaws' build theirs the same way, to sizes
// of their own. In the pocket's own frame, its origin on the pockets' line,
// x along the conveyor, y up, z across the board:
//
//   back  ^ divider (pointed top)    interior     lip |\  front
//   x = -halfLength                      lipFaceX |  \ x = halfLength
//
// a tall divider with a pointed top at the back, on which no ball rests, the
// interior ahead of it, and a low lip at the front that holds a ball in and
// slides under one lying ahead. A panel closes the interior's far side. The
// pocket is a kinematic body; its trigger fills the interior but for a ball's
// width short of the lip, so a ball is caught inside, not on the lip.
//
// A pocket template is that build with its rule (a game::ConveyorPocket)
// given its sign and sparkle, and its part of the screen layout: a box from
// the pocket's floor to the top of its sign, across its walls.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/lottery/ConveyorPocket.h"

namespace zorvex {
class Scene;
}  // namespace zorvex

namespace zorvex::scenes {

// The one course of every conveyor, the first lottery's board and each bet
// seesaw alike, board-local: pockets come in at x = -14 on the pockets' line
// (y 1, z 8.06), ride 0.045 a physics step and leave at x = 14.5, where the
// boards' end walls stand.
inline constexpr game::Conveyor POCKET_CONVEYOR{{-14.0f, 1.0f, 8.06f}, 14.5f, 0.045f};

struct ConveyorPocketShape {
  const char* meshName;
  float floorY;            // the board's floor under the pocket's origin
  float halfLength;
  float dividerThickness;  // at the back
  float dividerTop;        // above the floor
  float dividerPeak;       // how far the pointed top rises over its shoulders
  float lipFaceX;          // the lip's inner face
  float lipTop;            // above the floor, at the face
  float lipTip;            // above the floor, at the front (below it: under the floor)
  float wallFoot;          // how far the walls reach under the floor (negative)
  float backZ, frontZ;     // the walls' extent across the board
  float triggerMargin;     // the trigger stays this far inside the walls
  float triggerLipGap;     // and this far short of the lip
  float triggerTop;        // above the floor
  float triggerBackZ, triggerFrontZ;
  float friction;          // of the divider and the lip
  float signHeight;        // the sign's centre above the floor, over the interior
  float signZ;
  float signScale;
};

// What tells one conveyor's pocket template from another's, beside its rule.
struct ConveyorPocketTemplate {
  const char* name;            // the pocket object
  const char* signName;        // its prize sign
  ConveyorPocketShape shape;
  const char* effectTemplate;  // the sparkle of a catch
  const char* layoutName;      // the pocket in the screen layout
  float signHalfHeight;        // of the sign's picture over its centre, as drawn
  const char* view = "";       // the camera view its layout part belongs to; empty: every view
};

// The pocket's body, walls and trigger, and its sign (an empty sprite,
// facing the camera), as `sign`.
Object& BuildConveyorPocket(Scene& scene, const char* name, const char* signName, const ConveyorPocketShape& shape,
                            ObjectRef& sign);

void GiveSignAndSparkle(game::ConveyorPocket& rule, const ObjectRef& sign, const ConveyorPocketTemplate& pocket);
void AddPocketLayoutPart(Object& made, const ConveyorPocketTemplate& pocket);

// A whole pocket template: its build, then its rule, then its layout part.
template <class Rule>
Rule& BuildConveyorPocket(Scene& scene, const ConveyorPocketTemplate& pocket) {
  ObjectRef sign;
  Object& made = BuildConveyorPocket(scene, pocket.name, pocket.signName, pocket.shape, sign);
  Rule& rule = made.AddComponent<Rule>();
  GiveSignAndSparkle(rule, sign, pocket);
  AddPocketLayoutPart(made, pocket);
  return rule;
}

}  // namespace zorvex::scenes
