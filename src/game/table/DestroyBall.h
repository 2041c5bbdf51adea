#pragma once
// Removes balls that enter it, without credit (the count of balls on the
// table is left as it is).

#include "engine/core/Component.h"

namespace zorvex::game {

class DestroyBall : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
};

}  // namespace zorvex::game
