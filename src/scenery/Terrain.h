#pragma once
// A theatre's land: a height field generated from its relief settings when the object is created,
// drawn as square chunks (each culled on its own) coloured by height, slope and patchy variation,
// and solid on the ground layer through a terrain collider. Each chunk has four levels of detail
// (every sample, every second, fourth or eighth), chosen each frame by its distance from the camera;
// skirts along the chunk edges hide the cracks between levels. Away from the camera, a block of
// 2 x 2 chunks at one level is drawn as one mesh. Land deep under the sea is not drawn at all.
// The object stands at the grid's centre; the sea (y = 0) is the Theatre's.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "scenery/TerrainRelief.h"

namespace ail {

struct HeightField;
class Mesh;
class MeshRenderer;

struct TerrainColours {
  glm::vec4 seabed{0.10f, 0.22f, 0.26f, 1.0f};   // deep water's floor
  glm::vec4 sand{0.80f, 0.74f, 0.55f, 1.0f};
  glm::vec4 grass{0.36f, 0.52f, 0.25f, 1.0f};
  glm::vec4 forest{0.20f, 0.35f, 0.17f, 1.0f};  // high ground's cover
  glm::vec4 rock{0.47f, 0.44f, 0.40f, 1.0f};
  glm::vec4 snow{0.93f, 0.95f, 0.98f, 1.0f};
  float sandLevel = 5;       // m: beaches up to here
  float forestLevel = 120;   // m: grass darkens into forest above
  float snowLevel = 900;     // m
  float rockSlope = 0.28f;   // 1 - normal.y: steeper is bare rock
  float patchwork = 0.12f;   // strength of field-like patches on low land (0: none)
};

template <>
struct FieldCodec<TerrainColours> {
  static bool Read(const nlohmann::json& j, TerrainColours& out, FieldReadContext& ctx);
  static nlohmann::json Write(const TerrainColours& v, const FieldWriteContext& ctx);
};

class Terrain : public Behaviour {
  AIL_COMPONENT(Terrain)

 public:
  TerrainReliefSettings relief;
  TerrainColours colours;
  int chunkCells = 32;  // cells per chunk side: one draw and one cull test each

  static constexpr int kLevels = 4;
  // m across the ground beyond which each coarser level is drawn: far off, the finer levels'
  // triangles are slivers a pixel high.
  static constexpr std::array<float, kLevels - 1> kDetailDistances{1200, 3000, 7000};
  // m under the sea's surface below which the land is never drawn (the sea is opaque, and its
  // waves are lower than this).
  static constexpr float kHiddenDepth = 4;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;

  // Ground height under a world point (bilinear between samples), the edge height off the grid.
  float HeightAt(float x, float z) const;
  // 1 - normal.y there: 0 flat, towards 1 for cliffs.
  float SlopeAt(float x, float z) const;
  float halfSize() const { return (relief.samples - 1) * 0.5f * relief.cellSize; }
  bool built() const { return !heights_.empty(); }
  // The land's colour at a world point of that height and slope, for scenery standing on it.
  glm::vec4 ColourAt(float height, float slope, glm::vec2 p) const;

 private:
  float Sample(int i, int j) const;
  glm::vec3 NormalAt(int i, int j) const;
  void BuildChunk(int ci, int cj);
  void BuildBlocks(int chunks);
  // The land over `span` cells from sample (i0, j0), every `step`-th sample, with its skirts.
  std::shared_ptr<Mesh> PatchMesh(int i0, int j0, int span, int step) const;
  MeshRenderer* AddPatchRenderer(const char* name, std::shared_ptr<Mesh> mesh);

  struct Chunk {
    Ref<MeshRenderer> renderer;
    glm::vec3 center{0.0f};  // world
    std::array<std::shared_ptr<Mesh>, kLevels> levels;
    size_t level = 0;  // the one drawn this frame
  };
  std::vector<Chunk> chunks_;
  static constexpr int kBlockChunks = 2;  // chunks along a block's side
  struct Block {
    Ref<MeshRenderer> renderer;  // drawn instead of its chunks while all are at one level
    std::array<std::shared_ptr<Mesh>, kLevels> levels;  // none at the finest
    std::array<size_t, kBlockChunks * kBlockChunks> chunks{};
    size_t count = 0;
  };
  std::vector<Block> blocks_;
  Ref<GameObject> camera_;
  std::vector<float> heights_;
  std::shared_ptr<HeightField> field_;
};

}  // namespace ail
