// The layout check: parts inside the screen and its safe area, and no part
// covering another the player must see; and the layout file it reads.

#include "app/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/LayoutFile.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

namespace zorvex::app {
namespace {

using Kind = LayoutPart::Kind;

// Checks the layout rules on hand-made 1080x2340 screens, the projection of a ball to its screen
// box, and the layout file's writing and reading. Rectangles are x, y, width and height in pixels,
// with y running down from the top, and the safe area is the whole screen unless a case narrows
// it. The rule tests are tables: a case holds a layout and the exact messages expected, and an
// empty list means the layout passes. BallOnScreen gives the kind of box that CheckBallInView
// takes, and no box stands for a ball behind the camera.
FrameLayout Screen1080x2340(std::vector<PlacedPart> parts, ScreenRect safe = {0, 0, 1080, 2340}) {
  return {1080, 2340, safe, std::move(parts)};
}

// One layout with its full list of expected messages. The lists are compared whole, so a missing,
// extra or reordered message fails the case.
struct CheckCase {
  const char* name;
  FrameLayout layout;
  std::vector<std::string> problems;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << zorvex::testing::CaseName(c.name); }

class LayoutCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(LayoutCheck, NamesTheSizeAndThePartsOfEachProblem) {
  EXPECT_EQ(CheckLayout(GetParam().layout), GetParam().problems);
}

// Covers x 40 to 480 and y 100 to 250. The overlap, notch and ball cases below are placed against
// these edges, so moving it changes what they test.
const PlacedPart COINS{"COINS counter", Kind::HUD, {40, 100, 440, 150}};
// Covers x 948 to 1068 and y 100 to 220, so a card starting at (1000, 180) lies partly under it.
const PlacedPart MENU{"menu button", Kind::HUD, {948, 100, 120, 120}};

// Edges are judged by kind too. The voxel tray may pass the side (900 + 400 = 1300), but the
// playfield may not. A pocket marked true, out of play, may cross either side but not the top; in
// play it may cross neither. A banner may slide in from the side, yet its bottom is still held to
// the safe area: 2060 + 260 = 2320 is past 96 + 2196 = 2292. The counter at y 100 is above a safe
// area starting at 120, and moved to 130 it passes.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutCheck,
    ::testing::Values(
        CheckCase{"counters apart", Screen1080x2340({COINS, {"PAYOUT counter", Kind::HUD, {600, 100, 340, 150}}}), {}},
        CheckCase{"counter over a pocket",
                  Screen1080x2340({COINS, {"first lottery pocket 2", Kind::POCKET, {400, 200, 200, 200}}}),
                  {"1080x2340: hud 'COINS counter' overlaps pocket 'first lottery pocket 2'"}},
        CheckCase{"menu button over a card",
                  Screen1080x2340({MENU, {"slot card 6", Kind::CARD, {1000, 180, 80, 150}}}),
                  {"1080x2340: hud 'menu button' overlaps card 'slot card 6'"}},
        CheckCase{"banner over the pockets it waits on",
                  Screen1080x2340({{"voxel pocket 0", Kind::POCKET, {300, 1200, 100, 80}},
                                   {"ChanceInfo", Kind::BANNER, {100, 1100, 800, 260}}}),
                  {"1080x2340: pocket 'voxel pocket 0' overlaps banner 'ChanceInfo'"}},
        CheckCase{"banner over a field", Screen1080x2340({{"voxel tray", Kind::FIELD, {200, 700, 700, 900}},
                                                          {"WinInfo", Kind::BANNER, {100, 1500, 800, 260}}}),
                  {"1080x2340: field 'voxel tray' overlaps banner 'WinInfo'"}},
        CheckCase{"pockets side by side in their field",
                  Screen1080x2340({{"jackpot field", Kind::FIELD, {100, 800, 900, 900}},
                                   {"jackpot pocket 0", Kind::POCKET, {120, 1500, 130, 100}},
                                   {"jackpot pocket 1", Kind::POCKET, {240, 1500, 130, 100}}}),
                  {}},
        CheckCase{"fields beside each other overlapping",
                  Screen1080x2340({{"playfield", Kind::FIELD, {200, 1200, 700, 400}},
                                   {"voxel tray", Kind::FIELD, {850, 1100, 200, 400}}}),
                  {}},
        CheckCase{"cards sharing an edge within the allowance",
                  Screen1080x2340({{"slot card 0", Kind::CARD, {100, 800, 150, 170}},
                                   {"slot card 1", Kind::CARD, {248.5f, 800, 150, 170}}}),
                  {}},
        CheckCase{"cards overlapping by more than the allowance",
                  Screen1080x2340({{"slot card 0", Kind::CARD, {100, 800, 150, 170}},
                                   {"slot card 1", Kind::CARD, {240, 800, 150, 170}}}),
                  {"1080x2340: card 'slot card 0' overlaps card 'slot card 1'"}},
        CheckCase{"card cut off at the side", Screen1080x2340({{"slot card 0", Kind::CARD, {-9.5f, 830, 169, 174}}}),
                  {"1080x2340: card 'slot card 0' reaches off the screen"}},
        CheckCase{"wing passing the screen's edge", Screen1080x2340({{"voxel tray", Kind::FIELD, {900, 900, 400, 600}}}),
                  {}},
        CheckCase{"playfield cut off at both sides", Screen1080x2340({{"playfield", Kind::FIELD, {-10, 1212, 1100, 398}}}),
                  {"1080x2340: field 'playfield' reaches off the screen"}},
        CheckCase{"pocket out of play coming in at the side",
                  Screen1080x2340({{"first lottery pocket 3", Kind::POCKET, {900, 300, 370, 310}, true}}), {}},
        CheckCase{"pocket out of play riding off the other side",
                  Screen1080x2340({{"first lottery pocket 1", Kind::POCKET, {-300, 300, 370, 310}, true}}), {}},
        CheckCase{"pocket in play cut by the side",
                  Screen1080x2340({{"first lottery pocket 2", Kind::POCKET, {900, 300, 370, 310}}}),
                  {"1080x2340: pocket 'first lottery pocket 2' reaches off the screen"}},
        CheckCase{"pocket in play mostly off the side",
                  Screen1080x2340({{"first lottery pocket 2", Kind::POCKET, {-300, 300, 370, 310}}}),
                  {"1080x2340: pocket 'first lottery pocket 2' reaches off the screen"}},
        CheckCase{"pocket in play under a notch at the side",
                  Screen1080x2340({{"bet pocket 4", Kind::POCKET, {40, 900, 300, 200}}}, {96, 0, 888, 2300}),
                  {"1080x2340: pocket 'bet pocket 4' reaches out of the safe area"}},
        CheckCase{"pocket out of play over the top edge",
                  Screen1080x2340({{"first lottery pocket 4", Kind::POCKET, {300, -20, 370, 310}, true}}),
                  {"1080x2340: pocket 'first lottery pocket 4' reaches off the screen"}},
        CheckCase{"pocket over the top edge",
                  Screen1080x2340({{"first lottery pocket 1", Kind::POCKET, {300, -20, 370, 310}}}),
                  {"1080x2340: pocket 'first lottery pocket 1' reaches off the screen"}},
        CheckCase{"banner sliding in under the home bar",
                  Screen1080x2340({{"WinInfo", Kind::BANNER, {700, 2060, 800, 260}}}, {0, 96, 1080, 2196}),
                  {"1080x2340: banner 'WinInfo' reaches out of the safe area"}},
        CheckCase{"counter under the notch", Screen1080x2340({COINS}, {0, 120, 1080, 2186}),
                  {"1080x2340: hud 'COINS counter' reaches out of the safe area"}},
        CheckCase{"counter below the notch", Screen1080x2340({{"COINS counter", Kind::HUD, {40, 130, 440, 150}}},
                                                             {0, 120, 1080, 2186}),
                  {}}));

// A ball play is deciding on: whole on the screen and in its safe area,
// and under no control or banner.
struct BallCase {
  const char* name;
  FrameLayout layout;
  // The ball's box on the screen, given directly so that these cases need no camera.
  ScreenRect ball;
  std::vector<std::string> problems;
};

void PrintTo(const BallCase& c, std::ostream* out) { *out << zorvex::testing::CaseName(c.name); }

class BallInView : public ::testing::TestWithParam<BallCase> {};

TEST_P(BallInView, NamesTheSizeTheBallAndWhatCoversIt) {
  EXPECT_EQ(CheckBallInView(GetParam().layout, "lottery ball", GetParam().ball), GetParam().problems);
}

// Pockets do not count as covering the ball: in the first case the ball spans x 20 to 70 and the
// pocket starts at 60, and it passes. Covering need not be complete: the ball at y 220 to 270 has
// only its top 30 pixels behind the counter, which ends at 250, and is still reported. The ball at
// y 70 is on the screen but above the safe area's top at 96, so the message names the safe area
// and not the screen.
INSTANTIATE_TEST_SUITE_P(
    Balls, BallInView,
    ::testing::Values(
        BallCase{"whole beside its pocket",
                 Screen1080x2340({COINS, MENU, {"first lottery pocket 1", Kind::POCKET, {60, 480, 320, 240}}}),
                 {20, 560, 50, 50}, {}},
        BallCase{"partly off the left edge", Screen1080x2340({COINS, MENU}), {-18, 600, 50, 50},
                 {"1080x2340: the lottery ball reaches off the screen"}},
        BallCase{"under the notch", Screen1080x2340({}, {0, 96, 1080, 2196}), {500, 70, 50, 50},
                 {"1080x2340: the lottery ball reaches out of the safe area"}},
        BallCase{"dropping behind the COINS counter", Screen1080x2340({COINS, MENU}), {200, 220, 50, 50},
                 {"1080x2340: hud 'COINS counter' covers the lottery ball"}},
        BallCase{"under a banner", Screen1080x2340({{"ChanceInfo", Kind::BANNER, {100, 1100, 800, 260}}}),
                 {400, 1300, 50, 50}, {"1080x2340: banner 'ChanceInfo' covers the lottery ball"}}));

// An empty optional is what BallOnScreen gives for a ball behind the camera. It must come back as
// a problem of its own, not as a ball with nothing wrong.
TEST(BallInView, IsRefusedBehindTheEye) {
  EXPECT_EQ(CheckBallInView(Screen1080x2340({}), "lottery ball", std::nullopt),
            std::vector<std::string>{"1080x2340: the lottery ball is not in front of the camera"});
}

// The ball's box on the screen against points all over its surface, seen
// off the sight line, where a sphere shows wider than its radius about the
// centre's point.
TEST(BallOnScreen, HoldsTheWholeBallAndLittleMore) {
  zorvex::testing::TestRuntime world;
  Object& eye = world.scene->CreateObject("Main Camera");
  // The camera stands at z 31, pitched down and turned half round to face lower z, where the three
  // test balls are.
  eye.GetTransform().SetPosition({0.0f, 17.0f, 31.0f});
  eye.GetTransform().SetEulerAngles({35.0f, 180.0f, 0.0f});
  Camera& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 80.0f;
  // Shifts the picture off centre on both axes, so a box worked out as if the view were
  // symmetrical would miss the sampled points.
  camera.lensShift = {0.3f, -0.2f};
  const int width = 1080, height = 2340;
  for (const Vector3 centre : {Vector3{0.0f, 5.0f, 10.0f}, Vector3{-9.0f, 12.0f, 8.0f}, Vector3{7.0f, 1.0f, 20.0f}}) {
    const float radius = 1.5f;
    const std::optional<ScreenRect> box = BallOnScreen(camera, centre, radius, width, height);
    ASSERT_TRUE(box);
    // The extremes start inside out, so the first projected point replaces all four.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    constexpr int ROUND = 90, DOWN = 45;
    for (int i = 0; i <= DOWN; ++i) {
      // Runs from pole to pole, -PI/2 at i = 0 to +PI/2 at i = DOWN, in steps of 4 degrees. With
      // 90 points round each of the 46 rows, a ball is sampled at 4140 points.
      const float latitude = PI * (static_cast<float>(i) / DOWN - 0.5f);
      for (int j = 0; j < ROUND; ++j) {
        const float longitude = 2.0f * PI * static_cast<float>(j) / ROUND;
        const Vector3 point = centre + Vector3{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                               std::cos(latitude) * std::sin(longitude)} * radius;
        const Vector3 at = camera.WorldToScreenPoint(point, width, height);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        // Screen points count y up from the bottom and boxes count it down from the top, so y is
        // flipped: 2300 becomes 40. The highest point therefore gives the smallest value, and top
        // takes the minimum.
        top = std::min(top, height - at.y);
        bottom = std::max(bottom, height - at.y);
      }
    }
    // Sampled points can fall just short of the true outline, so the box may be somewhat larger
    // than their extent but hardly smaller. With a sampled left edge of 100, box->x must lie above
    // 97 and at most at 100.5.
    const float slack = 0.5f, most = 3.0f;  // pixels: never smaller, at most a little larger
    EXPECT_LE(box->x, left + slack);
    EXPECT_GE(box->Right(), right - slack);
    EXPECT_LE(box->y, top + slack);
    EXPECT_GE(box->Bottom(), bottom - slack);
    EXPECT_GT(box->x, left - most);
    EXPECT_LT(box->Right(), right + most);
    EXPECT_GT(box->y, top - most);
    EXPECT_LT(box->Bottom(), bottom + most);
  }
  // At z 40 the ball is 9 units behind the camera and its radius is 1, so no part of it comes in
  // front and there is no box to give.
  EXPECT_FALSE(BallOnScreen(camera, {0.0f, 17.0f, 40.0f}, 1.0f, width, height));  // behind the eye
}

TEST(LayoutFile, ReadsBackWhatItWrites) {
  // The parts are chosen to strain the format: quotes inside a name, which must be escaped, a
  // pocket out of play, a negative x and fractions of a pixel.
  const FrameLayout written = Screen1080x2340(
      {COINS, {"first lottery pocket \"50\"", Kind::POCKET, {129.8f, 277.7f, 372.8f, 317.9f}},
       {"first lottery pocket 4", Kind::POCKET, {900.0f, 280.0f, 372.8f, 317.9f}, true},
       {"playfield", Kind::FIELD, {-10.4f, 1212.0f, 1100.8f, 398.6f}}},
      {0, 88, 1080, 2218});
  std::string error;
  const std::optional<FrameLayout> read = ParseLayoutJson(LayoutJson(written), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->width, 1080);
  EXPECT_EQ(read->height, 2340);
  EXPECT_FLOAT_EQ(read->safe.y, 88.0f);
  EXPECT_FLOAT_EQ(read->safe.height, 2218.0f);
  // Must stop the test on a mismatch, because the loop indexes both lists by the written one's
  // size.
  ASSERT_EQ(read->parts.size(), written.parts.size());
  for (size_t i = 0; i < written.parts.size(); ++i) {
    EXPECT_EQ(read->parts[i].name, written.parts[i].name);
    EXPECT_EQ(read->parts[i].kind, written.parts[i].kind);
    EXPECT_EQ(read->parts[i].outOfPlay, written.parts[i].outOfPlay) << read->parts[i].name;
    // The file holds numbers as text, so rectangles need only come back within 0.05 pixel. The
    // values written here have at most one decimal.
    EXPECT_NEAR(read->parts[i].rect.x, written.parts[i].rect.x, 0.05f);
    EXPECT_NEAR(read->parts[i].rect.y, written.parts[i].rect.y, 0.05f);
    EXPECT_NEAR(read->parts[i].rect.width, written.parts[i].rect.width, 0.05f);
    EXPECT_NEAR(read->parts[i].rect.height, written.parts[i].rect.height, 0.05f);
  }
}

// A text the parser must refuse. The last field is a piece the error has to contain, not the whole
// message, so the wording around it can change.
struct BadFile {
  const char* name;
  std::string text;
  std::string mentions;
};

void PrintTo(const BadFile& c, std::ostream* out) { *out << zorvex::testing::CaseName(c.name); }

class BadLayoutFile : public ::testing::TestWithParam<BadFile> {};

// Both halves matter: the parser returns no layout, and it fills in an error that points at the
// faulty entry.
TEST_P(BadLayoutFile, IsRefusedSayingWhy) {
  std::string error;
  EXPECT_FALSE(ParseLayoutJson(GetParam().text, error));
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// The first text breaks off in the middle and is not JSON at all. The others are well-formed JSON
// with one entry missing or of the wrong shape, such as a rect of three numbers or outOfPlay given
// as a string, so they test the checks made after parsing.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLayoutFile,
    ::testing::Values(BadFile{"not json", "{\"screen\": [", "JSON"},
                      BadFile{"screen of one number", R"({"screen": [1080], "safe": [0,0,1,1], "parts": []})", "screen"},
                      BadFile{"no safe area", R"({"screen": [1080, 2340], "parts": []})", "safe"},
                      BadFile{"unknown kind",
                              R"({"screen": [1, 1], "safe": [0,0,1,1], "parts": [{"name": "x", "kind": "sticker", "rect": [0,0,1,1]}]})",
                              "unknown kind"},
                      BadFile{"rect of three numbers",
                              R"({"screen": [1, 1], "safe": [0,0,1,1], "parts": [{"name": "x", "kind": "hud", "rect": [0,0,1]}]})",
                              "four numbers"},
                      BadFile{"out of play as a word",
                              R"({"screen": [1, 1], "safe": [0,0,1,1], "parts": [{"name": "x", "kind": "pocket", "rect": [0,0,1,1], "outOfPlay": "yes"}]})",
                              "outOfPlay"}));

}  // namespace
}  // namespace zorvex::app
