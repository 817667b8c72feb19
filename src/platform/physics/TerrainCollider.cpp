/*
 * Turns a height field into a Bullet terrain shape and supplies the centre, volume and inertia
 * that go with it. The shape shares ownership of the grid and is built in cell units, then
 * stretched to metres by its local scaling. Volume and inertia treat the terrain as a solid box
 * spanning its size and height range. Without terrain data there is no shape, and the other
 * results are zero.
 */
#include "platform/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

namespace {

// The height field keeps the grid it reads alive (Bullet reads the heights in place).
struct GridData {
  std::shared_ptr<const HeightField> grid;
  float low, high;
  explicit GridData(std::shared_ptr<const HeightField> g) : grid(std::move(g)), low(grid->minHeight()), high(grid->maxHeight()) {}
};

// GridData comes first among the bases, so the grid pointer and height range exist before Bullet's
// constructor reads them, and the grid is released only after the Bullet shape is destroyed.
struct Terrain : GridData, btHeightfieldTerrainShape {
  explicit Terrain(std::shared_ptr<const HeightField> g)
      : GridData(std::move(g)),
        btHeightfieldTerrainShape(grid->columns, grid->rows, grid->heights.data(), low, high, 1, false) {}
};

}  // namespace

AIL_REGISTER_COMPONENT(TerrainCollider, Collider) { f.Add("terrainData", &TerrainCollider::terrainData); }

glm::vec3 TerrainCollider::ShapeCenter() const {
  if (!terrainData) return glm::vec3(0.0f);
  // Bullet centres the grid on the middle of its box.
  return glm::vec3(0.5f * terrainData->size.x, 0.5f * (terrainData->minHeight() + terrainData->maxHeight()),
                   0.5f * terrainData->size.y);
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(const glm::vec3& scale) const {
  if (!terrainData) return nullptr;
  std::string error;
  if (!terrainData->Valid(&error)) {
    LogError("physics", "TerrainCollider on \"{}\": {}; the collider is left out", name(), error);
    return nullptr;
  }
  auto terrain = std::make_unique<Terrain>(terrainData);
  // N columns span N - 1 cells: 101 columns over 100 m make cells of 1 m.
  const float cellX = terrainData->size.x / static_cast<float>(terrainData->columns - 1);
  const float cellZ = terrainData->size.y / static_cast<float>(terrainData->rows - 1);
  terrain->setLocalScaling(btVector3(cellX * scale.x, scale.y, cellZ * scale.z));
  terrain->buildAccelerator();
  return terrain;
}

float TerrainCollider::Volume(const glm::vec3& scale) const {
  if (!terrainData) return 0.0f;
  return terrainData->size.x * scale.x * terrainData->size.y * scale.z *
         (terrainData->maxHeight() - terrainData->minHeight()) * scale.y;
}

glm::vec3 TerrainCollider::InertiaPerMass(const glm::vec3& scale) const {
  if (!terrainData) return glm::vec3(0.0f);
  const glm::vec3 s(terrainData->size.x * scale.x, (terrainData->maxHeight() - terrainData->minHeight()) * scale.y,
                    terrainData->size.y * scale.z);
  const glm::vec3 q = s * s;
  // Solid box formula about the centre: each axis takes the squares of the other two sides.
  return glm::vec3(q.y + q.z, q.x + q.z, q.x + q.y) / 12.0f;
}

}  // namespace ail
