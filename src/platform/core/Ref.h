#pragma once
// Handles to scene objects and their components.
//
// Every scene object has a slot in one process-wide table; an ObjectId is (slot, generation). When
// the object is removed the slot's generation moves on, so every old id reads as empty from then
// on. Components have ids of their own in a second table, so one removed on its own (its object
// still alive) reads as empty too. Ref<T> pairs such ids with a typed pointer and hands the pointer
// out only while they are alive: game code writes `if (auto* p = target.get())` wherever the rules
// say "if it still exists".
// A removed object's memory is kept until the end of the current step or frame, so raw pointers
// taken during a step never dangle within it.
#include <cstddef>
#include <type_traits>

#include "platform/core/ObjectTable.h"

namespace ail {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // From a live object or component (or null).
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  T* get() const {
    if (!ptr_ || !ObjectTable::Alive(id_)) return nullptr;
    if constexpr (!std::is_same_v<T, GameObject>) {
      // Checked before ptr_ is touched: a component removed on its own may already be freed.
      if (!ObjectTable::ComponentAlive(componentId_)) return nullptr;
    }
    return ptr_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }  // the object's, also for a component
  // Two refs are the same when they name the same live thing; empty refs are all equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  void Reset(T* p = nullptr);

 private:
  T* ptr_ = nullptr;
  ObjectId id_{};
  ObjectId componentId_{};  // for components
};

}  // namespace ail

#include "platform/core/GameObject.h"

namespace ail {
template <class T>
void Ref<T>::Reset(T* p) {
  ptr_ = p;
  if (!p) {
    id_ = {};
    componentId_ = {};
  } else if constexpr (std::is_same_v<T, GameObject>) {
    id_ = p->id();
  } else {
    id_ = p->gameObject().id();
    componentId_ = p->componentId();
  }
}
}  // namespace ail
