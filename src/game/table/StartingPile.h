#pragma once
// A table that has never been saved opens with a pile of coins on it, as an
// arcade machine does: two layers between the front edge and the pusher
// plate, the upper one in the hollows of the lower. A saved table brings
// back its own coins instead.

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "game/state/TableArea.h"

namespace zorvex::game {

class StartingPile : public Component {
 public:
  static constexpr int LAYERS = 2;

  // Settings, from the scene (world units).
  const Template* coin = nullptr;
  TableArea table;
  float plateFrontZ = 0.0f;  // the pile stops short of the plate's front face
  float coinRadius = 0.0f;
  float coinThickness = 0.0f;

  void Start() override;

 private:
  void LayLayer(int layer);
};

}  // namespace zorvex::game
