#pragma once
// Two scenes as the game has them, each with the persistent bridge objects and its controller:
// "Menu" (the controller registers as the menu's) and "Mission" (as the mission's), over a fresh
// data directory and the simulated host. Tests load them and run frames, as the game does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GameData.h"
#include "host/HostApp.h"
#include "host/HostListener.h"
#include "host/HostSystem.h"
#include "host/JSInterface.h"
#include "host/LayerController.h"
#include "host/SimulatedHost.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/device/TempDir.h"

namespace ail::test {

// What the controllers heard, kept outside them since they go with their scene.
struct Heard {
  int menuRewards = 0, missionRewards = 0, noFills = 0, fills = 0;
  int cloudButtons = 0;  // the last state, 0 for none
};

class TestController : public Behaviour, public HostListener {
 public:
  TestController(Heard& heard, bool menu) : heard_(heard), menu_(menu) {}
  void OnCreate() override {
    if (JSInterface* bridge = JSInterface::Find(engine())) {
      if (menu_) bridge->BindMenuControl(*this);
      else bridge->BindGameControl(*this);
    }
  }
  void HandleReward() override { ++(menu_ ? heard_.menuRewards : heard_.missionRewards); }
  void DialogNoFill() override { ++heard_.noFills; }
  void DialogFill() override { ++heard_.fills; }
  void CloudButtons(int state) override { heard_.cloudButtons = state; }

 private:
  Heard& heard_;
  bool menu_;
};

class HostScene : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallDevice(std::make_unique<Device>(dir_.path()));
    UseHost("sim");
    GameData::Init();
    GameData::LoadGame();
    engine_.AddSystem(std::make_unique<PhysicsWorld>());
    engine_.AddSystem(std::make_unique<HostSystem>());
    for (const bool menu : {true, false}) {
      engine_.AddScene({menu ? "Menu" : "Mission", [this, menu](Engine& e) {
                          e.CreateObject("JSInterface")->AddComponent<JSInterface>();
                          e.CreateObject("LayerController")->AddComponent<LayerController>();
                          e.CreateObject(menu ? "MenuControl" : "GameControl")
                              ->AddComponent<TestController>(heard_, menu);
                        }});
    }
  }
  void TearDown() override {
    InstallHost(nullptr);
    InstallDevice(nullptr);
  }
  void UseHost(const std::string& name) {
    std::string error;
    std::unique_ptr<HostApp> h = CreateHost(name, dir_.path(), error);
    ASSERT_TRUE(h) << error;
    InstallHost(std::move(h));
  }
  void Load(const char* scene) {
    ASSERT_TRUE(engine_.LoadScene(scene));
    Frame();
  }
  void Frame() { engine_.RunFrame(Time::kStep); }
  JSInterface& Bridge() {
    JSInterface* bridge = JSInterface::Find(engine_);
    EXPECT_NE(bridge, nullptr);
    return *bridge;
  }
  std::filesystem::path File(const std::string& name) const { return dir_ / name; }

  TempDir dir_;
  Engine engine_;
  Heard heard_;
};

}  // namespace ail::test
