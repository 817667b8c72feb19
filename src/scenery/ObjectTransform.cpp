/*
 * Moves its object once per physics step, either onto the player or by a fixed offset. A linked
 * object ignores `mov`, and stays where it is while there is no GameControl or no player.
 */
#include "scenery/ObjectTransform.h"

#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace ail {

AIL_REGISTER_COMPONENT(ObjectTransform, Behaviour) {
  f.Add("linkPlayer", &ObjectTransform::linkPlayer);
  f.Add("mov", &ObjectTransform::mov);
  f.Add("rot", &ObjectTransform::rot);
}

void ObjectTransform::OnSceneStart() {
  if (!GCtrl) GCtrl = engine().FindObjectOfType<GameControl>();
}

void ObjectTransform::OnStep() {
  if (!linkPlayer) {
    // `mov` is added whole, not scaled by time, so the speed depends on the step rate.
    transform().SetPosition(transform().position() + mov);
    return;
  }
  GameControl* gc = GCtrl.get();
  if (GameObject* player = gc ? gc->playerObject() : nullptr) transform().SetPosition(player->transform().position());
}

}  // namespace ail
