// A number setting of particle effects: one constant, or a random pick between two. Its
// single constant is its maximum, so switching between the forms keeps the value it shows.
#pragma once

namespace eng {

enum class ParticleSystemCurveMode { Constant, TwoConstants };

class MinMaxCurve {
 public:
  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constant_max_(constant) {}  // NOLINT: implicit, as the engine's
  MinMaxCurve(float min, float max)
      : mode_(ParticleSystemCurveMode::TwoConstants), constant_min_(min), constant_max_(max) {}

  ParticleSystemCurveMode Mode() const { return mode_; }
  void SetMode(ParticleSystemCurveMode mode) { mode_ = mode; }
  float ConstantMin() const { return constant_min_; }
  void SetConstantMin(float value) { constant_min_ = value; }
  float ConstantMax() const { return constant_max_; }
  void SetConstantMax(float value) { constant_max_ = value; }
  // The single constant: the maximum.
  float Constant() const { return constant_max_; }
  void SetConstant(float value) { constant_max_ = value; }

  // The value for a random pick lerp_factor in 0..1 (0 the minimum, 1 the maximum); the
  // constant mode ignores it.
  float Evaluate(float lerp_factor = 1.0f) const {
    if (mode_ == ParticleSystemCurveMode::Constant) return constant_max_;
    return constant_min_ + (constant_max_ - constant_min_) * lerp_factor;
  }

 private:
  ParticleSystemCurveMode mode_ = ParticleSystemCurveMode::Constant;
  float constant_min_ = 0.0f;
  float constant_max_ = 0.0f;
};

}  // namespace eng
