/*
 * Walks the active hierarchy once and sorts what it finds into the lists of a DrawList. Solid
 * meshes are grouped through batchIndex_, which maps a mesh and material key to a position in
 * out.solid; see-through meshes and sprites are collected and depth-sorted after the walk; canvas
 * quads are appended at once, because their order is the hierarchy's. The camera is looked up
 * before the walk, since meshes and sprites are skipped without one. The same DrawList should be
 * passed each frame for its storage to be reused.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/Hierarchy.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace zorvex {
namespace {

// Without a light in the scene: from above, a little from the right and from
// behind a viewer who looks toward -z, as the table camera does.
const Vector3 DEFAULT_LIGHT_DIRECTION = Vector3{-0.25f, -1.0f, -0.45f}.Normalized();
const Color DEFAULT_AMBIENT{0.35f, 0.35f, 0.38f};

// A world sprite held back until the walk is over, so that it can be sorted by depth before its
// corners are written out.
struct SpriteQuad {
  float depth;
  std::shared_ptr<const Texture> texture;
  QuadVertex corners[6];
};

struct Uv {
  float u0, v0, u1, v1;
};

Uv SpriteUv(const Sprite* sprite) {
  if (!sprite || !sprite->texture || sprite->texture->Width() <= 0 || sprite->texture->Height() <= 0)
    return {0, 0, 1, 1};
  const float w = static_cast<float>(sprite->texture->Width()), h = static_cast<float>(sprite->texture->Height());
  return {static_cast<float>(sprite->regionX) / w, static_cast<float>(sprite->regionY) / h,
          static_cast<float>(sprite->regionX + sprite->pixelWidth) / w,
          static_cast<float>(sprite->regionY + sprite->pixelHeight) / h};
}

// Two triangles from the corners bottom-left, bottom-right, top-right, top-left.
void WriteQuad(QuadVertex* out, const Vector3 (&p)[4], const Uv& uv, const Color& color) {
  // Bottom corners take v1 and top corners v0, because v grows downwards through the picture: its
  // first pixel row is the top one.
  const QuadVertex bl{p[0].x, p[0].y, p[0].z, uv.u0, uv.v1, color};
  const QuadVertex br{p[1].x, p[1].y, p[1].z, uv.u1, uv.v1, color};
  const QuadVertex tr{p[2].x, p[2].y, p[2].z, uv.u1, uv.v0, color};
  const QuadVertex tl{p[3].x, p[3].y, p[3].z, uv.u0, uv.v0, color};
  out[0] = bl, out[1] = br, out[2] = tr, out[3] = bl, out[4] = tr, out[5] = tl;
}

void AppendQuad(std::vector<QuadVertex>& vertices, std::vector<QuadRun>& runs,
                const std::shared_ptr<const Texture>& texture, const QuadVertex (&corners)[6]) {
  // Only the latest run can be extended, as joining an earlier one would change the drawing order.
  // Quads with textures A, A, B, A make three runs: 12, 6 and 6 vertices, starting at 0, 12 and
  // 18.
  if (runs.empty() || runs.back().texture != texture)
    runs.push_back({texture, static_cast<uint32_t>(vertices.size()), 0});
  vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
  runs.back().count += 6;
}

}  // namespace

size_t DrawList::SolidInstanceCount() const {
  size_t count = 0;
  for (const MeshBatch& batch : solid) count += batch.instances.size();
  return count;
}

// Mixes the same four fields that BatchKey's equality compares, so equal keys hash alike.
// Shininess enters as its bit pattern, which makes the match exact.
size_t DrawListBuilder::BatchKeyHash::operator()(const BatchKey& k) const {
  size_t h = std::hash<uint64_t>()(k.mesh);
  h = h * 1000003u ^ std::hash<uint64_t>()(k.texture);
  h = h * 1000003u ^ k.shininessBits;
  return h * 2u + (k.unlit ? 1u : 0u);
}

void DrawListBuilder::Build(Scene& scene, int screenWidth, int screenHeight, DrawList& out) {
  out.screenWidth = screenWidth;
  out.screenHeight = screenHeight;
  out.hasCamera = false;
  // Clearing the instances keeps each vector's capacity for the refill.
  for (MeshBatch& batch : out.solid) batch.instances.clear();
  out.seeThrough.clear();
  out.spriteVertices.clear();
  out.spriteRuns.clear();
  out.canvasVertices.clear();
  out.canvasRuns.clear();
  // Batches stay in the list (empty) from frame to frame so their storage is reused.
  std::erase_if(out.solid, [](const MeshBatch& b) { return !b.mesh; });
  // Rebuilt on every call, because the erasures here and at the end of the previous Build shift
  // the positions it stores.
  batchIndex_.clear();
  for (size_t i = 0; i < out.solid.size(); ++i) {
    const MeshBatch& b = out.solid[i];
    batchIndex_[{b.mesh->Serial(), b.texture ? b.texture->Serial() : 0, std::bit_cast<uint32_t>(b.shininess), b.unlit}] = i;
  }

  const Camera* camera = Camera::Main(scene);
  const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 1.0f;
  Matrix4 worldToCamera;
  if (camera) {
    out.hasCamera = true;
    out.viewProjection = camera->ViewProjectionMatrix(aspect);
    out.eye = camera->GetTransform().Position();
    out.background = camera->background;
    // Scale is left out, as in the camera's own matrices, so the z that depthOf returns is a
    // distance in world units.
    worldToCamera = Matrix4::TRS(out.eye, camera->GetTransform().Rotation(), Vector3::One()).AffineInverse();
  }
  auto depthOf = [&](Vector3 world) { return worldToCamera.MultiplyPoint(world).z; };

  bool lit = false;
  out.lightDirection = DEFAULT_LIGHT_DIRECTION;
  out.lightColor = Color::White();
  out.ambient = DEFAULT_AMBIENT;
  std::vector<SpriteQuad> sprites;

  WalkActiveHierarchy(scene, [&](Object& object) {
    for (const auto& component : object.Components()) {
      if (!component->Enabled()) continue;
      Component* c = component.get();
      if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
        // Without a camera there is no view to draw into or sort by; canvas items and lights are
        // still gathered.
        if (!renderer->mesh || !camera) continue;
        const Material& m = renderer->material;
        MeshInstance instance{object.GetTransform().LocalToWorldMatrix(), m.color};
        // The material colour's alpha alone decides this. Each see-through mesh gets a batch of
        // its own, since instances sharing a batch could not be sorted among other meshes.
        if (m.color.a < 1.0f) {
          out.seeThrough.push_back({renderer->mesh, m.texture, m.shininess, m.unlit, {instance}});
          continue;
        }
        BatchKey key{renderer->mesh->Serial(), m.texture ? m.texture->Serial() : 0, std::bit_cast<uint32_t>(m.shininess),
                     m.unlit};
        // A new key is given the index its batch is about to have, so the push_back must follow
        // directly for the two to agree.
        auto [it, added] = batchIndex_.try_emplace(key, out.solid.size());
        if (added) out.solid.push_back({renderer->mesh, m.texture, m.shininess, m.unlit, {}});
        out.solid[it->second].instances.push_back(instance);
      } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
        if (!sprite->sprite || !camera) continue;
        const Matrix4 placement = object.GetTransform().LocalToWorldMatrix();
        const Vector2 e = sprite->sprite->BoundsExtents();
        const Vector3 p[4] = {placement.MultiplyPoint({-e.x, -e.y, 0}), placement.MultiplyPoint({e.x, -e.y, 0}),
                              placement.MultiplyPoint({e.x, e.y, 0}), placement.MultiplyPoint({-e.x, e.y, 0})};
        Uv uv = SpriteUv(sprite->sprite);
        // Swapping u mirrors the picture while the corners stay where they are.
        if (sprite->flipX) std::swap(uv.u0, uv.u1);
        // The sprite's centre stands for all of it in the sort, even when it is tilted towards the
        // camera.
        SpriteQuad quad{depthOf(placement.MultiplyPoint({0, 0, 0})), sprite->sprite->texture, {}};
        WriteQuad(quad.corners, p, uv, sprite->color);
        sprites.push_back(std::move(quad));
      } else if (auto* item = dynamic_cast<CanvasItem*>(c)) {
        const auto corners = item->ScreenCorners(screenWidth, screenHeight);
        const Vector3 p[4] = {{corners[0].x, corners[0].y, 0}, {corners[1].x, corners[1].y, 0},
                              {corners[2].x, corners[2].y, 0}, {corners[3].x, corners[3].y, 0}};
        QuadVertex quad[6];
        const Sprite* picture = item->CanvasSprite();
        WriteQuad(quad, p, SpriteUv(picture), item->CanvasColor());
        AppendQuad(out.canvasVertices, out.canvasRuns, picture ? picture->texture : nullptr, quad);
      } else if (auto* light = dynamic_cast<Light*>(c)) {
        if (lit) continue;  // the first light in hierarchy order lights the scene
        lit = true;
        out.lightDirection = object.GetTransform().Forward().Normalized();
        // Intensity is folded into the colour here, so channels may exceed 1.
        out.lightColor = {light->color.r * light->intensity, light->color.g * light->intensity,
                          light->color.b * light->intensity, 1.0f};
        out.ambient = light->ambient;
      }
    }
  });

  // A batch nobody used this frame is dropped together with its references to the mesh and
  // texture, so the list does not keep them alive. The indices in batchIndex_ are stale from here
  // until the next Build.
  std::erase_if(out.solid, [](const MeshBatch& b) { return b.instances.empty(); });
  if (camera) {
    // Blending needs the farther surface drawn first. Depth is taken at each model's origin, and
    // the stable sort leaves equal depths in hierarchy order.
    std::stable_sort(out.seeThrough.begin(), out.seeThrough.end(), [&](const MeshBatch& a, const MeshBatch& b) {
      return depthOf(a.instances[0].model.MultiplyPoint({})) > depthOf(b.instances[0].model.MultiplyPoint({}));
    });
  }
  std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteQuad& a, const SpriteQuad& b) { return a.depth > b.depth; });
  // Runs are formed after the sort, so sprites share one only when they are neighbours in depth
  // order.
  for (const SpriteQuad& quad : sprites) AppendQuad(out.spriteVertices, out.spriteRuns, quad.texture, quad.corners);
}

}  // namespace zorvex
