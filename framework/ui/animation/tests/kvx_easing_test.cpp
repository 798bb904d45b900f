/*
 * Compares the easing functions of KVXTweenerBase with formulas written out again in the test.
 * Cases pairs each easing with a reference function, and one test walks that table, sampling both
 * sides across 0 to 1 and then checking the ends and, for in-out forms, the middle. The same test
 * goes on to the depth of the Back dip, the Bounce breakpoints, numbers outside the enumeration
 * and the blended curve. No tween is started and no manager is needed, because the calls are plain
 * functions of t.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "framework/ui/animation/kvx_blended_tween_easing_curve.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace {

using KVX::KVXTweenerBase;
using Easing = KVXTweenerBase::TweenEasing;

// The formulas written out independently of the code under test.
float RefBackIn(float t) {
  // The bracket is negative while t is below 1.70158 / 2.70158, about 0.63, so the curve first
  // runs below 0. At t = 1 it is 2.70158 - 1.70158 = 1, which pins the end.
  return t * t * (2.70158f * t - 1.70158f);
}
float RefBounceOut(float t) {
  // 7.5625 is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75. Each later arc is
  // the same parabola moved right and up so that it meets 1 at both its ends: at t = 2 / 2.75 the
  // second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75.
  const float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) return k * (t - 1.5f / 2.75f) * (t - 1.5f / 2.75f) + 0.75f;
  if (t < 2.5f / 2.75f) return k * (t - 2.25f / 2.75f) * (t - 2.25f / 2.75f) + 0.9375f;
  return k * (t - 2.625f / 2.75f) * (t - 2.625f / 2.75f) + 0.984375f;
}
float RefExpoIn(float t) {
  return std::pow(2.0f, 10 * (t - 1));
}
std::function<float(float)> InOut(std::function<float(float)> in, bool middleInFirst) {
  return [in, middleInFirst](float t) {
    if (middleInFirst ? t <= 0.5f : t < 0.5f) return 0.5f * in(2 * t);
    return 0.5f * (1 - in(1 - (2 * t - 1))) + 0.5f;
  };
}
float RefElasticIn(float t) {
  // The start needs its own case: at t = 0 the formula below gives about -0.0005 instead of 0,
  // which is outside the tolerance used for the ends.
  if (t == 0) return 0;
  if (t == 1) return 1;
  const float a = t - 1;
  return -std::pow(2.0f, 10 * a) * std::sin((a - 0.075f) * 6.2831855f / 0.3f);
}
float RefElasticOut(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * 6.2831855f / 0.3f) + 1;
}
float RefElasticInOut(float t) {
  if (t == 0) return 0;
  const float x = t / 0.5f;
  if (x == 2) return 1;
  // The shift 0.1125 is a quarter of the period 0.45, so at x = 1 the sine is -1 and the second
  // branch gives 0.5 * -1 + 1 = 0.5, the middle value.
  const float a = x - 1, angle = (a - 0.1125f) * 6.2831855f / 0.45f;
  if (x < 1) return -0.5f * std::pow(2.0f, 10 * a) * std::sin(angle);
  return 0.5f * std::pow(2.0f, -10 * a) * std::sin(angle) + 1;
}

struct Case {
  Easing easing;
  std::function<float(float)> reference;
  // Marks the rows that must also pass through 0.5 at t = 0.5.
  bool inOut = false;
};

std::vector<Case> Cases() {
  auto quad = [](float t) { return t * t; };
  auto cube = [](float t) { return t * t * t; };
  auto quart = [](float t) { return t * t * t * t; };
  auto sineIn = [](float t) { return 1 - std::cos(t * 1.5707964f); };
  auto sineOut = [](float t) { return std::sin(t * 1.5707964f); };
  auto sineInOut = [](float t) { return 0.5f - 0.5f * std::cos(3.14159265f * t); };
  return {
      {Easing::Linear, [](float t) { return t; }},
      {Easing::BackIn, RefBackIn},
      {Easing::BackOut, [](float t) { return 1 - RefBackIn(1 - t); }},
      {Easing::BackInOut, InOut(RefBackIn, true), true},
      {Easing::CubeIn, cube},
      {Easing::CubeOut, [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }},
      {Easing::CubeInOut, InOut(cube, true), true},
      {Easing::ElasticIn, RefElasticIn},
      {Easing::ElasticOut, RefElasticOut},
      {Easing::ElasticInOut, RefElasticInOut, true},
      {Easing::ExpoIn, RefExpoIn},
      {Easing::ExpoOut, [](float t) { return 1 - std::pow(2.0f, -10 * t); }},
      {Easing::ExpoInOut, InOut(RefExpoIn, false), true},
      {Easing::QuadIn, quad},
      {Easing::QuadOut, [](float t) { return 1 - (1 - t) * (1 - t); }},
      {Easing::QuadInOut, InOut(quad, true), true},
      {Easing::SineIn, sineIn},
      {Easing::SineOut, sineOut},
      {Easing::SineInOut, sineInOut, true},
      {Easing::IOSEaseIn, sineIn},
      {Easing::IOSEaseOut, sineOut},
      {Easing::IOSEaseInOut, sineInOut, true},
      {Easing::QuarticIn, quart},
      {Easing::QuarticOut, [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t) * (1 - t); }},
      {Easing::QuarticInOut, InOut(quart, true), true},
      {Easing::BounceIn, [](float t) { return 1 - RefBounceOut(1 - t); }},
      {Easing::BounceOut, RefBounceOut},
      {Easing::BounceInOut,
       [](float t) {
         // The middle belongs to the second half here, where RefBounceOut(0) = 0 leaves 0.5.
         return t < 0.5f ? 0.5f * (1 - RefBounceOut(1 - 2 * t))
                         : 0.5f * RefBounceOut(2 * t - 1) + 0.5f;
       },
       true},
  };
}

TEST(KVXEasingTest, EveryEasingFollowsItsFormulaEndsAndMiddle) {
  const std::vector<Case> cases = Cases();
  // A row added or lost stops the test here, before any curve is compared. The number is tied to
  // the value 28 used further down as the first one outside the enumeration.
  ASSERT_EQ(cases.size(), 28u);
  for (const Case& c : cases) {
    const int value = static_cast<int>(c.easing);
    SCOPED_TRACE(value);
    // 41 points, with i = 0, 20 and 40 landing exactly on 0, 0.5 and 1.
    for (int i = 0; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40.0f;
      EXPECT_NEAR(KVXTweenerBase::EaseValue(c.easing, t), c.reference(t), 3e-6f) << "t = " << t;
    }
    // This range follows the numeric order of the enumeration, so inserting an easing before the
    // exponential ones means changing it. Those three miss 0 or 1 by more than the tolerance
    // below.
    const bool expo = value >= 10 && value <= 12;
    if (!expo) {
      EXPECT_NEAR(KVXTweenerBase::EaseValue(c.easing, 0.0f), 0.0f, 1e-6f);
      EXPECT_NEAR(KVXTweenerBase::EaseValue(c.easing, 1.0f), 1.0f, 1e-6f);
    }
    if (c.inOut) {
      EXPECT_NEAR(KVXTweenerBase::EaseValue(c.easing, 0.5f), 0.5f, 1e-6f);
    }
  }

  // The exponential forms are not pinned at their ends.
  EXPECT_NEAR(KVXTweenerBase::EaseValue(Easing::ExpoIn, 0.0f), 0.000977f, 1e-6f);
  // 2 to the power -10 is about 0.000977, hence 1 - 0.000977 here. The in-out form halves each
  // part, so its gap at either end is 0.000488.
  EXPECT_NEAR(KVXTweenerBase::EaseValue(Easing::ExpoOut, 1.0f), 0.999023f, 1e-6f);
  EXPECT_NEAR(KVXTweenerBase::EaseValue(Easing::ExpoInOut, 0.0f), 0.000488f, 1e-6f);
  EXPECT_NEAR(KVXTweenerBase::EaseValue(Easing::ExpoInOut, 1.0f), 0.999512f, 1e-6f);

  // Back dips to about -0.1 near 0.42 and its out form overshoots symmetrically.
  float lowest = 1, lowestAt = 0;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    const float v = KVXTweenerBase::BackIn(t);
    if (v < lowest) {
      lowest = v;
      lowestAt = t;
    }
    // The out form is the in form turned round both axes, so a dip to -0.1 at t becomes a peak of
    // 1.1 at 1 - t.
    EXPECT_NEAR(KVXTweenerBase::BackOut(1 - t), 1 - v, 1e-5f);
  }
  EXPECT_NEAR(lowest, -0.1f, 0.005f);
  EXPECT_NEAR(lowestAt, 0.42f, 0.01f);

  // Bounce touches 1 at each breakpoint and at the end.
  for (float at : {1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f, 1.0f}) {
    EXPECT_NEAR(KVXTweenerBase::BounceOut(at), 1.0f, 1e-5f) << at;
  }
  // A value outside the enumeration eases linearly.
  EXPECT_EQ(KVXTweenerBase::EaseValue(static_cast<Easing>(28), 0.3f), 0.3f);
  EXPECT_EQ(KVXTweenerBase::EaseValue(static_cast<Easing>(-1), 0.7f), 0.7f);

  // The blended easing: t squared up to the window, t past it, a mix inside.
  KVX::KVXBlendedTweenEasingCurve blend;
  blend.firstCurveType = Easing::QuadIn;
  for (float t : {0.0f, 0.2f, 0.45f}) EXPECT_FLOAT_EQ(blend.Evaluate(t), t * t) << t;
  for (float t : {0.5f, 0.75f, 1.0f}) EXPECT_FLOAT_EQ(blend.Evaluate(t), t) << t;
  // 0.475 is halfway through the default window from 0.45 to 0.5, so the result is the mean of t
  // squared (0.225625) and t, about 0.3503.
  EXPECT_FLOAT_EQ(blend.Evaluate(0.475f), 0.475f * 0.475f + (0.475f - 0.475f * 0.475f) * 0.5f);
  blend.blendRange = eng::Vector2(0.5f, 0.5f);  // an empty window switches at its edge
  // With no width there is nothing to mix over, and the edge itself still belongs to the first
  // curve: 0.5 squared is 0.25. With the default window, t = 0.5 gave the linear value.
  EXPECT_FLOAT_EQ(blend.Evaluate(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(blend.Evaluate(0.51f), 0.51f);
}

}  // namespace
