// Tweeners of a 3D vector: KVXVector3Tweener computes from + (to - from) t (unclamped) and
// reports it to onTween; the transform tweeners write it into a transform each step (world or
// local position, anchored position or size of a layout rectangle, local scale, or a rotation
// from Euler angles in degrees). A target that is absent or destroyed makes a step do
// nothing, the callback included. All pooled; the transform tweeners forget their target when
// cleaned for reuse.
//
//   auto move = KVXPositionTweener::GetPooledTween(start, end, transform, false, 0.4f, 0.0f,
//                                                  KVXTweenerBase::TweenEasing::BackOut);
//   move->Start();
#pragma once

#include <functional>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_pooled_tweener.h"

namespace KVX::Animations {

class KVXVector3Tweener : public KVXPooledTweener<KVXVector3Tweener>,
                          public KVXIValueTweener<eng::Vector3> {
 public:
  using OnTween = std::function<void(const eng::Vector3&)>;

  KVXVector3Tweener() = default;
  template <class... Tail>
  KVXVector3Tweener(const eng::Vector3& argFrom, const eng::Vector3& argTo, OnTween argOnTween,
                    Tail&&... tail) {
    Init(argFrom, argTo, std::move(argOnTween), std::forward<Tail>(tail)...);
  }
  void Init(const eng::Vector3& argFrom, const eng::Vector3& argTo, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);
  void Init(const eng::Vector3& argFrom, const eng::Vector3& argTo, OnTween argOnTween,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  // Writing an end recomputes deltaPos; a subclass may supply its own ends.
  virtual eng::Vector3 from() const { return from_; }
  virtual void SetFrom(const eng::Vector3& argValue);
  virtual eng::Vector3 to() const { return to_; }
  virtual void SetTo(const eng::Vector3& argValue);
  virtual eng::Vector3 value() const { return value_; }
  virtual void SetValue(const eng::Vector3& argValue) { value_ = argValue; }
  virtual const OnTween& onTween() const { return onTween_; }
  virtual void SetOnTween(OnTween argOnTween) { onTween_ = std::move(argOnTween); }
  // deltaPos = to - from, both read through the virtual accessors.
  void RecomputeDeltaPos() { deltaPos_ = to() - from(); }

  eng::Vector3 fromValue() const override { return from(); }
  eng::Vector3 toValue() const override { return to(); }
  eng::Vector3 currentValue() const override { return value(); }

 protected:
  // value = from + deltaPos t (unclamped), then onTween.
  void PerformTween(float argTweenFactor, bool isFinished) override;

 private:
  eng::Vector3 from_;
  eng::Vector3 to_;
  eng::Vector3 deltaPos_;
  eng::Vector3 value_;
  OnTween onTween_;
};

class KVXTransformTweenerBase : public KVXVector3Tweener, public KVXITargetTweener<eng::Transform> {
 public:
  using KVXVector3Tweener::Init;
  void Init(const eng::Vector3& argFrom, const eng::Vector3& argTo, eng::Transform* argTarget,
            bool argTweenInWorldSpace = false, float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  eng::Transform* target() const override { return target_.Get(); }
  void SetTarget(eng::Transform* argTarget) { target_ = argTarget; }
  bool tweenInWorldSpace = false;

  void CleanupTweenForReuse() override;

 protected:
  // Nothing without a target; otherwise the vector step, then Apply with the value.
  void PerformTween(float argTweenFactor, bool isFinished) override;
  virtual void Apply(eng::Transform& argTarget, const eng::Vector3& argValue) = 0;

 private:
  eng::ObjPtr<eng::Transform> target_;
};

// Constructors shared by the transform tweeners: the default one and the arguments of the
// transform tweeners' Init.
template <class Derived, class Base = KVXTransformTweenerBase>
class KVXTransformTweener : public KVXPooledTweener<Derived, Base> {
 public:
  KVXTransformTweener() = default;
  template <class... Args>
  explicit KVXTransformTweener(Args&&... args) {
    KVXTransformTweenerBase::Init(std::forward<Args>(args)...);
  }
};

// The world position when tweenInWorldSpace, otherwise the local position.
class KVXPositionTweener : public KVXTransformTweener<KVXPositionTweener> {
 public:
  using KVXTransformTweener::KVXTransformTweener;
  // The world position when argWorld, otherwise the local position.
  static void WritePosition(eng::Transform& argTarget, bool argWorld,
                            const eng::Vector3& argPosition);

 protected:
  void Apply(eng::Transform& argTarget, const eng::Vector3& argValue) override;
};

// The local scale, whatever tweenInWorldSpace says.
class KVXScaleTweener final : public KVXTransformTweener<KVXScaleTweener> {
 public:
  using KVXTransformTweener::KVXTransformTweener;

 protected:
  void Apply(eng::Transform& argTarget, const eng::Vector3& argValue) override {
    argTarget.SetLocalScale(argValue);
  }
};

// The Euler angles (degrees) interpolated as numbers: 0 to 360 about one axis turns once
// around. The quaternion mode only caches the end rotations; the step does not read it.
class KVXRotationTweener : public KVXTransformTweener<KVXRotationTweener> {
 public:
  using KVXTransformTweener::KVXTransformTweener;

  // Nothing once started or when unchanged; turning it on caches the end rotations.
  void SetQuaternionInterpolationEnabled(bool quaternionLerpEnabled);
  bool useQuaternionInterpolation() const { return useQuaternionInterpolation_; }
  const eng::Quaternion& fromQuaternion() const { return fromQuaternion_; }
  const eng::Quaternion& toQuaternion() const { return toQuaternion_; }

 protected:
  void Apply(eng::Transform& argTarget, const eng::Vector3& argValue) override;

 private:
  bool useQuaternionInterpolation_ = false;
  eng::Quaternion fromQuaternion_ = eng::Quaternion::Identity();
  eng::Quaternion toQuaternion_ = eng::Quaternion::Identity();
};

// The anchored position of a layout rectangle; z is ignored.
class KVXAnchoredPositionTweener : public KVXTransformTweener<KVXAnchoredPositionTweener> {
 public:
  KVXAnchoredPositionTweener() = default;
  template <class... Tail>
  KVXAnchoredPositionTweener(const eng::Vector2& argFrom, const eng::Vector2& argTo,
                             eng::LayoutRect* argTarget, Tail&&... tail) {
    Init(argFrom, argTo, argTarget, std::forward<Tail>(tail)...);
  }
  void Init(const eng::Vector2& argFrom, const eng::Vector2& argTo, eng::LayoutRect* argTarget,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);
  eng::LayoutRect* rectTransform() const { return rectTransform_.Get(); }
  void CleanupTweenForReuse() override;

 protected:
  void Apply(eng::Transform& argTarget, const eng::Vector3& argValue) override;

 private:
  eng::ObjPtr<eng::LayoutRect> rectTransform_;
};

// Width then height of a layout rectangle about its current anchors; z is ignored.
class KVXRectTransformSizeTweener final : public KVXTransformTweener<KVXRectTransformSizeTweener> {
 public:
  KVXRectTransformSizeTweener() = default;
  template <class... Tail>
  KVXRectTransformSizeTweener(const eng::Vector2& argFrom, const eng::Vector2& argTo,
                              eng::LayoutRect* argTarget, Tail&&... tail) {
    Init(argFrom, argTo, argTarget, std::forward<Tail>(tail)...);
  }
  void Init(const eng::Vector2& argFrom, const eng::Vector2& argTo, eng::LayoutRect* argTarget,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

 protected:
  void Apply(eng::Transform& argTarget, const eng::Vector3& argValue) override;
};

}  // namespace KVX::Animations
