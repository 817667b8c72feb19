/*
 * Builds the Bullet shape of a mesh collider, either the convex hull of the vertices or the exact
 * triangle surface, and approximates its volume and inertia. CreateShape gives null when there is
 * no mesh or when the mesh fails validation, and only the latter is logged. Volume and
 * InertiaPerMass both work from the scaled bounding box found by MeshBounds, so a hollow or
 * slanted mesh counts as a full box.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

namespace {

// The triangle surface keeps the mesh it reads alive (Bullet reads the arrays in place).
struct MeshData {
  std::shared_ptr<const CollisionMesh> mesh;
  btTriangleIndexVertexArray arrays;
  // Members initialise in declaration order, so `mesh` is set before `arrays` takes pointers into
  // it. There must be at least one vertex.
  explicit MeshData(std::shared_ptr<const CollisionMesh> m)
      : mesh(std::move(m)),
        arrays(static_cast<int>(mesh->indices.size() / 3),
               const_cast<int*>(reinterpret_cast<const int*>(mesh->indices.data())), 3 * static_cast<int>(sizeof(uint32_t)),
               static_cast<int>(mesh->vertices.size()), const_cast<btScalar*>(&mesh->vertices[0].x),
               static_cast<int>(sizeof(glm::vec3))) {}
};

// MeshData is the first base, so the arrays exist before Bullet builds its tree from them and
// outlive the shape on destruction.
struct TriangleSurface : MeshData, btBvhTriangleMeshShape {
  explicit TriangleSurface(std::shared_ptr<const CollisionMesh> m)
      : MeshData(std::move(m)), btBvhTriangleMeshShape(&arrays, true) {}
};

void MeshBounds(const CollisionMesh& mesh, const glm::vec3& scale, glm::vec3& size) {
  glm::vec3 lo(mesh.vertices.front()), hi(lo);
  for (const glm::vec3& v : mesh.vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // A mirrored axis still has a positive extent: 2 m scaled by -3 gives 6 m.
  size = glm::abs((hi - lo) * scale);
}

}  // namespace

AIL_REGISTER_COMPONENT(MeshCollider, Collider) {
  f.Add("sharedMesh", &MeshCollider::sharedMesh);
  f.Add("convex", &MeshCollider::convex_);
}

void MeshCollider::SetConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  RefreshShape();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
  if (!sharedMesh) return nullptr;
  std::string error;
  if (!sharedMesh->Valid(&error)) {
    LogError("physics", "MeshCollider on \"{}\": {}; the collider is left out", name(), error);
    return nullptr;
  }
  std::unique_ptr<btCollisionShape> shape;
  if (convex_) {
    // Bullet copies the hull's points, so this shape need not hold on to the mesh.
    shape = std::make_unique<btConvexHullShape>(&sharedMesh->vertices[0].x, static_cast<int>(sharedMesh->vertices.size()),
                                                static_cast<int>(sizeof(glm::vec3)));
  } else {
    shape = std::make_unique<TriangleSurface>(sharedMesh);
  }
  if (scale != glm::vec3(1.0f)) shape->setLocalScaling(ToBt(scale));
  return shape;
}

float MeshCollider::Volume(const glm::vec3& scale) const {
  if (!sharedMesh || sharedMesh->vertices.empty()) return 0.0f;
  glm::vec3 s;
  MeshBounds(*sharedMesh, scale, s);
  return s.x * s.y * s.z;
}

glm::vec3 MeshCollider::InertiaPerMass(const glm::vec3& scale) const {
  if (!sharedMesh || sharedMesh->vertices.empty()) return glm::vec3(0.0f);
  glm::vec3 s;
  MeshBounds(*sharedMesh, scale, s);  // as its bounding box
  const glm::vec3 q = s * s;
  // Solid box formula per kilogram: a 2 x 2 x 2 box gives (4 + 4) / 12 = 0.667 on each axis.
  return glm::vec3(q.y + q.z, q.x + q.z, q.x + q.y) / 12.0f;
}

}  // namespace ail
