#pragma once
// Queues the lotteries that a measuring run asked for (Startup::lottery
// Requests), through the lottery manager's debug entry points, once the
// table has opened.
//
// They are fed a few at a time rather than all at once: every icon in the
// column walks up a place each time the head leaves, so a column of five
// hundred icons would spend most of a run closing up. The next request goes
// in whenever fewer than MAX_WAITING icons wait; the kinds take turns, first
// lotteries, voxel lotteries, jackpot chances, until each count is spent.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zorvex::game {

class LottaryManager;

class RequestedLotteries : public Component {
 public:
  static constexpr size_t MAX_WAITING = 3;

  // Settings, from the scene.
  Ref<LottaryManager> lotManager;

  void Start() override;
  void FixedUpdate() override;

  // Still to be queued, by kind: first, voxel, jackpot chance.
  const std::array<int, 3>& Left() const { return left; }

 private:
  std::array<int, 3> left{};
  size_t nextKind = 0;
};

}  // namespace zorvex::game
