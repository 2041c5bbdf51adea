#include "scenes/FirstLottery.h"

#include <cmath>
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
#include "engine/ui/CameraFraming.h"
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
#include "scenes/ConveyorBoard.h"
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
constexpr float POCKET_FLOOR_Y = FIRST_LOTTERY_FLOOR_TOP_Y - POCKET_CONVEYOR.start.y;
// The end walls' inner faces are at plus and minus FIRST_LOTTERY_END_X and their thickness lies
// outside that. This is the outer face, so the floor, backboard and glass cover the walls' ends
// too.
constexpr float BOARD_HALF_WIDTH = FIRST_LOTTERY_END_X + FIRST_LOTTERY_WALL_THICKNESS;

constexpr float POCKET_FRICTION = 0.2f;
constexpr float BALL_FRICTION = 0.4f;
constexpr float BALL_RESTITUTION = 0.1f;
constexpr float SPARKLE_SCALE = 1.5f;  // a catch's

// The pockets, to sizes from the table's layout; seen in the table's view.
const ConveyorPocketTemplate POCKET{"LottaryPocket",
                                    "PocketPrize",
                                    {"FirstLotteryPocket",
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
                                     POCKET_SIGN_SCALE},
                                    FIRST_LOTTERY_CATCH_TEMPLATE,
                                    "first lottery pocket",
                                    0.5f,  // the sign's half height, as drawn
                                    plan::TABLE_VIEW};

// The board's parts, from the table's layout.
ConveyorBoardShape BoardShape() {
  Material neon = Look(0x38E1FF, 0.0f);
  neon.unlit = true;
  return {"FirstLottery",
          FIRST_LOTTERY_END_X,
          FIRST_LOTTERY_FLOOR_TOP_Y,
          FIRST_LOTTERY_FLOOR_THICKNESS,
          -BOARD_HALF_WIDTH,
          BOARD_HALF_WIDTH,
          FIRST_LOTTERY_BACK_Z,
          FIRST_LOTTERY_FRONT_Z,
          FIRST_LOTTERY_WALL_THICKNESS,
          FIRST_LOTTERY_BACKBOARD_HEIGHT,
          0x1A0A36,
          FIRST_LOTTERY_GLASS_HEIGHT,
          0.15f,
          FIRST_LOTTERY_END_WALL_HEIGHT,
          neon,
          0.12f,
          0.1f,
          false};
}

Object& BuildPocket(Scene& scene) { return BuildConveyorPocket<game::LottaryPocket>(scene, POCKET).GetObject(); }

Object& BuildFirstLotteryBall(Scene& scene) {
  return BuildBall(scene, {"LottaryBall", game::Globals::TAG_LOTTARY_BALL, FIRST_LOTTERY_BALL_RADIUS,
                           FIRST_LOTTERY_BALL_MASS, BALL_FRICTION, BALL_RESTITUTION, Look(0xE6ECF5, 0.95f)});
}


}  // namespace

void RegisterFirstLotteryTemplates() {
  Resources::Register(FIRST_LOTTERY_CATCH_TEMPLATE,
                      [](Scene& scene) -> Object& { return BuildBoardSparkle(scene, "CatchSparkle", SPARKLE_SCALE); });
  Resources::Register(FIRST_LOTTERY_POCKET_TEMPLATE, [](Scene& scene) -> Object& { return BuildPocket(scene); });
  Resources::Register(FIRST_LOTTERY_BALL_TEMPLATE, [](Scene& scene) -> Object& { return BuildFirstLotteryBall(scene); });
}

FirstLottary& AddFirstLotteryBoard(Scene& scene) {
  RegisterFirstLotteryTemplates();
  Object& board = scene.CreateObject(FIRST_LOTTERY_BOARD);
  board.GetTransform().SetPosition(FIRST_LOTTERY_POSITION);
  board.GetTransform().SetEulerAngles({FirstLottary::LEAN, 0.0f, 0.0f});
  board.AddComponent<Body>().SetKinematic(true);

  BuildConveyorBoard(scene, board, BoardShape());

  FirstLottary& lottery = board.AddComponent<FirstLottary>();
  lottery.speed = FIRST_LOTTERY_SPEED;
  lottery.radius = FIRST_LOTTERY_RADIUS;
  lottery.conveyor = POCKET_CONVEYOR;
  lottery.box = Resources::Load(FIRST_LOTTERY_POCKET_TEMPLATE);
  lottery.winSprite = FirstLotteryPictures::PrizeSigns();
  lottery.ball = Resources::Load(FIRST_LOTTERY_BALL_TEMPLATE);
  lottery.ballDrop = FIRST_LOTTERY_BALL_DROP;
  lottery.pocketHalfLength = POCKET_HALF_LENGTH;
  lottery.ballRadius = FIRST_LOTTERY_BALL_RADIUS;
  // From the drop down to the board's own height (the pockets' line is a
  // little higher, so the ball is down sooner than this).
  lottery.fallSeconds = std::sqrt(2.0f * (FIRST_LOTTERY_BALL_DROP.y - FIRST_LOTTERY_POSITION.y) / -GRAVITY.y);
  return lottery;
}

namespace {

// The table's view keeps the pockets that may catch a running lottery's
// ball, and the ball, on screen, however narrow the screen.
void FollowTheCatch(Object& camera, FirstLottary& board) {
  CameraFraming* framing = camera.GetComponent<CameraFraming>();
  if (!framing) return;
  for (CameraFraming::View& view : framing->views) {
    if (view.name != plan::TABLE_VIEW) continue;
    // The pockets ride along the top: in landscape, where the menu button
    // stands alone in the top corner, they pass under it as clear of it as
    // of the portrait's row of controls (on a screen near square they
    // reach the corner; on a wide one they leave by the side before it).
    view.followed = [lottery = Ref<FirstLottary>(&board)] {
      CameraFraming::Followed followed = lottery ? lottery->CatchPoints() : CameraFraming::Followed{};
      followed.clearTop = plan::TOP_ROW;
      followed.cornerWidth = plan::MENU_CORNER;
      return followed;
    };
  }
}

}  // namespace

game::LottaryManager& AddFirstLottery(Scene& scene) {
  FirstLottary& board = AddFirstLotteryBoard(scene);

  Object& column = scene.CreateObject(LOTTERY_MANAGER);
  game::LottaryManager& manager = column.AddComponent<game::LottaryManager>();
  manager.challengeSprite = FirstLotteryPictures::ChallengeIcons();
  manager.iconColumn = ICON_COLUMN;
  manager.firstLottary = board;
  board.lotManager = manager;
  column.AddComponent<game::LotteryDebugKeys>().lotManager = manager;
  column.AddComponent<game::RequestedLotteries>().lotManager = manager;
  if (Object* camera = scene.Find("Main Camera")) {
    manager.cameraWork = camera->GetComponent<game::CameraWork>();
    FollowTheCatch(*camera, board);
  }
  if (Object* sensor = scene.Find("WinWall"))
    if (game::WinWall* win = sensor->GetComponent<game::WinWall>()) win->lotManager = manager;
  return manager;
}

}  // namespace zorvex::scenes
