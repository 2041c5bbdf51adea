/*
 * Rewrites one status line in place on a terminal as a headless run goes on, at most about once a
 * second, and ends it with a newline on destruction if one was shown.
 */
#include "app/HeadlessProgress.h"

#include <unistd.h>

#include <string>

#include "engine/core/Runtime.h"
#include "game/state/Globals.h"

namespace zorvex::app {

// The null test comes before fileno, which needs a real stream; output sent to a pipe or file
// turns the display off.
HeadlessProgress::HeadlessProgress(std::FILE* out, std::optional<double> gameSeconds)
    : out_(out), total_(gameSeconds), enabled_(out && isatty(fileno(out))) {}

HeadlessProgress::~HeadlessProgress() {
  if (shown_) std::fputc('\n', out_);  // the next line starts clean
}

std::string HeadlessProgress::Line(double gameSeconds, std::optional<double> totalSeconds, double wallSeconds,
                                   size_t coinsOnTable) {
  char text[160];
  // 120 s of game time in 4 s of wall time gives 30.0x; zero wall time gives 0 instead of dividing
  // by it.
  const double ratio = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
  if (totalSeconds)
    std::snprintf(text, sizeof text, "zorvex: %.0f of %.0f s of game time, %.1fx real time, %zu coins on the table",
                  gameSeconds, *totalSeconds, ratio, coinsOnTable);
  else
    std::snprintf(text, sizeof text, "zorvex: %.0f s of game time, %.1fx real time, %zu coins on the table",
                  gameSeconds, ratio, coinsOnTable);
  return text;
}

void HeadlessProgress::AfterFrame(const Runtime& runtime) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  if (now < nextShow_) return;
  // Set before the coin search, so frames within the next second return early and skip its cost.
  nextShow_ = now + std::chrono::seconds(1);
  const Scene* scene = runtime.CurrentScene();
  const size_t coins = scene ? scene->FindWithTag(game::Globals::TAG_COIN).size() : 0;
  const double wall = std::chrono::duration<double>(now - started_).count();
  // Padded, so a shorter line wipes out the end of a longer one.
  std::fprintf(out_, "\r%-100s", Line(runtime.Time(), total_, wall, coins).c_str());
  // The line has no newline, so a line-buffered stream could hold it back without this.
  std::fflush(out_);
  shown_ = true;
}

}  // namespace zorvex::app
