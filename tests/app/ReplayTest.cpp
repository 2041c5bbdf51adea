// Replays: a recorded run plays back to the same state, a changed input
// plays another game, and a file that is not a sound replay of this build is
// refused with the reason (exit code 2) before anything runs.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/BuildIdentity.h"
#include "app/ReplayFile.h"
#include "support/RunProgram.h"
#include "support/TempDirectory.h"

namespace zorvex::app {
namespace {

using zorvex::testing::ProgramResult;
using zorvex::testing::RunZorvex;
using zorvex::testing::TempDirectory;

// At 50 frames a second every frame is one physics step: moving an event by
// a frame moves it by a step.
constexpr const char* ONE_STEP_A_FRAME = " --frame-rate 50";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The state hash a run printed at its end, or "" when it printed none.
std::string PrintedHash(const ProgramResult& run) {
  std::smatch match;
  static const std::regex HASH("zorvex: state hash ([0-9a-f]{16}) after ([0-9]+) frames");
  return std::regex_search(run.output, match, HASH) ? match[1].str() : "";
}

// The build line of a replay file: the identity its reader checks.
std::string BuildOf(const std::string& text) {
  const size_t start = text.find("\nbuild ") + 7;
  return text.substr(start, text.find('\n', start) - start);
}

class Replays : public ::testing::Test {
 protected:
  // A headless autoplayed table run of `seconds`, recorded to the file.
  ProgramResult Record(int seconds) {
    return RunZorvex("--headless --scene MainGame --autoplay --seconds " + std::to_string(seconds) +
                     ONE_STEP_A_FRAME + " --data-dir " + dir.Path() + "/recorded --record " + file);
  }
  ProgramResult Replay(const std::string& path) { return RunZorvex("--headless --replay " + path); }

  TempDirectory dir;
  const std::string file = dir.Path() + "/run.replay";
};

TEST_F(Replays, ARecordedMinuteOfAutoplayPlaysBackToTheSameStateHash) {
  const ProgramResult recorded = Record(60);
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const std::string hash = PrintedHash(recorded);
  ASSERT_FALSE(hash.empty()) << recorded.output;
  EXPECT_NE(recorded.output.find("after 3000 frames"), std::string::npos) << recorded.output;
  EXPECT_NE(ReadText(file).find("\nhash " + hash + "\n"), std::string::npos) << "the hash is filed with the recording";

  const ProgramResult replayed = Replay(file);
  EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_EQ(PrintedHash(replayed), hash) << replayed.output;
  EXPECT_NE(replayed.output.find("the replay ended in the recorded state"), std::string::npos) << replayed.output;
}

// A replay plays on the solver it was recorded on, whatever the build's
// default: the two solvers play different games from the same input. Six
// seconds are enough for that: the coins of the first drops already settle
// differently, and the player has pressed by then.
TEST_F(Replays, PlayBackOnTheSolverTheyWereRecordedOn) {
  std::string hashes[2];
  int i = 0;
  for (const char* solver : {"library", "soft"}) {
    SCOPED_TRACE(solver);
    const std::string path = dir.Path() + "/" + solver + ".replay";
    const ProgramResult recorded =
        RunZorvex(std::string("--headless --scene MainGame --autoplay --seconds 6") + ONE_STEP_A_FRAME + " --solver " +
                  solver + " --data-dir " + dir.Path() + "/" + solver + " --record " + path);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    EXPECT_NE(ReadText(path).find(std::string("\nsolver ") + solver + "\n"), std::string::npos);
    const ProgramResult replayed = Replay(path);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(PrintedHash(replayed), PrintedHash(recorded)) << replayed.output;
    hashes[i++] = PrintedHash(recorded);
  }
  EXPECT_NE(hashes[0], hashes[1]);
}

TEST_F(Replays, OnePressMovedByOneStepPlaysAnotherGameAndSaysSo) {
  const ProgramResult recorded = Record(10);
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const std::string text = ReadText(file);
  ReplayReadResult read = ReadReplayText(text, BuildOf(text));
  ASSERT_TRUE(read.replay) << read.error;
  std::vector<ReplayEvent>& events = read.replay->events;

  // The first press on the open table (from five seconds on) that ends its
  // frame's events moves into the next frame, ahead of what that frame
  // holds, so the events stay in frame order. (Presses on the title, which
  // has no button in the middle, change nothing.)
  size_t press = 0;
  while (press < events.size() &&
         !(events[press].kind == ReplayEvent::Kind::DOWN && events[press].frame >= 5 * 50 &&
           (press + 1 == events.size() || events[press + 1].frame > events[press].frame)))
    ++press;
  ASSERT_LT(press, events.size()) << "the player pressed at least once";
  ++events[press].frame;
  const std::string moved = dir.Path() + "/moved.replay";
  WriteText(moved, ReplayText(*read.replay));

  const ProgramResult replayed = Replay(moved);
  EXPECT_EQ(replayed.exitCode, 1) << replayed.output;
  const std::string hash = PrintedHash(replayed);
  EXPECT_FALSE(hash.empty()) << replayed.output;
  EXPECT_NE(hash, PrintedHash(recorded));
  EXPECT_NE(replayed.output.find("the replay ended in another state"), std::string::npos) << replayed.output;
}

// A replay brings its own saves and keeps to a folder of its own: the
// folder the recording played in is left as the recording left it.
TEST_F(Replays, PlayFromTheirOwnStartFilesAndRefuseAFolderThatHoldsSaves) {
  ASSERT_EQ(Record(2).exitCode, 0);
  ASSERT_EQ(Record(2).exitCode, 0) << "a second recording, from the first one's saves";
  EXPECT_NE(ReadText(file).find("\nstart-file MainData.dat "), std::string::npos);
  const std::string afterSecond = ReadText(dir.Path() + "/recorded/MainData.dat");

  EXPECT_EQ(Replay(file).exitCode, 0);
  EXPECT_EQ(ReadText(dir.Path() + "/recorded/MainData.dat"), afterSecond) << "the replay saved elsewhere";

  const ProgramResult intoSaves = RunZorvex("--headless --replay " + file + " --data-dir " + dir.Path() + "/recorded");
  EXPECT_EQ(intoSaves.exitCode, EXIT_BAD_COMMAND_LINE) << intoSaves.output;
  EXPECT_NE(intoSaves.output.find("holds saves"), std::string::npos) << intoSaves.output;
}

// --- files that are refused ---

struct BadFile {
  std::string name;
  // Makes the bad file from a good replay's text.
  std::string (*make)(const std::string& good);
  std::string reason;  // what the message says
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

// The text with its check line made anew, as a hand-edited or foreign file might have it.
std::string Rechecked(std::string text) {
  text = text.substr(0, text.rfind("check "));
  return text + "check " + ReplayCheck(text) + "\n";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

const BadFile BAD_FILES[] = {
    {"empty", [](const std::string&) { return std::string(); }, "is not a Zorvex replay file"},
    {"a_picture", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
     "is not a Zorvex replay file"},
    {"a_newer_format",
     [](const std::string& good) { return Rechecked(Replaced(good, "zorvex replay 1\n", "zorvex replay 2\n")); },
     "is a replay of format version '2'"},
    {"cut_in_half", [](const std::string& good) { return good.substr(0, good.size() / 2); }, "is cut short"},
    {"cut_before_its_last_newline", [](const std::string& good) { return good.substr(0, good.size() - 1); },
     "is cut short"},
    {"one_digit_changed", [](const std::string& good) { return Replaced(good, "\nseed 1\n", "\nseed 2\n"); },
     "is damaged: its check does not match"},
    {"another_build",
     [](const std::string& good) { return Rechecked(Replaced(good, "\nbuild zorvex ", "\nbuild zorvex-other ")); },
     "was recorded by another build"},
    {"a_line_missing", [](const std::string& good) { return Rechecked(Replaced(good, "\nend-pause 1", "")); },
     "is damaged: line"},
    {"a_start_file_outside_the_saves",
     [](const std::string& good) {
       return Rechecked(Replaced(good, "\nframes ", "\nstart-file ../../escape.dat 00\nframes "));
     },
     "should hold start-file"},
    {"a_start_file_twice",
     [](const std::string& good) {
       return Rechecked(Replaced(good, "\nframes ", "\nstart-file MainData.dat 00\nframes "));
     },
     "should hold start-file"},
    {"an_event_past_the_end",
     [](const std::string& good) { return Rechecked(Replaced(good, "\nhash ", "\n999999 K 31\nhash ")); },
     "should hold an input event"},
    {"a_pointer_off_the_number_line",
     [](const std::string& good) { return Rechecked(Replaced(good, "\nhash ", "\n100 M 7fc00000 00000000\nhash ")); },
     "should hold an input event"},
};

// A short replay of this build, made here rather than by a run: the refused
// files never get as far as playing it.
std::string GoodText() {
  Replay good;
  good.build = BuildIdentityOf(ZORVEX_BINARY);
  good.scene = "MainGame";
  good.frames = 100;
  good.startFiles.push_back({"MainData.dat", Bytes(40, 0)});
  ReplayEvent seconds{1, ReplayEvent::Kind::FRAME_SECONDS};
  seconds.seconds = 1.0 / 60.0;
  ReplayEvent press{50, ReplayEvent::Kind::DOWN};
  press.position = {270, 480};
  ReplayEvent release{60, ReplayEvent::Kind::UP};
  release.position = {270, 480};
  good.events = {seconds, press, release};
  good.endHash = "0123456789abcdef";
  return ReplayText(good);
}

class RefusedReplayFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusedReplayFiles, GetTheReasonAndExitCodeTwoBeforeAnythingRuns) {
  TempDirectory dir;
  const std::string bad = dir.Path() + "/bad.replay";
  WriteText(bad, GetParam().make(GoodText()));
  const ProgramResult run = RunZorvex("--headless --replay " + bad);
  EXPECT_EQ(run.exitCode, EXIT_BAD_COMMAND_LINE) << run.output;
  EXPECT_EQ(run.output.rfind("zorvex: the replay " + bad + " ", 0), 0u) << run.output;
  EXPECT_NE(run.output.find(GetParam().reason), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("LoadFile."), std::string::npos) << "the game never started: " << run.output;
  EXPECT_TRUE(PrintedHash(run).empty());
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedReplayFiles, ::testing::ValuesIn(BAD_FILES));

// The file the refused ones are made from is played: what refuses them is their damage.
TEST(RefusedReplays, AreMadeFromAFileThatPlays) {
  TempDirectory dir;
  WriteText(dir.Path() + "/good.replay", GoodText());
  const ProgramResult run = RunZorvex("--headless --replay " + dir.Path() + "/good.replay");
  EXPECT_NE(run.output.find("after 100 frames"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("the replay ended in another state"), std::string::npos) << "its hash is made up";
  EXPECT_EQ(run.exitCode, 1) << run.output;
}

TEST(RefusedRecordings, AFileThatCouldNotBeWrittenIsRefusedBeforeTheRun) {
  const ProgramResult run = RunZorvex("--headless --seconds 600 --record /nonexistent/folder/run.replay");
  EXPECT_EQ(run.exitCode, EXIT_BAD_COMMAND_LINE) << run.output;
  EXPECT_NE(run.output.find("--record /nonexistent/folder/run.replay cannot be written: there is no folder"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("LoadFile."), std::string::npos) << "the run never started: " << run.output;
}

TEST(RefusedReplays, AFileThatIsNotThereIsNamed) {
  const ProgramResult run = RunZorvex("--headless --replay /nonexistent/run.replay");
  EXPECT_EQ(run.exitCode, EXIT_BAD_COMMAND_LINE) << run.output;
  EXPECT_NE(run.output.find("zorvex: the replay /nonexistent/run.replay cannot be read"), std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace zorvex::app
