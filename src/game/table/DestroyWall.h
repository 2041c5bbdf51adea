#pragma once
// The side-drop sensor: coins that fall off the table's sides are lost.

#include "engine/core/Component.h"

namespace zorvex::game {

class DestroyWall : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
};

}  // namespace zorvex::game
