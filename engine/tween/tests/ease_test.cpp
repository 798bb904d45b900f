/*
 * Checks the easing functions and the keyed animation curves by value, without a running tween.
 * Most eases are sampled against formulas written out here in double precision, the bounce family
 * through one shared helper; the elastic in-out is checked only at its ends and middle. The rest
 * covers the name lookup, the unset ease, and curves built from keys, including their behaviour
 * outside the key range. No state is shared between the tests.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using eng::Ease;

constexpr double kPi = 3.14159265358979323846;

// Four parabolas of the same width factor, shifted so that they meet at height 1. Since n = d * d,
// the first reaches n / d² = 1 at t = 1 / d, and the second starts there at 0.5² + 0.75 = 1.
// Changing one constant alone opens a jump between pieces.
double Bounce(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

TEST(EaseTest, SampledEasesEqualTheirFormulas) {
  // c3 - c1 = 1 is what makes InBack end exactly at 1; c1 sets how far it dips below zero first.
  const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;
  struct Case {
    Ease ease;
    std::function<double(double)> f;
  };
  const Case cases[] = {
      {Ease::Linear, [](double t) { return t; }},
      {Ease::InSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
      {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
      {Ease::InOutSine, [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
      {Ease::InQuad, [](double t) { return t * t; }},
      {Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
      {Ease::InOutQuad,
       [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
      {Ease::InCubic, [](double t) { return t * t * t; }},
      {Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
      {Ease::InOutCubic,
       [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
      {Ease::InQuart, [](double t) { return std::pow(t, 4); }},
      {Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
      {Ease::InOutQuart,
       [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
      {Ease::InQuint, [](double t) { return std::pow(t, 5); }},
      {Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
      {Ease::InOutQuint,
       [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
      {Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
      {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
      {Ease::InOutExpo,
       [](double t) {
         // The powers of two never reach zero: without this line t = 0 would give 2^-10 / 2, about
         // 0.0005, far outside the tolerance.
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
       }},
      {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
      {Ease::OutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
      {Ease::InOutCirc,
       [](double t) {
         return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
       }},
      {Ease::InBack, [=](double t) { return c3 * t * t * t - c1 * t * t; }},
      {Ease::OutBack,
       [=](double t) { return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2); }},
      {Ease::InOutBack,
       [=](double t) {
         // Both halves give 0.5 at the middle: the first is (c2 + 1 - c2) / 2, the second (-(c2 +
         // 1) + c2 + 2) / 2.
         return t < 0.5 ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
       }},
      {Ease::InElastic,
       [](double t) {
         if (t == 0 || t == 1) return t;
         return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
       }},
      {Ease::OutElastic,
       [](double t) {
         // At t = 1 the formula alone leaves 2^-10 * 0.5 above the end, about 1.0005, so the ends
         // are returned as they are.
         if (t == 0 || t == 1) return t;
         return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
       }},
      {Ease::OutBounce, [](double t) { return Bounce(t); }},
      {Ease::InBounce, [](double t) { return 1 - Bounce(1 - t); }},
      {Ease::InOutBounce,
       [](double t) {
         // The first half is the mirrored bounce at double speed and half height, the second the
         // plain one; at 0.5 both give 0.5 because Bounce(0) is 0.
         return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::EaseName(c.ease));
    for (int i = 0; i <= 20; ++i) {
      // Dividing a whole number gives exactly 0 and 1 at the ends, which the equality tests in the
      // formulas rely on; adding up steps of 0.05 could miss 1.
      double t = i / 20.0;
      SCOPED_TRACE(t);
      EXPECT_NEAR(eng::EvaluateEase(c.ease, static_cast<float>(t)), c.f(t), 2e-5);
    }
  }
}

TEST(EaseTest, InOutElasticMeetsItsEndsAndMiddle) {
  EXPECT_FLOAT_EQ(eng::EvaluateEase(Ease::InOutElastic, 0), 0);
  EXPECT_FLOAT_EQ(eng::EvaluateEase(Ease::InOutElastic, 1), 1);
  EXPECT_NEAR(eng::EvaluateEase(Ease::InOutElastic, 0.5f), 0.5f, 1e-5f);
}

TEST(EaseTest, NamesRoundTripAndUnsetMeansTheDefault) {
  // Walks the enum by number, so it relies on the values running without gaps from 0 to
  // InOutBounce; an ease added after that one is not visited.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_EQ(eng::EaseFromName(eng::EaseName(ease)), ease);
  }
  // The lookup is case-sensitive, and an unknown name gives an empty result instead of a default.
  EXPECT_FALSE(eng::EaseFromName("outquad").has_value());
  EXPECT_EQ(eng::kDefaultEase, Ease::OutQuad);
  EXPECT_FLOAT_EQ(eng::EvaluateEase(Ease::Unset, 0.5f), 0.75f);
}

TEST(EaseTest, CurvesInterpolateBetweenTheirKeys) {
  auto linear = eng::AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 2.5f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(linear.Evaluate(3), 10);
  auto smooth = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Flat ends: 3u² − 2u³.
  EXPECT_NEAR(smooth.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
  // The key at 0.5 is handed in last, yet it must be the one met at 0.5.
  eng::AnimationCurve three({{0, 0}, {1, 4}, {0.5f, 1}});
  EXPECT_FLOAT_EQ(three.Evaluate(0.5f), 1) << "keys are sorted by time";
  EXPECT_EQ(eng::AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(EaseTest, ALinearlyKeyedCurveRunsStraightFromKeyToKeyAndHoldsItsEnds) {
  // Keys given out of order; a bend at 1 and a flat stretch after 3.
  auto curve = eng::AnimationCurve::LinearKeys({{3, 6}, {0, 0}, {1, 4}, {4, 6}});
  struct Case {
    float time, value;
  };
  // Time 2 lies half way between the keys (1, 4) and (3, 6), hence 5; the times -1 and 9 lie
  // outside the keys and take the value of the nearest one.
  const Case cases[] = {{-1, 0}, {0, 0},       {0.25f, 1}, {0.5f, 2}, {1, 4},
                        {2, 5},  {2.5f, 5.5f}, {3, 6},     {3.5f, 6}, {9, 6}};
  for (const Case& c : cases)
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << "at " << c.time;
  EXPECT_EQ(curve.Keys().front().time, 0);
  // The rakeback's gauge curve: the saved share as it stands.
  auto identity = eng::AnimationCurve::LinearKeys({{0, 0}, {1, 1}});
  EXPECT_NEAR(identity.Evaluate(20.0f / 50.0f), 0.4f, 1e-6f);
  EXPECT_NEAR(identity.Evaluate(45.0f / 50.0f), 0.9f, 1e-6f);
  EXPECT_EQ(identity.Evaluate(1.0f), 1.0f);
  // A single key makes a constant, also before its own time.
  EXPECT_EQ(eng::AnimationCurve::LinearKeys({{2, 7}}).Evaluate(0), 7);
}

}  // namespace
