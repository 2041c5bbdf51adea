/*
 * Schedules its own delayed removal once, with no per-frame timer.
 */
#include "game/table/ParticleDestroy.h"

#include "engine/core/Scene.h"

namespace zorvex::game {

void ParticleDestroy::Start() { GetScene().Remove(GetObject(), LIFETIME_SECONDS); }

}  // namespace zorvex::game
