#pragma once
// A tiny engine with a physics world, and helpers that make bodies and colliders in one line.
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ail::test {

struct PhysicsScene {
  Engine engine;
  PhysicsWorld* world = engine.AddSystem(std::make_unique<PhysicsWorld>());

  GameObject* Object(const glm::vec3& position, int layer = 0, Transform* parent = nullptr) {
    GameObject* o = engine.CreateObject("object", parent);
    o->SetLayer(layer);
    if (parent) o->transform().SetLocalPosition(position);
    else o->transform().SetPosition(position);
    return o;
  }
  // A box; with mass > 0 it is a body.
  GameObject* Box(const glm::vec3& position, const glm::vec3& size, float mass = 0.0f, int layer = 0) {
    GameObject* o = Object(position, layer);
    o->AddComponent<BoxCollider>()->size = size;
    o->GetComponent<BoxCollider>()->RefreshShape();
    if (mass > 0.0f) o->AddComponent<Rigidbody>()->SetMass(mass);
    return o;
  }
  Rigidbody* Body(const glm::vec3& position, float mass = 1.0f) {
    Rigidbody* rb = Object(position)->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
};

// Counts the reports its object receives and keeps the last contact.
class ReportLog : public Behaviour {
 public:
  int begins = 0, stays = 0, ends = 0, enters = 0, exits = 0;
  Contact lastBegin;
  std::vector<ContactPoint> beginPoints;
  Collider* lastTrigger = nullptr;
  void OnContactBegin(const Contact& c) override {
    ++begins;
    lastBegin = c;
    beginPoints.assign(c.points.begin(), c.points.end());
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactEnd(const Contact&) override { ++ends; }
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    lastTrigger = &other;
  }
  void OnTriggerExit(Collider&) override { ++exits; }
};

}  // namespace ail::test
