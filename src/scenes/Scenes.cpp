/*
 * Ties each scene's name to the function that builds it, through SceneRegistry, and has the table
 * templates registered along with the scenes.
 */
#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "scenes/BetGameScene.h"
#include "scenes/MainGameScene.h"
#include "scenes/TableTemplates.h"
#include "scenes/TitleScene.h"

namespace zorvex::scenes {

void RegisterAll() {
  SceneRegistry::Register(TITLE, BuildTitle);
  RegisterTableTemplates();
  SceneRegistry::Register(MAIN_GAME, BuildMainGame);
  SceneRegistry::Register(BET_GAME, BuildBetGame);
}

}  // namespace zorvex::scenes
