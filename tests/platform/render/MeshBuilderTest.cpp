// Procedural meshes: triangle counts, bounds, unit normals, and every triangle facing the way its
// normals say (so back-face culling never eats a visible face).
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/MeshBuilder.h"

namespace ail {
namespace {

struct Shape {
  const char* name;
  std::function<void(MeshBuilder&)> build;
  size_t triangles;
  glm::vec3 min, max;
  bool closedConvex;  // normals must point away from the centre of the bounds
};

// Returns void because the ASSERT macros leave the function they stand in. A failure ends these
// checks but not the calling test, which goes on with its next statement.
void ExpectWellFormed(const Mesh& m, bool closedConvex) {
  ASSERT_EQ(m.normals.size(), m.positions.size());
  ASSERT_EQ(m.colors.size(), m.positions.size());
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (const glm::vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    // Checked before the positions are read, so that a bad index fails the test instead of reading
    // past the array.
    ASSERT_LT(std::max({a, b, c}), m.positions.size());
    // The edge to c comes first in the product because of the builders' winding. For a = (0, 0,
    // 0), b = (1, 0, 0), c = (0, 0, 1) it gives (0, 1, 0), the upward side; swapping the operands
    // would make every correct triangle fail.
    const glm::vec3 face = glm::cross(m.positions[c] - m.positions[a], m.positions[b] - m.positions[a]);
    if (glm::length(face) < 1e-6f) continue;  // a pole's sliver
    // The three corner normals are summed because on a smooth surface each one leans away from the
    // flat face; their sum still has to lie on its side.
    const glm::vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
    ASSERT_GT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3 << " winds against its normals";
    // Only for a closed convex shape does each face look away from the centre. An open tube, or
    // two separate parts, may rightly have faces looking towards it. The small negative limit
    // absorbs rounding.
    if (closedConvex) {
      const glm::vec3 centroid = (m.positions[a] + m.positions[b] + m.positions[c]) / 3.0f;
      ASSERT_GT(glm::dot(glm::normalize(face), centroid - m.bounds.center), -1e-4f) << "triangle " << i / 3 << " faces inwards";
    }
  }
}

TEST(MeshBuilder, ShapesHaveTheirTrianglesBoundsAndOutwardFaces) {
  const WingShape wing{2.0f, 1.0f, 5.0f, 0.3f, 0.0f, 0.0f};
  // The counts are written as sums that show their origin. A 16-sided cylinder has 16 × 2 side
  // triangles and 16 per cap, 64 in all; the sphere loses one triangle per segment at each pole,
  // 12 × 8 × 2 - 24 = 168. The mirrored box needs its winding reversed, since a scale of -1 turns
  // triangles inside out. The turned box pins the order scale, turn, move: its z size 2 × 3 = 6
  // swings onto x, giving 10 ± 3.
  const Shape shapes[] = {
      {"box", [](MeshBuilder& b) { b.AddBox({2, 4, 6}); }, 12, {-1, -2, -3}, {1, 2, 3}, true},
      {"cylinder", [](MeshBuilder& b) { b.AddCylinder(1, 4, 16); }, 16 * 2 + 16 * 2, {-1, -2, -1}, {1, 2, 1}, true},
      {"open cylinder", [](MeshBuilder& b) { b.AddCylinder(1, 4, 8, {}, MeshBuilder::kWhite, false); }, 16, {-1, -2, -1}, {1, 2, 1}, false},
      {"cone", [](MeshBuilder& b) { b.AddCone(2, 3, 12); }, 12 + 12, {-2, -1.5f, -2}, {2, 1.5f, 2}, true},
      {"wedge", [](MeshBuilder& b) { b.AddWedge({2, 1, 4}); }, 2 + 2 + 2 + 1 + 1, {-1, -0.5f, -2}, {1, 0.5f, 2}, true},
      {"sphere", [](MeshBuilder& b) { b.AddSphere(3, 12, 8); }, 12 * 8 * 2 - 2 * 12, {-3, -3, -3}, {3, 3, 3}, true},
      {"ring", [](MeshBuilder& b) { b.AddRing(1, 2, 12); }, 24, {-2, 0, -2}, {2, 0, 2}, false},
      {"quad", [](MeshBuilder& b) { b.AddQuad({4, 2}); }, 2, {-2, -1, 0}, {2, 1, 0}, false},
      {"wing panel", [&](MeshBuilder& b) { b.AddWing(wing); }, 4 * 2 + 2 + 2, {0, -0.15f, -1}, {5, 0.15f, 1}, true},
      {"mirrored wings", [&](MeshBuilder& b) { b.AddWing(wing, {}, MeshBuilder::kWhite, true); }, 2 * 12, {-5, -0.15f, -1}, {5, 0.15f, 1}, false},
      {"box turned inside out by a mirror", [](MeshBuilder& b) { b.AddBox({2, 2, 2}, {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}}); }, 12, {-1, -1, -1}, {1, 1, 1}, true},
      {"turned and moved box", [](MeshBuilder& b) { b.AddBox({2, 2, 2}, {{10, 0, 0}, {0, 90, 0}, {1, 1, 3}}); }, 12, {7, -1, -1}, {13, 1, 1}, true},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    // A fresh builder for each shape, since a builder gathers what is added to it.
    MeshBuilder b;
    s.build(b);
    const Mesh m = b.Build();
    EXPECT_EQ(m.triangleCount(), s.triangles);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(m.bounds.min()[k], s.min[k], 1e-4f);
      EXPECT_NEAR(m.bounds.max()[k], s.max[k], 1e-4f);
    }
    ExpectWellFormed(m, s.closedConvex);
  }
}

TEST(MeshBuilder, WingTaperSweepAndDihedralMoveTheTip) {
  // In order: root chord 3, tip chord 1, span 10, thickness 0.6, sweep 30° and dihedral 10°.
  const WingShape w{3.0f, 1.0f, 10.0f, 0.6f, 30.0f, 10.0f};
  const Mesh m = MeshBuilder().AddWing(w).Build();
  ExpectWellFormed(m, false);
  // The tip's leading edge is swept back by span × tan(sweep) and raised by span × sin(dihedral).
  const float tipX = 10.0f * std::cos(glm::radians(10.0f));
  // Starting values far outside the wing, so the first tip vertex replaces both. If no vertex lies
  // at tipX they stay as they are and the checks below fail.
  float tipLeading = -1e9f, tipTrailing = 1e9f;
  for (const glm::vec3& p : m.positions)
    if (std::abs(p.x - tipX) < 1e-3f) {
      tipLeading = std::max(tipLeading, p.z);
      tipTrailing = std::min(tipTrailing, p.z);
    }
  // Half the root chord minus the sweep: 1.5 - 5.77 = -4.27.
  EXPECT_NEAR(tipLeading, 1.5f - 10.0f * std::tan(glm::radians(30.0f)), 1e-3f);
  EXPECT_NEAR(tipLeading - tipTrailing, 1.0f, 1e-3f);  // tip chord
  // The root is 0.6 / 3 = 0.2 thick per unit of chord, so the tip of chord 1 is 0.2 thick and its
  // top lies 0.1 above the raised centre line: 1.74 + 0.1 = 1.84.
  EXPECT_NEAR(m.bounds.max().y, 10.0f * std::sin(glm::radians(10.0f)) + 0.1f, 1e-3f);  // tip keeps thickness / chord
}

TEST(MeshBuilder, TerrainIsColouredByHeightAndSlope) {
  // A flat beach, a flat wooded plateau and a cliff between them.
  TerrainShape t;
  t.columns = 6;
  t.rows = 3;
  t.cellSize = 10;
  const float row[6] = {1, 1, 1, 100, 100, 100};
  // Heights are stored row by row, 6 × 3 = 18 of them, all rows alike, so the ground slopes along
  // x only.
  for (int j = 0; j < 3; ++j) t.heights.insert(t.heights.end(), row, row + 6);
  const TerrainPalette palette;
  const Mesh m = MeshBuilder().AddTerrain(t, palette).Build();
  // Two triangles for each of the 5 × 2 cells between the grid points.
  EXPECT_EQ(m.triangleCount(), 2u * 5 * 2);
  ExpectWellFormed(m, false);
  EXPECT_NEAR(m.bounds.size().x, 50, 1e-4f);
  EXPECT_NEAR(m.bounds.size().z, 20, 1e-4f);
  EXPECT_NEAR(m.bounds.min().y, 1, 1e-4f);
  auto colourAt = [&](int i) { return m.colors[static_cast<size_t>(t.columns + i)]; };  // middle row
  auto expectColour = [](const glm::vec4& a, const glm::vec4& b) {
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(a[k], b[k], 1e-5f);
  };
  // Columns 0 and 5 have neighbours of their own height, so they are flat and coloured by height
  // alone.
  expectColour(colourAt(0), palette.sand);
  expectColour(colourAt(5), palette.forest);
  expectColour(colourAt(2), palette.rock);  // the cliff's foot: 99 m up over 20 m
  // A rise of 99 over 20 is a slope of 4.95, so the normal's y is 1 / √(1 + 4.95²), about 0.2.
  EXPECT_LT(m.normals[static_cast<size_t>(t.columns + 2)].y, 0.5f);
  // Malformed grids build nothing rather than reading past the heights.
  t.heights.pop_back();
  // One height short: 17 for a grid of 18.
  EXPECT_EQ(MeshBuilder().AddTerrain(t).Build().triangleCount(), 0u);
}

TEST(MeshBuilder, MergedMeshesKeepTheirFacesAndColours) {
  const Mesh box = MeshBuilder().AddBox({1, 1, 1}).Build();
  MeshBuilder b;
  b.AddMesh(box, {{5, 0, 0}}, {1, 0, 0, 1});
  b.AddMesh(box, {{-5, 0, 0}, {0, 0, 0}, {-1, 1, 1}});  // mirrored copy
  const Mesh m = b.Build();
  EXPECT_EQ(m.triangleCount(), 24u);
  EXPECT_EQ(m.colors.front(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(m.colors.back(), glm::vec4(1));
  // Centres 10 apart plus half a box at either end: 10 + 0.5 + 0.5.
  EXPECT_NEAR(m.bounds.size().x, 11, 1e-4f);
  // Not convex as a whole: the boxes' inner faces look towards the common centre.
  ExpectWellFormed(m, false);
}

TEST(Mesh, RecalculatedNormalsFollowTheWinding) {
  Mesh m;
  m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  m.indices = {0, 1, 2};  // counter-clockwise seen from above (+y), as the builders wind
  m.RecalculateNormals();
  for (const glm::vec3& n : m.normals) EXPECT_NEAR(n.y, 1.0f, 1e-6f);
  const uint32_t before = m.version();
  // The version marks a change within one mesh, while the uid tells two meshes apart.
  m.MarkChanged();
  EXPECT_NE(m.version(), before);
  const Mesh copy = m;
  EXPECT_NE(copy.uid(), m.uid());  // the renderer must not mistake the copy for the original
}

}  // namespace
}  // namespace ail
