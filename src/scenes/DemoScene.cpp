/*
 * Builds a self-contained coin pusher scene with camera, light, table, coin pile and a canvas of
 * controls, animated by two small components instead of physics. A press on the play area or on
 * the button ends in DropCoin, which makes a coin whose Fall component lowers it and plays a sound
 * on landing. Sweep moves the pusher from the runtime's clock, and the slider sets the music's
 * volume. Meshes, the coin material and several sprites come from one shared set that outlives the
 * scene's objects.
 */
#include "scenes/DemoScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlayArea.h"
#include "engine/ui/Slider.h"
#include "scenes/Pictures.h"
#include "scenes/Sounds.h"

namespace zorvex::scenes {
namespace {

// The table camera's view of the table.
const Vector3 CAMERA_POSITION{0.0f, 17.37f, 31.18f};
// The half turn about y makes the camera look toward smaller z. Tilted down 34.765 degrees from a
// height of 17.37, its centre line meets height zero about 25 units ahead, near z = 6.
const Vector3 CAMERA_ANGLES{34.765f, 180.0f, 0.0f};
constexpr float TABLE_HALF_WIDTH = 6.3f;
constexpr float FRONT_EDGE_Z = 7.23f;
constexpr float TABLE_BACK_Z = 26.0f;
constexpr float COIN_RADIUS = 0.75f;
constexpr float COIN_THICKNESS = 0.2f;
constexpr float DROP_HEIGHT = 6.0f;
constexpr float GRAVITY = 30.0f;

struct DemoAssets {
  std::shared_ptr<const Mesh> coin = Mesh::Cylinder(COIN_RADIUS, COIN_THICKNESS, 40, 0.06f);
  std::shared_ptr<const Mesh> box = Mesh::Box({1, 1, 1});
  std::shared_ptr<const Mesh> ball = Mesh::Sphere(0.55f, 20, 28);
  Material gold{Color::Hex(0xFFE9B0), Pictures::CoinFace().texture, 0.7f, false};
  Sprite title = MakeTitle();
  Sprite label = MakeLabel("DROP");
  Sprite track = MakeTrack();

  static Sprite MakeTitle() {
    Picture picture(720, 150);
    picture.FillRoundedRect({6, 6, 708, 138}, 40, Paint::Vertical(Color::Hex(0x3B1C6E, 0.92f), Color::Hex(0x190C33, 0.92f)));
    picture.OutlineRoundedRect({6, 6, 708, 138}, 40, 5, Color::Hex(0xF7C948));
    TextStyle style;
    style.size = 84;
    style.paint = Paint::Vertical(Color::Hex(0xFFF6C8), Color::Hex(0xF0A020));
    style.outline = 4;
    style.outlineColor = Color::Hex(0x3A1000);
    picture.DrawText("ZORVEX", style, {360, 75});
    return picture.ToSprite("DemoTitle");
  }
  // Drawn at the button picture's own pixel size, so that the label and the button, both shown at
  // 320 by 112, line up. The text sits 4 pixels above the middle.
  static Sprite MakeLabel(const char* text) {
    Picture picture(Pictures::BUTTON_WIDTH, Pictures::BUTTON_HEIGHT);
    TextStyle style;
    style.size = 54;
    style.outline = 3;
    style.outlineColor = Color::Hex(0x7A1D05);
    picture.DrawText(text, style, {picture.Width() * 0.5f, picture.Height() * 0.5f - 4});
    return picture.ToSprite(std::string("Label") + text);
  }
  static Sprite MakeTrack() {
    Picture picture(600, 36);
    picture.FillRoundedRect({2, 2, 596, 32}, 16, Color::Hex(0x11131F, 0.85f));
    picture.OutlineRoundedRect({2, 2, 596, 32}, 16, 3, Color::Hex(0xB8C0E0));
    return picture.ToSprite("SliderTrack");
  }
};

// Built on the first call and kept until the process ends. Images are given the addresses of
// sprites in here, so the set has to stay in place while they exist.
const DemoAssets& Assets() {
  static const DemoAssets assets;
  return assets;
}

// Slides its object back and forth along z, like a pusher plate.
class Sweep : public Component {
 public:
  Sweep(Vector3 centre, float reach, float secondsPerCycle) : centre_(centre), reach_(reach), period_(secondsPerCycle) {}
  void Update() override {
    // The phase comes from the total time, not from summed steps, so frame rate causes no drift,
    // and double keeps it fine-grained in long runs. With a period of 3, time 0.75 gives a quarter
    // cycle and the full reach. The period must not be zero.
    const double phase = GetScene().GetRuntime().Time() / static_cast<double>(period_) * 2.0 * 3.14159265358979;
    GetTransform().SetPosition(centre_ + Vector3{0, 0, reach_ * static_cast<float>(std::sin(phase))});
  }

 private:
  Vector3 centre_;
  float reach_;
  float period_;
};

// Drops its object straight down onto the table (the demo has no physics).
class Fall : public Component {
 public:
  explicit Fall(float restHeight) : restHeight_(restHeight) {}
  void Update() override {
    if (resting_) return;
    const float dt = static_cast<float>(GetScene().GetRuntime().DeltaTime());
    // The speed grows before the move, so the first step already moves the coin: at 1/60 second
    // the speed becomes 0.5 and the drop about 0.008.
    speed_ += GRAVITY * dt;
    Vector3 p = GetTransform().Position();
    p.y -= speed_ * dt;
    // A step can overshoot the table, so the height is set back to the rest height. The flag stops
    // later updates, which also keeps the landing sound to a single play.
    if (p.y <= restHeight_) {
      p.y = restHeight_;
      resting_ = true;
      if (auto* source = GetObject().GetComponent<AudioSource>()) source->PlayOneShot(Sounds::Effect(0), 0.8f);
    }
    GetTransform().SetPosition(p);
  }

 private:
  float restHeight_;
  float speed_ = 0.0f;
  bool resting_ = false;
};

// The shared box has sides of 1, so the scale is the size itself, and centre is the middle of the
// box, not its foot.
Object& MakeBox(Scene& scene, const std::string& name, Vector3 centre, Vector3 size, Color color, float shininess = 0.1f) {
  Object& object = scene.CreateObject(name);
  object.GetTransform().SetPosition(centre);
  object.GetTransform().SetLocalScale(size);
  object.AddComponent<MeshRenderer>(Assets().box, Material{color, nullptr, shininess, false});
  return object;
}

Object& MakeCoin(Scene& scene, Vector3 at, Vector3 angles) {
  Object& coin = scene.CreateObject("Coin");
  coin.SetTag("Coin");
  coin.GetTransform().SetPosition(at);
  coin.GetTransform().SetEulerAngles(angles);
  coin.AddComponent<MeshRenderer>(Assets().coin, Assets().gold);
  return coin;
}

// A pile of coins, laid out by a fixed pattern so the demo looks the same every run.
void MakePile(Scene& scene) {
  int n = 0;
  for (int row = 0; row < 9; ++row) {
    // n advances in the loop header, so a place skipped by the continue below still uses up its
    // number and the rest of the pattern stays put.
    for (int column = 0; column < 8; ++column, ++n) {
      const float jitterX = std::sin(static_cast<float>(n) * 12.9898f) * 0.35f;
      const float jitterZ = std::cos(static_cast<float>(n) * 78.233f) * 0.35f;
      const float x = -5.4f + static_cast<float>(column) * 1.55f + (row % 2 ? 0.7f : 0.0f) + jitterX;
      const float z = FRONT_EDGE_Z + 1.0f + static_cast<float>(row) * 1.45f + jitterZ;
      // Keeps the coin's rim inside the side wall: a centre may lie at most 5.55 from the middle.
      // In odd rows column 7 starts at 6.15, and a jitter of 0.35 at most cannot bring it back, so
      // it is dropped.
      if (std::abs(x) > TABLE_HALF_WIDTH - COIN_RADIUS) continue;
      // Multiples of 5 get three layers, other multiples of 3 get two, and the rest one: n = 15
      // gives 3, n = 6 gives 2, n = 7 gives 1.
      const int layers = 1 + (n * 7 % 5 == 0 ? 2 : n % 3 == 0 ? 1 : 0);
      for (int layer = 0; layer < layers; ++layer) {
        // The bottom coin leans 0 to 3 degrees and those above it 8 to 19. For n = 5, layer 1
        // leans 8 degrees and layer 2 leans 15.
        const float tilt = layer > 0 ? 8.0f + static_cast<float>((n * 13 + layer * 7) % 12) : static_cast<float>(n % 4);
        // Centres rise by 0.21 a layer, a little more than a coin's thickness: 0.1, 0.31, 0.52.
        MakeCoin(scene, {x + 0.2f * static_cast<float>(layer), COIN_THICKNESS * (0.5f + static_cast<float>(layer) * 1.05f), z},
                 {tilt, static_cast<float>(n * 37 % 360), 0.0f});
      }
    }
  }
}

// The coin's origin is its centre, so resting at half its thickness puts its underside on the
// table's top at y = 0. Fall looks up the AudioSource on landing and stays silent without one.
void DropCoin(Scene& scene, float x) {
  Object& coin = MakeCoin(scene, {x, DROP_HEIGHT, 21.5f}, {0.0f, 0.0f, 0.0f});
  coin.AddComponent<AudioSource>();
  coin.AddComponent<Fall>(COIN_THICKNESS * 0.5f);
}

void MakeTable(Scene& scene) {
  // One unit thick and centred at -0.5, so its top is y = 0, the level the coins, the ball and the
  // pusher stand on.
  MakeBox(scene, "Playfield", {0, -0.5f, (FRONT_EDGE_Z + TABLE_BACK_Z) * 0.5f}, {2 * TABLE_HALF_WIDTH, 1, TABLE_BACK_Z - FRONT_EDGE_Z},
          Color::Hex(0x2E7D6B), 0.05f);
  for (float side : {-1.0f, 1.0f})
    MakeBox(scene, "SideWall", {side * (TABLE_HALF_WIDTH + 0.4f), 1.0f, (FRONT_EDGE_Z + TABLE_BACK_Z) * 0.5f},
            {0.8f, 3.0f, TABLE_BACK_Z - FRONT_EDGE_Z}, Color::Hex(0x8A2BE2), 0.3f);
  MakeBox(scene, "Tray", {0, -4.0f, FRONT_EDGE_Z - 2.0f}, {2 * TABLE_HALF_WIDTH + 1.6f, 1, 4}, Color::Hex(0x3A3F58));
  Object& back = MakeBox(scene, "BackPanel", {0, 8.0f, 2.0f}, {2 * TABLE_HALF_WIDTH + 1.6f, 16, 1}, Color::Hex(0x24284A));
  (void)back;
  Object& pusher = MakeBox(scene, "Pusher", {0, 0.6f, 23.0f}, {2 * TABLE_HALF_WIDTH - 0.2f, 1.2f, 4.0f},
                           Color::Hex(0xC9CED6), 0.5f);
  // Sweep overwrites the whole position, so its centre repeats the one the box was made with. The
  // middle of the pusher runs between z = 21.4 and 24.6.
  pusher.AddComponent<Sweep>(Vector3{0, 0.6f, 23.0f}, 1.6f, 3.0f);

  // Three sevens on the back panel, as on a slot's cards (world sprites).
  for (int i = 0; i < 3; ++i) {
    Object& card = scene.CreateObject("Card");
    // The back panel's face is at z = 2.5, so the cards hang 0.1 in front of it instead of inside
    // it.
    card.GetTransform().SetPosition({static_cast<float>(i - 1) * 2.2f, 9.0f, 2.6f});
    card.GetTransform().SetEulerAngles({0, 180, 0});
    card.GetTransform().SetLocalScale({1.8f, 1.8f, 1.0f});
    card.AddComponent<SpriteRenderer>(&Pictures::BannerDigit(7));
  }

  Object& ball = scene.CreateObject("Ball");
  ball.SetTag("Ball");
  ball.GetTransform().SetPosition({2.2f, 0.55f, 12.5f});
  ball.AddComponent<MeshRenderer>(Assets().ball, Material{Color::Hex(0xE0313A), nullptr, 0.9f, false});
}

void MakeCanvas(Scene& scene) {
  Object& canvas = scene.CreateObject("Canvas");
  const Vector2 visible = Canvas::VisibleSize();

  Object& area = scene.CreateObject("PlayArea", &canvas);
  // An unseen image over the whole visible canvas gives the play area its surface for presses. The
  // title, digits and labels turn takesPresses off so that they don't catch presses themselves.
  area.AddComponent<Image>(nullptr, visible, Color::Clear());
  PlayArea& playArea = area.AddComponent<PlayArea>();
  Scene* where = &scene;
  playArea.AddDownListener([where](Vector2 screen) {
    Camera* camera = Camera::Main(*where);
    if (!camera) return;
    // Where the press would meet the table's drop line, at the near end of the table.
    Vector3 near = camera->ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    // The two points fix the press's line of sight, and t is where it crosses z = 21.5: from z =
    // 30 to z = 0, t is about 0.28. The camera's tilt and field of view keep the line from running
    // parallel to that plane, so the divisor isn't zero.
    Vector3 far = camera->ScreenToWorldPoint({screen.x, screen.y, 40.0f});
    const float t = (21.5f - near.z) / (far.z - near.z);
    const float x = near.x + (far.x - near.x) * t;
    // A press beside the table still drops a coin, moved in to 5.55 from the middle so that it
    // clears the wall.
    DropCoin(*where, std::clamp(x, -TABLE_HALF_WIDTH + COIN_RADIUS, TABLE_HALF_WIDTH - COIN_RADIUS));
  });

  Object& title = scene.CreateObject("Title", &canvas);
  title.GetTransform().SetLocalPosition({0, 800, 0});
  title.AddComponent<Image>(&Assets().title, Vector2{720, 150}).takesPresses = false;

  // A counter: 1234 in counter digits.
  Object& counter = scene.CreateObject("Counter", &canvas);
  counter.GetTransform().SetLocalPosition({-330, 650, 0});
  const char* digits = "01234";
  for (int i = 0; digits[i]; ++i) {
    Object& digit = scene.CreateObject("Digit", &counter);
    digit.GetTransform().SetLocalPosition({static_cast<float>(i) * Pictures::COUNTER_DIGIT_WIDTH * 1.1f, 0, 0});
    // The empty size is a placeholder that SetNativeSize replaces with the sprite's own.
    Image& image = digit.AddComponent<Image>(&Pictures::CounterDigit(digits[i] - '0'), Vector2{});
    image.SetNativeSize();
    image.takesPresses = false;
  }

  Object& drop = scene.CreateObject("DropButton", &canvas);
  drop.GetTransform().SetLocalPosition({300, -760, 0});
  drop.AddComponent<Image>(&Pictures::Button(), Vector2{320, 112});
  Button& button = drop.AddComponent<Button>();
  AudioSource& click = drop.AddComponent<AudioSource>();
  int drops = 0;
  // The listener counts in its own copy of drops, hence mutable; the local variable stays 0. Seven
  // drops step from x = -4.5 to 4.5 by 1.5, and the eighth starts again at -4.5.
  button.AddListener([where, &click, drops]() mutable {
    click.PlayOneShot(Sounds::Effect(10));
    DropCoin(*where, -4.5f + static_cast<float>(drops++ % 7) * 1.5f);
  });
  Object& label = scene.CreateObject("Label", &drop);
  label.AddComponent<Image>(&Assets().label, Vector2{320, 112}).takesPresses = false;

  // The slider sets the music's volume.
  Object& music = scene.CreateObject("Music");
  AudioSource& track = music.AddComponent<AudioSource>(Sounds::Track(Sounds::Music::TABLE), 0.5f);
  track.loop = true;
  track.playOnStart = true;

  Object& slider = scene.CreateObject("VolumeSlider", &canvas);
  slider.GetTransform().SetLocalPosition({-200, -760, 0});
  slider.AddComponent<Image>(&Assets().track, Vector2{480, 36});
  Object& fill = scene.CreateObject("Fill", &slider);
  fill.AddComponent<Image>(nullptr, Vector2{480, 24}, Color::Hex(0xF7C948)).takesPresses = false;
  Object& handle = scene.CreateObject("Handle", &slider);
  handle.AddComponent<Image>(&Pictures::Dot(), Vector2{64, 64}).takesPresses = false;
  Slider& volume = slider.AddComponent<Slider>();
  volume.fill = &fill;
  volume.handle = &handle;
  // Matches the volume of 0.5 the track was created with. As no listener is told, the two literals
  // have to be changed together.
  volume.SetValueWithoutNotify(0.5f);
  // The listener holds a reference to the music's AudioSource, so that object must live as long as
  // the slider can be moved.
  volume.AddListener([&track](float value) { track.SetVolume(value); });
}

}  // namespace

// Expects a scene without these objects, since each call adds a full set. The camera is looked up
// at press time, so the canvas doesn't depend on its being made first.
void BuildDemoScene(Scene& scene) {
  Object& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition(CAMERA_POSITION);
  cameraObject.GetTransform().SetEulerAngles(CAMERA_ANGLES);
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = 60.0f;
  camera.background = Color::Hex(0x151A2E);

  Object& sun = scene.CreateObject("Light");
  sun.GetTransform().SetEulerAngles({50.0f, 160.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.intensity = 0.95f;
  light.ambient = Color(0.38f, 0.38f, 0.45f);

  MakeTable(scene);
  MakePile(scene);
  MakeCanvas(scene);
}

}  // namespace zorvex::scenes
