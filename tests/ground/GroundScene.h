#pragma once
// The combat scene with what ground forces need: the player's aircraft, circuits, and bodies for
// vehicles and ships. Its sea (Sea()) is solid, as the theatres' is.
#include <glm/vec3.hpp>
#include <initializer_list>
#include <memory>
#include <string>

#include "aircraft/Airplane.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "weapons/CombatScene.h"

namespace ail::test {

struct GroundScene : CombatScene {
  GroundScene() {
    player = engine.CreateObject("Player")->AddComponent<Airplane>();
    player->transform().SetPosition({0, 3000, 0});
    player->type = -1;
    gc->player = player;
  }

  // A circuit through `points` (world coordinates), stored as circuit meshes are modelled.
  static std::shared_ptr<Mesh> Circuit(std::initializer_list<glm::vec3> points) {
    auto mesh = std::make_shared<Mesh>();
    for (const glm::vec3& p : points) mesh->positions.push_back({-p.x, p.z, p.y});
    return mesh;
  }
  // An object at `at` facing `heading` (degrees about up) with a box collider and a body; the
  // behaviour T added last, so that it finds the body when created.
  template <class T>
  T* Body(const std::string& name, glm::vec3 at, float heading, glm::vec3 size, float mass, bool gravity = true) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPositionAndRotation(at, glm::angleAxis(glm::radians(heading), glm::vec3(0, 1, 0)));
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->RefreshShape();
    Rigidbody* rb = o->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    rb->SetUseGravity(gravity);
    return o->AddComponent<T>();
  }

  Airplane* player = nullptr;
};

}  // namespace ail::test
