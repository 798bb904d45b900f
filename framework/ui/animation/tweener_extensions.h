// Fades for screens: a canvas group's alpha or a UI image's colour alpha to a value, at once
// or as a tween. An absent target does nothing (the callback is not called); an immediate
// fade (animate false, or a duration of zero or less) sets the alpha and calls the callback
// before it returns. The tween is returned (null when none was started).
#pragma once

#include <memory>

#include "framework/ui/animation/kvx_tweener_base.h"

namespace eng {
class CanvasGroup;
class Image;
}  // namespace eng

namespace KVX::Extensions {

// A pooled canvas-group alpha tween from the group's current alpha.
std::shared_ptr<KVXTweenerBase> FadeTo(eng::CanvasGroup* argTarget, float argToAlpha, bool animate,
                                       float argDuration, float argDelay,
                                       KVXTweenerBase::TweenEasing argEasing,
                                       KVXTweenerBase::OnTweenCompletedCallback argOnComplete);
// A generic tween that at each step closes the clamped progress's share of the gap between
// the image's alpha at that moment and argToAlpha (red, green and blue unchanged), so the
// last step lands on argToAlpha. A destroyed image makes the steps do nothing; the tween
// still completes.
std::shared_ptr<KVXTweenerBase> FadeTo(eng::Image* argTarget, float argToAlpha, bool animate,
                                       float argDuration, float argDelay,
                                       KVXTweenerBase::TweenEasing argEasing,
                                       KVXTweenerBase::OnTweenCompletedCallback argOnComplete);

}  // namespace KVX::Extensions
