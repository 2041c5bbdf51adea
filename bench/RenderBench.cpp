// The cost of drawing a table full of coins: gathering the frame from the
// scene, and drawing it offscreen with Mesa's software renderer, once with
// every coin sharing one mesh (one instanced batch) and once with a mesh of
// its own per coin (a draw call each), so the gain of instancing shows as a
// ratio within one run.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Window.h"
#include "scenes/TableLayout.h"

namespace zorvex {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

void BuildTable(Scene& scene, int coins, bool sharedMesh) {
  Object& camera = scene.CreateObject("Camera");
  camera.GetTransform().SetPosition(scenes::table::CAMERA_POSITION);
  camera.GetTransform().SetEulerAngles(scenes::table::CAMERA_ANGLES);
  camera.AddComponent<Camera>();
  scene.CreateObject("Light").AddComponent<Light>();
  auto mesh = Mesh::Cylinder(0.75f, 0.2f, 32, 0.05f);
  for (int i = 0; i < coins; ++i) {
    Object& coin = scene.CreateObject("Coin");
    coin.GetTransform().SetPosition({-6.0f + static_cast<float>(i % 25) * 0.5f, 0.1f * static_cast<float>(i / 250),
                                     8.0f + static_cast<float>(i / 25 % 10) * 1.4f});
    coin.GetTransform().SetEulerAngles({static_cast<float>(i % 7), static_cast<float>(i * 37 % 360), 0.0f});
    coin.AddComponent<MeshRenderer>(sharedMesh ? mesh : Mesh::Cylinder(0.75f, 0.2f, 32, 0.05f),
                                    Material{Color::Hex(0xF2B632), nullptr, 0.7f, false});
  }
}

void BM_GatherDrawList(benchmark::State& state) {
  Runtime runtime;
  Scene& scene = runtime.StartEmptyScene("Bench");
  BuildTable(scene, static_cast<int>(state.range(0)), true);
  DrawListBuilder builder;
  DrawList list;
  for (auto _ : state) {
    builder.Build(scene, WIDTH, HEIGHT, list);
    benchmark::DoNotOptimize(list.solid.data());
  }
  state.counters["instances"] = static_cast<double>(list.SolidInstanceCount());
}
BENCHMARK(BM_GatherDrawList)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One offscreen window for the whole program.
GlRenderer* Renderer() {
  static std::unique_ptr<Window> window;
  static std::unique_ptr<GlRenderer> renderer;
  if (!window) {
    WindowSettings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.offscreen = true;
    std::string error;
    window = Window::Open(settings, error);
    if (window) renderer = std::make_unique<GlRenderer>(1);
  }
  return renderer && renderer->Ready() ? renderer.get() : nullptr;
}

void BM_DrawOffscreen(benchmark::State& state) {
  GlRenderer* renderer = Renderer();
  if (!renderer) {
    state.SkipWithError("no offscreen OpenGL context");
    return;
  }
  Runtime runtime;
  Scene& scene = runtime.StartEmptyScene("Bench");
  BuildTable(scene, 1000, state.range(0) == 1);
  FramePixels pixels;
  for (auto _ : state) {
    renderer->Draw(scene, WIDTH, HEIGHT);
    renderer->ReadFrame(pixels);  // waits for the frame to finish
  }
  state.counters["drawCalls"] = renderer->LastDrawCalls();
  state.SetLabel(state.range(0) == 1 ? "shared mesh, instanced" : "a mesh per coin");
}
BENCHMARK(BM_DrawOffscreen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace zorvex
