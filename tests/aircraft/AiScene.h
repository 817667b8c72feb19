#pragma once
// Small AI scenes on the dogfight rig (physics world, mission controller, rolling terrain around
// the origin): aircraft placed by hand, flown by their AI behaviour through the real loop.
// Aircraft added with ai_state -1 keep whatever controls are written into them, which makes them
// passive targets and leaders.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "Dogfight.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace ail::test {

class AiScene : public ::testing::Test {
 protected:
  static constexpr int kFighter = 0;  // catalogue aircraft 0

  // An aircraft at `at`, heading `yaw` degrees (0 along +z, 90 along +x), flying level at `speed`
  // m/s from the first step on, with behaviour `state` (-1: none).
  Airplane* Add(const glm::vec3& at, float yaw, float speed, int state, const std::string& tag = "AirR") {
    Airplane* a = fight.AddAircraft(kFighter);
    if (!a) {
      ADD_FAILURE() << "no aircraft " << kFighter << ": " << fight.engine.assets().lastError();
      return nullptr;
    }
    a->transform().SetPositionAndRotation(at, Euler({0, yaw, 0}));
    a->ai_initSpeed = speed;
    a->ai_state = state;
    a->gameObject().tag = tag;
    return a;
  }
  // The passive aircraft the AI fights: the mission's player.
  Airplane* AddPlayer(const glm::vec3& at, float yaw, float speed) {
    Airplane* a = Add(at, yaw, speed, -1, "Player");
    if (!a) return nullptr;
    a->type = -1;
    a->throttle = 0.5f;
    fight.control->player = a;
    return a;
  }
  // A route point asking for `speed` m/s (its scale z) and gear order `gear` (its scale y).
  GameObject* AddPoint(const glm::vec3& at, float speed, float gear = 0) {
    GameObject* p = fight.engine.CreateObject("WP");
    p->transform().SetPosition(at);
    p->transform().SetLocalScale({1, gear, speed});
    return p;
  }
  // A ground target with hit points to spare.
  Target* AddGroundTarget(const glm::vec3& at) {
    GameObject* o = fight.engine.CreateObject("Tank");
    o->transform().SetPosition(at);
    auto* t = o->AddComponent<Target>();
    t->type = 2;
    t->fullblood = t->blood = 1000000;
    return t;
  }
  // A flat field 4 km on a side with its top at `y`, over the rolling terrain.
  void AddAirfield(float y) {
    GameObject* field = fight.engine.CreateObject("Airfield");
    field->SetLayer(9);
    field->transform().SetPosition({0, y - 5, 0});
    auto* box = field->AddComponent<BoxCollider>();
    box->size = {4000, 10, 4000};
    box->RefreshShape();
  }

  void Step(int steps = 1) { fight.Step(steps); }

  dogfight::Dogfight fight;
};

}  // namespace ail::test
