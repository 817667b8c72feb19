/*
 * Carries messages both ways between the game and the installed host. Requests leave as named
 * messages; answers come in through the HostSystem that OnCreate registers with, and go on to the
 * bound controller. A cloud load takes two answers: jsCloudToLocal notes whether the copy was
 * refused, and the jsCloudButtons after it reads and clears that note.
 */
#include "host/JSInterface.h"

#include <vector>

#include "data/GameData.h"
#include "host/HostSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"

namespace ail {

AIL_REGISTER_COMPONENT(JSInterface, Behaviour) { f.Add("sname", &JSInterface::sname); }

JSInterface* JSInterface::Find(const Engine& engine) {
  std::vector<JSInterface*> bridges;
  engine.FindObjectsOfType(bridges);
  // A bridge still being created has init 0, so it does not find itself here.
  for (JSInterface* bridge : bridges)
    if (bridge->init > 0) return bridge;
  return nullptr;
}

void JSInterface::OnCreate() {
  // This has to come before ++init, or the first bridge would find itself and be destroyed.
  if (Find(engine())) {
    engine().Destroy(&gameObject());
    return;
  }
  ++init;
  gameObject().SetKeepOnLoad(true);
  if (auto* system = engine().system<HostSystem>()) system->bridge = this;
  else LogWarning("host", "no host system: the host's answers will not reach the game");
}

void JSInterface::jsShowReward() { host().Send("csShowReward", {}); }

void JSInterface::jsSaveGame() {
  if (!GameData::gameSave) {
    LogWarning("host", "no save in force; nothing to hand to the host");
    return;
  }
  // The host only borrows these bytes through a span, so the vector must live until the last Send
  // returns.
  const std::vector<uint8_t> bytes = GameData::GameSaveToBytes();
  host().Send("csSetTime", GameData::gameSave->totalPlayTime);
  host().Send("csSetProgress", GameData::gameSave->totalPercent);
  host().Send("csSaveGame", std::span<const uint8_t>(bytes));
}

void JSInterface::jsLoadGame() { host().Send("csLoadGame", {}); }

void JSInterface::jsCloudSaveUI() { host().Send("csCloudSaveUI", {}); }

HostListener* JSInterface::Listener() const {
  // A Behaviour is not itself a HostListener, hence the cross-cast; an unset menuControl gives
  // null and falls through to the mission's.
  if (auto* menu = dynamic_cast<HostListener*>(menuControl.get())) return menu;
  return dynamic_cast<HostListener*>(gameControl.get());
}

void JSInterface::jsHandleReward() {
  if (HostListener* l = Listener()) l->HandleReward();
}

void JSInterface::jsHandleNoFill() {
  if (HostListener* l = Listener()) l->DialogNoFill();
}

void JSInterface::jsHandleFill() {
  if (HostListener* l = Listener()) l->DialogFill();
}

void JSInterface::jsCloudToLocal(std::span<const uint8_t> data) {
  // A restore replaces the stored save, so that save must be the one in force first.
  GameData::InitAndLoad();
  std::string why;
  restoreRefused_ = !GameData::BytesToGameSave(data, &why);
  if (restoreRefused_) {
    LogWarning("host", "cloud save ignored, the save in force stays: {}", why);
    return;
  }
  LogInfo("host", "cloud save restored");
  GameData::SaveGame();
}

void JSInterface::jsCloudButtons(int state) {
  // The host cannot tell a copy the game refused from a good one: it reports the load as done.
  if (state == cloud_state::kLoaded && restoreRefused_) state = cloud_state::kFailed;
  // Cleared after any cloud result, so one refused copy does not turn a later good load into a
  // failure.
  restoreRefused_ = false;
  if (auto* menu = dynamic_cast<HostListener*>(menuControl.get())) menu->CloudButtons(state);
}

}  // namespace ail
