// Tweeners of a single number: reported to a callback (a float, or whole numbers counted up
// or down), shown on a text label through a formatter, or written into an engine component
// (a slider's value, a canvas group's alpha, a layout element's size, an audio source's
// volume). All pooled (kvx_pooled_tweener.h).
//
//   auto count = KVXStepTweener::GetPooledTween(0, 10, [label](int n) { ... }, 1.0f);
//   count->Start();
#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/slider.h"
#include "framework/ui/animation/kvx_pooled_tweener.h"

namespace KVX::Animations {

// Reports (1 - t) from + t to, unclamped, to onValueChanged; nothing without a callback.
class KVXFloatValueTweener : public KVXPooledTweener<KVXFloatValueTweener>,
                             public KVXIValueTweener<float> {
 public:
  using ValueChanged = rt::Delegate<void(float)>;

  KVXFloatValueTweener() = default;
  template <class... Tail>
  KVXFloatValueTweener(float argFrom, float argTo, ValueChanged argOnValueChanged, Tail&&... tail) {
    Init(argFrom, argTo, std::move(argOnValueChanged), std::forward<Tail>(tail)...);
  }
  void Init(float argFrom, float argTo, ValueChanged argOnValueChanged, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  float fromValue() const override { return from; }
  float toValue() const override { return to; }
  float currentValue() const override { return value; }

  float from = 0.0f;
  float to = 0.0f;
  float value = 0.0f;
  ValueChanged onValueChanged;

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override;
};

// Counts whole numbers: from + (to - from) t, unclamped, rounded toward the start (down when
// counting up, up when counting down), each new number reported once. The start number is
// always reported first.
class KVXStepTweener : public KVXPooledTweener<KVXStepTweener>, public KVXIValueTweener<int> {
 public:
  using ValueChanged = rt::Delegate<void(int)>;

  KVXStepTweener() = default;
  template <class... Tail>
  KVXStepTweener(int argFrom, int argTo, ValueChanged argOnValueChanged, Tail&&... tail) {
    Init(argFrom, argTo, std::move(argOnValueChanged), std::forward<Tail>(tail)...);
  }
  void Init(int argFrom, int argTo, ValueChanged argOnValueChanged, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  int fromValue() const override { return from; }
  int toValue() const override { return to; }
  int currentValue() const override { return value; }

  int from = 0;
  int to = 0;
  int value = 0;
  ValueChanged onValueChanged;

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override;

 private:
  int previousValue_ = 0;
};

// Shows from + (to - from) t, clamped, on a label as valueFormatter makes it (the unrounded
// float is passed); without a formatter only value changes.
class KVXNumericLabelTweener : public KVXPooledTweener<KVXNumericLabelTweener>,
                               public KVXIValueTweener<float> {
 public:
  using ValueFormatter = std::function<std::string(float)>;

  KVXNumericLabelTweener() = default;
  template <class... Tail>
  KVXNumericLabelTweener(float argFrom, float argTo, eng::Label* argTarget,
                         ValueFormatter argValueFormatter, Tail&&... tail) {
    Init(argFrom, argTo, argTarget, std::move(argValueFormatter), std::forward<Tail>(tail)...);
  }
  void Init(float argFrom, float argTo, eng::Label* argTarget, ValueFormatter argValueFormatter,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  eng::Label* target() const { return target_.Get(); }
  float fromValue() const override { return from; }
  float toValue() const override { return to; }
  float currentValue() const override { return value; }

  float from = 0.0f;
  float to = 0.0f;
  float value = 0.0f;
  ValueFormatter valueFormatter;

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override;

 private:
  eng::ObjPtr<eng::Label> target_;
};

class KVXSliderValueTweener final
    : public KVXTargetFloatTweener<KVXSliderValueTweener, eng::Slider> {
 public:
  static void Write(eng::Slider& argTarget, float argValue) { argTarget.SetValue(argValue); }
};

class KVXCanvasGroupAlphaTweener final
    : public KVXTargetFloatTweener<KVXCanvasGroupAlphaTweener, eng::CanvasGroup> {
 public:
  static void Write(eng::CanvasGroup& argTarget, float argValue) { argTarget.SetAlpha(argValue); }
};

// Writes one of four size properties of a layout element.
class KVXLayoutElementTweener final
    : public KVXTargetFloatTweener<KVXLayoutElementTweener, eng::LayoutElement> {
 public:
  enum class LayoutElementProperty : int32_t {
    MinWidth = 0,
    MinHeight = 1,
    PreferredWidth = 2,
    PreferredHeight = 3
  };

  void Init(float argFrom, float argTo, eng::LayoutElement* argTarget,
            LayoutElementProperty argProperty, float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr) {
    KVXTargetFloatTweener::Init(argFrom, argTo, argTarget, argDuration, argDelay, argEasingStyle,
                                std::move(argOnComplete), argPlayStyle, std::move(argAnimCurve));
    propertyToTween = argProperty;
  }
  // Any other property number stores the value and writes nothing.
  void Write(eng::LayoutElement& argTarget, float argValue) const;

  LayoutElementProperty propertyToTween = LayoutElementProperty::MinWidth;
};

// Music fades: a running fade leaves the frame-rate limiter free to lower the frame rate.
class KVXAudioSourceVolumeTweener
    : public KVXTargetFloatTweener<KVXAudioSourceVolumeTweener, eng::AudioSource> {
 public:
  void Init(float argFrom, float argTo, eng::AudioSource* argTarget, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr) {
    KVXTargetFloatTweener::Init(argFrom, argTo, argTarget, argDuration, argDelay, argEasingStyle,
                                std::move(argOnComplete), argPlayStyle, std::move(argAnimCurve));
    blockFrameRateLimiter = false;
  }
  static void Write(eng::AudioSource& argTarget, float argValue) { argTarget.SetVolume(argValue); }
};

}  // namespace KVX::Animations
