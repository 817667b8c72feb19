#pragma once
// The process-wide tables behind handles: every scene object, and every component, has a slot; an
// id is (slot, generation), and removing the thing moves the slot's generation on, so every old id
// reads as empty from then on, even once the slot is used again (Ref.h).
#include <cstdint>
#include <vector>

namespace ail {

class Component;
class GameObject;

struct ObjectId {
  uint32_t slot = 0;  // 0 is never used, so a default id is empty
  uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

// Slots with generations: an id reads as empty once its slot is released, even after reuse.
class HandleSlots {
 public:
  ObjectId Add(void* item);
  void Remove(ObjectId id);  // the id and every copy of it read as empty from now on
  void* Find(ObjectId id) const;

 private:
  struct Slot {
    void* item = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays empty so a default id never resolves
  std::vector<uint32_t> free_;
};

class ObjectTable {
 public:
  static ObjectId Add(GameObject* object) { return Objects().Add(object); }
  static void Remove(ObjectId id) { Objects().Remove(id); }
  static GameObject* Find(ObjectId id) { return static_cast<GameObject*>(Objects().Find(id)); }
  static bool Alive(ObjectId id) { return Find(id) != nullptr; }

  // Component ids (Component::componentId()), apart from object ids.
  static ObjectId AddComponent(Component* component) { return Components().Add(component); }
  static void RemoveComponent(ObjectId id) { Components().Remove(id); }
  static bool ComponentAlive(ObjectId id) { return Components().Find(id) != nullptr; }

 private:
  static HandleSlots& Objects();
  static HandleSlots& Components();
};

}  // namespace ail
