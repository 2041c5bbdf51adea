/*
 * Runs the game headless as a separate program with the autoplayer, then judges it by the files it
 * leaves behind. One test reads the figures written through --stats, first as raw text and then as
 * parsed JSON, and checks that both save files exist. The other plays the table three times
 * through TableAfterARun and compares the saved bytes: equal for equal seeds, different for
 * another seed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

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
