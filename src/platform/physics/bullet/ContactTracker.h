#pragma once
// Internal to the physics module: turns the manifolds of one world step into contact and trigger
// reports. Pairs are keyed by the two colliders' creation serials and compared with the previous
// step's, so each begins, stays and ends (enters, exits) exactly once per touch, in a fixed order.
// Buffers keep their capacity: a steady scene allocates nothing here.
#include <cstdint>
#include <vector>

#include "platform/core/Contact.h"
#include "platform/physics/PhysicsWorld.h"

namespace ail {

class ContactTracker {
 public:
  ContactTracker();
  // Gathers the touching collider pairs from the dispatcher's manifolds.
  void Collect(PhysicsWorld::Impl& world);
  // Sends the step's reports; colliders that leave the world meanwhile send no more.
  void Dispatch(PhysicsWorld::Impl& world);

 private:
  enum class Event { Begin, Stay, End, Enter, Exit };
  struct Side {
    int slot;
    uint64_t serial;
  };
  struct RawPoint {
    Side a, b;  // a has the lower serial
    uint32_t order;
    ContactPoint point;  // normal from a towards b
  };
  struct Pair {
    Side a, b;
    bool trigger;
    uint32_t first, count;  // into points_ (current pairs only)
  };
  static int Compare(const Pair& x, const Pair& y) {
    if (x.a.serial != y.a.serial) return x.a.serial < y.a.serial ? -1 : 1;
    if (x.b.serial != y.b.serial) return x.b.serial < y.b.serial ? -1 : 1;
    return 0;
  }
  void Send(Event event, const Pair& pair, std::span<const ContactPoint> points, PhysicsWorld::Impl& world);
  void Deliver(Event event, const Side& self, const Side& other, std::span<const ContactPoint> points,
               PhysicsWorld::Impl& world);

  std::vector<RawPoint> raw_;
  std::vector<Pair> current_, previous_;
  std::vector<ContactPoint> points_, flipped_;
};

}  // namespace ail
