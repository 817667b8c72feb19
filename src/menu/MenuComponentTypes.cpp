/*
 * Gathers the registration of the menu's four component types and of its sprites into one call, so
 * a caller needs no other menu header.
 */
#include "menu/MenuComponentTypes.h"

#include "menu/AddButton.h"
#include "menu/MenuAction.h"
#include "menu/MenuControl.h"
#include "menu/MenuMission.h"
#include "menu/MenuSprites.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterMenuComponents() {
  RegisterComponent<MenuControl>();
  RegisterComponent<MenuAction>();
  RegisterComponent<MenuMission>();
  RegisterComponent<addbutton>();
  RegisterMenuSprites();
}

}  // namespace ail
