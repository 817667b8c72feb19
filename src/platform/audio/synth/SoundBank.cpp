/*
 * Computes each sound of the game from its name. A table ties the name to a function that makes
 * raw samples, to a peak level and to a loop flag; Synthesize looks up the row, runs the function,
 * scales the result and wraps it in an AudioClip. Install hands this to the asset library as its
 * loader for clips. Noise seeds are fixed, and filters and phases are local to each call, so a
 * sound starts from the same state whenever it is made.
 */
#include "platform/audio/synth/SoundBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/audio/synth/Music.h"
#include "platform/audio/synth/Synth.h"

namespace ail {
namespace {

using namespace synth;
using Kind = Biquad::Kind;
constexpr int kRate = SoundBank::kSampleRate;
constexpr float kDt = 1.0f / kRate;

int Samples(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
float T(int i) { return static_cast<float>(i) * kDt; }

// ---- loops ----------------------------------------------------------------------------------------

// A nine-cylinder radial at cruise: firing pulses, exhaust bark and the propeller's beat. Every
// periodic part repeats a whole number of times in the 2 s loop.
std::vector<float> Engine() {
  // Renders 0.1 s more than the loop needs. CrossfadeLoop gets this surplus to hide the join in
  // the noise, which does not repeat as the firing does.
  const int n = Samples(2.0f), fade = Samples(0.1f);
  // 45 Hz gives 90 firings in 2 s, and the propeller, at a third of that, 30 beats. A new rate
  // must keep both numbers whole.
  const double fire = 45.0;  // Hz at pitch 1
  Noise noise(11);
  Biquad exhaust(Kind::LowPass, 650, 0.9f, kRate), whoosh(Kind::BandPass, 320, 0.8f, kRate);
  std::vector<float> out(static_cast<size_t>(n + fade));
  for (size_t i = 0; i < out.size(); ++i) {
    double phase = fire * T(static_cast<int>(i));
    // Jumps to 1 at the start of each firing and falls to about 0.001 by its end.
    float pulse = std::exp(-7.0f * static_cast<float>(phase - std::floor(phase)));
    float body = 0;
    // The shift grows with h, so it moves the whole wave by 0.11 of a cycle against the pulse and
    // leaves its shape alone.
    for (int h = 1; h <= 6; ++h) body += Sine(h * phase + 0.11 * h) / std::pow(static_cast<float>(h), 1.1f);
    float bark = exhaust.Process(noise.Next()) * (0.3f + 1.2f * pulse);
    float prop = whoosh.Process(noise.Next()) * (0.6f + 0.4f * Sine(phase / 3.0));
    // tanh bends loud peaks smoothly into -1..1 where a plain clamp would cut them flat.
    out[i] = std::tanh(1.5f * (0.5f * body * (0.6f + 0.4f * pulse) + 1.6f * bark + 0.8f * prop));
  }
  return CrossfadeLoop(out, fade);
}

// The same engine running rough: misfiring cycles, fire roar and crackle.
std::vector<float> Burning() {
  const int n = Samples(2.0f), fade = Samples(0.15f);
  const double fire = 30.0;
  // Must equal the firing rate times the loop length, 30 * 2. The index then returns to 0 at the 2
  // s mark, and the surplus for the crossfade repeats the first cycles' strengths.
  const int cycles = 60;  // per loop
  Noise noise(23), pops(29);
  std::array<float, cycles> strength{};
  // Drawn once per cycle before rendering, so a misfire weakens a whole cycle and not single
  // samples.
  for (float& s : strength) s = noise.Next() > 0.1f ? 1.0f : 0.15f;
  Biquad roar(Kind::LowPass, 260, 0.7f, kRate), crackle(Kind::HighPass, 2500, 0.7f, kRate);
  std::vector<float> out(static_cast<size_t>(n + fade));
  float pop = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double phase = fire * T(static_cast<int>(i));
    auto cycle = static_cast<int>(std::floor(phase)) % cycles;
    float pulse = std::exp(-6.0f * static_cast<float>(phase - std::floor(phase))) * strength[static_cast<size_t>(cycle)];
    float body = 0;
    for (int h = 1; h <= 4; ++h) body += Sine(h * phase) / static_cast<float>(h);
    if (pops.Next() > 0.9993f) pop = 1.0f;  // about 15 pops a second
    // Halves a pop about every 173 samples.
    pop *= 0.996f;
    float crack = crackle.Process(noise.Next()) * pop;
    out[i] = std::tanh(0.6f * body * pulse + 2.5f * roar.Process(noise.Next()) + 0.9f * crack);
  }
  return CrossfadeLoop(out, fade);
}

// The noise comes from the caller, so each round carries on the sequence and differs from the one
// before.
std::vector<float> GunShot(float variation, Noise& noise) {
  std::vector<float> shot(static_cast<size_t>(Samples(0.12f)));
  Biquad crackF(Kind::HighPass, 1800, 0.7f, kRate), bodyF(Kind::LowPass, 1400 + 300 * variation, 0.8f, kRate);
  double thump = 0;
  for (size_t i = 0; i < shot.size(); ++i) {
    float t = T(static_cast<int>(i));
    // The thump sinks from 95 Hz to 59 Hz over the 0.12 s of the shot.
    thump += (95.0 - 300.0 * t) * kDt;
    shot[i] = 0.9f * crackF.Process(noise.Next()) * Decay(t, 0.006f) + 1.1f * bodyF.Process(noise.Next()) * Decay(t, 0.03f) +
              0.8f * Sine(thump) * Decay(t, 0.035f);
  }
  return shot;
}

// Machine guns: eight rounds in 0.48 s, each a little different; the last rings into the first,
// and the loop point falls between two rounds.
std::vector<float> Gun() {
  std::vector<float> out(static_cast<size_t>(Samples(0.48f)));
  Noise noise(31);
  for (int k = 0; k < 8; ++k) {
    float variation = noise.Next();
    // Eight rounds 0.06 s apart must fill the 0.48 s exactly, or the rate of fire would stumble at
    // the loop point. The last starts at 0.45 s, so 0.09 s of it wraps to the beginning.
    MixWrapped(out, GunShot(variation, noise), Samples(0.03f + 0.06f * static_cast<float>(k)), 0.85f + 0.15f * variation);
  }
  return out;
}

// Four ticks 0.0625 s apart fill the 0.25 s exactly, so the loop runs on at an even 16 ticks a
// second.
std::vector<float> Counter() {
  std::vector<float> out(static_cast<size_t>(Samples(0.25f)));
  Noise noise(37);
  for (int k = 0; k < 4; ++k) {
    std::vector<float> tick(static_cast<size_t>(Samples(0.03f)));
    for (size_t i = 0; i < tick.size(); ++i) {
      float t = T(static_cast<int>(i));
      tick[i] = Sine(3000.0 * t) * Decay(t, 0.004f) + 0.3f * noise.Next() * Decay(t, 0.002f);
    }
    MixWrapped(out, tick, Samples(0.0625f * static_cast<float>(k)), 1.0f);
  }
  return out;
}

// ---- one-shots ------------------------------------------------------------------------------------

std::vector<float> Render(float seconds, const std::function<float(float)>& sample) {
  std::vector<float> out(static_cast<size_t>(Samples(seconds)));
  // Calls the function once per sample in rising time. The callers rely on this, because their
  // lambdas move phases, filters and noise on by one step at each call.
  for (size_t i = 0; i < out.size(); ++i) out[i] = sample(T(static_cast<int>(i)));
  return out;
}

std::vector<float> Explosion() {
  Noise noise(41), debris(43);
  Biquad boom(Kind::LowPass, 2500, 0.9f, kRate), rumble(Kind::LowPass, 110, 0.7f, kRate), grit(Kind::BandPass, 3000, 1.0f, kRate);
  double sub = 0;
  float crackle = 0;
  int i = 0;
  return Render(2.8f, [&](float t) {
    // The cutoff sinks towards 140 Hz, which turns the bright blast into a dull boom. The lambda
    // is given only seconds, so i counts the samples between updates.
    if (i++ % 32 == 0) boom.Set(140 + 2600 * Decay(t, 0.22f), 0.9f);
    sub += (28.0 + 45.0 * Decay(t, 0.25f)) * kDt;
    // Debris thins out towards 1.6 s: a pop at 0.6 s starts at 0.8, one at 1.1 s at only 0.4.
    if (t < 1.6f && debris.Next() > 0.9985f) crackle = 0.8f * (1.6f - t);
    crackle *= 0.995f;
    float n = noise.Next();
    return 1.2f * n * Decay(t, 0.012f) + 1.6f * boom.Process(n) * AttackRelease(t, 0.004f, 0.06f, 0.6f) +
           1.4f * Sine(sub) * Decay(t, 0.45f) + 4.0f * rumble.Process(noise.Next()) * AttackRelease(t, 0.08f, 0.25f, 0.8f) +
           grit.Process(noise.Next()) * crackle;
  });
}

std::vector<float> Hit() {
  Noise noise(47);
  Biquad tick(Kind::HighPass, 3000, 0.7f, kRate);
  constexpr std::array<float, 5> partials = {530, 1240, 1990, 2870, 3650};  // Hz: a struck plate
  constexpr std::array<float, 5> decays = {0.12f, 0.08f, 0.06f, 0.04f, 0.03f};
  return Render(0.3f, [&](float t) {
    float ring = 0;
    // One index runs through both arrays, so they must stay the same length. Higher partials are
    // quieter and have shorter decay times.
    for (size_t k = 0; k < partials.size(); ++k) ring += Sine(partials[k] * t) * Decay(t, decays[k]) / static_cast<float>(k + 1);
    return ring + 1.5f * tick.Process(noise.Next()) * Decay(t, 0.004f);
  });
}

std::vector<float> Gear() {
  Noise noise(53);
  Biquad motor(Kind::BandPass, 900, 1.5f, kRate), whirr(Kind::BandPass, 2200, 2.0f, kRate), clunk(Kind::LowPass, 500, 0.8f, kRate);
  double phase = 0;
  return Render(1.8f, [&](float t) {
    phase += (150.0 + 60.0 * std::min(t / 1.4f, 1.0f)) * kDt;  // the motor spins up under load
    float run = AttackRelease(t, 0.08f, 1.3f, 0.05f);
    float m = motor.Process(Saw(phase) + 0.5f * Saw(2 * phase)) * run;
    float w = whirr.Process(noise.Next()) * run * (0.7f + 0.3f * Sine(phase / 6));
    // The lock falls just after the motor stops speeding up at 1.4 s. Its envelopes count from
    // 1.42 s, and the test keeps them from being asked for earlier times.
    float lock = t < 1.42f ? 0.0f : 1.5f * Sine(110.0 * t) * Decay(t - 1.42f, 0.05f) + 2.0f * clunk.Process(noise.Next()) * Decay(t - 1.42f, 0.04f);
    return 1.5f * m + 0.8f * w + lock;
  });
}

std::vector<float> Click() {
  Noise noise(59);
  return Render(0.05f, [&](float t) { return Sine(2200.0 * t) * Decay(t, 0.006f) + 0.5f * noise.Next() * Decay(t, 0.0015f); });
}

std::vector<float> Refusal() {
  Biquad soften(Kind::LowPass, 1400, 0.7f, kRate);
  return Render(0.6f, [&](float t) {
    float first = Square(220.0 * t) * AttackRelease(t, 0.005f, 0.13f, 0.03f);
    // Before 0.2 s the envelope gets a negative time, so this relies on AttackRelease being silent
    // there.
    float second = Square(165.0 * t) * AttackRelease(t - 0.2f, 0.005f, 0.16f, 0.04f);
    return soften.Process(first + second);
  });
}

std::vector<float> Stamp() {
  Noise noise(61);
  Biquad thud(Kind::LowPass, 700, 0.8f, kRate), slap(Kind::HighPass, 2500, 0.7f, kRate);
  double phase = 0;
  return Render(0.5f, [&](float t) {
    // The pitch drops from 90 Hz to 40 Hz in the first 0.1 s and then holds; at 0.05 s it is 65
    // Hz.
    phase += (90.0 - 50.0 * std::min(t / 0.1f, 1.0f)) * kDt;
    return 1.4f * Sine(phase) * Decay(t, 0.07f) + 2.0f * thud.Process(noise.Next()) * Decay(t, 0.05f) +
           0.8f * slap.Process(noise.Next()) * Decay(t, 0.012f);
  });
}

std::vector<float> Dialog() {
  return Render(0.22f, [&](float t) {
    auto blip = [&](double hz, float start) {
      // Negative until the blip starts, so this too needs a silent AttackRelease before time 0.
      float u = t - start;
      return (Sine(hz * u) + 0.2f * Square(hz * u)) * AttackRelease(u, 0.004f, 0.05f, 0.015f);
    };
    // The second blip is a fourth higher, 1760 / 1320 = 4 / 3, and begins 0.09 s after the first.
    return blip(1320, 0.0f) + blip(1760, 0.09f);
  });
}

// ---- the table ------------------------------------------------------------------------------------

struct Recipe {
  std::string_view name;
  std::vector<float> (*make)();
  float peak;  // loudness of the finished clip
  bool loop;
};

// The count must match the rows: a larger one compiles but leaves rows with an empty name and a
// null function. Mark a row as a loop only if its function makes the end run into the start.
const std::array<Recipe, 17> kRecipes = {{
    {"Sounds/engine", Engine, 0.8f, true},
    {"Sounds/gun", Gun, 0.85f, true},
    {"Sounds/burning", Burning, 0.8f, true},
    {"Sounds/explosion", Explosion, 0.95f, false},
    {"Sounds/hit", Hit, 0.7f, false},
    {"Sounds/gear", Gear, 0.6f, false},
    {"Sounds/click", Click, 0.5f, false},
    {"Sounds/refusal", Refusal, 0.55f, false},
    {"Sounds/stamp", Stamp, 0.8f, false},
    {"Sounds/reward", RewardChime, 0.6f, false},
    {"Sounds/dialog", Dialog, 0.45f, false},
    {"Sounds/counter", Counter, 0.35f, true},
    {"Sounds/success", SuccessJingle, 0.8f, false},
    {"Sounds/failure", FailureJingle, 0.8f, false},
    {"Music/menu", MenuMusic, 0.7f, true},
    {"Music/patrol", PatrolMusic, 0.7f, true},
    {"Music/battle", BattleMusic, 0.7f, true},
}};

// Filled from kRecipes, so it must stay below it: objects in one file are initialised in the order
// they are defined. Names returns a view of this array, which lives as long as the program.
const std::array<std::string_view, kRecipes.size()> kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  for (size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

const Recipe* Find(std::string_view name) {
  for (const Recipe& r : kRecipes)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace

std::span<const std::string_view> SoundBank::Names() { return kNames; }

bool SoundBank::IsLoop(std::string_view name) {
  const Recipe* r = Find(name);
  // An unknown name counts as not looping.
  return r && r->loop;
}

std::shared_ptr<AudioClip> SoundBank::Synthesize(std::string_view name) {
  const Recipe* r = Find(name);
  if (!r) return nullptr;
  std::vector<float> samples = r->make();
  // The functions above mix at whatever level suits them, so the table alone sets the final peak:
  // 0.5 for the click, 0.95 for the explosion.
  Normalize(samples, r->peak);
  return std::make_shared<AudioClip>(std::string(name), kRate, std::move(samples));
}

void SoundBank::Install(AssetLibrary& assets) {
  // The loader captures nothing, so it can be called long after Install has returned. An unknown
  // name gives null and sets the error.
  assets.SetLoader<AudioClip>([](const std::string& name, std::string& error) {
    auto clip = Synthesize(name);
    if (!clip) error = "no sound named \"" + name + "\"";
    return clip;
  });
}

}  // namespace ail
