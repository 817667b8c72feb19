#pragma once
// A propeller (or rotor) that turns with its aircraft's engine: from idle revolutions to full ones
// with the throttle, easing between them, and still once the aircraft is destroyed or shown in
// the hangar. Above `blurRevs` the blades give way to a translucent disc, as the eye sees a fast
// propeller. The blades turn about the part's local `axis`; the aircraft is the nearest Airplane
// above the part.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;
class GameObject;

class Propeller : public Behaviour {
  AIL_COMPONENT(Propeller)

 public:
  Ref<GameObject> blades;  // turned about `axis`
  Ref<GameObject> disc;    // shown instead of the blades when fast
  glm::vec3 axis{0, 0, 1};
  float idleRevs = 6;      // revolutions per second at idle
  float fullRevs = 30;     // at full throttle
  float blurRevs = 15;     // from here on the disc shows
  float spinUp = 1.5f;     // share of the way to the wanted speed per second
  float discAlpha = 0.3f;

  float revs() const { return revs_; }  // revolutions per second now
  bool blurred() const { return revs_ > blurRevs; }

  void OnSceneStart() override;
  void OnFrame() override;

 private:
  float WantedRevs() const;

  Ref<Airplane> plane_;
  float revs_ = 0;
  float turns_ = 0;  // blade angle in revolutions, 0..1
};

// Shows or hides every propeller of `aircraft`: the cockpit view hides its own so that nothing
// of them stands in front of the gun sight.
void ShowPropellers(GameObject& aircraft, bool shown);

}  // namespace ail
