#include "scenes/BetSeeSaws.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/ui/LayoutPart.h"
#include "game/betgame/BetBallCatcher.h"
#include "game/betgame/BetGamePocket.h"
#include "game/betgame/BetSeeSaw.h"
#include "game/presentation/RisesAndFades.h"
#include "game/presentation/Rotates.h"
#include "game/state/Globals.h"
#include "game/table/ParticleDestroy.h"
#include "scenes/Balls.h"
#include "scenes/ConveyorBoard.h"
#include "scenes/BetLayout.h"
#include "scenes/BetPictures.h"
#include "scenes/ConveyorPocket.h"
#include "scenes/FirstLotteryPictures.h"
#include "scenes/Materials.h"

namespace zorvex::scenes {
namespace {

using namespace bet;
using game::BetSeeSaw;

constexpr float POCKET_FLOOR_Y = FLOOR_TOP_Y - POCKET_CONVEYOR.start.y;
constexpr float POCKET_FRICTION = 0.2f;
constexpr float BALL_FRICTION = 0.4f;
constexpr float BALL_RESTITUTION = 0.1f;
constexpr float DROP_SPARKLE_SCALE = 1.2f;
constexpr float LANDING_SPARKLE_SCALE = 1.8f;
constexpr uint32_t BALL_GLOW = 0xFFF4B8;
constexpr uint32_t BALL_HALO_GLOW = 0xFFD24A;
constexpr float BALL_HALO_SIZE = 1.9f;  // against the ball's radius
constexpr float BALL_HALO_ALPHA = 0.3f;
constexpr float BALL_TRAIL_ALPHA = 0.55f;
constexpr int BALL_TRAIL_LENGTH = 8;
constexpr int BALL_TRAIL_SPACING = 2;  // physics steps
constexpr float OUT_SIGN_SCALE = 1.5f;  // of its 400 x 170 picture: 6 x 2.55, a pocket and a half wide
constexpr float OUT_SIGN_RISE = 1.5f;   // world units
constexpr int OUT_SIGN_STEPS = 90;      // a second and four fifths
constexpr int OUT_SIGN_HOLD = 30;       // the first 0.6 s at full strength

// The pockets, to sizes from the bet game's layout.
const ConveyorPocketTemplate POCKET{"BetGamePocket",
                                    "PocketSign",
                                    {"BetPocket",
                                     POCKET_FLOOR_Y,
                                     POCKET_HALF_LENGTH,
                                     POCKET_DIVIDER_THICKNESS,
                                     POCKET_DIVIDER_TOP,
                                     POCKET_DIVIDER_PEAK,
                                     POCKET_LIP_FACE_X,
                                     POCKET_LIP_TOP,
                                     POCKET_LIP_TIP,
                                     POCKET_WALL_FOOT,
                                     POCKET_BACK_Z,
                                     POCKET_FRONT_Z,
                                     POCKET_TRIGGER_MARGIN,
                                     POCKET_TRIGGER_LIP_GAP,
                                     POCKET_TRIGGER_TOP,
                                     POCKET_BACK_Z + POCKET_TRIGGER_MARGIN,
                                     POCKET_FRONT_Z - POCKET_TRIGGER_MARGIN,
                                     POCKET_FRICTION,
                                     POCKET_SIGN_HEIGHT,
                                     POCKET_SIGN_Z,
                                     POCKET_SIGN_SCALE},
                                    BET_LANDING_SPARKLE_TEMPLATE,
                                    "bet pocket",
                                    0.5f};  // the sign's half height, as drawn

Object& BuildPocket(Scene& scene) {
  game::BetGamePocket& rule = BuildConveyorPocket<game::BetGamePocket>(scene, POCKET);
  rule.outSign = Resources::Load(BET_OUT_SIGN_TEMPLATE);
  return rule.GetObject();
}

// The ball is small beside the column the camera takes in, so it glows, with
// a halo about it and a trail behind it that the eye can follow down the
// seesaws. The halo and the trail are scenery: the ball's body is as it was.
Object& BuildBetBall(Scene& scene) {
  Object& ball = BuildBall(scene, {"BetBall", game::Globals::TAG_LOTTARY_BALL, BALL_RADIUS, BALL_MASS, BALL_FRICTION,
                                   BALL_RESTITUTION, Glow(BALL_GLOW)});
  static const std::shared_ptr<const Mesh> halo = Mesh::Sphere(BALL_RADIUS * BALL_HALO_SIZE);
  Object& around = scene.CreateObject("BetBallHalo", &ball);
  Material haze = Glow(BALL_HALO_GLOW);
  haze.color.a = BALL_HALO_ALPHA;
  around.AddComponent<MeshRenderer>(halo, haze);
  static const std::shared_ptr<const Mesh> bead = Mesh::Sphere(BALL_RADIUS);
  Material tail = Glow(BALL_HALO_GLOW);
  tail.color.a = BALL_TRAIL_ALPHA;
  ball.AddComponent<Trail>(bead, tail, BALL_TRAIL_LENGTH, BALL_TRAIL_SPACING);
  return ball;
}

// "OUT" over the pocket the ball fell in, rising as it fades.
Object& BuildOutSign(Scene& scene) {
  Object& sign = scene.CreateObject("BetOutSign");
  sign.GetTransform().SetLocalScale({OUT_SIGN_SCALE, OUT_SIGN_SCALE, OUT_SIGN_SCALE});
  sign.AddComponent<SpriteRenderer>(&BetPictures::OutLanding());
  sign.AddComponent<game::RisesAndFades>(OUT_SIGN_RISE, OUT_SIGN_STEPS, OUT_SIGN_HOLD);
  return sign;
}


// In world units, with rounds counted from 1: round 1 is at ROUND1_Y and round 3 is two spacings
// lower. The board, its catcher, plate and digit all start from this point, so they shift together
// when the layout changes.
Vector3 BoardPosition(int round) {
  return {0.0f, ROUND1_Y - BOARD_SPACING * static_cast<float>(round - 1), BOARD_Z};
}

// A seesaw's parts, from the bet game's layout: its floor stops short of
// the far end, so a settled ball carried there drops off; round 5's
// backboard and trim in the jackpot's colours.
ConveyorBoardShape BoardShape(int round) {
  return {"Bet",
          END_X,
          FLOOR_TOP_Y,
          FLOOR_THICKNESS,
          FLOOR_START_X,
          EXIT_X,
          BACK_Z,
          FRONT_Z,
          WALL_THICKNESS,
          BACKBOARD_HEIGHT,
          round == 5 ? 0x2A0A3Au : 0x1A0A36u,
          GLASS_HEIGHT,
          0.12f,
          END_WALL_HEIGHT,
          Glow(round == 5 ? 0xFF4FD8 : 0x38E1FF),
          0.14f,
          0.12f,
          true};
}

void AddCatcher(Scene& scene, int round) {
  // Not a part of the rocking board: a still box under its open end, deep
  // enough for wherever the swing carries that end, above the next board.
  Object& catcher = scene.CreateObject("BetBallCatcher");
  catcher.GetTransform().SetPosition(BoardPosition(round) + CATCHER_CENTRE);
  // A trigger, so that a ball enters the box instead of coming to rest on it.
  catcher.AddComponent<BoxCollider>(CATCHER_SIZE).SetTrigger(true);
  catcher.AddComponent<game::BetBallCatcher>();
}

void AddRoundPlate(Scene& scene, int round) {
  Object& plate = scene.CreateObject("BetRoundPlate");
  plate.GetTransform().SetPosition(BoardPosition(round) + ROUND_PLATE_AT);
  plate.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  plate.GetTransform().SetLocalScale({1.8f, 1.8f, 1.8f});
  plate.AddComponent<SpriteRenderer>(&BetPictures::RoundPlate(round));
}

// The digit starts at 0, and the returned reference is how the caller reaches it later. The name
// ends in the round, as in BetCountDigit2, to tell the digits apart.
ObjectRef AddCountDigit(Scene& scene, int round) {
  Object& digit = scene.CreateObject("BetCountDigit" + std::to_string(round));
  digit.GetTransform().SetPosition(BoardPosition(round) + COUNT_DIGIT_AT);
  digit.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  digit.GetTransform().SetLocalScale({COUNT_DIGIT_SCALE, COUNT_DIGIT_SCALE, COUNT_DIGIT_SCALE});
  digit.AddComponent<SpriteRenderer>(BetPictures::CountDigits()[0]);
  return digit;
}

}  // namespace

void RegisterBetTemplates() {
  Resources::Register(BET_DROP_SPARKLE_TEMPLATE,
                      [](Scene& scene) -> Object& { return BuildBoardSparkle(scene, "BetSparkle", DROP_SPARKLE_SCALE); });
  Resources::Register(BET_LANDING_SPARKLE_TEMPLATE,
                      [](Scene& scene) -> Object& { return BuildBoardSparkle(scene, "BetSparkle", LANDING_SPARKLE_SCALE); });
  Resources::Register(BET_OUT_SIGN_TEMPLATE, [](Scene& scene) -> Object& { return BuildOutSign(scene); });
  Resources::Register(BET_POCKET_TEMPLATE, [](Scene& scene) -> Object& { return BuildPocket(scene); });
  Resources::Register(BET_BALL_TEMPLATE, [](Scene& scene) -> Object& { return BuildBetBall(scene); });
}

BetSeeSaw& AddBetSeeSaw(Scene& scene, int round) {
  RegisterBetTemplates();
  Object& board = scene.CreateObject(BET_SEESAW_NAMES[round - 1]);
  board.GetTransform().SetPosition(BoardPosition(round));
  board.GetTransform().SetEulerAngles({SEESAW_LEAN, 0.0f, 0.0f});
  board.AddComponent<Body>().SetKinematic(true);
  BuildConveyorBoard(scene, board, BoardShape(round));
  board.AddComponent<LayoutPart>(
      std::string("seesaw ") + std::to_string(round), LayoutPart::Kind::FIELD,
      LayoutPart::BoxCorners({0.0f, FLOOR_TOP_Y, (BACK_Z + FRONT_Z) * 0.5f}, {2.0f * END_X, 0.0f, FRONT_Z - BACK_Z}));
  AddCatcher(scene, round);

  BetSeeSaw& seesaw = board.AddComponent<BetSeeSaw>();
  seesaw.speed = SEESAW_SPEED[round - 1];
  seesaw.radius = SEESAW_RADIUS[round - 1];
  seesaw.conveyor = POCKET_CONVEYOR;
  seesaw.box = Resources::Load(BET_POCKET_TEMPLATE);
  seesaw.winSprite = BetPictures::PocketSigns(round);
  seesaw.type = static_cast<BetSeeSaw::TYPE>(round - 1);
  seesaw.ball = Resources::Load(BET_BALL_TEMPLATE);
  seesaw.ballDrop = SEESAW_BALL_DROP;
  seesaw.effect = Resources::Load(BET_DROP_SPARKLE_TEMPLATE);
  seesaw.xAngle = SEESAW_LEAN;
  return seesaw;
}

BetColumn AddBetColumn(Scene& scene) {
  BetColumn column;
  for (int round = 1; round <= ROUNDS; ++round) {
    column.seesaws[static_cast<size_t>(round - 1)] = AddBetSeeSaw(scene, round);
    AddRoundPlate(scene, round);
    // Round 1 has no count digit, so the slots start at round 2: round 2 goes to slot 0 and round
    // 5 to slot 3.
    if (round > 1) column.countDigits[static_cast<size_t>(round - 2)] = AddCountDigit(scene, round);
  }
  // Far below everything: a settled ball that found another way off goes too.
  Object& below = scene.CreateObject(BET_LOST_BELOW);
  // 30 under round 5's board. The box is 60 deep and centred 9 in front of BOARD_Z, so it reaches
  // from 21 behind that plane to 39 before it.
  below.GetTransform().SetPosition({0.0f, BoardPosition(ROUNDS).y - 30.0f, BOARD_Z + 9.0f});
  below.AddComponent<BoxCollider>(Vector3{120.0f, 4.0f, 60.0f}).SetTrigger(true);
  below.AddComponent<game::BetBallCatcher>();
  return column;
}

}  // namespace zorvex::scenes
