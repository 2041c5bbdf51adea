/*
 * Turns a run's options into one JSON object whose keys keep the order of assignment. An option
 * without a value is written as null rather than left out, so the keys are the same for each run.
 */
#include "app/RunSettings.h"

#include <nlohmann/json.hpp>

#include <string>

#include "app/BuildIdentity.h"

namespace zorvex::app {

nlohmann::ordered_json RunSettingsJson(const Options& options) {
  using Json = nlohmann::ordered_json;
  Json settings;
  settings["build"] = BuildName();
  settings["scene"] = options.scene;
  settings["seed"] = options.seed;
  settings["seconds"] = options.seconds ? Json(*options.seconds) : Json();
  settings["frameRate"] = options.frameRate;
  // Width and height become one text: 1280 and 720 give "1280x720".
  settings["window"] = std::to_string(options.windowWidth) + "x" + std::to_string(options.windowHeight);
  // None: the side the save held (a fresh table's is 0).
  settings["side"] = options.side ? Json(*options.side) : Json();
  settings["autoplay"] = options.autoplay;
  // None: no simulated player.
  settings["player"] = !options.autoplay                          ? Json()
                       : options.player == PlayerKind::HUMAN ? Json("human")
                                                             : Json("steady");
  settings["noAds"] = options.noAds;
  settings["debug"] = options.debug;
  settings["lotteries"] = {
      {"first", options.lotteries[0]}, {"voxel", options.lotteries[1]}, {"jackpot", options.lotteries[2]}};
  settings["betChances"] = options.betChances;
  // Names the solver SolverInUse picks, the same call that fills a recording's header.
  settings["solver"] = SolverName(SolverInUse(options));
  return settings;
}

}  // namespace zorvex::app
