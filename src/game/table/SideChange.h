#pragma once
// Places the table's two side pieces at the depth the table-side setting
// asks for: the further back they stand, the more of the side edges is open.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zorvex::game {

class SideChange : public Component {
 public:
  static constexpr float BASE_Z = 9.68f;
  static constexpr float Z_PER_SIDE = 6.12f;

  // Setting, from the scene: the two side pieces.
  std::array<ObjectRef, 2> side;

  // The side pieces of the current pusher scene; none elsewhere.
  static inline ObjectRef side1;
  static inline ObjectRef side2;

  void Start() override;
  // Moves the side pieces to the current StaticValue::side; does nothing in a
  // scene without them.
  static void ChangeSide();
};

}  // namespace zorvex::game
