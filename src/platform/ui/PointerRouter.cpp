/*
 * Follows each finger from touch down to lift and passes it to the widgets it started on. Route
 * runs over the frame's touches and calls Begin, Move and End, which share one Finger slot per
 * finger. Begin raycasts and stores the Selectable and drag handler, and later calls use those
 * rather than the widget now under the finger. End raycasts once more, only to decide on a click.
 */
#include "platform/ui/PointerRouter.h"

#include <glm/geometric.hpp>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiLayout.h"

namespace ail::ui {

namespace {

// The nearest enabled component of type T on the object or its parents.
template <class T>
T* FindInParents(GameObject& object) {
  // A disabled component does not stop the walk; the search goes on with the parent.
  for (Transform* t = &object.transform(); t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>())
      if (auto* b = dynamic_cast<Behaviour*>(c); !b || b->enabled()) return c;
  return nullptr;
}

bool IsSelfOrChild(const GameObject& object, const GameObject& ancestor) {
  return &object == &ancestor || object.transform().IsChildOf(ancestor.transform());
}

}  // namespace

PointerRouter::Finger* PointerRouter::Find(int id) {
  for (Finger& f : fingers_)
    if (f.active && f.id == id) return &f;
  return nullptr;
}

PointerRouter::Finger* PointerRouter::Allocate(int id) {
  for (Finger& f : fingers_)
    if (!f.active) {
      // The reset drops the widgets and flags of the slot's previous finger.
      f = Finger();
      f.active = true;
      f.id = id;
      return &f;
    }
  return nullptr;
}

bool PointerRouter::FingerOnUi(int fingerId) const {
  for (const Finger& f : fingers_)
    if (f.active && f.id == fingerId) return f.onUi;
  return false;
}

DragHandler* PointerRouter::Handler(const Finger& f) {
  Component* c = f.drag.get();
  return c ? dynamic_cast<DragHandler*>(c) : nullptr;
}

PointerEvent PointerRouter::Event(const Finger& f, glm::vec2 pixels) const {
  // Uses the scale stored at the press, so a finger keeps one conversion for its whole life: at 2
  // pixels per unit, pixel (300, 100) is (150, 50).
  return PointerEvent{f.id, pixels / f.pixelsPerUnit, f.downPixels / f.pixelsPerUnit};
}

void PointerRouter::Route(std::span<const Touch> touches, const UiLayout& layout) {
  for (Finger& f : fingers_) f.seen = false;
  for (const Touch& t : touches) {
    Finger* f = Find(t.fingerId);
    if (f && t.phase == TouchPhase::Began) {  // a lost lift: finish the old press first
      End(*f, t.position, true, layout);
      f = nullptr;
    }
    if (!f) {
      // A finger first seen after it came down is treated as coming down now.
      f = Allocate(t.fingerId);
      // All slots are taken; the touch is skipped and tried again on the next Route that has it.
      if (!f) continue;
      Begin(*f, t, layout);
    } else {
      // Runs for a lifting touch too, so a drag sees the final position before End.
      Move(*f, t);
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      End(*f, t.position, t.phase == TouchPhase::Canceled, layout);
    } else {
      f->seen = true;
    }
  }
  // Fingers that vanished without lifting are canceled.
  for (Finger& f : fingers_)
    if (f.active && !f.seen) End(f, f.downPixels, true, layout);
}

void PointerRouter::Begin(Finger& f, const Touch& t, const UiLayout& layout) {
  f.downPixels = t.position;
  const int hit = layout.Raycast(t.position);
  // Under a modal layout even a miss counts as on the UI, though no widget gets the finger.
  f.onUi = hit >= 0 || layout.modal();
  if (hit < 0) return;
  const UiNode& node = layout.nodes()[static_cast<size_t>(hit)];
  f.pixelsPerUnit = node.pixelsPerUnit;
  Selectable* press = FindInParents<Selectable>(*node.object);
  if (press && press->pressed()) {
    // The slot stays in use, so the finger is not taken for a new press on the next frame.
    f.ignored = true;
    return;
  }
  DragHandler* drag = FindInParents<DragHandler>(*node.object);
  f.press = press;
  f.drag = dynamic_cast<Component*>(drag);
  const PointerEvent e = Event(f, t.position);
  if (press) press->PointerDown(e);
  if (DragHandler* h = Handler(f); h && h->dragThresholdPixels() <= 0.0f) {
    f.dragging = true;
    h->OnBeginDrag(e);
  }
}

void PointerRouter::Move(Finger& f, const Touch& t) {
  if (f.ignored) return;
  DragHandler* h = Handler(f);
  if (!h) return;
  if (!f.dragging) {
    // Measured in window pixels, not canvas units, and only until the drag starts; moving back
    // later does not stop it.
    if (glm::distance(t.position, f.downPixels) < h->dragThresholdPixels()) return;
    f.dragging = true;
    // The finger now scrolls; lifting it will not click what it came down on.
    if (f.press.get() != dynamic_cast<Selectable*>(f.drag.get())) f.clickable = false;
    h->OnBeginDrag(Event(f, t.position));
  }
  // Looked up again because OnBeginDrag can run code that removes the handler.
  if (DragHandler* live = Handler(f)) live->OnDrag(Event(f, t.position));
}

void PointerRouter::End(Finger& f, glm::vec2 pixels, bool canceled, const UiLayout& layout) {
  // Cleared before the callbacks, so FingerOnUi already answers false inside them.
  f.active = false;
  if (f.ignored) return;
  const PointerEvent e = Event(f, pixels);
  if (f.dragging)
    if (DragHandler* h = Handler(f)) h->OnEndDrag(e);
  if (Selectable* press = f.press.get()) {
    bool clicked = false;
    if (!canceled && f.clickable) {
      const int hit = layout.Raycast(pixels);
      // The click counts if the top-most target at the lift is the pressed widget or a child of
      // it, such as its label.
      clicked = hit >= 0 && IsSelfOrChild(*layout.nodes()[static_cast<size_t>(hit)].object, press->gameObject());
    }
    press->PointerUp(e, clicked);
  }
}

}  // namespace ail::ui
