#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace eng {

float AnimationClip::Length() const {
  float length = 0.0f;
  for (const AnimationCurveBinding& binding : curves_) {
    if (!binding.curve.Keys().empty()) length = std::max(length, binding.curve.Keys().back().time);
  }
  return length;
}

void AnimationClip::SetCurve(std::string relativePath, AnimatedProperty property,
                             AnimationCurve curve) {
  auto same = std::find_if(curves_.begin(), curves_.end(), [&](const AnimationCurveBinding& b) {
    return b.path == relativePath && b.property == property;
  });
  if (curve.Keys().empty()) {
    if (same != curves_.end()) curves_.erase(same);
    return;
  }
  if (same != curves_.end()) {
    same->curve = std::move(curve);
  } else {
    curves_.push_back({std::move(relativePath), property, std::move(curve)});
  }
}

void AnimationClip::SampleAnimation(Transform* root, float time) const {
  if (root == nullptr) return;
  const float t = Mathf::Clamp(time, 0.0f, Length());
  for (const AnimationCurveBinding& binding : curves_) {
    if (Transform* target = Target(root, binding.path)) {
      Write(*target, binding.property, binding.curve.Evaluate(t));
    }
  }
}

Transform* AnimationClip::Target(Transform* root, const std::string& path) {
  if (root == nullptr) return nullptr;
  return path.empty() ? root : root->Find(path);
}

float AnimationClip::Read(const Transform& transform, AnimatedProperty property) {
  const Vector3& position = transform.LocalPosition();
  const Vector3& scale = transform.LocalScale();
  switch (property) {
    case AnimatedProperty::LocalPositionX: return position.x;
    case AnimatedProperty::LocalPositionY: return position.y;
    case AnimatedProperty::LocalPositionZ: return position.z;
    case AnimatedProperty::LocalScaleX: return scale.x;
    case AnimatedProperty::LocalScaleY: return scale.y;
    case AnimatedProperty::LocalScaleZ: return scale.z;
  }
  return 0.0f;
}

void AnimationClip::Write(Transform& transform, AnimatedProperty property, float value) {
  Vector3 position = transform.LocalPosition();
  Vector3 scale = transform.LocalScale();
  switch (property) {
    case AnimatedProperty::LocalPositionX: position.x = value; break;
    case AnimatedProperty::LocalPositionY: position.y = value; break;
    case AnimatedProperty::LocalPositionZ: position.z = value; break;
    case AnimatedProperty::LocalScaleX: scale.x = value; break;
    case AnimatedProperty::LocalScaleY: scale.y = value; break;
    case AnimatedProperty::LocalScaleZ: scale.z = value; break;
  }
  switch (property) {
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ:
      transform.SetLocalPosition(position);
      break;
    default:
      transform.SetLocalScale(scale);
      break;
  }
}

}  // namespace eng
