/*
 * Hands out slot and generation pairs for raw pointers and resolves them again, reusing released
 * slots; objects and components each have their own table.
 */
#include "platform/core/ObjectTable.h"

namespace ail {

ObjectId HandleSlots::Add(void* item) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].item = item;
  return ObjectId{slot, slots_[slot].generation};
}

void HandleSlots::Remove(ObjectId id) {
  if (id.slot == 0 || id.slot >= slots_.size() || slots_[id.slot].generation != id.generation) return;
  slots_[id.slot].item = nullptr;
  // Ids given out earlier stop matching here: after {5, 1} is removed, slot 5 is next handed out
  // as {5, 2}. A second Remove of {5, 1} fails the check above, so the slot cannot enter the free
  // list twice.
  ++slots_[id.slot].generation;
  free_.push_back(id.slot);
}

void* HandleSlots::Find(ObjectId id) const {
  if (id.slot == 0 || id.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.slot];
  return s.generation == id.generation ? s.item : nullptr;
}

// Never freed, so objects of an engine that outlives the statics (a test's) can still leave them.
HandleSlots& ObjectTable::Objects() {
  static HandleSlots& objects = *new HandleSlots;
  return objects;
}

HandleSlots& ObjectTable::Components() {
  static HandleSlots& components = *new HandleSlots;
  return components;
}

}  // namespace ail
