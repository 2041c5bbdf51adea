/*
 * Calls Place directly during the hierarchy walk, so enabled components refit without waiting for
 * their own Update.
 */
#include "engine/ui/ScreenPlaced.h"

#include "engine/render/Hierarchy.h"

namespace zorvex {

void PlaceForScreen(Scene& scene) {
  WalkActiveHierarchy(scene, [](Object& object) {
    for (ScreenPlaced* placed : object.GetComponents<ScreenPlaced>())
      if (placed->Enabled()) placed->Place();
  });
}

}  // namespace zorvex
