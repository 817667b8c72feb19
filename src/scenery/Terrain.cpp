#include "scenery/Terrain.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Noise.h"
#include "platform/physics/HeightField.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "scenery/SceneryCodec.h"
#include "scenery/SharedMaterials.h"

namespace ail {

namespace {
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// A stable value 0..1 per integer cell (field patches).
float CellHash(int x, int z) {
  // Negative cells wrap to large unsigned numbers, which the language defines, so the patches are
  // just as stable on that side of the origin.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffffu) / 65535.0f;
}

// Keeps the vertices the triangles use, in their order, and renumbers the indices.
void DropUnusedVertices(Mesh& mesh) {
  constexpr uint32_t kUnused = ~0u;
  std::vector<uint32_t> renumber(mesh.positions.size(), kUnused);
  uint32_t kept = 0;
  for (uint32_t& index : mesh.indices) {
    if (renumber[index] == kUnused) renumber[index] = kept++;
    index = renumber[index];
  }
  std::vector<glm::vec3> positions(kept), normals(kept);
  std::vector<glm::vec4> colors(kept);
  for (size_t v = 0; v < renumber.size(); ++v) {
    if (renumber[v] == kUnused) continue;
    positions[renumber[v]] = mesh.positions[v];
    normals[renumber[v]] = mesh.normals[v];
    colors[renumber[v]] = mesh.colors[v];
  }
  mesh.positions = std::move(positions);
  mesh.normals = std::move(normals);
  mesh.colors = std::move(colors);
}

}  // namespace

AIL_REGISTER_COMPONENT(Terrain, Behaviour) {
  f.Add("relief", &Terrain::relief);
  f.Add("colours", &Terrain::colours);
  f.Add("chunkCells", &Terrain::chunkCells, FieldRange{4, 256});
}

bool FieldCodec<TerrainColours>::Read(const nlohmann::json& j, TerrainColours& out, FieldReadContext& ctx) {
  using scenery::Optional;
  // Reading goes into a fresh record that reaches `out` only at the end: a failure leaves `out`
  // untouched, and an absent key gets the struct's default, not the value `out` held before.
  // Colours are read as three numbers and get their alpha of 1 below.
  TerrainColours c;
  glm::vec3 seabed = c.seabed, sand = c.sand, grass = c.grass, forest = c.forest, rock = c.rock, snow = c.snow;
  if (!scenery::OnlyKeys(j, {"seabed", "sand", "grass", "forest", "rock", "snow", "sandLevel", "forestLevel",
                             "snowLevel", "rockSlope", "patchwork"}, ctx) ||
      !Optional(j, "seabed", seabed, ctx) || !Optional(j, "sand", sand, ctx) || !Optional(j, "grass", grass, ctx) ||
      !Optional(j, "forest", forest, ctx) || !Optional(j, "rock", rock, ctx) || !Optional(j, "snow", snow, ctx) ||
      !Optional(j, "sandLevel", c.sandLevel, ctx) || !Optional(j, "forestLevel", c.forestLevel, ctx) ||
      !Optional(j, "snowLevel", c.snowLevel, ctx) || !Optional(j, "rockSlope", c.rockSlope, ctx) ||
      !Optional(j, "patchwork", c.patchwork, ctx))
    return false;
  c.seabed = glm::vec4(seabed, 1);
  c.sand = glm::vec4(sand, 1);
  c.grass = glm::vec4(grass, 1);
  c.forest = glm::vec4(forest, 1);
  c.rock = glm::vec4(rock, 1);
  c.snow = glm::vec4(snow, 1);
  out = c;
  return true;
}

// The keys must stay the ones Read lists, since it refuses unknown ones. Alpha is dropped because
// Read supplies it.
nlohmann::json FieldCodec<TerrainColours>::Write(const TerrainColours& v, const FieldWriteContext&) {
  auto rgb = [](const glm::vec4& c) { return nlohmann::json{c.r, c.g, c.b}; };
  return {{"seabed", rgb(v.seabed)}, {"sand", rgb(v.sand)}, {"grass", rgb(v.grass)}, {"forest", rgb(v.forest)},
          {"rock", rgb(v.rock)}, {"snow", rgb(v.snow)}, {"sandLevel", v.sandLevel}, {"forestLevel", v.forestLevel},
          {"snowLevel", v.snowLevel}, {"rockSlope", v.rockSlope}, {"patchwork", v.patchwork}};
}

float Terrain::Sample(int i, int j) const {
  const int n = relief.samples;
  // Clamping repeats the border samples, so NormalAt may ask for neighbours one step off the grid.
  i = std::clamp(i, 0, n - 1);
  j = std::clamp(j, 0, n - 1);
  return heights_[static_cast<size_t>(j) * n + i];
}

glm::vec3 Terrain::NormalAt(int i, int j) const {
  // Central differences over two cells. With 50 m cells and ground rising 10 m per cell along x,
  // dx is 20, the vector is (-20, 100, 0) and its normalised y is 0.98, a slope of 0.02.
  const float dx = Sample(i + 1, j) - Sample(i - 1, j), dz = Sample(i, j + 1) - Sample(i, j - 1);
  return glm::normalize(glm::vec3(-dx, 2.0f * relief.cellSize, -dz));
}

float Terrain::HeightAt(float x, float z) const {
  // Before OnCreate there are no samples to read.
  if (heights_.empty()) return relief.edgeHeight;
  const glm::vec3 origin = transform().position();
  const float u = (x - origin.x + halfSize()) / relief.cellSize, v = (z - origin.z + halfSize()) / relief.cellSize;
  const int n = relief.samples;
  if (u < 0 || v < 0 || u > n - 1 || v > n - 1) return relief.edgeHeight;
  // A point exactly on the last row or column is still on the grid. With 129 samples u = 128 gives
  // i = 127 and fu = 1, so i + 1 stays a real sample.
  const int i = std::min(static_cast<int>(u), n - 2), j = std::min(static_cast<int>(v), n - 2);
  const float fu = u - i, fv = v - j;
  const float a = Sample(i, j), b = Sample(i + 1, j), c = Sample(i, j + 1), d = Sample(i + 1, j + 1);
  // Blends along x on both rows, then along z between them: corners 10, 20, 30, 40 at fu = fv =
  // 0.5 give 15 and 35, then 25. Samples are relative to the object, hence origin.y.
  return origin.y + (a + (b - a) * fu) + ((c + (d - c) * fu) - (a + (b - a) * fu)) * fv;
}

float Terrain::SlopeAt(float x, float z) const {
  const float e = relief.cellSize;
  // Looks one cell to each side, the same spacing as NormalAt, but around any point and not just a
  // sample.
  const float dx = HeightAt(x + e, z) - HeightAt(x - e, z), dz = HeightAt(x, z + e) - HeightAt(x, z - e);
  return 1.0f - glm::normalize(glm::vec3(-dx, 2.0f * e, -dz)).y;
}

glm::vec4 Terrain::ColourAt(float h, float slope, glm::vec2 p) const {
  const TerrainColours& c = colours;
  glm::vec4 out;
  if (h < 0.0f) {
    // Pure sand at the waterline, pure seabed from 25 m down.
    out = glm::mix(c.sand, c.seabed, Smooth(-h / 25.0f));
  } else {
    glm::vec4 land = glm::mix(c.grass, c.forest, Smooth((h - c.forestLevel) / 80.0f));
    // Fields and meadows: big square patches of lighter and darker cover on the low land.
    const float patch = CellHash(static_cast<int>(std::floor(p.x / 260.0f)), static_cast<int>(std::floor(p.y / 190.0f)));
    // The hash becomes -1..1, so a patchwork of 0.12 scales the cover by 0.88 to 1.12. The effect
    // fades out over the 60 m above forestLevel.
    land *= 1.0f + c.patchwork * (patch * 2.0f - 1.0f) * (1.0f - Smooth((h - c.forestLevel) / 60.0f));
    // The order matters, as each blend covers the one before: sand, land, rock, snow. With the
    // default levels bare rock is complete at a slope of 0.40, and snow is complete at 1020 m but
    // thins from a slope of 0.5 and is gone at 0.7, leaving the rock showing.
    out = glm::mix(c.sand, land, Smooth((h - c.sandLevel) / 3.0f));
    out = glm::mix(out, c.rock, Smooth((slope - c.rockSlope) / 0.12f));
    out = glm::mix(out, c.snow, Smooth((h - c.snowLevel) / 120.0f) * (1.0f - Smooth((slope - 0.5f) / 0.2f)));
  }
  // Small-scale mottling: the eye reads height and speed from it.
  const float mottle = 0.86f + 0.28f * PerlinNoise(p.x / 75.0f, p.y / 75.0f);
  out *= mottle;
  // The brightness factors above scaled alpha too.
  out.a = 1.0f;
  return out;
}

std::shared_ptr<Mesh> Terrain::PatchMesh(int i0, int j0, int span, int step) const {
  const int cells = relief.samples - 1;
  const int i1 = std::min(i0 + span, cells), j1 = std::min(j0 + span, cells);
  step = std::max(1, std::min({step, i1 - i0, j1 - j0}));
  auto mesh = std::make_shared<Mesh>();
  const float half = halfSize();
  auto vertex = [&](int i, int j, float drop) {
    const glm::vec3 p{i * relief.cellSize - half, Sample(i, j), j * relief.cellSize - half};
    const glm::vec3 normal = NormalAt(i, j);
    mesh->positions.push_back(p - glm::vec3(0, drop, 0));
    mesh->normals.push_back(normal);
    mesh->colors.push_back(ColourAt(p.y, 1.0f - normal.y, {p.x, p.z}));
    return static_cast<uint32_t>(mesh->positions.size() - 1);
  };
  // Sample columns and rows of this level; the chunk's last row and column always included.
  std::vector<int> is, js;
  for (int i = i0; i < i1; i += step) is.push_back(i);
  is.push_back(i1);
  for (int j = j0; j < j1; j += step) js.push_back(j);
  js.push_back(j1);
  const uint32_t w = static_cast<uint32_t>(is.size());
  for (int j : js)
    for (int i : is) vertex(i, j, 0.0f);
  // The sea is opaque: a triangle wholly deep under it never shows, and is left out.
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh->positions;
    if (std::max({p[a].y, p[b].y, p[c].y}) >= -kHiddenDepth) mesh->indices.insert(mesh->indices.end(), {a, b, c});
  };
  for (uint32_t r = 0; r + 1 < js.size(); ++r)
    for (uint32_t c = 0; c + 1 < w; ++c) {
      const uint32_t a = r * w + c, b = a + 1, cc = a + w, d = cc + 1;
      // Counter-clockwise seen from above (+y) in the left-handed world: a, b, c and b, d, c.
      triangle(a, b, cc);
      triangle(b, d, cc);
    }
  // Skirts: a strip hanging from every edge hides the cracks where a neighbour is drawn at another
  // level of detail. Each faces out of its chunk: a crack seen from one side shows the skirt of the
  // chunk across it, so the inward face is never needed.
  const float drop = 4.0f * relief.cellSize * step;
  const uint32_t h = static_cast<uint32_t>(js.size());
  // Along an edge: the k-th top vertex is first + k × stride, standing on sample (i, j) of `at(k)`;
  // `flip` turns the winding for the edges whose outward side is the other one.
  auto skirt = [&](uint32_t first, uint32_t stride, uint32_t count, bool flip, auto at) {
    uint32_t low0 = vertex(at(0).x, at(0).y, drop);
    for (uint32_t k = 1; k < count; ++k) {
      const uint32_t top0 = first + (k - 1) * stride, top1 = top0 + stride;
      const uint32_t low1 = vertex(at(k).x, at(k).y, drop);
      if (flip) {
        triangle(top0, low0, top1);
        triangle(top1, low0, low1);
      } else {
        triangle(top0, top1, low0);
        triangle(top1, low1, low0);
      }
      low0 = low1;
    }
  };
  skirt(0, 1, w, true, [&](uint32_t k) { return glm::ivec2(is[k], js.front()); });
  skirt((h - 1) * w, 1, w, false, [&](uint32_t k) { return glm::ivec2(is[k], js.back()); });
  skirt(0, w, h, false, [&](uint32_t k) { return glm::ivec2(is.front(), js[k]); });
  skirt(w - 1, w, h, true, [&](uint32_t k) { return glm::ivec2(is.back(), js[k]); });
  DropUnusedVertices(*mesh);
  mesh->CompleteAttributes();
  mesh->RecalculateBounds();
  return mesh;
}

MeshRenderer* Terrain::AddPatchRenderer(const char* name, std::shared_ptr<Mesh> mesh) {
  GameObject* o = engine().CreateObject(name, &transform());
  o->SetLayer(layer::kGround);
  auto* renderer = o->AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = scenery::VertexColourMaterial(engine().assets());
  return renderer;
}

void Terrain::BuildChunk(int ci, int cj) {
  Chunk chunk;
  for (size_t level = 0; level < chunk.levels.size(); ++level)
    chunk.levels[level] = PatchMesh(ci * chunkCells, cj * chunkCells, chunkCells, 1 << level);
  chunk.renderer = AddPatchRenderer("Chunk", chunk.levels[0]);
  // The middle of its square (its mesh may be empty: all under the sea).
  const int cells = relief.samples - 1;
  auto middle = [&](int first) { return 0.5f * (first + std::min(first + chunkCells, cells)); };
  chunk.center = transform().TransformPoint(
      {middle(ci * chunkCells) * relief.cellSize - halfSize(), 0.0f, middle(cj * chunkCells) * relief.cellSize - halfSize()});
  chunks_.push_back(std::move(chunk));
}

// Away from the camera neighbouring chunks share a level of detail, and each would be a draw of its
// own for a few hundred triangles: a block of them is then drawn as one mesh of that detail.
void Terrain::BuildBlocks(int chunks) {
  for (int bj = 0; bj < chunks; bj += kBlockChunks)
    for (int bi = 0; bi < chunks; bi += kBlockChunks) {
      Block block;
      for (int cj = bj; cj < std::min(bj + kBlockChunks, chunks); ++cj)
        for (int ci = bi; ci < std::min(bi + kBlockChunks, chunks); ++ci)
          block.chunks[block.count++] = static_cast<size_t>(cj * chunks + ci);
      if (block.count < 2) continue;
      for (size_t level = 1; level < block.levels.size(); ++level)
        block.levels[level] = PatchMesh(bi * chunkCells, bj * chunkCells, kBlockChunks * chunkCells, 1 << level);
      MeshRenderer* renderer = AddPatchRenderer("Block", block.levels.back());
      renderer->enabled = false;
      block.renderer = renderer;
      blocks_.push_back(block);
    }
}

void Terrain::OnSceneStart() {
  auto* renderer = engine().system<RenderSystem>();
  // Looked up only here. Without a camera OnFrame returns early and the chunks keep the finest
  // mesh they were built with.
  if (Camera* camera = renderer ? renderer->mainCamera() : nullptr) camera_ = &camera->gameObject();
}

void Terrain::OnFrame() {
  GameObject* camera = camera_.get();
  if (!camera) return;
  const glm::vec3 eye = camera->transform().position();
  for (Chunk& c : chunks_) {
    MeshRenderer* renderer = c.renderer.get();
    if (!renderer) continue;
    // Across the ground: height does not bring a chunk nearer in detail, it only shows more of it.
    const float d = glm::length(glm::vec2(eye.x - c.center.x, eye.z - c.center.z));
    c.level = static_cast<size_t>(std::count_if(kDetailDistances.begin(), kDetailDistances.end(),
                                                [d](float limit) { return d >= limit; }));
    if (renderer->mesh != c.levels[c.level]) renderer->mesh = c.levels[c.level];
    renderer->enabled = true;
  }
  for (const Block& b : blocks_) {
    MeshRenderer* renderer = b.renderer.get();
    if (!renderer) continue;
    // The finest level is near the camera, where a chunk's own culling is worth its draw.
    const size_t level = chunks_[b.chunks[0]].level;
    bool shared = level > 0;
    for (size_t k = 0; k < b.count; ++k) shared = shared && chunks_[b.chunks[k]].level == level;
    renderer->enabled = shared;
    if (!shared) continue;
    if (renderer->mesh != b.levels[level]) renderer->mesh = b.levels[level];
    for (size_t k = 0; k < b.count; ++k)
      if (MeshRenderer* r = chunks_[b.chunks[k]].renderer.get()) r->enabled = false;
  }
}

void Terrain::OnCreate() {
  heights_ = MakeRelief(relief);
  const int n = relief.samples;
  const float half = halfSize();
  gameObject().SetLayer(layer::kGround);

  field_ = std::make_shared<HeightField>();
  field_->columns = field_->rows = n;
  field_->size = glm::vec2((n - 1) * relief.cellSize);
  field_->heights = heights_;
  GameObject* ground = engine().CreateObject("Ground", &transform());
  ground->SetLayer(layer::kGround);
  ground->transform().SetLocalPosition({-half, 0.0f, -half});
  auto* collider = ground->AddComponent<TerrainCollider>();
  collider->terrainData = field_;
  collider->RefreshShape();

  const int chunks = (n - 1 + chunkCells - 1) / chunkCells;
  chunks_.reserve(static_cast<size_t>(chunks) * chunks);
  for (int cj = 0; cj < chunks; ++cj)
    for (int ci = 0; ci < chunks; ++ci) BuildChunk(ci, cj);
  BuildBlocks(chunks);
}

}  // namespace ail
