#include "engine/core/transform.h"

#include "engine/core/scene_object.h"

namespace eng {

Transform* Transform::Parent() const {
  SceneObject* owner = GetSceneObject();
  return owner && owner->Parent() ? owner->Parent()->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  if (SceneObject* owner = GetSceneObject()) {
    owner->SetParent(parent ? parent->GetSceneObject() : nullptr, world_position_stays);
  }
}

int Transform::ChildCount() const {
  return GetSceneObject() ? GetSceneObject()->ChildCount() : 0;
}

Transform* Transform::GetChild(int index) const {
  SceneObject* child = GetSceneObject() ? GetSceneObject()->GetChild(index) : nullptr;
  return child ? child->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const {
  return GetSceneObject() ? GetSceneObject()->SiblingIndex() : 0;
}
void Transform::SetSiblingIndex(int index) {
  if (GetSceneObject()) GetSceneObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

Transform* Transform::Root() const {
  return GetSceneObject() ? GetSceneObject()->Root()->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* found = GetSceneObject() ? GetSceneObject()->Find(path) : nullptr;
  return found ? found->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  return ancestor && GetSceneObject() && GetSceneObject()->IsChildOf(ancestor->GetSceneObject());
}

void Transform::MarkChanged() {
  has_changed_ = true;
  OnLocalPlacementChanged();
}

void Transform::SetLocalPosition(const Vector3& value) {
  local_position_ = value;
  MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& value) {
  local_rotation_ = value.Normalized();
  MarkChanged();
}

void Transform::SetLocalScale(const Vector3& value) {
  local_scale_ = value;
  MarkChanged();
}

Vector3 Transform::Position() const {
  Transform* parent = Parent();
  return parent ? parent->LocalToWorldMatrix().MultiplyPoint3x4(local_position_) : local_position_;
}

void Transform::SetPosition(const Vector3& world) {
  Transform* parent = Parent();
  SetLocalPosition(parent ? parent->WorldToLocalMatrix().MultiplyPoint3x4(world) : world);
}

Quaternion Transform::Rotation() const {
  Transform* parent = Parent();
  return parent ? parent->Rotation() * local_rotation_ : local_rotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  Transform* parent = Parent();
  SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * world : world);
}

Vector3 Transform::LossyScale() const {
  Transform* parent = Parent();
  return parent ? Vector3::Scale(parent->LossyScale(), local_scale_) : local_scale_;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Matrix4x4 Transform::LocalMatrix() const {
  return Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Transform* parent = Parent();
  return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return WorldToLocalMatrix().MultiplyPoint3x4(world);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
  return Rotation() * local;
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return Quaternion::Inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  return LocalToWorldMatrix().MultiplyVector(local);
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  return WorldToLocalMatrix().MultiplyVector(world);
}

void Transform::Translate(const Vector3& offset, Space relative_to) {
  SetPosition(Position() + (relative_to == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& euler_degrees, Space relative_to) {
  Quaternion turn = Quaternion::Euler(euler_degrees);
  if (relative_to == Space::Self) {
    SetLocalRotation(local_rotation_ * turn);
  } else {
    Quaternion world = Rotation();
    SetRotation(turn * world);
  }
}

void Transform::LookAt(const Vector3& world_target, const Vector3& world_up) {
  Vector3 direction = world_target - Position();
  if (direction.SqrMagnitude() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(direction, world_up));
}

std::unique_ptr<Component> Transform::CloneComponent() const {
  return std::unique_ptr<Component>(new Transform(*this));
}

}  // namespace eng
