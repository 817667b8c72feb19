/*
 * Drives one UI frame over a shared layout: Update builds it, lets touches and motion act on it,
 * builds it again and draws from the result. The second build is needed because callbacks,
 * scrolling and sliders can move or remove widgets after the first. Debug labels reuse the mesh
 * builder that Draw has set up, so AddDebugLabels must follow at least one Draw. On-demand layouts
 * go to a separate UiLayout.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/DebugGui.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontFile.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace ail::ui {

UiSystem::UiSystem() {
  std::string error;
  const std::string path = FindFontFile(error);
  // With no path, Open is skipped and the message from FindFontFile stays in error.
  if (!path.empty()) font_ = Font::Open(path, error);
  if (!font_) {
    fontError_ = error;
    LogWarning("ui", "{}; text will not be shown", error);
  }
}

UiSystem::UiSystem(std::unique_ptr<Font> font) : font_(std::move(font)) {
  if (!font_) fontError_ = "no font given";
}

void UiSystem::SetFrameInput(std::span<const Touch> touches, glm::vec2 windowSize) {
  // A span does not own its data, so the touches are copied for OnFrame to read later.
  touches_.assign(touches.begin(), touches.end());
  window_ = windowSize;
}

void UiSystem::OnFrame(Engine& engine) { Update(engine, touches_, window_, engine.time().unscaledDeltaTime); }

void UiSystem::Update(Engine& engine, std::span<const Touch> touches, glm::vec2 windowSize, float dt) {
  window_ = windowSize;
  layout_.Build(engine, windowSize);
  router_.Route(touches, layout_);
  for (const UiNode& node : layout_.nodes()) {
    // The list predates the callbacks that Route ran, so an object removed by one of them is still
    // in it.
    if (node.object->removed()) continue;
    if (auto* scroll = node.object->GetComponent<ScrollRect>(); scroll && scroll->enabled()) scroll->UpdateMotion(dt);
    if (auto* slider = node.object->GetComponent<Slider>()) slider->UpdateVisuals();
  }
  layout_.Build(engine, windowSize);
  Draw();
}

void UiSystem::LayOutCanvasOf(GameObject& widget) {
  Canvas* root = nullptr;
  // The walk goes on past the first canvas and overwrites root, so the outermost one wins, which
  // is the kind Build lays out.
  for (Transform* t = &widget.transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
  // Building into early_ leaves the node list that Update may be walking untouched.
  if (root) early_.BuildCanvas(*root, window_);
}

void UiSystem::Draw() {
  drawList_.Clear();
  mesh_.Begin(drawList_, window_.y);
  // Tints get a pass of their own, since a colour set after a graphic has been drawn would miss
  // this frame.
  for (const UiNode& node : layout_.nodes())
    if (auto* s = node.object->GetComponent<Selectable>()) s->ApplyTint();
  for (const UiNode& node : layout_.nodes()) {
    if (!node.graphic || !node.graphic->enabled()) continue;
    mesh_.SetWidget(node.toCanvas, node.pixelsPerUnit, layout_.ClipPixels(node));
    DrawContext ctx{mesh_, font_.get(), node.pixelsPerUnit};
    node.graphic->Draw(ctx, node.rect);
  }
}

void UiSystem::AddDebugLabels(const DebugGui& gui) {
  if (!font_) return;
  constexpr float kLabelSize = 14.0f;  // pixels
  TextLayoutSettings s;
  s.wrap = false;
  for (const DebugGui::Label& label : gui.labels()) {
    const uint32_t c = label.color;
    // Red sits in the lowest byte and alpha in the highest: 0xFF0000FF is opaque red.
    const Color color((c & 0xFF) / 255.0f, (c >> 8 & 0xFF) / 255.0f, (c >> 16 & 0xFF) / 255.0f, (c >> 24) / 255.0f);
    labelRuns_.assign(1, TextRun{label.text, TextStyle{color, kLabelSize, false}});
    labelLayout_.Build(labelRuns_, *font_, s);
    // Layout y is up from the label's top edge (the lines go below 0).
    glm::mat3 toWindow(1.0f);
    // Label positions count down from the top, and SetWidget flips y again: 30 in a 720-pixel
    // window becomes 690, then pixel row 30.
    toWindow[2] = glm::vec3(label.position.x, window_.y - label.position.y, 1.0f);
    mesh_.SetWidget(toWindow, 1.0f, glm::vec4(0.0f));
    for (const PlacedGlyph& g : labelLayout_.glyphs())
      mesh_.AddQuad(g.page, g.min, g.max, g.uvTopLeft, g.uvBottomRight, PackColor(g.color));
  }
}

bool UiSystem::IsPointerOverUi(glm::vec2 screenPixels) const {
  return layout_.modal() || layout_.Raycast(screenPixels) >= 0;
}

}  // namespace ail::ui
