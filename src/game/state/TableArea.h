#pragma once
// The part of the pusher cabinet that holds coins: behind the front edge and
// between the side edges, from the playfield (y = 0) up to the highest a
// coin is ever thrown or dropped, and no further back than the back wall;
// the pusher plate's body is not part of it. Scene data says where all of
// this is; the save file and the starting pile ask it.

#include "engine/core/Math.h"

namespace zorvex::game {

struct TableArea {
  float frontEdgeZ = 0.0f;  // world z of the front edge; the table lies at larger z
  float halfWidth = 0.0f;   // world x of the side edges: -halfWidth to halfWidth
  float backZ = 0.0f;       // world z of the back wall
  float ceilingY = 0.0f;    // above every drop point of the cabinet
  // The plate's body: below plateTopY and behind plateFaceBackZ (the front
  // face's farthest reach back) a coin would be inside it at every phase.
  float plateTopY = 0.0f;
  float plateFaceBackZ = 0.0f;
  // Faster than anything the table throws, drops or shoves, in units/s.
  float maxSpeed = 0.0f;
  // The top of the win sensor under the front edge: a coin past the front
  // edge and above it is on its way into the sensor, so it is won.
  float winLineY = 0.0f;

  // On the playfield, behind the front edge and between the sides (edges included).
  bool Holds(Vector3 p) const { return p.z > frontEdgeZ && p.x >= -halfWidth && p.x <= halfWidth && p.y >= 0.0f; }
  // Where an object of the table can be: on the playfield, under the
  // ceiling, in front of the back wall and outside the plate.
  bool Encloses(Vector3 p) const {
    const bool insidePlate = p.y < plateTopY && p.z > plateFaceBackZ;
    return Holds(p) && p.y <= ceilingY && p.z <= backZ && !insidePlate;
  }
  bool AllowsSpeed(Vector3 v) const { return v.Length() <= maxSpeed; }
  // Over the front edge between the sides, not yet through the win sensor.
  bool IsFallingToTheWin(Vector3 p) const {
    return p.z <= frontEdgeZ && p.x >= -halfWidth && p.x <= halfWidth && p.y > winLineY && p.y <= ceilingY;
  }
};

}  // namespace zorvex::game
