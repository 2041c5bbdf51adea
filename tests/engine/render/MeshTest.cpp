/*
 * Checks the geometry of the primitive meshes and of the builder that assembles them. A
 * parameterised suite runs the same two checks, outward winding and bounds, over a table of
 * shapes. Single tests then cover what is particular to one shape: the coin's chamfer, the plane's
 * texture direction, placed pieces and invalid indices.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "support/CaseNames.h"
#include "support/Near.h"

namespace zorvex {
namespace {

using testing::ExpectNear;

struct Shape {
  std::string name;
  // A function rather than a finished mesh, so the shape is built when its test runs and not while
  // the cases are being registered.
  std::function<std::shared_ptr<const Mesh>()> make;
  Vector3 extents;  // expected half size of its bounds
};

// GoogleTest finds this by argument-dependent lookup and prints the shape's name in place of the
// struct's raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << testing::CaseName(shape.name); }

class Shapes : public ::testing::TestWithParam<Shape> {};

// Every shape here is convex around the origin, so each triangle, wound as
// Mesh.h says, must face away from the origin, and its corners' normals too.
TEST_P(Shapes, EveryTriangleFacesOutward) {
  auto mesh = GetParam().make();
  ASSERT_GT(mesh->TriangleCount(), 0u);
  const auto& v = mesh->Vertices();
  const auto& idx = mesh->Indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    Vector3 centroid = (a + b + c) / 3.0f;
    // Not normalised, because the checks below use only the sign of its dot products.
    Vector3 face = Cross(b - a, c - a);
    ASSERT_GT(Dot(face, centroid), 0.0f) << GetParam().name << " triangle " << i / 3;
    for (size_t k = 0; k < 3; ++k) {
      const MeshVertex& corner = v[idx[i + k]];
      ASSERT_NEAR(corner.normal.Length(), 1.0f, 1e-4f);
      // Rounded shapes have corner normals that differ from the face's, so they need only lie on
      // the same side.
      ASSERT_GT(Dot(corner.normal, face), 0.0f) << GetParam().name << " triangle " << i / 3;
    }
  }
}

TEST_P(Shapes, BoundsMatchTheSize) {
  auto mesh = GetParam().make();
  ExpectNear(mesh->BoundsExtents(), GetParam().extents, 1e-4f);
  EXPECT_NEAR(mesh->BoundsCentre().Length(), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, Shapes,
    ::testing::Values(Shape{"Box", [] { return Mesh::Box({2, 1, 4}); }, {1, 0.5f, 2}},
                      Shape{"FlatCoin", [] { return Mesh::Cylinder(0.6f, 0.15f, 32, 0.04f); }, {0.6f, 0.075f, 0.6f}},
                      Shape{"PlainCylinder", [] { return Mesh::Cylinder(1.0f, 2.0f, 12, 0.0f); }, {1, 1, 1}},
                      Shape{"Sphere", [] { return Mesh::Sphere(0.5f, 12, 16); }, {0.5f, 0.5f, 0.5f}},
                      Shape{"MirroredBox",
                            [] {
                              // A negative scale mirrors the box and reverses its triangles, so
                              // the builder must turn the winding back for the outward check to
                              // pass. The half width is 0.5 * 2 = 1.
                              return MeshBuilder().AddBox({1, 1, 1}, Matrix4::TRS({}, {}, {-2, 1, 1})).Build("m");
                            },
                            {1, 0.5f, 0.5f}}));

TEST(Mesh, ACoinRimIsTiltedBetweenTheFaceAndTheSide) {
  // The chamfer is what makes a coin's edge catch the light: some normals
  // must point half-way between up and out.
  auto coin = Mesh::Cylinder(0.6f, 0.15f, 16, 0.04f);
  // Counts normals whose y is about 0.707 up or down, which is a 45 degree tilt.
  int tilted = 0;
  for (const MeshVertex& v : coin->Vertices())
    if (std::abs(std::abs(v.normal.y) - std::sqrt(0.5f)) < 1e-3f) ++tilted;
  EXPECT_GT(tilted, 0);
  // With no chamfer a normal is either level or straight up or down, so y is 0 or 1 in size.
  auto plain = Mesh::Cylinder(0.6f, 0.15f, 16, 0.0f);
  for (const MeshVertex& v : plain->Vertices())
    EXPECT_TRUE(std::abs(v.normal.y) < 1e-4f || std::abs(std::abs(v.normal.y) - 1.0f) < 1e-4f);
}

TEST(Mesh, ThePlaneFacesUpWithTheTextureTopTowardPlusZ) {
  auto plane = Mesh::Plane(2, 4);
  // v is 0 on the +z edge and 1 on the other, and u grows toward +x.
  for (const MeshVertex& v : plane->Vertices()) {
    EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(v.uv.y, v.position.z > 0 ? 0.0f : 1.0f, 1e-5f);
    EXPECT_NEAR(v.uv.x, v.position.x > 0 ? 1.0f : 0.0f, 1e-5f);
  }
}

TEST(MeshBuilder, PlacedPiecesMoveTheirCornersAndKeepNormalsSquare) {
  // A box stretched along x and turned 90 degrees about y: its faces stay
  // square to the stretched shape, and it lies along z.
  Matrix4 placement = Matrix4::TRS({0, 1, 0}, Quaternion::Euler(0, 90, 0), {4, 1, 1});
  // The scale applies first, making the box 4 long in x; the turn then lays that length along z,
  // so half of it is 2 there and x keeps 0.5.
  auto mesh = MeshBuilder().AddBox({1, 1, 1}, placement).Build("board");
  EXPECT_NEAR(mesh->BoundsExtents().z, 2.0f, 1e-4f);
  EXPECT_NEAR(mesh->BoundsExtents().x, 0.5f, 1e-4f);
  EXPECT_NEAR(mesh->BoundsCentre().y, 1.0f, 1e-4f);
  for (const MeshVertex& v : mesh->Vertices()) {
    // A unit normal has a component of size 1 only when it lies along an axis, so a skewed normal
    // would show up as less.
    float axisAligned = std::max({std::abs(v.normal.x), std::abs(v.normal.y), std::abs(v.normal.z)});
    EXPECT_NEAR(axisAligned, 1.0f, 1e-4f);
  }
}

TEST(MeshBuilder, BrokenIndicesAreDroppedWholeTriangleAtATime) {
  MeshBuilder builder;
  uint32_t a = builder.AddVertex({{0, 0, 0}, {0, 1, 0}, {}});
  uint32_t b = builder.AddVertex({{1, 0, 0}, {0, 1, 0}, {}});
  uint32_t c = builder.AddVertex({{0, 0, 1}, {0, 1, 0}, {}});
  builder.AddIndices(a, b, c);
  // There is no vertex 99. The valid a and b must go with it, or the index list would no longer
  // split into threes.
  builder.AddIndices(a, b, 99);
  auto mesh = builder.Build("partly broken");
  ASSERT_EQ(mesh->TriangleCount(), 1u);
  EXPECT_EQ(mesh->Indices(), (std::vector<uint32_t>{a, b, c}));
}

}  // namespace
}  // namespace zorvex
