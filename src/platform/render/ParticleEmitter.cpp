/*
 * Simulates a pool of particles and draws them as quads. Advance emits new particles, then ages
 * and moves the whole pool, drops the expired ones and refits the bounds; Collect reads those
 * bounds for culling and turns each particle into a quad facing the view. Play, Emit and the cycle
 * logic all create particles through Spawn, within the limit of maxParticles. The first activation
 * sizes the pool and seeds the random sequence.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/EffectMaterials.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"

namespace ail {

AIL_REGISTER_COMPONENT(ParticleEmitter, RenderComponent) {
  f.Add("preset", &ParticleEmitter::preset, &ParticleEmitter::ApplyPreset);
  f.Add("maxParticles", &ParticleEmitter::maxParticles, FieldRange{0, 10000});  // the pool made at activation
  f.Add("duration", &ParticleEmitter::duration);
  f.Add("looping", &ParticleEmitter::looping);
  f.Add("playOnAwake", &ParticleEmitter::playOnAwake);
  f.Add("emissionRate", &ParticleEmitter::emissionRate);
  f.Add("burstCount", &ParticleEmitter::burstCount, FieldRange{0, 10000});
  f.Add("startLifetime", &ParticleEmitter::startLifetime);
  f.Add("startSpeed", &ParticleEmitter::startSpeed);
  f.Add("startSize", &ParticleEmitter::startSize);
  f.Add("endSize", &ParticleEmitter::endSize);
  f.Add("startColor", &ParticleEmitter::startColor);
  f.Add("endColor", &ParticleEmitter::endColor);
  f.Add("gravity", &ParticleEmitter::gravity);
  f.Add("drag", &ParticleEmitter::drag);
  f.Add("shapeRadius", &ParticleEmitter::shapeRadius);
  f.Add("coneAngle", &ParticleEmitter::coneAngle);
  f.Add("inheritVelocity", &ParticleEmitter::inheritVelocity);
  f.Add("stretch", &ParticleEmitter::stretch);
  f.Add("material", &ParticleEmitter::material);
}

// The name is stored only once the preset has been found, so an unknown name leaves the previous
// one in place.
bool ParticleEmitter::ApplyPreset(const std::string& name) {
  if (!ParticlePresets::Apply(name, *this)) return false;
  preset = name;
  return true;
}

void ParticleEmitter::OnActiveChanged(bool active) {
  // Runs once. Later activations neither reseed nor restart the emitter, so it carries on from its
  // old state. Seeding comes before Play because the opening burst already draws random numbers.
  if (active && !initialised_) {
    initialised_ = true;
    maxParticles = std::clamp(maxParticles, 1, 100000);
    particles_.reserve(static_cast<size_t>(maxParticles));
    // Each emitter its own sequence, the same on every run.
    random_.Seed(0x5EED0000ull + gameObject().id().slot * 7919ull + gameObject().id().generation);
    if (playOnAwake) Play();
  }
  RenderComponent::OnActiveChanged(active);
}

// Starts a new cycle from zero and fires its burst at once. Particles already alive are kept.
void ParticleEmitter::Play() {
  playing_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  Emit(burstCount);
}

void ParticleEmitter::Stop() { playing_ = false; }
void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Emit(int count) {
  // Particles beyond the limit are dropped, not postponed. A zero or negative count emits nothing.
  for (int i = 0; i < count && particles_.size() < static_cast<size_t>(std::max(maxParticles, 0)); ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  if (particles_.capacity() == 0) particles_.reserve(static_cast<size_t>(std::max(maxParticles, 1)));
  const Transform& t = transform();
  Particle p;
  p.position = t.position() + random_.InsideUnitSphere() * shapeRadius;
  // A direction inside the cone around +z: cos of the angle uniform between cos(cone) and 1.
  const float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
  // A cone of 180 degrees gives a cosine from -1 to 1, which spreads directions evenly over the
  // sphere; 90 gives the half around +z. The inner max stops rounding from putting a negative
  // number under the root.
  const float c = random_.Range(cosMax, 1.0f), s = std::sqrt(std::max(0.0f, 1.0f - c * c));
  const float a = random_.Range(0.0f, 6.2831853f);
  const glm::vec3 local(s * std::cos(a), s * std::sin(a), c);
  p.velocity = t.TransformDirection(local) * random_.Range(startSpeed.x, startSpeed.y) + inheritVelocity;
  p.color = startColor;
  p.size = random_.Range(startSize.x, startSize.y);
  // The lower limit keeps age / lifetime in Collect from dividing by zero.
  p.lifetime = std::max(random_.Range(startLifetime.x, startLifetime.y), 1e-3f);
  p.spin = random_.Range(0.0f, 6.2831853f);
  particles_.push_back(p);
}

void ParticleEmitter::Advance(float dt) {
  if (dt <= 0.0f) return;
  if (playing_) {
    cycleTime_ += dt;
    // The fraction of a particle left over is carried to the next step. At 10 per second and steps
    // of 0.25 s the debt is 2.5, so 2 are emitted and 0.5 stays; the next step reaches 3 and emits
    // 3.
    emitDebt_ += emissionRate * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (cycleTime_ >= duration) {
      if (looping) {
        // Subtracting instead of resetting keeps the overshoot, so cycles do not drift: 1.05 s
        // into a 1 s cycle continues at 0.05.
        cycleTime_ -= std::max(duration, 1e-3f);
        Emit(burstCount);
      } else {
        playing_ = false;
      }
    }
  }
  const glm::vec3 g(0.0f, -9.81f * gravity * dt, 0.0f);
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. Without the limit at zero, a long step would
  // reverse it.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  // Starts inside out so that the first live particle sets both corners. With none alive it stays
  // so, and Collect returns before using it.
  boundsMin_ = glm::vec3(1e30f);
  boundsMax_ = glm::vec3(-1e30f);
  size_t live = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = (p.velocity + g) * keep;
    p.position += p.velocity * dt;
    // Allows for the largest size the particle reaches in its life plus its stretch, so the quad
    // drawn in Collect stays within the bounds.
    const float extent = p.size * std::max(endSize, 1.0f) + glm::length(p.velocity) * stretch;
    boundsMin_ = glm::min(boundsMin_, p.position - extent);
    boundsMax_ = glm::max(boundsMax_, p.position + extent);
    // Survivors move down over the expired ones in their old order. The write position never
    // passes the read position, so no unread particle is overwritten.
    particles_[live++] = p;
  }
  particles_.resize(live);
}

int ParticleEmitter::GetParticles(std::span<Particle> out) const {
  const size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

void ParticleEmitter::Collect(RenderQueue& queue) const {
  if (particles_.empty()) return;
  const CameraView& view = queue.view();
  const glm::vec3 centre = (boundsMin_ + boundsMax_) * 0.5f;
  const float radius = glm::length(boundsMax_ - boundsMin_) * 0.5f;
  const float distance = glm::length(centre - view.position);
  if (!LayerVisible(queue, distance - radius) || !view.SphereVisible(centre, radius)) {
    queue.NoteCulled();
    return;
  }
  queue.BeginDynamic(material ? *material : *EffectMaterials::AlphaDot(), distance);
  for (const Particle& p : particles_) {
    const float life = p.age / p.lifetime;
    const glm::vec4 colour = p.color + (endColor - p.color) * life;
    // The multiplier runs from 1 at birth to endSize at the end: with endSize 2, a 1 m particle
    // halfway through its life is 1.5 m wide, so half is 0.75.
    const float half = 0.5f * p.size * (1.0f + (endSize - 1.0f) * life);
    glm::vec3 r, u;
    if (stretch > 0.0f && glm::dot(p.velocity, p.velocity) > 1e-6f) {
      // Long axis along the velocity as seen on screen, width across it.
      const glm::vec3 dir = glm::normalize(p.velocity);
      glm::vec3 side = glm::cross(dir, p.position - view.position);
      // Seen end on, the velocity and the line of sight are parallel and their cross product
      // vanishes, so the view's right axis serves as the width.
      side = glm::dot(side, side) > 1e-8f ? glm::normalize(side) : view.right;
      u = dir * (half + 0.5f * glm::length(p.velocity) * stretch);
      r = side * half;
    } else {
      const float cs = std::cos(p.spin), sn = std::sin(p.spin);
      r = (view.right * cs + view.up * sn) * half;
      u = (view.up * cs - view.right * sn) * half;
    }
    queue.AddQuad(p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, colour);
  }
  queue.EndDynamic();
}

}  // namespace ail
