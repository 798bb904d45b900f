// Easing: named curves (the usual Penner set, each in, out and in-out) and authored curves.
// Evaluate maps the linear fraction 0 … 1 to the eased one; back takes an overshoot (1.70158
// by default), elastic a period (0 meaning 0.3; in-out stretches it by 1.5).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace eng {

enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Tweens use this when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

float EvaluateEase(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);
// "OutQuad", "InOutBack", ... (case-sensitive, as the enumerators); nullopt when unknown.
std::optional<Ease> EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

// A curve of keyframes (time, value, in and out tangents) evaluated piecewise as cubic
// Hermite segments; before the first key and after the last it holds their values.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float time_start, float value_start, float time_end,
                               float value_end);
  static AnimationCurve EaseInOut(float time_start, float value_start, float time_end,
                                  float value_end);
  static AnimationCurve Constant(float time_start, float time_end, float value);
  // Straight lines between the keys (time and value; sorted by time): each key's in and out
  // tangents are the slopes of the segments on its two sides, so the curve runs linearly
  // from key to key.
  static AnimationCurve LinearKeys(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  void AddKey(const Keyframe& key);
  int Length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
