// Table look: the pusher table as the player's camera sees it, for looking
// at the renderer, the canvas, the controls and the sound together. A lit
// table with a pile of the game's coins, a ball and a sliding plate; three
// sevens on the back panel; on the canvas a title, a counter, a DROP button,
// a volume slider for the table music and a play area that drops a coin
// where it is pressed.
//
//   zorvex-sample-table-look                      in a window
//   zorvex-sample-table-look --headless           offscreen, RUN_SECONDS of game time
//   zorvex-sample-table-look [--headless] --screenshot FILE [--at S]
//
// With --screenshot it draws the frame at game time S (default RUN_SECONDS)
// to FILE (.png, .jpg or .jpeg) and exits.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlayArea.h"
#include "engine/ui/Slider.h"
#include "game/state/Globals.h"
#include "scenes/Pictures.h"
#include "scenes/Sounds.h"
#include "scenes/TableLayout.h"
#include "scenes/TableTemplates.h"

using namespace zorvex;
using namespace zorvex::scenes::table;
using zorvex::scenes::Pictures;
using zorvex::scenes::Sounds;

namespace {

constexpr double RUN_SECONDS = 2.0;  // long enough for the pile to settle
constexpr double HEADLESS_FRAME_SECONDS = 1.0 / 60.0;
constexpr double MAX_FRAME_SECONDS = 0.1;  // a stalled window does not fire a burst of steps
constexpr int EXIT_BAD_COMMAND_LINE = 2;

constexpr float PUSHER_REACH = 1.0f;  // half the plate's travel
constexpr float PUSHER_CYCLE_SECONDS = 3.0f;
// In front of the plate even at its furthest forward, so it always shoves what drops.
constexpr float DROP_Z = PLATE_FRONT_Z - PUSHER_REACH - 2.0f * COIN_RADIUS;
constexpr float FALL_HEIGHT = 6.0f;

struct Options {
  bool headless = false;
  std::optional<std::string> screenshot;
  double at = RUN_SECONDS;
};

bool ReadSeconds(const char* text, double& seconds) {
  char* end = nullptr;
  seconds = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(seconds) && seconds >= 0.0;
}

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") options.headless = true;
    else if (arg == "--screenshot" && hasValue) options.screenshot = argv[++i];
    else if (arg == "--at" && hasValue) {
      if (!ReadSeconds(argv[++i], options.at)) return false;
    } else return false;
  }
  return true;
}

// The plate: a kinematic body sliding along z on a sine, moved once per physics step.
class Sweep : public Component {
 public:
  void Start() override { centre_ = GetTransform().Position(); }
  void FixedUpdate() override {
    seconds_ += GetScene().GetRuntime().PhysicsStepSeconds();
    const float turn = 2.0f * PI * seconds_ / PUSHER_CYCLE_SECONDS;
    GetObject().GetComponent<Body>()->MovePosition(centre_ + Vector3{0, 0, PUSHER_REACH * std::sin(turn)});
  }

 private:
  Vector3 centre_;
  float seconds_ = 0.0f;
};

Object& Box(Scene& scene, const char* name, Vector3 centre, Vector3 size, Color color, float shininess = 0.1f) {
  static const auto mesh = Mesh::Box({1, 1, 1});
  Object& box = scene.CreateObject(name);
  box.GetTransform().SetPosition(centre);
  box.GetTransform().SetLocalScale(size);
  box.AddComponent<MeshRenderer>(mesh, Material{color, nullptr, shininess, false});
  // The collider is sized in the object's own units, which the scale stretches to size.
  box.AddComponent<BoxCollider>(Vector3{1, 1, 1});
  return box;
}

void DropCoin(Scene& scene, float x) { scene.Spawn(*Resources::Load(game::Globals::COIN_TEMPLATE), {x, FALL_HEIGHT, DROP_Z}); }

void BuildTable(Scene& scene) {
  PhysicsSettings physics;
  physics.gravity = GRAVITY;  // the table's own pull, so the coins fall as they do in the game
  PhysicsWorld::Create(scene, physics);
  const float length = BACK_Z - FRONT_EDGE_Z;
  const float middleZ = (FRONT_EDGE_Z + BACK_Z) * 0.5f;
  Box(scene, "Playfield", {0, -FLOOR_THICKNESS * 0.5f, middleZ}, {2 * HALF_WIDTH, FLOOR_THICKNESS, length},
      Color::Hex(0x2E7D6B), 0.05f);
  for (float side : {-1.0f, 1.0f})
    Box(scene, "SideWall", {side * (HALF_WIDTH + SIDE_WALL_THICKNESS * 0.5f), SIDE_WALL_HEIGHT * 0.5f, middleZ},
        {SIDE_WALL_THICKNESS, SIDE_WALL_HEIGHT, length}, Color::Hex(0x8A2BE2), 0.3f);
  Box(scene, "Tray", {0, -4.0f, FRONT_EDGE_Z - 2.0f}, {2 * HALF_WIDTH + 1.6f, 1, 4}, Color::Hex(0x3A3F58));
  Box(scene, "BackPanel", {0, 8.0f, 2.0f}, {2 * HALF_WIDTH + 1.6f, 16, 1}, Color::Hex(0x24284A));

  Object& plate = Box(scene, "Pusher", {0, PLATE_HEIGHT * 0.5f + 0.01f, PLATE_FRONT_Z + PLATE_DEPTH * 0.5f},
                      {2 * HALF_WIDTH - 0.1f, PLATE_HEIGHT, PLATE_DEPTH}, Color::Hex(0x6E7587), 0.5f);
  plate.AddComponent<Body>().SetKinematic(true);
  plate.AddComponent<Sweep>();

  // Three sevens on the back panel, as on a slot's cards (world sprites).
  for (int i = 0; i < 3; ++i) {
    Object& card = scene.CreateObject("Card");
    card.GetTransform().SetPosition({static_cast<float>(i - 1) * 2.2f, 9.0f, 2.6f});
    card.GetTransform().SetEulerAngles({0, 180, 0});
    card.GetTransform().SetLocalScale({1.8f, 1.8f, 1.0f});
    card.AddComponent<SpriteRenderer>(&Pictures::BannerDigit(7));
  }
  scene.Spawn(*Resources::Load(game::Globals::BALL_TEMPLATE), {2.2f, BALL_RADIUS, 12.5f});
}

// Staggered rows of coins between the front edge and the plate, some two
// deep and tilted; a fixed pattern, so every run starts from the same pile.
void BuildPile(Scene& scene) {
  const Template& coin = *Resources::Load(game::Globals::COIN_TEMPLATE);
  const float spacing = 2.0f * COIN_RADIUS + 0.15f;
  for (int row = 0, n = 0; row < 6; ++row) {
    for (int column = 0; column < 11; ++column, ++n) {
      const float x = -HALF_WIDTH + 1.05f + static_cast<float>(column) * spacing + (row % 2 ? spacing * 0.5f : 0.0f);
      const float z = FRONT_EDGE_Z + 0.8f + static_cast<float>(row) * spacing * 0.9f;
      const float spin = static_cast<float>(n * 37 % 360);
      scene.Spawn(coin, {x, COIN_THICKNESS * 0.5f, z}, Vector3{0, spin, 0});
      if (n % 3 == 0) scene.Spawn(coin, {x + 0.2f, COIN_THICKNESS * 2.0f, z}, Vector3{8.0f, spin, 0});
    }
  }
}

Sprite TitlePicture() {
  Picture picture(720, 150);
  picture.FillRoundedRect({6, 6, 708, 138}, 40, Paint::Vertical(Color::Hex(0x3B1C6E, 0.92f), Color::Hex(0x190C33, 0.92f)));
  picture.OutlineRoundedRect({6, 6, 708, 138}, 40, 5, Color::Hex(0xF7C948));
  TextStyle style;
  style.size = 84;
  style.paint = Paint::Vertical(Color::Hex(0xFFF6C8), Color::Hex(0xF0A020));
  style.outline = 4;
  style.outlineColor = Color::Hex(0x3A1000);
  picture.DrawText("ZORVEX", style, {360, 75});
  return picture.ToSprite("SampleTitle");
}

Sprite LabelPicture(const char* text) {
  Picture picture(Pictures::BUTTON_WIDTH, Pictures::BUTTON_HEIGHT);
  TextStyle style;
  style.size = 54;
  style.outline = 3;
  style.outlineColor = Color::Hex(0x7A1D05);
  picture.DrawText(text, style, {picture.Width() * 0.5f, picture.Height() * 0.5f - 4});
  return picture.ToSprite(std::string("Label") + text);
}

Sprite TrackPicture() {
  Picture picture(600, 36);
  picture.FillRoundedRect({2, 2, 596, 32}, 16, Color::Hex(0x11131F, 0.85f));
  picture.OutlineRoundedRect({2, 2, 596, 32}, 16, 3, Color::Hex(0xB8C0E0));
  return picture.ToSprite("SliderTrack");
}

Image& Decoration(Scene& scene, const char* name, Object& parent, Vector3 at, const Sprite* sprite, Vector2 size,
                  Color color = Color::White()) {
  Object& object = scene.CreateObject(name, &parent);
  object.GetTransform().SetLocalPosition(at);
  Image& image = object.AddComponent<Image>(sprite, size, color);
  image.takesPresses = false;
  return image;
}

// A press on the play area drops a coin where the press meets the drop line.
void AddPlayArea(Scene& scene, Object& canvas) {
  Object& area = scene.CreateObject("PlayArea", &canvas);
  area.AddComponent<Image>(nullptr, Canvas::VisibleSize(), Color::Clear());
  area.AddComponent<PlayArea>().AddDownListener([&scene](Vector2 screen) {
    const Camera* camera = Camera::Main(scene);
    if (!camera) return;
    const Vector3 near = camera->ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    const Vector3 far = camera->ScreenToWorldPoint({screen.x, screen.y, 40.0f});
    const float x = near.x + (far.x - near.x) * (DROP_Z - near.z) / (far.z - near.z);
    DropCoin(scene, std::clamp(x, -HALF_WIDTH + COIN_RADIUS, HALF_WIDTH - COIN_RADIUS));
  });
}

void AddDropButton(Scene& scene, Object& canvas) {
  static const Sprite label = LabelPicture("DROP");
  Object& drop = scene.CreateObject("DropButton", &canvas);
  drop.GetTransform().SetLocalPosition({300, -760, 0});
  drop.AddComponent<Image>(&Pictures::Button(), Vector2{320, 112});
  AudioSource& click = drop.AddComponent<AudioSource>();
  drop.AddComponent<Button>().AddListener([&scene, &click, drops = 0]() mutable {
    click.PlayOneShot(Sounds::Effect(10));
    DropCoin(scene, -DROP_HALF_WIDTH + static_cast<float>(drops++ % 7) * DROP_HALF_WIDTH / 3.0f);
  });
  Decoration(scene, "Label", drop, {}, &label, {320, 112});
}

void AddVolumeSlider(Scene& scene, Object& canvas) {
  static const Sprite track = TrackPicture();
  Object& music = scene.CreateObject("Music");
  AudioSource& song = music.AddComponent<AudioSource>(Sounds::Track(Sounds::Music::TABLE), 0.5f);
  song.loop = true;
  song.playOnStart = true;

  Object& slider = scene.CreateObject("VolumeSlider", &canvas);
  slider.GetTransform().SetLocalPosition({-200, -760, 0});
  slider.AddComponent<Image>(&track, Vector2{480, 36});
  Slider& volume = slider.AddComponent<Slider>();
  volume.fill = &Decoration(scene, "Fill", slider, {}, nullptr, {480, 24}, Color::Hex(0xF7C948)).GetObject();
  volume.handle = &Decoration(scene, "Handle", slider, {}, &Pictures::Dot(), {64, 64}).GetObject();
  volume.SetValueWithoutNotify(0.5f);
  volume.AddListener([&song](float value) { song.SetVolume(value); });
}

void BuildCanvas(Scene& scene) {
  static const Sprite title = TitlePicture();
  Object& canvas = scene.CreateObject("Canvas");
  AddPlayArea(scene, canvas);
  Decoration(scene, "Title", canvas, {0, 800, 0}, &title, {720, 150});
  Object& counter = scene.CreateObject("Counter", &canvas);
  counter.GetTransform().SetLocalPosition({-330, 650, 0});
  for (int i = 0; i < 5; ++i) {
    const float x = static_cast<float>(i) * Pictures::COUNTER_DIGIT_WIDTH * 1.1f;
    Decoration(scene, "Digit", counter, {x, 0, 0}, &Pictures::CounterDigit(i), {}).SetNativeSize();
  }
  AddDropButton(scene, canvas);
  AddVolumeSlider(scene, canvas);
}

void BuildTableLook(Scene& scene) {
  Object& eye = scene.CreateObject("Main Camera");
  eye.GetTransform().SetPosition(CAMERA_POSITION);
  eye.GetTransform().SetEulerAngles(CAMERA_ANGLES);
  Camera& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = CAMERA_FIELD_OF_VIEW;
  camera.background = Color::Hex(0x151A2E);

  Object& sun = scene.CreateObject("Light");
  sun.GetTransform().SetEulerAngles({50.0f, 160.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.intensity = 0.95f;
  light.ambient = Color(0.38f, 0.38f, 0.45f);

  BuildTable(scene);
  BuildPile(scene);
  BuildCanvas(scene);
}

// The window (offscreen when headless) and its renderer, or none with the reason printed.
struct Display {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
};

std::optional<Display> OpenDisplay(bool offscreen) {
  WindowSettings settings;
  settings.title = "Zorvex sample: table look";
  settings.offscreen = offscreen;
  std::string error;
  Display display{Window::Open(settings, error), nullptr};
  if (!display.window) {
    std::fprintf(stderr, "table look: %s\n", error.c_str());
    return std::nullopt;
  }
  display.renderer = std::make_unique<GlRenderer>();
  if (!display.renderer->Ready()) return std::nullopt;
  return display;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::fputs("usage: zorvex-sample-table-look [--headless] [--screenshot FILE [--at SECONDS]]\n", stderr);
    return EXIT_BAD_COMMAND_LINE;
  }

  // Set-up: a display, sound in a window, the game's templates, the scene.
  std::optional<Display> display = OpenDisplay(options.headless);
  if (!display) return 1;
  std::unique_ptr<MixerAudioBackend> mixer = options.headless ? nullptr : MixerAudioBackend::OpenOrNone();
  if (mixer) Audio::SetBackend(mixer.get());
  scenes::RegisterTableTemplates();
  // The offscreen window has no events to give, and nothing shows what it presents.
  PlatformServices services(*display->renderer, options.headless ? nullptr : display->window.get());
  bool shotIsDue = false;
  int exitCode = 0;
  {
    Runtime runtime;
    runtime.SetFrameServices(&services);
    BuildTableLook(runtime.StartEmptyScene("TableLook"));

    // The loop: each frame reads the input, steps the physics, updates and draws.
    const uint64_t headlessFrames = std::max<uint64_t>(1, std::llround(options.at / HEADLESS_FRAME_SECONDS));
    auto last = std::chrono::steady_clock::now();
    while (!runtime.QuitRequested()) {
      if (!options.headless && display->window->IsPaused()) {
        display->window->PumpEvents(runtime, 100);  // a paused window stands still and sleeps
        last = std::chrono::steady_clock::now();
        continue;
      }
      const auto now = std::chrono::steady_clock::now();
      const double wallSeconds = std::chrono::duration<double>(now - last).count();
      last = now;
      runtime.RunFrame(options.headless ? HEADLESS_FRAME_SECONDS : std::clamp(wallSeconds, 1e-4, MAX_FRAME_SECONDS));
      shotIsDue = options.headless ? runtime.FrameCount() >= headlessFrames : runtime.Time() >= options.at;
      if (shotIsDue && (options.headless || options.screenshot)) break;
    }
    // A window closed before the shot's time leaves no picture and is no failure.
    if (shotIsDue && options.screenshot && !ScreenCapture::CaptureScreenshot(*options.screenshot)) exitCode = 1;
  }
  // Tear-down: the scene goes before the sound and the window.
  Audio::SetBackend(nullptr);
  return exitCode;
}
