/*
 * Flattens the active canvas trees into one list of nodes, parents before children, so a forward
 * walk gives draw order and a backward walk finds the top-most hit. Build gathers and sorts the
 * root canvases, then Visit recurses through each tree and passes rectangle, matrix and clip down
 * by value, so siblings cannot affect each other. Raycast and ClipPixels work on the stored nodes
 * and window size, so they answer for the last pass.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

namespace ail::ui {

namespace {

// Translation to the pivot, rotation about z, then scale.
glm::mat3 LocalMatrix(glm::vec2 pivotPos, const Transform& t) {
  // Only the turn in the canvas plane is kept: the angle is read from where the x axis ends up, so
  // (0, 1, 0) gives 90 degrees.
  const glm::vec3 x = t.localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  const float angle = std::atan2(x.y, x.x);
  const float c = std::cos(angle), s = std::sin(angle);
  const glm::vec3 scale = t.localScale();
  glm::mat3 m(1.0f);
  // Columns are the images of the local axes. At 90 degrees and scale (2, 3), local (1, 0) lands
  // at the pivot plus (0, 2).
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
  m[2] = glm::vec3(pivotPos, 1.0f);
  return m;
}

bool InClip(const glm::vec4& clip, glm::vec2 p) { return p.x >= clip.x && p.y >= clip.y && p.x <= clip.z && p.y <= clip.w; }

}  // namespace

void UiLayout::Clear(glm::vec2 windowSize) {
  window_ = windowSize;
  nodes_.clear();
  canvases_.clear();
  modalStart_ = 0;
}

void UiLayout::VisitCanvas(Canvas& canvas) {
  const float scale = canvas.ScaleFor(window_);
  // Layout runs in canvas units: a window 1920 pixels wide at scale 1.5 gives a root 1280 units
  // wide.
  const Rect full{glm::vec2(0.0f), window_ / scale};
  Visit(canvas.gameObject(), full, glm::mat3(1.0f), true, false, glm::vec4(0.0f), scale);
}

void UiLayout::BuildCanvas(Canvas& canvas, glm::vec2 windowSize) {
  Clear(windowSize);
  VisitCanvas(canvas);
}

void UiLayout::Build(Engine& engine, glm::vec2 windowSize) {
  Clear(windowSize);
  engine.FindObjectsOfType(canvases_);
  // Nested canvases are laid out as part of their root's tree.
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [](Canvas* c) {
                                   // The search starts at the parent so that a canvas cannot be
                                   // taken for its own ancestor.
                                   const Transform* parent = c->transform().parent();
                                   return parent && parent->gameObject().GetComponentInParent<Canvas>();
                                 }),
                  canvases_.end());
  // Stable insertion sort: a handful of canvases, and std::stable_sort would allocate every frame.
  for (size_t i = 1; i < canvases_.size(); ++i)
    for (size_t j = i; j > 0 && canvases_[j]->sortingOrder < canvases_[j - 1]->sortingOrder; --j)
      std::swap(canvases_[j], canvases_[j - 1]);
  for (Canvas* canvas : canvases_) VisitCanvas(*canvas);
}

void UiLayout::Visit(GameObject& object, const Rect& parentRect, const glm::mat3& parentToCanvas, bool root,
                     bool clipped, glm::vec4 clip, float pixelsPerUnit) {
  // Returning here drops the whole subtree, so nothing below a switched-off or removed object is
  // drawn or hit.
  if (!object.activeSelf() || object.removed()) return;
  RectTransform* rt = object.GetComponent<RectTransform>();
  UiNode node;
  node.object = &object;
  node.graphic = object.GetComponent<Graphic>();
  node.pixelsPerUnit = pixelsPerUnit;
  node.clipped = clipped;
  node.clip = clip;
  if (root) {
    // The canvas covers the window; its origin is the bottom-left corner.
    node.rect = parentRect;
    node.toCanvas = glm::mat3(1.0f);
  } else {
    RectLayout layout;
    if (rt) {
      layout = rt->Layout(parentRect);
    } else {  // an object without a rect fills its parent
      // The centre serves as pivot: a 200 by 100 parent gives a local rectangle from (-100, -50)
      // to (100, 50).
      layout.pivotPos = parentRect.min + parentRect.size * 0.5f;
      layout.local = Rect{-parentRect.size * 0.5f, parentRect.size};
    }
    node.rect = layout.local;
    node.toCanvas = parentToCanvas * LocalMatrix(layout.pivotPos, object.transform());
  }
  if (rt) rt->SetLayoutResult(node.rect, node.toCanvas, pixelsPerUnit);
  // Read before the push, so the dialog's own node is the first one Raycast can reach. A later
  // dialog overwrites the index, and nodes visited after it stay reachable even outside its
  // subtree.
  if (object.GetComponent<Dialog>()) modalStart_ = nodes_.size();
  nodes_.push_back(node);

  if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->clip && scroll->enabled()) {
    // Children are clipped to the viewport's bounding box on the canvas.
    glm::vec2 lo(1e30f), hi(-1e30f);
    // Rotation can put any corner at an extreme, so all four are mapped: a 2 by 2 square turned 45
    // degrees needs a box about 2.83 wide.
    for (glm::vec2 corner : {node.rect.min, node.rect.max(), glm::vec2(node.rect.min.x, node.rect.max().y),
                             glm::vec2(node.rect.max().x, node.rect.min.y)}) {
      const glm::vec2 p = glm::vec2(node.toCanvas * glm::vec3(corner, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    glm::vec4 own(lo, hi);
    // Nested clips intersect: (0, 0, 100, 100) with (50, 20, 200, 80) leaves (50, 20, 100, 80).
    // Disjoint ones leave a maximum below the minimum, which InClip rejects for every point.
    clip = clipped ? glm::vec4(glm::max(glm::vec2(clip), lo), glm::min(glm::vec2(clip.z, clip.w), hi)) : own;
    clipped = true;
  }
  const Rect childParent = node.rect;
  const glm::mat3 toCanvas = node.toCanvas;
  for (Transform* child : object.transform().children())
    Visit(child->gameObject(), childParent, toCanvas, false, clipped, clip, pixelsPerUnit);
}

int UiLayout::Raycast(glm::vec2 screen) const {
  // The test sees i before the decrement, so the unsigned index cannot wrap: 5 nodes with
  // modalStart_ 2 are tried as 4, 3, 2.
  for (size_t i = nodes_.size(); i-- > modalStart_;) {
    const UiNode& n = nodes_[i];
    if (!n.graphic || !n.graphic->raycastTarget || !n.graphic->enabled()) continue;
    const glm::vec2 p = screen / n.pixelsPerUnit;
    if (n.clipped && !InClip(n.clip, p)) continue;
    // Taking the point back into local space lets a rotated or scaled widget be tested against its
    // plain rectangle.
    const glm::vec2 local = glm::vec2(glm::inverse(n.toCanvas) * glm::vec3(p, 1.0f));
    if (n.rect.Contains(local)) return static_cast<int>(i);
  }
  return -1;
}

glm::vec4 UiLayout::ClipPixels(const UiNode& n) const {
  if (!n.clipped) return glm::vec4(0.0f);
  const float s = n.pixelsPerUnit;
  const glm::vec2 size = glm::max(glm::vec2(n.clip.z - n.clip.x, n.clip.w - n.clip.y), glm::vec2(0.0f)) * s;
  // A clip that is empty still has to clip everything: one pixel off-screen.
  if (size.x <= 0.0f || size.y <= 0.0f) return glm::vec4(-1.0f, -1.0f, 0.001f, 0.001f);
  // The clip's top edge is its maximum y, measured from the bottom; in a 720-pixel window at scale
  // 1, a top of 600 becomes 120 from the top.
  return glm::vec4(n.clip.x * s, window_.y - n.clip.w * s, size.x, size.y);
}

}  // namespace ail::ui
