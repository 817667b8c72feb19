/*
 * Writes widget polygons as vertices, indices and batches into a borrowed draw list. Begin has to
 * run first, since the other methods write through the pointer it stores. SetWidget then fixes the
 * matrix and clip for the geometry that follows, until the next call. AddQuad goes through AddFan,
 * and both AddFan and AddPixelQuad end in PushTriangles, which alone decides whether a batch grows
 * or a new one starts.
 */
#include "platform/ui/UiMeshBuilder.h"

#include <array>

namespace ail::ui {

void UiMeshBuilder::Begin(DrawList2D& out, float windowHeight) {
  // The list is not cleared here; the caller empties it and keeps it alive while geometry is
  // added.
  out_ = &out;
  windowHeight_ = windowHeight;
  toPixels_ = glm::mat3(1.0f);
  clip_ = glm::vec4(0.0f);
}

void UiMeshBuilder::SetWidget(const glm::mat3& localToCanvas, float pixelsPerUnit, const glm::vec4& clipPixels) {
  // Canvas (y up) to window pixels (y down): x' = s x, y' = H − s y.
  const glm::mat3 canvasToPixels(glm::vec3(pixelsPerUnit, 0, 0), glm::vec3(0, -pixelsPerUnit, 0),
                                 glm::vec3(0, windowHeight_, 1));
  // The right-hand matrix applies first. In a window 720 high at 2 pixels per unit, canvas (100,
  // 50) becomes pixel (200, 620).
  toPixels_ = canvasToPixels * localToCanvas;
  clip_ = clipPixels;
}

uint32_t UiMeshBuilder::PushVertex(glm::vec2 local, glm::vec2 uv, uint32_t color) {
  const glm::vec3 p = toPixels_ * glm::vec3(local, 1.0f);
  out_->vertices.push_back({glm::vec2(p), uv, color});
  return static_cast<uint32_t>(out_->vertices.size() - 1);
}

void UiMeshBuilder::PushTriangles(const ail::Image* image, uint32_t first, uint32_t count) {
  const uint32_t firstIndex = static_cast<uint32_t>(out_->indices.size());
  // n points give n - 2 triangles: four vertices starting at 10 give 10, 11, 12 and 10, 12, 13.
  for (uint32_t i = 1; i + 1 < count; ++i) {
    out_->indices.push_back(first);
    out_->indices.push_back(first + i);
    out_->indices.push_back(first + i + 1);
  }
  const uint32_t added = static_cast<uint32_t>(out_->indices.size()) - firstIndex;
  if (added == 0) return;
  auto& batches = out_->batches;
  // Only the last batch may grow, because joining an earlier one would change the draw order. Its
  // indices must also end exactly where the new ones begin, as a batch is a single contiguous
  // range.
  if (!batches.empty() && batches.back().image == image && batches.back().clip == clip_ && !batches.back().additive &&
      batches.back().firstIndex + batches.back().indexCount == firstIndex) {
    batches.back().indexCount += added;
  } else {
    batches.push_back({image, clip_, firstIndex, added, false});
  }
}

void UiMeshBuilder::AddFan(const ail::Image* image, std::span<const glm::vec2> points, std::span<const glm::vec2> uvs,
                           uint32_t color) {
  if (points.size() < 3) return;
  const uint32_t first = static_cast<uint32_t>(out_->vertices.size());
  // Each point reads the uv at the same index, so uvs must be at least as long as points.
  for (size_t i = 0; i < points.size(); ++i) PushVertex(points[i], uvs[i], color);
  PushTriangles(image, first, static_cast<uint32_t>(points.size()));
}

void UiMeshBuilder::AddQuad(const ail::Image* image, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft,
                            glm::vec2 uvBottomRight, uint32_t color) {
  // Corners run clockwise from the top left, and the uv array below must keep the same order or
  // the image is twisted.
  const std::array<glm::vec2, 4> p{glm::vec2(min.x, max.y), glm::vec2(max.x, max.y), glm::vec2(max.x, min.y),
                                   glm::vec2(min.x, min.y)};
  const std::array<glm::vec2, 4> uv{uvTopLeft, glm::vec2(uvBottomRight.x, uvTopLeft.y), uvBottomRight,
                                    glm::vec2(uvTopLeft.x, uvBottomRight.y)};
  AddFan(image, p, uv, color);
}

void UiMeshBuilder::AddPixelQuad(const ail::Image* image, glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uvTopLeft,
                                 glm::vec2 uvBottomRight, uint32_t color) {
  // The points bypass toPixels_, but the clip from the last SetWidget still applies through
  // PushTriangles.
  const uint32_t first = static_cast<uint32_t>(out_->vertices.size());
  out_->vertices.push_back({topLeft, uvTopLeft, color});
  out_->vertices.push_back({glm::vec2(bottomRight.x, topLeft.y), glm::vec2(uvBottomRight.x, uvTopLeft.y), color});
  out_->vertices.push_back({bottomRight, uvBottomRight, color});
  out_->vertices.push_back({glm::vec2(topLeft.x, bottomRight.y), glm::vec2(uvTopLeft.x, uvBottomRight.y), color});
  PushTriangles(image, first, 4);
}

}  // namespace ail::ui
