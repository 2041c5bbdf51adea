#pragma once
// The board a conveyor of pockets rides on: the first lottery's board and
// each bet seesaw are one build to sizes of their own. In the board's frame,
// the pockets' line along x, y up, z from the backboard toward the glass:
//
//   backboard (trim on top) | floor under the pockets | glass (rail on top)
//   z = backZ - wall          backZ ... frontZ          frontZ + GLASS_THICKNESS
//
// with an end wall at either end of the conveyor (x = -+endX, inner faces)
// and, under a board whose floor stops short of its far end, a gold rail
// along the floor's front edge. The floor, backboard, glass and end walls
// collide (all with one friction); the trims and rails are only seen. The
// parts are made in that order, children of `board`, named after `name`
// ("BetFloor", "BetBackboard", ...).

#include <cstdint>

#include "engine/render/Material.h"

namespace zorvex {
class Object;
class Scene;
}  // namespace zorvex

namespace zorvex::scenes {

struct ConveyorBoardShape {
  const char* name;         // the parts' names begin with it
  float endX;               // the end walls' inner faces, at -+
  float floorTop;
  float floorThickness;
  float floorFromX, floorToX;
  float backZ, frontZ;      // the channel's inner faces
  float wall;               // the backboard's and the end walls' thickness
  float backboardHeight;    // over the floor's top
  uint32_t backboardShade;
  float glassHeight;        // over the floor's top
  float glassAlpha;
  float endWallHeight;      // over the floor's top
  Material trim;            // along the backboard's top
  float trimHeight;
  float railHeight;         // along the glass's top
  bool underRail;           // along the floor's front edge, below it
};

void BuildConveyorBoard(Scene& scene, Object& board, const ConveyorBoardShape& shape);

// The sparkle of a catch or a drop on a conveyor board: the star picture,
// turning as it shows, gone after its few seconds.
Object& BuildBoardSparkle(Scene& scene, const char* name, float scale);

}  // namespace zorvex::scenes
