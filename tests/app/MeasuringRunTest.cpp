#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "engine/platform/Storage.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

// A short autoplayed table run: the figures come out as JSON, and the end of
// the run saves both files as a pause would.
TEST(MeasuringRun, WritesItsFiguresAndSavesLikeAPause) {
  testing::TempDirectory dir;
  const std::string stats = dir.Path() + "/stats.json";
  auto result = testing::RunZorvex("--headless --scene MainGame --autoplay --seconds 10 --data-dir " + dir.Path() +
                                   " --stats " + stats);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_TRUE(Storage::Exists(dir.Path() + "/MainData.dat"));
  EXPECT_TRUE(Storage::Exists(dir.Path() + "/FieldBall.dat"));

  std::ifstream in(stats);
  std::stringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  // Matched as text, so the space after each colon counts. Ten seconds of play at 50 physics steps
  // a second give exactly 500 steps.
  for (const char* key : {"\"scene\": \"MainGame\"", "\"state\"", "\"coins\"", "\"winCoins\"", "\"slotStock\"",
                          "\"fieldBall\"", "\"slotMode\"", "\"side\"", "\"coinsOnTable\"", "\"ballsOnTable\"",
                          "\"coinsDropped\"", "\"payoutCoinsFed\"", "\"jackpotCoinsShowered\"", "\"coinsRestored\"",
                          "\"coinsCredited\"", "\"coinsLostSide\"", "\"ballsCredited\"", "\"ballsRemoved\"",
                          "\"physicsSteps\": 500", "\"stepMsMean\"", "\"stepMsP95\""})
    EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
  EXPECT_EQ(json.find("\"coinsDropped\": 0,"), std::string::npos) << "the autoplayer dropped coins";

  // The last argument turns exceptions off: a parse error gives a discarded value, so the next
  // check can fail with the text printed.
  const nlohmann::json figures = nlohmann::json::parse(json, nullptr, false);
  ASSERT_FALSE(figures.is_discarded()) << "not valid JSON: " << json;
  for (const char* key : {"playerCoinsLanded", "playerCoinsMissed", "playerCoinsLandedShare", "mostCoinsOnTable",
                          "returnShareAfterWarmUp", "coinsStuck"})
    EXPECT_TRUE(figures.contains(key)) << "the table watch's " << key;
}

}  // namespace
}  // namespace zorvex::app

namespace zorvex::app {
namespace {

// Uses EXPECT because ASSERT cannot return from a function with a result; a failed read comes back
// as empty bytes.
Bytes TableAfterARun(const std::string& dir, int seed) {
  auto result = testing::RunZorvex("--headless --scene MainGame --autoplay --seconds 5 --seed " + std::to_string(seed) +
                                   " --data-dir " + dir);
  EXPECT_EQ(result.exitCode, 0) << result.output;
  std::string error;
  auto bytes = Storage::ReadAll(dir + "/FieldBall.dat", error);
  EXPECT_TRUE(bytes) << error;
  return bytes ? *bytes : Bytes{};
}

// The same seed and the same (simulated) player give the same table, to the bit:
// the saved table holds every coin's position, angles and velocity.
TEST(Determinism, TheSameSeedGivesTheSameTableBitForBit) {
  // Each run gets its own directory, so none starts from another's saves.
  testing::TempDirectory first, second, other;
  const Bytes a = TableAfterARun(first.Path(), 5);
  const Bytes b = TableAfterARun(second.Path(), 5);
  // More than 7216 bytes are required first, since two empty results would also compare equal.
  ASSERT_GT(a.size(), 16u + 72u * 100u) << "a table full of coins";
  EXPECT_EQ(a, b);
  EXPECT_NE(TableAfterARun(other.Path(), 6), a) << "another seed plays another game";
}

}  // namespace
}  // namespace zorvex::app

namespace zorvex::app {
namespace {

nlohmann::json StatsOf(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

int64_t Worth(const nlohmann::json& counts, std::initializer_list<std::pair<const char*, int64_t>> prizes) {
  int64_t coins = 0;
  for (const auto& [name, value] : prizes) coins += counts.at(name).get<int64_t>() * value;
  return coins;
}

// The human-like player on a table that plays a lottery of each kind: it
// drops coins, and every coin paid into the payout queue is tallied for the
// prize that paid it, so that the queue at the end adds up to the coin.
TEST(MeasuringRun, TalliesEveryPrizeBySourceAndThePayoutQueueAddsUp) {
  testing::TempDirectory dir;
  const std::string stats = dir.Path() + "/stats.json";
  auto result = testing::RunZorvex("--headless --scene MainGame --autoplay --player human --seed 2 --seconds 90"
                                   " --lotteries first=1,voxel=1,jackpot=1 --data-dir " + dir.Path() +
                                   " --stats " + stats);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const nlohmann::json s = StatsOf(stats);
  ASSERT_FALSE(s.is_discarded());
  EXPECT_EQ(s.at("settings").at("player"), "human");
  EXPECT_GT(s.at("coinsDropped").get<int64_t>(), 0) << "the human player plays";

  const nlohmann::json& paid = s.at("payouts");
  int64_t sum = 0;
  for (const char* source : {"slot", "firstLottery", "voxel", "treasure", "jackpotChance", "jackpot", "debug"})
    sum += paid.at(source).get<int64_t>();
  EXPECT_EQ(paid.at("total").get<int64_t>(), sum);
  EXPECT_EQ(s.at("state").at("winCoins").get<int64_t>(),
            150 + sum - s.at("payoutCoinsFed").get<int64_t>() - s.at("jackpotCoinsShowered").get<int64_t>())
      << "the first start's 150, every prize, less what was fed and showered";

  // Each source against the prizes counted where they were won.
  EXPECT_EQ(paid.at("firstLottery"), Worth(s.at("firstLotteryPrizes"), {{"WIN5", 5}, {"WIN10", 10}, {"WIN50", 50}}));
  EXPECT_EQ(paid.at("voxel"), Worth(s.at("voxelPockets"), {{"WIN50", 50}, {"WIN75", 75}}));
  EXPECT_EQ(paid.at("jackpotChance"), Worth(s.at("jackpotPockets"), {{"WIN100", 100}, {"WIN200", 200}}));
  EXPECT_EQ(paid.at("jackpot"), s.at("jackpotCoinsPaid"));
  EXPECT_EQ(paid.at("treasure"), s.at("treasureGames").at("paidTotal"));
  EXPECT_EQ(paid.at("debug"), 0);
  int64_t slotWins = 0;
  for (const auto& [mode, results] : s.at("slotSpins").items())
    slotWins += Worth(results, {{"WIN5", 5}, {"WIN10", 10}, {"WIN20", 20}, {"WIN30", 30}});
  // A spin pays once its lamp has stopped: one drawn at the end may not have yet.
  EXPECT_LE(paid.at("slot").get<int64_t>(), slotWins);
  EXPECT_GE(paid.at("slot").get<int64_t>(), slotWins - 30);
  EXPECT_GT(s.at("lotteries").at("PIXEL_JPC").at("ended").get<int64_t>(), 0) << "the jackpot chance was played";
}

TEST(Determinism, TheHumanPlayerPlaysTheSameGameForTheSameSeed) {
  auto hashOf = [](int seed) {
    testing::TempDirectory dir;
    const std::string stats = dir.Path() + "/stats.json";
    auto result = testing::RunZorvex("--headless --scene MainGame --autoplay --player human --seconds 6 --seed " +
                                     std::to_string(seed) + " --data-dir " + dir.Path() + " --stats " + stats);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const nlohmann::json s = StatsOf(stats);
    return s.is_discarded() ? std::string() : s.at("stateHash").get<std::string>();
  };
  // (The unit tests show that another seed gives other hands.)
  const std::string first = hashOf(4);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(hashOf(4), first);
}

}  // namespace
}  // namespace zorvex::app
