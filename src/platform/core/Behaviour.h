#pragma once
// Base of every game behaviour. The engine calls the hooks below in creation order; objects that
// are inactive (or behaviours that are disabled) receive none of them.
//
//   OnCreate        once, when the object is first active (at creation, or at its first activation)
//   OnSceneStart    once, before the behaviour's first step or frame hook
//   OnStep          every physics step (1/30 s of game time), before the physics world steps
//   OnFrame         every rendered frame, after the frame's physics steps
//   OnEnable/OnDisable   when the behaviour becomes active or inactive (OnEnable also follows OnCreate)
//   OnContactBegin/Stay/End, OnTriggerEnter/Exit   after the physics world step
//   OnDebugGui      the immediate-mode pass for desktop keys and debug labels
//   OnRemoved       once, when the object or the behaviour is removed
#include "platform/core/Component.h"
#include "platform/core/Contact.h"

namespace ail {

class Collider;
class DebugGui;
struct Time;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void OnCreate() {}
  virtual void OnSceneStart() {}
  virtual void OnStep() {}
  virtual void OnFrame() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnContactBegin(const Contact& contact) {}
  virtual void OnContactStay(const Contact& contact) {}
  virtual void OnContactEnd(const Contact& contact) {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnDebugGui(DebugGui& gui) {}
  virtual void OnRemoved() {}

 protected:
  const Time& time() const;

 private:
  friend class Engine;
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void Refresh();  // brings created_/live_ in line with the object's activity and enabled_

  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // last state sent as OnEnable / OnDisable
};

}  // namespace ail
