/*
 * Takes samples of the game's figures as frames go by and later writes them out as JSON columns.
 * AfterFrame is to be called after each frame; it watches for the first empty balance every time,
 * but adds a sample only when the next mark is reached. The step times already covered are
 * remembered between samples, so that each mean covers its own stretch.
 */
#include "app/RunTimeline.h"

#include <nlohmann/json.hpp>


#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "game/state/TableStats.h"

namespace zorvex::app {

void RunTimeline::AfterFrame(const Runtime& runtime) {
  using game::StaticValue;
  const int32_t coins = StaticValue::coins.Get();
  // A negative balance means it is not loaded yet. Once a balance of 0 or more has been seen the
  // flag stays set, and only the first moment at 0 is kept, even if the balance recovers and runs
  // dry again.
  if (coins >= 0) balanceKnown_ = true;
  if (balanceKnown_ && coins == 0 && !firstEmptyAt_) firstEmptyAt_ = runtime.Time();
  // A sample is due at every multiple of the interval; the frame that reaches
  // it takes it, so the samples stand a frame apart at most from their marks.
  if (runtime.Time() + 1e-9 < nextSampleAt_) return;
  const Scene* scene = runtime.CurrentScene();
  Sample& sample = samples_.emplace_back();
  sample.time = runtime.Time();
  sample.coins = coins;
  sample.winCoins = StaticValue::winCoins.Get();
  sample.coinsOnTable = scene ? static_cast<int64_t>(scene->FindWithTag(game::Globals::TAG_COIN).size()) : 0;
  sample.coinsDropped = game::TableStats::coinsDropped;
  sample.coinsCredited = game::TableStats::coinsCredited;
  const StepTimes& steps = runtime.StepTimesMeasured();
  // Without new steps the mean stays 0 and nothing is divided by zero. With 600 steps and 300 ms
  // sampled before, and 1200 steps and 660 ms now, the mean is 360 / 600 = 0.6 ms.
  if (steps.Count() > stepsSampled_) {
    sample.stepMsMean = (steps.SumMilliseconds() - sumSampled_) / static_cast<double>(steps.Count() - stepsSampled_);
    stepsSampled_ = steps.Count();
    sumSampled_ = steps.SumMilliseconds();
  }
  // Moves on from the mark, not from the sample's time, so lateness does not add up: after a
  // sample at 10.01 the next is due at 20.
  nextSampleAt_ += EVERY_SECONDS;
}

void RunTimeline::WriteJsonMembers(nlohmann::ordered_json& stats) const {
  nlohmann::ordered_json time = nlohmann::ordered_json::array(), coins = nlohmann::ordered_json::array(),
                         owed = nlohmann::ordered_json::array(), onTable = nlohmann::ordered_json::array(),
                         dropped = nlohmann::ordered_json::array(), credited = nlohmann::ordered_json::array(),
                         stepMs = nlohmann::ordered_json::array();
  // Each pass adds one entry to every column, so the same index means the same sample in all of
  // them.
  for (const Sample& s : samples_) {
    time.push_back(s.time);
    coins.push_back(s.coins);
    owed.push_back(s.winCoins);
    onTable.push_back(s.coinsOnTable);
    dropped.push_back(s.coinsDropped);
    credited.push_back(s.coinsCredited);
    stepMs.push_back(s.stepMsMean);
  }
  // Columns rather than rows: a plot takes a column as it is.
  stats["timeline"] = {{"everySeconds", EVERY_SECONDS},
                       {"time", time},
                       {"coins", coins},
                       {"winCoins", owed},
                       {"coinsOnTable", onTable},
                       {"coinsDropped", dropped},
                       {"coinsCredited", credited},
                       {"stepMsMean", stepMs}};
  // Null when the balance never ran dry, which keeps it apart from a time of 0.
  stats["balanceFirstEmptyAt"] = firstEmptyAt_ ? nlohmann::ordered_json(*firstEmptyAt_) : nlohmann::ordered_json();
}

}  // namespace zorvex::app
