/*
 * Puts together a conveyor board from boxes set in the board's own frame, with sizes and places
 * worked out from one shape, and separately builds the star for a catch. Parts that balls touch
 * get a collider and a mesh of the same size, the rest a mesh alone. No Body is added here: the
 * first lottery gives its board a kinematic one first. The sparkle has no parent, so its caller
 * must place it.
 */
#include "scenes/ConveyorBoard.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/Rotates.h"
#include "game/table/ParticleDestroy.h"
#include "scenes/FirstLotteryPictures.h"
#include "scenes/Materials.h"

namespace zorvex::scenes {
namespace {

constexpr float GLASS_THICKNESS = 0.15f;
constexpr float FRICTION = 0.3f;
constexpr float SPARKLE_TURN = 240.0f;  // degrees per second
const Material GOLD = Look(0xF5C542, 0.6f);

// Only seen: a box of `look`, in the board's units.
Object& Decoration(Scene& scene, Object& board, const std::string& name, Vector3 centre, Vector3 size,
                   const Material& look) {
  Object& part = scene.CreateObject(name, &board);
  part.GetTransform().SetLocalPosition(centre);
  part.AddComponent<MeshRenderer>(Mesh::Box(size), look);
  return part;
}

// A part that balls and pockets meet: its collider, then its look.
void Part(Scene& scene, Object& board, const std::string& name, Vector3 centre, Vector3 size, const Material& look) {
  Object& part = scene.CreateObject(name, &board);
  part.GetTransform().SetLocalPosition(centre);
  part.AddComponent<BoxCollider>(size).SetFriction(FRICTION);
  part.AddComponent<MeshRenderer>(Mesh::Box(size), look);
}

}  // namespace

void BuildConveyorBoard(Scene& scene, Object& board, const ConveyorBoardShape& s) {
  const std::string name = s.name;
  // The floor reaches under both the backboard and the glass, so its depth runs between their
  // outer faces: backZ -1, wall 0.2 and frontZ 1 give z -1.2 to 1.15.
  const float backOuter = s.backZ - s.wall;
  const float frontOuter = s.frontZ + GLASS_THICKNESS;
  const float width = 2.0f * (s.endX + s.wall);
  const float floorLength = s.floorToX - s.floorFromX;
  Part(scene, board, name + "Floor",
       {(s.floorFromX + s.floorToX) * 0.5f, s.floorTop - s.floorThickness * 0.5f, (backOuter + frontOuter) * 0.5f},
       {floorLength, s.floorThickness, frontOuter - backOuter}, Look(0x241046, 0.3f));
  const float boardBottom = s.floorTop - s.floorThickness;
  const float boardTop = s.floorTop + s.backboardHeight;
  Part(scene, board, name + "Backboard", {0.0f, (boardBottom + boardTop) * 0.5f, s.backZ - s.wall * 0.5f},
       {width, boardTop - boardBottom, s.wall}, Look(s.backboardShade, 0.2f));
  Part(scene, board, name + "Glass", {0.0f, s.floorTop + s.glassHeight * 0.5f, s.frontZ + GLASS_THICKNESS * 0.5f},
       {width, s.glassHeight, GLASS_THICKNESS}, Look(0xBFE3FF, 0.6f, s.glassAlpha));
  // Half a wall beyond endX puts the inner face exactly on it: endX 14.5 and wall 0.4 centre the
  // wall at 14.7. Both walls share one name, so a name alone can't tell them apart.
  for (float sign : {1.0f, -1.0f}) {
    Part(scene, board, name + "EndWall",
         {sign * (s.endX + s.wall * 0.5f), s.floorTop + s.endWallHeight * 0.5f, (s.backZ + s.frontZ) * 0.5f},
         {s.wall, s.endWallHeight, s.frontZ - s.backZ}, Look(0x9AA7B8, 0.5f));
  }
  // Centred on the backboard's top edge, the trim sinks half its height into it; the extra 0.04 of
  // depth brings it 0.02 out past each face.
  Decoration(scene, board, name + "Trim", {0.0f, boardTop, s.backZ - s.wall * 0.5f},
             {width, s.trimHeight, s.wall + 0.04f}, s.trim);
  Decoration(scene, board, name + "Rail", {0.0f, s.floorTop + s.glassHeight, s.frontZ + GLASS_THICKNESS * 0.5f},
             {width, s.railHeight, GLASS_THICKNESS + 0.06f}, GOLD);
  // The centre is 0.06 under the floor and the rail 0.12 high, so its top just meets the floor's
  // underside.
  if (s.underRail)
    Decoration(scene, board, name + "UnderRail", {(s.floorFromX + s.floorToX) * 0.5f, boardBottom - 0.06f, frontOuter},
               {floorLength, 0.12f, 0.12f}, GOLD);
}

Object& BuildBoardSparkle(Scene& scene, const char* name, float scale) {
  Object& sparkle = scene.CreateObject(name);
  sparkle.GetTransform().SetLocalScale({scale, scale, scale});
  sparkle.AddComponent<SpriteRenderer>(&FirstLotteryPictures::Sparkle());
  sparkle.AddComponent<game::Rotates>(SPARKLE_TURN);
  sparkle.AddComponent<game::ParticleDestroy>();
  return sparkle;
}

}  // namespace zorvex::scenes
