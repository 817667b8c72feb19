/*
 * Appends primitive shapes, terrain and other meshes to one growing mesh. A shape starts by
 * handing its placement and colour to Begin, which sets the state that Vertex applies, so Begin
 * must run before the shape's first vertex. Vertex returns indices into the whole mesh; code that
 * computes indices itself notes the vertex count beforehand and relies on vertices being appended
 * in a fixed order. Generated shapes send their faces through Triangle, which settles the winding
 * from the normals, while AddMesh writes its indices directly. Build hands out a copy, so more
 * shapes can follow it.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include "platform/math/Rotation.h"

namespace ail {

namespace {
constexpr float kTau = 6.28318530718f;
// A vector too short to have a direction becomes straight up, which avoids a division by zero.
glm::vec3 Normalised(const glm::vec3& v) {
  const float len = glm::length(v);
  return len > 1e-12f ? v / len : glm::vec3(0, 1, 0);
}
}  // namespace

// Composed as translate × rotate × scale, so a point is scaled along the shape's own axes first,
// then turned, then moved. Another order would shear rotated shapes or scale their offset.
glm::mat4 MeshPlacement::Matrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m = m * glm::mat4_cast(Euler(rotation));
  return glm::scale(m, scale);
}

// Layers are blended one over another, so a later one covers those before it: steep rock hides
// forest, and snow hides rock. The clamp in mix keeps each weight within 0 to 1, so a layer has no
// effect below its start.
glm::vec4 TerrainPalette::ColorAt(float height, float slope) const {
  auto mix = [](const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
  // With sandLevel 4, a height of 5.5 gives 1.5 / 3 = 0.5, an even mix of sand and grass; from 7
  // up it is all grass.
  glm::vec4 c = mix(sand, grass, (height - sandLevel) / 3.0f);
  c = mix(c, forest, (height - forestLevel) / 40.0f);
  c = mix(c, rock, (slope - rockSlope) / 0.15f);
  // Rock also fades in over the 80 m below the snow line, from 320 to 400 m with the default
  // levels, whatever the slope.
  c = mix(c, rock, (height - (snowLevel - 80.0f)) / 80.0f);
  // Subtracting the slope thins the snow on steep ground: at 430 m with snowLevel 400, flat ground
  // is fully white but a slope of 0.5 is only half covered.
  return mix(c, snow, (height - snowLevel) / 30.0f - slope);
}

void MeshBuilder::Begin(const glm::mat4& placement, const Color& color) {
  matrix_ = placement;
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale and
  // still pointing outwards under a mirroring one, which Triangle depends on. It needs a placement
  // with no zero scale.
  normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(placement)));
  color_ = color;
}

uint32_t MeshBuilder::Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
  return Vertex(p, n, uv, color_);
}

// The four arrays grow together, so one index addresses the same vertex in each of them. The
// normal is rescaled because the normal matrix changes its length.
uint32_t MeshBuilder::Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const Color& color) {
  mesh_.positions.push_back(glm::vec3(matrix_ * glm::vec4(p, 1.0f)));
  mesh_.normals.push_back(Normalised(normalMatrix_ * n));
  mesh_.colors.push_back(color);
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

// Works on vertices already placed by Vertex, so mirroring is accounted for. Callers may list
// corners in either direction, but the normals must be on the outer side, as they alone decide the
// winding.
void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  const auto& p = mesh_.positions;
  const auto& n = mesh_.normals;
  // Counter-clockwise from the front means cross(c - a, b - a) points out; flip when it does not.
  const glm::vec3 face = glm::cross(p[c] - p[a], p[b] - p[a]);
  if (glm::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Builds a fan from the first corner: four corners give triangles (0, 1, 2) and (0, 2, 3). Each
// call makes its own vertices, so neighbouring faces keep a hard edge between them. Fewer than
// three corners give no triangle, and at least one must exist.
void MeshBuilder::FlatPolygon(const glm::vec3* corners, int count, const glm::vec3& n) {
  const uint32_t first = Vertex(corners[0], n);
  for (int i = 1; i < count; ++i) Vertex(corners[i], n);
  for (int i = 1; i + 1 < count; ++i) Triangle(first, first + i, first + i + 1);
}

MeshBuilder& MeshBuilder::AddBox(const glm::vec3& size, const MeshPlacement& at, const Color& color) {
  Begin(at.Matrix(), color);
  const glm::vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = side;
      // The other two axes follow in cyclic order, so the three assignments below fill every
      // component of the corner. For axis 1 (y), ua is 2 (z) and va is 0 (x).
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      glm::vec3 c[4];
      const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        c[k][axis] = side * h[axis];
        c[k][ua] = us[k] * h[ua];
        c[k][va] = vs[k] * h[va];
      }
      // Taken before the four corners are added, so that first is the index of corner 0.
      const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
      for (int k = 0; k < 4; ++k) Vertex(c[k], n, {us[k] * 0.5f + 0.5f, vs[k] * 0.5f + 0.5f});
      Quad(first, first + 1, first + 2, first + 3);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(float radius, float height, int segments, const MeshPlacement& at,
                                      const Color& color, bool caps) {
  Begin(at.Matrix(), color);
  segments = std::max(segments, 3);
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  // One column more than there are segments: the last lies on the first but has u = 1, so the
  // texture does not run backwards across the seam. Eight segments give 18 side vertices.
  for (int s = 0; s <= segments; ++s) {
    const float a = kTau * s / segments;
    const glm::vec3 radial(std::sin(a), 0.0f, std::cos(a));
    const float u = static_cast<float>(s) / segments;
    Vertex(radial * radius + glm::vec3(0, y0, 0), radial, {u, 0});
    Vertex(radial * radius + glm::vec3(0, y1, 0), radial, {u, 1});
  }
  for (int s = 0; s < segments; ++s) {
    // Bottom and top vertices alternate, so column s starts at 2 × s. The quad goes round its
    // edge: bottom, next bottom, next top, top.
    const uint32_t b = first + 2 * s;
    Quad(b, b + 2, b + 3, b + 1);
  }
  if (caps) {
    for (float y : {y0, y1}) {
      const glm::vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
      // Caps need vertices of their own, because their normals point along the axis while those of
      // the side point outwards.
      const uint32_t centre = Vertex({0, y, 0}, n, {0.5f, 0.5f});
      for (int s = 0; s <= segments; ++s) {
        const float a = kTau * s / segments;
        Vertex({std::sin(a) * radius, y, std::cos(a) * radius}, n, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
      }
      for (int s = 0; s < segments; ++s) Triangle(centre, centre + 1 + s, centre + 2 + s);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddCone(float radius, float height, int segments, const MeshPlacement& at,
                                  const Color& color) {
  Begin(at.Matrix(), color);
  segments = std::max(segments, 3);
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  for (int s = 0; s < segments; ++s) {
    const float a0 = kTau * s / segments, a1 = kTau * (s + 1) / segments, am = (a0 + a1) * 0.5f;
    // The side falls by height over a run of radius, so its perpendicular has height as the
    // outward part and radius as the upward part. Radius 3 and height 4 give 0.8 outwards and 0.6
    // up.
    auto normalAt = [&](float a) { return Normalised({std::sin(a) * height, radius, std::cos(a) * height}); };
    const uint32_t p0 = Vertex({std::sin(a0) * radius, y0, std::cos(a0) * radius}, normalAt(a0));
    const uint32_t p1 = Vertex({std::sin(a1) * radius, y0, std::cos(a1) * radius}, normalAt(a1));
    // Each segment has its own tip vertex with the normal of its middle angle, since no single
    // normal would suit all sides of the point.
    const uint32_t tip = Vertex({0, y1, 0}, normalAt(am));
    Triangle(p0, p1, tip);
  }
  const glm::vec3 down(0, -1, 0);
  const uint32_t centre = Vertex({0, y0, 0}, down);
  for (int s = 0; s <= segments; ++s) {
    const float a = kTau * s / segments;
    Vertex({std::sin(a) * radius, y0, std::cos(a) * radius}, down);
  }
  for (int s = 0; s < segments; ++s) Triangle(centre, centre + 1 + s, centre + 2 + s);
  return *this;
}

MeshBuilder& MeshBuilder::AddWedge(const glm::vec3& size, const MeshPlacement& at, const Color& color) {
  Begin(at.Matrix(), color);
  const glm::vec3 h = size * 0.5f;
  // Profile in the yz plane: back-bottom, front-bottom, back-top.
  const glm::vec3 bl(-h.x, -h.y, -h.z), fl(-h.x, -h.y, h.z), tl(-h.x, h.y, -h.z);
  const glm::vec3 br(h.x, -h.y, -h.z), fr(h.x, -h.y, h.z), tr(h.x, h.y, -h.z);
  // Corners run round each face's edge, as the fan in FlatPolygon requires; the direction does not
  // matter.
  const glm::vec3 bottom[4] = {bl, fl, fr, br}, back[4] = {bl, tl, tr, br}, slope[4] = {fl, tl, tr, fr};
  const glm::vec3 left[3] = {bl, fl, tl}, right[3] = {br, fr, tr};
  FlatPolygon(bottom, 4, {0, -1, 0});
  FlatPolygon(back, 4, {0, 0, -1});
  // The slope drops size.y over a length of size.z, so swapping the two gives its perpendicular.
  // Height 3 and length 4 give (0, 0.8, 0.6).
  FlatPolygon(slope, 4, Normalised({0, size.z, size.y}));
  FlatPolygon(left, 3, {-1, 0, 0});
  FlatPolygon(right, 3, {1, 0, 0});
  return *this;
}

// Each panel joins two four-point sections with four flat faces and closes both ends. The sections
// are computed once in local space and reused for the mirrored side.
MeshBuilder& MeshBuilder::AddWing(const WingShape& w, const MeshPlacement& at, const Color& color, bool mirrored) {
  const float dihedral = glm::radians(w.dihedral);
  const glm::vec3 tipRoot(w.span * std::cos(dihedral), w.span * std::sin(dihedral),
                          -w.span * std::tan(glm::radians(w.sweep)));
  // A diamond section: leading edge, top and bottom at 30 % chord, trailing edge.
  auto section = [](const glm::vec3& origin, float chord, float thickness, glm::vec3 out[4]) {
    const float le = chord * 0.5f, crest = le - 0.3f * chord;
    out[0] = origin + glm::vec3(0, 0, le);
    out[1] = origin + glm::vec3(0, thickness * 0.5f, crest);
    out[2] = origin + glm::vec3(0, 0, -chord * 0.5f);
    out[3] = origin + glm::vec3(0, -thickness * 0.5f, crest);
  };
  // Keeps the ratio of thickness to chord: 0.3 at a root chord of 2 becomes 0.15 at a tip chord of
  // 1. A zero root chord has no ratio, so the thickness is kept as it is.
  const float tipThickness = w.rootChord > 0 ? w.thickness * w.tipChord / w.rootChord : w.thickness;
  glm::vec3 root[4], tip[4];
  section(glm::vec3(0.0f), w.rootChord, w.thickness, root);
  // Half the difference in chord lines up the leading edges before sweep is added. Chords of 2 and
  // 1 shift the tip by 0.5, putting both leading edges at z = 1.
  section(glm::vec3(0, 0, w.rootChord * 0.5f - w.tipChord * 0.5f) + tipRoot, w.tipChord, tipThickness, tip);
  const glm::mat4 base = at.Matrix();
  for (int side = 0; side < (mirrored ? 2 : 1); ++side) {
    // The mirror is applied before the placement, so the second panel is reflected in the wing's
    // own root plane wherever the wing is placed or turned.
    Begin(side == 0 ? base : base * glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)), color);
    for (int k = 0; k < 4; ++k) {
      const int k1 = (k + 1) % 4;
      const glm::vec3 quad[4] = {root[k], root[k1], tip[k1], tip[k]};
      // Outward: away from the chord line, so the face's normal leans from the section's centre.
      glm::vec3 n = Normalised(glm::cross(quad[2] - quad[0], quad[1] - quad[3]));
      const glm::vec3 centre = (root[0] + root[2] + tip[0] + tip[2]) * 0.25f;
      if (glm::dot(n, (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f - centre) < 0) n = -n;
      FlatPolygon(quad, 4, n);
    }
    FlatPolygon(root, 4, {-1, 0, 0});
    FlatPolygon(tip, 4, Normalised({std::cos(dihedral), std::sin(dihedral), 0}));
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddSphere(float radius, int segments, int rings, const MeshPlacement& at,
                                    const Color& color) {
  Begin(at.Matrix(), color);
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  // Rows run from pole to pole, and each repeats its first vertex at the end for the texture seam.
  // Eight segments and four rings give 5 × 9 = 45 vertices.
  for (int r = 0; r <= rings; ++r) {
    const float polar = 3.14159265359f * r / rings;  // 0 at the top
    for (int s = 0; s <= segments; ++s) {
      const float a = kTau * s / segments;
      const glm::vec3 n(std::sin(polar) * std::sin(a), std::cos(polar), std::sin(polar) * std::cos(a));
      Vertex(n * radius, n, {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
    }
  }
  const uint32_t stride = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = first + r * stride + s, b = a + 1, c = a + stride + 1, d = a + stride;
      // At the poles a whole row falls on one point, so one triangle of each quad there has no
      // area and is left out: a and b meet in the top row, c and d in the bottom one.
      if (r != 0) Triangle(a, b, c);
      if (r != rings - 1) Triangle(a, c, d);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddRing(float innerRadius, float outerRadius, int segments, const MeshPlacement& at,
                                  const Color& color) {
  Begin(at.Matrix(), color);
  segments = std::max(segments, 3);
  const glm::vec3 up(0, 1, 0);
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  for (int s = 0; s <= segments; ++s) {
    const float a = kTau * s / segments;
    const glm::vec3 radial(std::sin(a), 0, std::cos(a));
    const float u = static_cast<float>(s) / segments;
    Vertex(radial * innerRadius, up, {u, 0});
    Vertex(radial * outerRadius, up, {u, 1});
  }
  for (int s = 0; s < segments; ++s) {
    const uint32_t b = first + 2 * s;
    // Inner and outer vertices alternate, so this order goes round the quad's edge rather than
    // crossing it.
    Quad(b, b + 1, b + 3, b + 2);
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddQuad(const glm::vec2& size, const MeshPlacement& at, const Color& color) {
  Begin(at.Matrix(), color);
  const glm::vec2 h = size * 0.5f;
  const glm::vec3 n(0, 0, 1);
  // Here v is 0 along the top edge and 1 along the bottom, the reverse of the cylinder's side.
  const uint32_t a = Vertex({-h.x, -h.y, 0}, n, {0, 1});
  const uint32_t b = Vertex({h.x, -h.y, 0}, n, {1, 1});
  const uint32_t c = Vertex({h.x, h.y, 0}, n, {1, 0});
  const uint32_t d = Vertex({-h.x, h.y, 0}, n, {0, 0});
  Quad(a, b, c, d);
  return *this;
}

MeshBuilder& MeshBuilder::AddTerrain(const TerrainShape& t, const TerrainPalette& palette, const MeshPlacement& at) {
  // A grid without at least two samples each way, or with the wrong number of heights, adds
  // nothing. This also keeps the divisions by columns - 1 and by the neighbour distance below from
  // having a zero count.
  if (t.columns < 2 || t.rows < 2 || t.heights.size() != static_cast<size_t>(t.columns) * t.rows) return *this;
  Begin(at.Matrix(), kWhite);
  const float x0 = -(t.columns - 1) * 0.5f * t.cellSize, z0 = -(t.rows - 1) * 0.5f * t.cellSize;
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  for (int j = 0; j < t.rows; ++j) {
    for (int i = 0; i < t.columns; ++i) {
      // Central differences (one-sided at the edges) give the slope and the normal.
      const int il = std::max(i - 1, 0), ir = std::min(i + 1, t.columns - 1);
      const int jd = std::max(j - 1, 0), ju = std::min(j + 1, t.rows - 1);
      // Heights 10, 12 and 16 with cells of 2 m give (16 - 10) / 4 = 1.5 at the middle sample and
      // (12 - 10) / 2 = 1 at the first.
      const float dx = (t.At(ir, j) - t.At(il, j)) / ((ir - il) * t.cellSize);
      const float dz = (t.At(i, ju) - t.At(i, jd)) / ((ju - jd) * t.cellSize);
      const glm::vec3 n = Normalised({-dx, 1.0f, -dz});
      const float h = t.At(i, j);
      // Colour uses the height and normal from before the placement, so moving or tilting the
      // terrain does not repaint it. The slope passed on is 1 minus the normal's y, which is not
      // an angle: 0.55 is about 63 degrees.
      Vertex({x0 + i * t.cellSize, h, z0 + j * t.cellSize}, n,
             {static_cast<float>(i) / (t.columns - 1), static_cast<float>(j) / (t.rows - 1)},
             palette.ColorAt(h, 1.0f - n.y));
    }
  }
  for (int j = 0; j + 1 < t.rows; ++j) {
    for (int i = 0; i + 1 < t.columns; ++i) {
      const uint32_t a = first + j * t.columns + i, b = a + 1, c = a + t.columns + 1, d = a + t.columns;
      Quad(a, b, c, d);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddMesh(const Mesh& mesh, const MeshPlacement& at, const Color& color) {
  return AddMesh(mesh, at.Matrix(), color);
}

// Attributes are filled in vertex by vertex, so a source with short or empty normal, uv or colour
// arrays still yields complete vertices.
MeshBuilder& MeshBuilder::AddMesh(const Mesh& mesh, const glm::mat4& at, const Color& color) {
  Begin(at, color);
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  for (size_t v = 0; v < mesh.positions.size(); ++v) {
    const glm::vec3 n = v < mesh.normals.size() ? mesh.normals[v] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = v < mesh.uvs.size() ? mesh.uvs[v] : glm::vec2(0);
    const Color c = v < mesh.colors.size() ? mesh.colors[v] * color : color;
    Vertex(mesh.positions[v], n, uv, c);
  }
  // Keep the source's own order, mirrored when the placement turns the mesh inside out.
  const bool flip = glm::determinant(glm::mat3(at)) < 0.0f;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    // Checked against the source's own vertices, because once first is added a bad index could
    // land on another shape's vertex. Leftover indices that do not fill a triangle are ignored by
    // the loop.
    if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) continue;
    if (flip) mesh_.indices.insert(mesh_.indices.end(), {first + a, first + c, first + b});
    else mesh_.indices.insert(mesh_.indices.end(), {first + a, first + b, first + c});
  }
  return *this;
}

Mesh MeshBuilder::Build() const {
  // Bounds are fitted on the copy, so they cover what has been added up to this call.
  Mesh out = mesh_;
  out.RecalculateBounds();
  return out;
}

}  // namespace ail
