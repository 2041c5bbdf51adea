// Making every sound of the game at start-up: thirteen effects, the slot's
// tick and six music loops. The goal is well under a second in all.

#include <benchmark/benchmark.h>

#include "scenes/Pictures.h"
#include "scenes/Sounds.h"

namespace zorvex::scenes {
namespace {

void BM_SynthesizeEveryEffect(benchmark::State& state) {
  for (auto _ : state) {
    for (int n = 0; n < Sounds::EFFECT_COUNT; ++n) benchmark::DoNotOptimize(Sounds::SynthesizeEffect(n));
    benchmark::DoNotOptimize(Sounds::SynthesizeSlotTick());
  }
}
BENCHMARK(BM_SynthesizeEveryEffect)->Unit(benchmark::kMillisecond);

void BM_SynthesizeEveryTrack(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    seconds = 0;
    for (int n = 0; n < Sounds::MUSIC_COUNT; ++n) {
      auto clip = Sounds::SynthesizeTrack(static_cast<Sounds::Music>(n));
      seconds += clip->LengthSeconds();
      benchmark::DoNotOptimize(clip);
    }
  }
  state.counters["musicSeconds"] = seconds;
}
BENCHMARK(BM_SynthesizeEveryTrack)->Unit(benchmark::kMillisecond)->Iterations(3);

// The pictures are painted once per process, so this measures the first time only.
void BM_PaintEveryPicture(benchmark::State& state) {
  for (auto _ : state) Pictures::MakeAll();
}
BENCHMARK(BM_PaintEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zorvex::scenes
