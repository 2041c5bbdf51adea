/*
 * Works out the slot's odds exactly, by running every possible first draw through the slot's own
 * result function in each mode and counting the results.
 */
#include "app/SlotOdds.h"

#include <nlohmann/json.hpp>

#include <array>

#include "game/slot/Slot.h"
#include "game/state/PlayStats.h"

namespace zorvex::app {

nlohmann::ordered_json SlotOddsJson() {
  using game::PlayStats;
  using game::Slot;
  nlohmann::ordered_json odds;
  for (size_t mode = 0; mode < PlayStats::MODE_NAMES.size(); ++mode) {
    std::array<int, PlayStats::RESULT_NAMES.size()> hits{};
    for (int32_t draw = 0; draw < Slot::DRAWS; ++draw) {
      // An empty table, and the second draw only picks a card, not a result.
      const Slot::Hit hit = Slot::ResultFor(static_cast<Slot::SLOT_MODE>(mode), draw, 0, [] { return 0; });
      // The result's number is the index here and into the names below, so both must keep the same
      // order.
      ++hits[static_cast<size_t>(hit.hit)];
    }
    nlohmann::ordered_json byResult;
    // The cast comes before the division; dividing the integers would turn every share below one
    // into 0.
    for (size_t result = 0; result < hits.size(); ++result)
      byResult[PlayStats::RESULT_NAMES[result]] = static_cast<double>(hits[result]) / Slot::DRAWS;
    odds[PlayStats::MODE_NAMES[mode]] = byResult;
  }
  return odds;
}

}  // namespace zorvex::app
