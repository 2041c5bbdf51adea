#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
const Vector3 TABLE_CAMERA_POSITION{0.0f, 17.37f, 31.18f};
const Vector3 TABLE_CAMERA_ANGLES{34.765f, 180.0f, 0.0f};

class TableCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    Object& object = world.scene->CreateObject("Main Camera");
    object.GetTransform().SetPosition(TABLE_CAMERA_POSITION);
    object.GetTransform().SetEulerAngles(TABLE_CAMERA_ANGLES);
    camera = &object.AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
  }

  // The camera's axes worked out by hand from the tilt: looking toward -z
  // and down, its right pointing to world -x.
  static Vector3 Forward() {
    float tilt = TABLE_CAMERA_ANGLES.x * DEG_TO_RAD;
    return {0.0f, -std::sin(tilt), -std::cos(tilt)};
  }
  static Vector3 Up() {
    float tilt = TABLE_CAMERA_ANGLES.x * DEG_TO_RAD;
    return {0.0f, std::cos(tilt), -std::sin(tilt)};
  }
  static Vector3 Right() { return {-1.0f, 0.0f, 0.0f}; }

  testing::TestRuntime world;
  Camera* camera = nullptr;
};

TEST_F(TableCamera, APointStraightAheadLandsInTheMiddleAtItsDistance) {
  Vector3 screen = camera->WorldToScreenPoint(TABLE_CAMERA_POSITION + Forward() * 10.0f, WIDTH, HEIGHT);
  EXPECT_NEAR(screen.x, WIDTH / 2.0f, 0.01f);
  EXPECT_NEAR(screen.y, HEIGHT / 2.0f, 0.01f);
  EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
}

TEST_F(TableCamera, WorldPlusXIsOnTheLeftOfTheScreen) {
  // Two units toward world +x, ten ahead: the half-width of the view at ten
  // units is 10 * tan(30 degrees) * aspect.
  Vector3 screen =
      camera->WorldToScreenPoint(TABLE_CAMERA_POSITION + Forward() * 10.0f + Vector3{2, 0, 0}, WIDTH, HEIGHT);
  float halfWidthAtTen = 10.0f * std::tan(30.0f * DEG_TO_RAD) * WIDTH / HEIGHT;
  EXPECT_NEAR(screen.x, WIDTH / 2.0f - 2.0f / halfWidthAtTen * WIDTH / 2.0f, 0.05f);
  EXPECT_NEAR(screen.y, HEIGHT / 2.0f, 0.05f);
  EXPECT_LT(screen.x, WIDTH / 2.0f);
}

TEST_F(TableCamera, UpOnTheCameraIsUpOnTheScreen) {
  Vector3 screen = camera->WorldToScreenPoint(TABLE_CAMERA_POSITION + Forward() * 10.0f + Up() * 1.5f, WIDTH, HEIGHT);
  float halfHeightAtTen = 10.0f * std::tan(30.0f * DEG_TO_RAD);
  EXPECT_NEAR(screen.y, HEIGHT / 2.0f + 1.5f / halfHeightAtTen * HEIGHT / 2.0f, 0.05f);
  EXPECT_NEAR(screen.x, WIDTH / 2.0f, 0.05f);
}

TEST_F(TableCamera, TheTablesFrontEdgeIsJustBelowTheMiddle) {
  // (0, 0, 7.23) seen from the table camera: 29.58 units ahead and 0.612
  // below the view axis, which is pixel 462.8 counted from the bottom.
  Vector3 screen = camera->WorldToScreenPoint({0.0f, 0.0f, 7.23f}, WIDTH, HEIGHT);
  EXPECT_NEAR(screen.x, 270.0f, 0.05f);
  EXPECT_NEAR(screen.y, 462.8f, 0.5f);
  EXPECT_NEAR(screen.z, 29.58f, 0.02f);
}

TEST_F(TableCamera, APointBehindComesOutWithNegativeDepth) {
  Vector3 screen = camera->WorldToScreenPoint(TABLE_CAMERA_POSITION - Forward() * 3.0f, WIDTH, HEIGHT);
  EXPECT_NEAR(screen.z, -3.0f, 1e-4f);
}

TEST_F(TableCamera, ScreenToWorldUndoesWorldToScreen) {
  const Vector3 points[] = {{0, 0, 7.23f}, {4.5f, 0, 20}, {-3, 2, 12}, {6.3f, 0.5f, 9}};
  for (Vector3 world : points) {
    Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world, WIDTH, HEIGHT), WIDTH, HEIGHT);
    EXPECT_NEAR(Distance(back, world), 0.0f, 1e-3f) << world.x << " " << world.y << " " << world.z;
  }
}

TEST_F(TableCamera, TheClipMatrixAgreesWithTheScreenProjection) {
  // The renderer draws with the matrix; the game asks WorldToScreenPoint.
  // A point must come out at the same pixel both ways and inside the depth range.
  Matrix4 clip = camera->ViewProjectionMatrix(static_cast<float>(WIDTH) / HEIGHT);
  const Vector3 points[] = {{0, 0, 7.23f}, {4.5f, 0, 20}, {-3, 2, 12}};
  for (Vector3 p : points) {
    float x = clip.m[0][0] * p.x + clip.m[1][0] * p.y + clip.m[2][0] * p.z + clip.m[3][0];
    float y = clip.m[0][1] * p.x + clip.m[1][1] * p.y + clip.m[2][1] * p.z + clip.m[3][1];
    float z = clip.m[0][2] * p.x + clip.m[1][2] * p.y + clip.m[2][2] * p.z + clip.m[3][2];
    float w = clip.m[0][3] * p.x + clip.m[1][3] * p.y + clip.m[2][3] * p.z + clip.m[3][3];
    Vector3 screen = camera->WorldToScreenPoint(p, WIDTH, HEIGHT);
    EXPECT_NEAR((x / w + 1.0f) * 0.5f * WIDTH, screen.x, 0.05f);
    EXPECT_NEAR((y / w + 1.0f) * 0.5f * HEIGHT, screen.y, 0.05f);
    EXPECT_NEAR(w, screen.z, 1e-3f);
    EXPECT_GT(z / w, -1.0f);
    EXPECT_LT(z / w, 1.0f);
  }
}

// A shifted lens moves the whole picture: half the screen's height up for a
// shift of 0.5, whatever the point's depth; the matrix the renderer draws
// with and the way back from the screen shift with it.
TEST_F(TableCamera, AShiftedLensMovesThePictureAndTheClipMatrixAndTheWayBackAgree) {
  const Vector3 points[] = {{0, 0, 7.23f}, {4.5f, 0, 20}, {-3, 2, 12}};
  Vector3 unshifted[3];
  for (int i = 0; i < 3; ++i) unshifted[i] = camera->WorldToScreenPoint(points[i], WIDTH, HEIGHT);
  camera->lensShift = {-0.2f, 0.5f};
  Matrix4 clip = camera->ViewProjectionMatrix(static_cast<float>(WIDTH) / HEIGHT);
  for (int i = 0; i < 3; ++i) {
    const Vector3 p = points[i];
    Vector3 screen = camera->WorldToScreenPoint(p, WIDTH, HEIGHT);
    EXPECT_NEAR(screen.x, unshifted[i].x - 0.1f * WIDTH, 0.05f);
    EXPECT_NEAR(screen.y, unshifted[i].y + 0.25f * HEIGHT, 0.05f);
    float x = clip.m[0][0] * p.x + clip.m[1][0] * p.y + clip.m[2][0] * p.z + clip.m[3][0];
    float y = clip.m[0][1] * p.x + clip.m[1][1] * p.y + clip.m[2][1] * p.z + clip.m[3][1];
    float w = clip.m[0][3] * p.x + clip.m[1][3] * p.y + clip.m[2][3] * p.z + clip.m[3][3];
    EXPECT_NEAR((x / w + 1.0f) * 0.5f * WIDTH, screen.x, 0.05f);
    EXPECT_NEAR((y / w + 1.0f) * 0.5f * HEIGHT, screen.y, 0.05f);
    Vector3 back = camera->ScreenToWorldPoint(screen, WIDTH, HEIGHT);
    EXPECT_NEAR(Distance(back, p), 0.0f, 1e-3f);
  }
}

TEST_F(TableCamera, MainIsTheFirstActiveEnabledCamera) {
  EXPECT_EQ(Camera::Main(*world.scene), camera);
  Object& second = world.scene->CreateObject("Second Camera");
  Camera& other = second.AddComponent<Camera>();
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(*world.scene), &other);
  second.SetActive(false);
  EXPECT_EQ(Camera::Main(*world.scene), nullptr);
}

}  // namespace
}  // namespace zorvex
