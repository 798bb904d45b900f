// Fades a canvas group's alpha; pooled.
#pragma once

#include "engine/ui/canvas_group.h"
#include "framework/ui/animation/kvx_pooled_float_tweener.h"

namespace KVX::Animations {

// Passes itself to its base as a template argument, so the base can reach this class's Write
// without a virtual call.
class KVXCanvasGroupAlphaTweener final : public KVXPooledFloatTweener<KVXCanvasGroupAlphaTweener, eng::CanvasGroup> {
 public:
  // From the class's pool, initialised with no run-time limit; not started.
  static std::shared_ptr<KVXCanvasGroupAlphaTweener> GetPooledTween(float argFrom, float argTo,
                                                                    eng::CanvasGroup* argTarget, float argDuration,
                                                                    float argDelay, TweenEasing argEasingStyle,
                                                                    OnTweenCompletedCallback argOnComplete,
                                                                    PlayStyle argPlayStyle,
                                                                    AnimationCurve argAnimCurve) {
    // Returned as FetchInitialised leaves it: blockFrameRateLimiter is not touched here, whereas
    // the volume tweener clears it. The caller still has to start the tween.
    return FetchInitialised(argFrom, argTo, argTarget, argDuration, argDelay, argEasingStyle, std::move(argOnComplete),
                            argPlayStyle, std::move(argAnimCurve));
  }

  // Adds no clamp of its own, so a value that an easing carries past the end points goes to
  // SetAlpha unchanged.
  static void Write(eng::CanvasGroup& argTarget, float argValue) { argTarget.SetAlpha(argValue); }
};

}  // namespace KVX::Animations
