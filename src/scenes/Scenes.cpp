#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

namespace zorvex::scenes {

void RegisterAll() {
  // The title screen is a bare scene until its screen, buttons and fade are built.
  SceneRegistry::Register("Title", [](Scene& scene) { scene.CreateObject("Title"); });
}

}  // namespace zorvex::scenes
