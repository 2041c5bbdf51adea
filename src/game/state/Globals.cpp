/*
 * Defines the shared handles and fills the template pointers, which are null until LoadAssets
 * runs.
 */
#include "game/state/Globals.h"

namespace zorvex::game {

Ref<SE> Globals::se;
Ref<BGM> Globals::bgm;
Ref<LottaryManager> Globals::lotManager;

void Globals::LoadAssets() {
  ball = Resources::Load(BALL_TEMPLATE);
  coin = Resources::Load(COIN_TEMPLATE);
}

}  // namespace zorvex::game
