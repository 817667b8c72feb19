#pragma once
// The bridge object between the game and the host application: it survives scene loads, sends
// the game's requests to the host (adverts, cloud save) and passes the host's answers to the
// running scene's controller.
//
// One per process: a second one (a later load of a scene that has one) removes itself at
// creation, so `init`, the count of creations of the live one, stays 1. Whichever controller
// starts last registers itself and clears the other, so answers reach the scene that is running.
// Without a bridge object (or with the absent host) the game's requests are skipped.
#include <concepts>
#include <span>
#include <string>

#include "host/HostApp.h"
#include "host/HostListener.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Engine;

class JSInterface : public Behaviour, public HostReceiver {
  AIL_COMPONENT(JSInterface)
 public:
  Ref<Behaviour> menuControl;  // the menu controller (a HostListener), or none
  Ref<Behaviour> gameControl;  // the mission controller (a HostListener), or none
  int init = 0;                // creations of this bridge as the live one
  std::string sname;

  // The live bridge object (the one created first, init 1), or null. A duplicate of a scene being
  // built, not yet removed, is never it. Controllers bind when created or at scene start.
  static JSInterface* Find(const Engine& engine);

  template <class Controller>
    requires std::derived_from<Controller, Behaviour> && std::derived_from<Controller, HostListener>
  void BindMenuControl(Controller& controller) {
    menuControl = &controller;
    gameControl = nullptr;
  }
  template <class Controller>
    requires std::derived_from<Controller, Behaviour> && std::derived_from<Controller, HostListener>
  void BindGameControl(Controller& controller) {
    gameControl = &controller;
    menuControl = nullptr;
  }

  // ---- requests to the host ----
  void jsShowReward();   // "csShowReward"
  // "csSetTime" (the save's totalPlayTime, double), "csSetProgress" (totalPercent, float), then
  // "csSaveGame" (the save's bytes), in that order. Nothing without a save in force.
  void jsSaveGame();
  void jsLoadGame();     // "csLoadGame": the host answers with jsCloudToLocal
  void jsCloudSaveUI();  // "csCloudSaveUI"
  // Banner and interstitial adverts: the game calls them around pauses and scene changes, but
  // they send the host nothing; the host places those adverts from the scene states.
  void jsShowBanner() {}
  void jsHideBanner() {}
  void jsShowInterstitial() {}

  // ---- the host's answers (HostReceiver); each does nothing without a registered controller ----
  void jsHandleReward() override;  // the menu's controller if registered, else the mission's
  void jsHandleNoFill() override;
  void jsHandleFill() override;
  // Puts the cloud copy in force and saves it. A payload that is not a save (empty, another
  // length, unreadable) is logged and changes nothing: the save in force and its file stay.
  void jsCloudToLocal(std::span<const uint8_t> data) override;
  // The menu's controller only; a load whose copy was just refused is reported as failed.
  void jsCloudButtons(int state) override;

  void OnCreate() override;

 private:
  bool restoreRefused_ = false;  // the last cloud copy was not a save
  HostListener* Listener() const;  // the menu's, else the mission's
};

}  // namespace ail
