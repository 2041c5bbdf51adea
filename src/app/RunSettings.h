#pragma once
// How a run was started, as its stats file records it ("settings"): what a
// balance study groups its runs by and what it takes to run one again.

#include <nlohmann/json_fwd.hpp>

#include "app/CommandLine.h"

namespace zorvex::app {

nlohmann::ordered_json RunSettingsJson(const Options& options);

}  // namespace zorvex::app
