#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "scenes/DemoScene.h"
#include "scenes/MainGameScene.h"
#include "scenes/TableTemplates.h"

namespace zorvex::scenes {

void RegisterAll() {
  // The title screen is a bare scene until its screen, buttons and fade are built.
  SceneRegistry::Register("Title", [](Scene& scene) { scene.CreateObject("Title"); });
  RegisterTableTemplates();
  SceneRegistry::Register(MAIN_GAME, BuildMainGame);
  // A sample scene for looking at the renderer, the controls and the sound.
  SceneRegistry::Register(DEMO_SCENE, BuildDemoScene);
}

}  // namespace zorvex::scenes
