#include "app/BetStats.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "game/betgame/BetCounts.h"
#include "game/state/Globals.h"
#include "scenes/BetGameScene.h"

namespace zorvex::app {
namespace {

// BetSeeSaw::BETGAME by value.
constexpr std::array<const char*, game::BetCounts::KINDS> KIND_NAMES = {
    "NONE", "OUT", "NEXT", "X1", "X3", "XHATENA1", "XHATENA2", "XHATENA3",
    "X5",   "X10", "JPC",  "X5_2", "JPX1", "JPX3", "JPX6",   "JPX10"};
constexpr std::array<const char*, game::BetCounts::ROUNDS> ROUND_NAMES = {"R1", "R2", "R3", "R4", "R5"};

}  // namespace

void AddBetMembers(const Scene* scene, nlohmann::ordered_json& stats) {
  using game::BetCounts;
  stats["betRounds"] = BetCounts::rounds;
  stats["betStaked"] = BetCounts::staked;
  stats["betWon"] = BetCounts::won;
  // Only the kinds that were landed in, each with its rounds.
  nlohmann::ordered_json pockets = nlohmann::ordered_json::object();
  for (size_t kind = 0; kind < BetCounts::KINDS; ++kind) {
    nlohmann::ordered_json byRound;
    int64_t all = 0;
    for (size_t round = 0; round < BetCounts::ROUNDS; ++round) {
      byRound[ROUND_NAMES[round]] = BetCounts::landings[kind][round];
      all += BetCounts::landings[kind][round];
    }
    if (all > 0) pockets[KIND_NAMES[kind]] = byRound;
  }
  stats["betPockets"] = pockets;
  // By the bet in force, smallest bet first; the keys are the bets as text.
  nlohmann::ordered_json byBet = nlohmann::ordered_json::object();
  for (const auto& [bet, tally] : BetCounts::byBet)
    byBet[std::to_string(bet)] = {{"rounds", tally.rounds}, {"staked", tally.staked}, {"won", tally.won}};
  stats["betByBet"] = byBet;
  stats["betJackpotChances"] = {{"won", BetCounts::chancesWon},
                                {"played", BetCounts::chancesPlayed},
                                {"jackpots", BetCounts::jackpots}};
  const bool inBetGame = scene && scene->Name() == scenes::BET_GAME;
  // Every ball let go lands once: the balls dropped less the landings are
  // the balls in play, which a run can check against the count of them.
  stats["betBallsDropped"] = BetCounts::ballsDropped;
  stats["betBallsInPlay"] = inBetGame ? scene->FindWithTag(game::Globals::TAG_LOTTARY_BALL).size() : 0;
}

}  // namespace zorvex::app
