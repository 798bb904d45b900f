/*
 * Pins down the numeric conventions of the math types: rounding, angle wrapping, rotation order
 * and handedness, matrix composition, colour conversion and rectangle edges. Many tests run a
 * table of inputs with expected results worked out by hand, and trace the current row so that a
 * failure names it. Others check two routes against each other, such as Euler angles against
 * composed axis turns, or a matrix against its inverse. Code elsewhere that depends on a
 * convention here will change behaviour if an expected value is changed to suit a new
 * implementation.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace {

using eng::Mathf;

TEST(MathfTest, RoundingToIntHalvesToEven) {
  struct Case {
    float value;
    int round, floor, ceil;
  };
  // Columns are value, round, floor, ceil. A half goes to the even neighbour, so 1.5 and 2.5 both
  // round to 2, and -0.5 rounds to 0. The row for 2.4999 guards against rounding up too early.
  const Case cases[] = {
      {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},    {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4999f, 2, 2, 3}, {-3.7f, -4, -4, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    // The float version must follow the same half-to-even rule as the int version.
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.round));
  }
}

TEST(MathfTest, RepeatPingPongAndDeltaAngleWrapNegatives) {
  struct Case {
    float t, length, repeat, ping_pong;
  };
  // Columns are t, length, repeat, ping_pong. Repeat stays in [0, length) for negatives too: -4 in
  // 3 is -4 + 2 * 3 = 2. PingPong climbs to length and comes back over a period of twice the
  // length, so 4 in 3 is 3 - 1 = 2.
  const Case cases[] = {
      {4.0f, 3.0f, 1.0f, 2.0f}, {-1.0f, 3.0f, 2.0f, 1.0f}, {-4.0f, 3.0f, 2.0f, 2.0f},
      {6.0f, 3.0f, 0.0f, 0.0f}, {7.5f, 3.0f, 1.5f, 1.5f},  {-0.5f, 2.0f, 1.5f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " in " << c.length);
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.ping_pong);
  }
  // DeltaAngle takes the shorter way round: 350 to 10 is +20 through zero, not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  // An exact half turn is reported as +180, not -180.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(-720.0f, 90.0f), 90.0f);
  // LerpAngle adds half of the +20 turn to 350 and does not wrap the result, hence 360 and not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(MathfTest, InterpolationAndSteps) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
  // An empty range gives 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 30), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  // A step larger than the distance left lands on the target.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  // Zero counts as positive, so Sign does not return 0 here.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  // 1.0f + 1e-7f rounds to the next float above 1, the smallest difference possible there.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_EQ(Mathf::NextPowerOfTwo(100), 128);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
  // 90 is 26 above 64 and 38 below 128, so it goes down; 100 is 36 above and 28 below, so it goes
  // up.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  // SmoothDamp carries its state in velocity between calls, so the same variable must be passed on
  // each step.
  float velocity = 0.0f;
  float value = 0.0f;
  float previous = 0.0f;
  for (int i = 0; i < 200; ++i) {
    // The infinite speed limit leaves the smoothing alone to shape the motion. 200 steps of 1/60 s
    // cover about 3.3 s, some eleven times the smoothing time.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_LE(value, 10.0f);
    EXPECT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  // Speed limit: at most max_speed × dt per step.
  velocity = 0.0f;
  // 5 units per second for 0.1 s allows a step of at most 0.5, although the target is 100 away.
  float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
  EXPECT_LE(limited, 0.5f + 1e-4f);
}

TEST(QuaternionTest, EulerRoundTripsAndMatchesAxisComposition) {
  // Each x lies within 90 degrees of zero (300 stands for -60). Beyond that, the same rotation can
  // also be written with other angles, so comparing the angles one by one would not be a fair
  // test.
  const eng::Vector3 angles[] = {{0, 0, 0},    {30, 0, 0},     {0, 45, 0},   {0, 0, 60},
                                 {10, 20, 30}, {80, 170, 250}, {300, 10, 5}, {45, 270, 90}};
  for (const auto& a : angles) {
    SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
    eng::Quaternion q = eng::Quaternion::Euler(a);
    eng::Vector3 back = q.EulerAngles();
    EXPECT_NEAR(back.x, a.x, 1e-3f);
    EXPECT_NEAR(back.y, a.y, 1e-3f);
    EXPECT_NEAR(back.z, a.z, 1e-3f);
    // z first, then x, then y.
    eng::Quaternion composed = eng::Quaternion::AngleAxis(a.y, eng::Vector3::Up()) *
                               eng::Quaternion::AngleAxis(a.x, eng::Vector3::Right()) *
                               eng::Quaternion::AngleAxis(a.z, eng::Vector3::Forward());
    // The rightmost factor of a product acts first, which is why the z turn is written last.
    EXPECT_TRUE(q == composed);
  }
  // Negative and large angles come back in [0, 360).
  eng::Vector3 wrapped = eng::Quaternion::Euler(-30, 400, 0).EulerAngles();
  // -30 + 360 = 330, and 400 - 360 = 40.
  EXPECT_NEAR(wrapped.x, 330, 1e-3f);
  EXPECT_NEAR(wrapped.y, 40, 1e-3f);
  // Gimbal lock: x = 90 folds z into y.
  eng::Quaternion locked = eng::Quaternion::Euler(90, 30, 20);
  // At x = 90 the y and z turns share one axis, and only y - z matters: (90, 30, 20) is the same
  // rotation as (90, 10, 0). The test therefore compares the rotations and not y and z.
  eng::Vector3 locked_back = locked.EulerAngles();
  EXPECT_NEAR(locked_back.x, 90, 1e-2f);
  EXPECT_TRUE(eng::Quaternion::Euler(locked_back) == locked);
}

TEST(QuaternionTest, RotatesVectorsInTheEnginesHandedness) {
  // Compares by distance, which absorbs the rounding of the sines and cosines.
  auto near = [](const eng::Vector3& a, const eng::Vector3& b) {
    return (a - b).Magnitude() < 1e-5f;
  };
  // These three turns fix the sign convention: about y, forward goes to right; about x, forward
  // goes to down; about z, right goes to up.
  EXPECT_TRUE(
      near(eng::Quaternion::Euler(0, 90, 0) * eng::Vector3::Forward(), eng::Vector3::Right()));
  EXPECT_TRUE(
      near(eng::Quaternion::Euler(90, 0, 0) * eng::Vector3::Forward(), eng::Vector3::Down()));
  EXPECT_TRUE(near(eng::Quaternion::Euler(0, 0, 90) * eng::Vector3::Right(), eng::Vector3::Up()));
  // The direction given is not of unit length, so the rotated forward axis is compared with its
  // normalised form.
  eng::Quaternion look = eng::Quaternion::LookRotation({1, 0, 1});
  EXPECT_TRUE(near(look * eng::Vector3::Forward(), eng::Vector3(1, 0, 1).Normalized()));
  eng::Quaternion from_to = eng::Quaternion::FromToRotation({1, 0, 0}, {0, 0, -1});
  EXPECT_TRUE(near(from_to * eng::Vector3::Right(), eng::Vector3::Back()));
  EXPECT_NEAR(eng::Quaternion::Angle(eng::Quaternion::Identity(), eng::Quaternion::Euler(0, 90, 0)),
              90, 1e-3f);
  eng::Quaternion half =
      eng::Quaternion::Slerp(eng::Quaternion::Identity(), eng::Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_TRUE(half == eng::Quaternion::Euler(0, 45, 0));
}

TEST(Matrix4x4Test, InverseUndoesTrsAndMultiplyPointApplies) {
  // Unequal scales and a turn about all three axes give the inverse a general matrix to undo.
  eng::Matrix4x4 m =
      eng::Matrix4x4::TRS({1, 2, 3}, eng::Quaternion::Euler(10, 20, 30), {2, 3, 0.5f});
  eng::Matrix4x4 product = m * m.Inverse();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
  eng::Vector3 p(4, -5, 6);
  eng::Vector3 back = m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
  EXPECT_NEAR((back - p).Magnitude(), 0, 1e-4f);
  // Scale first, then rotate, then translate.
  eng::Matrix4x4 simple =
      eng::Matrix4x4::TRS({10, 0, 0}, eng::Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0) and moves to (12, 0, 0).
  EXPECT_NEAR((simple.MultiplyPoint({0, 0, 1}) - eng::Vector3(12, 0, 0)).Magnitude(), 0, 1e-5f);
  // A vector is a direction, so the translation by 10 is left out.
  EXPECT_NEAR((simple.MultiplyVector({0, 0, 1}) - eng::Vector3(2, 0, 0)).Magnitude(), 0, 1e-5f);
  // The rotation contributes a factor of 1, leaving 2 * 2 * 2 = 8.
  EXPECT_NEAR(simple.Determinant(), 8.0f, 1e-4f);
  EXPECT_NEAR((simple.LossyScale() - eng::Vector3(2, 2, 2)).Magnitude(), 0, 1e-5f);
  // A singular matrix has no inverse.
  EXPECT_EQ(eng::Matrix4x4::Scale({1, 0, 1}).Inverse(), eng::Matrix4x4::Zero());
  EXPECT_TRUE(eng::Matrix4x4::Identity().IsIdentity());
}

TEST(VectorTest, NormalizeMagnitudeAndApproximateEquality) {
  EXPECT_EQ(eng::Vector3(3, 4, 0).Magnitude(), 5.0f);
  // The length 1e-6 is under the 1e-5 threshold of Normalized, so the result is zero and not a
  // unit vector.
  EXPECT_EQ(eng::Vector3(1e-6f, 0, 0).Normalized(), eng::Vector3::Zero());
  // The difference of about 1e-6 is inside the 1e-5 tolerance of ==; the 1e-3 on the next line is
  // not.
  EXPECT_TRUE(eng::Vector3(1, 1, 1) == eng::Vector3(1, 1, 1.000001f));
  EXPECT_FALSE(eng::Vector3(1, 1, 1) == eng::Vector3(1, 1, 1.001f));
  EXPECT_EQ(eng::Vector3::Cross(eng::Vector3::Right(), eng::Vector3::Up()),
            eng::Vector3::Forward());
  EXPECT_NEAR(eng::Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(eng::Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(eng::Vector2::SignedAngle({0, 1}, {1, 0}), -90.0f, 1e-4f);
  EXPECT_EQ(eng::Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), eng::Vector3(4, 0, 0));
  // Halves go to even here too, so 2.5 goes down and 3.5 goes up.
  EXPECT_EQ(eng::Vector2Int::RoundToInt({2.5f, 3.5f}), eng::Vector2Int(2, 4));
  eng::Vector3 widened = eng::Vector2(1, 2);
  EXPECT_EQ(widened.z, 0.0f);
}

TEST(ColorTest, ByteConversionRoundsAndHtmlTextsParse) {
  // 1.2 and -0.1 lie outside the range and must clamp to 255 and 0 rather than wrap round as
  // bytes.
  eng::Color32 bytes(eng::Color(0.5f, 1.2f, -0.1f, 1.0f));
  EXPECT_EQ(bytes, eng::Color32(128, 255, 0, 255));  // 127.5 rounds to even: 128
  // 1.5 and 2.5 both become 2, which tells half-to-even apart from rounding halves up.
  EXPECT_EQ(eng::Color32(eng::Color(1.5f / 255.0f, 0, 0, 0)).r, 2);
  EXPECT_EQ(eng::Color32(eng::Color(2.5f / 255.0f, 0, 0, 0)).r, 2);
  struct Case {
    const char* text;
    bool ok;
    eng::Color32 value;
  };
  // Short form doubles each digit, so the 8 in #F80 is 0x88 = 136. Eight digits add an alpha,
  // names match whatever their case, and hex digits without the # are refused.
  const Case cases[] = {
      {"#FF8000", true, {255, 128, 0, 255}},
      {"#ff800080", true, {255, 128, 0, 128}},
      {"#F80", true, {255, 136, 0, 255}},
      {"red", true, {255, 0, 0, 255}},
      {"Orange", true, {255, 165, 0, 255}},
      {"#GG0000", false, {}},
      {"FF0000", false, {}},
      {"#12345", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    eng::Color parsed;
    ASSERT_EQ(eng::ColorUtility::TryParseHtmlString(c.text, parsed), c.ok);
    // Rows that must fail carry a placeholder colour, so it is not compared.
    if (c.ok) {
      EXPECT_EQ(eng::Color32(parsed), c.value);
    }
  }
  EXPECT_EQ(eng::ColorUtility::ToHtmlStringRGBA(eng::Color32(255, 128, 0, 16)), "FF800010");
  float h, s, v;
  eng::Color::RGBToHSV(eng::Color(0.0f, 0.5f, 1.0f), h, s, v);
  // Hue is a fraction of a full turn. Blue is the largest channel, and the hue is 240 + 60 * (0 -
  // 0.5) = 210 degrees.
  EXPECT_NEAR(h, 210.0f / 360.0f, 1e-5f);
  EXPECT_TRUE(eng::Color::HSVToRGB(h, s, v) == eng::Color(0.0f, 0.5f, 1.0f));
}

TEST(RectTest, EdgesContainmentAndNegativeSizes) {
  eng::Rect r(10, 20, 30, 40);
  EXPECT_EQ(r.XMax(), 40);
  EXPECT_EQ(r.Center(), eng::Vector2(25, 40));
  EXPECT_TRUE(r.Contains({10, 20}));
  EXPECT_FALSE(r.Contains({40, 20})) << "maximum edge is outside";
  // Covers the same area as r, 10..40 by 20..60, but is stored from the opposite corner.
  eng::Rect flipped(40, 60, -30, -40);
  EXPECT_EQ(flipped.XMin(), 10);
  EXPECT_EQ(flipped.YMax(), 60);
  EXPECT_TRUE(flipped.Contains({20, 30}));
  // The two share only the 5 by 5 corner from (35, 55) to (40, 60).
  EXPECT_TRUE(r.Overlaps(eng::Rect(35, 55, 10, 10)));
  // This one starts at x = 40, where r ends, so they touch without overlapping.
  EXPECT_FALSE(r.Overlaps(eng::Rect(40, 20, 10, 10)));
  EXPECT_EQ(eng::Rect::MinMaxRect(1, 2, 4, 6), eng::Rect(1, 2, 3, 4));
}

}  // namespace
