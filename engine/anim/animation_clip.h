// Animation clips as data: named curves over time, each driving one float of the placement
// of the animated object or of a descendant reached by its relative path ("" for the object
// itself). Only what poses need is bound: local position and local scale, per axis.
//
// A clip may carry events: at a time, the name of a function and a text argument. The
// animation components playing the clip hand each event whose time their playback passes to
// every component of the animated object that implements IAnimationEventReceiver.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/ease.h"

namespace eng {

class Transform;
class SceneObject;

struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
};

// A component that reacts to the events of the clips played on its object.
class IAnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

 protected:
  ~IAnimationEventReceiver() = default;
};

// How a state's time maps onto its clip once it runs past the end. Default defers to the
// animation component's own mode (and reads Once when that is Default too).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ
};

struct AnimationCurveBinding {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  WrapMode GetWrapMode() const { return wrap_mode_; }
  void SetWrapMode(WrapMode mode) { wrap_mode_ = mode; }

  // The time of the last key over all curves; 0 without keys.
  float Length() const;

  // Binds curve to (path, property), replacing the curve bound there before; a curve without
  // keys removes the binding.
  void SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve);
  const std::vector<AnimationCurveBinding>& Curves() const { return curves_; }
  void ClearCurves() { curves_.clear(); }

  // Events in time order (events of equal time in the order added).
  void AddEvent(AnimationEvent event);
  const std::vector<AnimationEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  // The events a playback moving from clip time from to clip time to passes: those in
  // (from, to], or [from, to] when includeFrom (the first step after a start or a jump).
  // A looping playback counts times past the end as further rounds, each of which passes the
  // events at 0 again.
  std::vector<AnimationEvent> EventsPassed(float from, float to, bool includeFrom, bool loop) const;
  // Hands events to the receivers on object, in order, stopping when the object is destroyed
  // by one of them.
  static void SendEvents(SceneObject* object, const std::vector<AnimationEvent>& events);

  // Poses root (and the descendants the curves name) at time, clamped to the clip; bindings
  // whose path finds nothing are skipped.
  void SampleAnimation(Transform* root, float time) const;

  // The transform a binding drives under root, or nullptr.
  static Transform* Target(Transform* root, const std::string& path);
  static float Read(const Transform& transform, AnimatedProperty property);
  static void Write(Transform& transform, AnimatedProperty property, float value);

 private:
  std::string name_;
  WrapMode wrap_mode_ = WrapMode::Default;
  std::vector<AnimationCurveBinding> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace eng
