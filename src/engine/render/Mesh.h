#pragma once
// Triangle meshes: the shapes the renderer draws, and the builder that makes
// them. A mesh never changes once made; the renderer uploads it once and
// draws every object that shares it in one instanced batch.
//
// Winding: seen from outside, the corners of a triangle (a, b, c) satisfy
// Dot(Cross(b - a, c - a), outward) > 0. Texture coordinates run from the
// texture's top-left corner (0, 0) to its bottom-right (1, 1).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zorvex {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

class Mesh {
 public:
  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

  const std::string& Name() const { return name_; }
  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  size_t TriangleCount() const { return indices_.size() / 3; }
  // Unique for the process; the renderer keys its uploads by it.
  uint64_t Serial() const { return serial_; }
  // Half the size of the axis-aligned box around the vertices, and its centre.
  Vector3 BoundsCentre() const { return boundsCentre_; }
  Vector3 BoundsExtents() const { return boundsExtents_; }

  // A box centred on the origin.
  static std::shared_ptr<const Mesh> Box(Vector3 size);
  // A cylinder standing along y, centred on the origin. Its rims are
  // chamfered by rimWidth (clamped to the radius and half the height), so
  // that a flat coin shows a bright edge ring under the light. The caps map
  // a texture as a disc; the side takes the colour of the texture's outer ring.
  static std::shared_ptr<const Mesh> Cylinder(float radius, float height, int segments = 32, float rimWidth = 0.0f);
  // A sphere centred on the origin.
  static std::shared_ptr<const Mesh> Sphere(float radius, int rings = 16, int segments = 24);
  // A flat rectangle in the x-z plane facing +y, centred on the origin. Seen
  // from above, the texture's top edge lies along +z and its right along +x.
  static std::shared_ptr<const Mesh> Plane(float width, float depth);

 private:
  std::string name_;
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  uint64_t serial_;
  Vector3 boundsCentre_;
  Vector3 boundsExtents_;
};

// Builds a mesh piece by piece: boards, trays and other shapes that scene
// data makes from boxes, cylinders and free triangles. Every piece can be
// placed with a local transform.
class MeshBuilder {
 public:
  // A triangle wound as Mesh.h says (flat normal).
  MeshBuilder& AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 uvA = {}, Vector2 uvB = {}, Vector2 uvC = {});
  // A flat four-cornered face: corners in order around it, wound as Mesh.h
  // says. The texture's top-left is at the first corner, its top-right at the second.
  MeshBuilder& AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
  // A box of the given size placed by the matrix.
  MeshBuilder& AddBox(Vector3 size, const Matrix4& placement = {});
  MeshBuilder& AddCylinder(float radius, float height, int segments, float rimWidth, const Matrix4& placement = {});
  MeshBuilder& AddSphere(float radius, int rings, int segments, const Matrix4& placement = {});
  // Another builder's pieces, placed by the matrix.
  MeshBuilder& Append(const MeshBuilder& other, const Matrix4& placement = {});

  // Raw vertices and triangles (indices into the builder's vertices).
  uint32_t AddVertex(const MeshVertex& vertex);
  void AddIndices(uint32_t a, uint32_t b, uint32_t c);
  size_t VertexCount() const { return vertices_.size(); }

  std::shared_ptr<const Mesh> Build(std::string name) const;

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace zorvex
