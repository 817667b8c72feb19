/*
 * Turns a set of child cards to match the view. At scene start the children and a camera are
 * collected; after that a single rotation is worked out per turn and written to each child still
 * alive. Steps do the regular turning, and a frame adds one only when the mission camera reports a
 * cut.
 */
#include "scenery/Trees.h"

#include "mission/GameControl.h"
#include "mission/MissionCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace ail {

AIL_REGISTER_COMPONENT(Trees, Behaviour) { f.Add("GameCam", &Trees::GameCam); }

void Trees::OnSceneStart() {
  trees.clear();
  for (Transform* child : transform().children()) trees.push_back(&child->gameObject());
  hub_ = engine().FindObjectOfType<GameControl>();
  if (GameCam) return;
  auto* renderer = engine().system<RenderSystem>();
  if (Camera* camera = renderer ? renderer->mainCamera() : nullptr) GameCam = &camera->gameObject();
}

void Trees::Turn() {
  GameObject* camera = GameCam.get();
  if (!camera) return;
  // Uses the view direction, not each tree's own position, so all cards stay parallel.
  toQ = LookRotation(-camera->transform().forward(), {0, 1, 0});
  for (i = 0; i < static_cast<int>(trees.size()); ++i)
    if (GameObject* tree = trees[static_cast<size_t>(i)].get()) tree->transform().SetRotation(toQ);
}

void Trees::OnStep() { Turn(); }

void Trees::OnFrame() {
  GameControl* gc = hub_.get();
  MissionCamera* camera = gc ? gc->camera() : nullptr;
  if (camera && camera->CamChange) Turn();
}

}  // namespace ail
