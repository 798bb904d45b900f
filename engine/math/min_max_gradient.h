// A colour setting of particle effects: one colour, a random pick between two colours, one
// gradient, or a random pick between two gradients. Its single colour is its maximum colour
// and its single gradient its maximum gradient, so switching a setting between the one- and
// two-value forms keeps the value it shows. Gradients are absent until given.
#pragma once

#include <optional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/gradient.h"

namespace eng {

enum class ParticleSystemGradientMode { Color, Gradient, TwoColors, TwoGradients };

class MinMaxGradient {
 public:
  // One white colour.
  MinMaxGradient() = default;
  MinMaxGradient(const Color& color);  // NOLINT: a colour converts implicitly, as the engine's
  MinMaxGradient(const Color& min, const Color& max);
  MinMaxGradient(const Gradient& gradient);  // NOLINT: as above
  MinMaxGradient(const Gradient& min, const Gradient& max);

  ParticleSystemGradientMode Mode() const { return mode_; }
  void SetMode(ParticleSystemGradientMode mode) { mode_ = mode; }

  const Color& ColorMin() const { return color_min_; }
  void SetColorMin(const Color& color) { color_min_ = color; }
  const Color& ColorMax() const { return color_max_; }
  void SetColorMax(const Color& color) { color_max_ = color; }
  // The single colour: the maximum colour.
  const Color& GetColor() const { return color_max_; }
  void SetColor(const Color& color) { color_max_ = color; }

  const std::optional<Gradient>& GradientMin() const { return gradient_min_; }
  std::optional<Gradient>& GradientMin() { return gradient_min_; }
  void SetGradientMin(std::optional<Gradient> gradient) { gradient_min_ = std::move(gradient); }
  const std::optional<Gradient>& GradientMax() const { return gradient_max_; }
  std::optional<Gradient>& GradientMax() { return gradient_max_; }
  void SetGradientMax(std::optional<Gradient> gradient) { gradient_max_ = std::move(gradient); }
  // The single gradient: the maximum gradient.
  const std::optional<Gradient>& GetGradient() const { return gradient_max_; }
  void SetGradient(std::optional<Gradient> gradient) { gradient_max_ = std::move(gradient); }

  // The colour at time (0..1 through the effect or a particle's life) for a random pick
  // lerp_factor (0 the minimum, 1 the maximum) in the two-value modes. A gradient mode whose
  // gradient is absent reads opaque white, as a default gradient would.
  Color Evaluate(float time, float lerp_factor = 1.0f) const;

 private:
  ParticleSystemGradientMode mode_ = ParticleSystemGradientMode::Color;
  Color color_min_ = Color::Black();
  Color color_max_ = Color::White();
  std::optional<Gradient> gradient_min_;
  std::optional<Gradient> gradient_max_;
};

}  // namespace eng
