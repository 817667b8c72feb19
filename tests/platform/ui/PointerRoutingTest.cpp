#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ail::ui::test {
namespace {

// Buttons that log their events as "name:down", "name:up", "name:click".
class PointerRouting : public UiScene {
 protected:
  std::vector<std::string> log;

  Button* MakeButton(const char* name, glm::vec2 min, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* o = Box(name, min, size, parent);
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    std::string n = name;
    b->onDown = [this, n] { log.push_back(n + ":down"); };
    b->onUp = [this, n] { log.push_back(n + ":up"); };
    b->onClick = [this, n] { log.push_back(n + ":click"); };
    return b;
  }
  using Log = std::vector<std::string>;
};

TEST_F(PointerRouting, ButtonSendsDownUpAndClickOnlyWhenLiftedOverIt) {
  Button* gun = MakeButton("gun", {100, 100}, {100, 100});
  Frame();
  Down(0, {150, 150});
  Frame();
  EXPECT_EQ(log, Log{"gun:down"});
  EXPECT_TRUE(gun->pressed());
  Move(0, {160, 140});
  Frame();
  Up(0, {160, 140});
  Frame();
  EXPECT_EQ(log, (Log{"gun:down", "gun:up", "gun:click"}));
  EXPECT_FALSE(gun->pressed());

  log.clear();
  Down(0, {150, 150});
  Frame();
  Move(0, {400, 400});  // slides off: the button keeps the finger
  Frame();
  Up(0, {400, 400});
  Frame();
  EXPECT_EQ(log, (Log{"gun:down", "gun:up"}));

  log.clear();
  Down(0, {150, 150});
  Frame();
  touches.clear();  // the finger vanished from the input: canceled, no click
  Frame();
  EXPECT_EQ(log, (Log{"gun:down", "gun:up"}));
}

TEST_F(PointerRouting, NonInteractableButtonTakesTheTouchButSendsNothing) {
  Button* b = MakeButton("locked", {100, 100}, {100, 100});
  b->interactable = false;
  Frame();
  Tap(0, {150, 150});
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(ui->IsPointerOverUi({150, 150}));
  // Its graphic shows the disabled tint.
  EXPECT_EQ(b->GetComponent<Image>()->tint(), b->disabledColor);
}

TEST_F(PointerRouting, FirstTouchInsideWinsAndEachWidgetKeepsItsFinger) {
  MakeButton("gun", {100, 100}, {100, 100});
  MakeButton("bomb", {300, 100}, {100, 100});
  Frame();
  Down(0, {150, 150});
  Frame();
  Down(1, {160, 160});  // a second finger on the held gun button: ignored
  Down(2, {350, 150});  // a third on the bomb button works at the same time
  Frame();
  EXPECT_EQ(log, (Log{"gun:down", "bomb:down"}));
  Up(1, {160, 160});
  Frame();
  EXPECT_EQ(log, (Log{"gun:down", "bomb:down"}));
  Move(0, {350, 150});  // finger 0 wanders onto the bomb button and lifts there
  Frame();
  Up(0, {350, 150});
  Up(2, {350, 150});
  Frame();
  EXPECT_EQ(log, (Log{"gun:down", "bomb:down", "gun:up", "bomb:up", "bomb:click"}));
}

TEST_F(PointerRouting, TopMostTargetTakesTheTouchAndChildrenPassItToTheirButton) {
  Button* button = MakeButton("start", {100, 100}, {200, 100});
  Box("label", {20, 20}, {50, 50}, &button->gameObject())->AddComponent<Image>();  // child graphic
  GameObject* panel = Box("panel", {250, 50}, {200, 200});  // drawn later, overlaps the right end
  panel->AddComponent<Image>();
  Frame();
  Tap(0, {140, 140});  // on the child label
  Tap(0, {280, 140});  // on the panel above the button
  EXPECT_EQ(log, (Log{"start:down", "start:up", "start:click"}));
  EXPECT_FALSE(ui->IsPointerOverUi({600, 600}));
  panel->GetComponent<Image>()->raycastTarget = false;
  Frame();
  Tap(0, {280, 140});
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(PointerRouting, LaterSortingOrderCanvasIsOnTop) {
  GameObject* popup = engine.CreateObject("canvasPopup");
  popup->AddComponent<Canvas>()->sortingOrder = 5;
  MakeButton("over", {100, 100}, {100, 100}, popup);
  MakeButton("under", {100, 100}, {100, 100});  // created later, but on the lower canvas
  Frame();
  Tap(0, {150, 150});
  popup->GetComponent<Canvas>()->sortingOrder = -1;
  Frame();
  Tap(0, {150, 150});
  EXPECT_EQ(log, (Log{"over:down", "over:up", "over:click", "under:down", "under:up", "under:click"}));
}

TEST_F(PointerRouting, ModalDialogBlocksEverythingBelowIt) {
  MakeButton("home", {100, 100}, {100, 100});
  GameObject* dialog = Widget("dialog", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  dialog->AddComponent<Dialog>();
  MakeButton("ok", {600, 300}, {100, 60}, dialog);
  Frame();
  Tap(0, {150, 150});
  Tap(0, {650, 330});
  EXPECT_EQ(log, (Log{"ok:down", "ok:up", "ok:click"}));
  EXPECT_TRUE(ui->IsPointerOverUi({1000, 700}));  // even where nothing is drawn

  log.clear();
  dialog->SetActive(false);
  Frame();
  Tap(0, {150, 150});
  EXPECT_EQ(log, (Log{"home:down", "home:up", "home:click"}));
  EXPECT_FALSE(ui->IsPointerOverUi({1000, 700}));
}

TEST_F(PointerRouting, PressedButtonIsTintedAndCallbacksMayRemoveIt) {
  Button* b = MakeButton("once", {100, 100}, {100, 100});
  b->onClick = [this, b] { engine.Destroy(&b->gameObject()); log.push_back("gone"); };
  Frame();
  Down(0, {150, 150});
  Frame();
  EXPECT_EQ(b->GetComponent<Image>()->tint(), b->pressedColor);
  Up(0, {150, 150});
  Frame();
  Tap(0, {150, 150});
  EXPECT_EQ(log, (Log{"once:down", "once:up", "gone"}));
}

}  // namespace
}  // namespace ail::ui::test
