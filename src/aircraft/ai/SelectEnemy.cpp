// The player's gunner turrets: during a destroy objective they train on the nearest live enemy
// within 1000 m; with none in range they keep the last choice.
#include <glm/geometric.hpp>

#include "aircraft/Airplane.h"
#include "aircraft/ai/FlightFrame.h"
#include "ground/AntiAir.h"
#include "mission/GameControl.h"

namespace ail {

namespace {
constexpr float kTurretRange = 1000;  // m
}

void Airplane::SelectEnemy() {
  if (isAI || !isTurret) return;
  const GameControl* gc = GCtrl.get();
  const Objective* objective = gc ? gc->currentObjective() : nullptr;
  if (!objective || objective->type != objective_type::kDestroy) return;
  const glm::vec3 at = transform().position();
  float best = kTurretRange;
  for (const Ref<GameObject>& e : objective->enemy) {
    GameObject* o = e.get();
    if (!ai::IsAlive(o)) continue;
    const float d = glm::distance(at, o->transform().position());
    if (d < best) {
      best = d;
      enemy = o;
    }
  }
  if (GameObject* target = enemy.get())
    for (const Ref<AntiAir>& gunner : antiAir)
      if (AntiAir* g = gunner.get()) g->enemy = target;
}

}  // namespace ail
