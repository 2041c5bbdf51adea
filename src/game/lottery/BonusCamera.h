#pragma once
// The camera as the lottery manager drives it: the glides to the two bonus
// views and back to the table. `CameraWork`, in the bonus games' folder,
// is the one implementation; the scene hands it to the manager.

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class BonusCamera : public Component {
 public:
  virtual Sequence MoveCameraVoxel() = 0;
  virtual Sequence MoveCameraPixelJPC() = 0;
  virtual Sequence MoveCameraDefault() = 0;
};

}  // namespace zorvex::game
