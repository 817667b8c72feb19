#pragma once
// A ribbon left behind a moving object (vapour trails off wing tips): a point is added whenever
// the object has moved `minVertexDistance`, points older than `time` are dropped, and the ribbon
// faces the camera, narrowing and fading from the object to the oldest point. Points live in a
// fixed ring, so a trail never allocates after activation.
#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/core/ComponentDecl.h"
#include "platform/render/Material.h"
#include "platform/render/RenderComponent.h"

namespace ail {

class TrailRenderer : public RenderComponent {
  AIL_COMPONENT(TrailRenderer)
 public:
  static constexpr int kMaxPoints = 128;
  float time = 2.0f;               // s a point lives
  float startWidth = 0.6f;         // m at the object
  float endWidth = 0.0f;           // m at the oldest point
  glm::vec4 startColor{1.0f, 1.0f, 1.0f, 0.7f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 2.0f;  // m
  bool emitting = true;
  std::shared_ptr<Material> material;  // none: soft white, alpha blended

  void Clear() { count_ = 0; }
  int pointCount() const { return count_; }

  void Advance(float dt) override;
  void Collect(RenderQueue& queue) const override;

 private:
  struct Point {
    glm::vec3 position;
    float age;  // s
  };
  const Point& At(int i) const { return points_[static_cast<size_t>((head_ - i + kMaxPoints) % kMaxPoints)]; }

  std::array<Point, kMaxPoints> points_{};  // At(0) is the newest
  int head_ = 0;
  int count_ = 0;
};

}  // namespace ail
