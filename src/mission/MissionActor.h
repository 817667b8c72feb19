#pragma once
// What the mission controller reads of the things it judges (the player's aircraft, enemies,
// objects that must survive). Targets and aircraft live in the layers above this one, so they
// answer through this view; the controller finds it on the object with GetComponent.
namespace ail {

class MissionActor {
 public:
  virtual bool IsDead() const = 0;

 protected:
  ~MissionActor() = default;
};

}  // namespace ail
