#pragma once
// The bonus fields' games on the lottery fixture, without their fields'
// shapes: a lottery ball that is a tagged object, pockets that are plain
// objects whose ball entries the tests make by hand, and a way to run a
// bonus sequence under a host and see when it ends. The lottery queue is
// held (as by a pending jackpot shower), so what a game queues stays to be
// seen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/sequence/Waits.h"
#include "game/lottery/LotteryFixture.h"
#include "game/state/Globals.h"
#include "game/table/InsertCoin.h"

namespace zorvex::testing {

class BonusFixture : public LotteryFixture {
 protected:
  BonusFixture() {
    Resources::Register("Test/LotteryBall", [this](Scene& scene) -> Object& {
      Object& made = scene.CreateObject("LotteryBall");
      made.SetTag(game::Globals::TAG_LOTTARY_BALL);
      balls.push_back(made);
      return made;
    });
    Resources::Register("Test/Sparkle", [this](Scene& scene) -> Object& {
      ++sparkles;
      return scene.CreateObject("Sparkle");
    });
    lotteryBall = Resources::Load("Test/LotteryBall");
    sparkle = Resources::Load("Test/Sparkle");
    world.RunSteps(1);  // the lottery manager registers itself
    game::InsertCoin::isJackpot = true;
  }

  // Runs `game` under the host; `ended` turns true once it has.
  void Run(Sequence game) { winner->StartSequence(Track(std::move(game))); }
  Sequence Track(Sequence game) {
    co_await game;
    ended = true;
  }
  // The newest lottery ball, which a pocket is then told has entered it.
  Object& LastBall() { return *balls.back().Get(); }

  const Template* lotteryBall = nullptr;
  const Template* sparkle = nullptr;
  std::vector<ObjectRef> balls;
  int sparkles = 0;
  bool ended = false;
};

}  // namespace zorvex::testing
