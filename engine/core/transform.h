// Placement of a scene object: local position, rotation and scale relative to its parent,
// and the world values derived from them. Every scene object has exactly one transform,
// its first component. A derived transform (layout rectangles for UI) replaces it through
// SceneObject::AddComponent<Derived>(), which carries the local values over.
//
// The hierarchy itself lives on SceneObject; the calls here forward to it so code written
// against transforms reads naturally. World values are computed on demand from the parent
// chain. LossyScale multiplies the scales along the chain, ignoring the shear a rotated
// parent with non-uniform scale would add.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace eng {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;

  Transform* Parent() const;
  void SetParent(Transform* parent, bool world_position_stays = true);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  Transform* Root() const;
  // Descendant by relative path "a/b/c", or nullptr.
  Transform* Find(std::string_view path) const;
  // True for this transform itself too.
  bool IsChildOf(const Transform* ancestor) const;

  const Vector3& LocalPosition() const { return local_position_; }
  void SetLocalPosition(const Vector3& value);
  const Quaternion& LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(const Quaternion& value);
  const Vector3& LocalScale() const { return local_scale_; }
  void SetLocalScale(const Vector3& value);
  Vector3 LocalEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(const Vector3& world);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Matrix4x4 LocalMatrix() const;
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  // Rotation only.
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;
  // Rotation and scale, no translation.
  Vector3 TransformVector(const Vector3& local) const;
  Vector3 InverseTransformVector(const Vector3& world) const;

  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

  void Translate(const Vector3& offset, Space relative_to = Space::Self);
  void Rotate(const Vector3& euler_degrees, Space relative_to = Space::Self);
  void LookAt(const Vector3& world_target, const Vector3& world_up = Vector3::Up());

  // Set whenever a local value changes; code that caches placements clears it.
  bool HasChanged() const { return has_changed_; }
  void SetHasChanged(bool value) { has_changed_ = value; }

 protected:
  Transform(const Transform&) = default;
  std::unique_ptr<Component> CloneComponent() const override;
  // Called after any local value changes; derived transforms recompute what depends on it.
  virtual void OnLocalPlacementChanged() {}
  void MarkChanged();

 private:
  friend class SceneObject;

  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::One();
  bool has_changed_ = true;
};

}  // namespace eng
