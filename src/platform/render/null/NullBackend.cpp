/*
 * Tallies draw calls and triangles in current_, which EndFrame swaps with last_ for readers.
 * Recorded calls hold pointers to the caller's meshes and materials, so those must outlive any
 * reading of them, while dynamic geometry is copied.
 */
#include "platform/render/null/NullBackend.h"

#include "platform/render/Mesh.h"

namespace ail {

void NullBackend::BeginFrame() {
  current_.counts = {};
  current_.meshes.clear();
  // Only the count is reset: the entries stay, so their vertex and index storage is reused by
  // later frames.
  current_.dynamicUsed = 0;
}

void NullBackend::DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4&, int decalLayer) {
  ++current_.counts.meshes;
  current_.counts.triangles += static_cast<long long>(mesh.triangleCount());
  if (recording_) current_.meshes.push_back({&mesh, &material, decalLayer});
}

void NullBackend::DrawDynamic(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices,
                              const Material& material) {
  ++current_.counts.dynamicBatches;
  current_.counts.triangles += static_cast<long long>(indices.size() / 3);
  if (!recording_) return;
  if (current_.dynamicUsed == current_.dynamic.size()) current_.dynamic.emplace_back();
  DynamicCall& call = current_.dynamic[current_.dynamicUsed++];
  call.material = &material;
  call.vertices.assign(vertices.begin(), vertices.end());
  call.indices.assign(indices.begin(), indices.end());
}

}  // namespace ail
