/*
 * Turns changes of activity, enabling and removal into lifecycle hooks. Refresh compares the
 * wanted state with live_ and sends a hook only on a difference; a first enable also queues the
 * behaviour for OnSceneStart.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"

namespace ail {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

bool Behaviour::isActiveAndEnabled() const { return live_ && !removed(); }

const Time& Behaviour::time() const { return engine().time(); }

void Behaviour::OnAttached() { engine().RegisterBehaviour(this); }

void Behaviour::OnActiveChanged(bool) { Refresh(); }

void Behaviour::Refresh() {
  GameObject& object = gameObject();
  if (removed() || !object.activeInHierarchy()) {
    if (live_) {
      live_ = false;
      OnDisable();
    }
    return;
  }
  if (!created_) {
    created_ = true;
    OnCreate();
    // OnCreate may have deactivated or removed the object; that call already did the bookkeeping.
    if (removed() || !object.activeInHierarchy()) return;
  }
  if (enabled_ == live_) return;
  // Set before the hook runs, so a Refresh nested inside it compares against the new state.
  live_ = enabled_;
  if (live_) {
    OnEnable();
    if (!started_ && !startQueued_) {
      startQueued_ = true;
      engine().pendingStart_.push_back(this);
    }
  } else {
    OnDisable();
  }
}

}  // namespace ail
