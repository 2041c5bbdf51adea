#pragma once
// The part of the pusher table that holds coins: behind the front edge and
// between the side edges, on or above the playfield (y = 0). Scene data says
// where the edges are; the save file and the starting pile ask it.

#include "engine/core/Math.h"

namespace zorvex::game {

struct TableArea {
  float frontEdgeZ = 0.0f;  // world z of the front edge; the table lies at larger z
  float halfWidth = 0.0f;   // world x of the side edges: -halfWidth to halfWidth

  // On the table, edges included (the front edge itself is already over it).
  bool Holds(Vector3 p) const { return p.z > frontEdgeZ && p.x >= -halfWidth && p.x <= halfWidth && p.y >= 0.0f; }
};

}  // namespace zorvex::game
