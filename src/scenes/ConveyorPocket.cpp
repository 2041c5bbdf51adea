/*
 * Builds a conveyor pocket from its shape: a kinematic body with one drawn mesh, a trigger box in
 * the interior, two solid walls and an empty prize sign. The side outlines of the divider and the
 * lip feed both the mesh and the colliders, so what is seen and what balls hit stay in step. The
 * pocket comes back without its rule; the header's template adds that next, then hands it the sign
 * and sparkle and adds the layout box.
 */
#include "scenes/ConveyorPocket.h"

#include <map>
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
#include "engine/ui/LayoutPart.h"
#include "scenes/Materials.h"

namespace zorvex::scenes {
namespace {

// The divider's inner face, shared by the outline, panel, trigger and sign so that they move
// together when the divider's thickness changes.
float InteriorBackX(const ConveyorPocketShape& s) { return -s.halfLength + s.dividerThickness; }

// Side outlines in the pocket's x-y plane, counter-clockwise, from the foot
// under the floor.
std::vector<Vector2> DividerOutline(const ConveyorPocketShape& s) {
  // The peak is taken off the top to find the shoulders: floorY -0.5, dividerTop 1 and dividerPeak
  // 0.2 put the shoulders at 0.3 and the point at 0.5.
  const float foot = s.floorY + s.wallFoot, top = s.floorY + s.dividerTop;
  const float back = -s.halfLength, front = InteriorBackX(s);
  return {{back, foot}, {front, foot}, {front, top - s.dividerPeak}, {(back + front) * 0.5f, top}, {back, top - s.dividerPeak}};
}

std::vector<Vector2> LipOutline(const ConveyorPocketShape& s) {
  // lipTip may be negative but must stay above wallFoot, or the front edge turns upside down and
  // the outline is no longer counter-clockwise.
  const float foot = s.floorY + s.wallFoot;
  return {{s.lipFaceX, foot}, {s.halfLength, foot}, {s.halfLength, s.floorY + s.lipTip}, {s.lipFaceX, s.floorY + s.lipTop}};
}

std::vector<Vector3> PrismPoints(const std::vector<Vector2>& outline, float z0, float z1) {
  std::vector<Vector3> points;
  for (float z : {z0, z1})
    for (Vector2 p : outline) points.push_back({p.x, p.y, z});
  return points;
}

// A convex prism along z from a counter-clockwise outline, wound outward.
void AddPrism(MeshBuilder& mesh, const std::vector<Vector2>& outline, float z0, float z1) {
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % n];
    mesh.AddQuad({a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1});
  }
  // Each end is a fan from the first point, which fits only a convex outline; five points give
  // three triangles. The z0 end swaps two corners to face the other way, so z0 must be less than
  // z1.
  for (size_t i = 1; i + 1 < n; ++i) {
    const Vector2 a = outline[0], b = outline[i], c = outline[i + 1];
    mesh.AddTriangle({a.x, a.y, z1}, {b.x, b.y, z1}, {c.x, c.y, z1});
    mesh.AddTriangle({a.x, a.y, z0}, {c.x, c.y, z0}, {b.x, b.y, z0});
  }
}

// The walls and the panel behind the interior, in the one material that
// the pocket's prize tints; one mesh a shape for the life of the process.
std::shared_ptr<const Mesh> PocketMesh(const ConveyorPocketShape& s) {
  static std::map<std::string, std::shared_ptr<const Mesh>> meshes;
  // The name alone is the key and sizes aren't compared: a second shape with the same meshName
  // would be drawn with the first one's mesh while its colliders followed its own sizes.
  std::shared_ptr<const Mesh>& mesh = meshes[s.meshName];
  if (mesh) return mesh;
  MeshBuilder builder;
  AddPrism(builder, DividerOutline(s), s.backZ, s.frontZ);
  AddPrism(builder, LipOutline(s), s.backZ, s.frontZ);
  // The panel is only drawn and has no collider. It stops 0.2 below the divider's point, so
  // dividerTop must be greater than that.
  const float panelHeight = s.dividerTop - 0.2f;
  const float backX = InteriorBackX(s);
  builder.AddBox({s.lipFaceX - backX, panelHeight, 0.04f},
                 Matrix4::TRS({(s.lipFaceX + backX) * 0.5f, s.floorY + panelHeight * 0.5f, s.backZ + 0.04f}, {}, {1, 1, 1}));
  mesh = builder.Build(s.meshName);
  return mesh;
}

}  // namespace

Object& BuildConveyorPocket(Scene& scene, const char* name, const char* signName, const ConveyorPocketShape& s,
                            ObjectRef& sign) {
  Object& pocket = scene.CreateObject(name);
  pocket.AddComponent<Body>().SetKinematic(true);
  pocket.AddComponent<MeshRenderer>(PocketMesh(s), Look(0xFFFFFF, 0.5f));

  // The trigger is worked out as edges, then turned into a size and a centre. With the divider's
  // face at -0.8, lipFaceX 0.9, margin 0.1 and gap 0.5, it runs from -0.7 to 0.4: 1.1 long,
  // centred at -0.15. As wallFoot is negative, the bottom lies a little under the floor.
  const float backX = InteriorBackX(s) + s.triggerMargin;
  const float frontX = s.lipFaceX - s.triggerLipGap;
  const float bottomY = s.floorY + s.wallFoot * 0.5f;
  const float topY = s.floorY + s.triggerTop;
  BoxCollider& trigger =
      pocket.AddComponent<BoxCollider>(Vector3{frontX - backX, topY - bottomY, s.triggerFrontZ - s.triggerBackZ});
  trigger.SetCenter({(frontX + backX) * 0.5f, (topY + bottomY) * 0.5f, (s.triggerFrontZ + s.triggerBackZ) * 0.5f});
  trigger.SetTrigger(true);

  // The divider and lip need a hull each: one hull round both would close over the interior and
  // keep balls out.
  Object& divider = scene.CreateObject("PocketDivider", &pocket);
  divider.AddComponent<ConvexHullCollider>(PrismPoints(DividerOutline(s), s.backZ, s.frontZ)).SetFriction(s.friction);
  Object& lip = scene.CreateObject("PocketLip", &pocket);
  lip.AddComponent<ConvexHullCollider>(PrismPoints(LipOutline(s), s.backZ, s.frontZ)).SetFriction(s.friction);

  // The prize sign over the interior, its face toward the camera.
  Object& shown = scene.CreateObject(signName, &pocket);
  shown.GetTransform().SetLocalPosition({(s.lipFaceX + InteriorBackX(s)) * 0.5f, s.floorY + s.signHeight, s.signZ});
  shown.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  shown.GetTransform().SetLocalScale({s.signScale, s.signScale, s.signScale});
  shown.AddComponent<SpriteRenderer>();
  sign = shown;
  return pocket;
}

void GiveSignAndSparkle(game::ConveyorPocket& rule, const ObjectRef& sign, const ConveyorPocketTemplate& pocket) {
  rule.winSpriteObj = sign;
  // The first lottery registers its sparkle before its pocket, so this name is already known when
  // a pocket is built.
  rule.effect = Resources::Load(pocket.effectTemplate);
}

void AddPocketLayoutPart(Object& made, const ConveyorPocketTemplate& pocket) {
  const ConveyorPocketShape& s = pocket.shape;
  // signHalfHeight is not derived from signScale, so a resized sign needs both changed. A
  // signHeight of 2 and a half height of 0.5 make a box 2.5 high, centred 1.25 above the floor.
  const float height = s.signHeight + pocket.signHalfHeight;
  made.AddComponent<LayoutPart>(pocket.layoutName, LayoutPart::Kind::POCKET,
                                LayoutPart::BoxCorners({0.0f, s.floorY + height * 0.5f, (s.backZ + s.frontZ) * 0.5f},
                                                       {2.0f * s.halfLength, height, s.frontZ - s.backZ}))
      .view = pocket.view;
}

}  // namespace zorvex::scenes
