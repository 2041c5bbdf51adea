#pragma once
// Places the table's two side pieces at the depth the table-side setting
// asks for: the further back they stand, the more of the side edges is open.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Property.h"

namespace zorvex::game {

class SideChange : public Component {
 public:
  // Settings, from the scene: the two side pieces, and where they stand: the
  // world z of their centres is baseZ + zPerSide * the table-side setting.
  std::array<ObjectRef, 2> side;
  float baseZ = 0.0f;
  float zPerSide = 0.0f;

  // The side pieces of the current pusher scene, and the placement that
  // moves them; none elsewhere.
  static inline ObjectRef side1;
  static inline ObjectRef side2;
  static inline Ref<SideChange> placement;

  // The depth of the pieces' centres for a table-side setting.
  float DepthFor(float tableSide) const { return baseZ + zPerSide * tableSide; }

  void Start() override;
  // Moves the side pieces to the current StaticValue::side; does nothing in a
  // scene without them. The placement calls it whenever the setting changes.
  static void ChangeSide();

 private:
  ChangeNotice<float>::Subscription sideFollow;
};

}  // namespace zorvex::game
