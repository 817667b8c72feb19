#pragma once
// Turns widget geometry into the 2D draw list. Widgets give points in their own local space (canvas
// units about the pivot, y up); the builder maps them to window pixels (y down) and merges
// consecutive triangles with the same image and clip rectangle into one batch.
#include <glm/mat3x3.hpp>
#include <span>

#include "platform/render/DrawList2D.h"

namespace ail::ui {

class UiMeshBuilder {
 public:
  void Begin(DrawList2D& out, float windowHeight);
  // Local-to-canvas transform, the canvas's pixels per unit and the clip rectangle (window pixels
  // x, y, w, h from the top left; w 0: none) for the widget about to add geometry.
  void SetWidget(const glm::mat3& localToCanvas, float pixelsPerUnit, const glm::vec4& clipPixels);

  // A convex polygon as a fan around points[0].
  void AddFan(const ail::Image* image, std::span<const glm::vec2> points, std::span<const glm::vec2> uvs, uint32_t color);
  // An axis-aligned quad in local space; uvTopLeft belongs to the (min.x, max.y) corner.
  void AddQuad(const ail::Image* image, glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
               uint32_t color);
  // A quad given in window pixels directly (debug labels).
  void AddPixelQuad(const ail::Image* image, glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uvTopLeft,
                    glm::vec2 uvBottomRight, uint32_t color);

 private:
  uint32_t PushVertex(glm::vec2 local, glm::vec2 uv, uint32_t color);
  void PushTriangles(const ail::Image* image, uint32_t first, uint32_t count);

  DrawList2D* out_ = nullptr;
  float windowHeight_ = 0.0f;
  glm::mat3 toPixels_{1.0f};
  glm::vec4 clip_{0.0f};
};

}  // namespace ail::ui
