/*
 * Builds a small air battle and flies it with a simple scripted pilot. The constructor prepares
 * the engine, catalogue, save and ground; staging then adds two flights, gives each aircraft a
 * pilot that knows the other flight, and places them nose to nose. From there each engine step
 * lets the pilots read poses and write stick, throttle and trigger into their aircraft. The
 * catalogue and the save are static in GameData, so they are shared by all scenes in the process.
 */
#include "Dogfight.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <string>

#include "content/ContentLoader.h"
#include "data/GameData.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/math/Rotation.h"
#include "platform/physics/HeightField.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"

namespace ail::dogfight {

namespace {
constexpr int kSamples = 65;
constexpr int kGroundLayer = 9;
constexpr float kSeparation = 1200;  // m between the flights at the start
constexpr float kSpacing = 60;       // m between the aircraft of a flight
constexpr float kSpeed = 80;         // m/s at the start
constexpr float kBankGain = 3;       // stick per unit of wing-tip height error
constexpr float kMaxBank = 1.2f;     // rad
constexpr float kPullGain = 3;       // stick per radian of the enemy above the nose

void AddTerrain(Engine& engine) {
  auto grid = std::make_shared<HeightField>();
  grid->columns = grid->rows = kSamples;
  grid->size = {kTerrain, kTerrain};
  // Heights stay within 15 m of zero, far below the pilot's 120 m floor.
  for (int z = 0; z < kSamples; ++z)
    for (int x = 0; x < kSamples; ++x) grid->heights.push_back(15.0f * std::sin(x * 0.3f) * std::cos(z * 0.2f));
  GameObject* ground = engine.CreateObject("Ground");
  ground->SetLayer(kGroundLayer);
  ground->transform().SetPosition({-kTerrain / 2, 0, -kTerrain / 2});
  auto* collider = ground->AddComponent<TerrainCollider>();
  collider->terrainData = grid;
  collider->RefreshShape();
}
}  // namespace

// ---- the pilot ----------------------------------------------------------------------------------

Airplane* PursuitPilot::NearestEnemy(const glm::vec3& from) const {
  // Null also means "no candidate yet", so the 0 in `best` is not compared. On equal distances the
  // earlier entry wins.
  Airplane* nearest = nullptr;
  float best = 0;
  for (const Ref<Airplane>& e : enemies) {
    Airplane* enemy = e.get();
    if (!enemy || enemy->isDead) continue;
    float d = glm::distance(from, enemy->transform().position());
    if (!nearest || d < best) {
      nearest = enemy;
      best = d;
    }
  }
  return nearest;
}

void PursuitPilot::OnStep() {
  Airplane* a = plane.get();
  if (!a || a->isDead) return;
  const Transform& t = a->transform();
  glm::vec3 at = t.position();
  Airplane* enemy = NearestEnemy(at);
  a->throttle = 1;
  // Cleared before the early returns below, so a trigger held in the last step does not stay on
  // while climbing or breaking away.
  a->gunOn = false;
  if (!enemy || at.y < kFloor) {  // wings level, nose up
    // Positive x lowers the right wing and negative y raises the nose. The pull ends once
    // forward().y reaches 0.3, a climb of about 17 degrees.
    a->joystick = {std::clamp(kBankGain * t.right().y, -1.0f, 1.0f), t.forward().y < 0.3f ? -1.0f : 0.0f, 0};
    return;
  }
  glm::vec3 offset = enemy->transform().position() - at;
  float range = glm::length(offset);
  glm::vec3 local = glm::inverse(t.rotation()) * offset;  // x right, y up, z forward
  if (range < kBreakRange && local.z > 0) {
    a->joystick = {1, -1, 0};
    return;
  }
  // Banks by twice the bearing: an enemy 500 m ahead and 100 m right gives about 0.39 rad. One
  // behind counts as 1 m ahead, so a few metres to the side already ask for the full 1.2 rad.
  float bank = std::clamp(std::atan2(local.x, std::max(local.z, 1.0f)) * 2.0f, -kMaxBank, kMaxBank);
  // Zero when right().y equals -sin(bank), so the roll stops at the wanted bank.
  a->joystick.x = std::clamp(kBankGain * (t.right().y + std::sin(bank)), -1.0f, 1.0f);
  a->joystick.y = std::clamp(-kPullGain * std::atan2(local.y, std::max(local.z, 1.0f)), -1.0f, 1.0f);
  a->joystick.z = 0;
  // local.z / range is the cosine of the angle off the nose; multiplied out, it needs no division
  // at range 0. At 500 m the enemy must be within about 70 m of the axis.
  a->gunOn = range < kGunRange && local.z > kGunCone * range;
}

// ---- the scene ----------------------------------------------------------------------------------

Dogfight::Dogfight() {
  world = engine.AddSystem(std::make_unique<PhysicsWorld>());
  const auto assets = std::filesystem::path(AILERON_SOURCE_DIR) / "assets";
  content::InstallLoaders(engine.assets(), assets);
  SoundBank::Install(engine.assets());
  if (GameData::planeData.empty()) GameData::Init();
  GameData::gameSave = GAMESAVE{};
  control = engine.CreateObject("GameControl")->AddComponent<GameControl>();
  control->gameState = 2;
  AddTerrain(engine);
}

Airplane* Dogfight::AddAircraft(int number) {
  auto tree = engine.assets().Get<ObjectTemplate>("Planes/Plane" + std::to_string(number));
  auto bullet = engine.assets().Get<ObjectTemplate>("Weapons/Bullet");
  // Checked before anything is instantiated. A negative number becomes a huge size_t and is
  // refused too.
  if (!tree || !bullet || static_cast<size_t>(number) >= GameData::planeData.size()) return nullptr;
  Airplane* a = engine.Instantiate(*tree)->GetComponent<Airplane>();
  if (!a) return nullptr;
  a->isAI = true;
  a->ai_state = -1;  // no control source
  a->type = 0;
  a->sec_weapon = 0;
  a->bullet = bullet;
  const std::vector<float>& spec = GameData::planeData[static_cast<size_t>(number)].spec;
  a->InitSpec(spec[0], spec[1], spec[2], spec[3]);
  a->SetGearUp();
  planes.push_back(a);
  return a;
}

void Dogfight::StageHeadOn(int perSide, const std::vector<int>& numbers) {
  size_t next = 0;
  // `next` runs on across both flights: numbers {0, 1, 2} with two per side give 0, 1 against 2,
  // 0. The empty check also keeps the modulo from dividing by zero.
  for (auto& side : sides_)
    for (int k = 0; k < perSide && !numbers.empty(); ++k)
      if (Airplane* a = AddAircraft(numbers[next++ % numbers.size()])) side.push_back(a);
  if (!sides_[0].empty()) {
    Airplane* player = sides_[0].front().get();
    player->type = -1;
    control->player = player;
  }
  // Needs both flights complete, because each pilot gets its own copy of the opposing list.
  for (int side = 0; side < 2; ++side)
    for (const Ref<Airplane>& a : sides_[side]) {
      auto* pilot = a->gameObject().AddComponent<PursuitPilot>();
      pilot->plane = a;
      pilot->enemies = sides_[1 - side];
    }
  PlaceHeadOn();
}

// Resets only pose, starting speed and motion; a dead aircraft is not revived.
void Dogfight::PlaceHeadOn() {
  for (int side = 0; side < 2; ++side) {
    const std::vector<Ref<Airplane>>& flight = sides_[side];
    for (size_t k = 0; k < flight.size(); ++k) {
      Airplane* a = flight[k].get();
      if (!a) continue;
      // Centres the flight on x = 0: three aircraft stand at -60, 0 and 60 m. Both flights use the
      // same x and height for index k, so equal indices meet head-on.
      float rank = static_cast<float>(k) - 0.5f * static_cast<float>(flight.size() - 1);
      glm::vec3 at{kSpacing * rank, kAltitude + 10.0f * static_cast<float>(k), (side == 0 ? -0.5f : 0.5f) * kSeparation};
      a->transform().SetPositionAndRotation(at, Euler({0, side == 0 ? 0.0f : 180.0f, 0}));
      a->ai_initSpeed = kSpeed;
      if (Rigidbody* rb = a->body()) {
        // Must follow the new pose, since forward() is read from it.
        rb->SetVelocity(kSpeed * a->transform().forward());
        rb->SetAngularVelocity(glm::vec3(0.0f));
      }
    }
  }
}

void Dogfight::Step(int steps) {
  for (int k = 0; k < steps; ++k) engine.Step();
}

}  // namespace ail::dogfight
