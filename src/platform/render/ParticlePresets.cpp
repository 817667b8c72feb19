#include "platform/render/ParticlePresets.h"

#include <array>

#include "platform/render/EffectMaterials.h"
#include "platform/render/ParticleEmitter.h"

namespace ail {

namespace {

void Explosion(ParticleEmitter& e) {
  // A fireball: a hot additive burst that swells and cools to dark red. Bright enough on its own
  // to read against a sunlit sky or field; where many overlap the middle burns white.
  e.maxParticles = 80;
  e.duration = 1.0f;
  e.looping = false;
  e.burstCount = 60;
  e.emissionRate = 0.0f;
  e.startLifetime = {0.9f, 1.8f};
  e.startSpeed = {4.0f, 22.0f};
  e.startSize = {4.0f, 9.0f};
  e.endSize = 2.5f;
  e.startColor = {1.0f, 0.62f, 0.26f, 0.5f};
  e.endColor = {0.6f, 0.12f, 0.02f, 0.0f};
  e.gravity = -0.1f;
  e.drag = 2.5f;
  e.shapeRadius = 2.0f;
  e.coneAngle = 180.0f;
  e.material = EffectMaterials::AdditiveDot();
}

void BlastSmoke(ParticleEmitter& e) {
  // The dark cloud a detonation leaves: a thick burst, then a little more for a second, rising
  // and spreading as it thins.
  e.maxParticles = 48;
  e.duration = 1.5f;
  e.looping = false;
  e.burstCount = 18;
  e.emissionRate = 10.0f;
  e.startLifetime = {4.5f, 6.5f};
  e.startSpeed = {3.0f, 9.0f};
  e.startSize = {6.0f, 10.0f};
  e.endSize = 3.0f;
  e.startColor = {0.2f, 0.18f, 0.16f, 0.9f};
  e.endColor = {0.5f, 0.49f, 0.48f, 0.0f};
  e.gravity = -0.3f;
  e.drag = 0.9f;
  e.shapeRadius = 4.0f;
  e.coneAngle = 180.0f;
  e.material = EffectMaterials::AlphaPuff();
}

void Sparks(ParticleEmitter& e) {
  // A bullet striking something hard: hot streaks flung out that arc down and die quickly.
  e.maxParticles = 24;
  e.duration = 0.1f;
  e.looping = false;
  e.burstCount = 16;
  e.emissionRate = 0.0f;
  e.startLifetime = {0.25f, 0.6f};
  e.startSpeed = {12.0f, 40.0f};
  e.startSize = {0.2f, 0.35f};
  e.endSize = 0.6f;
  e.startColor = {1.0f, 0.9f, 0.55f, 1.0f};
  e.endColor = {1.0f, 0.45f, 0.1f, 0.0f};
  e.gravity = 1.5f;
  e.drag = 1.5f;
  e.shapeRadius = 0.1f;
  e.coneAngle = 180.0f;
  e.stretch = 0.04f;
  e.material = EffectMaterials::AdditiveDot();
}

void ImpactDust(ParticleEmitter& e) {
  // The dust a bullet kicks up where it strikes: a quick puff that spreads to a few metres and
  // hangs for a second or two, so a burst walking across the ground shows where it went.
  e.maxParticles = 16;
  e.duration = 0.1f;
  e.looping = false;
  e.burstCount = 10;
  e.emissionRate = 0.0f;
  e.startLifetime = {1.2f, 2.2f};
  e.startSpeed = {2.0f, 7.0f};
  e.startSize = {1.0f, 1.8f};
  e.endSize = 3.0f;
  e.startColor = {0.48f, 0.42f, 0.33f, 0.95f};
  e.endColor = {0.66f, 0.62f, 0.55f, 0.0f};
  e.gravity = -0.05f;
  e.drag = 2.5f;
  e.shapeRadius = 0.3f;
  e.coneAngle = 180.0f;
  e.material = EffectMaterials::AlphaPuff();
}

void SmokeColumn(ParticleEmitter& e) {
  // Thick dark smoke rising from a wreck, drifting and spreading.
  e.maxParticles = 160;
  e.duration = 5.0f;
  e.looping = true;
  e.burstCount = 0;
  e.emissionRate = 14.0f;
  e.startLifetime = {5.0f, 8.0f};
  e.startSpeed = {1.0f, 3.0f};
  e.startSize = {4.0f, 7.0f};
  e.endSize = 4.0f;
  e.startColor = {0.16f, 0.15f, 0.14f, 0.85f};
  e.endColor = {0.45f, 0.45f, 0.47f, 0.0f};
  e.gravity = -0.35f;
  e.drag = 0.6f;
  e.shapeRadius = 1.5f;
  e.coneAngle = 25.0f;
  e.material = EffectMaterials::AlphaPuff();
}

void WaterSplash(ParticleEmitter& e) {
  e.maxParticles = 70;
  e.duration = 0.5f;
  e.looping = false;
  e.burstCount = 60;
  e.emissionRate = 0.0f;
  e.startLifetime = {0.8f, 1.8f};
  e.startSpeed = {8.0f, 20.0f};
  e.startSize = {1.5f, 3.5f};
  e.endSize = 2.0f;
  e.startColor = {0.92f, 0.96f, 1.0f, 0.9f};
  e.endColor = {0.85f, 0.92f, 1.0f, 0.0f};
  e.gravity = 1.0f;
  e.drag = 0.3f;
  e.shapeRadius = 1.0f;
  e.coneAngle = 20.0f;
  e.material = EffectMaterials::AlphaPuff();
}

void FlakPuff(ParticleEmitter& e) {
  e.maxParticles = 24;
  e.duration = 0.2f;
  e.looping = false;
  e.burstCount = 18;
  e.emissionRate = 0.0f;
  e.startLifetime = {1.5f, 2.5f};
  e.startSpeed = {1.0f, 4.0f};
  e.startSize = {3.0f, 5.0f};
  e.endSize = 2.2f;
  e.startColor = {0.12f, 0.12f, 0.12f, 0.9f};
  e.endColor = {0.3f, 0.3f, 0.3f, 0.0f};
  e.gravity = 0.0f;
  e.drag = 1.5f;
  e.shapeRadius = 1.0f;
  e.coneAngle = 180.0f;
  e.material = EffectMaterials::AlphaPuff();
}

void TyreSmoke(ParticleEmitter& e) {
  e.maxParticles = 60;
  e.duration = 1.0f;
  e.looping = true;
  e.burstCount = 0;
  e.emissionRate = 25.0f;
  e.startLifetime = {0.8f, 1.5f};
  e.startSpeed = {0.2f, 1.0f};
  e.startSize = {0.4f, 0.8f};
  e.endSize = 3.0f;
  e.startColor = {0.85f, 0.85f, 0.85f, 0.6f};
  e.endColor = {0.9f, 0.9f, 0.9f, 0.0f};
  e.gravity = -0.05f;
  e.drag = 1.0f;
  e.shapeRadius = 0.2f;
  e.coneAngle = 60.0f;
  e.material = EffectMaterials::AlphaPuff();
}

void MuzzleFlash(ParticleEmitter& e) {
  e.maxParticles = 8;
  e.duration = 0.1f;
  e.looping = false;
  e.burstCount = 4;
  e.emissionRate = 0.0f;
  e.startLifetime = {0.04f, 0.08f};
  e.startSpeed = {2.0f, 6.0f};
  e.startSize = {0.5f, 1.0f};
  e.endSize = 1.5f;
  e.startColor = {1.0f, 0.9f, 0.5f, 1.0f};
  e.endColor = {1.0f, 0.5f, 0.1f, 0.0f};
  e.gravity = 0.0f;
  e.drag = 0.0f;
  e.shapeRadius = 0.0f;
  e.coneAngle = 15.0f;
  e.material = EffectMaterials::AdditiveDot();
}

void Tracer(ParticleEmitter& e) {
  // One glowing streak per shot, flying straight out along +z.
  e.maxParticles = 64;
  e.duration = 0.1f;
  e.looping = false;
  e.burstCount = 1;
  e.emissionRate = 0.0f;
  e.startLifetime = {1.2f, 1.2f};
  e.startSpeed = {400.0f, 400.0f};
  e.startSize = {0.25f, 0.25f};
  e.endSize = 1.0f;
  e.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
  e.endColor = {1.0f, 0.6f, 0.2f, 0.6f};
  e.gravity = 0.0f;
  e.drag = 0.0f;
  e.shapeRadius = 0.0f;
  e.coneAngle = 0.0f;
  e.stretch = 0.02f;
  e.material = EffectMaterials::AdditiveDot();
}

struct Entry {
  std::string_view name;
  void (*apply)(ParticleEmitter&);
};
constexpr std::array<Entry, 10> kPresets = {{
    {"explosion", Explosion}, {"blastSmoke", BlastSmoke}, {"smokeColumn", SmokeColumn}, {"waterSplash", WaterSplash},
    {"flakPuff", FlakPuff}, {"sparks", Sparks}, {"impactDust", ImpactDust}, {"tyreSmoke", TyreSmoke},
    {"muzzleFlash", MuzzleFlash}, {"tracer", Tracer},
}};
constexpr std::array<std::string_view, 10> kNames = {"explosion", "blastSmoke", "smokeColumn", "waterSplash",
                                                     "flakPuff",  "sparks",     "impactDust",  "tyreSmoke",
                                                     "muzzleFlash", "tracer"};
}  // namespace

bool ParticlePresets::Apply(std::string_view name, ParticleEmitter& emitter) {
  for (const Entry& e : kPresets) {
    if (e.name != name) continue;
    e.apply(emitter);
    emitter.preset = std::string(name);
    return true;
  }
  return false;
}

std::span<const std::string_view> ParticlePresets::Names() { return kNames; }

}  // namespace ail
