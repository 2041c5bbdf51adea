#include "scenes/MainGameScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/ui/CameraFraming.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPart.h"
#include "engine/ui/PlayArea.h"
#include "game/bonus/CameraWork.h"
#include "game/bonus/LottaryField.h"
#include "game/bonus/Lottary03.h"
#include "game/presentation/BGM.h"
#include "game/presentation/DigitSystem.h"
#include "game/state/Globals.h"
#include "game/state/SE.h"
#include "game/state/AutoSave.h"
#include "game/table/Checker.h"
#include "game/table/DestroyBall.h"
#include "game/table/DestroyWall.h"
#include "game/table/InsertCoin.h"
#include "game/table/NoCoinsNotice.h"
#include "game/table/Pusher.h"
#include "game/table/SideChange.h"
#include "game/table/StartingPile.h"
#include "game/table/WinWall.h"
#include "scenes/Banners.h"
#include "scenes/BonusFields.h"
#include "scenes/BonusViews.h"
#include "scenes/FirstLottery.h"
#include "scenes/Lettering.h"
#include "scenes/Materials.h"
#include "scenes/Pictures.h"
#include "scenes/ScreenPlan.h"
#include "scenes/Shell.h"
#include "scenes/SlotScenery.h"
#include "scenes/Sounds.h"
#include "scenes/TableLayout.h"
#include "scenes/TableSettings.h"
#include "scenes/TableTemplates.h"

namespace zorvex::scenes {
namespace {

using namespace table;

constexpr float FLOOR_FRICTION = 0.2f;
constexpr float WALL_FRICTION = 0.1f;
constexpr float PLATE_FRICTION = 0.3f;
constexpr float GLASS_RESTITUTION = 0.1f;
// The glass is lined so that a coin thrown against it loses its sideways run and drops.
constexpr float GLASS_FRICTION = 2.0f;
constexpr float GUIDE_FRICTION = 0.3f;

// A box that coins collide with, drawn as it is.
Object& SolidBox(Scene& scene, const char* name, Vector3 centre, Vector3 size, const Material& look, float friction) {
  Object& box = scene.CreateObject(name);
  box.GetTransform().SetPosition(centre);
  box.AddComponent<BoxCollider>(size).SetFriction(friction);
  box.AddComponent<MeshRenderer>(Mesh::Box(size), look);
  return box;
}

// An invisible trigger box.
Object& Sensor(Scene& scene, const char* name, Vector3 centre, Vector3 size) {
  Object& sensor = scene.CreateObject(name);
  sensor.GetTransform().SetPosition(centre);
  sensor.AddComponent<BoxCollider>(size).SetTrigger(true);
  return sensor;
}

// What each of the camera's three views must show whole, clear of the
// controls' row and the banners' band (ScreenPlan.h).
CameraFraming::View TableFrame() {
  const float side = HALF_WIDTH + SIDE_WALL_THICKNESS;
  const float slotEnd = 3.0f * SLOT_CARD_SPACING + SLOT_CARD_WIDTH * 0.5f;
  // The first lottery's prize signs' tops, over the pockets' line.
  const float signTop = FIRST_LOTTERY_POSITION.y + FIRST_LOTTERY_FLOOR_TOP_Y + 3.1f;
  return {std::string(plan::TABLE_VIEW),
          CAMERA_POSITION,
          CAMERA_ANGLES,
          {{side, 0.0f, FRONT_EDGE_Z}, {-side, 0.0f, FRONT_EDGE_Z}, {side, SIDE_WALL_HEIGHT, FRONT_EDGE_Z},
           {-side, SIDE_WALL_HEIGHT, FRONT_EDGE_Z}, {side, 0.0f, PLATE_FRONT_Z}, {-side, 0.0f, PLATE_FRONT_Z},
           {slotEnd, SLOT_ROW_CENTRE.y, SLOT_ROW_CENTRE.z}, {-slotEnd, SLOT_ROW_CENTRE.y, SLOT_ROW_CENTRE.z},
           {0.0f, signTop, FIRST_LOTTERY_POSITION.z + 7.34f}},
          plan::TABLE_PORTRAIT,
          plan::TABLE_LANDSCAPE,
          {},
          {}};
}

// A bonus field's floor, its rim and what stands over its back rim.
std::vector<Vector3> FieldCorners(Vector3 centre, float width, float depth, float rimHeight, float signHeight) {
  const float x = width * 0.5f + BONUS_RIM_THICKNESS, z = depth * 0.5f + BONUS_RIM_THICKNESS;
  std::vector<Vector3> corners;
  for (float sx : {-x, x}) {
    for (float sz : {-z, z}) corners.push_back(centre + Vector3{sx, rimHeight, sz});
    corners.push_back(centre + Vector3{sx * 0.7f, rimHeight + signHeight, -z});
  }
  return corners;
}

CameraFraming::View VoxelFrame() {
  return {std::string(plan::VOXEL_VIEW),
          VOXEL_CAMERA_POSITION,
          {VOXEL_CAMERA_TILT, CAMERA_ANGLES.y, CAMERA_ANGLES.z},
          FieldCorners(VOXEL_TRAY_CENTRE, VOXEL_TRAY_WIDTH, VOXEL_TRAY_DEPTH, VOXEL_RIM_HEIGHT, VOXEL_SIGN_HEIGHT),
          plan::BONUS_PORTRAIT,
          plan::BONUS_LANDSCAPE,
          {{VOXEL_BALL_DROP.fromX - 2.0f * BONUS_BALL_RADIUS, VOXEL_BALL_DROP.y, VOXEL_BALL_DROP.z},
           {VOXEL_BALL_DROP.toX + 2.0f * BONUS_BALL_RADIUS, VOXEL_BALL_DROP.y, VOXEL_BALL_DROP.z}},
          {}};
}

CameraFraming::View JackpotFrame() {
  return {std::string(plan::JACKPOT_VIEW),
          JACKPOT_CAMERA_POSITION,
          {JACKPOT_CAMERA_TILT, CAMERA_ANGLES.y, CAMERA_ANGLES.z},
          FieldCorners(JACKPOT_FIELD_CENTRE, JACKPOT_FIELD_WIDTH, JACKPOT_FIELD_DEPTH,
                       JACKPOT_RIM_HEIGHT + JACKPOT_FLOOR_RISE, JACKPOT_BOARD_HEIGHT),
          plan::BONUS_PORTRAIT,
          plan::BONUS_LANDSCAPE,
          // The ball, a ball's width either side of where it drops in.
          {JACKPOT_BALL_DROP + Vector3{2.0f * BONUS_BALL_RADIUS, 0.0f, 0.0f},
           JACKPOT_BALL_DROP - Vector3{2.0f * BONUS_BALL_RADIUS, 0.0f, 0.0f}},
          {}};
}

void BuildCameraAndLight(Scene& scene) {
  Object& camera = scene.CreateObject("Main Camera");
  camera.GetTransform().SetPosition(CAMERA_POSITION);
  camera.GetTransform().SetEulerAngles(CAMERA_ANGLES);
  Camera& lens = camera.AddComponent<Camera>();
  lens.fieldOfView = CAMERA_FIELD_OF_VIEW;
  lens.background = Color::Hex(0x10131C);
  SetUp(camera.AddComponent<game::CameraWork>());
  CameraFraming& framing = camera.AddComponent<CameraFraming>();
  framing.fieldOfView = plan::CLOSEST_FIELD_OF_VIEW;
  framing.views = {TableFrame(), VoxelFrame(), JackpotFrame()};
  framing.Frame();

  Object& light = scene.CreateObject("Light");
  light.GetTransform().SetEulerAngles({55.0f, 160.0f, 0.0f});
  light.AddComponent<Light>();
}

void BuildPlayfield(Scene& scene) {
  const float depth = BACK_Z - FRONT_EDGE_Z;
  const float width = 2.0f * HALF_WIDTH;
  SolidBox(scene, "Playfield", {0.0f, -FLOOR_THICKNESS * 0.5f, FRONT_EDGE_Z + depth * 0.5f},
           {width, FLOOR_THICKNESS, depth}, Look(0x2C5A8C, 0.35f), FLOOR_FRICTION);
  // What the player plays on: from the front edge back to the plate's face.
  Object& seen = scene.CreateObject("PlayfieldOutline");
  seen.AddComponent<LayoutPart>("playfield", LayoutPart::Kind::FIELD,
                                LayoutPart::BoxCorners({0.0f, 0.0f, (FRONT_EDGE_Z + PLATE_FRONT_Z) * 0.5f},
                                                       {width, 0.0f, PLATE_FRONT_Z - FRONT_EDGE_Z}))
      .view = plan::TABLE_VIEW;
  // A bright strip along the front edge so that the player sees where coins are won.
  Object& lip = scene.CreateObject("FrontEdge");
  lip.GetTransform().SetPosition({0.0f, -0.02f, FRONT_EDGE_Z + 0.1f});
  Material gold = Look(0xF5C542, 0.6f);
  lip.AddComponent<MeshRenderer>(Mesh::Box({width, 0.06f, 0.2f}), gold);

  // Behind the plate nothing may escape.
  SolidBox(scene, "BackWall", {0.0f, 3.0f, BACK_Z + 0.25f}, {width + 1.0f, 6.0f, 0.5f}, Look(0x1E2A3A),
           WALL_FRICTION);

  // The glass pane: thrown coins hit it and drop in front of the plate. See-through.
  const float glassHeight = GLASS_TOP_Y - GLASS_BOTTOM_Y;
  Object& glass = SolidBox(scene, "Glass", {0.0f, GLASS_BOTTOM_Y + glassHeight * 0.5f, GLASS_Z},
                           {width, glassHeight, 0.2f}, Look(0xBFE3FF, 0.0f, 0.12f), GLASS_FRICTION);
  glass.GetComponent<BoxCollider>()->SetRestitution(GLASS_RESTITUTION);

  // Under the glass a sloping guide, clear of the plate, sends the coins that
  // drop from the glass down onto the playfield in front of the plate.
  const Vector3 guideLow{0.0f, PLATE_HEIGHT + 0.06f, GLASS_Z + 0.15f};
  const Vector3 guideHigh{0.0f, GLASS_BOTTOM_Y, GUIDE_HIGH_Z};
  const Vector3 guideRun = guideHigh - guideLow;
  Object& guide = SolidBox(scene, "CoinGuide", (guideLow + guideHigh) * 0.5f, {width, GUIDE_THICKNESS, guideRun.Length()},
                           Look(0xBFE3FF, 0.0f, 0.2f), GUIDE_FRICTION);
  guide.GetTransform().SetEulerAngles({-std::atan2(guideRun.y, guideRun.z) * RAD_TO_DEG, 0.0f, 0.0f});

  // Behind the bar over the plate, the space under the guide is filled: a
  // coin that found its way in there would lie out of everything's reach.
  // The fill rises into the guide to just under its top, so the two are one
  // solid: a coin pressed into the thin guide by a falling pile is pushed
  // back out on top. When the fill's top met the guide's underside, a coin
  // caught in the seam was pushed up by one and down by the other, and
  // stayed there for good.
  const float fromBar = (SCRAPER_FRONT_Z - guideLow.z) / guideRun.z;
  const Vector3 fillStart = guideLow + guideRun * fromBar;
  const Vector3 fillRun = guideHigh - fillStart;
  const float fillTopUnderGuideTop = 0.01f;
  const Vector3 below = Vector3{0.0f, guideRun.z, -guideRun.y}.Normalized() *
                        (GUIDE_FILL_THICKNESS * 0.5f - GUIDE_THICKNESS * 0.5f + fillTopUnderGuideTop);
  Object& fill = SolidBox(scene, "GuideFill", (fillStart + guideHigh) * 0.5f - below,
                          {width, GUIDE_FILL_THICKNESS, fillRun.Length()}, Look(0x1B2032), WALL_FRICTION);
  fill.GetTransform().SetEulerAngles(guide.GetTransform().LocalEulerAngles());

  // The side edges: a fixed wall at the back of each, open in front of it.
  const float fixedLength = BACK_Z - FIXED_SIDE_WALL_FRONT_Z;
  for (float sideSign : {1.0f, -1.0f}) {
    const float x = sideSign * (HALF_WIDTH + SIDE_WALL_THICKNESS * 0.5f);
    SolidBox(scene, sideSign > 0 ? "SideWallLeft" : "SideWallRight",
             {x, SIDE_WALL_HEIGHT * 0.5f - 0.5f, FIXED_SIDE_WALL_FRONT_Z + fixedLength * 0.5f},
             {SIDE_WALL_THICKNESS, SIDE_WALL_HEIGHT + 1.0f, fixedLength}, Look(0x9AA7B8, 0.5f), WALL_FRICTION);
  }
}

// The cabinet around the table: the lit marquee behind the front edge and
// dark side panels with a neon trim, so the table sits in a machine.
std::shared_ptr<const Texture> MarqueeTexture() {
  static const std::shared_ptr<const Texture> texture = [] {
    Picture picture(1024, 512);
    picture.Fill(Paint::Vertical(Color::Hex(0x2A1546), Color::Hex(0x0E0A1C)));
    picture.OutlineRoundedRect({24, 24, 976, 464}, 36, 10, Paint::Horizontal(Color::Hex(0xF5C542), Color::Hex(0xFF7A3D)));
    for (int i = 0; i < 22; ++i) {
      const float x = 60.0f + static_cast<float>(i) * 43.0f;
      const Color lamp = i % 2 ? Color::Hex(0xFFE08A) : Color::Hex(0xFF5E7A);
      picture.FillCircle({x, 58}, 9, Paint::Radial(Color::White(), lamp));
      picture.FillCircle({x, 454}, 9, Paint::Radial(Color::White(), lamp));
    }
    TextStyle title;
    title.size = 150;
    title.face = FontFace::SANS_BOLD;
    title.paint = Paint::Vertical(Color::Hex(0xFFF6C8), Color::Hex(0xF0A21A));
    title.outline = 8;
    title.outlineColor = Color::Hex(0x4A1E00);
    title.shadowOffset = {0, 10};
    picture.DrawText("ZORVEX", title, {512, 230});
    TextStyle line;
    line.size = 44;
    line.paint = Color::Hex(0x9FE8FF);
    picture.DrawText("COIN PUSHER", line, {512, 360});
    return picture.ToTexture("Marquee");
  }();
  return texture;
}

void BuildCabinet(Scene& scene) {
  Object& marquee = scene.CreateObject("Marquee");
  marquee.GetTransform().SetPosition({0.0f, 10.5f, 3.2f});
  marquee.GetTransform().SetEulerAngles({270.0f, 180.0f, 0.0f});  // facing the player, upright
  Material look;
  look.texture = MarqueeTexture();
  look.unlit = true;
  marquee.AddComponent<MeshRenderer>(Mesh::Plane(17.0f, 8.5f), look);

  for (float sideSign : {1.0f, -1.0f}) {
    Object& panel = scene.CreateObject("CabinetSide");
    panel.GetTransform().SetPosition({sideSign * 8.6f, CABINET_SIDE_TOP_Y - 4.5f, 16.0f});
    panel.AddComponent<MeshRenderer>(Mesh::Box({1.2f, 9.0f, 26.0f}), Look(0x1A1F33, 0.3f));
    Object& trim = scene.CreateObject("CabinetTrim");
    trim.GetTransform().SetPosition({sideSign * 8.0f, 3.05f, 16.0f});
    Material neon = Look(0x38E1FF);
    neon.unlit = true;
    trim.AddComponent<MeshRenderer>(Mesh::Box({0.12f, 0.12f, 26.0f}), neon);
  }
}

// Just over the scraper's top.
constexpr float PUSHER_LIGHT_Y = SCRAPER_BOTTOM_Y + SCRAPER_HEIGHT + 0.06f;

void BuildPusher(Scene& scene) {
  Object& plate = scene.CreateObject("Pusher");
  plate.GetTransform().SetPosition({0.0f, PLATE_HEIGHT * 0.5f + 0.01f, PLATE_FRONT_Z + PLATE_DEPTH * 0.5f});
  const Vector3 size{2.0f * HALF_WIDTH - 0.1f, PLATE_HEIGHT, PLATE_DEPTH};
  Body& body = plate.AddComponent<Body>();
  body.SetKinematic(true);
  plate.AddComponent<BoxCollider>(size).SetFriction(PLATE_FRICTION);
  plate.AddComponent<MeshRenderer>(Mesh::Box(size), Look(0x4B5568, 0.8f));
  plate.AddComponent<game::Pusher>().radius = PLATE_HALF_TRAVEL;
  // A bright band along the plate's pushing edge, riding with it.
  Object& band = scene.CreateObject("PusherEdge", &plate);
  band.GetTransform().SetLocalPosition({0.0f, PLATE_HEIGHT * 0.5f + 0.01f, -PLATE_DEPTH * 0.5f + 0.35f});
  Material stripe = Look(0xF2B632, 0.5f);
  band.AddComponent<MeshRenderer>(Mesh::Box({size.x, 0.02f, 0.7f}), stripe);
  // The pile hides the plate's face from the table camera, so a lit bar
  // rides on the plate over the bar that sweeps it: sliding forward and back
  // across the scraper's top, it shows the plate at work. Scenery only.
  Object& light = scene.CreateObject("PusherLight", &plate);
  light.GetTransform().SetLocalPosition({0.0f, PUSHER_LIGHT_Y - plate.GetTransform().Position().y,
                                         SCRAPER_FRONT_Z + SCRAPER_DEPTH * 0.5f - PLATE_FRONT_Z - PLATE_DEPTH * 0.5f});
  Material neon = Look(0x7CF7FF);
  neon.unlit = true;
  light.AddComponent<MeshRenderer>(Mesh::Box({size.x, 0.1f, 0.3f}), neon);

  // The bar that sweeps the plate's top as the plate withdraws, and the
  // cover it runs back into, over the rest of the plate's top.
  SolidBox(scene, "Scraper",
           {0.0f, SCRAPER_BOTTOM_Y + SCRAPER_HEIGHT * 0.5f, SCRAPER_FRONT_Z + SCRAPER_DEPTH * 0.5f},
           {2.0f * HALF_WIDTH, SCRAPER_HEIGHT, SCRAPER_DEPTH}, Look(0x3A4558, 0.6f), WALL_FRICTION);
  const float coverFrontZ = SCRAPER_FRONT_Z + SCRAPER_DEPTH;
  SolidBox(scene, "PlateCover",
           {0.0f, SCRAPER_BOTTOM_Y + SCRAPER_HEIGHT * 0.5f, (coverFrontZ + GUIDE_HIGH_Z) * 0.5f},
           {2.0f * HALF_WIDTH, SCRAPER_HEIGHT, GUIDE_HIGH_Z - coverFrontZ}, Look(0x1B2032), WALL_FRICTION);
}

// The deck over the plate's back, as a real pusher prints its own: the
// game's name between two rows of lamps, and chevrons that point the way the
// coins go, toward the front edge. Painted the way the camera reads it (the
// deck's far end, toward the front edge, at the picture's top); the camera
// sees about the top two thirds, the rest lies under the advert's strip.
std::shared_ptr<const Texture> DeckTexture() {
  static const std::shared_ptr<const Texture> texture = [] {
    constexpr float W = 1024.0f, H = 1024.0f;
    Picture picture(static_cast<int>(W), static_cast<int>(H));
    picture.Fill(Paint::Vertical(Color::Hex(0x241243), Color::Hex(0x120A26)));
    picture.OutlineRoundedRect({20, 20, W - 40, H - 40}, 40, 10, Paint::Horizontal(Color::Hex(0xF5C542), Color::Hex(0xFF7A3D)));
    for (int i = 0; i < 16; ++i) {
      const float x = 80.0f + static_cast<float>(i) * 57.5f;
      const Color lamp = i % 2 ? Color::Hex(0xFFE08A) : Color::Hex(0x38E1FF);
      picture.FillCircle({x, 70}, 12, Paint::Radial(Color::White(), lamp));
      picture.FillCircle({x, 660}, 12, Paint::Radial(Color::White(), lamp));
    }
    for (int row = 0; row < 3; ++row) {
      const float tip = 120.0f + static_cast<float>(row) * 60.0f;
      const Color shade = Color::Hex(0xF2B632, 0.9f - 0.25f * static_cast<float>(row));
      picture.FillPolygon({{W * 0.5f, tip}, {W * 0.5f + 150.0f, tip + 60.0f}, {W * 0.5f + 150.0f, tip + 95.0f},
                           {W * 0.5f, tip + 35.0f}, {W * 0.5f - 150.0f, tip + 95.0f}, {W * 0.5f - 150.0f, tip + 60.0f}},
                          shade);
    }
    TextStyle title;
    // Small enough to stay a print on the deck, under the banners that pass over it.
    title.size = 96;
    title.paint = Paint::Vertical(Color::Hex(0xFFF6C8), Color::Hex(0xF0A21A));
    title.outline = 6;
    title.outlineColor = Color::Hex(0x4A1E00);
    picture.DrawText("ZORVEX", title, {W * 0.5f, 420.0f});
    TextStyle line;
    line.size = 40;
    line.paint = Color::Hex(0x9FE8FF);
    picture.DrawText("PUSH YOUR LUCK", line, {W * 0.5f, 555.0f});
    return picture.ToTexture("Deck");
  }();
  return texture;
}

// From the guide's high end up to the back wall, a slope that what bounces
// back off the glass slides down onto the guide. It is a solid block down
// into the plate's body (which passes through scenery), so there is no room
// under it for a coin to come to rest out of reach.
//
// Its low end lies over the guide's last stretch. When it began at the
// guide's high end, its end face (square to the slope, so leaning back as it
// goes down) stood behind the guide and the plate's cover over a pocket on
// the plate's top; a payout coin rolling on edge off the board's end was
// pushed out through that face, down into the pocket, and stood there on
// edge for good.
void BuildBackboard(Scene& scene) {
  // The slope passes a hair above the guide's top at its high end, so a coin
  // sliding down steps down onto the guide instead of catching on its edge.
  const Vector3 overGuideEnd{0.0f, GLASS_BOTTOM_Y + 0.06f, GUIDE_HIGH_Z};
  const Vector3 high{0.0f, BACKBOARD_TOP_Y, BACK_Z};
  const Vector3 slope = high - overGuideEnd;
  const Vector3 low = overGuideEnd - slope * (BACKBOARD_REACH_OVER_GUIDE / slope.z);
  const Vector3 run = high - low;
  const Vector3 down = Vector3{0.0f, run.z, -run.y}.Normalized() * (BACKBOARD_THICKNESS * 0.5f);
  Object& board = SolidBox(scene, "Backboard", (low + high) * 0.5f - down,
                           {2.0f * HALF_WIDTH, BACKBOARD_THICKNESS, run.Length()}, Look(0x1B2032), WALL_FRICTION);
  board.GetTransform().SetEulerAngles({-std::atan2(run.y, run.z) * RAD_TO_DEG, 0.0f, 0.0f});
  Object& deck = scene.CreateObject("Deck", &board);
  deck.GetTransform().SetLocalPosition({0.0f, BACKBOARD_THICKNESS * 0.5f + 0.005f, 0.0f});
  deck.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  deck.AddComponent<MeshRenderer>(Mesh::Plane(2.0f * HALF_WIDTH, run.Length()), Printed(DeckTexture(), true));
}

void BuildSidePieces(Scene& scene) {
  game::SideChange& change = scene.CreateObject("SideChange").AddComponent<game::SideChange>();
  SetUp(change);
  int i = 0;
  for (float sideSign : {1.0f, -1.0f}) {
    const float x = sideSign * (HALF_WIDTH + SIDE_WALL_THICKNESS * 0.5f);
    Object& piece = SolidBox(scene, sideSign > 0 ? "SidePieceLeft" : "SidePieceRight",
                             {x, SIDE_WALL_HEIGHT * 0.5f - 0.5f, SIDE_PIECE_BASE_Z},
                             {SIDE_WALL_THICKNESS, SIDE_WALL_HEIGHT + 1.0f, SIDE_PIECE_LENGTH},
                             Look(0xE0A23C, 0.5f), WALL_FRICTION);
    change.side[i++] = piece;
  }
}

void BuildSensors(Scene& scene) {
  // The slot-stock sensor lies on the playfield and sweeps across it.
  Object& checker = Sensor(scene, "Checker", {0.0f, CHECKER_SIZE.y * 0.5f, CHECKER_Z}, CHECKER_SIZE);
  SetUp(checker.AddComponent<game::Checker>());
  Material glow = Look(0x7CF7FF, 0.0f, 0.35f);
  glow.unlit = true;
  checker.AddComponent<MeshRenderer>(Mesh::Box({CHECKER_SIZE.x, 0.02f, CHECKER_SIZE.z}), glow);

  // Under the front edge: what falls over it is won.
  Sensor(scene, "WinWall", WIN_SENSOR_CENTRE, WIN_SENSOR_SIZE).AddComponent<game::WinWall>();
  // Far below everything: whatever falls off anywhere else is lost too.
  Object& floor = Sensor(scene, "LostBelow", {0.0f, -20.0f, 15.0f}, {80.0f, 4.0f, 80.0f});
  floor.AddComponent<game::DestroyWall>();
  floor.AddComponent<game::DestroyBall>();
  // Under the side edges: what falls off is lost.
  for (float sideSign : {1.0f, -1.0f}) {
    Object& side = Sensor(scene, sideSign > 0 ? "DestroyWallLeft" : "DestroyWallRight",
                          {sideSign * SIDE_SENSOR_CENTRE.x, SIDE_SENSOR_CENTRE.y, SIDE_SENSOR_CENTRE.z},
                          SIDE_SENSOR_SIZE);
    side.AddComponent<game::DestroyWall>();
    side.AddComponent<game::DestroyBall>();
  }
}

void BuildFeeder(Scene& scene) {
  game::InsertCoin& feeder = scene.CreateObject("InsertCoin").AddComponent<game::InsertCoin>();
  SetUp(feeder);
  feeder.targetCoinObj = Resources::Load(game::Globals::COIN_TEMPLATE);
  for (int i = 0; i < 4; ++i) feeder.jackpotCoins[i] = Resources::Load(JACKPOT_COIN_TEMPLATES[i]);

  // The chute the payout coins come out of; scenery, so the coins pass out of it freely.
  Object& chute = scene.CreateObject("PayoutChute");
  chute.GetTransform().SetPosition(
      {PAYOUT_CHUTE_MOUTH_X - PAYOUT_CHUTE_SIZE.x * 0.5f, PAYOUT_POSITION.y, PAYOUT_POSITION.z});
  chute.AddComponent<MeshRenderer>(Mesh::Box(PAYOUT_CHUTE_SIZE), Look(0x1A1F33, 0.3f));
  Object& rim = scene.CreateObject("PayoutChuteRim", &chute);
  rim.GetTransform().SetLocalPosition({PAYOUT_CHUTE_SIZE.x * 0.5f + 0.02f, 0.0f, 0.0f});
  rim.AddComponent<MeshRenderer>(
      Mesh::Box({0.06f, PAYOUT_CHUTE_SIZE.y + 0.1f, PAYOUT_CHUTE_SIZE.z + 0.1f}), Look(0xF5C542, 0.6f));
  // It stands on a post that rises from the cabinet's side panel.
  const float postHeight = PAYOUT_POSITION.y - PAYOUT_CHUTE_SIZE.y * 0.5f - CABINET_SIDE_TOP_Y;
  Object& post = scene.CreateObject("PayoutChutePost", &chute);
  post.GetTransform().SetLocalPosition({0.0f, -PAYOUT_CHUTE_SIZE.y * 0.5f - postHeight * 0.5f, 0.0f});
  post.AddComponent<MeshRenderer>(Mesh::Box({0.35f, postHeight, 0.35f}), Look(0x1A1F33, 0.3f));

  // The play area lies under every other control of the screen.
  Object& area = scene.CreateObject("PlayArea");
  Image& image = area.AddComponent<Image>();
  image.size = {4000.0f, 4000.0f};  // more than any window shows
  image.color = Color::Clear();
  PlayArea& play = area.AddComponent<PlayArea>();
  Ref<game::InsertCoin> feederRef = feeder;
  play.AddDownListener([feederRef](Vector2) {
    if (game::InsertCoin* f = feederRef.Get()) f->MouseDown();
  });
  play.AddUpListener([feederRef](Vector2) {
    if (game::InsertCoin* f = feederRef.Get()) f->MouseUp();
  });
}

// "NO COINS LEFT" with what to wait for, on a dark plate.
const Sprite& NoCoinsPlate() {
  static const Sprite plate = [] {
    constexpr float W = 760.0f, H = 200.0f;
    Picture picture(static_cast<int>(W), static_cast<int>(H));
    picture.FillRoundedRect({4, 4, W - 8, H - 8}, 36, Paint::Vertical(Color::Hex(0x2A1450, 0.92f), Color::Hex(0x12082A, 0.92f)));
    picture.OutlineRoundedRect({4, 4, W - 8, H - 8}, 36, 4.0f, Color::Hex(0xF2B632));
    const TextStyle title = lettering::Style(FontFace::SANS_BOLD, 64,
                                             Paint::Vertical(Color::Hex(0xFFF4C2), Color::Hex(0xF2B632)), 4, Color::Hex(0x3A2200));
    picture.DrawText("NO COINS LEFT", title, {W * 0.5f, 70.0f});
    const TextStyle line = lettering::Style(FontFace::SANS, 30, Color::Hex(0xE8E0FF));
    picture.DrawText("Coins that fall over the edge come back to you", line, {W * 0.5f, 148.0f});
    return picture.ToSprite("NoCoinsPlate");
  }();
  return plate;
}

// Over the pusher's deck (canvas y), between the two banners' paths.
constexpr float NO_COINS_NOTICE_Y = -560.0f;

void BuildNoCoinsNotice(Scene& scene) {
  Object& notice = scene.CreateObject("NoCoinsNotice");
  notice.GetTransform().SetLocalPosition({0.0f, NO_COINS_NOTICE_Y, 0.0f});
  Image& image = notice.AddComponent<Image>(&NoCoinsPlate(), Vector2{});
  image.SetNativeSize();
  image.takesPresses = false;  // the play area under it still takes the player's presses
  image.SetEnabled(false);
  notice.AddComponent<game::NoCoinsNotice>();
}

void BuildSound(Scene& scene) {
  Object& effects = scene.CreateObject("SE");
  effects.AddComponent<AudioSource>();
  effects.AddComponent<AudioSource>(Sounds::SlotTick());
  game::SE& se = effects.AddComponent<game::SE>();
  for (int i = 0; i < Sounds::EFFECT_COUNT; ++i) se.audioClip.push_back(Sounds::Effect(i));

  Object& music = scene.CreateObject("BGM");
  const Sounds::Music tracks[] = {Sounds::Music::TABLE, Sounds::Music::TABLE_LOTTERY,
                                  Sounds::Music::TABLE_JACKPOT_CHANCE, Sounds::Music::TABLE_JACKPOT_SHOWER};
  const float levels[] = {0.7f, 0.7f, 0.75f, 0.8f};
  for (int i = 0; i < 4; ++i) {
    AudioSource& track = music.AddComponent<AudioSource>(Sounds::Track(tracks[i]), levels[i]);
    track.loop = true;
    track.playOnStart = i == 0;
  }
  music.AddComponent<game::BGM>();
}

}  // namespace

void BuildMainGame(Scene& scene) {
  RegisterTableTemplates();
  PhysicsSettings physics;
  physics.gravity = GRAVITY;
  PhysicsWorld::Create(scene, physics);

  BuildCameraAndLight(scene);
  BuildCabinet(scene);
  AddBonusViews(scene);
  BuildPlayfield(scene);
  BuildPusher(scene);
  BuildBackboard(scene);
  BuildSidePieces(scene);
  BuildSensors(scene);
  BuildFeeder(scene);
  AddCounter(scene, "CoinsDigit", "COINS", plan::COINS_PORTRAIT, plan::COINS_LANDSCAPE);
  AddCounter(scene, "WinCoinsDigit", "PAYOUT", plan::PAYOUT_PORTRAIT, plan::PAYOUT_LANDSCAPE);
  BuildNoCoinsNotice(scene);
  BuildSound(scene);
  game::StartingPile& pile = scene.CreateObject("StartingPile").AddComponent<game::StartingPile>();
  SetUp(pile);
  pile.coin = Resources::Load(game::Globals::COIN_TEMPLATE);
  AddBonusGames(scene, AddFirstLottery(scene));
  scene.CreateObject("AutoSave").AddComponent<game::AutoSave>().withTable = true;
  AddSlot(scene);
  AddBanners(scene);
  AddShell(scene, ShellKind::PUSHER);
}

}  // namespace zorvex::scenes
