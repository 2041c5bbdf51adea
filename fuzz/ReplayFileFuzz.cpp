// Feeds arbitrary bytes to the replay reader (ReadReplayText), twice: as
// they are, and with the check line made anew for them, so that the body's
// reader sees damage the check would otherwise stop first (a hand-edited
// file whose editor knew the check). Aborts when the reader
//  - refuses a file without saying why, or accepts one and still gives a
//    reason;
//  - accepts a replay that breaks what playback relies on: events in frame
//    order inside the run, finite positions, lengths and sizes in their
//    ranges, only the save files' names, each once, settings within the
//    command line's ranges;
//  - accepts a file whose replay, written out again, reads back otherwise.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "app/ReplayFile.h"
#include "game/betgame/BetDebug.h"

namespace {

using zorvex::app::Replay;
using zorvex::app::ReplayEvent;

// The build name the seeds carry (zorvex-fuzz-seeds writes them).
constexpr const char* BUILD = "zorvex fuzz";
// --lotteries takes up to this many of each kind.
constexpr int MAX_LOTTERIES = 100000;

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "zorvex fuzz: the replay reader %s\n--- the file (%zu bytes) ---\n%.2000s\n", what,
               text.size(), text.c_str());
  std::abort();
}

const char* BrokenPromise(const Replay& r) {
  std::set<std::string> names;
  for (const auto& file : r.startFiles) {
    bool known = false;
    for (const char* allowed : Replay::START_FILE_NAMES) known = known || file.name == allowed;
    if (!known) return "a start file of another name";
    if (!names.insert(file.name).second) return "a start file twice";
  }
  uint64_t last = 1;
  for (const ReplayEvent& e : r.events) {
    if (e.frame < last || e.frame > r.frames) return "an event out of frame order or past the end";
    last = e.frame;
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) return "a position off the number line";
    if (e.kind == ReplayEvent::Kind::FRAME_SECONDS && !(e.seconds > 0 && e.seconds <= 1.0))
      return "a frame length out of range";
    if (e.kind == ReplayEvent::Kind::SCREEN && (e.width <= 0 || e.height <= 0)) return "a screen of no size";
  }
  if (r.windowWidth <= 0 || r.windowHeight <= 0) return "a window of no size";
  // No more than the command line's --bet-chances and --lotteries allow.
  if (r.betChances < 0 || r.betChances > zorvex::game::BetDebug::MAX_CHANCES_AT_START)
    return "bet chances out of the flag's range";
  for (int lotteries : r.lotteries)
    if (lotteries < 0 || lotteries > MAX_LOTTERIES) return "a lottery count out of the flag's range";
  if (r.side && !(*r.side >= 0.0f && *r.side <= 1.0f)) return "a side setting out of range";
  if (r.endHash.size() != 16) return "a hash of another length";
  return nullptr;
}

void Read(const std::string& text) {
  const zorvex::app::ReplayReadResult result = zorvex::app::ReadReplayText(text, BUILD);
  if (!result.replay) {
    if (result.error.empty()) Fail("refused a file without a reason", text);
    return;
  }
  if (!result.error.empty()) Fail("accepted a file and gave a reason to refuse it", text);
  if (const char* broken = BrokenPromise(*result.replay)) Fail(("accepted " + std::string(broken)).c_str(), text);
  const std::string again = zorvex::app::ReplayText(*result.replay);
  const zorvex::app::ReplayReadResult second = zorvex::app::ReadReplayText(again, BUILD);
  if (!second.replay || zorvex::app::ReplayText(*second.replay) != again)
    Fail("accepted a file whose replay does not read back the same once written", text);
}

std::string WithCheckMadeAnew(std::string text) {
  const size_t check = text.rfind("\ncheck ");
  if (check != std::string::npos) text.resize(check + 1);
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + "check " + zorvex::app::ReplayCheck(text) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Read(text);
  Read(WithCheckMadeAnew(text));
  return 0;
}
