#pragma once
// A mission-authoring helper: keeps the replacement targets `targetsB` in step with the sources
// `targetsA`, index for index, and points the mission's references at the replacements. Each
// frame, for every source: the replacement takes the source's activity, pose, tag and target
// state (ReplaceTarget), every objective's enemy, friendly and target entry naming the source
// names the replacement, and aircraft and ships copy their own settings (ReplacePlane,
// ReplaceShip). References between sources (an aircraft's enemy, its waypoints) follow to the
// replacements. Sources past the end of `targetsB` have no replacement and are left alone.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;
class Mission;
class Target;
class TargetShip;

class CopyPlane : public Behaviour {
  AIL_COMPONENT(CopyPlane)

 public:
  Ref<Mission> mission;
  std::vector<Ref<Target>> targetsA;
  std::vector<Ref<Target>> targetsB;

  void OnFrame() override;

  void ReplaceTarget(Target& targetA, Target& targetB);
  void ReplaceShip(const TargetShip& shipA, TargetShip& shipB) const;
  void ReplacePlane(const Airplane& planeA, Airplane& planeB) const;

 private:
  // The replacement's object for `object` when it is a source's, else `object` itself.
  GameObject* Redirect(GameObject* object) const;
};

}  // namespace ail
