// The air-defence templates in a mission stepped by the engine: gun sites shoot the player flying
// over them, an enemy bomber's gunners shoot at the player behind it, and the player's own gunners
// take the shorter, stronger set-up and train on the nearest enemy of a destroy objective.
#include <gtest/gtest.h>

#include <vector>

#include "data/SettingsKeys.h"
#include "director/MissionScene.h"
#include "ground/AntiAir.h"
#include "weapons/Bullet.h"

namespace ail::test {
namespace {

namespace ot = objective_type;
// Plays three short missions around asset-built guns and judges them by the bullets in flight and
// the hit points lost. Each test first fills in the settings and the describe and control
// callbacks, then calls Start(), which builds the scene from them, so anything captured inside
// describe can be used only after Start(). From there RunUntil steps the engine until a condition
// holds or a step limit runs out. BulletsOf ties the shots back to the Target that owns them.
constexpr int kBomber = 10;  // the four-engined bomber: four gunner turrets

// The loop includes kBomber itself, so the list has eleven entries and index 10 is Planes/Plane10;
// stopping one short would leave no entry for the plane ID the tests select.
std::vector<std::shared_ptr<ObjectTemplate>> Planes(Engine& e) {
  std::vector<std::shared_ptr<ObjectTemplate>> list;
  for (int k = 0; k <= kBomber; ++k) list.push_back(e.assets().Get<ObjectTemplate>("Planes/Plane" + std::to_string(k)));
  return list;
}

// Collects the bullets alive at this moment and keeps those whose self is the owner. A shot that
// has already hit or expired is not found, so a caller that wants to know whether a gun ever fired
// has to ask repeatedly.
std::vector<Bullet*> BulletsOf(Engine& e, const Target* owner) {
  std::vector<Bullet*> all, out;
  e.FindObjectsOfType(all);
  for (Bullet* b : all)
    if (b->self.get() == owner) out.push_back(b);
  return out;
}

TEST_F(MissionScene, GunSitesHitThePlayerFlyingOverThem) {
  for (const auto& key : keys::kPlayerSpec) keys::Set(device().settings, key, 1.0f);
  keys::Set(device().settings, keys::kPlaneID, kBomber);
  control = [](GameControl& hub) { hub.airplanes = Planes(hub.engine()); };
  std::vector<Target*> sites;
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", {0, 250, 0})));
    m.objectives.push_back(Of(ot::kHold));
    for (const char* name : {"Ground/LightAA", "Ground/FlakBattery"}) {
      // The sites vector grows after each placement, so its size spaces the guns: the first stands
      // at x = -40 + 80 * 0 = -40 and the second at x = 40, either side of the player's line.
      GameObject* o = e.Instantiate(*e.assets().Get<ObjectTemplate>(name), {-40.0f + 80.0f * sites.size(), kFieldTop, 400},
                                    glm::quat(1, 0, 0, 0), &m.transform());
      sites.push_back(o->GetComponent<Target>());
    }
  };
  Start();
  const int full = player()->fullblood;
  std::vector<bool> hit(sites.size(), false);
  // The condition returns false on purpose, so all 150 steps run. Each entry of hit latches once
  // its site has a bullet in flight, because the two sites need not have bullets in the air at the
  // same moment.
  RunUntil([&] {
    for (size_t k = 0; k < sites.size(); ++k) hit[k] = hit[k] || !BulletsOf(engine, sites[k]).empty();
    return false;
  }, 150);
  for (size_t k = 0; k < sites.size(); ++k) EXPECT_TRUE(hit[k]) << sites[k]->gameObject().name << " fired";
  EXPECT_LT(player()->blood, full) << "their rounds reach the aircraft over them";
}

TEST_F(MissionScene, AnEnemyBombersGunnersShootAtThePlayerBehindIt) {
  for (const auto& key : keys::kPlayerSpec) keys::Set(device().settings, key, 1.0f);
  Airplane* bomber = nullptr;
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    // The bomber starts 220 m ahead of the player and 10 m higher, about 220 m away and so well
    // inside the 500 m reach checked below. It faces +z, as does its far waypoint, which keeps the
    // player behind it.
    GameObject* o = e.Instantiate(*e.assets().Get<ObjectTemplate>("Planes/Plane10"), kAirStart + glm::vec3(0, 10, 220),
                                  glm::quat(1, 0, 0, 0), &m.transform());
    bomber = o->GetComponent<Airplane>();
    bomber->isAI = true;
    // A gun on a carrier whose isTurret is false never fires, so without this the bomber would
    // stay silent.
    bomber->isTurret = true;
    bomber->waypoint = {Marker(e, m, "Far", kAirStart + glm::vec3(0, 10, 9000))};
    o->tag = "AirR";
    Objective destroy;
    destroy.type = ot::kDestroy;
    destroy.enemy.emplace_back(o);
    m.objectives.push_back(destroy);
  };
  Start();
  // Must be an assertion that stops the test, since antiAir[3] is read further down.
  ASSERT_EQ(bomber->antiAir.size(), 4u);
  for (const Ref<AntiAir>& g : bomber->antiAir) {
    ASSERT_TRUE(g);
    EXPECT_EQ(g->self.get(), bomber);
    EXPECT_EQ(g->range, 500) << "an enemy's gunners keep the template's reach";
  }
  const int full = player()->fullblood;
  // Stops at the first loss of hit points, so the bullet check that follows looks while the guns
  // are still at work.
  RunUntil([&] { return player()->blood < full; }, 150);
  EXPECT_LT(player()->blood, full) << "the bomber's gunners hit the player within 5 s";
  EXPECT_FALSE(BulletsOf(engine, bomber).empty());
  const AntiAir* tail = bomber->antiAir[3].get();
  EXPECT_EQ(tail->enemy.get(), &player()->gameObject());
}

TEST_F(MissionScene, ThePlayersGunnersTrainOnTheNearestEnemyOfADestroyObjective) {
  keys::Set(device().settings, keys::kPlaneID, kBomber);
  GameObject* near = nullptr;
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    Objective destroy;
    destroy.type = ot::kDestroy;
    // The far building goes into the list first, so a gunner that simply took the first enemy
    // would fail. The near one is sqrt(280² + 30²), about 282 m away, just inside the 300 m range;
    // the far one is about 900 m away.
    destroy.enemy.emplace_back(Building(e, m, "Far", kAirStart + glm::vec3(0, 30, 900)));
    near = Building(e, m, "Near", kAirStart + glm::vec3(0, 30, 280));
    destroy.enemy.emplace_back(near);
    m.objectives.push_back(destroy);
  };
  control = [](GameControl& hub) { hub.airplanes = Planes(hub.engine()); };
  Start();
  Airplane* plane = player();
  ASSERT_EQ(plane->antiAir.size(), 4u);
  plane->isTurret = true;  // this mission's player mans the turrets
  for (const Ref<AntiAir>& g : plane->antiAir) {
    EXPECT_EQ(g->range, 300);
    EXPECT_FLOAT_EQ(g->accuracy, 0.9f);
    EXPECT_FLOAT_EQ(g->aimSpeed, 0.5f);
    EXPECT_EQ(g->strength, 3);
  }
  // The air start is objective 0 and the destroy objective is 1. RunUntil gives back the number of
  // steps it took, so a result of 30 would mean that the mission never moved on.
  ASSERT_LT(RunUntil([&] { return objective() == 1; }, 30), 30);
  Frames(30);
  for (const Ref<AntiAir>& g : plane->antiAir) EXPECT_EQ(g->enemy.get(), near);
  const std::vector<Bullet*> shots = BulletsOf(engine, plane);
  ASSERT_FALSE(shots.empty()) << "the near enemy came within 300 m";
  for (Bullet* b : shots) EXPECT_EQ(b->strength, 3);
}

}  // namespace
}  // namespace ail::test
