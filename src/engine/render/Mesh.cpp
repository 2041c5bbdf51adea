/*
 * Builds indexed triangle meshes with normals and texture coordinates, and freezes them into Mesh
 * objects. Boxes, cylinders and spheres are first made around the origin in a builder of their
 * own; Append then moves them by the placement into the target and shifts their indices past the
 * vertices already there. Build copies the collected arrays into a Mesh, whose constructor drops
 * unusable triangles, takes a serial number and measures the bounds. The static shape functions
 * run this whole path for a single shape.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace zorvex {
namespace {

// The counter is atomic so that meshes made on different threads still get different numbers.
// Counting starts at 1.
uint64_t NextSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// Normals go through the inverse transpose so that a scaled box keeps
// normals square to its faces.
Vector3 TransformNormal(const Matrix4& inverse, Vector3 n) {
  // Multiplies by the transposed 3x3 part of the inverse; translation is left out because a normal
  // has no position. With x scaled by 2, the normal (0.71, 0.71, 0) becomes (0.35, 0.71, 0) and,
  // normalized, (0.45, 0.89, 0), still square to the stretched face.
  Vector3 out{inverse.m[0][0] * n.x + inverse.m[0][1] * n.y + inverse.m[0][2] * n.z,
              inverse.m[1][0] * n.x + inverse.m[1][1] * n.y + inverse.m[1][2] * n.z,
              inverse.m[2][0] * n.x + inverse.m[2][1] * n.y + inverse.m[2][2] * n.z};
  return out.Normalized();
}

// Only the sign matters to Append: negative means the placement mirrors. Scaling by (-1, 1, 1)
// gives -1, while (-1, -1, 1) gives +1, being just a half turn.
float Determinant3(const Matrix4& m) {
  return m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[2][1] * m.m[1][2]) -
         m.m[1][0] * (m.m[0][1] * m.m[2][2] - m.m[2][1] * m.m[0][2]) +
         m.m[2][0] * (m.m[0][1] * m.m[1][2] - m.m[1][1] * m.m[0][2]);
}

// Generated shapes are built around the origin; each triangle is checked
// against the direction it should face, so no shape can come out inside-out.
class ShapeWriter {
 public:
  explicit ShapeWriter(MeshBuilder& builder) : builder_(builder) {}

  uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    return builder_.AddVertex({position, normal, uv});
  }

  // The vertices must be those of the builder being written, since a, b and c index into them.
  // outward need only point roughly the right way, because only the sign of the dot product is
  // used.
  void Triangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward, const std::vector<MeshVertex>& vertices) {
    Vector3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
    if (Dot(Cross(pb - pa, pc - pa), outward) < 0.0f) std::swap(b, c);
    builder_.AddIndices(a, b, c);
  }

 private:
  MeshBuilder& builder_;
};

// Maps the disc of the given radius onto the texture, with +z towards its top. The bottom cap
// flips u, because +x lies to the left when seen from below. With radius 2, the point x = 2, z = 0
// gets u = 1 on top and u = 0 underneath.
Vector2 CapUv(float x, float z, float radius, bool top) {
  float u = 0.5f + (top ? x : -x) / (2.0f * radius);
  float v = 0.5f - z / (2.0f * radius);
  return {u, v};
}

}  // namespace

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)), serial_(NextSerial()) {
  // Whole triangles only, and only those whose corners exist.
  std::vector<uint32_t> kept;
  kept.reserve(indices_.size());
  // Seven indices give two triangles and the last index is dropped. One bad corner drops its whole
  // triangle, so whoever reads Indices() can use them without a range check.
  for (size_t i = 0; i + 2 < indices_.size(); i += 3)
    if (indices_[i] < vertices_.size() && indices_[i + 1] < vertices_.size() && indices_[i + 2] < vertices_.size())
      kept.insert(kept.end(), {indices_[i], indices_[i + 1], indices_[i + 2]});
  indices_ = std::move(kept);
  // With no vertices every triangle has been dropped above, and the bounds keep their default
  // values; front() below needs at least one vertex.
  if (vertices_.empty()) return;
  Vector3 lo = vertices_.front().position, hi = lo;
  // Every vertex counts towards the bounds, even one that no triangle uses.
  for (const MeshVertex& v : vertices_) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
  }
  boundsCentre_ = (lo + hi) * 0.5f;
  boundsExtents_ = (hi - lo) * 0.5f;
}

std::shared_ptr<const Mesh> Mesh::Box(Vector3 size) { return MeshBuilder().AddBox(size).Build("Box"); }

std::shared_ptr<const Mesh> Mesh::Cylinder(float radius, float height, int segments, float rimWidth) {
  return MeshBuilder().AddCylinder(radius, height, segments, rimWidth).Build("Cylinder");
}

std::shared_ptr<const Mesh> Mesh::Sphere(float radius, int rings, int segments) {
  return MeshBuilder().AddSphere(radius, rings, segments).Build("Sphere");
}

std::shared_ptr<const Mesh> Mesh::Plane(float width, float depth) {
  // The corners start at the texture's top-left (-x, +z) and go round so that the cross product in
  // AddQuad comes out along +y.
  float x = width * 0.5f, z = depth * 0.5f;
  return MeshBuilder().AddQuad({-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}).Build("Plane");
}

// The returned index stays valid as the builder grows, since vertices are only ever added at the
// end.
uint32_t MeshBuilder::AddVertex(const MeshVertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

// Indices are not checked here; a triangle naming a vertex that does not exist by the time of
// Build is dropped by the Mesh constructor.
void MeshBuilder::AddIndices(uint32_t a, uint32_t b, uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

// The normal follows from the corner order, so swapping two corners turns the face round. The
// three vertices are not shared with neighbours, which keeps the edges between faces sharp.
MeshBuilder& MeshBuilder::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 uvA, Vector2 uvB, Vector2 uvC) {
  Vector3 normal = Cross(b - a, c - a).Normalized();
  uint32_t ia = AddVertex({a, normal, uvA});
  uint32_t ib = AddVertex({b, normal, uvB});
  uint32_t ic = AddVertex({c, normal, uvC});
  AddIndices(ia, ib, ic);
  return *this;
}

// The normal comes from a, b and c alone, so d has to lie in their plane. The face is split along
// the diagonal from a to c.
MeshBuilder& MeshBuilder::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  Vector3 normal = Cross(b - a, c - a).Normalized();
  uint32_t ia = AddVertex({a, normal, {0, 0}});
  uint32_t ib = AddVertex({b, normal, {1, 0}});
  uint32_t ic = AddVertex({c, normal, {1, 1}});
  uint32_t id = AddVertex({d, normal, {0, 1}});
  AddIndices(ia, ib, ic);
  AddIndices(ia, ic, id);
  return *this;
}

MeshBuilder& MeshBuilder::AddBox(Vector3 size, const Matrix4& placement) {
  MeshBuilder box;
  Vector3 h = size * 0.5f;
  // Each face: its outward normal and the direction of the texture's top.
  // The right-hand direction Cross(normal, up) winds the corners correctly.
  const Vector3 faces[6][2] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
                               {{0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, -1}}};
  for (const auto& face : faces) {
    Vector3 n = face[0], up = face[1], right = Cross(n, up);
    // Half the size picks out the face's distance and its two half edges. For size (2, 4, 6) the
    // +x face has its centre at (1, 0, 0), r = (0, 0, 3) and u = (0, 2, 0), so its first corner is
    // (1, 2, -3).
    Vector3 centre = Scale(n, h);
    Vector3 r = Scale(right, h), u = Scale(up, h);
    box.AddQuad(centre - r + u, centre + r + u, centre + r - u, centre - r - u);
  }
  return Append(box, placement);
}

MeshBuilder& MeshBuilder::AddCylinder(float radius, float height, int segments, float rimWidth,
                                      const Matrix4& placement) {
  MeshBuilder shape;
  ShapeWriter out(shape);
  segments = std::max(segments, 3);
  const float halfHeight = height * 0.5f;
  // The factor just below 1 keeps the cap disc and the side from shrinking to nothing. With radius
  // 1, height 0.2 and rimWidth 0.5, the rim becomes 0.0999, leaving an inner radius of 0.9001 and
  // sideTop at 0.0001.
  const float rim = std::clamp(rimWidth, 0.0f, std::min(radius, halfHeight) * 0.999f);
  const float innerRadius = radius - rim;
  const float sideTop = halfHeight - rim;
  const float sideUvRadius = 0.49f;
  // The rim goes inwards as far as it goes up, so its normal leans 45 degrees; this factor on both
  // parts keeps its length at 1.
  const float chamferTilt = 1.0f / std::sqrt(2.0f);

  // The modulo makes the last segment end on exactly the first point, so rounding cannot leave a
  // gap at the seam.
  auto ring = [&](int i) {
    float angle = 2.0f * PI * static_cast<float>(i % segments) / static_cast<float>(segments);
    return Vector2{std::cos(angle), std::sin(angle)};
  };
  for (int i = 0; i < segments; ++i) {
    Vector2 c0 = ring(i), c1 = ring(i + 1);
    // Side, smooth around.
    Vector3 n0{c0.x, 0, c0.y}, n1{c1.x, 0, c1.y};
    // Top and bottom of the side share one texture coordinate, so the colour of the texture's edge
    // runs straight down it.
    Vector2 uv0{0.5f + sideUvRadius * c0.x, 0.5f - sideUvRadius * c0.y};
    Vector2 uv1{0.5f + sideUvRadius * c1.x, 0.5f - sideUvRadius * c1.y};
    uint32_t t0 = out.Vertex({radius * c0.x, sideTop, radius * c0.y}, n0, uv0);
    uint32_t t1 = out.Vertex({radius * c1.x, sideTop, radius * c1.y}, n1, uv1);
    uint32_t b0 = out.Vertex({radius * c0.x, -sideTop, radius * c0.y}, n0, uv0);
    uint32_t b1 = out.Vertex({radius * c1.x, -sideTop, radius * c1.y}, n1, uv1);
    Vector3 outward = (n0 + n1) * 0.5f;
    out.Triangle(t0, t1, b1, outward, shape.vertices_);
    out.Triangle(t0, b1, b0, outward, shape.vertices_);

    for (int side = 0; side < 2; ++side) {
      const bool top = side == 0;
      const float sign = top ? 1.0f : -1.0f;
      const Vector3 up{0, sign, 0};
      // Cap disc, flat.
      uint32_t centre = out.Vertex({0, sign * halfHeight, 0}, up, {0.5f, 0.5f});
      Vector3 p0{innerRadius * c0.x, sign * halfHeight, innerRadius * c0.y};
      Vector3 p1{innerRadius * c1.x, sign * halfHeight, innerRadius * c1.y};
      // The full radius is used rather than innerRadius, so that the texture runs on without a
      // jump from the disc onto the chamfer.
      uint32_t q0 = out.Vertex(p0, up, CapUv(p0.x, p0.z, radius, top));
      uint32_t q1 = out.Vertex(p1, up, CapUv(p1.x, p1.z, radius, top));
      out.Triangle(centre, q0, q1, up, shape.vertices_);
      if (rim <= 0.0f) continue;
      // Chamfer from the disc's edge down to the side, tilted half-way.
      Vector3 m0 = Vector3{c0.x * chamferTilt, sign * chamferTilt, c0.y * chamferTilt};
      Vector3 m1 = Vector3{c1.x * chamferTilt, sign * chamferTilt, c1.y * chamferTilt};
      Vector3 e0{radius * c0.x, sign * sideTop, radius * c0.y};
      Vector3 e1{radius * c1.x, sign * sideTop, radius * c1.y};
      // The disc's edge points are added again with the tilted normal. Sharing the disc's vertices
      // would smooth the crease and lose the bright ring.
      uint32_t i0 = out.Vertex(p0, m0, CapUv(p0.x, p0.z, radius, top));
      uint32_t i1 = out.Vertex(p1, m1, CapUv(p1.x, p1.z, radius, top));
      // Scaling by 0.98 ends the chamfer at 0.98 / 2 = 0.49 from the texture's centre, the same
      // distance as sideUvRadius.
      uint32_t o0 = out.Vertex(e0, m0, CapUv(e0.x * 0.98f, e0.z * 0.98f, radius, top));
      uint32_t o1 = out.Vertex(e1, m1, CapUv(e1.x * 0.98f, e1.z * 0.98f, radius, top));
      Vector3 chamferOut = (m0 + m1) * 0.5f;
      out.Triangle(i0, i1, o1, chamferOut, shape.vertices_);
      out.Triangle(i0, o1, o0, chamferOut, shape.vertices_);
    }
  }
  return Append(shape, placement);
}

MeshBuilder& MeshBuilder::AddSphere(float radius, int rings, int segments, const Matrix4& placement) {
  MeshBuilder shape;
  ShapeWriter out(shape);
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  // A grid of (rings + 1) x (segments + 1) vertices, seam duplicated for the texture.
  for (int r = 0; r <= rings; ++r) {
    // Row 0 is the pole at +y and the last row the one at -y, which puts the texture's top edge at
    // the top.
    float polar = PI * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      float azimuth = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
      Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      out.Vertex(n * radius, n,
                 {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  // Relies on the loop above having filled an empty builder row by row: with 24 segments a row
  // holds 25 vertices, so at(1, 0) is 25.
  auto at = [&](int r, int s) { return static_cast<uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      uint32_t a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
      // The mean of two opposite corners' normals points out of the patch, which is all that
      // Triangle needs to settle the winding.
      Vector3 outward = (shape.vertices_[a].normal + shape.vertices_[c].normal).Normalized();
      if (r > 0) out.Triangle(a, b, c, outward, shape.vertices_);          // no sliver at the top pole
      if (r < rings - 1) out.Triangle(a, c, d, outward, shape.vertices_);  // nor at the bottom one
    }
  }
  return Append(shape, placement);
}

// The other builder must not be this one, as the loop adds to vertices_ while reading other's.
MeshBuilder& MeshBuilder::Append(const MeshBuilder& other, const Matrix4& placement) {
  const Matrix4 inverse = placement.AffineInverse();
  const bool mirrored = Determinant3(placement) < 0.0f;
  // Has to be taken before the vertices are added: with 100 already here, the other builder's
  // index 2 becomes 102.
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  for (const MeshVertex& v : other.vertices_)
    vertices_.push_back({placement.MultiplyPoint(v.position), TransformNormal(inverse, v.normal), v.uv});
  for (size_t i = 0; i + 2 < other.indices_.size(); i += 3) {
    uint32_t a = other.indices_[i] + base, b = other.indices_[i + 1] + base, c = other.indices_[i + 2] + base;
    if (mirrored) std::swap(b, c);  // a mirror would turn every face inside out
    AddIndices(a, b, c);
  }
  return *this;
}

// The builder keeps its pieces and can be added to and built again; each call gives a separate
// mesh with its own serial number.
std::shared_ptr<const Mesh> MeshBuilder::Build(std::string name) const {
  return std::make_shared<const Mesh>(std::move(name), vertices_, indices_);
}

}  // namespace zorvex
