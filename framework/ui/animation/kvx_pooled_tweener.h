// What every member of the concrete tweener family shares: one pool per concrete class
// (created on first use, its fetched instances marked as pooled), a GetPooledTween that takes
// an instance from it and initialises it exactly as the class's Init does, and ReturnToPool.
//
//   auto fade = KVXCanvasGroupAlphaTweener::GetPooledTween(1, 0, group, 0.3f);
//   fade->Start();
//   ...                    // after it completed and was dropped by the manager:
//   fade->ReturnToPool();  // taken back only when nothing but the caller holds it
//   fade.reset();
//
// The common tail of every Init: duration (default 1), delay (0), easing (Linear), completion
// (none), play style (Once) and animation curve (none); there is no run-time limit.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_pool.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX::Animations {

// A tweener whose start, end and last value are of type T.
template <class T>
class KVXIValueTweener {
 public:
  virtual ~KVXIValueTweener() = default;
  virtual T fromValue() const = 0;
  virtual T toValue() const = 0;
  virtual T currentValue() const = 0;
};

// The base initialisation of the family: the common tail and no run-time limit.
inline void InitTween(KVXTweenerBase& argTweener, float argDuration, float argDelay,
                      KVXTweenerBase::TweenEasing argEasingStyle,
                      KVXTweenerBase::OnTweenCompletedCallback argOnComplete,
                      KVXTweenerBase::PlayStyle argPlayStyle,
                      KVXTweenerBase::AnimationCurve argAnimCurve) {
  argTweener.Init(argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
                  std::move(argAnimCurve), KVXTweenerBase::NO_RUNTIME_LIMIT);
}

template <class Derived, class Base = KVXTweenerBase>
class KVXPooledTweener : public Base {
 public:
  static KVXPool<Derived>& pool() {
    static KVXPool<Derived> instance = MakePool();
    static const bool registered = rt::StaticReset::Register([] { instance = MakePool(); });
    (void)registered;
    return instance;
  }
  // The pool's create hook.
  static std::shared_ptr<Derived> PoolCreate() { return std::make_shared<Derived>(); }

  // From the class's pool, initialised as Derived::Init with the same arguments; not started.
  template <class... Args>
  static std::shared_ptr<Derived> GetPooledTween(Args&&... args) {
    std::shared_ptr<Derived> tweener = pool().Fetch();
    tweener->Init(std::forward<Args>(args)...);
    return tweener;
  }

  // Cleans the instance and gives it back to its class's pool, but only when nothing holds it
  // beyond the caller's handle (the manager, a sequence, a tracker or another owner); a held
  // instance is left alone with a warning and freed when its last holder lets go, so no
  // holder ever sees it handed out again.
  void ReturnToPool() override {
    std::shared_ptr<Derived> self = std::static_pointer_cast<Derived>(this->shared_from_this());
    if (self.use_count() > 2) {
      KVXLogger::LogWarning(
          "[KVXTweenerBase] A tweener still held elsewhere was not returned to its pool.");
      return;
    }
    this->CleanupTweenForReuse();
    pool().Return(std::move(self));
  }

 private:
  static KVXPool<Derived> MakePool() {
    return KVXPool<Derived>([] { return PoolCreate(); }, nullptr,
                            [](const std::shared_ptr<Derived>& fetched) {
                              KVXTweenerBase::PooledTweenerFetch(*fetched);
                            },
                            nullptr);
  }
};

// A pooled tweener of one float of one engine object, clamped progress: a slider's value, a
// canvas group's alpha, a layout size, an audio volume. Derived::Write puts the value on the
// target. A target that is absent or destroyed makes a step do nothing. The target stays
// after clean-up until the next Init.
template <class Derived, class Target>
class KVXTargetFloatTweener : public KVXPooledTweener<Derived>,
                              public KVXITargetTweener<Target>,
                              public KVXIValueTweener<float> {
 public:
  using TweenEasing = KVXTweenerBase::TweenEasing;
  using PlayStyle = KVXTweenerBase::PlayStyle;
  using OnTweenCompletedCallback = KVXTweenerBase::OnTweenCompletedCallback;
  using AnimationCurve = KVXTweenerBase::AnimationCurve;

  void Init(float argFrom, float argTo, Target* argTarget, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr) {
    InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
              std::move(argAnimCurve));
    target_ = argTarget;
    from = argFrom;
    to = argTo;
  }

  Target* target() const override { return target_.Get(); }
  float fromValue() const override { return from; }
  float toValue() const override { return to; }
  float currentValue() const override { return value; }

  float from = 0.0f;
  float to = 0.0f;
  float value = 0.0f;

 protected:
  void PerformTween(float argTweenFactor, bool) override {
    Target* target = target_.Get();
    if (target == nullptr) return;
    value = from + (to - from) * std::clamp(argTweenFactor, 0.0f, 1.0f);
    static_cast<Derived*>(this)->Write(*target, value);
  }

 private:
  eng::ObjPtr<Target> target_;
};

}  // namespace KVX::Animations
