/*
 * Builds small scenes and checks the draw list gathered from them for one frame. Mesh renderers
 * become batches of instances, solid or see-through, while sprites and canvas images become plain
 * vertices, six to a quad. The tests look at grouping, visibility, sorting, canvas order and light
 * values. One builder and one list serve all gathers of a test, so a second gather also shows
 * whether the first was cleared.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

// A camera at the origin looking along +z, and what the frame gathers.
class Frame : public ::testing::Test {
 protected:
  // The camera keeps its default placement, so an object's z is also its distance, which the
  // sorting test relies on.
  void SetUp() override { cameraObject = &world.scene->CreateObject("Camera"); cameraObject->AddComponent<Camera>(); }

  Object& Thing(const std::shared_ptr<const Mesh>& mesh, Vector3 at, Material material = {}) {
    Object& object = world.scene->CreateObject("Thing");
    object.GetTransform().SetPosition(at);
    object.AddComponent<MeshRenderer>(mesh, material);
    return object;
  }
  // Returns the fixture's own list, so the next call overwrites what an earlier reference shows.
  const DrawList& Gather(int width = 540, int height = 960) {
    builder.Build(*world.scene, width, height, list);
    return list;
  }

  testing::TestRuntime world;
  Object* cameraObject = nullptr;
  DrawListBuilder builder;
  DrawList list;
};

TEST_F(Frame, AThousandCoinsOfOneKindAreOneBatch) {
  auto coin = Mesh::Cylinder(0.75f, 0.2f);
  auto box = Mesh::Box({1, 1, 1});
  // Sixteen bytes are 2 x 2 pixels of four channels.
  auto face = Texture::Create("face", 2, 2, std::vector<uint8_t>(16, 255));
  // Twenty coins to a row, with rows going away from the camera: coin 999 stands at x 19, z 59.
  // Mesh and material are the same for all of them, which is what lets them share a batch.
  for (int i = 0; i < 1000; ++i) Thing(coin, {static_cast<float>(i % 20), 0, 10.0f + static_cast<float>(i / 20)}, {Color::White(), face, 0.7f, false});
  Thing(coin, {0, 0, 5});  // the same mesh without the texture
  Thing(box, {0, 0, 5}, {Color::White(), face, 0.7f, false});
  const DrawList& frame = Gather();
  // A batch needs both mesh and texture to match: textured coins, the bare coin and the textured
  // box make three, in the order they were made.
  ASSERT_EQ(frame.solid.size(), 3u);
  EXPECT_EQ(frame.solid[0].instances.size(), 1000u);
  EXPECT_EQ(frame.solid[1].instances.size(), 1u);
  EXPECT_EQ(frame.solid[2].instances.size(), 1u);
  EXPECT_EQ(frame.SolidInstanceCount(), 1002u);
  // The next frame gathers the same, not twice as much.
  EXPECT_EQ(Gather().SolidInstanceCount(), 1002u);
}

TEST_F(Frame, HiddenThingsAreLeftOut) {
  auto box = Mesh::Box({1, 1, 1});
  // Four ways to be hidden follow: inactive object, disabled renderer, inactive parent and removal
  // from the scene. The box at z 9 has none of them and is the one that counts.
  Thing(box, {0, 0, 5}).SetActive(false);
  Thing(box, {0, 0, 6}).GetComponent<MeshRenderer>()->SetEnabled(false);
  Object& parent = world.scene->CreateObject("Parent");
  Thing(box, {0, 0, 7}).GetTransform().SetParent(&parent.GetTransform());
  parent.SetActive(false);
  Object& gone = Thing(box, {0, 0, 8});
  world.scene->Remove(gone);
  Thing(box, {0, 0, 9});
  EXPECT_EQ(Gather().SolidInstanceCount(), 1u);
}

TEST_F(Frame, InstancesCarryTheirPlacementAndColour) {
  auto box = Mesh::Box({1, 1, 1});
  Object& thing = Thing(box, {1, 2, 3}, {Color(0.5f, 0.25f, 1.0f), nullptr, 0.0f, false});
  thing.GetTransform().SetLocalScale({2, 2, 2});
  const MeshInstance& instance = Gather().solid.at(0).instances.at(0);
  // The box corner at 0.5 is doubled to 1 by the scale, then moved by (1, 2, 3) to (2, 3, 4).
  Vector3 corner = instance.model.MultiplyPoint({0.5f, 0.5f, 0.5f});
  EXPECT_EQ(corner, (Vector3{2, 3, 4}));
  EXPECT_EQ(instance.color, Color(0.5f, 0.25f, 1.0f));
}

TEST_F(Frame, SeeThroughThingsAndSpritesComeFarthestFirst) {
  auto box = Mesh::Box({1, 1, 1});
  // Made at 5, 20 and 10, so neither the order of creation nor its reverse would pass as sorted.
  // The half-transparent colours put them among the see-through batches.
  Thing(box, {0, 0, 5}, {Color(1, 1, 1, 0.5f), nullptr, 0, false});
  Thing(box, {0, 0, 20}, {Color(1, 0, 0, 0.5f), nullptr, 0, false});
  Thing(box, {0, 0, 10}, {Color(0, 1, 0, 0.5f), nullptr, 0, false});
  // The renderers are given a pointer to this local, so it has to outlive the gather.
  Sprite picture;
  picture.pixelWidth = 200;
  picture.pixelHeight = 100;
  for (float z : {3.0f, 12.0f}) {
    Object& sprite = world.scene->CreateObject("Sprite");
    sprite.GetTransform().SetPosition({0, 0, z});
    sprite.AddComponent<SpriteRenderer>(&picture);
  }
  const DrawList& frame = Gather();
  EXPECT_TRUE(frame.solid.empty());
  ASSERT_EQ(frame.seeThrough.size(), 3u);
  // The colours identify the distances: red is the box at 20, green the one at 10.
  EXPECT_EQ(frame.seeThrough[0].instances[0].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(frame.seeThrough[1].instances[0].color, Color(0, 1, 0, 0.5f));
  // Two sprites of six vertices, so the quads begin at 0 and 6; the farther one was made second
  // but comes first.
  ASSERT_EQ(frame.spriteVertices.size(), 12u);
  EXPECT_FLOAT_EQ(frame.spriteVertices[0].z, 12.0f);
  EXPECT_FLOAT_EQ(frame.spriteVertices[6].z, 3.0f);
  // A 200 x 100 sprite is 2 x 1 world units.
  EXPECT_FLOAT_EQ(frame.spriteVertices[1].x - frame.spriteVertices[0].x, 2.0f);
  // Vertex 0 to 1 runs along the width and 1 to 2 along the height.
  EXPECT_FLOAT_EQ(frame.spriteVertices[2].y - frame.spriteVertices[1].y, 1.0f);
}

TEST_F(Frame, TheCanvasIsDrawnInHierarchyOrderInScreenPixels) {
  auto texture = Texture::Create("t", 8, 8, std::vector<uint8_t>(256, 255));
  Sprite a = Sprite::Whole(texture);
  Object& back = world.scene->CreateObject("Back");
  back.AddComponent<Image>(nullptr, Vector2{1080, 1920}, Color::Black());
  Object& panel = world.scene->CreateObject("Panel");
  panel.GetTransform().SetLocalPosition({100, 0, 0});
  panel.AddComponent<Image>(&a, Vector2{200, 100});
  Object& child = world.scene->CreateObject("Child", &panel);
  child.AddComponent<Image>(&a, Vector2{50, 50}, Color(1, 0, 0));
  Object& late = world.scene->CreateObject("Late");
  late.AddComponent<Image>(nullptr, Vector2{10, 10}).SetEnabled(false);
  // Made after "Late" but parented under "Back": drawn right after it.
  Object& onBack = world.scene->CreateObject("OnBack", &back);
  onBack.AddComponent<Image>(nullptr, Vector2{20, 20}, Color(0, 0, 1));

  const DrawList& frame = Gather(540, 960);
  // Back, OnBack, Panel and Child make a quad each, starting at 0, 6, 12 and 18. Late is disabled
  // and adds nothing.
  ASSERT_EQ(frame.canvasVertices.size(), 4u * 6u);
  EXPECT_EQ(frame.canvasVertices[0].color, Color::Black());
  EXPECT_EQ(frame.canvasVertices[6].color, Color(0, 0, 1));
  EXPECT_EQ(frame.canvasVertices[12].color, Color::White());
  EXPECT_EQ(frame.canvasVertices[18].color, Color(1, 0, 0));
  // The panel: 200 x 100 at canvas (100, 0), on a half-scale screen.
  EXPECT_FLOAT_EQ(frame.canvasVertices[12].x, 270 + 0.5f * (100 - 100));
  // Canvas (0, 0) is the screen's middle (270, 480). The panel is 100 high, so half of it is 50
  // canvas units or 25 pixels, giving 455.
  EXPECT_FLOAT_EQ(frame.canvasVertices[12].y, 480 - 0.5f * 50);
  EXPECT_FLOAT_EQ(frame.canvasVertices[14].x, 270 + 0.5f * (100 + 100));
  // Untextured quads share a run; the two textured ones share the next.
  ASSERT_EQ(frame.canvasRuns.size(), 2u);
  // Back and OnBack, two quads of six vertices. A run can only join neighbours, since the drawing
  // order must be kept.
  EXPECT_EQ(frame.canvasRuns[0].count, 12u);
  EXPECT_EQ(frame.canvasRuns[1].texture, texture);
}

TEST_F(Frame, WithoutACameraOnlyTheCanvasIsDrawn) {
  // An inactive camera counts as none, so the box in front of it is not gathered, but the image
  // still gives its quad.
  cameraObject->SetActive(false);
  Thing(Mesh::Box({1, 1, 1}), {0, 0, 5});
  world.scene->CreateObject("Image").AddComponent<Image>();
  const DrawList& frame = Gather();
  EXPECT_FALSE(frame.hasCamera);
  EXPECT_TRUE(frame.solid.empty());
  EXPECT_EQ(frame.canvasVertices.size(), 6u);
}

TEST_F(Frame, TheLightShinesAlongItsObjectsForward) {
  Object& sun = world.scene->CreateObject("Sun");
  sun.GetTransform().SetEulerAngles({90, 0, 0});  // straight down
  Light& light = sun.AddComponent<Light>();
  light.color = Color(1, 0.5f, 0.5f);
  light.intensity = 2.0f;
  const DrawList& frame = Gather();
  EXPECT_NEAR(frame.lightDirection.y, -1.0f, 1e-5f);
  // Colour times intensity, 0.5 * 2 = 1; red comes to 2 and is not clamped.
  EXPECT_FLOAT_EQ(frame.lightColor.g, 1.0f);
  EXPECT_FLOAT_EQ(frame.lightColor.r, 2.0f);
}

}  // namespace
}  // namespace zorvex
