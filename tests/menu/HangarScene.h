#pragma once
// The menu scene as it ships (assets/scenes/MainMenu.json) in a headless session over a fresh data
// directory and the simulated host (adverts watched at once, the cloud copy in the data
// directory; a fixture may pick "sim-nofill"), stepped by the engine as the game runs it, on a wall
// clock the test moves.
//
// Operations are called on the live controller between frames, as its buttons call them; the timer
// pass runs once every 30 steps, so Pass() runs a second of frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/Session.h"
#include "data/GameData.h"
#include "menu/MenuControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ail::test {

class HangarScene : public ::testing::Test {
 public:  // the case helpers of the tests drive it too
  static constexpr int64_t kStart = 638'000'000'000'000'000;  // an instant in December 2022
  static constexpr int kMenuScene = 1;

  void SetUp() override {
    Input::Reset();  // no finger or key left held by an earlier test
    now = kStart;
    SetClockForTests([this] { return now; });
    GameData::gameSave.reset();
    app::Options o;
    o.headless = true;
    o.dataDir = dir.path().string();
    o.host = hostName;
    std::string error;
    session = app::Session::Open(o, false, error);
    ASSERT_TRUE(session) << error;
  }
  void TearDown() override {
    session.reset();
    Input::Reset();
    GameData::gameSave.reset();
    ResetClock();
  }

  // Loads the menu scene over a fresh save; `before` runs first on the save and the settings
  // store (the save is written, so the scene reads it as a stored one).
  void Start(const std::function<void(GAMESAVE&, SettingsStore&)>& before = {}) {
    std::filesystem::remove(dir.path() / "kvr032.bin");
    GameData::gameSave.reset();
    GameData::InitAndLoad();
    if (before) before(*GameData::gameSave, device().settings);
    GameData::SaveGame();
    LoadMenu();
  }
  // A new process: the save in memory is dropped and the menu scene loads it from its file.
  void Restart() {
    GameData::gameSave.reset();
    LoadMenu();
  }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) session->RunHeadlessFrame();
  }
  void Pass() { Frames(31); }

  MenuControl& menu() { return *MenuControl::Instance.get(); }
  GAMESAVE& save() { return *GameData::gameSave; }
  PLANESAVE& plane(int p) { return save().planeSave[static_cast<size_t>(p)]; }
  static bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  template <class T>
  static bool Shown(const Ref<T>& w) { return w && w->gameObject().activeInHierarchy(); }
  // The button set the dialog shows, by DialogButton number; 0 when the dialog is closed.
  int DialogSet() {
    MenuControl& m = menu();
    if (!Shown(m.dialog)) return 0;
    // In DialogButton order; set 4 is the fuel dialog with either of its two button rows.
    const Ref<GameObject>* sets[] = {&m.buttonDialBuy, &m.buttonDialDiam, &m.buttonDialFund, &m.buttonDialFuel,
                                     &m.buttonDialQuit, &m.buttonDialOK,  &m.buttonDialRate, &m.buttonDialUnlock,
                                     &m.buttonDialReward};
    for (int k = 0; k < 9; ++k)
      if ((*sets[k]) && (*sets[k])->activeSelf()) return k + 1;
    if (m.buttonDialFuelFull && m.buttonDialFuelFull->activeSelf()) return menu_dialog::kFuel;
    return -1;
  }

  // A finger lifted on the middle of the widget at `path` below the canvas, as a player taps it.
  void Tap(const std::string& path) { TapIn("Canvas", path); }
  // The same below the root object `root` (another scene's canvas).
  void TapIn(const char* root, const std::string& path) {
    GameObject* canvas = session->engine().Find(root);
    ASSERT_NE(canvas, nullptr) << root;
    Transform* t = canvas->transform().Find(path);
    ASSERT_NE(t, nullptr) << path;
    ASSERT_TRUE(t->gameObject().activeInHierarchy()) << path << " is hidden";
    const auto* rt = t->gameObject().GetComponent<ui::RectTransform>();
    ASSERT_NE(rt, nullptr) << path;
    const auto c = rt->ScreenCorners();
    const glm::vec2 mid = (c[0] + c[2]) * 0.5f;
    session->hands = [mid, frame = 0](InputState& in) mutable {
      if (frame == 0) in.TouchDown(0, mid);
      if (frame == 1) in.TouchUp(0);
      ++frame;
    };
    Frames(3);
    session->hands = nullptr;
  }

  int64_t now = kStart;
  std::string hostName = "sim";  // a fixture may choose another before SetUp
  TempDir dir;
  std::unique_ptr<app::Session> session;

 private:
  void LoadMenu() {
    ASSERT_TRUE(session->engine().LoadScene(kMenuScene));
    Frames(2);
    ASSERT_TRUE(MenuControl::Instance.get());
  }
};

}  // namespace ail::test
