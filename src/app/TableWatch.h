#pragma once
// Watches the pusher table during a headless measuring run (--stats): where
// the player's coins land, how full the table gets, how much comes back once
// it has filled, and whether any coin ends up where nothing can move it.
// It looks at every coin once a frame, which only a measuring run can afford.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Handle.h"

namespace zorvex {
class Object;
class Runtime;
}

namespace zorvex::app {

class TableWatch {
 public:
  static constexpr double WARM_UP_SECONDS = 300.0;  // the table counts as filled after this
  // A coin on the plate's top this long rides the plate rather than passing over it.
  static constexpr double RIDING_SECONDS = 60.0;
  // A coin at rest out of the plate's reach this long lies there for good
  // (a coin stops for a moment at the top of a bounce, or as it appears in
  // the jackpot shower, without being stuck).
  static constexpr double RESTING_SECONDS = 10.0;

  void AfterFrame(const Runtime& runtime);
  // Adds the figures as members of the run's JSON object, after those already in it.
  void WriteJsonMembers(const Runtime& runtime, nlohmann::ordered_json& stats) const;

 private:
  struct Flight {
    ObjectRef coin;
    double since;
  };
  void Baseline();
  void FollowRiders(const std::vector<Object*>& coins, double now);
  void FollowRestingOutOfReach(const std::vector<Object*>& coins, double now);
  int CountStuck(const Runtime& runtime) const;

  std::vector<Flight> inFlight_;
  std::vector<HandleId> seen_;
  std::map<HandleId, double> onPlateSince_;  // coins on the plate's top, since when
  std::map<HandleId, double> restingSince_;  // coins at rest out of the plate's reach, since when
  int64_t seenDrops_ = 0;
  int64_t landed_ = 0;
  int64_t missed_ = 0;
  size_t mostCoins_ = 0;
  double latestFrame_ = 0.0;
  bool warm_ = false;
  int64_t creditedAtWarm_ = 0;
  int64_t putInAtWarm_ = 0;
};

}  // namespace zorvex::app
