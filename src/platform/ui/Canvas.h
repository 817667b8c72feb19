#pragma once
// The root of a widget tree. Its rectangle covers the window; its size in canvas units follows the
// reference resolution scaled to the window: scale = 2^lerp(log2(W / refW), log2(H / refH), match),
// canvas size = window / scale. match 0 keeps the reference width, 1 the reference height; the
// default 0.5 blends both, so a 19.5:9 phone and a 4:3 tablet both keep the 1280 x 720 layout
// readable. Canvases draw in sortingOrder (then creation order); later ones are on top.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"

namespace ail::ui {

class Canvas : public Component {
  AIL_COMPONENT(Canvas)
 public:
  glm::vec2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Window pixels per canvas unit.
  float ScaleFor(glm::vec2 windowSize) const;
};

// A modal layer: while its object is active, pointer input reaches only widgets drawn above the
// dialog's own object (its children and anything later); touches elsewhere are taken by the UI.
class Dialog : public Component {
  AIL_COMPONENT(Dialog)
};

}  // namespace ail::ui
