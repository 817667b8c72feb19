#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ail {

void RenderQueue::Reset(const CameraView& view) {
  view_ = &view;
  opaque_.clear();
  transparent_.clear();
  backdrop_.clear();
  dynamic_.clear();
  transparentOrder_.clear();
  vertices_.clear();
  indices_.clear();
  open_ = false;
  culled_ = 0;
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, float distance,
                          int decalLayer, DrawReach reach) {
  // A lost object (NaN pose) must not break the sort's ordering: it counts as at the camera.
  if (!(distance >= 0.0f)) distance = 0.0f;
  if (!(reach.nearest >= 0.0f)) reach.nearest = 0.0f;
  (material.blend == BlendMode::Opaque ? opaque_ : transparent_)
      .push_back({&mesh, &material, model, distance, decalLayer, reach});
}

void RenderQueue::AddBackdrop(const Mesh& mesh, const Material& material, const glm::mat4& model) {
  backdrop_.push_back({&mesh, &material, model});
}

void RenderQueue::BeginDynamic(const Material& material, float distance) {
  if (open_) EndDynamic();
  if (!(distance >= 0.0f)) distance = 0.0f;
  // Joining is possible only while the last batch's indices end where the array ends, so that its
  // range can simply grow. The joined batch sorts by the nearer of the two distances.
  if (!dynamic_.empty() && dynamic_.back().material == &material &&
      dynamic_.back().firstIndex + dynamic_.back().indexCount == indices_.size()) {
    DynamicDraw& last = dynamic_.back();
    last.distance = std::min(last.distance, distance);
    open_ = true;
    return;
  }
  DynamicDraw d;
  d.material = &material;
  d.firstVertex = static_cast<uint32_t>(vertices_.size());
  d.firstIndex = static_cast<uint32_t>(indices_.size());
  d.distance = distance;
  dynamic_.push_back(d);
  open_ = true;
}

void RenderQueue::AddQuad(const DynamicVertex& a, const DynamicVertex& b, const DynamicVertex& c, const DynamicVertex& d) {
  if (!open_) return;
  // Indices count from the batch's first vertex, as the back end gets only the batch's slice of
  // vertices. With firstVertex 8 and 12 vertices stored, base is 4 and the quad becomes 4 5 6, 4 6
  // 7.
  const uint32_t base = static_cast<uint32_t>(vertices_.size()) - dynamic_.back().firstVertex;
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  vertices_.push_back(d);
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

void RenderQueue::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                          const glm::vec4& color) {
  AddQuad(DynamicVertex{a, color, {0, 1}}, DynamicVertex{b, color, {1, 1}}, DynamicVertex{c, color, {1, 0}},
          DynamicVertex{d, color, {0, 0}});
}

void RenderQueue::EndDynamic() {
  if (!open_) return;
  open_ = false;
  DynamicDraw& d = dynamic_.back();
  // Counted from the batch's start, so a joined batch covers its earlier quads as well. One that
  // got no quads is dropped and costs no draw call.
  d.vertexCount = static_cast<uint32_t>(vertices_.size()) - d.firstVertex;
  d.indexCount = static_cast<uint32_t>(indices_.size()) - d.firstIndex;
  if (d.indexCount == 0) dynamic_.pop_back();
}

void RenderQueue::Sort() {
  if (open_) EndDynamic();
  // Opaque draws go nearest first, so the depth test spares the pixels they hide from shading
  // (filling pixels is what a frame costs on a software rasteriser), yet keep each material's
  // draws together: the groups go by their nearest member, and front to back within a group.
  auto group = [](const MeshDraw& d) { return std::tuple(d.material->renderQueue, d.decalLayer, d.material->uid()); };
  std::sort(opaque_.begin(), opaque_.end(), [&](const MeshDraw& a, const MeshDraw& b) {
    return std::tuple(group(a), a.reach.nearest, a.mesh->uid()) < std::tuple(group(b), b.reach.nearest, b.mesh->uid());
  });
  for (size_t i = 0; i < opaque_.size(); ++i)
    opaque_[i].groupNearest = i > 0 && group(opaque_[i - 1]) == group(opaque_[i]) ? opaque_[i - 1].groupNearest
                                                                                   : opaque_[i].reach.nearest;
  std::sort(opaque_.begin(), opaque_.end(), [](const MeshDraw& a, const MeshDraw& b) {
    return std::tuple(a.material->renderQueue, a.decalLayer, a.groupNearest, a.material->uid(), a.reach.nearest, a.mesh->uid()) <
           std::tuple(b.material->renderQueue, b.decalLayer, b.groupNearest, b.material->uid(), b.reach.nearest, b.mesh->uid());
  });
  for (int i = 0; i < static_cast<int>(transparent_.size()); ++i) transparentOrder_.push_back(i);
  for (int i = 0; i < static_cast<int>(dynamic_.size()); ++i) transparentOrder_.push_back(-i - 1);
  // Ties keep the order of collection (the index breaks them), without stable_sort's buffer.
  auto key = [this](int i) {
    const Material* m = i >= 0 ? transparent_[i].material : dynamic_[-i - 1].material;
    const float d = i >= 0 ? transparent_[i].distance : dynamic_[-i - 1].distance;
    return std::tuple(m->renderQueue, -d, i >= 0 ? i : static_cast<int>(transparent_.size()) - i);
  };
  std::sort(transparentOrder_.begin(), transparentOrder_.end(), [&](int a, int b) { return key(a) < key(b); });
}

size_t RenderQueue::transparentAboveOpaque() const {
  // Seen from below a mesh, every ray through it rises on past it: an opaque thing behind it must
  // reach higher than the mesh's bottom and farther than its nearest point.
  const float eye = view_->position.y;
  auto nothingBehind = [&](const DrawReach& t) {
    return t.bottom > eye && std::none_of(opaque_.begin(), opaque_.end(), [&](const MeshDraw& o) {
             return o.reach.top >= t.bottom && o.reach.farthest >= t.nearest;
           });
  };
  size_t count = 0;
  while (count < transparentOrder_.size() && transparentOrder_[count] >= 0 &&
         nothingBehind(transparent_[static_cast<size_t>(transparentOrder_[count])].reach))
    ++count;
  return count;
}

}  // namespace ail
