#pragma once
// The part of the pusher cabinet that holds coins: behind the front edge and
// between the side edges, from the playfield (y = 0) up to the highest a
// coin is ever thrown or dropped, and no further back than the back wall;
// the pusher plate's body is not part of it. Around it, the places a coin
// passes through in play: tipping over an edge, thrown in from the payout
// chute beside the table, falling off a side. Scene data says where all of
// this is; the save file and the starting pile ask it.

#include <cmath>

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
  // Beside the side edges, out to sideReach (world x, either side): the
  // payout feed throws its coins in from there, and a coin falling off a
  // side is lost only when it reaches the side sensor, whose top is sideLossY.
  float sideReach = 0.0f;
  float sideLossY = 0.0f;
  // The sizes of what the table holds, in world units.
  float coinRadius = 0.0f;
  float coinThickness = 0.0f;
  float ballRadius = 0.0f;

  // On the playfield, behind the front edge and between the sides (edges included).
  bool Holds(Vector3 p) const { return p.z > frontEdgeZ && p.x >= -halfWidth && p.x <= halfWidth && p.y >= 0.0f; }
  // Where an object of the table can be: on the playfield, under the
  // ceiling, in front of the back wall and outside the plate.
  bool Encloses(Vector3 p) const { return Holds(p) && p.y <= ceilingY && p.z <= backZ && !InsidePlate(p); }
  // Where a coin's centre can be at some moment of play, so that a coin saved
  // there is laid back as it was: anywhere the table encloses; tipping over
  // the front or a side edge (the centre under the surface by up to a
  // radius, within a radius of that edge); beside the table, on its way in
  // from the payout chute or off a side, until the side sensor takes it.
  bool CanHoldCoin(Vector3 p) const {
    if (p.z <= frontEdgeZ || p.z > backZ || p.y > ceilingY || InsidePlate(p)) return false;
    const float x = std::abs(p.x);
    if (x > halfWidth) return x <= sideReach && p.y > sideLossY;
    if (p.y >= 0.0f) return true;
    const bool atAnEdge = p.z - frontEdgeZ <= coinRadius || halfWidth - x <= coinRadius;
    return atAnEdge && p.y >= -coinRadius;
  }
  // Where a ball's centre can be at some moment of play: anywhere the table
  // encloses; falling over the front edge into the win, where the win
  // sensor takes it and starts its lottery; beside the table, falling off a
  // side until the side sensor takes it.
  bool CanHoldBall(Vector3 p) const {
    if (Encloses(p) || IsFallingToTheWin(p)) return true;
    const float x = std::abs(p.x);
    return x > halfWidth && x <= sideReach && p.y > sideLossY && p.y <= ceilingY && p.z > frontEdgeZ && p.z <= backZ;
  }
  bool AllowsSpeed(Vector3 v) const { return v.Length() <= maxSpeed; }
  // Over the front edge between the sides, not yet through the win sensor.
  bool IsFallingToTheWin(Vector3 p) const {
    return p.z <= frontEdgeZ && p.x >= -halfWidth && p.x <= halfWidth && p.y > winLineY && p.y <= ceilingY;
  }

 private:
  bool InsidePlate(Vector3 p) const { return p.y < plateTopY && p.z > plateFaceBackZ; }
};

}  // namespace zorvex::game
