#include "framework/ui/animation/kvx_generic_tweener.h"

#include "framework/core/extensions/delegate_extensions.h"

namespace KVX::Animations {

KVXGenericTweener::KVXGenericTweener(TweenAction argTweenUpdateFunction, float argDuration,
                                     float argDelay, TweenEasing argEasingStyle,
                                     OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                                     AnimationCurve argAnimCurve) {
  PerformTweenFunction perform;
  if (argTweenUpdateFunction) {
    perform = [action = std::move(argTweenUpdateFunction)](float tweenFactor, bool) {
      DelegateExtensions::InvokeNullCheck(action, tweenFactor);
    };
  }
  Init(std::move(perform), argDuration, argDelay, argEasingStyle, std::move(argOnComplete),
       argPlayStyle, std::move(argAnimCurve), NO_RUNTIME_LIMIT);
}

}  // namespace KVX::Animations
