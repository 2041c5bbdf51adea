/*
 * Checks which command-line flags the browser build accepts from a page's query string. Each
 * PageLink holds the arguments and the flag expected in the refusal, and BrowserRefusal answers
 * with an empty string when it takes them all. A separate test compares BrowserFlags with
 * DeclaredFlags, so the two lists cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace zorvex::app {
namespace {

struct PageLink {
  std::string name;  // how the case shows in a test run
  std::vector<std::string> args;  // as the page makes them from its query string
  std::string refused;            // the flag named in the refusal; empty: the link is taken
};

void PrintTo(const PageLink& link, std::ostream* out) { *out << link.name; }

class BrowserLinks : public ::testing::TestWithParam<PageLink> {};

TEST_P(BrowserLinks, TakeTheFlagsThatMeanSomethingInABrowserAndNameTheFirstThatDoesNot) {
  const std::string refusal = BrowserRefusal(GetParam().args);
  if (GetParam().refused.empty()) {
    EXPECT_EQ(refusal, "");
    return;
  }
  // The quotes make the whole flag name match: 'window' would not be found inside a longer quoted
  // name. For two unwelcome flags, --replay then --screenshot, the first is expected.
  EXPECT_NE(refusal.find("'" + GetParam().refused + "'"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("scene"), std::string::npos) << "the refusal lists what the page takes: " << refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Links, BrowserLinks,
    ::testing::Values(PageLink{"no_query", {}, ""},
                      PageLink{"straight_to_the_table", {"--scene", "MainGame", "--side", "0.5", "--seed", "3"}, ""},
                      PageLink{"switches_and_counts", {"--debug", "--no-ads", "--lotteries", "first=1", "--bet-chances", "2"}, ""},
                      PageLink{"a_value_that_looks_like_a_flag_name", {"--scene", "headless"}, ""},
                      PageLink{"headless", {"--headless", "--seed", "3"}, "headless"},
                      PageLink{"files_of_the_machine", {"--seed", "3", "--data-dir", "/tmp/x"}, "data-dir"},
                      PageLink{"first_of_two_is_named", {"--replay", "r.zrp", "--screenshot", "x.png"}, "replay"},
                      PageLink{"window_size", {"--window", "100x100"}, "window"},
                      PageLink{"misspelt", {"--seeed", "3"}, "seeed"}));

// BrowserFlags gives names without dashes while the declarations carry them, so "--" is put in
// front before the search. A flag renamed in one list only fails here.
TEST(BrowserLinks, EveryFlagThePageTakesIsOneTheCommandLineDeclares) {
  std::vector<std::string> declared;
  for (const FlagDeclaration& flag : DeclaredFlags())
    for (const std::string& name : flag.names) declared.push_back(name);
  for (const std::string& flag : BrowserFlags())
    EXPECT_NE(std::find(declared.begin(), declared.end(), "--" + flag), declared.end()) << flag;
}

}  // namespace
}  // namespace zorvex::app
