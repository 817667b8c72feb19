// Landing gear: the immediate switch (scene start, respawn, placement) and the animated toggle
// that a control request starts in the physics step.
#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "aircraft/PartAnimator.h"
#include "data/PhysicsLayers.h"
#include "mission/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace ail {

namespace {
constexpr float kGearClipDone = 2.0f;  // seconds into a gear clip where the movement is complete

// An index past the end or an expired reference is skipped, so an aircraft may have fewer than
// three colliders.
void Enable(const std::vector<Ref<Collider>>& colliders, size_t index, bool on) {
  if (index < colliders.size())
    if (Collider* c = colliders[index].get()) c->SetEnabled(on);
}
}  // namespace

// Leaves collider 2 alone; callers that handle the player's aircraft switch it off themselves.
void Airplane::ShowGearUpColliders() {
  Enable(collisions, 0, true);
  Enable(collisions, 1, false);
}

void Airplane::ShowGearDownColliders() {
  Enable(collisions, 0, false);
  Enable(collisions, 1, true);
  Enable(collisions, 2, false);
}

// Wheels on a layer other than `from` stay where they are, so repeating a move is harmless.
void Airplane::MoveWheelsToLayer(int from, int to) {
  for (auto& w : wCollider) {
    WheelCollider* c = w.get();
    if (c && c->gameObject().layer() == from) c->gameObject().SetLayer(to);
  }
}

void Airplane::ResetWheels() {
  // Sized by the wheel colliders, not the visible wheels, because UpdateWheels indexes it by
  // collider.
  susPosition.assign(wCollider.size(), 0.0f);
  for (auto& w : wheel)
    if (GameObject* part = w.get()) part->transform().SetLocalPosition(glm::vec3(0.0f));
}

void Airplane::SetGearUp() {
  // Seeking past the movement shows the final pose at once, and the state is set without passing
  // through kRetracting.
  if (PartAnimator* a = anim.get(); a && a->Play("Takeoff")) a->Seek(kGearClipDone);
  gearState = gear_state::kUp;
  ShowGearUpColliders();
  if (body_) body_->SetCenterOfMass(CoM);
  if (isAI) return;
  if (GCtrl) GCtrl->ShowGearIcon(false);
  Enable(collisions, 2, false);
  MoveWheelsToLayer(layer::kPlayer, layer::kWheelsUp);
  ResetWheels();
  touchDown = 0;
}

void Airplane::SetGearDown() {
  if (PartAnimator* a = anim.get(); a && a->Play("Land")) a->Seek(kGearClipDone);
  gearState = gear_state::kDown;
  ShowGearDownColliders();
  if (body_) body_->SetCenterOfMass(CoMLand);
  if (isAI) return;
  if (GCtrl) GCtrl->ShowGearIcon(true);
  // Collider 2, where present, replaces collider 1 for the player; otherwise the one enabled by
  // ShowGearDownColliders stays in use.
  if (collisions.size() > 2 && collisions[2]) {
    Enable(collisions, 1, false);
    Enable(collisions, 2, true);
  }
  MoveWheelsToLayer(layer::kWheelsUp, layer::kPlayer);
  ResetWheels();
  // At zero, the next wheel contact counts as a new touch-down in UpdateWheels and can raise tyre
  // smoke again.
  touchDown = 0;
}

void Airplane::ToggleGear() {
  if (!gearMove) return;
  // Cleared before the state test, so a request made while the gear moves is not carried over to a
  // later step.
  gearMove = false;
  if (gearState != gear_state::kUp && gearState != gear_state::kDown) return;  // moving: the request is dropped
  bool lower = gearState == gear_state::kUp;
  if (AudioSource* audio = XAudio.get(); audio && Gr) {
    audio->clip = Gr;
    audio->volume = 0.5f;
    audio->maxDistance = 50;
    audio->Play();
  }
  if (PartAnimator* a = anim.get()) a->Play(lower ? "Land" : "Takeoff");
  if (lower) {
    // Colliders and centre of mass change at the start of the movement; only the state waits for
    // CompleteGearAnimation. ComputeForces already applies the flap lift and reduced power while
    // extending.
    gearState = gear_state::kExtending;
    Enable(collisions, 0, false);
    Enable(collisions, 1, true);
    if (body_) body_->SetCenterOfMass(CoMLand);
  } else {
    gearState = gear_state::kRetracting;
    // Forces and torques are computed later in the same step, and a stale true would keep the taxi
    // steering acting on them.
    grounded = false;
    ShowGearUpColliders();
    if (body_) body_->SetCenterOfMass(CoM);
  }
  if (isAI) return;
  if (GCtrl) GCtrl->ShowGearIcon(lower);
  if (lower) {
    if (collisions.size() > 2 && collisions[2]) {
      Enable(collisions, 1, false);
      Enable(collisions, 2, true);
    }
    MoveWheelsToLayer(layer::kWheelsUp, layer::kPlayer);
  } else {
    Enable(collisions, 2, false);
    MoveWheelsToLayer(layer::kPlayer, layer::kWheelsUp);
  }
  ResetWheels();
}

// Without an animator, or once the clip has stopped, a moving gear settles here. ToggleGear runs
// earlier in the step, so an aircraft with no animator finishes within the step that began the
// change.
void Airplane::CompleteGearAnimation() {
  PartAnimator* a = anim.get();
  if (a && a->isPlaying()) return;
  if (gearState == gear_state::kRetracting) gearState = gear_state::kUp;
  if (gearState == gear_state::kExtending) gearState = gear_state::kDown;
}

}  // namespace ail
