#pragma once
// What one frame draws, gathered from the scene without touching the GPU:
// solid meshes grouped into instanced batches, see-through meshes and world
// sprites ordered farthest first, and the canvas's quads in screen pixels in
// hierarchy order. The OpenGL renderer turns it into draw calls; tests read
// it directly.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace zorvex {

class Scene;

struct MeshInstance {
  Matrix4 model;
  Color color;
};

struct MeshBatch {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Texture> texture;  // none: plain white
  float shininess = 0.0f;
  bool unlit = false;
  std::vector<MeshInstance> instances;
};

// Corners of textured, coloured triangles; six per quad.
struct QuadVertex {
  float x, y, z;
  float u, v;
  Color color;
};

// Consecutive quad vertices that share a texture.
struct QuadRun {
  std::shared_ptr<const Texture> texture;
  uint32_t first = 0;
  uint32_t count = 0;
};

struct DrawList {
  int screenWidth = 0;
  int screenHeight = 0;

  bool hasCamera = false;
  Matrix4 viewProjection;
  Vector3 eye;
  Color background = Color::Black();

  Vector3 lightDirection;  // the way the light travels, unit length
  Color lightColor;
  Color ambient;

  std::vector<MeshBatch> solid;
  std::vector<MeshBatch> seeThrough;  // one instance each, farthest first
  std::vector<QuadVertex> spriteVertices;
  std::vector<QuadRun> spriteRuns;  // farthest first
  std::vector<QuadVertex> canvasVertices;  // x, y in screen pixels from the bottom-left
  std::vector<QuadRun> canvasRuns;         // in drawing order

  size_t SolidInstanceCount() const;
};

class DrawListBuilder {
 public:
  // Refills the list from the scene; the list's storage is reused.
  void Build(Scene& scene, int screenWidth, int screenHeight, DrawList& out);

 private:
  struct BatchKey {
    uint64_t mesh;
    uint64_t texture;
    uint32_t shininessBits;
    bool unlit;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const;
  };
  std::unordered_map<BatchKey, size_t, BatchKeyHash> batchIndex_;
};

}  // namespace zorvex
