#pragma once
// A canvas in a fresh engine, widget helpers and synthetic touches for UI tests.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ail::ui::test {

class UiScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  Engine engine;
  UiSystem* ui = nullptr;
  GameObject* canvas = nullptr;
  glm::vec2 window{1280.0f, 720.0f};
  std::vector<ail::Touch> touches;

  // Widget tests run without text; text tests give the UI a font.
  virtual std::unique_ptr<Font> MakeFont() { return nullptr; }

  void SetUp() override {
    ui = engine.AddSystem(std::make_unique<UiSystem>(MakeFont()));
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }

  // A widget with a RectTransform: anchors, anchored position, size and pivot.
  GameObject* Widget(const char* name, GameObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pos,
                     glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f)) {
    GameObject* o = engine.CreateObject(name, parent ? &parent->transform() : &canvas->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    rt->pivot = pivot;
    return o;
  }
  // A widget of `size` with its bottom-left corner at `min` on the canvas (bottom-left anchors).
  GameObject* Box(const char* name, glm::vec2 min, glm::vec2 size, GameObject* parent = nullptr) {
    return Widget(name, parent, glm::vec2(0.0f), glm::vec2(0.0f), min, size, glm::vec2(0.0f));
  }

  // One engine frame with the touches queued since the last one; fingers still down stay down.
  void Frame(float dt = kFrame) {
    ui->SetFrameInput(touches, window);
    engine.RunFrame(dt);
    std::vector<ail::Touch> held;
    for (ail::Touch t : touches)
      if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
        t.phase = TouchPhase::Stationary;
        held.push_back(t);
      }
    touches = held;
  }
  void SetTouch(int finger, glm::vec2 pixels, TouchPhase phase) {
    for (auto& t : touches)
      if (t.fingerId == finger) {
        t.deltaPosition = pixels - t.position;
        t.position = pixels;
        t.phase = phase;
        return;
      }
    touches.push_back(ail::Touch{finger, pixels, glm::vec2(0.0f), phase});
  }
  void Down(int finger, glm::vec2 p) { SetTouch(finger, p, TouchPhase::Began); }
  void Move(int finger, glm::vec2 p) { SetTouch(finger, p, TouchPhase::Moved); }
  void Up(int finger, glm::vec2 p) { SetTouch(finger, p, TouchPhase::Ended); }
  // Down, frame, up, frame.
  void Tap(int finger, glm::vec2 p) {
    Down(finger, p);
    Frame();
    Up(finger, p);
    Frame();
  }
};

}  // namespace ail::ui::test
