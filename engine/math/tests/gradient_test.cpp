/*
 * Checks how colour gradients are evaluated over time, and how a setting that holds one or two
 * colours or gradients resolves to a single colour. The gradient tests cover key order, blending,
 * fixed steps, empty key lists and copying. The setting tests cover which stored colour the
 * single-colour accessors touch, then run one row per mode through Evaluate. Colours that come out
 * of Evaluate are compared through a shared helper with a small tolerance, while stored colours
 * are compared directly.
 */
#include "engine/math/gradient.h"

#include <gtest/gtest.h>

#include "engine/math/min_max_gradient.h"

namespace {

using eng::Color;
using eng::Gradient;
using eng::MinMaxGradient;
using eng::ParticleSystemGradientMode;

void ExpectColorNear(const Color& actual, const Color& expected) {
  // Each channel is checked on its own, so a failure names the channel that is off.
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(GradientTest, DefaultIsOpaqueWhiteEverywhere) {
  const Gradient gradient;
  // The times below 0 and above 1 check that evaluation holds the end values outside the key
  // range.
  for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) {
    SCOPED_TRACE(t);
    ExpectColorNear(gradient.Evaluate(t), Color::White());
  }
  EXPECT_EQ(gradient.ColorKeys().size(), 2u);
  EXPECT_EQ(gradient.AlphaKeys().size(), 2u);
}

// Keys given out of time order: evaluation reads them by time, the key list keeps the
// caller's order (code that rewrites key i relies on it).
TEST(GradientTest, BlendsColourAndAlphaKeysApartByTime) {
  // Colour keys are {colour, time} and alpha keys are {alpha, time}. The alpha keys sit at 0.2 and
  // 0.8, away from the colour keys, so a mix-up of the two lists would show.
  const Gradient gradient({{Color::Blue(), 1.0f}, {Color::Red(), 0.0f}, {Color::Green(), 0.5f}},
                          {{0.0f, 0.2f}, {1.0f, 0.8f}});
  struct Case {
    float t;
    Color expected;
  };
  // At t = 0.25 the colour is halfway from red (0) to green (0.5), while alpha is (0.25 - 0.2) /
  // (0.8 - 0.2) = 0.0833. At 0.1 alpha still holds its first key's 0.
  const Case cases[] = {
      {0.0f, {1, 0, 0, 0}},
      {0.1f, {0.8f, 0.2f, 0, 0}},
      {0.25f, {0.5f, 0.5f, 0, 0.0833333f}},
      {0.5f, {0, 1, 0, 0.5f}},
      {0.75f, {0, 0.5f, 0.5f, 0.9166667f}},
      {1.0f, {0, 0, 1, 1}},
      {1.5f, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ExpectColorNear(gradient.Evaluate(c.t), c.expected);
  }
  EXPECT_EQ(gradient.ColorKeys()[0].color, Color::Blue());
}

TEST(GradientTest, FixedModeTakesTheNextKeysValue) {
  // The single alpha key keeps the result opaque at each time tested, so only the colour steps
  // matter.
  Gradient gradient({{Color::Red(), 0.25f}, {Color::Blue(), 0.75f}}, {{1.0f, 0.0f}});
  gradient.SetMode(eng::GradientMode::Fixed);
  ExpectColorNear(gradient.Evaluate(0.1f), Color::Red());
  ExpectColorNear(gradient.Evaluate(0.5f), Color::Blue());
  // A time exactly on a key takes that key's own colour.
  ExpectColorNear(gradient.Evaluate(0.75f), Color::Blue());
}

TEST(GradientTest, EmptyKeyListsReadWhiteAndOpaque) {
  const Gradient gradient({}, {});
  ExpectColorNear(gradient.Evaluate(0.4f), Color::White());
}

TEST(GradientTest, CopiesDoNotShareKeys) {
  Gradient a;
  Gradient b = a;
  // Changing b after the copy must leave a with its default white keys.
  b.SetColorKeys({{Color::Red(), 0.0f}});
  EXPECT_FALSE(a == b);
  ExpectColorNear(a.Evaluate(0.5f), Color::White());
}

TEST(MinMaxGradientTest, SingleColourIsTheMaximumColour) {
  MinMaxGradient two(Color::Red(), Color::Blue());
  EXPECT_EQ(two.Mode(), ParticleSystemGradientMode::TwoColors);
  EXPECT_EQ(two.GetColor(), Color::Blue());
  // SetColor writes the same slot that GetColor reads, so the minimum stays red.
  two.SetColor(Color::Green());
  EXPECT_EQ(two.ColorMax(), Color::Green());
  EXPECT_EQ(two.ColorMin(), Color::Red());

  // Relies on the implicit conversion from a colour, which leaves both gradients unset.
  const MinMaxGradient one = Color::Yellow();
  EXPECT_EQ(one.Mode(), ParticleSystemGradientMode::Color);
  EXPECT_EQ(one.ColorMax(), Color::Yellow());
  EXPECT_FALSE(one.GradientMin().has_value());
  EXPECT_FALSE(one.GradientMax().has_value());
}

TEST(MinMaxGradientTest, EvaluatesEachMode) {
  const Gradient red_to_blue({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}});
  const Gradient black({{Color::Black(), 0.0f}}, {{1.0f, 0.0f}});
  struct Case {
    const char* name;
    MinMaxGradient setting;
    float time, lerp;
    Color expected;
  };
  // The colour row ignores time and lerp, and the two-colour row uses lerp alone. The gradient row
  // uses time alone: 0.25 gives three parts red to one part blue. The last row reads both
  // gradients at time 1, black and blue, then mixes them half and half.
  const Case cases[] = {
      {"colour", MinMaxGradient(Color::Green()), 0.7f, 0.1f, Color::Green()},
      {"two colours",
       MinMaxGradient(Color::Black(), Color::White()),
       0.7f,
       0.25f,
       {0.25f, 0.25f, 0.25f, 1}},
      {"gradient", MinMaxGradient(red_to_blue), 0.25f, 0.0f, {0.75f, 0, 0.25f, 1}},
      {"two gradients", MinMaxGradient(black, red_to_blue), 1.0f, 0.5f, {0, 0, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectColorNear(c.setting.Evaluate(c.time, c.lerp), c.expected);
  }
}

}  // namespace
