#pragma once
// Base of the widgets that draw (Image, Text). A graphic with raycastTarget takes the touches that
// land on it: they go to the nearest Selectable or scroll view above it in the tree, and never to
// widgets drawn below. The drawn colour is `color` times the tint that a Selectable or Toggle
// sets from its state.
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"

namespace ail::ui {

class Font;
class UiMeshBuilder;

struct DrawContext {
  UiMeshBuilder& mesh;
  Font* font = nullptr;         // null when no font could be opened: text is not drawn
  float pixelsPerUnit = 1.0f;   // window pixels per canvas unit
};

class Graphic : public Behaviour {
  AIL_COMPONENT(Graphic)
 public:
  Color color{1.0f};
  bool raycastTarget = true;

  const Color& tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  Color drawColor() const { return color * tint_; }

  // Adds this graphic's triangles for its layout rect (local units about the pivot).
  virtual void Draw(DrawContext& ctx, const Rect& rect) = 0;

 private:
  Color tint_{1.0f};
};

}  // namespace ail::ui
