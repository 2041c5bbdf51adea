#include "app/App.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "scenes/Scenes.h"

namespace zorvex::app {
namespace {

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

// Headless: fixed frame length, the same physics step, no wall clock.
int RunHeadless(const Options& options) {
  Runtime runtime;
  if (!runtime.StartScene(scenes::FIRST_SCENE)) return 1;

  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  const double frameSeconds = 1.0 / options.frameRate;
  const bool bounded = options.seconds.has_value();
  // Whole frames, rounded so that 5 s at 60 fps is exactly 300 frames.
  const uint64_t frames = bounded ? static_cast<uint64_t>(std::llround(*options.seconds * options.frameRate)) : 0;
  for (uint64_t frame = 0; (!bounded || frame < frames) && !interrupted && !runtime.QuitRequested(); ++frame)
    runtime.RunFrame(frameSeconds);
  return 0;
}

}  // namespace

int Run(const Options& options) {
  if (options.help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  scenes::RegisterAll();
  Random::Seed(options.seed);
  if (options.headless) return RunHeadless(options);
  std::fputs("zorvex: this build has no window yet; run it with --headless\n", stderr);
  return 1;
}

}  // namespace zorvex::app
