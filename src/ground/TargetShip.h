#pragma once
// A ship. Kinematic ones lie still until they die; the others float at sea level, right
// themselves, cancel their sideways drift, push forward by `addForce`.z per step and, given a
// circuit, steer along it as vehicles do with a 50 m capture radius. The guns in `canons` fire
// decorative salvos in turn at irregular intervals; the first fade object's texture (the wake)
// scrolls. A dead ship sinks, pitching and rolling by `deadTorq`, while its fade objects fade out;
// it is removed 40 s after death. Its `shadow` stays flat at sea level under it.
//
// `collisions` with exactly three entries: [0] the detailed hull used while kinematic, [1] and [2]
// the convex parts used while simulated.
//
// The ship floats by its own forces (its body does not use gravity) and passes through the sea's
// surface collider: at scene start its colliders go to the hull layer (ground/SeaLayer.h).
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "weapons/Target.h"

namespace ail {

class Material;
class Mesh;
class MeshCollider;
class Rigidbody;

class TargetShip : public Target {
  AIL_COMPONENT(TargetShip)

 public:
  static constexpr float kCapture = 50;        // m: a circuit point counts as reached within this
  static constexpr float kRemoveDelay = 40;    // s a sinking ship stays
  static constexpr float kFadeStep = 0.002f;   // opacity lost per step while sinking

  bool isKinematic = false;
  std::vector<Ref<MeshCollider>> collisions;
  glm::vec3 relativeSpeed{0.0f};
  glm::vec3 addForce{0.0f};  // per-step velocity change in the ship's frame; z is the drive
  glm::vec3 addTorq{0.0f};
  glm::vec3 deadTorq{-10, 0, 0.3f};
  Ref<GameObject> shadow;
  std::vector<Ref<GameObject>> canons;
  std::shared_ptr<ObjectTemplate> canonExp;
  glm::vec3 levelTorq{0.0f};
  int canonI = 0;
  int randCount = 0;  // steps to the next salvo
  std::shared_ptr<AudioClip> C;
  Ref<AudioSource> CAudio;
  std::vector<std::shared_ptr<Material>> fadeMats;
  std::vector<Ref<GameObject>> fadeObjects;
  float alpha = 1;
  float scrollSpeedV = 0.25f;  // texture lengths per second
  int AI_count = 0;
  glm::vec3 wpv{0.0f};
  std::shared_ptr<Mesh> AI_mesh;
  int AI_index = 0;
  float offsetV = 0;

  void Explode() override;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;
  void OnFrame() override;
  Rigidbody* body() const { return body_; }

 private:
  void FireSalvo();
  void Sink();
  void Steam();
  // The body's mode and, with three colliders, the hull for it.
  void SetSimulated(bool simulated);

  Rigidbody* body_ = nullptr;
};

}  // namespace ail
