/*
 * Gathers the figures of a run into one ordered JSON object and writes it as text. RunStatsJson
 * lists the table's figures itself, then passes the same object through helpers that each append
 * their members, so the order of the calls is the order of the file. Most counts come from static
 * game state and the rest from the runtime and its current scene, so it has to run while that
 * scene still stands. WriteRunStats puts the finished text into a file.
 */
#include "app/RunStats.h"

#include "app/BetStats.h"
#include "app/OutputFile.h"
#include "app/RunSettings.h"
#include "app/RunTimeline.h"
#include "app/SlotOdds.h"
#include "app/TableWatch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <array>
#include <numeric>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Storage.h"
#include "game/state/Globals.h"
#include "game/state/PlayStats.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"

namespace zorvex::app {
namespace {

constexpr int JSON_INDENT = 2;

// Counts by name, in the order of the names.
template <size_t N>
nlohmann::ordered_json ByName(const std::array<const char*, N>& names, const std::array<int64_t, N>& counts) {
  // Begins as an empty object, so that it would be {} and not null without names. The shared N
  // makes the compiler refuse lists of different lengths. Counts of zero are kept: names A and B
  // with counts 3 and 0 give {"A": 3, "B": 0}. Names must differ, or the later count replaces the
  // earlier.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (size_t i = 0; i < N; ++i) object[names[i]] = counts[i];
  return object;
}

// The bonus games' figures: the pockets hit, the treasure games, the jackpots.
void AddBonusMembers(nlohmann::ordered_json& stats) {
  using game::PlayStats;
  stats["voxelPockets"] = ByName(PlayStats::VOXEL_POCKET_NAMES, PlayStats::voxelPockets);
  stats["jackpotPockets"] = ByName(PlayStats::JACKPOT_POCKET_NAMES, PlayStats::jackpotPockets);
  const game::TreasureCounts& treasure = PlayStats::treasureGames;
  // nlohmann reads a braced list of pairs that each start with a string as an object, not as an
  // array.
  stats["treasureGames"] = {{"played", treasure.played},
                            {"paidTotal", treasure.paidTotal},
                            {"superFever", treasure.superFever},
                            {"jackpotChances", treasure.jackpotChances}};
  stats["jackpotsWon"] = PlayStats::jackpotsWon;
  stats["jackpotCoinsPaid"] = PlayStats::jackpotCoinsPaid;
  nlohmann::ordered_json payouts = ByName(game::PAYOUT_SOURCE_NAMES, PlayStats::payouts);
  // Added after the sources, so the sum stands last in the object; no source may itself be called
  // "total".
  payouts["total"] = PlayStats::PayoutsTotal();
  stats["payouts"] = payouts;
}

// The machine's figures: the slot, the lotteries and the banners.
void AddMachineMembers(const Scene* scene, nlohmann::ordered_json& stats) {
  using game::PlayStats;
  nlohmann::ordered_json spins;
  // The first index of slotSpins is the mode and the second the result, so slotSpins[0][1] lands
  // under the first mode's name and the second result's. The name lists must keep the order in
  // which the counts are indexed.
  for (size_t mode = 0; mode < PlayStats::MODE_NAMES.size(); ++mode) {
    nlohmann::ordered_json byResult;
    for (size_t result = 0; result < PlayStats::RESULT_NAMES.size(); ++result)
      byResult[PlayStats::RESULT_NAMES[result]] = PlayStats::slotSpins[mode][result];
    spins[PlayStats::MODE_NAMES[mode]] = byResult;
  }
  stats["slotSpins"] = spins;
  stats["slotModeChanges"] = {{"toFever", PlayStats::toFever},
                              {"toNormal", PlayStats::toNormal},
                              {"toSuperFever", PlayStats::toSuperFever}};
  nlohmann::ordered_json lotteries;
  for (size_t kind = 0; kind < PlayStats::LOTTERY_NAMES.size(); ++kind) {
    const game::LotteryCounts& counts = PlayStats::lotteries[kind];
    lotteries[PlayStats::LOTTERY_NAMES[kind]] = {
        {"queued", counts.queued}, {"started", counts.started}, {"ended", counts.ended}};
  }
  stats["lotteries"] = lotteries;
  stats["firstLotteryPrizes"] = ByName(PlayStats::PRIZE_NAMES, PlayStats::firstLotteryPrizes);
  // Counted in the scene at this moment, unlike the running totals around it; without a scene it
  // is 0.
  stats["lotteryBallsInPlay"] = scene ? scene->FindWithTag(game::Globals::TAG_LOTTARY_BALL).size() : 0;
  stats["chanceBanners"] = PlayStats::chanceBanners;
  stats["winBanners"] = PlayStats::winBanners;
  AddBonusMembers(stats);
}

// How the run was started, the odds its counts are set against, its course
// and its end state.
void AddRunContextMembers(const RunContext& context, nlohmann::ordered_json& stats) {
  // Without options the "settings" key is missing altogether, not null; the timeline and the hash
  // are treated alike. The slot's odds need no context and are written regardless.
  if (context.options) stats["settings"] = RunSettingsJson(*context.options);
  stats["slotOdds"] = SlotOddsJson();
  if (context.timeline) context.timeline->WriteJsonMembers(stats);
  if (context.stateHash) stats["stateHash"] = *context.stateHash;
}

}  // namespace

std::string RunStatsJson(const Runtime& runtime, const TableWatch* watch, const RunContext& context) {
  using game::StaticValue;
  using game::TableStats;
  // May be null. The name is then empty and the counts taken from the scene are 0, so the object
  // keeps its shape.
  const Scene* scene = runtime.CurrentScene();
  // Ordered, so the file reads in the order the figures are listed here.
  nlohmann::ordered_json stats;
  stats["scene"] = scene ? scene->Name() : "";
  // slotMode goes out as the number of its enum value here, whereas "slotSpins" goes by mode
  // names.
  stats["state"] = {{"coins", StaticValue::coins.Get()},
                    {"winCoins", StaticValue::winCoins.Get()},
                    {"slotStock", StaticValue::slotStock.Get()},
                    {"fieldBall", StaticValue::fieldBall},
                    {"slotMode", static_cast<int>(StaticValue::slotMode)},
                    {"side", StaticValue::side.Get()}};
  // These two count the tagged objects lying in the scene now; the TableStats figures that follow
  // are totals kept while the game ran.
  stats["coinsOnTable"] = scene ? scene->FindWithTag(game::Globals::TAG_COIN).size() : 0;
  stats["ballsOnTable"] = scene ? scene->FindWithTag(game::Globals::TAG_BALL).size() : 0;
  stats["coinsLaidOut"] = TableStats::coinsLaidOut;
  stats["coinsRestored"] = TableStats::coinsRestored;
  stats["coinsCreditedAtRestore"] = TableStats::coinsCreditedAtRestore;
  stats["coinsPaidBackAtRestore"] = TableStats::coinsPaidBackAtRestore;
  stats["coinsDropped"] = TableStats::coinsDropped;
  stats["payoutCoinsFed"] = TableStats::payoutCoinsFed;
  stats["jackpotCoinsShowered"] = TableStats::jackpotCoinsShowered;
  stats["coinsCredited"] = TableStats::coinsCredited;
  stats["coinsLostSide"] = TableStats::coinsLostSide;
  stats["ballsRestored"] = TableStats::ballsRestored;
  stats["ballsCredited"] = TableStats::ballsCredited;
  stats["ballsRemoved"] = TableStats::ballsRemoved;
  stats["physicsSteps"] = runtime.PhysicsStepCount();
  stats["gameSeconds"] = runtime.Time();
  // This and the next three figures that rest on wall time vary from run to run even with equal
  // input, so two stats files of the same game need not match byte for byte.
  stats["stepMsMean"] = runtime.StepTimesMeasured().MeanMilliseconds();
  stats["stepMsP95"] = runtime.StepTimesMeasured().Percentile(0.95);
  stats["wallSeconds"] = runtime.WallSeconds();
  // 120 game seconds played in 30 wall seconds give 4.0. The test avoids a division by zero when
  // no wall time was measured.
  stats["gameSecondsPerWallSecond"] = runtime.WallSeconds() > 0 ? runtime.Time() / runtime.WallSeconds() : 0.0;
  AddMachineMembers(scene, stats);
  AddBetMembers(scene, stats);
  // The watch also gets the runtime, and appends its members to this same object.
  if (watch) watch->WriteJsonMembers(runtime, stats);
  AddRunContextMembers(context, stats);
  // JSON has no NaN or infinity. A figure that is not finite (a setting
  // gone bad, a share of nothing) is written as null, "no figure", so that
  // one such value never makes the whole file unreadable; nlohmann writes
  // every non-finite number that way.
  return stats.dump(JSON_INDENT) + "\n";
}

bool WriteRunStats(const Runtime& runtime, const TableWatch* watch, const RunContext& context,
                   const std::string& path) {
  // The whole text is built before the file is touched, so an exception while gathering the
  // figures leaves an existing file alone.
  const std::string text = RunStatsJson(runtime, watch, context);
  if (auto error = WriteOutputFile(path, Bytes(text.begin(), text.end()))) {
    std::fprintf(stderr, "zorvex: the stats were not written: %s\n", error->c_str());
    return false;
  }
  return true;
}

}  // namespace zorvex::app
