#pragma once
// A mission scene reduced to what combat needs: the engine with its physics world, the mission
// controller with a camera, an enemy health bar and six bullet-hole overlays, a fresh save, and
// helpers that place targets and colliders.
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "mission/GameControl.h"
#include "mission/MissionCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"
#include "weapons/Target.h"

namespace ail::test {

class FakeCamera : public Behaviour, public MissionCamera {
 public:
  int CameraMode() const override { return mode; }
  void SetShake(bool s) override { shake = s; }
  void NextView() override {}
  int mode = 0;
  bool shake = false;
};

struct CombatScene {
  CombatScene() {
    GameData::gameSave = GAMESAVE{};
    gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
    gc->gameState = 2;
    camera = engine.CreateObject("camera")->AddComponent<FakeCamera>();
    gc->GameCam = camera;
    eblood = engine.CreateObject("eblood");
    gc->ui_eblood = eblood;
    for (int k = 0; k < Target::kOverlays; ++k) {
      GameObject* hole = engine.CreateObject("hole" + std::to_string(k));
      hole->SetActive(false);
      auto* image = hole->AddComponent<ui::Image>();
      image->color.a = 0;
      gc->ui_BH.push_back(image);
    }
  }
  ~CombatScene() { GameData::gameSave.reset(); }

  // A static box of `size` metres at `at`, on `layer`, with a tag.
  GameObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size, int layer = 0, const std::string& tag = "Untagged") {
    GameObject* o = engine.CreateObject(name);
    o->tag = tag;
    o->SetLayer(layer);
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider>()->size = size;
    o->GetComponent<BoxCollider>()->RefreshShape();
    return o;
  }
  // A plain target with a box collider.
  template <class T = Target>
  T* PlaceTarget(const std::string& name, glm::vec3 at, int type = 9, int blood = 100) {
    GameObject* o = Box(name, at, {4, 4, 4});
    T* t = o->AddComponent<T>();
    t->type = type;
    t->blood = t->fullblood = blood;
    return t;
  }
  GameObject* Sea() { return Box("Sea", {0, -1, 0}, {600, 2, 600}, 4, "water"); }
  GameObject* Ground(float top = 0) { return Box("Ground", {0, top - 5, 0}, {4000, 10, 4000}, 9); }

  // An effect template: one empty object named `name`.
  static std::shared_ptr<ObjectTemplate> Effect(const std::string& name) {
    auto tree = std::make_shared<ObjectTemplate>();
    tree->name = name;
    tree->nodes.push_back(TemplateNode{.name = name});
    return tree;
  }

  void Steps(int n) {
    for (int k = 0; k < n; ++k) engine.Step();
  }

  Engine engine;
  PhysicsWorld* world = engine.AddSystem(std::make_unique<PhysicsWorld>());
  GameControl* gc = nullptr;
  FakeCamera* camera = nullptr;
  GameObject* eblood = nullptr;
};

}  // namespace ail::test
