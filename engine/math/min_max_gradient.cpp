#include "engine/math/min_max_gradient.h"

namespace eng {

namespace min_max_gradient_detail {

Color Read(const std::optional<Gradient>& gradient, float time) {
  return gradient ? gradient->Evaluate(time) : Color::White();
}

}  // namespace min_max_gradient_detail

MinMaxGradient::MinMaxGradient(const Color& color) : color_max_(color) {}

MinMaxGradient::MinMaxGradient(const Color& min, const Color& max)
    : mode_(ParticleSystemGradientMode::TwoColors), color_min_(min), color_max_(max) {}

MinMaxGradient::MinMaxGradient(const Gradient& gradient)
    : mode_(ParticleSystemGradientMode::Gradient), gradient_max_(gradient) {}

MinMaxGradient::MinMaxGradient(const Gradient& min, const Gradient& max)
    : mode_(ParticleSystemGradientMode::TwoGradients), gradient_min_(min), gradient_max_(max) {}

Color MinMaxGradient::Evaluate(float time, float lerp_factor) const {
  using min_max_gradient_detail::Read;
  switch (mode_) {
    case ParticleSystemGradientMode::Color:
      return color_max_;
    case ParticleSystemGradientMode::TwoColors:
      return Color::Lerp(color_min_, color_max_, lerp_factor);
    case ParticleSystemGradientMode::Gradient:
      return Read(gradient_max_, time);
    case ParticleSystemGradientMode::TwoGradients:
      return Color::Lerp(Read(gradient_min_, time), Read(gradient_max_, time), lerp_factor);
  }
  return color_max_;
}

}  // namespace eng
