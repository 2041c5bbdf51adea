// Bonus views: the pusher scene as its camera sees it from each of its three
// views, the table, the voxel tray beside its -x side and the jackpot field
// beside its +x side, for looking at the cabinet's wings. The camera glides
// there as it does when a bonus lottery begins, and the frame is drawn
// offscreen once the glide has ended.
//
//   zorvex-sample-bonus-views VIEW FILE        VIEW: table, voxel or jackpot; FILE: .png
//
// Two more views show the bonus overlays over their fields: "treasure" (the
// treasure game in the voxel view, three cards opened that do not end it) and "celebration"
// (the jackpot celebration in the jackpot view, its logo in place).
//
// The scene is the game's own, on a first start (a fresh data directory is
// made under the system's temporary folder and removed afterwards).

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Storage.h"
#include "engine/render/GlRenderer.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/Window.h"
#include "game/bonus/CameraWork.h"
#include "game/bonus/TreasureGame.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "scenes/JackpotCelebration.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TreasureTime.h"

using namespace zorvex;

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr double SETTLE_SECONDS = 1.0;  // the pile lands and the counters link before the glide
constexpr double GLIDE_SECONDS = 2.2;   // a glide is 101 physics steps: a little over two seconds
constexpr int EXIT_BAD_COMMAND_LINE = 2;
constexpr double CELEBRATION_SECONDS = 3.0;  // past the logo's drop, into the flash
constexpr double TREASURE_SECONDS = 5.0;     // the banner's wait and the cards' slide
constexpr double FLIP_SECONDS = 1.8;         // a card's flip and its picture's grow-in

void RunFor(Runtime& runtime, double seconds) {
  for (double t = 0.0; t < seconds; t += FRAME_SECONDS) runtime.RunFrame(FRAME_SECONDS);
}

// The glide to the view named, or none for a name that is not a view.
Sequence (game::CameraWork::*GlideTo(const std::string& view))() {
  if (view == "table") return &game::CameraWork::MoveCameraDefault;
  if (view == "voxel" || view == "treasure") return &game::CameraWork::MoveCameraVoxel;
  if (view == "jackpot" || view == "celebration") return &game::CameraWork::MoveCameraPixelJPC;
  return nullptr;
}

// The overlay a view shows over its field, played a little way in.
void ShowOverlay(Runtime& runtime, const std::string& view) {
  Scene& scene = *runtime.CurrentScene();
  if (view == "celebration") {
    scene.Spawn(*Resources::Load(scenes::JACKPOT_CANVAS_TEMPLATE), {});
    RunFor(runtime, CELEBRATION_SECONDS);
  }
  if (view == "treasure") {
    Object& overlay = scene.Spawn(*Resources::Load(scenes::TREASURE_TIME_TEMPLATE), {});
    game::TreasureGame* game = overlay.GetComponent<game::TreasureGame>();
    RunFor(runtime, TREASURE_SECONDS);
    // Three cards that do not end the game, so that it is still on show.
    int opened = 0;
    for (int card = 0; card < game::TreasureGame::CARD_COUNT && opened < 3; ++card) {
      if (game->PocketHit()[static_cast<size_t>(card)] == game::TreasureGame::HIT::FIN) continue;
      game->OnSelectButton(card);
      RunFor(runtime, FLIP_SECONDS);
      ++opened;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto glide = argc == 3 ? GlideTo(argv[1]) : nullptr;
  if (!glide) {
    std::fputs("usage: zorvex-sample-bonus-views table|voxel|jackpot|treasure|celebration FILE.png\n", stderr);
    return EXIT_BAD_COMMAND_LINE;
  }

  // Set-up: an offscreen display, a fresh data directory, the game's scenes.
  WindowSettings settings;
  settings.offscreen = true;
  std::string error;
  std::unique_ptr<Window> window = Window::Open(settings, error);
  if (!window) {
    std::fprintf(stderr, "bonus views: %s\n", error.c_str());
    return 1;
  }
  GlRenderer renderer;
  if (!renderer.Ready()) return 1;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "zorvex-sample-bonus-views";
  std::filesystem::create_directories(data);
  Storage::SetDataDirectory(data.string());
  scenes::RegisterAll();
  game::SaveData::LoadFile();  // as the title does: here, a first start
  game::Globals::LoadAssets();

  PlatformServices services(renderer);
  int exitCode = 0;
  {
    Runtime runtime;
    runtime.SetFrameServices(&services);
    if (!runtime.StartScene(scenes::MAIN_GAME)) return 1;
    RunFor(runtime, SETTLE_SECONDS);
    Object* camera = runtime.CurrentScene()->Find("Main Camera");
    game::CameraWork* work = camera ? camera->GetComponent<game::CameraWork>() : nullptr;
    if (!work) {
      std::fputs("bonus views: the pusher scene has no camera glides\n", stderr);
      return 1;
    }
    work->StartSequence((work->*glide)());
    RunFor(runtime, GLIDE_SECONDS);
    ShowOverlay(runtime, argv[1]);
    if (!ScreenCapture::CaptureScreenshot(argv[2])) exitCode = 1;
  }
  // Tear-down: the scene goes before the window; the saves it made go too.
  std::filesystem::remove_all(data);
  return exitCode;
}
