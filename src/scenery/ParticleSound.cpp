/*
 * Plays a sound when the count of live particles rises between two physics steps.
 */
#include "scenery/ParticleSound.h"

#include <span>

#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"

namespace ail {

AIL_REGISTER_COMPONENT(ParticleSound, Behaviour) { f.Add("XAudio", &ParticleSound::XAudio); }

void ParticleSound::OnSceneStart() {
  m_System = GetComponent<ParticleEmitter>();
  if (m_System) m_Particles.resize(static_cast<size_t>(std::max(m_System->maxParticles, 0)));
}

void ParticleSound::OnStep() {
  if (!m_System) return;
  // The buffer was sized to maxParticles at scene start, so a later rise of that limit doesn't
  // enlarge it.
  numParticlesAlive = m_System->GetParticles(std::span<Particle>(m_Particles));
  if (numParticlesAlive > 0) timeAlive = m_Particles[static_cast<size_t>(numParticlesAlive - 1)].age;
  // Counts of 3 then 5 play once, however many were added; 5 then 4 plays nothing.
  if (numParticlesAlive > lastAlive)
    if (AudioSource* audio = XAudio.get()) audio->Play();
  lastAlive = numParticlesAlive;
}

}  // namespace ail
