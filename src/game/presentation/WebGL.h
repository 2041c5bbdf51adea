#pragma once
// Objects that only a web build would strip from the screen. On this
// platform the list is kept and nothing is done with it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zorvex::game {

class WebGL : public Component {
 public:
  std::vector<ObjectRef> deleteObj;
};

}  // namespace zorvex::game
