#pragma once
// A value between minValue and maxValue set by dragging along the slider. The finger's position
// along the track (the parent rect of the handle or fill, else the slider's own rect) gives the
// value at once when it comes down and while it moves. The fill rect's anchors and the handle's
// anchors follow the value; onValueChanged follows every change.
#include <functional>

#include "platform/ui/Selectable.h"

namespace ail::ui {

enum class SliderDirection {
  LeftToRight,  // 0
  RightToLeft,  // 1
  BottomToTop,  // 2
  TopToBottom,  // 3
};

class Slider : public Selectable, public DragHandler {
  AIL_COMPONENT(Slider)
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  std::function<void(float)> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  // Moves the fill and handle anchors to the value (before each layout).
  void UpdateVisuals();

  float dragThresholdPixels() const override { return 0.0f; }
  void OnBeginDrag(const PointerEvent& e) override { SetFromPointer(e); }
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e); }
  void OnEndDrag(const PointerEvent&) override {}

 protected:
  void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e); }

 private:
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEvent& e);
  float value_ = 0.0f;  // scene data sets it as "value"
};

}  // namespace ail::ui
