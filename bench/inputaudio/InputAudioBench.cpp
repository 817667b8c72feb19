// Per-frame costs of sound and input, and how long the sound bank takes to synthesise at start.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/input/InputState.h"

AILERON_COUNT_ALLOCATIONS()

namespace ail {
namespace {

// 200 looping positional sources (engines and guns of a large battle) mixed for one listener.
void BM_AudioFrameTwoHundredSources(benchmark::State& state) {
  Engine engine;
  auto* audio = engine.AddSystem(AudioSystem::Create(/*silent=*/true));
  engine.CreateObject("camera")->AddComponent<AudioListener>();
  auto clip = std::make_shared<AudioClip>("tone", 22050, std::vector<float>(22050, 0.1f));
  for (int i = 0; i < 200; ++i) {
    GameObject* o = engine.CreateObject("aircraft");
    o->transform().SetPosition({static_cast<float>(i) * 7.0f, 100.0f, 300.0f});
    auto* s = o->AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->spatialBlend = 1.0f;
    s->Play();
  }
  const long long before = bench::allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    audio->Update(1.0f / 60.0f);
    ++frames;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_AudioFrameTwoHundredSources);

// One frame of input: the edge cycle, a few key changes and the reads a mission makes.
void BM_InputFrame(benchmark::State& state) {
  InputState input;
  const long long before = bench::allocations.load();
  long long frames = 0;
  float sum = 0;
  for (auto _ : state) {
    input.BeginFrame();
    input.SetKey(KeyCode::LeftArrow, (frames & 8) != 0);
    input.TouchDown(0, {100.0f, 200.0f});
    input.EndFrame(1.0f / 60.0f);
    sum += input.GetAxis("Horizontal") + input.acceleration().x + (input.GetButtonDown("Jump") ? 1.0f : 0.0f);
    ++frames;
  }
  benchmark::DoNotOptimize(sum);
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_InputFrame);

void BM_SynthesizeSoundBank(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view name : SoundBank::Names()) benchmark::DoNotOptimize(SoundBank::Synthesize(name));
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ail
