/*
 * Checks who hears a Property change and in which order. The fixture lends its log to the rule
 * through a file-wide pointer, and followers made by Note write to the same log, so one list shows
 * rule and followers interleaved. The tests then change the property and compare the log, the
 * listener count or both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Property.h"

namespace zorvex {
namespace {

// A rule that clamps to 100 and notes its own side effect, so the tests can
// see what a follower hears and in which order beside the rule.
std::vector<std::string>* heard = nullptr;

struct CappedRule {
  static int32_t Clamp(int32_t v) { return v > 100 ? 100 : v; }
  static void Changed(int32_t v) {
    if (heard) heard->push_back("rule " + std::to_string(v));
  }
};

class ChangeNoticeTest : public ::testing::Test {
 protected:
  // The rule's functions are static and cannot see the fixture, hence the pointer. TearDown clears
  // it before log is destroyed.
  void SetUp() override { heard = &log; }
  void TearDown() override { heard = nullptr; }

  ChangeNotice<int32_t>::Listener Note(std::string who) {
    return [this, who](int32_t v) { log.push_back(who + " " + std::to_string(v)); };
  }

  std::vector<std::string> log;
  Property<int32_t, CappedRule> value{0};
};

TEST_F(ChangeNoticeTest, FollowersHearTheStoredValueAfterTheRuleInTheOrderTheySubscribed) {
  auto first = value.changed.Subscribe(Note("first"));
  auto second = value.changed.Subscribe(Note("second"));
  value = 250;
  // Works from the stored value, not the assigned one: 250 was clamped to 100, so this gives 99.
  value -= 1;
  EXPECT_EQ(log, (std::vector<std::string>{"rule 100", "first 100", "second 100", "rule 99", "first 99",
                                           "second 99"}));
}

TEST_F(ChangeNoticeTest, AFollowerStopsHearingWhenItsSubscriptionGoes) {
  auto kept = value.changed.Subscribe(Note("kept"));
  {
    auto dropped = value.changed.Subscribe(Note("dropped"));
    value = 1;
  }
  value = 2;
  EXPECT_EQ(log, (std::vector<std::string>{"rule 1", "kept 1", "dropped 1", "rule 2", "kept 2"}));
  EXPECT_EQ(value.changed.Listeners(), 1u);
}

TEST_F(ChangeNoticeTest, AMovedSubscriptionKeepsListeningAndItsOldPlaceIsEmpty) {
  ChangeNotice<int32_t>::Subscription moved;
  {
    auto original = value.changed.Subscribe(Note("follower"));
    // Had the move not taken the subscription over, the end of this block would end it and the 3
    // below would go unheard.
    moved = std::move(original);
    EXPECT_FALSE(original.Active());
  }
  value = 3;
  EXPECT_TRUE(moved.Active());
  EXPECT_EQ(log, (std::vector<std::string>{"rule 3", "follower 3"}));
  moved = value.changed.Subscribe(Note("replacement"));  // the old one ends
  value = 4;
  EXPECT_EQ(log.back(), "replacement 4");
  EXPECT_EQ(value.changed.Listeners(), 1u);
}

TEST_F(ChangeNoticeTest, AFollowerMayEndAnotherOrSubscribeAnewWhileHearing) {
  ChangeNotice<int32_t>::Subscription later;
  ChangeNotice<int32_t>::Subscription newcomer;
  auto ender = value.changed.Subscribe([&](int32_t v) {
    log.push_back("ender " + std::to_string(v));
    // Ends the follower before its turn, so "later 5" never appears. On 6 this runs again on an
    // ended subscription and must do nothing.
    later.End();
    // Without the check, the change to 6 would replace the newcomer before it was heard.
    if (!newcomer.Active()) newcomer = value.changed.Subscribe(Note("newcomer"));
  });
  later = value.changed.Subscribe(Note("later"));
  value = 5;
  value = 6;
  EXPECT_EQ(log, (std::vector<std::string>{"rule 5", "ender 5", "rule 6", "ender 6", "newcomer 6"}))
      << "the ended follower hears nothing, the newcomer from the next change on";
}

TEST_F(ChangeNoticeTest, AResetWithoutTheRuleTellsNobody) {
  auto follower = value.changed.Subscribe(Note("follower"));
  value.ResetWithoutRule(7);
  EXPECT_EQ(value.Get(), 7);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace zorvex
