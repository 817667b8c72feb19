#include "weapons/Target.h"

#include <glm/gtc/quaternion.hpp>

#include "mission/GameControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace ail {

AIL_REGISTER_COMPONENT(Target, Behaviour) {
  f.Add("targetType", &Target::targetType);
  f.Add("fullblood", &Target::fullblood);
  f.Add("blood", &Target::blood);
  f.Add("threshold", &Target::threshold);
  f.Add("isDead", &Target::isDead);
  f.Add("isInvincible", &Target::isInvincible);
  f.Add("isTurret", &Target::isTurret);
  f.Add("bigExp", &Target::bigExp);
  f.Add("smoke", &Target::smoke);
  f.Add("live", &Target::live);
  f.Add("dead", &Target::dead);
  f.Add("deathCamZ", &Target::deathCamZ);
  f.Add("X", &Target::X);
  f.Add("H", &Target::H);
  f.Add("B", &Target::B);
  f.Add("XAudio", &Target::XAudio);
  f.Add("BAudio", &Target::BAudio);
}

void Target::OnCreate() { GCtrl = engine().FindObjectOfType<GameControl>(); }

void Target::OnSceneStart() { HitAudio().clip = H; }

AudioSource& Target::HitAudio() {
  if (AudioSource* source = XAudio.get()) return *source;
  auto* source = gameObject().AddComponent<AudioSource>();
  source->maxDistance = 1000;
  source->loop = false;
  source->playOnAwake = false;
  source->volume = 0.4f;
  source->spatialBlend = 1;
  XAudio = source;
  return *source;
}

GameObject* Target::SpawnEffect(const std::shared_ptr<ObjectTemplate>& effect, bool attach) {
  if (!effect) return nullptr;
  glm::quat none(1, 0, 0, 0);
  return engine().Instantiate(*effect, transform().position(), none, attach ? &transform() : nullptr);
}

void Target::Hit(int strength, Target* host) {
  if (isDead || host == this) return;
  if (!isInvincible && threshold < strength) blood -= strength;
  if (host && GCtrl && ObjectTable::Find(GCtrl->player.id()) == &host->gameObject()) HitByPlayer();
  hitcount = hitcount + 1 == 6 ? 0 : hitcount + 1;
  if (blood <= 0) {
    Explode();
    return;
  }
  const auto& clip = strength >= 100 ? X : H;
  if (!clip) return;
  AudioSource& audio = HitAudio();
  audio.clip = clip;
  audio.volume = strength >= 100 ? 0.5f : 0.4f;
  audio.maxDistance = 1000;
  audio.Play();
}

void Target::Explode() {
  blood = 0;
  isDead = true;
  AudioSource& audio = HitAudio();
  audio.clip = X;
  audio.volume = 1;
  audio.maxDistance = 1000;
  if (X) audio.Play();
  if (AudioSource* second = BAudio.get()) {
    second->clip = B;
    if (B) second->Play();
  }
  if (GameObject* s = SpawnEffect(smoke, true)) thisExplosion = s;
  SpawnEffect(bigExp, false);
  if (targetType == -1) return;
  engine().Destroy(&gameObject(), kRemoveDelay);
}

}  // namespace ail
