#pragma once
// The pusher plate: a kinematic body that slides back and forth along the
// table's depth (z) on a sine and shoves the coins in front of it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/state/PusherPhase.h"

namespace zorvex::game {

class Pusher : public Component, public PusherPhase {
 public:
  static constexpr float FAST_MODE_BOOST = 0.31f;  // extra phase per step in fast mode

  // Settings, from the scene.
  float speed = 0.01f;  // phase advance per physics step, in half-turns
  float radius = 0.5f;  // half the plate's travel along z

  // The plate's phase (`angle`, PusherPhase) is saved with the table so that
  // the plate resumes where the saved coins expect it.
  // Fast mode, toggled by the hidden command: the plate hammers the coins.
  static inline bool isHidden = false;

  void Start() override;
  void FixedUpdate() override;

  float Center() const { return center; }

 private:
  Vector3 PhaseSpot() const;  // where the plate stands at the current phase

  float center = 0.0f;  // middle of the travel, the plate's z when it starts
  bool placed = false;  // put at its phase before its first move
};

}  // namespace zorvex::game
