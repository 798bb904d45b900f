/*
 * Holds a clip's curves and timed events, and applies them to a transform tree. Playback asks
 * EventsPassed which events a time step crossed and hands them to SendEvents, while poses go
 * through Target, which resolves a curve's path, and Write, which sets one component of a position
 * or scale. SampleAnimation does the same for the clip alone, without any playback state.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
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

// Keeps one curve per path and property. Setting an empty curve removes the existing one, or does
// nothing when there is none.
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

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound places an event after those of equal time, so events stay sorted and ties are sent
  // in the order they were added.
  auto after = std::upper_bound(events_.begin(), events_.end(), event.time,
                                [](float time, const AnimationEvent& e) { return time < e.time; });
  events_.insert(after, std::move(event));
}

std::vector<AnimationEvent> AnimationClip::EventsPassed(float from, float to, bool includeFrom,
                                                        bool loop) const {
  std::vector<AnimationEvent> passed;
  // The span excludes its start unless includeFrom is set, so consecutive steps do not report a
  // shared boundary twice.
  if (events_.empty() || to < from || (to == from && !includeFrom)) return passed;
  auto collect = [&](float lo, float hi, bool includeLo) {
    for (const AnimationEvent& e : events_) {
      if ((includeLo ? e.time >= lo : e.time > lo) && e.time <= hi) passed.push_back(e);
    }
  };
  const float length = Length();
  if (!loop || length <= 0.0f) {
    collect(from, to, includeFrom);
    return passed;
  }
  // Whole rounds are capped so a huge step cannot flood the receivers.
  constexpr double kMostRounds = 1000.0;
  const double first = std::floor(static_cast<double>(from) / length);
  const double last = std::min(std::floor(static_cast<double>(to) / length), first + kMostRounds);
  // Each round covers its own part of the clip: with length 2, a step from 1.5 to 2.5 takes events
  // after 1.5 up to 2, then those from 0 to 0.5. Rounds after the first include their start, so an
  // event at 0 fires on every restart.
  for (double round = first; round <= last; round += 1.0) {
    const float offset = static_cast<float>(round * length);
    const float lo = round == first ? from - offset : 0.0f;
    const float hi = round == last ? to - offset : length;
    collect(lo, hi, round == first ? includeFrom : true);
  }
  return passed;
}

void AnimationClip::SendEvents(SceneObject* object, const std::vector<AnimationEvent>& events) {
  if (object == nullptr || events.empty()) return;
  // A receiver may destroy the object or other components, so both are held by handles and looked
  // up again before each call. The receiver list is rebuilt per event, so a component added by one
  // event can receive the next.
  const ObjPtr<SceneObject> owner(object);
  for (const AnimationEvent& event : events) {
    SceneObject* live = owner.Get();
    if (live == nullptr) return;
    std::vector<ObjPtr<Component>> receivers;
    for (Component* component : live->GetComponents<Component>()) {
      if (dynamic_cast<IAnimationEventReceiver*>(component)) receivers.emplace_back(component);
    }
    for (const ObjPtr<Component>& receiver : receivers) {
      if (!owner.Get()) return;
      if (Component* component = receiver.Get()) {
        CatchAndLog(
            [&] { dynamic_cast<IAnimationEventReceiver*>(component)->OnAnimationEvent(event); });
      }
    }
  }
}

void AnimationClip::SampleAnimation(Transform* root, float time) const {
  if (root == nullptr) return;
  // Times outside the clip show its first or last pose; there is no looping here.
  const float t = Mathf::Clamp(time, 0.0f, Length());
  for (const AnimationCurveBinding& binding : curves_) {
    if (Transform* target = Target(root, binding.path)) {
      Write(*target, binding.property, binding.curve.Evaluate(t));
    }
  }
}

Transform* AnimationClip::Target(Transform* root, const std::string& path) {
  if (root == nullptr) return nullptr;
  // An empty path means the root itself.
  return path.empty() ? root : root->Find(path);
}

float AnimationClip::Read(const Transform& transform, AnimatedProperty property) {
  const Vector3& position = transform.LocalPosition();
  const Vector3& scale = transform.LocalScale();
  switch (property) {
    case AnimatedProperty::LocalPositionX:
      return position.x;
    case AnimatedProperty::LocalPositionY:
      return position.y;
    case AnimatedProperty::LocalPositionZ:
      return position.z;
    case AnimatedProperty::LocalScaleX:
      return scale.x;
    case AnimatedProperty::LocalScaleY:
      return scale.y;
    case AnimatedProperty::LocalScaleZ:
      return scale.z;
  }
  return 0.0f;
}

// Copies the whole vector, changes one component and sets it back, so the other two axes keep
// their values. Only the vector concerned is set.
void AnimationClip::Write(Transform& transform, AnimatedProperty property, float value) {
  Vector3 position = transform.LocalPosition();
  Vector3 scale = transform.LocalScale();
  switch (property) {
    case AnimatedProperty::LocalPositionX:
      position.x = value;
      break;
    case AnimatedProperty::LocalPositionY:
      position.y = value;
      break;
    case AnimatedProperty::LocalPositionZ:
      position.z = value;
      break;
    case AnimatedProperty::LocalScaleX:
      scale.x = value;
      break;
    case AnimatedProperty::LocalScaleY:
      scale.y = value;
      break;
    case AnimatedProperty::LocalScaleZ:
      scale.z = value;
      break;
  }
  switch (property) {
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ:
      transform.SetLocalPosition(position);
      break;
    // Everything that is not a position is written as scale, so a new kind of property needs a
    // case in both switches.
    default:
      transform.SetLocalScale(scale);
      break;
  }
}

}  // namespace eng
