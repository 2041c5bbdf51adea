#include "app/RunStats.h"

#include "app/TableWatch.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sstream>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Storage.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "game/table/TableStats.h"

namespace zorvex::app {
namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  return out + "\"";
}

double Mean(const std::vector<float>& values) {
  return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double Percentile95(std::vector<float> values) {
  if (values.empty()) return 0.0;
  const size_t index = (values.size() * 95) / 100;
  std::nth_element(values.begin(), values.begin() + std::min(index, values.size() - 1), values.end());
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

std::string RunStatsJson(const Runtime& runtime, const TableWatch* watch) {
  using game::StaticValue;
  using game::TableStats;
  const Scene* scene = runtime.CurrentScene();
  std::ostringstream json;
  json << "{\n";
  json << "  \"scene\": " << Quoted(scene ? scene->Name() : "") << ",\n";
  json << "  \"state\": {\"coins\": " << StaticValue::coins << ", \"winCoins\": " << StaticValue::winCoins
       << ", \"slotStock\": " << StaticValue::slotStock << ", \"fieldBall\": " << StaticValue::fieldBall
       << ", \"slotMode\": " << static_cast<int>(StaticValue::slotMode) << ", \"side\": " << StaticValue::side
       << "},\n";
  json << "  \"coinsOnTable\": " << (scene ? scene->FindWithTag(game::Globals::TAG_COIN).size() : 0) << ",\n";
  json << "  \"ballsOnTable\": " << (scene ? scene->FindWithTag(game::Globals::TAG_BALL).size() : 0) << ",\n";
  json << "  \"coinsLaidOut\": " << TableStats::coinsLaidOut << ",\n";
  json << "  \"coinsRestored\": " << TableStats::coinsRestored << ",\n";
  json << "  \"coinsDropped\": " << TableStats::coinsDropped << ",\n";
  json << "  \"payoutCoinsFed\": " << TableStats::payoutCoinsFed << ",\n";
  json << "  \"jackpotCoinsShowered\": " << TableStats::jackpotCoinsShowered << ",\n";
  json << "  \"coinsCredited\": " << TableStats::coinsCredited << ",\n";
  json << "  \"coinsLostSide\": " << TableStats::coinsLostSide << ",\n";
  json << "  \"ballsRestored\": " << TableStats::ballsRestored << ",\n";
  json << "  \"ballsCredited\": " << TableStats::ballsCredited << ",\n";
  json << "  \"ballsRemoved\": " << TableStats::ballsRemoved << ",\n";
  json << "  \"physicsSteps\": " << runtime.PhysicsStepCount() << ",\n";
  json << "  \"gameSeconds\": " << runtime.Time() << ",\n";
  json << "  \"stepMsMean\": " << Mean(runtime.StepMilliseconds()) << ",\n";
  json << "  \"stepMsP95\": " << Percentile95(runtime.StepMilliseconds());
  if (watch) watch->WriteJsonMembers(runtime, json);
  json << "\n}\n";
  return json.str();
}

bool WriteRunStats(const Runtime& runtime, const TableWatch* watch, const std::string& path) {
  const std::string text = RunStatsJson(runtime, watch);
  if (auto error = Storage::WriteAtomically(path, Bytes(text.begin(), text.end()))) {
    std::fprintf(stderr, "zorvex: the stats were not written: %s\n", error->c_str());
    return false;
  }
  return true;
}

}  // namespace zorvex::app
