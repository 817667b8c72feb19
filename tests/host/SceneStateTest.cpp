// The scene helpers that tell the publisher where the player is: a button's click, and an
// object's creation, enabling and disabling as its bits ask.
#include <gtest/gtest.h>

#include <vector>

#include "host/ButtonClick.h"
#include "host/HostApp.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace ail::test {
namespace {

// Appends the states it is sent to the fixture's vector and does nothing for the other host calls.
// The vector is held by reference because the host itself is handed over to InstallHost.
class RecordingHost : public HostApp {
 public:
  explicit RecordingHost(std::vector<int>& states) : states_(states) {}
  void Send(std::string_view, const HostArgument&) override {}
  void ChangeState(int sceneState) override { states_.push_back(sceneState); }
  void OpenVideo(std::function<void()>) override {}
  void ShowTip(std::string_view) override {}
  std::string Channel() override { return {}; }
  void Deliver(HostReceiver*) override {}

 private:
  std::vector<int>& states_;
};

class SceneStates : public ::testing::Test {
 protected:
  void SetUp() override { InstallHost(std::make_unique<RecordingHost>(states)); }
  // The host refers to `states`, so it goes before the fixture's members are destroyed.
  void TearDown() override { InstallHost(nullptr); }
  std::vector<int> states;
  Engine engine;
};

TEST_F(SceneStates, AButtonClickSendsItsNumber) {
  GameObject* o = engine.CreateObject("Shop");
  auto* button = o->AddComponent<ui::Button>();
  o->AddComponent<ButtonClick>()->Num = 7;
  engine.Step();
  // ButtonClick hooks itself to the button during the step above; calling an empty onClick would
  // throw.
  ASSERT_TRUE(button->onClick);
  button->onClick();
  EXPECT_EQ(states, std::vector<int>{7});
}

TEST_F(SceneStates, AnObjectSendsItsStateWhenItsBitsAsk) {
  const struct {
    int bits;
    std::vector<int> sent;  // after creation, then after being switched off and on again
  } cases[] = {{change_type::kAwake, {9}},
               {change_type::kEnable, {9, 9}},
               {change_type::kDisable, {9}},
               {change_type::kAwake | change_type::kEnable | change_type::kDisable, {9, 9, 9, 9}},
               {0, {}}};
  for (const auto& c : cases) {
    states.clear();
    GameObject* o = engine.CreateObject("Page");
    // Switched off while still empty, so that the bits and the number are set before the component
    // first wakes. With all three bits the switches below then send four times: waking, on, off,
    // on.
    o->SetActive(false);
    auto* helper = o->AddComponent<ChangeSceneState>();
    helper->changeType = c.bits;
    helper->sceneState = 9;
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(states, c.sent) << "bits " << c.bits;
    // Whatever the object sends as it goes is wiped by the clear at the start of the next case.
    engine.Destroy(o);
    engine.Step();
  }
}

}  // namespace
}  // namespace ail::test
