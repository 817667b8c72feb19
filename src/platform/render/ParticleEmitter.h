#pragma once
// A particle system: camera-facing quads born at the object (in a sphere or a cone around its +z),
// moving under gravity and drag, growing and fading over their life. Particles live in world space
// in a pool of `maxParticles` made at activation, so emitting never allocates.
//
// A cycle lasts `duration` seconds: `burstCount` particles at its start, then `emissionRate` per
// second; with `looping` the cycles repeat, otherwise the system stops after one (live particles
// finish). A `preset` ("explosion", "blastSmoke", "smokeColumn", "waterSplash", "flakPuff",
// "sparks", "impactDust", "tyreSmoke", "muzzleFlash", "tracer") sets every other field when it is read or applied; fields listed with it
// in a content file then adjust it.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/ComponentDecl.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/RenderComponent.h"

namespace ail {

struct Particle {
  glm::vec3 position{0.0f};  // m, world
  glm::vec3 velocity{0.0f};  // m/s
  glm::vec4 color{1.0f};     // at birth; the system fades it towards endColor
  float size = 1.0f;         // m at birth
  float age = 0.0f;          // s
  float lifetime = 1.0f;     // s
  float spin = 0.0f;         // radians, the quad's turn in the view plane
};

class ParticleEmitter : public RenderComponent {
  AIL_COMPONENT(ParticleEmitter)
 public:
  std::string preset;
  int maxParticles = 200;
  float duration = 1.0f;  // s per cycle
  bool looping = true;
  bool playOnAwake = true;
  float emissionRate = 10.0f;  // particles per second
  int burstCount = 0;          // particles at the start of each cycle
  glm::vec2 startLifetime{1.0f, 2.0f};  // s, min and max
  glm::vec2 startSpeed{1.0f, 2.0f};     // m/s
  glm::vec2 startSize{0.5f, 1.0f};      // m
  float endSize = 2.0f;                 // size multiplier at the end of life
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float gravity = 0.0f;        // multiples of 9.81 m/s² downwards; negative rises
  float drag = 0.0f;           // per second: v *= max(0, 1 - drag × dt)
  float shapeRadius = 0.0f;    // m, birth positions inside this sphere
  float coneAngle = 180.0f;    // degrees from +z; 180 sends particles every way
  glm::vec3 inheritVelocity{0.0f};  // m/s added to every new particle (a moving emitter)
  float stretch = 0.0f;        // s: quads stretched along velocity by speed × stretch (tracers)
  std::shared_ptr<Material> material;  // none: soft dots, alpha blended

  void Play();
  void Stop();   // no new particles; live ones finish
  void Clear();  // removes live particles
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Copies up to out.size() live particles; returns how many.
  int GetParticles(std::span<Particle> out) const;
  // Sets the fields for one of the named effects; false for an unknown name.
  bool ApplyPreset(const std::string& name);

  void Advance(float dt) override;
  void Collect(RenderQueue& queue) const override;

 protected:
  void OnActiveChanged(bool active) override;

 private:
  void Spawn();

  std::vector<Particle> particles_;
  Random random_;
  bool initialised_ = false;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  glm::vec3 boundsMin_{0.0f}, boundsMax_{0.0f};
};

}  // namespace ail
