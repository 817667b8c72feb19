#pragma once
// Position, rotation and scale of a scene object relative to its parent.
//
// World space is y-up and left-handed: x right, y up, z forward. A positive rotation about an axis
// turns clockwise looking along it, so a positive rotation about x lowers the nose (+z) and one
// about y turns it right. World values are computed from the parent chain on demand.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace ail {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local pose (relative to the parent; world pose for roots).
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  // Local rotation as Euler angles in degrees (z, then x, then y).
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World pose.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
  // Sets the world pose without telling the object's components: for the physics world writing
  // back a body's own result (a change from anywhere else must use the setters above).
  void SetPoseFromSimulation(const glm::vec3& p, const glm::quat& q);
  // The local pose exactly as given, telling nobody: puts back a pose read earlier, bit for bit.
  void SetLocalPoseFromSimulation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = q;
  }
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  // Local to world and back; "Direction" ignores position and scale, "Vector" ignores position.
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 TransformVector(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
  glm::vec3 InverseTransformVector(const glm::vec3& world) const;

  // Rotates by Euler angles in degrees about local axes (or world axes when `world`).
  void Rotate(const glm::vec3& degrees, bool world = false);
  void Translate(const glm::vec3& delta, bool world = false);
  // Turns the forward axis at a world point, keeping `worldUp` as up as far as possible.
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform* root();
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Finds a descendant by name or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace ail
