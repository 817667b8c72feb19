#pragma once
// What the host's answers reach: the running scene's controller (the menu's or the mission's),
// registered with the bridge object (JSInterface::BindMenuControl / BindGameControl). The
// controllers live above this module and implement it there.
namespace ail {

class HostListener {
 public:
  virtual ~HostListener() = default;
  virtual void HandleReward() = 0;  // the rewarded advert was watched
  virtual void DialogNoFill() = 0;  // no advert is available
  virtual void DialogFill() = 0;    // an advert is available
  // A cloud save or load ended: the cloud buttons come back; `state` picks the status text.
  virtual void CloudButtons(int state) {}
};

}  // namespace ail
