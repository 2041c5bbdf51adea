#pragma once
// The bet game's figures for a run's stats file: the rounds and their
// stakes, every coin the bet game paid, the landings by pocket kind and
// round, the jackpot chances, and the balls still in play at the end.

#include <nlohmann/json_fwd.hpp>

namespace zorvex {
class Scene;
}

namespace zorvex::app {

// `scene` is the scene the run ended in; balls in play are counted only in the bet game.
void AddBetMembers(const Scene* scene, nlohmann::ordered_json& stats);

}  // namespace zorvex::app
