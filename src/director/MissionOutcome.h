#pragma once
// The end of a mission beyond the failure the hub handles: the completed mission's screen, its
// reward, unlocks and statistics; the three end buttons (finish, retry, replay) with the leaving
// step they share; and the fuel dialog a retry without enough fuel opens (a full tank for
// diamonds, a rewarded advert through the host, whose answers reach the hub as HostListener).
//
// The component stands on the mission scene's controller object beside the hub and wires the
// hub's end and dialog buttons when the scene starts. The completion itself is a plain operation
// on the hub that the director calls, so a scene without the buttons still completes and pays.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class GameControl;

class MissionOutcome : public Behaviour {
  AIL_COMPONENT(MissionOutcome)

 public:
  static constexpr int kRefillDiamonds = 5;  // the price of a full tank

  struct Reward {
    int64_t fund = 0;   // the mission's rewardFund
    int64_t bonus = 0;  // bonusMul x fund x the health fraction left, truncated
  };
  // The pay of mission `mission` of campaign `campaign` flown home with `blood` of `fullblood`
  // health; nothing for a choice the catalogue does not hold.
  static Reward MissionReward(int campaign, int mission, int blood, int fullblood);

  // Ends the running mission as completed (an objective of type 101 was entered): the result
  // screen, the reward, and unless this is a replay the mission's state, the next mission and
  // theatre unlocks, the statistics and the save. Once only; a mission that has ended stays so.
  static void CompleteMission(GameControl& gc);

  // ---- the end buttons ----
  void UIFinish();  // back to the menu page of the mode
  void UIRetry();   // the same mission again, if the fuel covers it; else the fuel dialog
  void UIReplay();  // the same mission again, played back from its recording

  // ---- the fuel dialog ----
  void ButtonRefill();    // a full tank for kRefillDiamonds diamonds
  void ShowRewardedAd();  // asks the host for a rewarded advert (one fuel unit when watched)
  void ButtonCancel();
  // Chooses the dialog's buttons: 4 the fuel offers, 6 the OK button alone.
  void DialogButton(int dial);

  // ---- the end screens' offers, each paid after a watched rewarded video ----
  static constexpr int kFreeDiamonds = 20;
  void ButtonFreeDiamonds();  // kFreeDiamonds diamonds, saved, with the host's notice
  void rewardbomb();          // the ordnance card goes

  void OnSceneStart() override;

 private:
  GameControl* hub() const;
  // Opens the fuel dialog when the fuel held is below the mission's cost; true when it did.
  bool RefuseRetryForFuel(GameControl& gc);
};

}  // namespace ail
