// An easing that hands over from one easing to another across a window of raw progress:
// the first easing up to blendRange.x, the second past blendRange.y, and a linear mix of the
// two inside the window. Evaluate has the shape of a tweener's custom ease:
//
//   KVXBlendedTweenEasingCurve blend;
//   blend.firstCurveType = KVXTweenerBase::TweenEasing::QuadIn;
//   tweener->customEaseMethod = [blend](float t) { return blend.Evaluate(t); };
#pragma once

#include <algorithm>

#include "engine/math/vector2.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

class KVXBlendedTweenEasingCurve {
 public:
  KVXTweenerBase::TweenEasing firstCurveType = KVXTweenerBase::TweenEasing::Linear;
  KVXTweenerBase::TweenEasing secondCurveType = KVXTweenerBase::TweenEasing::Linear;
  eng::Vector2 blendRange{0.45f, 0.5f};

  float Evaluate(float argTweenFactor) const {
    const float open = blendRange.x, close = blendRange.y;
    const float first = KVXTweenerBase::EaseValue(firstCurveType, argTweenFactor);
    if (argTweenFactor <= open) return first;
    const float second = KVXTweenerBase::EaseValue(secondCurveType, argTweenFactor);
    if (argTweenFactor > close) return second;
    const float weight =
        close == open ? 0.0f : std::clamp((argTweenFactor - open) / (close - open), 0.0f, 1.0f);
    return first + (second - first) * weight;
  }
};

}  // namespace KVX
