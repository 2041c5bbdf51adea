#pragma once
// One pocket of the voxel tray: a trigger volume that tells the voxel
// lottery which prize its ball rolled into, sparkles on the catch, and keeps
// its label (a screen image) over the pocket on screen, wherever the tray
// rocks and the camera glides. The ball stays in the pocket; the lottery
// removes it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "game/bonus/Lottary03.h"

namespace zorvex::game {

class Lottary03Pocket : public Component {
 public:
  // Settings, from the scene.
  Lottary03::VOXEL_POCKET pocketType = Lottary03::VOXEL_POCKET::NONE;
  ObjectRef sprite;                  // the label, on the canvas
  const Template* effect = nullptr;  // spawned over the pocket on a catch
  Ref<Lottary03> tray;               // the lottery told of each catch

  void OnTriggerEnter(Object& other) override;
  void Update() override;
};

}  // namespace zorvex::game
