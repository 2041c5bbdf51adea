// The bonus fields beside the pusher table and the camera that glides to
// them: the real "MainGame" scene, its camera and its two wings.

#include "scenes/BonusViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlatformServices.h"
#include "game/bonus/CameraWork.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TableLayout.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "support/Near.h"

namespace zorvex::scenes {
namespace {

using game::CameraWork;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int GLIDE_STEPS = 101;
// The table's coins never pass this far out to either side.
constexpr float COIN_PATHS_HALF_WIDTH = 8.5f;

class BonusViewsTest : public testing::GameFixture {
 protected:
  BonusViewsTest() : services(renderer) {
    RegisterAll();
    game::SaveData::LoadFile();
    game::Globals::LoadAssets();
    world.runtime.SetFrameServices(&services);
    world.runtime.StartScene(MAIN_GAME);
  }
  ~BonusViewsTest() override { world.runtime.SetFrameServices(nullptr); }

  Scene& Table() { return *world.runtime.CurrentScene(); }
  Camera& MainCamera() {
    Camera* camera = Camera::Main(Table());
    EXPECT_NE(camera, nullptr);
    return *camera;
  }

  NullRenderer renderer;
  PlatformServices services;
};

struct Extent {
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
};

// How far along x every mesh of an object and its children reaches, in the world.
void Reach(const Object& object, Extent& extent) {
  if (const MeshRenderer* renderer = object.GetComponent<MeshRenderer>(); renderer && renderer->mesh) {
    const Matrix4 toWorld = object.GetTransform().LocalToWorldMatrix();
    for (const MeshVertex& vertex : renderer->mesh->Vertices()) {
      const float x = toWorld.MultiplyPoint(vertex.position).x;
      extent.minX = std::min(extent.minX, x);
      extent.maxX = std::max(extent.maxX, x);
    }
  }
  for (const Transform* child : object.GetTransform().Children()) Reach(child->GetObject(), extent);
}

TEST_F(BonusViewsTest, TheTableCameraCarriesTheGlidesAndStartsWhereTheyComeBackTo) {
  Camera& camera = MainCamera();
  EXPECT_EQ(camera.GetObject().Name(), "Main Camera");
  const CameraWork* glides = camera.GetObject().GetComponent<CameraWork>();
  ASSERT_NE(glides, nullptr);
  const Transform& pose = camera.GetTransform();
  EXPECT_EQ(pose.Position(), (Vector3{0.0f, 17.37f, 31.18f}));
  testing::ExpectNear(pose.LocalEulerAngles(), {34.765f, 180.0f, 0.0f});
  // The move back ends exactly where play began.
  EXPECT_EQ(pose.Position(), glides->tableView.position);
  EXPECT_EQ(pose.LocalRotation(), Quaternion::Euler({glides->tableView.tilt, 180.0f, 0.0f}));
}

// A part of the bonus views and the side of the table it must keep to.
struct SidePart {
  const char* name;
  float side;  // -1: beyond the table's -x side, 1: beyond its +x side
};

void PrintTo(const SidePart& c, std::ostream* out) { *out << testing::CaseName(c.name); }

class BonusPart : public BonusViewsTest, public ::testing::WithParamInterface<SidePart> {};

TEST_P(BonusPart, StandsBesideTheTableClearOfItsCoins) {
  Object* part = Table().Find(GetParam().name);
  ASSERT_NE(part, nullptr);
  EXPECT_NE(part->GetComponentInChildren<MeshRenderer>(), nullptr) << "it is drawn";
  Extent extent;
  Reach(*part, extent);
  ASSERT_LE(extent.minX, extent.maxX) << "it has meshes";
  if (GetParam().side < 0.0f) {
    EXPECT_LT(extent.maxX, -COIN_PATHS_HALF_WIDTH);
  } else {
    EXPECT_GT(extent.minX, COIN_PATHS_HALF_WIDTH);
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, BonusPart,
                         ::testing::Values(SidePart{VOXEL_TRAY, -1.0f}, SidePart{VOXEL_WING, -1.0f},
                                           SidePart{JACKPOT_FIELD, 1.0f}, SidePart{JACKPOT_WING, 1.0f}));

// A bonus field, the glide to its view and where its ball drops.
struct FieldCase {
  const char* name;
  Sequence (CameraWork::*move)();
  Vector3 goal;
  float goalTilt;
  Vector3 centre;  // the middle of the floor's top
  float width;     // inside the rim
  float depth;
  Vector3 dropFrom;  // the ends of the line the ball drops from (one point for the jackpot field)
  Vector3 dropTo;
  float tableViewSide;  // where the field lies from the table view: 1 beyond the right edge, -1 the left
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << testing::CaseName(c.name); }

const FieldCase FIELDS[] = {
    {"voxel tray", &CameraWork::MoveCameraVoxel, {-11.55f, 19.68f, 23.71f}, 52.351f, table::VOXEL_TRAY_CENTRE,
     table::VOXEL_TRAY_WIDTH, table::VOXEL_TRAY_DEPTH, {-13.25f, 16.0f, 10.05f}, {-9.86f, 16.0f, 10.05f}, 1.0f},
    {"pixel jackpot field", &CameraWork::MoveCameraPixelJPC, {13.72f, 19.68f, 25.78f}, 52.351f,
     table::JACKPOT_FIELD_CENTRE, table::JACKPOT_FIELD_WIDTH, table::JACKPOT_FIELD_DEPTH, {17.94f, 13.76f, 9.605f},
     {17.94f, 13.76f, 9.605f}, -1.0f},
};

class BonusField : public BonusViewsTest, public ::testing::WithParamInterface<FieldCase> {
 protected:
  static bool OnScreen(Vector3 screen) {
    return screen.z > 0.0f && screen.x > 0.0f && screen.x < WIDTH && screen.y > 0.0f && screen.y < HEIGHT;
  }
  std::vector<Vector3> InnerCorners() const {
    const FieldCase& c = GetParam();
    std::vector<Vector3> corners;
    for (float sx : {-0.5f, 0.5f})
      for (float sz : {-0.5f, 0.5f}) corners.push_back(c.centre + Vector3{sx * c.width, 0.0f, sz * c.depth});
    return corners;
  }
  void GlideThere() {
    CameraWork* work = MainCamera().GetObject().GetComponent<CameraWork>();
    ASSERT_NE(work, nullptr);
    work->StartSequence((work->*GetParam().move)());
    world.RunSteps(GLIDE_STEPS);
    ASSERT_EQ(work->RunningSequenceCount(), 0u);
  }
};

TEST_P(BonusField, ItsViewFramesItInAPortraitWindow) {
  GlideThere();
  const FieldCase& c = GetParam();
  const Camera& camera = MainCamera();
  testing::ExpectNear(camera.GetTransform().Position(), c.goal);
  testing::ExpectNear(camera.GetTransform().LocalEulerAngles(), {c.goalTilt, 180.0f, 0.0f});

  const Vector3 middle = camera.WorldToScreenPoint(c.centre, WIDTH, HEIGHT);
  EXPECT_TRUE(OnScreen(middle)) << "the middle at " << middle.x << ", " << middle.y;
  // Near the middle of the screen, not just somewhere on it.
  EXPECT_NEAR(middle.x, WIDTH * 0.5f, WIDTH * 0.15f);
  EXPECT_NEAR(middle.y, HEIGHT * 0.5f, HEIGHT * 0.15f);

  float left = WIDTH, right = 0.0f;
  for (Vector3 corner : InnerCorners()) {
    const Vector3 seen = camera.WorldToScreenPoint(corner, WIDTH, HEIGHT);
    EXPECT_TRUE(OnScreen(seen)) << "the corner at " << corner.x << ", " << corner.z << " shows at " << seen.x << ", "
                                << seen.y;
    left = std::min(left, seen.x);
    right = std::max(right, seen.x);
  }
  EXPECT_GT(right - left, WIDTH / 3.0f) << "the field fills the view, it is not a speck in it";
}

TEST_P(BonusField, ItsBallFallsIntoViewAndLandsOnIt) {
  const FieldCase& c = GetParam();
  // The floor takes every drop whole, with a ball's width to spare at each end.
  EXPECT_LT(c.centre.x - c.width * 0.5f, std::min(c.dropFrom.x, c.dropTo.x) - table::BALL_RADIUS);
  EXPECT_GT(c.centre.x + c.width * 0.5f, std::max(c.dropFrom.x, c.dropTo.x) + table::BALL_RADIUS);
  EXPECT_LT(c.centre.z - c.depth * 0.5f, c.dropFrom.z - table::BALL_RADIUS);
  EXPECT_GT(c.centre.z + c.depth * 0.5f, c.dropFrom.z + table::BALL_RADIUS);
  EXPECT_LT(c.centre.y, c.dropFrom.y);

  GlideThere();
  const Camera& camera = MainCamera();
  for (Vector3 drop : {c.dropFrom, c.dropTo}) {
    const Vector3 start = camera.WorldToScreenPoint(drop, WIDTH, HEIGHT);
    EXPECT_GT(start.x, 0.0f);
    EXPECT_LT(start.x, static_cast<float>(WIDTH)) << "it falls within the screen's width";
    EXPECT_GT(start.y, HEIGHT * 0.75f) << "from the top of the view";
    const Vector3 landing = camera.WorldToScreenPoint({drop.x, c.centre.y, drop.z}, WIDTH, HEIGHT);
    EXPECT_TRUE(OnScreen(landing)) << "it lands at " << landing.x << ", " << landing.y;
  }
}

TEST_P(BonusField, FromTheTableViewItLiesBeyondTheScreensSide) {
  const FieldCase& c = GetParam();
  const Vector3 middle = MainCamera().WorldToScreenPoint(c.centre, WIDTH, HEIGHT);
  ASSERT_GT(middle.z, 0.0f);
  if (c.tableViewSide > 0.0f) {
    EXPECT_GT(middle.x, static_cast<float>(WIDTH)) << "beyond the right edge, world -x";
  } else {
    EXPECT_LT(middle.x, 0.0f) << "beyond the left edge, world +x";
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, BonusField, ::testing::ValuesIn(FIELDS));

}  // namespace
}  // namespace zorvex::scenes
