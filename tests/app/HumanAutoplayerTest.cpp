// The human-like simulated player: it plays (presses at mid-height, held for
// a good part of the time), in holds of very different lengths, with breaks
// and some holds at the screen's edges; it lets go while a bonus game has
// the table and comes back late; the same seed gives the same hands.

#include "app/HumanAutoplayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "game/state/LotteryQueue.h"

namespace zorvex::app {
namespace {

// Drives a simulated player frame by frame through the real Pointer and judges it by the events
// and held state the pointer reports. Play steps the player and records into a Played, which
// RunLengths then turns into hold and rest lengths in seconds. The screen size, the pointer and
// the current lottery are shared static state, so the fixture sets the first two up and clears the
// last two for the next test.
constexpr double FRAME = 1.0 / 60.0;
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// What the hands did, frame by frame, as the pointer read it.
struct Played {
  std::vector<PointerEvent> events;
  std::vector<bool> held;  // by frame
  double Seconds() const { return static_cast<double>(held.size()) * FRAME; }
};

class HumanAutoplayerTest : public ::testing::Test {
 protected:
  // The size must be set before a player runs, because the position checks below are worked out
  // from WIDTH and HEIGHT.
  HumanAutoplayerTest() {
    Screen::SetSize(WIDTH, HEIGHT);
    Pointer::Reset();
  }
  // A lottery left at VOXEL, or a press left down, would otherwise carry over into the next test.
  ~HumanAutoplayerTest() override {
    Pointer::Reset();
    game::LotteryQueue::nowLottary = game::LOTTARY::NULL_LOTTARY;
  }

  // Appends to what is already recorded. The player acts first and the pointer latches next, so
  // what is read afterwards belongs to the frame just stepped. 60 seconds give 3600 frames.
  static void Play(HumanAutoplayer& player, double seconds, Played& played) {
    const auto frames = static_cast<int>(seconds / FRAME);
    for (int i = 0; i < frames; ++i) {
      player.BeforeFrame(FRAME);
      Pointer::LatchFrame();
      for (const PointerEvent& e : Pointer::FrameEvents()) played.events.push_back(e);
      played.held.push_back(Pointer::IsPressed());
    }
  }

  // The lengths of the runs of frames with the pointer down (held) or up.
  static std::vector<double> RunLengths(const Played& played, bool held) {
    std::vector<double> lengths;
    int run = 0;
    for (bool h : played.held) {
      if (h == held) {
        ++run;
      } else if (run > 0) {
        lengths.push_back(run * FRAME);
        run = 0;
      }
    }
    // A run still open at the last frame has no change of state to end it, so it is added here,
    // cut short by the end of the recording.
    if (run > 0) lengths.push_back(run * FRAME);
    return lengths;
  }
};

TEST_F(HumanAutoplayerTest, PlaysInHoldsOfVeryDifferentLengthsWithBreaksAndSomeHoldsAtTheEdges) {
  HumanAutoplayer player(3);
  Played played;
  Play(player, 30.0 * 60.0, played);

  const auto heldShare = static_cast<double>(std::count(played.held.begin(), played.held.end(), true)) /
                         static_cast<double>(played.held.size());
  EXPECT_GT(heldShare, 0.4) << "it plays for most of the half hour";
  EXPECT_LT(heldShare, 0.9) << "and lets go now and then";

  const std::vector<double> holds = RunLengths(played, true);
  // Stops here on too few holds, so the minimum and maximum below never read from an empty list.
  ASSERT_GT(holds.size(), 100u);
  EXPECT_LT(*std::min_element(holds.begin(), holds.end()), 1.0) << "short holds";
  EXPECT_GT(*std::max_element(holds.begin(), holds.end()), 8.0) << "and long ones";

  const std::vector<double> rests = RunLengths(played, false);
  const auto breaks = std::count_if(rests.begin(), rests.end(),
                                    [](double s) { return s >= HumanAutoplayer::BREAK_MIN; });
  EXPECT_GE(breaks, 4) << "a break every two to seven minutes";
  // The count from outside agrees with the player's own only while ordinary rests stay shorter
  // than BREAK_MIN.
  EXPECT_EQ(static_cast<uint64_t>(breaks), player.Breaks());
  EXPECT_LE(*std::max_element(rests.begin(), rests.end()), HumanAutoplayer::BREAK_MAX + 1.0);

  int atTheEdges = 0;
  for (const PointerEvent& e : played.events) {
    EXPECT_FLOAT_EQ(e.position.y, 0.5f * HEIGHT) << "every press at mid-height, away from the hidden command";
    // Only DOWN counts, so a hold is counted once however many events it has. On the 540-wide
    // screen the edges are x below 37.8 and above 502.2.
    if (e.kind == PointerEvent::Kind::DOWN && (e.position.x < 0.07f * WIDTH || e.position.x > 0.93f * WIDTH))
      ++atTheEdges;
  }
  EXPECT_GT(atTheEdges, 0);
  EXPECT_EQ(static_cast<uint64_t>(atTheEdges), player.EdgeHolds());
  EXPECT_LT(atTheEdges, static_cast<int>(holds.size()) / 4) << "a miss now and then, not the rule";
}

TEST_F(HumanAutoplayerTest, LetsGoWhileABonusGameHasTheTableAndComesBackLate) {
  HumanAutoplayer player(5);
  Played before;
  Play(player, 60.0, before);
  game::LotteryQueue::nowLottary = game::LOTTARY::VOXEL;
  Played during;
  Play(player, 20.0, during);
  EXPECT_EQ(std::count(during.held.begin(), during.held.end(), true), 0) << "nothing held in the bonus game";
  game::LotteryQueue::nowLottary = game::LOTTARY::NULL_LOTTARY;
  Played after;
  Play(player, 30.0, after);
  const auto firstHeld = std::find(after.held.begin(), after.held.end(), true);
  ASSERT_NE(firstHeld, after.held.end()) << "it comes back to the table";
  // The index of the first held frame is the number of frames waited: index 90 is 1.5 s. The
  // bounds allow one frame either way.
  const double waited = static_cast<double>(firstHeld - after.held.begin()) * FRAME;
  EXPECT_GE(waited, HumanAutoplayer::COMEBACK_MIN - FRAME);
  EXPECT_LE(waited, HumanAutoplayer::COMEBACK_MAX + FRAME);
}

TEST_F(HumanAutoplayerTest, TheSameSeedGivesTheSameHandsAndAnotherSeedOthers) {
  auto eventsOf = [](uint64_t seed) {
    // Clears the previous run's pointer state, so the seed is the only thing that differs between
    // runs.
    Pointer::Reset();
    HumanAutoplayer player(seed);
    Played played;
    Play(player, 300.0, played);
    return played.events;
  };
  // Compares kinds and exact positions in order, and lists of different lengths are unequal. The
  // frame an event fell on is not compared.
  auto same = [](const std::vector<PointerEvent>& a, const std::vector<PointerEvent>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PointerEvent& x, const PointerEvent& y) {
      return x.kind == y.kind && x.position.x == y.position.x && x.position.y == y.position.y;
    });
  };
  const std::vector<PointerEvent> first = eventsOf(11);
  EXPECT_TRUE(same(first, eventsOf(11)));
  EXPECT_FALSE(same(first, eventsOf(12)));
}

}  // namespace
}  // namespace zorvex::app
