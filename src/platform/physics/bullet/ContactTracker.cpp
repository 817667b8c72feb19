/*
 * Compares the collider pairs touching in this step with those of the step before and reports the
 * differences to behaviours on both sides. Collect flattens Bullet's manifolds into points, sorts
 * them by pair and groups them, so each pair owns one run of points_. Dispatch walks the two
 * sorted pair lists together, and Send delivers each event twice, once from each collider's view.
 * Collect must come before Dispatch in a step, since Dispatch ends by making the current list the
 * previous one.
 */
#include "platform/physics/bullet/ContactTracker.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

ContactTracker::ContactTracker() {
  raw_.reserve(1024);
  current_.reserve(256);
  previous_.reserve(256);
  points_.reserve(1024);
  flipped_.reserve(64);
}

void ContactTracker::Collect(PhysicsWorld::Impl& world) {
  raw_.clear();
  btCollisionDispatcher& dispatcher = world.dispatcher;
  uint32_t order = 0;
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& cp = manifold->getContactPoint(p);
      Collider* a = world.Live(cp.m_index0);
      Collider* b = world.Live(cp.m_index1);
      if (!a || !b || a == b) continue;
      RawPoint raw;
      raw.point.point = ToGlm((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
      raw.point.normal = -ToGlm(cp.m_normalWorldOnB);  // Bullet's normal points from B to A
      raw.point.separation = cp.getDistance();
      // The lower serial goes first, so a pair has the same key whichever way Bullet lists it; the
      // normal flips with the swap to keep pointing from a to b.
      if (a->internal().serial > b->internal().serial) {
        std::swap(a, b);
        raw.point.normal = -raw.point.normal;
      }
      raw.a = {a->internal().slot, a->internal().serial};
      raw.b = {b->internal().slot, b->internal().serial};
      raw.order = order++;
      raw_.push_back(raw);
    }
  }
  // Brings together points of one pair that came from different manifolds. std::sort is not
  // stable, so the arrival order breaks ties and keeps the points in a fixed sequence.
  std::sort(raw_.begin(), raw_.end(), [](const RawPoint& x, const RawPoint& y) {
    if (x.a.serial != y.a.serial) return x.a.serial < y.a.serial;
    if (x.b.serial != y.b.serial) return x.b.serial < y.b.serial;
    return x.order < y.order;
  });
  current_.clear();
  points_.clear();
  for (const RawPoint& raw : raw_) {
    if (current_.empty() || current_.back().a.serial != raw.a.serial || current_.back().b.serial != raw.b.serial) {
      // The trigger flag is stored with the pair, so an ended pair can still be told apart as an
      // exit or an end without asking its colliders.
      const bool trigger = world.Live(raw.a.slot)->isTrigger() || world.Live(raw.b.slot)->isTrigger();
      current_.push_back({raw.a, raw.b, trigger, static_cast<uint32_t>(points_.size()), 0});
    }
    points_.push_back(raw.point);
    ++current_.back().count;
  }
}

void ContactTracker::Dispatch(PhysicsWorld::Impl& world) {
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    // A merge of two lists in the same order: negative means only the previous step has the pair,
    // positive only this one, zero both. Previous (1,2), (1,5) against current (1,5), (3,4) ends
    // the first, keeps the second and begins the third.
    const int order = i == previous_.size() ? 1 : j == current_.size() ? -1 : Compare(previous_[i], current_[j]);
    if (order < 0) {
      const Pair& ended = previous_[i++];
      // Ended pairs go out without points, because their ranges referred to the previous step's
      // points_, which Collect has since overwritten.
      Send(ended.trigger ? Event::Exit : Event::End, ended, {}, world);
    } else {
      const Pair& pair = current_[j++];
      const std::span<const ContactPoint> points(points_.data() + pair.first, pair.count);
      if (order > 0) Send(pair.trigger ? Event::Enter : Event::Begin, pair, points, world);
      else {
        if (!pair.trigger) Send(Event::Stay, pair, points, world);
        ++i;
      }
    }
  }
  previous_.swap(current_);
}

void ContactTracker::Send(Event event, const Pair& pair, std::span<const ContactPoint> points, PhysicsWorld::Impl& world) {
  Deliver(event, pair.a, pair.b, points, world);
  flipped_.assign(points.begin(), points.end());
  for (ContactPoint& p : flipped_) p.normal = -p.normal;
  Deliver(event, pair.b, pair.a, flipped_, world);
}

void ContactTracker::Deliver(Event event, const Side& selfSide, const Side& otherSide,
                             std::span<const ContactPoint> points, PhysicsWorld::Impl& world) {
  // Looked up on every delivery, since a hook run for an earlier one may have removed a collider.
  // It also means that an end or exit goes unreported once either collider is gone.
  Collider* self = world.Live(selfSide.slot, selfSide.serial);
  Collider* other = world.Live(otherSide.slot, otherSide.serial);
  if (!self || !other) return;
  GameObject& receiver = self->bodyObject();
  Contact contact;
  contact.thisCollider = self;
  contact.otherCollider = other;
  contact.otherBody = other->attachedRigidbody();
  contact.otherObject = &other->bodyObject();
  Rigidbody* selfBody = self->attachedRigidbody();
  // Velocity of this side relative to the other; a collider without a body counts as at rest.
  contact.relativeVelocity = (selfBody ? selfBody->internal().preStepVelocity : glm::vec3(0.0f)) -
                             (contact.otherBody ? contact.otherBody->internal().preStepVelocity : glm::vec3(0.0f));
  contact.points = points;
  // A hook may add components or remove either collider; both are checked before each call.
  auto notify = [&](GameObject& to) {
    // Indexes and rereads the size on each pass, because a hook that adds components could
    // invalidate iterators.
    for (size_t k = 0; k < to.components().size(); ++k) {
      auto* b = dynamic_cast<Behaviour*>(to.components()[k].get());
      if (!b || b->removed() || !b->isActiveAndEnabled()) continue;
      switch (event) {
        case Event::Begin: b->OnContactBegin(contact); break;
        case Event::Stay: b->OnContactStay(contact); break;
        case Event::End: b->OnContactEnd(contact); break;
        case Event::Enter: b->OnTriggerEnter(*other); break;
        case Event::Exit: b->OnTriggerExit(*other); break;
      }
      if (!world.Live(selfSide.slot, selfSide.serial) || !world.Live(otherSide.slot, otherSide.serial)) return false;
    }
    return true;
  };
  if (!notify(receiver)) return;
  // A collider under another object's body (a wire on a ship's deck) also tells its own object of
  // the triggers it meets.
  const bool trigger = event == Event::Enter || event == Event::Exit;
  if (trigger && &self->gameObject() != &receiver) notify(self->gameObject());
}

}  // namespace ail
