#pragma once
// Handles to scene objects and their components.
//
// Every scene object has a slot in one process-wide table; an ObjectId is (slot, generation). When
// the object is removed the slot's generation moves on, so every old id reads as empty from then
// on. Ref<T> pairs such an id with a typed pointer and hands the pointer out only while the id is
// alive: game code writes `if (auto* p = target.get())` wherever the rules say "if it still exists".
// A removed object's memory is kept until the end of the current step or frame, so raw pointers
// taken during a step never dangle within it.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ail {

class GameObject;

struct ObjectId {
  uint32_t slot = 0;  // 0 is never used, so a default id is empty
  uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

class ObjectTable {
 public:
  static ObjectId Add(GameObject* object);
  static void Remove(ObjectId id);  // the id and every copy of it read as empty from now on
  static GameObject* Find(ObjectId id);
  static bool Alive(ObjectId id) { return Find(id) != nullptr; }

 private:
  struct Slot {
    GameObject* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeSlots();
};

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
      if (ptr_->removed()) return nullptr;
    }
    return ptr_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  // Two refs are the same when they name the same live thing; empty refs are all equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  void Reset(T* p = nullptr);

 private:
  T* ptr_ = nullptr;
  ObjectId id_{};
};

}  // namespace ail

#include "platform/core/GameObject.h"

namespace ail {
template <class T>
void Ref<T>::Reset(T* p) {
  ptr_ = p;
  if (!p) {
    id_ = {};
  } else if constexpr (std::is_same_v<T, GameObject>) {
    id_ = p->id();
  } else {
    id_ = p->gameObject().id();
  }
}
}  // namespace ail
