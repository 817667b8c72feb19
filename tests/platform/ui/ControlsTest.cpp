#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace ail::ui::test {
namespace {

class Controls : public UiScene {};

TEST_F(Controls, SliderFollowsTheFingerAlongItsTrack) {
  // A volume bar from x 100 to 500 with a fill child; whole numbers 0..100.
  GameObject* bar = Box("bar", {100, 100}, {400, 40});
  bar->AddComponent<Image>();
  auto* slider = bar->AddComponent<Slider>();
  slider->maxValue = 100;
  slider->wholeNumbers = true;
  GameObject* fill = Widget("fill", bar, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  slider->fillRect = fill->GetComponent<RectTransform>();
  std::vector<float> values;
  slider->onValueChanged = [&](float v) { values.push_back(v); };
  Frame();

  Down(0, {200, 120});  // a quarter along
  Frame();
  Move(0, {401, 130});
  Frame();
  Move(0, {900, 130});  // past the end: clamped
  Frame();
  Move(0, {900, 500});  // no change, no event
  Frame();
  Up(0, {900, 500});
  Frame();
  EXPECT_EQ(values, (std::vector<float>{25, 75, 100}));
  EXPECT_EQ(slider->value(), 100);
  EXPECT_EQ(fill->GetComponent<RectTransform>()->anchorMax, glm::vec2(1.0f));

  slider->SetValueWithoutNotify(40);
  Frame();
  EXPECT_EQ(values.size(), 3u);
  EXPECT_NEAR(fill->GetComponent<RectTransform>()->ScreenCorners()[2].x, 100 + 0.4f * 400, 0.01f);
}

TEST_F(Controls, VerticalSliderReadsBottomToTop) {
  GameObject* o = Box("throttle", {1000, 100}, {60, 300});
  o->AddComponent<Image>();
  auto* throttle = o->AddComponent<Slider>();
  throttle->direction = SliderDirection::BottomToTop;
  Frame();
  Down(0, {1030, 175});
  Frame();
  EXPECT_NEAR(throttle->value(), 0.25f, 1e-5f);
  Move(0, {1030, 400});
  Frame();
  EXPECT_NEAR(throttle->value(), 1.0f, 1e-5f);
}

// Three tab toggles in one group.
class ToggleTabs : public Controls {
 protected:
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> tabs;
  std::vector<std::pair<int, bool>> changes;

  void SetUp() override {
    Controls::SetUp();
    group = engine.CreateObject("tabs", &canvas->transform())->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      GameObject* o = Box("tab", {100.0f + 150 * i, 500}, {100, 50});
      o->AddComponent<Image>();
      auto* t = o->AddComponent<Toggle>();
      t->graphic = Box("check", {10, 10}, {20, 20}, o)->AddComponent<Image>();
      t->SetGroup(group);
      t->onValueChanged = [this, i](bool on) { changes.push_back({i, on}); };
      tabs.push_back(t);
    }
    Frame();
  }
  glm::vec2 TabCentre(int i) const { return {150.0f + 150 * i, 525}; }
};

TEST_F(ToggleTabs, GroupKeepsExactlyOneOn) {
  // Scene start switched the first one on.
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}}));
  changes.clear();

  Tap(0, TabCentre(1));
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
  EXPECT_EQ(group->ActiveToggle(), tabs[1]);

  changes.clear();
  Tap(0, TabCentre(1));  // clicking the one that is on changes nothing
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(tabs[1]->isOn());

  tabs[2]->SetIsOn(true);  // code switches too, with events
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
  Frame();
  EXPECT_EQ(tabs[2]->graphic->tint().a, 1.0f);
  EXPECT_EQ(tabs[1]->graphic->tint().a, 0.0f);

  group->allowSwitchOff = true;
  Tap(0, TabCentre(2));
  EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(ToggleTabs, ToggleLeavingTheGroupNoLongerSwitchesOthers) {
  tabs[0]->SetIsOn(true);
  tabs[1]->SetGroup(nullptr);
  tabs[1]->SetIsOn(true);
  EXPECT_TRUE(tabs[0]->isOn());
  engine.Destroy(&group->gameObject());
  tabs[2]->SetIsOn(true);  // the group is gone; nothing dangles
  EXPECT_TRUE(tabs[0]->isOn());
}

// A horizontal carousel: a 500-wide viewport at x 100 over content five times as wide.
class Carousel : public Controls {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* card = nullptr;
  int clicks = 0;

  void SetUp() override {
    Controls::SetUp();
    GameObject* view = Box("scrollScene", {100, 100}, {500, 300});
    view->AddComponent<Image>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    GameObject* c = Widget("content", view, {0, 0}, {0, 1}, {0, 0}, {2500, 0}, {0, 0.5f});
    content = c->GetComponent<RectTransform>();
    scroll->content = content;
    GameObject* cardObject = Box("card", {50, 50}, {200, 200}, c);
    cardObject->AddComponent<Image>();
    card = cardObject->AddComponent<Button>();
    card->onClick = [this] { ++clicks; };
    Frame();
  }
  // Drags finger 0 from `from` by `delta` over `frames` frames and lifts it.
  void Swipe(glm::vec2 from, glm::vec2 delta, int frames) {
    Down(0, from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      Move(0, from + delta * (float(i) / frames));
      Frame();
    }
    Up(0, from + delta);
    Frame();
  }
};

TEST_F(Carousel, ReleasedDragKeepsItsVelocityAndDecelerates) {
  Swipe({300, 200}, {-300, 0}, 10);
  const float x0 = content->anchoredPosition.x;
  EXPECT_LT(x0, -290.0f);
  const float v0 = scroll->velocity.x;
  EXPECT_LT(v0, -500.0f);  // fast enough for the carousel to snap to the next theatre
  EXPECT_EQ(scroll->velocity.y, 0.0f);

  for (int i = 0; i < 60; ++i) Frame();  // one second
  EXPECT_NEAR(scroll->velocity.x / v0, scroll->decelerationRate, 0.02f);
  EXPECT_LT(content->anchoredPosition.x, x0 - 100.0f);  // it glided on the same way

  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(scroll->velocity.x, 0.0f);
  EXPECT_EQ(clicks, 0);  // the swipe started on the card but scrolled instead
}

TEST_F(Carousel, ElasticEdgeGivesWayThenSpringsBack) {
  Down(0, {300, 200});
  Frame();
  Move(0, {500, 200});  // pulls the left end 200 units into view
  Frame();
  const float pulled = content->anchoredPosition.x;
  EXPECT_GT(pulled, 0.0f);
  EXPECT_LT(pulled, 200.0f);  // less than the finger moved
  Up(0, {500, 200});
  Frame();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(content->anchoredPosition.x, 0.0f, 0.5f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(Carousel, NormalizedPositionMapsTheContentRange) {
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition.x, -1000.0f, 0.01f);  // half of 2500 − 500
  scroll->inertia = false;
  Frame();
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
  Tap(0, {150, 200});  // a tap without moving still clicks what is under it
  EXPECT_EQ(clicks, 0);
  scroll->SetHorizontalNormalizedPosition(0.0f);
  Frame();
  Tap(0, {200, 200});
  EXPECT_EQ(clicks, 1);
  card->GetComponent<RectTransform>()->anchoredPosition.x = 550;  // beyond the viewport's right end
  Frame();
  EXPECT_FALSE(ui->IsPointerOverUi({700, 200}));  // clipped: neither drawn nor hit there
  EXPECT_TRUE(ui->IsPointerOverUi({590, 200}));
}

}  // namespace
}  // namespace ail::ui::test
