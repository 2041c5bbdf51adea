/*
 * Removes the listed objects from the scene at its start, in a browser only, skipping handles that
 * resolve to nothing.
 */
#include "game/presentation/WebGL.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace zorvex::game {

void WebGL::Start() {
  if (!Platform::InBrowser()) return;
  for (const ObjectRef& listed : deleteObj)
    if (Object* object = listed.Get()) GetScene().Remove(*object);
}

}  // namespace zorvex::game
