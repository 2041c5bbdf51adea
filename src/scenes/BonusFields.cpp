#include "scenes/BonusFields.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPart.h"
#include "game/bonus/LottaryBall.h"
#include "game/bonus/Lottary03.h"
#include "game/bonus/Lottary03Pocket.h"
#include "game/bonus/LottaryField.h"
#include "game/bonus/PJPCPocket.h"
#include "game/lottery/LottaryManager.h"
#include "game/state/Globals.h"
#include "scenes/Balls.h"
#include "scenes/BonusPictures.h"
#include "scenes/BonusViews.h"
#include "scenes/FirstLottery.h"
#include "scenes/JackpotCelebration.h"
#include "scenes/Materials.h"
#include "scenes/Pictures.h"
#include "scenes/TableLayout.h"
#include "scenes/TreasureTime.h"
#include "scenes/ScreenPlan.h"

namespace zorvex::scenes {
namespace {

using namespace table;
using game::Lottary03;
using game::LottaryField;
using VOXEL = Lottary03::VOXEL_POCKET;
using JACKPOT = LottaryField::POCKET;

constexpr float FIELD_FRICTION = 0.3f;
constexpr float BALL_FRICTION = 0.4f;
constexpr float BALL_RESTITUTION = 0.1f;
constexpr float VOXEL_LABEL_SCALE = 0.5f;  // about a pocket's width on screen
// A pocket's floor is tinted in its prize's colour, just over the floor's print.
constexpr float PATCH_LIFT = 0.025f;  // its foot clear of the print
constexpr float PATCH_THICKNESS = 0.02f;

struct Prize {
  int32_t pocket;   // the game's pocket value
  uint32_t colour;  // of its floor patch, as its label
};

// Which pocket pays what, from the tray's +x rim to its -x rim. The rock
// carries most balls to a rim, where the small prize waits; only a ball that
// stays in the middle wins more: the treasure game, or, in the narrowest
// pocket, a jackpot chance. The widths are in VOXEL_POCKET_EDGES; README
// states the odds they give.
constexpr Prize VOXEL_PRIZES[] = {
    {static_cast<int32_t>(VOXEL::WIN50), 0x4FD8FF},  {static_cast<int32_t>(VOXEL::WIN75), 0x7CFF6B},
    {static_cast<int32_t>(VOXEL::JPC), 0xFF4FD8},    {static_cast<int32_t>(VOXEL::WIN100), 0xFFC53D},
    {static_cast<int32_t>(VOXEL::WIN50), 0x4FD8FF},
};
static_assert(std::size(VOXEL_PRIZES) + 1 == std::size(VOXEL_POCKET_EDGES));

// From the jackpot field's +x rim, where the ball comes down, to its -x rim.
// Most balls stay on the near side, where the coin prizes and a NEXT are;
// the jackpot is the wide gold pocket at the far end, which only a ball that
// the sway carries all the way across reaches. README states the odds.
constexpr Prize JACKPOT_PRIZES[] = {
    {static_cast<int32_t>(JACKPOT::WIN100), 0x4FD8FF}, {static_cast<int32_t>(JACKPOT::WIN200), 0x7CFF6B},
    {static_cast<int32_t>(JACKPOT::NEXT), 0xFF7A3D},   {static_cast<int32_t>(JACKPOT::WIN100), 0x4FD8FF},
    {static_cast<int32_t>(JACKPOT::WIN200), 0x7CFF6B}, {static_cast<int32_t>(JACKPOT::NEXT), 0xFF7A3D},
    {static_cast<int32_t>(JACKPOT::JP), 0xFFE37A},
};
static_assert(std::size(JACKPOT_PRIZES) + 1 == std::size(JACKPOT_POCKET_EDGES));

Object& Shape(Scene& scene, const char* name, Object& parent, Vector3 centre, Vector3 size, Vector3 euler = {}) {
  Object& part = scene.CreateObject(name, &parent);
  part.GetTransform().SetLocalPosition(centre);
  part.GetTransform().SetLocalEulerAngles(euler);
  part.AddComponent<BoxCollider>(size).SetFriction(FIELD_FRICTION);
  return part;
}

Object& Trigger(Scene& scene, const char* name, Object& parent, Vector3 centre, Vector3 size) {
  Object& pocket = scene.CreateObject(name, &parent);
  pocket.GetTransform().SetLocalPosition(centre);
  pocket.AddComponent<BoxCollider>(size).SetTrigger(true);
  return pocket;
}

// A pocket's floor, tinted in its prize's colour: a thin slab on the field,
// lying as the floor under it does (`tilt` degrees about x).
void Patch(Scene& scene, Object& field, Vector3 centre, Vector2 size, uint32_t colour, float tilt = 0.0f) {
  Object& patch = scene.CreateObject("PocketFloor", &field);
  patch.GetTransform().SetLocalPosition(centre);
  patch.GetTransform().SetLocalEulerAngles({tilt, 0.0f, 0.0f});
  patch.AddComponent<MeshRenderer>(Mesh::Box({size.x, PATCH_THICKNESS, size.y}), Glow(colour));
}

ObjectRef Label(Scene& scene, const Sprite* picture, float scale, const std::string& pocketName, const char* view) {
  Object& label = scene.CreateObject(POCKET_LABEL);
  label.AddComponent<LayoutPart>(pocketName + " label", LayoutPart::Kind::POCKET).view = view;
  Image& image = label.AddComponent<Image>(picture, Vector2{});
  image.SetNativeSize();
  image.takesPresses = false;
  label.GetTransform().SetLocalScale({scale, scale, scale});
  // Off the canvas until its pocket places it, in its first frame.
  label.GetTransform().SetLocalPosition({0.0f, -4.0f * Canvas::REFERENCE_HEIGHT, 0.0f});
  return label;
}

Object& BuildBonusBall(Scene& scene) {
  Object& ball = BuildBall(scene, {"LottaryBall", game::Globals::TAG_LOTTARY_BALL, BONUS_BALL_RADIUS, BONUS_BALL_MASS,
                                   BALL_FRICTION, BALL_RESTITUTION, Look(0xFFF1C9, 0.95f)});
  ball.AddComponent<game::LottaryBall>();
  return ball;
}

Object& FieldObject(Scene& scene, const char* name) {
  Object* field = scene.Find(name);
  if (!field) {
    DebugLog::Write(std::string("BonusFields: no ") + name + "; building an empty one");
    return scene.CreateObject(name);
  }
  return *field;
}

// The tray's walls and floor, in its own units: floor top at 0, the rim's
// blocks round it, the dividers between the pockets across the front.
void VoxelShapes(Scene& scene, Object& tray) {
  const float cube = VOXEL_CUBE;
  const float outerWidth = VOXEL_TRAY_WIDTH + 2.0f * cube;
  const float outerDepth = VOXEL_TRAY_DEPTH + 2.0f * cube;
  const float t = BONUS_FLOOR_THICKNESS, h = VOXEL_RIM_HEIGHT;
  Shape(scene, "VoxelTrayFloorShape", tray, {0.0f, -t * 0.5f, 0.0f}, {outerWidth, t, outerDepth});
  for (float side : {-1.0f, 1.0f}) {
    Shape(scene, "VoxelTrayRimShape", tray, {0.0f, h * 0.5f, side * (outerDepth - cube) * 0.5f}, {outerWidth, h, cube});
    Shape(scene, "VoxelTrayRimShape", tray, {side * (outerWidth - cube) * 0.5f, h * 0.5f, 0.0f},
          {cube, h, VOXEL_TRAY_DEPTH});
  }
  const float front = VOXEL_TRAY_DEPTH * 0.5f;
  const float length = front - VOXEL_POCKET_BACK_Z;
  const Vector3 divider{VOXEL_DIVIDER_THICKNESS, VOXEL_DIVIDER_HEIGHT, length};
  for (size_t i = 1; i + 1 < std::size(VOXEL_POCKET_EDGES); ++i) {
    Object& part = Shape(scene, "VoxelDivider", tray,
                         {VOXEL_POCKET_EDGES[i], VOXEL_DIVIDER_HEIGHT * 0.5f, VOXEL_POCKET_BACK_Z + length * 0.5f}, divider);
    part.AddComponent<MeshRenderer>(Mesh::Box(divider), Look(0xF5C542, 0.6f));
  }
}

// A pocket of the tray: its trigger reaches a ball's width behind the
// dividers' ends, so that a ball stopped against an end has been caught.
std::vector<game::Lottary03Pocket*> VoxelPockets(Scene& scene, Object& tray) {
  std::vector<game::Lottary03Pocket*> pockets;
  const float front = VOXEL_TRAY_DEPTH * 0.5f;
  const float back = VOXEL_POCKET_BACK_Z - BONUS_BALL_RADIUS - 0.05f;
  const Template* sparkle = Resources::Load(FIRST_LOTTERY_CATCH_TEMPLATE);
  for (size_t i = 0; i < std::size(VOXEL_PRIZES); ++i) {
    const float from = VOXEL_POCKET_EDGES[i], to = VOXEL_POCKET_EDGES[i + 1];
    const float width = std::abs(from - to);
    Object& pocket = Trigger(scene, VOXEL_POCKET, tray, {(from + to) * 0.5f, BONUS_TRIGGER_HEIGHT * 0.5f, (front + back) * 0.5f},
                             {width, BONUS_TRIGGER_HEIGHT, front - back});
    Patch(scene, tray, {(from + to) * 0.5f, PATCH_LIFT, (front + VOXEL_POCKET_BACK_Z) * 0.5f},
          {width - VOXEL_DIVIDER_THICKNESS, front - VOXEL_POCKET_BACK_Z}, VOXEL_PRIZES[i].colour);
    const std::string name = "voxel pocket " + std::to_string(i);
    pocket.AddComponent<LayoutPart>(name, LayoutPart::Kind::POCKET,
                                    LayoutPart::BoxCorners({}, {width, BONUS_TRIGGER_HEIGHT, front - back}))
        .view = plan::VOXEL_VIEW;
    game::Lottary03Pocket& rule = pocket.AddComponent<game::Lottary03Pocket>();
    rule.pocketType = static_cast<VOXEL>(VOXEL_PRIZES[i].pocket);
    rule.effect = sparkle;
    rule.sprite = Label(scene, BonusPictures::VoxelLabels()[static_cast<size_t>(VOXEL_PRIZES[i].pocket - 1)],
                        VOXEL_LABEL_SCALE, name, plan::VOXEL_VIEW);
    pockets.push_back(&rule);
  }
  return pockets;
}

// The field's floor height over its low front end at field-local z.
float JackpotFloorAt(float z) { return (JACKPOT_FIELD_DEPTH * 0.5f - z) / JACKPOT_FIELD_DEPTH * JACKPOT_FLOOR_RISE; }

// The field's walls, in its own units: the tilted floor's shape, the rim
// from under the floor to its top, the dividers between the pockets.
void JackpotShapes(Scene& scene, Object& field) {
  const float rim = BONUS_RIM_THICKNESS;
  const float outerWidth = JACKPOT_FIELD_WIDTH + 2.0f * rim;
  const float outerDepth = JACKPOT_FIELD_DEPTH + 2.0f * rim;
  const float t = BONUS_FLOOR_THICKNESS;
  const float slope = JackpotFloorSlope();
  Object& floor = Shape(scene, "JackpotFloorShape", field, {0.0f, JackpotFloorAt(0.0f), 0.0f},
                        {outerWidth, t, outerDepth / std::cos(slope * DEG_TO_RAD)}, {slope, 0.0f, 0.0f});
  floor.GetComponent<BoxCollider>()->SetCenter({0.0f, -t * 0.5f, 0.0f});
  const float bottom = JackpotRimBottom(), top = JackpotRimTop();
  for (float side : {-1.0f, 1.0f}) {
    Shape(scene, "JackpotRimShape", field, {0.0f, (bottom + top) * 0.5f, side * (outerDepth - rim) * 0.5f},
          {outerWidth, top - bottom, rim});
    Shape(scene, "JackpotRimShape", field, {side * (outerWidth - rim) * 0.5f, (bottom + top) * 0.5f, 0.0f},
          {rim, top - bottom, JACKPOT_FIELD_DEPTH});
  }
  const float front = JACKPOT_FIELD_DEPTH * 0.5f;
  const float length = front - JACKPOT_POCKET_BACK_Z;
  const float dividerTop = JackpotFloorAt(JACKPOT_POCKET_BACK_Z) + JACKPOT_DIVIDER_HEIGHT;
  const float dividerFoot = -t;
  const Vector3 divider{JACKPOT_DIVIDER_THICKNESS, dividerTop - dividerFoot, length};
  for (size_t i = 1; i + 1 < std::size(JACKPOT_POCKET_EDGES); ++i) {
    Object& part = Shape(scene, "JackpotDivider", field,
                         {JACKPOT_POCKET_EDGES[i], (dividerTop + dividerFoot) * 0.5f, JACKPOT_POCKET_BACK_Z + length * 0.5f},
                         divider);
    part.AddComponent<MeshRenderer>(Mesh::Box(divider), Look(0xF5C542, 0.6f));
  }
}

// A pocket of the field: its trigger reaches a ball's width behind the
// dividers' ends, so that a ball stopped against an end has been caught.
std::vector<game::PJPCPocket*> JackpotPockets(Scene& scene, Object& field) {
  std::vector<game::PJPCPocket*> pockets;
  const float front = JACKPOT_FIELD_DEPTH * 0.5f;
  const float back = JACKPOT_POCKET_BACK_Z - BONUS_BALL_RADIUS - 0.05f;
  const float floorY = JackpotFloorAt(front);
  const float patchLength = front - JACKPOT_POCKET_BACK_Z;
  const float patchZ = front - patchLength * 0.5f;
  const Template* sparkle = Resources::Load(FIRST_LOTTERY_CATCH_TEMPLATE);
  for (size_t i = 0; i < std::size(JACKPOT_PRIZES); ++i) {
    const float from = JACKPOT_POCKET_EDGES[i], to = JACKPOT_POCKET_EDGES[i + 1];
    const float width = std::abs(from - to);
    Object& pocket = Trigger(scene, JACKPOT_POCKET, field, {(from + to) * 0.5f, floorY + BONUS_TRIGGER_HEIGHT * 0.5f, (front + back) * 0.5f},
                             {width, BONUS_TRIGGER_HEIGHT, front - back});
    Patch(scene, field, {(from + to) * 0.5f, JackpotFloorAt(patchZ) + PATCH_LIFT, patchZ},
          {width - JACKPOT_DIVIDER_THICKNESS, patchLength}, JACKPOT_PRIZES[i].colour, JackpotFloorSlope());
    const std::string name = "jackpot pocket " + std::to_string(i);
    pocket.AddComponent<LayoutPart>(name, LayoutPart::Kind::POCKET,
                                    LayoutPart::BoxCorners({}, {width, BONUS_TRIGGER_HEIGHT, front - back}))
        .view = plan::JACKPOT_VIEW;
    game::PJPCPocket& rule = pocket.AddComponent<game::PJPCPocket>();
    rule.pocketType = static_cast<JACKPOT>(JACKPOT_PRIZES[i].pocket);
    rule.effect = sparkle;
    rule.sprite = Label(scene, BonusPictures::JackpotLabels()[static_cast<size_t>(JACKPOT_PRIZES[i].pocket - 1)],
                        game::PJPCPocket::LABEL_REST_SCALE, name, plan::JACKPOT_VIEW);
    pockets.push_back(&rule);
  }
  return pockets;
}

// The four digits in the backboard's window, riding on the field.
void JackpotDisplay(Scene& scene, Object& field, LottaryField& game) {
  Vector3 window{0.0f, JackpotBoardCentreY() - JACKPOT_DIGIT_DROP, JackpotBoardFaceZ() + 0.01f};
  for (size_t place = 0; place < game.spriteObj.size(); ++place) {
    Object& digit = scene.CreateObject(JACKPOT_DIGIT, &field);
    digit.GetTransform().SetLocalPosition(
        {(static_cast<float>(place) - 1.5f) * JACKPOT_DIGIT_SPACING, window.y, window.z});
    digit.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    digit.GetTransform().SetLocalScale({JACKPOT_DIGIT_SCALE, JACKPOT_DIGIT_SCALE, JACKPOT_DIGIT_SCALE});
    digit.AddComponent<SpriteRenderer>();
    game.spriteObj[place] = digit;
  }
  game.numSprite = Pictures::BannerDigits();
  game.SetNum(game.Jackpot());
}

}  // namespace

void RegisterBonusFieldTemplates() {
  RegisterFirstLotteryTemplates();
  RegisterTreasureTime();
  RegisterJackpotCelebration();
  Resources::Register(BONUS_BALL_TEMPLATE, [](Scene& scene) -> Object& { return BuildBonusBall(scene); });
}

Lottary03& AddVoxelLottery(Scene& scene) {
  RegisterBonusFieldTemplates();
  Object& tray = FieldObject(scene, VOXEL_TRAY);
  tray.AddComponent<LayoutPart>("voxel tray", LayoutPart::Kind::FIELD,
                                LayoutPart::BoxCorners({}, {VOXEL_TRAY_WIDTH, 0.0f, VOXEL_TRAY_DEPTH}))
      .view = plan::VOXEL_VIEW;
  tray.AddComponent<Body>().SetKinematic(true);
  VoxelShapes(scene, tray);
  const std::vector<game::Lottary03Pocket*> pockets = VoxelPockets(scene, tray);
  Lottary03& game = tray.AddComponent<Lottary03>();
  for (game::Lottary03Pocket* pocket : pockets) pocket->tray = game;
  game.speed = VOXEL_TRAY_SPEED;
  game.radius = VOXEL_TRAY_RADIUS;
  game.ball = Resources::Load(BONUS_BALL_TEMPLATE);
  game.ballDrop = VOXEL_BALL_DROP;
  game.treasureTime = Resources::Load(TREASURE_TIME_TEMPLATE);
  return game;
}

LottaryField& AddJackpotChance(Scene& scene) {
  RegisterBonusFieldTemplates();
  Object& field = FieldObject(scene, JACKPOT_FIELD);
  field.AddComponent<LayoutPart>("jackpot field", LayoutPart::Kind::FIELD,
                                 LayoutPart::BoxCorners({}, {JACKPOT_FIELD_WIDTH, 0.0f, JACKPOT_FIELD_DEPTH}))
      .view = plan::JACKPOT_VIEW;
  field.AddComponent<Body>().SetKinematic(true);
  JackpotShapes(scene, field);
  const std::vector<game::PJPCPocket*> pockets = JackpotPockets(scene, field);
  LottaryField& game = field.AddComponent<LottaryField>();
  for (game::PJPCPocket* pocket : pockets) pocket->field = game;
  game.maxX = JACKPOT_MAX_X;
  game.maxZ = JACKPOT_MAX_Z;
  game.speedX = JACKPOT_SPEED_X;
  game.speedZ = JACKPOT_SPEED_Z;
  game.ball = Resources::Load(BONUS_BALL_TEMPLATE);
  game.ballDrop = JACKPOT_BALL_DROP;
  game.jackpotCanvas = Resources::Load(JACKPOT_CANVAS_TEMPLATE);
  JackpotDisplay(scene, field, game);
  return game;
}

void AddBonusGames(Scene& scene, game::LottaryManager& manager) {
  const Ref<Lottary03> voxel = AddVoxelLottery(scene);
  const Ref<LottaryField> jackpot = AddJackpotChance(scene);
  voxel->lotManager = manager;
  // Run under the manager; a field gone from the scene plays nothing.
  manager.startVoxel = [voxel]() -> Sequence {
    if (Lottary03* game = voxel.Get()) return game->StartVoxel();
    return {};
  };
  manager.startJPC = [jackpot]() -> Sequence {
    if (LottaryField* game = jackpot.Get()) return game->StartJPC();
    return {};
  };
}

}  // namespace zorvex::scenes
