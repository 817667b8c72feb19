// One UI frame of a mission HUD: 40 markers, 4 buttons held and released by two fingers, a radial
// reload fill, a turning radar with 20 blips and 10 labels of which the speed changes every frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteFactory.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

AILERON_COUNT_ALLOCATIONS()

namespace ail::ui {
namespace {

// Both anchors are one point of the parent, so the widget is pinned there and `size` is its full
// size.
GameObject* Widget(Engine& e, Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  GameObject* o = e.CreateObject("w", parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return o;
}

// The widget tree is built once, outside the timing; the timed loop only changes values in it and
// runs the engine.
void BM_HudFrame(benchmark::State& state) {
  Engine engine;
  UiSystem* ui = engine.AddSystem(std::make_unique<UiSystem>());
  GameObject* canvas = engine.CreateObject("canvasControl");
  canvas->AddComponent<Canvas>();
  Transform* root = &canvas->transform();
  auto marker = MakeArrow(32);
  for (int i = 0; i < 40; ++i)
    Widget(engine, root, {0.5f, 0.5f}, {i * 13.0f - 260, i * 7.0f - 140}, {40, 40})->AddComponent<Image>()->sprite = marker;
  int clicks = 0;
  for (int i = 0; i < 4; ++i) {
    // Measured from the right edge of a 1280-wide screen, the buttons stand at x = 1180, 1030, 880
    // and 730. The touches in runFrame aim at the first two, so moving the row means moving them
    // too.
    GameObject* b = Widget(engine, root, {1, 0}, {-100.0f - 150 * i, 100}, {120, 120});
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick = [&clicks] { ++clicks; };
  }
  auto* reload = Widget(engine, root, {1, 0}, {-400, 300}, {100, 100})->AddComponent<Image>();
  reload->sprite = MakeRing(128, 12);
  reload->imageType = ImageType::Filled;
  GameObject* radar = Widget(engine, root, {0, 1}, {120, -120}, {200, 200});
  radar->AddComponent<Image>()->sprite = MakeCircle(128);
  auto blip = MakeAircraftBlip(32);
  for (int i = 0; i < 20; ++i)
    Widget(engine, &radar->transform(), {0.5f, 0.5f}, {i * 4.0f - 40, 30 - i * 3.0f}, {12, 12})
        ->AddComponent<Image>()->sprite = blip;
  std::vector<Text*> labels;
  for (int i = 0; i < 10; ++i) {
    auto* t = Widget(engine, root, {0, 0}, {150, 40.0f + 30 * i}, {260, 30})->AddComponent<Text>();
    // Label 0 is overwritten every frame; the other nine keep a text with a colour tag.
    t->text = i == 0 ? "0" : "<color=#FFFFFFC0>Enemies</color> 3/5";
    t->fontSize = 22;
    labels.push_back(t);
  }
  std::vector<Touch> touches(2);
  std::string speed;
  int frame = 0;
  auto runFrame = [&] {
    // Two fingers tap the first two buttons on alternate frames.
    const bool down = frame % 2 == 0;
    // Each finger keeps its id from frame to frame, so a Began on an even frame and the Ended on
    // the next make one tap.
    for (int f = 0; f < 2; ++f)
      touches[f] = Touch{f, glm::vec2(1180.0f - 150 * f, 100), glm::vec2(0.0f), down ? TouchPhase::Began : TouchPhase::Ended};
    // The values run from 100 to 149, so the text changes every frame but stays three characters
    // long, short enough for common standard libraries to hold without heap memory.
    speed.assign(std::to_string(100 + frame % 50));
    labels[0]->text.assign(speed);
    // Runs from 0 to 59/60 and wraps: frame 45 gives 0.75, frame 60 gives 0 again.
    reload->fillAmount = (frame % 60) / 60.0f;
    radar->transform().SetLocalEulerAngles(glm::vec3(0, 0, frame * 1.0f));
    // Input has to be set before RunFrame, which is where the UI handles it.
    ui->SetFrameInput(touches, glm::vec2(1280, 720));
    engine.RunFrame(1.0f / 60.0f);
    ++frame;
  };
  // 120 frames pass through the 50 speed values and the 60 fill steps at least twice, so every
  // digit has been drawn before counting starts.
  for (int i = 0; i < 120; ++i) runFrame();  // warm: glyphs rasterised, buffers grown
  const long long before = ail::bench::allocations.load();
  long frames = 0;
  for (auto _ : state) {
    runFrame();
    ++frames;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(ail::bench::allocations.load() - before) / std::max(1L, frames);
  // The batch count is that of the last frame run, not an average.
  state.counters["draw_batches"] = static_cast<double>(ui->drawList().batches.size());
  benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_HudFrame);

}  // namespace
}  // namespace ail::ui
