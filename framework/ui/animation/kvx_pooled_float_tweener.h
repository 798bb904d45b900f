// The common form of the pooled tweeners that move one float of an engine component (a
// canvas group's alpha, an audio source's volume) from `from` to `to`: one pool per class,
// created on first use, whose fetched tweeners are marked as pooled. The eased progress is
// clamped into [0, 1]; a target that is absent or destroyed makes a step do nothing, and the
// tween still runs to its end.
#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/object.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/kvx_pool.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX::Animations {

template <class Derived, class Target>
class KVXPooledFloatTweener : public KVXTweenerBase, public KVXITargetTweener<Target> {
 public:
  static KVXPool<Derived>& pool() {
    static KVXPool<Derived> instance = MakePool();
    static const bool registered = rt::StaticReset::Register([] { instance = MakePool(); });
    (void)registered;
    return instance;
  }

  // Cleans the tweener and gives it back to the class's pool.
  void ReturnToPool() override {
    CleanupTweenForReuse();
    pool().Return(std::static_pointer_cast<Derived>(shared_from_this()));
  }

  Target* target() const override { return target_.Get(); }
  float from = 0.0f;
  float to = 0.0f;
  float value = 0.0f;

 protected:
  // A pooled tweener initialised with no run-time limit, the target and the range.
  static std::shared_ptr<Derived> FetchInitialised(float argFrom, float argTo, Target* argTarget, float argDuration,
                                                   float argDelay, TweenEasing argEasingStyle,
                                                   OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                                                   AnimationCurve argAnimCurve) {
    std::shared_ptr<Derived> tweener = pool().Fetch();
    tweener->Init(argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
                  std::move(argAnimCurve), NO_RUNTIME_LIMIT);
    tweener->target_ = argTarget;
    tweener->from = argFrom;
    tweener->to = argTo;
    return tweener;
  }

  void PerformTween(float argTweenFactor, bool) override {
    Target* target = target_.Get();
    if (target == nullptr) return;
    value = from + (to - from) * std::clamp(argTweenFactor, 0.0f, 1.0f);
    Derived::Write(*target, value);
  }

 private:
  static KVXPool<Derived> MakePool() {
    return KVXPool<Derived>([] { return std::make_shared<Derived>(); }, nullptr,
                            [](const std::shared_ptr<Derived>& fetched) { PooledTweenerFetch(*fetched); }, nullptr);
  }

  eng::ObjPtr<Target> target_;
};

}  // namespace KVX::Animations
