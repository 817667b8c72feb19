#include "platform/core/Ref.h"

namespace ail {

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty so a default id never resolves
  return slots;
}

std::vector<uint32_t>& ObjectTable::FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

ObjectId ObjectTable::Add(GameObject* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[slot].object = object;
  return ObjectId{slot, slots[slot].generation};
}

void ObjectTable::Remove(ObjectId id) {
  auto& slots = Slots();
  if (id.slot == 0 || id.slot >= slots.size() || slots[id.slot].generation != id.generation) return;
  slots[id.slot].object = nullptr;
  ++slots[id.slot].generation;
  FreeSlots().push_back(id.slot);
}

GameObject* ObjectTable::Find(ObjectId id) {
  auto& slots = Slots();
  if (id.slot == 0 || id.slot >= slots.size()) return nullptr;
  const Slot& s = slots[id.slot];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace ail
