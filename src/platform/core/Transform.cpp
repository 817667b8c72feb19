/*
 * Stores each pose relative to the parent and derives world values by walking up the parent chain
 * on every call, so nothing is cached that could go stale. World setters convert into the parent's
 * space first. Changes then notify the owner, which passes the news to its components and the
 * whole subtree; SetPoseFromSimulation is the one setter that stays silent. Reparenting also
 * refreshes activity, because that depends on the parents.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"

namespace ail {

glm::vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  owner_.NotifyTransformChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  owner_.NotifyTransformChanged();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  owner_.NotifyTransformChanged();
}

// Takes a world pose and tells no component about it; SetPositionAndRotation is the same
// conversion followed by the notification.
void Transform::SetPoseFromSimulation(const glm::vec3& p, const glm::quat& q) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies the scales axis by axis and ignores rotations in between, so under a rotated parent
// with uneven scale it is only an approximation.
glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  owner_.NotifyTransformChanged();
}

void Transform::SetRotation(const glm::quat& q) {
  const glm::quat n = glm::normalize(q);
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * n) : n;
  owner_.NotifyTransformChanged();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPoseFromSimulation(p, q);
  owner_.NotifyTransformChanged();
}

glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

// Applies scale, then rotation, then translation, and repeats this in each parent up to the root.
// The inverse has to undo them in the opposite order.
glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  const glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
  const glm::vec3 inParent = localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformVector(inParent) : inParent;
}

namespace {
// An axis with zero scale has no inverse; it yields 0 here, which keeps infinities and NaN out of
// the stored local pose.
glm::vec3 SafeDivide(const glm::vec3& v, const glm::vec3& s) {
  return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}
}  // namespace

// Recurses to the root first and undoes one level at a time on the way back. For an unrotated root
// at x = 10 with scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return SafeDivide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

// Undoes rotation only, so the length is kept; InverseTransformVector also divides by the scale.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
  const glm::vec3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
  return SafeDivide(glm::inverse(localRotation_) * inParent, localScale_);
}

void Transform::Rotate(const glm::vec3& degrees, bool world) {
  const glm::quat r = Euler(degrees);
  // The order of the product picks the axes: r on the left turns about the world axes, r on the
  // right about the object's own.
  if (world) SetRotation(r * rotation());
  else {
    localRotation_ = glm::normalize(localRotation_ * r);
    owner_.NotifyTransformChanged();
  }
}

void Transform::Translate(const glm::vec3& delta, bool world) {
  SetPosition(position() + (world ? delta : TransformDirection(delta)));
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  const glm::vec3 dir = worldPoint - position();
  // Compares the squared distance, so a target closer than about 1e-6 units gives no usable
  // direction and the rotation stays as it was.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, worldUp));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// A transform counts as a child of itself, which lets SetParent refuse itself as well as its
// descendants.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose is read while the old parent is still linked; after the relink these calls
  // would already answer for the new one.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // When false, the local values are kept as they are, so the object moves to the same offset
  // under its new parent.
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRot) : worldRot;
    // A world scale of 6 under a parent of scale 2 is stored as 3.
    localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
  }
  // Moving between an active and an inactive parent changes the effective activity though the
  // object's own flag is untouched.
  owner_.RefreshActive();
  owner_.NotifyTransformChanged();
}

// Matches one name per level, from the direct children down: "Wing/Tip" looks for Tip under each
// child named Wing, going on to the next Wing if the first has none. The first match in child
// order wins.
Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_.name != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace ail
