#pragma once
// Objects that have no place on the screen in a browser: when the scene
// starts in the browser build, each listed object is removed; on the phone
// and desktop platforms the list is kept and nothing is done with it.
//
// The title lists none. Everything on it works in a browser as it does on a
// phone: the picture, the tap prompt, the buttons to the two games and the
// publisher's footer. The title has no quit button or store link, which a
// browser would have to hide; the menu's share and the adverts have their
// own browser providers.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zorvex::game {

class WebGL : public Component {
 public:
  std::vector<ObjectRef> deleteObj;

  void Start() override;
};

}  // namespace zorvex::game
