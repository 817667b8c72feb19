#include "platform/render/null/NullBackend.h"

#include "platform/render/Mesh.h"

namespace ail {

void NullBackend::DrawMesh(const Mesh& mesh, const Material&, const glm::mat4&) {
  ++current_.meshes;
  current_.triangles += static_cast<long long>(mesh.triangleCount());
}

}  // namespace ail
