/*
 * Turns a tween factor into a number and passes it to a callback, a label or a layout element.
 * Each Init gives the timing to InitTween and stores the ends and the receiver, from which
 * PerformTween works out the value for every factor it is handed. The latest result stays in
 * value, so it can be read between samples. A sample with no callback or label to go to is dropped
 * and leaves value as it was.
 */
#include "framework/ui/animation/kvx_scalar_tweeners.h"

#include <algorithm>
#include <cmath>

namespace KVX::Animations {

void KVXFloatValueTweener::Init(float argFrom, float argTo, ValueChanged argOnValueChanged,
                                float argDuration, float argDelay, TweenEasing argEasingStyle,
                                OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                                AnimationCurve argAnimCurve) {
  InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
  from = argFrom;
  to = argTo;
  onValueChanged = std::move(argOnValueChanged);
}

void KVXFloatValueTweener::PerformTween(float t, bool) {
  if (onValueChanged.IsNull()) return;
  // An overshooting factor carries past the end: from 10 to 20, t = 1.1 gives -1 + 22 = 21.
  value = (1.0f - t) * from + t * to;
  // Stored before the call, so a callback that reads currentValue() sees the new number.
  onValueChanged.Invoke(value);
}

void KVXStepTweener::Init(int argFrom, int argTo, ValueChanged argOnValueChanged, float argDuration,
                          float argDelay, TweenEasing argEasingStyle,
                          OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                          AnimationCurve argAnimCurve) {
  InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
  from = argFrom;
  to = argTo;
  onValueChanged = std::move(argOnValueChanged);
  // Differs from the start, so a first sample at t = 0 is reported; argFrom itself would be taken
  // for a repeat.
  previousValue_ = argFrom - 1;
}

void KVXStepTweener::PerformTween(float t, bool) {
  if (onValueChanged.IsNull()) return;
  // from + (to - from) t rather than (1 - t) from + t to: the same number, but exact at both
  // ends and for equal ends, where the other form can round past a whole number and report a
  // number outside the range.
  const float f = static_cast<float>(from) + static_cast<float>(to - from) * t;
  // At t = 0.5, 0 to 3 gives 1.5 and reports 1, while 3 to 0 gives 1.5 and reports 2.
  const int n = static_cast<int>(from < to ? std::floor(f) : std::ceil(f));
  value = n;
  // A big jump in t skips numbers: 0 to 10 sampled at 0.25 and then 0.5 reports 2, then 5.
  if (n == previousValue_) return;
  previousValue_ = n;
  onValueChanged.Invoke(n);
}

void KVXNumericLabelTweener::Init(float argFrom, float argTo, eng::Label* argTarget,
                                  ValueFormatter argValueFormatter, float argDuration,
                                  float argDelay, TweenEasing argEasingStyle,
                                  OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                                  AnimationCurve argAnimCurve) {
  InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
  from = argFrom;
  to = argTo;
  target_ = argTarget;
  valueFormatter = std::move(argValueFormatter);
}

void KVXNumericLabelTweener::PerformTween(float t, bool) {
  eng::Label* label = target_.Get();
  if (label == nullptr) return;
  // An overshooting easing stops at the end here: 0 to 100 at t = 1.1 shows 100.
  value = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
  if (valueFormatter) label->SetText(valueFormatter(value));
}

// The property is read at each write, so changing propertyToTween midway leaves the earlier
// property at its last written size.
void KVXLayoutElementTweener::Write(eng::LayoutElement& argTarget, float argValue) const {
  switch (propertyToTween) {
    case LayoutElementProperty::MinWidth:
      argTarget.SetMinWidth(argValue);
      return;
    case LayoutElementProperty::MinHeight:
      argTarget.SetMinHeight(argValue);
      return;
    case LayoutElementProperty::PreferredWidth:
      argTarget.SetPreferredWidth(argValue);
      return;
    case LayoutElementProperty::PreferredHeight:
      argTarget.SetPreferredHeight(argValue);
      return;
  }
}

}  // namespace KVX::Animations
