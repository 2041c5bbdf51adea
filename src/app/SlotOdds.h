#pragma once
// The odds the slot states, for a balance study to set its counts against:
// for each mode, the share of the spin's draws that gives each result, read
// from the slot's own result tables (Slot::ResultFor), with room on the table
// for balls. A table already full of balls turns ball results into coins, so
// the study's ball counts may fall short of these odds, never exceed them.

#include <nlohmann/json_fwd.hpp>

namespace zorvex::app {

// {"NORMAL": {"MISS": 0.401, ...}, "FEVER": {...}, "SUPER_FEVER": {...}}
nlohmann::ordered_json SlotOddsJson();

}  // namespace zorvex::app
