/*
 * Checks what AddBetMembers writes into the stats, from counters in BetCounts and from balls
 * placed in a scene. The counters are static and shared by the whole process, and the expected
 * figures are exact, so each test relies on finding them cleared when it starts.
 */
#include "app/BetStats.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "game/betgame/BetCounts.h"
#include "game/betgame/BetSeeSaw.h"
#include "game/state/Globals.h"
#include "support/GameFixture.h"

namespace zorvex::app {
namespace {

using game::BetCounts;
using BETGAME = game::BetSeeSaw::BETGAME;

class BetStats : public testing::GameFixture {
 protected:
  // The ordered kind of JSON keeps members as they were written, which lets a test check their
  // order. The scene may be null.
  nlohmann::ordered_json Written(const Scene* scene) {
    nlohmann::ordered_json stats;
    AddBetMembers(scene, stats);
    return stats;
  }
  // The tag is what makes this a ball in play, not the object's name.
  void LetGoABall(Scene& scene) { scene.CreateObject("Ball").SetTag(game::Globals::TAG_LOTTARY_BALL); }
};

TEST_F(BetStats, HoldTheRoundsTheCoinsTheLandingsByKindAndRoundAndTheChances) {
  BetCounts::rounds = 12;
  BetCounts::staked = 150;
  BetCounts::won = 95;
  // The second index is the round counted from zero: [0] comes out as R1 and [4] as R5.
  BetCounts::landings[static_cast<size_t>(BETGAME::NEXT)][0] = 7;
  BetCounts::landings[static_cast<size_t>(BETGAME::X10)][4] = 2;
  BetCounts::ballsDropped = 30;
  BetCounts::chancesWon = 2;
  BetCounts::chancesPlayed = 1;
  const nlohmann::ordered_json stats = Written(world.scene);
  EXPECT_EQ(stats.at("betRounds"), 12);
  EXPECT_EQ(stats.at("betStaked"), 150);
  EXPECT_EQ(stats.at("betWon"), 95);
  EXPECT_EQ(stats.at("betPockets"),
            nlohmann::ordered_json::parse(R"({"NEXT": {"R1": 7, "R2": 0, "R3": 0, "R4": 0, "R5": 0},
                                              "X10": {"R1": 0, "R2": 0, "R3": 0, "R4": 0, "R5": 2}})"));
  EXPECT_EQ(stats.at("betBallsDropped"), 30);
  EXPECT_EQ(stats.at("betJackpotChances"), nlohmann::ordered_json::parse(R"({"won": 2, "played": 1, "jackpots": 0})"));
}

// A win counts for the bet in force when it is paid, which is the bet its
// round was staked with: the bet cannot change while a ball is in play.
TEST_F(BetStats, HoldTheStakesAndWinsOfEachBetSmallestFirst) {
  BetCounts::CountStake(30);
  BetCounts::CountWin(30, 90);
  BetCounts::CountStake(100);
  BetCounts::CountStake(30);
  BetCounts::CountWin(100, 1000);
  const nlohmann::ordered_json stats = Written(world.scene);
  // Compared as text because the order matters: sorted as strings, "100" would come before "30".
  EXPECT_EQ(stats.at("betByBet").dump(),
            R"({"30":{"rounds":2,"staked":60,"won":90},"100":{"rounds":1,"staked":100,"won":1000}})");
  EXPECT_EQ(stats.at("betRounds"), 3) << "the totals count the same";
  EXPECT_EQ(stats.at("betStaked"), 160);
  EXPECT_EQ(stats.at("betWon"), 1090);
}

TEST_F(BetStats, CountTheBallsInPlayOnlyInTheBetGame) {
  LetGoABall(*world.scene);
  EXPECT_EQ(Written(world.scene).at("betBallsInPlay"), 0) << "a scene of another name";
  Scene& bet = world.runtime.StartEmptyScene("BetGame");
  LetGoABall(bet);
  LetGoABall(bet);
  // Carries the other ball tag, so the count stays at 2 and not 3.
  bet.CreateObject("Settled").SetTag(game::Globals::TAG_BALL);
  EXPECT_EQ(Written(&bet).at("betBallsInPlay"), 2);
  // With no scene the member is still written, as 0.
  EXPECT_EQ(Written(nullptr).at("betBallsInPlay"), 0);
}

}  // namespace
}  // namespace zorvex::app
