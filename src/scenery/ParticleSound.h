#pragma once
// A sound for each burst of its particle system: each physics step it counts the live particles
// and plays `XAudio` when there are more than the step before (flak bursts, splashes).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEmitter.h"

namespace ail {

class AudioSource;

class ParticleSound : public Behaviour {
  AIL_COMPONENT(ParticleSound)

 public:
  ParticleEmitter* m_System = nullptr;  // found at start
  std::vector<Particle> m_Particles;    // the system's maximum, reserved at start
  int numParticlesAlive = 0;
  Ref<AudioSource> XAudio;
  float timeAlive = 0;  // s, the age of the last particle read
  int lastAlive = 0;

  void OnSceneStart() override;
  void OnStep() override;
};

}  // namespace ail
