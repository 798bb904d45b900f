/*
 * Checks the conversions between the engine's vectors and the rt::Numerics ones in both
 * directions: the argument's type selects the ConvertVector overload, widening a 2D vector sets z
 * to 0, and narrowing a 3D one drops z.
 */
#include "foundation/core/extension_math.h"

#include <gtest/gtest.h>

namespace {

using Util::Extension_Math;
namespace num = rt::Numerics;

TEST(ExtensionMathTest, VectorsConvertBothWaysKeepingOrDroppingZ) {
  const eng::Vector3 e3(1.5f, -2.0f, 3.25f);
  const eng::Vector2 e2(4.0f, -0.5f);
  const num::Vector3 n3{7.0f, 8.0f, 9.0f};
  const num::Vector2 n2{-1.0f, 2.5f};
  EXPECT_EQ(Extension_Math::GetXY(e3), eng::Vector2(1.5f, -2.0f));
  EXPECT_EQ(Extension_Math::ConvertVector(n2), eng::Vector2(-1.0f, 2.5f));
  EXPECT_EQ(Extension_Math::ConvertVector(n3), eng::Vector3(7.0f, 8.0f, 9.0f));
  // The parentheses around the braced value keep its commas from splitting the macro's arguments.
  EXPECT_EQ(Extension_Math::ConvertVector(e2), (num::Vector2{4.0f, -0.5f}));
  EXPECT_EQ(Extension_Math::ConvertVector(e3), (num::Vector3{1.5f, -2.0f, 3.25f}));
  EXPECT_EQ(Extension_Math::ConvertVector3(n2), eng::Vector3(-1.0f, 2.5f, 0.0f));
  EXPECT_EQ(Extension_Math::ConvertVector3(e2), (num::Vector3{4.0f, -0.5f, 0.0f}));
  EXPECT_EQ(Extension_Math::ConvertVector2(e3), (num::Vector2{1.5f, -2.0f}));
  EXPECT_EQ(Extension_Math::ConvertVector2(n3), (num::Vector2{7.0f, 8.0f}));
  // Round trips are exact.
  EXPECT_EQ(Extension_Math::ConvertVector(Extension_Math::ConvertVector(e3)), e3);
}

}  // namespace
