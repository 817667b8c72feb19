#pragma once
// Builds meshes from primitive shapes, so every aircraft, ship, vehicle, building, tree and cloud
// can be made in code or described in a content file. Shapes are placed in the mesh's own space
// (metres; x right, y up, z forward) by a MeshPlacement and painted with a vertex colour; many
// shapes go into one mesh, which the renderer draws in one call.
//
// Triangles are counter-clockwise seen from the side their normals point to; the builder orders
// every triangle from its normals, so mirrored placements (scale x = -1) stay the right way out.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace ail {

struct MeshPlacement {
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees, applied z, then x, then y
  glm::vec3 scale{1.0f};
  glm::mat4 Matrix() const;
};

// A tapered wing panel from the root (x = 0) outwards along +x. Chords lie along z, centred on
// z = 0 at the root; sweep moves the tip's leading edge back, dihedral raises the tip.
struct WingShape {
  float rootChord = 2.0f;  // m
  float tipChord = 1.0f;   // m
  float span = 5.0f;       // m, root to tip of one panel
  float thickness = 0.3f;  // m at the root; the tip keeps the same thickness-to-chord ratio
  float sweep = 0.0f;      // degrees, leading edge
  float dihedral = 0.0f;   // degrees
};

// Heights on a regular grid, centred on the origin: sample (i, j) lies at
// x = (i - (columns - 1) / 2) × cellSize, z = (j - (rows - 1) / 2) × cellSize.
struct TerrainShape {
  int columns = 0;
  int rows = 0;
  float cellSize = 1.0f;       // m
  std::vector<float> heights;  // m, row by row (j), columns × rows values
  float At(int i, int j) const { return heights[static_cast<size_t>(j) * columns + i]; }
};

// Terrain colours by height (m) and slope (0 flat .. 1 vertical).
struct TerrainPalette {
  glm::vec4 sand{0.76f, 0.70f, 0.50f, 1.0f};
  glm::vec4 grass{0.33f, 0.52f, 0.24f, 1.0f};
  glm::vec4 forest{0.18f, 0.34f, 0.16f, 1.0f};
  glm::vec4 rock{0.45f, 0.42f, 0.38f, 1.0f};
  glm::vec4 snow{0.94f, 0.95f, 0.97f, 1.0f};
  float sandLevel = 4.0f;     // below: beach and sea floor
  float forestLevel = 60.0f;  // grass gives way to forest around here
  float snowLevel = 400.0f;
  float rockSlope = 0.55f;    // steeper than this is bare rock
  glm::vec4 ColorAt(float height, float slope) const;
};

class MeshBuilder {
 public:
  using Color = glm::vec4;
  static constexpr Color kWhite{1.0f};

  // Size along x, y, z, centred on the placement's origin; flat faces.
  MeshBuilder& AddBox(const glm::vec3& size, const MeshPlacement& at = {}, const Color& color = kWhite);
  // Axis along y, centred; `caps` closes both ends.
  MeshBuilder& AddCylinder(float radius, float height, int segments, const MeshPlacement& at = {},
                           const Color& color = kWhite, bool caps = true);
  // Axis along y, base at -height/2, tip at +height/2.
  MeshBuilder& AddCone(float radius, float height, int segments, const MeshPlacement& at = {},
                       const Color& color = kWhite);
  // A ramp: full height at the back (z = -size.z/2) falling to nothing at the front, centred.
  MeshBuilder& AddWedge(const glm::vec3& size, const MeshPlacement& at = {}, const Color& color = kWhite);
  // One wing panel, or both (the second mirrored to -x) when `mirrored`.
  MeshBuilder& AddWing(const WingShape& wing, const MeshPlacement& at = {}, const Color& color = kWhite,
                       bool mirrored = false);
  MeshBuilder& AddSphere(float radius, int segments, int rings, const MeshPlacement& at = {},
                         const Color& color = kWhite);
  // A flat annulus in the xz plane facing +y; u runs round it, v from the inner to the outer edge.
  MeshBuilder& AddRing(float innerRadius, float outerRadius, int segments, const MeshPlacement& at = {},
                       const Color& color = kWhite);
  // A rectangle in the xy plane facing +z (billboards turn +z towards the camera).
  MeshBuilder& AddQuad(const glm::vec2& size, const MeshPlacement& at = {}, const Color& color = kWhite);
  // Height-field terrain coloured by height and slope; smooth normals.
  MeshBuilder& AddTerrain(const TerrainShape& terrain, const TerrainPalette& palette = {},
                          const MeshPlacement& at = {});
  // Another mesh's triangles (missing colours become `color`, existing ones are multiplied by it).
  MeshBuilder& AddMesh(const Mesh& mesh, const MeshPlacement& at = {}, const Color& color = kWhite);
  MeshBuilder& AddMesh(const Mesh& mesh, const glm::mat4& at, const Color& color = kWhite);

  size_t vertexCount() const { return mesh_.positions.size(); }
  // The mesh so far, with bounds fitted. The builder keeps its contents.
  Mesh Build() const;
  std::shared_ptr<Mesh> BuildShared() const { return std::make_shared<Mesh>(Build()); }

 private:
  void Begin(const glm::mat4& placement, const Color& color);
  uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv = {0, 0});
  uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const Color& color);
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat polygon (convex, corners in order either way round) with normal n.
  void FlatPolygon(const glm::vec3* corners, int count, const glm::vec3& n);

  Mesh mesh_;
  glm::mat4 matrix_{1.0f};
  glm::mat3 normalMatrix_{1.0f};
  Color color_{1.0f};
};

}  // namespace ail
