/*
 * Exercises the text form of a replay in memory, without starting the program. One replay is
 * built, written with ReplayText and read back with ReadReplayText, which is also given the build
 * to expect. Every test starts from EveryKindOfEvent, so a change there reaches them all, even the
 * literal solver line that WithLine searches for. Edits meant to be judged on their content get a
 * new check line from ReplayCheck, while the damage tests leave the old one, so that the text no
 * longer agrees with it.
 */
#include "app/ReplayFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

namespace zorvex::app {
namespace {

// Serves both as the recorded build and as the one the reader expects, so no refusal here comes
// from a build mismatch.
constexpr const char* BUILD = "zorvex 0123456789ab Debug GNU-12.2.0 program 00112233aabbccdd";

// Fields the kind does not use keep their defaults, and the read-back test compares those too.
ReplayEvent Event(uint64_t frame, ReplayEvent::Kind kind) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = kind;
  return e;
}

// A replay with one event of every kind and numbers whose last bits matter.
Replay EveryKindOfEvent() {
  Replay r;
  r.build = BUILD;
  // The largest 64-bit unsigned value: going through a signed integer or a double would not keep
  // it.
  r.seed = 18446744073709551615ull;
  r.scene = "BetGame";
  r.headless = false;
  r.windowWidth = 1080;
  r.windowHeight = 1920;
  r.side = 0.1f;
  r.autoplay = true;
  r.noAds = true;
  r.debug = true;
  r.lotteries = {3, 0, 100000};
  r.betChances = 10;
  r.solver = SolverKind::SOFT;
  // A zero byte and bytes with the top bit set catch text handling that stops at zero or extends a
  // sign; the second file has no bytes at all.
  r.startFiles = {{"MainData.dat", {0x00, 0xff, 0x7f, 0x80}}, {"FieldBall.dat", {}}};
  r.frames = 40;
  r.endPause = false;
  ReplayEvent seconds = Event(1, ReplayEvent::Kind::FRAME_SECONDS);
  seconds.seconds = 0.016666666666666666;
  ReplayEvent screen = Event(1, ReplayEvent::Kind::SCREEN);
  screen.width = 540;
  screen.height = 961;
  ReplayEvent down = Event(2, ReplayEvent::Kind::DOWN);
  // The float just below 960: written with six significant digits it would come back as 960.
  down.position = {0.1f, 959.99994f};
  ReplayEvent move = Event(2, ReplayEvent::Kind::MOVE);
  // 1e-38 is below the smallest normal float, so it is lost if subnormals are flushed to zero.
  move.position = {-3.0f, 1e-38f};
  ReplayEvent up = Event(9, ReplayEvent::Kind::UP);
  up.position = {270.5f, 480.25f};
  ReplayEvent key = Event(9, ReplayEvent::Kind::KEY);
  key.key = 'j';
  ReplayEvent pause = Event(40, ReplayEvent::Kind::PAUSE);
  pause.paused = true;
  // Frames run 1, 1, 2, 2, 9, 9, 40: events sharing a frame must keep their order, and the last
  // falls on the final frame itself.
  r.events = {seconds, screen, down, move, up, key, pause};
  r.endHash = "fedcba9876543210";
  return r;
}

// Unlike ==, this tells 0.0 from -0.0 and lets a NaN match itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ReplayFile, ReadsBackEveryFieldAndEventToTheBit) {
  const Replay written = EveryKindOfEvent();
  const ReplayReadResult read = ReadReplayText(ReplayText(written), BUILD);
  ASSERT_TRUE(read.replay) << read.error;
  const Replay& r = *read.replay;
  EXPECT_EQ(r.build, written.build);
  EXPECT_EQ(r.seed, written.seed);
  EXPECT_EQ(r.scene, "BetGame");
  EXPECT_FALSE(r.headless);
  EXPECT_EQ(r.windowWidth, 1080);
  EXPECT_EQ(r.windowHeight, 1920);
  ASSERT_TRUE(r.side);
  EXPECT_TRUE(SameBits(*r.side, 0.1f));
  EXPECT_TRUE(r.autoplay && r.noAds && r.debug);
  EXPECT_EQ(r.lotteries, written.lotteries);
  EXPECT_EQ(r.betChances, 10);
  EXPECT_EQ(r.solver, SolverKind::SOFT);
  ASSERT_EQ(r.startFiles.size(), 2u);
  EXPECT_EQ(r.startFiles[0].name, "MainData.dat");
  EXPECT_EQ(r.startFiles[0].bytes, written.startFiles[0].bytes);
  EXPECT_TRUE(r.startFiles[1].bytes.empty()) << "an empty save file stays empty";
  EXPECT_EQ(r.frames, 40u);
  EXPECT_FALSE(r.endPause);
  EXPECT_EQ(r.endHash, written.endHash);
  ASSERT_EQ(r.events.size(), written.events.size());
  for (size_t i = 0; i < r.events.size(); ++i) {
    const ReplayEvent& a = r.events[i];
    const ReplayEvent& b = written.events[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(a.frame, b.frame);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_TRUE(SameBits(a.position.x, b.position.x) && SameBits(a.position.y, b.position.y));
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.paused, b.paused);
  }
}

// An unset side must come back as an empty optional, not as the value 0.
TEST(ReplayFile, KeepsTheSavedSideApartFromASideOfZero) {
  Replay saved = EveryKindOfEvent();
  saved.side.reset();
  const ReplayReadResult read = ReadReplayText(ReplayText(saved), BUILD);
  ASSERT_TRUE(read.replay) << read.error;
  EXPECT_FALSE(read.replay->side);
}

// The file with one line put in place of another (or taken out, for an
// empty `with`), its check made anew, as an older or a hand-edited file.
std::string WithLine(const std::string& text, const std::string& line, const std::string& with) {
  std::string body = text.substr(0, text.rfind("check "));
  // The newlines on both sides make only a whole line match, never the start of a longer one.
  const size_t at = body.find("\n" + line + "\n");
  EXPECT_NE(at, std::string::npos) << line;
  // Starts after the preceding newline and takes the line's own newline with it: for "solver soft"
  // that is 11 + 1 characters, so removal leaves no blank line.
  body.replace(at + 1, line.size() + 1, with.empty() ? "" : with + "\n");
  return body + "check " + ReplayCheck(body) + "\n";
}

// Files from before there was a choice of solver have no solver line: they
// were played on the library's solver, and play on it again.
TEST(ReplayFile, NamesItsSolverAndTakesAFileWithoutOneForTheLibrarys) {
  const std::string text = ReplayText(EveryKindOfEvent());
  const ReplayReadResult older = ReadReplayText(WithLine(text, "solver soft", ""), BUILD);
  ASSERT_TRUE(older.replay) << older.error;
  EXPECT_EQ(older.replay->solver, SolverKind::LIBRARY);
  const ReplayReadResult library = ReadReplayText(WithLine(text, "solver soft", "solver library"), BUILD);
  ASSERT_TRUE(library.replay) << library.error;
  EXPECT_EQ(library.replay->solver, SolverKind::LIBRARY);
  // An unknown name, no name and one word too many; the check is valid each time, so the line
  // itself must be what is refused.
  for (const char* bad : {"solver fast", "solver", "solver soft soft"}) {
    const ReplayReadResult read = ReadReplayText(WithLine(text, "solver soft", bad), BUILD);
    EXPECT_FALSE(read.replay) << bad;
    EXPECT_NE(read.error.find("should hold solver"), std::string::npos) << read.error;
  }
}

// Cut anywhere, a file is refused: at a line's end it lacks its check line,
// inside one its last line is not whole.
TEST(ReplayFile, RefusesTheFileCutShortAtEveryByte) {
  const std::string text = ReplayText(EveryKindOfEvent());
  // Runs from the empty text to the one lacking only its final newline.
  for (size_t length = 0; length < text.size(); ++length) {
    const ReplayReadResult read = ReadReplayText(text.substr(0, length), BUILD);
    EXPECT_FALSE(read.replay) << "cut at " << length;
    EXPECT_FALSE(read.error.empty());
  }
}

TEST(ReplayFile, RefusesAFileWithAnyOneByteChanged) {
  const std::string text = ReplayText(EveryKindOfEvent());
  for (size_t at = 0; at < text.size(); ++at) {
    std::string damaged = text;
    // Flipping the lowest bit always gives a different byte, such as '0' to '1'; the loop covers
    // the check line's own bytes as well.
    damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
    EXPECT_FALSE(ReadReplayText(damaged, BUILD).replay) << "byte " << at << " changed";
  }
}

}  // namespace
}  // namespace zorvex::app

namespace zorvex::app {
namespace {

// A replay asks for no more than the command line could have: its settings
// are refused past the flags' ranges, with the check made anew, as a
// hand-edited file would be.
struct RunSetting {
  const char* name;
  std::function<void(Replay&)> set;
  // Whether the reader is expected to accept the replay.
  bool read;
};

void PrintTo(const RunSetting& c, std::ostream* out) { *out << c.name; }

// The limits are tried from both sides: 10 and 100000 are accepted, 11 and 100001 are not. The
// lottery past the top sits in the middle place, between valid zeros, so checking just the first
// count would miss it.
const RunSetting RUN_SETTINGS[] = {
    {"bet_chances_at_the_flags_top", [](Replay& r) { r.betChances = 10; }, true},
    {"bet_chances_past_the_flags_top", [](Replay& r) { r.betChances = 11; }, false},
    {"bet_chances_99", [](Replay& r) { r.betChances = 99; }, false},
    {"lotteries_at_the_flags_top", [](Replay& r) { r.lotteries = {100000, 100000, 100000}; }, true},
    {"lotteries_past_the_flags_top", [](Replay& r) { r.lotteries = {0, 100001, 0}; }, false},
};

class ReplaySettings : public ::testing::TestWithParam<RunSetting> {};

TEST_P(ReplaySettings, AreReadOnlyWithinTheCommandLinesRanges) {
  Replay r = EveryKindOfEvent();
  // The rest of the replay stays valid, so this one setting decides the outcome.
  GetParam().set(r);
  const ReplayReadResult read = ReadReplayText(ReplayText(r), BUILD);
  EXPECT_EQ(read.replay.has_value(), GetParam().read) << read.error;
  if (!GetParam().read) {
    EXPECT_NE(read.error.find("is damaged"), std::string::npos) << read.error;
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, ReplaySettings, ::testing::ValuesIn(RUN_SETTINGS));

}  // namespace
}  // namespace zorvex::app
