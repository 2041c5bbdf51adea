// The measuring flag that opens the bet game with jackpot chances owed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace zorvex::app {
namespace {

// Covers both ends of the range and a value inside it; without the flag no chances are owed.
TEST(BetChancesFlag, TakesANumberOfChancesFromZeroToTen) {
  for (const char* n : {"0", "2", "10"}) {
    const ParseResult parsed = ParseCommandLine({"--bet-chances", n});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->betChances, std::stoi(n));
  }
  EXPECT_EQ(ParseCommandLine({}).options->betChances, 0);
}

// 11 and -1 lie just outside the range, and the empty string holds no number; the message has to
// name the flag each time.
TEST(BetChancesFlag, RefusesWhatIsNotACountOfChancesAndSaysWhy) {
  for (const char* bad : {"11", "-1", "two", ""}) {
    const ParseResult parsed = ParseCommandLine({"--bet-chances", bad});
    EXPECT_FALSE(parsed.options) << bad;
    EXPECT_NE(parsed.error.find("--bet-chances"), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace zorvex::app
