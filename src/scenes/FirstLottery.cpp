#include "scenes/FirstLottery.h"

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LayoutPart.h"
#include "game/bonus/CameraWork.h"
#include "game/lottery/FirstLottary.h"
#include "game/lottery/LotteryDebugKeys.h"
#include "game/lottery/LottaryManager.h"
#include "game/lottery/RequestedLotteries.h"
#include "game/lottery/LottaryPocket.h"
#include "game/presentation/Rotates.h"
#include "game/state/Globals.h"
#include "game/table/ParticleDestroy.h"
#include "game/table/WinWall.h"
#include "scenes/Balls.h"
#include "scenes/ConveyorPocket.h"
#include "scenes/FirstLotteryPictures.h"
#include "scenes/Materials.h"
#include "scenes/ScreenPlan.h"
#include "scenes/TableLayout.h"

namespace zorvex::scenes {
namespace {

using namespace table;
using game::FirstLottary;

// The floor under a pocket, from the pocket's origin on the pockets' line.
constexpr float POCKET_FLOOR_Y = FIRST_LOTTERY_FLOOR_TOP_Y - FirstLottary::POCKET_START.y;
constexpr float GLASS_THICKNESS = 0.15f;
// Half the prize sign's height over its centre, as drawn.
constexpr float POCKET_SIGN_LABEL_HALF_HEIGHT = 0.5f;
constexpr float BOARD_HALF_WIDTH = FIRST_LOTTERY_END_X + FIRST_LOTTERY_WALL_THICKNESS;

constexpr float BOARD_FRICTION = 0.3f;
constexpr float POCKET_FRICTION = 0.2f;
constexpr float BALL_FRICTION = 0.4f;
constexpr float BALL_RESTITUTION = 0.1f;
// A catch's sparkle turns as it shows.
constexpr float SPARKLE_TURN = 240.0f;  // degrees per second
constexpr float SPARKLE_SCALE = 1.5f;

// The pockets' sizes, from the table's layout.
const ConveyorPocketShape POCKET_SHAPE{"FirstLotteryPocket",
                                       POCKET_FLOOR_Y,
                                       POCKET_HALF_LENGTH,
                                       POCKET_DIVIDER_THICKNESS,
                                       POCKET_DIVIDER_TOP,
                                       POCKET_DIVIDER_PEAK,
                                       POCKET_LIP_FACE_X,
                                       POCKET_LIP_TOP,
                                       POCKET_LIP_TIP,
                                       POCKET_WALL_FOOT,
                                       -POCKET_HALF_DEPTH,
                                       POCKET_HALF_DEPTH,
                                       POCKET_TRIGGER_MARGIN,
                                       POCKET_TRIGGER_LIP_GAP,
                                       POCKET_TRIGGER_TOP,
                                       -POCKET_TRIGGER_HALF_DEPTH,
                                       POCKET_TRIGGER_HALF_DEPTH,
                                       POCKET_FRICTION,
                                       POCKET_SIGN_HEIGHT,
                                       POCKET_SIGN_Z,
                                       POCKET_SIGN_SCALE};

Object& BuildPocket(Scene& scene) {
  ObjectRef sign;
  Object& pocket = BuildConveyorPocket(scene, "LottaryPocket", "PocketPrize", POCKET_SHAPE, sign);
  game::LottaryPocket& rule = pocket.AddComponent<game::LottaryPocket>();
  rule.winSpriteObj = sign;
  rule.effect = Resources::Load(FIRST_LOTTERY_CATCH_TEMPLATE);
  // The pocket from its floor up to the top of its prize sign.
  const float height = POCKET_SIGN_HEIGHT + POCKET_SIGN_LABEL_HALF_HEIGHT;
  pocket.AddComponent<LayoutPart>(
      "first lottery pocket", LayoutPart::Kind::POCKET,
      LayoutPart::BoxCorners({0.0f, POCKET_FLOOR_Y + height * 0.5f, 0.0f},
                             {2.0f * POCKET_HALF_LENGTH, height, 2.0f * POCKET_HALF_DEPTH}))
      .view = plan::TABLE_VIEW;
  return pocket;
}

Object& BuildFirstLotteryBall(Scene& scene) {
  return BuildBall(scene, {"LottaryBall", game::Globals::TAG_LOTTARY_BALL, FIRST_LOTTERY_BALL_RADIUS,
                           FIRST_LOTTERY_BALL_MASS, BALL_FRICTION, BALL_RESTITUTION, Look(0xE6ECF5, 0.95f)});
}

Object& BuildSparkle(Scene& scene) {
  Object& sparkle = scene.CreateObject("CatchSparkle");
  sparkle.GetTransform().SetLocalScale({SPARKLE_SCALE, SPARKLE_SCALE, SPARKLE_SCALE});
  sparkle.AddComponent<SpriteRenderer>(&FirstLotteryPictures::Sparkle());
  sparkle.AddComponent<game::Rotates>(SPARKLE_TURN);
  sparkle.AddComponent<game::ParticleDestroy>();
  return sparkle;
}

// A part of the board: its collider and its look, in the board's units.
void BoardPart(Scene& scene, Object& board, const char* name, Vector3 centre, Vector3 size, const Material& look) {
  Object& part = scene.CreateObject(name, &board);
  part.GetTransform().SetLocalPosition(centre);
  part.AddComponent<BoxCollider>(size).SetFriction(BOARD_FRICTION);
  part.AddComponent<MeshRenderer>(Mesh::Box(size), look);
}

}  // namespace

void RegisterFirstLotteryTemplates() {
  Resources::Register(FIRST_LOTTERY_CATCH_TEMPLATE, [](Scene& scene) -> Object& { return BuildSparkle(scene); });
  Resources::Register(FIRST_LOTTERY_POCKET_TEMPLATE, [](Scene& scene) -> Object& { return BuildPocket(scene); });
  Resources::Register(FIRST_LOTTERY_BALL_TEMPLATE, [](Scene& scene) -> Object& { return BuildFirstLotteryBall(scene); });
}

FirstLottary& AddFirstLotteryBoard(Scene& scene) {
  RegisterFirstLotteryTemplates();
  Object& board = scene.CreateObject(FIRST_LOTTERY_BOARD);
  board.GetTransform().SetPosition(FIRST_LOTTERY_POSITION);
  board.GetTransform().SetEulerAngles({FirstLottary::LEAN, 0.0f, 0.0f});
  board.AddComponent<Body>().SetKinematic(true);

  const float floorTop = FIRST_LOTTERY_FLOOR_TOP_Y;
  const float wall = FIRST_LOTTERY_WALL_THICKNESS;
  const float backOuter = FIRST_LOTTERY_BACK_Z - wall;
  const float frontOuter = FIRST_LOTTERY_FRONT_Z + GLASS_THICKNESS;
  const float width = 2.0f * BOARD_HALF_WIDTH;
  BoardPart(scene, board, "FirstLotteryFloor",
            {0.0f, floorTop - FIRST_LOTTERY_FLOOR_THICKNESS * 0.5f, (backOuter + frontOuter) * 0.5f},
            {width, FIRST_LOTTERY_FLOOR_THICKNESS, frontOuter - backOuter}, Look(0x241046, 0.3f));
  const float boardBottom = floorTop - FIRST_LOTTERY_FLOOR_THICKNESS;
  const float boardTop = floorTop + FIRST_LOTTERY_BACKBOARD_HEIGHT;
  BoardPart(scene, board, "FirstLotteryBackboard",
            {0.0f, (boardBottom + boardTop) * 0.5f, FIRST_LOTTERY_BACK_Z - wall * 0.5f},
            {width, boardTop - boardBottom, wall}, Look(0x1A0A36, 0.2f));
  BoardPart(scene, board, "FirstLotteryGlass",
            {0.0f, floorTop + FIRST_LOTTERY_GLASS_HEIGHT * 0.5f, FIRST_LOTTERY_FRONT_Z + GLASS_THICKNESS * 0.5f},
            {width, FIRST_LOTTERY_GLASS_HEIGHT, GLASS_THICKNESS}, Look(0xBFE3FF, 0.6f, 0.15f));
  for (float sign : {1.0f, -1.0f}) {
    BoardPart(scene, board, "FirstLotteryEndWall",
              {sign * (FIRST_LOTTERY_END_X + wall * 0.5f), floorTop + FIRST_LOTTERY_END_WALL_HEIGHT * 0.5f,
               (FIRST_LOTTERY_BACK_Z + FIRST_LOTTERY_FRONT_Z) * 0.5f},
              {wall, FIRST_LOTTERY_END_WALL_HEIGHT, FIRST_LOTTERY_FRONT_Z - FIRST_LOTTERY_BACK_Z},
              Look(0x9AA7B8, 0.5f));
  }
  // Lit trims along the backboard's top and the glass's, as on the cabinet.
  Material neon = Look(0x38E1FF, 0.0f);
  neon.unlit = true;
  Object& trim = scene.CreateObject("FirstLotteryTrim", &board);
  trim.GetTransform().SetLocalPosition({0.0f, boardTop, FIRST_LOTTERY_BACK_Z - wall * 0.5f});
  trim.AddComponent<MeshRenderer>(Mesh::Box({width, 0.12f, wall + 0.04f}), neon);
  Material gold = Look(0xF5C542, 0.6f);
  Object& rail = scene.CreateObject("FirstLotteryRail", &board);
  rail.GetTransform().SetLocalPosition(
      {0.0f, floorTop + FIRST_LOTTERY_GLASS_HEIGHT, FIRST_LOTTERY_FRONT_Z + GLASS_THICKNESS * 0.5f});
  rail.AddComponent<MeshRenderer>(Mesh::Box({width, 0.1f, GLASS_THICKNESS + 0.06f}), gold);

  FirstLottary& lottery = board.AddComponent<FirstLottary>();
  lottery.speed = FIRST_LOTTERY_SPEED;
  lottery.radius = FIRST_LOTTERY_RADIUS;
  lottery.box = Resources::Load(FIRST_LOTTERY_POCKET_TEMPLATE);
  lottery.winSprite = FirstLotteryPictures::PrizeSigns();
  lottery.ball = Resources::Load(FIRST_LOTTERY_BALL_TEMPLATE);
  lottery.ballDrop = FIRST_LOTTERY_BALL_DROP;
  return lottery;
}

game::LottaryManager& AddFirstLottery(Scene& scene) {
  FirstLottary& board = AddFirstLotteryBoard(scene);

  Object& column = scene.CreateObject(LOTTERY_MANAGER);
  game::LottaryManager& manager = column.AddComponent<game::LottaryManager>();
  manager.challengeSprite = FirstLotteryPictures::ChallengeIcons();
  manager.firstLottary = board;
  board.lotManager = manager;
  column.AddComponent<game::LotteryDebugKeys>().lotManager = manager;
  column.AddComponent<game::RequestedLotteries>().lotManager = manager;
  if (Object* camera = scene.Find("Main Camera")) manager.cameraWork = camera->GetComponent<game::CameraWork>();
  if (Object* sensor = scene.Find("WinWall"))
    if (game::WinWall* win = sensor->GetComponent<game::WinWall>()) win->lotManager = manager;
  return manager;
}

}  // namespace zorvex::scenes
