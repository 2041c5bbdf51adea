#pragma once
// The course of a measuring run (--stats), for balance studies: every ten
// seconds of game time the balance, the coins owed (the payout queue), the
// coins on the table, the player's coins dropped and the coins credited so
// far (the player's return over time), and the mean wall time of the physics
// steps since the last sample, and the moment the balance first ran dry. It looks
// at the game only after whole frames and never changes it.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorvex {
class Runtime;
}

namespace zorvex::app {

class RunTimeline {
 public:
  static constexpr double EVERY_SECONDS = 10.0;

  void AfterFrame(const Runtime& runtime);
  // Adds "timeline" and "balanceFirstEmptyAt" to the run's JSON object.
  void WriteJsonMembers(nlohmann::ordered_json& stats) const;

  struct Sample {
    double time = 0.0;
    int32_t coins = 0;
    int32_t winCoins = 0;
    int64_t coinsOnTable = 0;
    int64_t coinsDropped = 0;   // so far in the run
    int64_t coinsCredited = 0;  // so far, over the front edge
    double stepMsMean = 0.0;  // of the steps since the sample before; 0 when none were measured
  };
  const std::vector<Sample>& Samples() const { return samples_; }
  std::optional<double> BalanceFirstEmptyAt() const { return firstEmptyAt_; }

 private:
  std::vector<Sample> samples_;
  double nextSampleAt_ = 0.0;
  uint64_t stepsSampled_ = 0;  // step times already in a sample
  double sumSampled_ = 0.0;    // and their sum, in milliseconds
  // The balance is only looked at once the game has read its saves: before,
  // it is not yet a balance (the title has not read the main file).
  bool balanceKnown_ = false;
  std::optional<double> firstEmptyAt_;
};

}  // namespace zorvex::app
