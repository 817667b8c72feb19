/*
 * Carries a request across a scene load: BackMenu and getplane end in Return, which asks for the
 * menu scene and notes in pending_ what to open, and OnFrame carries it out once that scene is
 * active. One object, held in Instance, outlives the loads.
 */
#include "menu/AddButton.h"

#include "host/Constant.h"
#include "menu/MenuControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"

namespace ail {

Ref<addbutton> addbutton::Instance;

AIL_REGISTER_COMPONENT(addbutton, Behaviour) {}

void addbutton::OnCreate() {
  // A second copy removes itself before it can replace Instance or be kept.
  if (addbutton* live = Instance.get(); live && live != this) {
    engine().Destroy(&gameObject());
    return;
  }
  Instance = this;
  gameObject().SetKeepOnLoad(true);
}

void addbutton::BackMenu() { Return(Pending::kHangar); }

void addbutton::getplane() {
  Ref<addbutton> self = this;
  // Holds a Ref, not this, as the callback may run after the component has gone.
  Constant::openVideo([self] {
    if (addbutton* shortcut = self.get()) shortcut->Return(Pending::kFreePlane);
  });
}

void addbutton::Return(Pending then) {
  engine().LoadScene("MainMenu");
  pending_ = then;
}

// The load happens at the end of the frame that asked for it; the menu's scene start has run by
// the next frame's hooks.
void addbutton::OnFrame() {
  if (pending_ == Pending::kNone || engine().activeSceneName() != "MainMenu") return;
  const Pending then = pending_;
  // Cleared before the look-ups, so a failure is logged once, not every frame.
  pending_ = Pending::kNone;
  GameObject* object = engine().FindWithTag("MenuControl");
  if (!object) {
    LogError("menu", "MenuControl object not found in the scene.");
    return;
  }
  MenuControl* menu = object->GetComponent<MenuControl>();
  if (!menu) {
    LogError("menu", "MenuControl script not found on MenuControl object.");
    return;
  }
  if (then == Pending::kHangar) menu->ButtonHanger();
  else menu->getfreeplane();
}

}  // namespace ail
