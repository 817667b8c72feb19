#pragma once
// A scroll view: its own rect is the viewport (children are clipped to it); `content` is dragged
// inside it along the enabled axes. After a drag the content keeps the drag's velocity and slows by
// decelerationRate per second (inertia); Elastic lets it be pulled past the edges and springs back
// over about `elasticity` seconds, Clamped stops at the edges. velocity is in canvas units per
// second, so the theatre carousel can snap from its sign and size.
#include <functional>
#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace ail::ui {

enum class MovementType {
  Unrestricted,  // 0
  Elastic,       // 1
  Clamped,       // 2
};

class ScrollRect : public Behaviour, public DragHandler {
  AIL_COMPONENT(ScrollRect)
 public:
  Ref<RectTransform> content;  // a child of the scroll view (or of a child filling it), unscaled
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds
  bool inertia = true;
  float decelerationRate = 0.135f; // velocity kept after one second
  bool clip = true;
  glm::vec2 velocity{0.0f};        // canvas units per second

  std::function<void()> onBeginDrag;
  std::function<void()> onEndDrag;

  bool dragging() const { return dragging_; }
  // 0..1 along each axis: 0 shows the content's left (bottom) end, 1 its right (top) end.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);

  // Inertia and elasticity for one frame of `dt` seconds (after the pointer routing).
  void UpdateMotion(float dt);

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 private:
  struct Bounds {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
  };
  bool GetBounds(Bounds& view, Bounds& contentBounds) const;  // in the scroll view's local space
  // How far the content must move (with `delta` applied) to be back inside the viewport.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 p);

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 prevContentPosition_{0.0f};
};

}  // namespace ail::ui
