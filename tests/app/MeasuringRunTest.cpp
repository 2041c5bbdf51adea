#include <gtest/gtest.h>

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
  for (const char* key : {"\"scene\": \"MainGame\"", "\"state\"", "\"coins\"", "\"winCoins\"", "\"slotStock\"",
                          "\"fieldBall\"", "\"slotMode\"", "\"side\"", "\"coinsOnTable\"", "\"ballsOnTable\"",
                          "\"coinsDropped\"", "\"payoutCoinsFed\"", "\"jackpotCoinsShowered\"", "\"coinsRestored\"",
                          "\"coinsCredited\"", "\"coinsLostSide\"", "\"ballsCredited\"", "\"ballsRemoved\"",
                          "\"physicsSteps\": 500", "\"stepMsMean\"", "\"stepMsP95\""})
    EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
  EXPECT_EQ(json.find("\"coinsDropped\": 0,"), std::string::npos) << "the autoplayer dropped coins";
}

}  // namespace
}  // namespace zorvex::app
