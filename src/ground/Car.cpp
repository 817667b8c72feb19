/*
 * Gives a road vehicle its starting speed, its weave and its crash test, and leaves driving and
 * steering to Vehicle.
 */
#include "ground/Car.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "mission/GameControl.h"
#include "platform/core/Contact.h"
#include "platform/core/Fields.h"
#include "platform/physics/Rigidbody.h"

namespace ail {

namespace {
constexpr float kStartSpeed = 40;    // × speed: the speed a car has when the scene starts
constexpr float kWeaveRate = 0.03f;  // rad per step of the weave
}  // namespace

AIL_REGISTER_COMPONENT(Car, Vehicle) {}

void Car::OnSceneStart() {
  CountCircuit();
  if (Rigidbody* rb = body()) rb->SetVelocity(kStartSpeed * speed * transform().forward());
  InitHitAudio();
}

// With steer 1 and sine 2 the turn swings between -1 and 3, once in about 209 steps. Vehicle's
// step asks for it only when there is a body, so none is tested for here.
glm::vec3 Car::FreeTorque() const {
  const GameControl* gc = GCtrl.get();
  const float step = gc ? static_cast<float>(gc->frame_i) : 0.0f;
  return (std::sin(kWeaveRate * step) * sine + steer) * body()->mass() * transform().up();
}

void Car::OnContactBegin(const Contact& contact) {
  if (isDead) return;
  const glm::vec3& v = contact.relativeVelocity;
  // The closing speed catches slower head-on hits: 20 straight into a wall explodes, while 50
  // along it with 5 towards it does not.
  bool hard = glm::length(v) > kCrashSpeed ||
              (!contact.points.empty() && std::abs(glm::dot(v, contact.points[0].normal)) > kCrashClosing);
  if (hard) Explode();
}

}  // namespace ail
