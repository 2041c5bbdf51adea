// The three legs of every banner's crossing, step by step: in from the
// right edge in 10 physics steps, a drift across the middle in 101, out to
// the left in 10, then a rest of one second where it stopped.

#include "game/lottery/BannerSlide.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/lottery/BannerFixture.h"
#include "support/CaseNames.h"

namespace zorvex::game {
namespace {

using testing::FIRST_LOOK;

enum class Banner { CHANCE, WIN, BET_WIN };

// One leg of one banner's crossing, given as the places expected on its first step, on its last
// and on the step after it.
struct Leg {
  const char* name;
  Banner banner;
  int firstStep;  // counted from the banner's start; the first look is step 51
  int passes;
  float firstX;
  float lastX;
  float nextX;  // on the step after the leg: the next leg's start, or the rest
};

void PrintTo(const Leg& leg, std::ostream* out) { *out << testing::CaseName(leg.name); }

// The numbers of a banner join up from leg to leg. A chance comes in from 1550 at 150 a step,
// stands at 200 on its tenth pass, and one more move would bring it to 50, where the drift begins.
// A win does the same from 1150 at 110 a step.
const Leg LEGS[] = {
    {"ChanceSlidesIn", Banner::CHANCE, FIRST_LOOK, 10, 1550.0f, 200.0f, 50.0f},
    {"ChanceDrifts", Banner::CHANCE, FIRST_LOOK + 10, 101, 50.0f, -50.0f, -50.0f},
    {"ChanceSlidesOut", Banner::CHANCE, FIRST_LOOK + 111, 10, -50.0f, -1400.0f, -1400.0f},
    {"WinSlidesIn", Banner::WIN, FIRST_LOOK, 10, 1150.0f, 160.0f, 50.0f},
    {"WinDrifts", Banner::WIN, FIRST_LOOK + 10, 101, 50.0f, -50.0f, -50.0f},
    {"WinSlidesOut", Banner::WIN, FIRST_LOOK + 111, 10, -50.0f, -1040.0f, -1040.0f},
    {"BetWinSlidesIn", Banner::BET_WIN, FIRST_LOOK, 10, 1150.0f, 160.0f, 50.0f},
    {"BetWinDrifts", Banner::BET_WIN, FIRST_LOOK + 10, 101, 50.0f, -50.0f, -50.0f},
    {"BetWinSlidesOut", Banner::BET_WIN, FIRST_LOOK + 111, 10, -50.0f, -1040.0f, -1040.0f},
};

class Crossings : public testing::BannerFixture {
 protected:
  // Items queued before the banner starts; its place after each step, from step 1.
  std::vector<Vector3> Crossing(Banner banner, int steps, int items = 1) {
    // Set by the case below that matches; a new kind of banner needs a case of its own, or the
    // loop would follow a null pointer.
    Component* shown = nullptr;
    switch (banner) {
      case Banner::CHANCE:
        shown = &testing::AddChanceBanner(*world.scene);
        for (int i = 0; i < items; ++i) ChanceInfo::chanceBuf.push_back(ChanceInfo::CHANCE_SPRITE_ID::VOXEL);
        break;
      case Banner::WIN:
        shown = &testing::AddWinBanner(*world.scene);
        for (int i = 0; i < items; ++i) WinInfo::winBuf.push_back(75);
        break;
      case Banner::BET_WIN:
        shown = &testing::AddBetWinBanner(*world.scene);
        for (int i = 0; i < items; ++i) WinInfo2::winBuf.push_back(60);
        break;
    }
    // The one element put in at the start stands for step 0, so trace[51] is the place after the
    // 51st step.
    std::vector<Vector3> trace{{}};  // index = steps run
    for (int step = 1; step <= steps; ++step) {
      world.RunSteps(1);
      trace.push_back(shown->GetTransform().LocalPosition());
    }
    return trace;
  }
};

class BannerLegs : public Crossings, public ::testing::WithParamInterface<Leg> {};

TEST_P(BannerLegs, MovesOnceAPhysicsStepEvenlyBetweenItsEnds) {
  const Leg& leg = GetParam();
  // The first step counts as a pass: a slide in of 10 passes from step 51 ends on step 60.
  const int last = leg.firstStep + leg.passes - 1;
  // Runs past the end of the leg so that the step after it is in the trace too.
  const std::vector<Vector3> trace = Crossing(leg.banner, last + testing::SECOND + 2);
  EXPECT_NEAR(trace[static_cast<size_t>(leg.firstStep)].x, leg.firstX, 1e-3f);
  EXPECT_NEAR(trace[static_cast<size_t>(last)].x, leg.lastX, 1e-3f);
  EXPECT_NE(trace[static_cast<size_t>(leg.firstStep - 1)].x, leg.firstX) << "the leg begins on its first step";
  // Ten places have nine moves between them, hence the minus one: (200 - 1550) / 9 = -150 for the
  // chance's slide in, and -100 / 100 = -1 for a drift.
  const float perStep = (leg.lastX - leg.firstX) / static_cast<float>(leg.passes - 1);
  for (int step = leg.firstStep + 1; step <= last; ++step)
    EXPECT_NEAR(trace[static_cast<size_t>(step)].x - trace[static_cast<size_t>(step - 1)].x, perStep, 1e-3f)
        << "step " << step;
  EXPECT_NEAR(trace[static_cast<size_t>(last + 1)].x, leg.nextX, 1e-3f)
      << "the leg is over after " << leg.passes << " passes";
  for (int step = leg.firstStep; step <= last; ++step) {
    EXPECT_EQ(trace[static_cast<size_t>(step)].y, 0.0f) << "the banner's bar sets its height";
    EXPECT_EQ(trace[static_cast<size_t>(step)].z, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Legs, BannerLegs, ::testing::ValuesIn(LEGS));

// Where a banner starts its showing and where it stands between two showings.
struct Rest {
  const char* name;
  Banner banner;
  float edge;
  float restX;
};

void PrintTo(const Rest& rest, std::ostream* out) { *out << testing::CaseName(rest.name); }

const Rest RESTS[] = {
    {"Chance", Banner::CHANCE, 1550.0f, -1400.0f},
    {"Win", Banner::WIN, 1150.0f, -1040.0f},
    {"BetWin", Banner::BET_WIN, 1150.0f, -1040.0f},
};

class BannerRest : public Crossings, public ::testing::WithParamInterface<Rest> {};

TEST_P(BannerRest, RestsWhereItLeftForOneSecondThenTakesTheNextItem) {
  const Rest& rest = GetParam();
  // The crossing is 10 + 101 + 10 = 121 steps, so one that starts on step 51 ends on step 171.
  const int lastOut = FIRST_LOOK + testing::CROSSING - 1;
  // The next showing starts 121 + 50 = 171 steps after the first, on step 222.
  const int nextStart = FIRST_LOOK + testing::ONE_BANNER;
  // Two items are queued, as without a second one the banner would have no next start to check.
  const std::vector<Vector3> trace = Crossing(rest.banner, nextStart + 1, 2);
  // Covers steps 171 to 221, from the last move out to the step before the next showing, so a
  // drift or an early return during the rest would be caught.
  for (int step = lastOut; step < nextStart; ++step)
    EXPECT_NEAR(trace[static_cast<size_t>(step)].x, rest.restX, 1e-3f) << "step " << step;
  // Compared exactly: a showing puts the banner at the edge outright, with no sum of moves behind
  // it.
  EXPECT_EQ(trace[static_cast<size_t>(nextStart)].x, rest.edge) << "121 steps and a second after the first";
}

INSTANTIATE_TEST_SUITE_P(Banners, BannerRest, ::testing::ValuesIn(RESTS));

}  // namespace
}  // namespace zorvex::game
