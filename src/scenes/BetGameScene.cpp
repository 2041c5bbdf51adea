/*
 * Assembles the bet game's scene from small builders that BuildBetGame runs in a fixed order, from
 * the physics world to the shell. The seesaw column is built early because its references go to
 * the prompt builder, which ties the rounds and the prompt's controller to each other. Listeners
 * on the bet buttons and the prompt keep a Ref and resolve it at each press, so a press that finds
 * the component gone does nothing. The controller is completed last, when the shell's objects can
 * be looked up.
 */
#include "scenes/BetGameScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/CameraFraming.h"
#include "engine/ui/LayoutPart.h"
#include "engine/ui/SafeAreaAnchor.h"
#include "game/betgame/BetDebug.h"
#include "game/betgame/BetGameStart.h"
#include "game/betgame/BetTapToStart.h"
#include "game/presentation/AdMobInterstitial.h"
#include "game/presentation/BGM.h"
#include "game/presentation/DigitSystem.h"
#include "game/state/AutoSave.h"
#include "game/state/SE.h"
#include "scenes/Banners.h"
#include "scenes/BetLayout.h"
#include "scenes/BetPictures.h"
#include "scenes/BetSeeSaws.h"
#include "scenes/Materials.h"
#include "scenes/Pictures.h"
#include "scenes/Shell.h"
#include "scenes/Sounds.h"
#include "scenes/ScreenPlan.h"

namespace zorvex::scenes {
namespace {

using namespace bet;

// Canvas places (1080 x 1920, origin at the centre), from the bottom: the
// advert strip, the bet buttons with the bet between them, the prompt.
constexpr float BET_BUTTON_X[4] = {-430.0f, -250.0f, 250.0f, 430.0f};
// Read with the same index as the places and names: entry 0 is x -430, amount -100 and
// BET_DOWN_100. The sign decides whether a press lowers or raises the bet, so the three arrays
// must stay in step.
constexpr int BET_BUTTON_AMOUNT[4] = {-100, -10, 10, 100};
constexpr const char* BET_BUTTON_NAMES[4] = {BET_DOWN_100, BET_DOWN_10, BET_UP_10, BET_UP_100};

// The column of seesaws whole, from round 1's backboard to round 5's floor,
// clear of the counter's row and of the bet row and prompt (ScreenPlan.h).
CameraFraming::View ColumnFrame() {
  // The view is bounded by points rather than a box: the top corners at the back depth, the bottom
  // corners at the front depth. With five rounds the last board lies four spacings below the
  // first, and subtracting the floor's thickness takes in its underside.
  const float top = ROUND1_Y + FLOOR_TOP_Y + BACKBOARD_HEIGHT;
  const float bottom = ROUND1_Y - BOARD_SPACING * static_cast<float>(ROUNDS - 1) + FLOOR_TOP_Y - FLOOR_THICKNESS;
  const float side = END_X + WALL_THICKNESS;
  return {"column",
          CAMERA_POSITION,
          CAMERA_ANGLES,
          // and the first round's drop point over its board.
          {{side, top, BACK_Z}, {-side, top, BACK_Z}, {side, bottom, FRONT_Z}, {-side, bottom, FRONT_Z},
           Vector3{0.0f, ROUND1_Y, BOARD_Z} + Quaternion::Euler({SEESAW_LEAN, 0.0f, 0.0f}) * SEESAW_BALL_DROP +
               Vector3{0.0f, BALL_RADIUS, 0.0f}},
          plan::BET_PORTRAIT,
          plan::BET_LANDSCAPE,
          {},
          {}};
}

// The pose is set on the camera and repeated in the framing's view, both from the same constants,
// so a change to them reaches both.
void BuildCameraAndLight(Scene& scene) {
  Object& camera = scene.CreateObject("Main Camera");
  camera.GetTransform().SetPosition(CAMERA_POSITION);
  camera.GetTransform().SetEulerAngles(CAMERA_ANGLES);
  Camera& lens = camera.AddComponent<Camera>();
  lens.fieldOfView = CAMERA_FIELD_OF_VIEW;
  lens.background = Color::Hex(0x10131C);
  CameraFraming& framing = camera.AddComponent<CameraFraming>();
  framing.fieldOfView = plan::CLOSEST_FIELD_OF_VIEW;
  framing.views = {ColumnFrame()};
  // Called only after the field of view and the views are set, since it works from them, and at
  // once so the camera is framed before anything is drawn.
  framing.Frame();

  Object& light = scene.CreateObject("Light");
  light.GetTransform().SetEulerAngles({35.0f, 170.0f, 0.0f});
  light.AddComponent<Light>();
}

// The cabinet behind the column: a dark back panel with neon edges and dark
// side pillars, as the table's cabinet has.
void BuildCabinet(Scene& scene) {
  // The panel and pillars reach 12 units above round 1's height and 4 below the last round's, so
  // they grow with the spacing and number of boards.
  const float top = ROUND1_Y + 12.0f, bottom = ROUND1_Y - BOARD_SPACING * (ROUNDS - 1) - 4.0f;
  const float height = top - bottom, middle = (top + bottom) * 0.5f;
  Object& back = scene.CreateObject("BetCabinetBack");
  back.GetTransform().SetPosition({2.5f, middle, BOARD_Z + 6.6f});
  back.AddComponent<MeshRenderer>(Mesh::Box({43.0f, height, 0.4f}), Look(0x140A2A, 0.2f));
  for (float x : {-17.5f, 22.6f}) {
    Object& pillar = scene.CreateObject("BetCabinetSide");
    pillar.GetTransform().SetPosition({x, middle, BOARD_Z + 9.0f});
    pillar.AddComponent<MeshRenderer>(Mesh::Box({1.2f, height, 6.0f}), Look(0x1A1F33, 0.3f));
    Object& trim = scene.CreateObject("BetCabinetTrim");
    // The strip straddles the pillar's inner face: on the left, -17.5 + 0.65 puts its centre at
    // -16.85, while the pillar, 1.2 wide, ends at -16.9. The sign flips on the right, so both
    // strips face the column.
    trim.GetTransform().SetPosition({x + (x < 0 ? 0.65f : -0.65f), middle, BOARD_Z + 12.0f});
    Material neon = Look(0x38E1FF, 0.2f);
    // Unlit, so the strip keeps its full colour however the scene's light falls on it.
    neon.unlit = true;
    trim.AddComponent<MeshRenderer>(Mesh::Box({0.14f, height, 0.14f}), neon);
  }
}

void BuildSound(Scene& scene) {
  Object& effects = scene.CreateObject("SE");
  effects.AddComponent<AudioSource>();
  effects.AddComponent<AudioSource>(Sounds::SlotTick());
  game::SE& se = effects.AddComponent<game::SE>();
  // Clips are appended in effect order, so a clip's index in the list equals its effect number.
  for (int i = 0; i < Sounds::EFFECT_COUNT; ++i) se.audioClip.push_back(Sounds::Effect(i));

  Object& music = scene.CreateObject("BGM");
  const Sounds::Music tracks[] = {Sounds::Music::BET_GAME, Sounds::Music::BET_JACKPOT_CHANCE};
  for (int i = 0; i < 2; ++i) {
    AudioSource& track = music.AddComponent<AudioSource>(Sounds::Track(tracks[i]), 0.7f);
    track.loop = true;
    // The loop index is compared with BGM's own track number, so the order of the tracks above
    // must match BGM's numbering. Only the bet game's track starts with the scene.
    track.playOnStart = i == game::BGM::BET_GAME;
  }
  music.AddComponent<game::BGM>();
}

void BuildBetControls(Scene& scene) {
  game::BetGameStart& controls = scene.CreateObject(BET_CONTROLS).AddComponent<game::BetGameStart>();
  const Ref<game::BetGameStart> ref = controls;
  for (size_t i = 0; i < 4; ++i) {
    const int amount = BET_BUTTON_AMOUNT[i];
    Object& button = AddButton(scene, BET_BUTTON_NAMES[i], BetPictures::BetButton(amount), {}, [ref, amount] {
      game::BetGameStart* c = ref.Get();
      if (!c) return;
      // BetDown takes a positive amount, so the -100 button calls BetDown(100).
      if (amount > 0)
        c->BetUp(amount);
      else
        c->BetDown(-amount);
    });
    const SafeAreaAnchor::Placement at{plan::BOTTOM_CENTRE, {BET_BUTTON_X[i], plan::BET_ROW_LIFT}};
    button.AddComponent<SafeAreaAnchor>(at, at).Place();
    button.AddComponent<LayoutPart>(std::string("bet ") + std::to_string(amount) + " button", LayoutPart::Kind::HUD);
  }
  // The bet itself shows between the buttons, under its caption.
  const SafeAreaAnchor::Placement betRow{plan::BOTTOM_CENTRE, {0.0f, plan::BET_ROW_LIFT}};
  Object& panel = AddCounter(scene, "WinCoinsDigit", "BET", betRow, betRow);
  // At scale 1 the back is 300 canvas units wide, from -150 to 150. That leaves 100 units to the
  // centres of the inner buttons at -250 and 250; a larger scale would eat into that gap.
  panel.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  if (Image* back = panel.GetComponent<Image>()) back->size = {300.0f, 140.0f};
}

game::BetTapToStart& BuildPrompt(Scene& scene, const BetColumn& column) {
  Object& notice = scene.CreateObject(BET_REFUSAL_NOTICE);
  const SafeAreaAnchor::Placement noticeAt{plan::BOTTOM_CENTRE, {0.0f, plan::BET_NOTICE_LIFT}};
  notice.AddComponent<SafeAreaAnchor>(noticeAt, noticeAt).Place();
  Image& noticeImage = notice.AddComponent<Image>(&BetPictures::NoCoinsNotice(), Vector2{});
  noticeImage.SetNativeSize();
  // The notice lets presses through, so it cannot block a tap meant for what lies under it.
  noticeImage.takesPresses = false;
  notice.AddComponent<LayoutPart>("bet notice", LayoutPart::Kind::BANNER);
  // Hidden until needed; the controller below receives the object and both refusal pictures.
  notice.SetActive(false);

  Object& prompt = scene.CreateObject(BET_PROMPT);
  const SafeAreaAnchor::Placement promptAt{plan::BOTTOM_CENTRE, {0.0f, plan::BET_PROMPT_LIFT}};
  prompt.AddComponent<SafeAreaAnchor>(promptAt, promptAt).Place();
  // Starts on the third picture of the same set the controller is given, sized from the picture
  // itself.
  prompt.AddComponent<Image>(BetPictures::PromptPictures()[2], Vector2{}).SetNativeSize();
  prompt.AddComponent<LayoutPart>("bet prompt", LayoutPart::Kind::BANNER);
  game::BetTapToStart& controller = prompt.AddComponent<game::BetTapToStart>();
  controller.betSeeSaw = column.seesaws;
  // The link runs both ways: the controller holds all the rounds, and each round that exists gets
  // the controller back. Empty references are skipped.
  for (const Ref<game::BetSeeSaw>& round : column.seesaws)
    if (game::BetSeeSaw* seesaw = round.Get()) seesaw->controller = controller;
  controller.infoSprite = BetPictures::PromptPictures();
  controller.numSprite = BetPictures::CountDigits();
  controller.bufferObj = column.countDigits;
  controller.refusalNotice = notice;
  controller.noCoinsSprite = &BetPictures::NoCoinsNotice();
  controller.betAboveCoinsSprite = &BetPictures::BetAboveCoinsNotice();
  const Ref<game::BetTapToStart> ref = controller;
  prompt.AddComponent<Button>().AddListener([ref] {
    if (game::BetTapToStart* c = ref.Get()) c->TapToStartGame();
  });
  return controller;
}

}  // namespace

// The order matters: the column must exist before the prompt, and the banners come after the
// counters and before the shell so that the menu and fade draw over them.
void BuildBetGame(Scene& scene) {
  PhysicsSettings physics;
  physics.gravity = GRAVITY;
  PhysicsWorld::Create(scene, physics);

  BuildCameraAndLight(scene);
  BuildCabinet(scene);
  const BetColumn column = AddBetColumn(scene);
  AddCounter(scene, "CoinsDigit", "COINS", plan::BET_COINS_PORTRAIT, plan::BET_COINS_LANDSCAPE);
  BuildSound(scene);
  BuildBetControls(scene);
  game::BetTapToStart& controller = BuildPrompt(scene, column);
  scene.CreateObject(BET_DEBUG).AddComponent<game::BetDebug>();
  scene.CreateObject("AutoSave").AddComponent<game::AutoSave>();
  AddBetGameBanners(scene);
  AddShell(scene, ShellKind::BET);
  // Looked up only after the shell is built. If the object is not found, the controller's advert
  // reference is left untouched.
  if (Object* advert = scene.Find(INTERSTITIAL_OBJECT))
    controller.adMobInterstitial = advert->GetComponent<game::AdMobInterstitial>();
}

}  // namespace zorvex::scenes
