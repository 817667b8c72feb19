/*
 * Mirrors each source target onto its paired replacement, frame after frame, for as long as a
 * mission is set. OnFrame walks the pairs, copies the common target state through ReplaceTarget,
 * and then hands aircraft and ships to their own copy methods. Redirect translates references on
 * the way, so that a replacement deals with other replacements rather than with the sources.
 */
#include "forces/CopyPlane.h"

#include <algorithm>

#include "aircraft/Airplane.h"
#include "ground/TargetShip.h"
#include "mission/Mission.h"
#include "platform/core/Fields.h"

namespace ail {

AIL_REGISTER_COMPONENT(CopyPlane, Behaviour) {
  f.Add("mission", &CopyPlane::mission);
  f.Add("targetsA", &CopyPlane::targetsA);
  f.Add("targetsB", &CopyPlane::targetsB);
}

void CopyPlane::OnFrame() {
  if (!mission) return;
  // The shorter list sets the count: 5 sources and 3 replacements make 3 pairs.
  const size_t pairs = std::min(targetsA.size(), targetsB.size());
  for (size_t i = 0; i < pairs; ++i) {
    Target* a = targetsA[i].get();
    Target* b = targetsB[i].get();
    if (!a || !b) continue;
    ReplaceTarget(*a, *b);
    // The extra copy needs both sides to be of the same kind. An aircraft paired with a ship gets
    // the common target state only.
    if (auto* planeA = dynamic_cast<Airplane*>(a)) {
      if (auto* planeB = dynamic_cast<Airplane*>(b)) ReplacePlane(*planeA, *planeB);
    } else if (auto* shipA = dynamic_cast<TargetShip*>(a)) {
      if (auto* shipB = dynamic_cast<TargetShip*>(b)) ReplaceShip(*shipA, *shipB);
    }
  }
}

// Searches the pairs in order and takes the first match. An object that is no source, or whose
// replacement is gone, comes back unchanged.
GameObject* CopyPlane::Redirect(GameObject* object) const {
  if (!object) return nullptr;
  const size_t pairs = std::min(targetsA.size(), targetsB.size());
  for (size_t j = 0; j < pairs; ++j) {
    const Target* a = targetsA[j].get();
    const Target* b = targetsB[j].get();
    if (a && b && &a->gameObject() == object) return &b->gameObject();
  }
  return object;
}

void CopyPlane::ReplaceTarget(Target& targetA, Target& targetB) {
  GameObject& a = targetA.gameObject();
  GameObject& b = targetB.gameObject();
  // SetActive is called only on a real change, not on each frame.
  if (b.activeSelf() != a.activeSelf()) b.SetActive(a.activeSelf());
  b.transform().SetPositionAndRotation(a.transform().position(), a.transform().rotation());
  b.tag = a.tag;
  targetB.type = targetA.type;
  targetB.fullblood = targetA.fullblood;
  targetB.blood = targetA.blood;
  targetB.isDead = targetA.isDead;
  targetB.isInvincible = targetA.isInvincible;
  targetB.isTurret = targetA.isTurret;
  Mission* m = mission.get();
  if (!m) return;
  // Entries are overwritten in place, so list order and length stay the same. Once an entry names
  // the replacement, later frames find nothing to change.
  for (Objective& objective : m->objectives)
    for (auto* list : {&objective.enemy, &objective.friendly, &objective.targets})
      for (Ref<GameObject>& entry : *list)
        if (entry.get() == &a) entry = &b;
}

void CopyPlane::ReplaceShip(const TargetShip& shipA, TargetShip& shipB) const {
  shipB.isKinematic = shipA.isKinematic;
  shipB.addForce = shipA.addForce;
  shipB.addTorq = shipA.addTorq;
  shipB.deadTorq = shipA.deadTorq;
}

void CopyPlane::ReplacePlane(const Airplane& planeA, Airplane& planeB) const {
  planeB.EPitch = planeA.EPitch;
  planeB.grounded = planeA.grounded;
  planeB.spec = planeA.spec;
  planeB.ai_state = planeA.ai_state;
  planeB.next_state = planeA.next_state;
  planeB.sub_state = planeA.sub_state;
  planeB.ai_strenthR = planeA.ai_strenthR;
  planeB.ai_strenthP = planeA.ai_strenthP;
  planeB.ai_initSpeed = planeA.ai_initSpeed;
  // If source 0 hunts source 1, replacement 0 hunts replacement 1.
  planeB.enemy = Redirect(planeA.enemy.get());
  planeB.rebornPoint = planeA.rebornPoint;
  planeB.wp_i = planeA.wp_i;
  planeB.leader = planeA.leader;
  planeB.chaseDistance = planeA.chaseDistance;
  planeB.breakVector = planeA.breakVector;
  planeB.kamikaze = planeA.kamikaze;
  planeB.takeoffDelay = planeA.takeoffDelay;
  planeB.bombingCount = planeA.bombingCount;
  planeB.rebornCount = planeA.rebornCount;
  planeB.sec_weapon = planeA.sec_weapon;
  planeB.waypoint.resize(planeA.waypoint.size());  // the same length; no allocation once in step
  for (size_t k = 0; k < planeA.waypoint.size(); ++k) planeB.waypoint[k] = Redirect(planeA.waypoint[k].get());
}

}  // namespace ail
