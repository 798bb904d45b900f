#include "framework/core/extensions/rect_transform_extensions.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "framework/core/kvx_aspect_ratio_lerped_value.h"
#include "testing/frame_driver.h"

namespace {

TEST(RectTransformExtensions, BottomStretchLeavesTheAnchorsAndPresetsSetThem) {
  testing_support::FrameDriver driver;
  auto* rect = eng::SceneObject::Create("R")->AddComponent<eng::LayoutRect>();
  rect->SetAnchorMin({0.2f, 0.3f});
  rect->SetAnchorMax({0.4f, 0.5f});
  KVX::RectTransformExtensions::SetAnchor(*rect, KVX::AnchorPreset::BottomStretch);
  EXPECT_EQ(rect->AnchorMin(), eng::Vector2(0.2f, 0.3f));
  EXPECT_EQ(rect->AnchorMax(), eng::Vector2(0.4f, 0.5f));
  KVX::RectTransformExtensions::SetAnchor(*rect, KVX::AnchorPreset::HorizontalStretchTop);
  EXPECT_EQ(rect->AnchorMin(), eng::Vector2(0.0f, 1.0f));
  EXPECT_EQ(rect->AnchorMax(), eng::Vector2(1.0f, 1.0f));
}

TEST(RectTransformExtensions, SetPivotAndKeepPositionMovesTheLocalPosition) {
  testing_support::FrameDriver driver;
  auto* rect = eng::SceneObject::Create("R")->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({200.0f, 100.0f});
  const eng::Vector3 before = rect->LocalPosition();
  KVX::RectTransformExtensions::SetPivotAndKeepPosition(*rect, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(rect->LocalPosition().x - before.x, -100.0f);
  EXPECT_FLOAT_EQ(rect->LocalPosition().y - before.y, -50.0f);
  EXPECT_EQ(rect->Pivot(), eng::Vector2(0.0f, 0.0f));
}

TEST(KVXAspectRatioLerpedValue, InterpolatesBetweenSortedEntries) {
  KVX::KVXAspectRatioLerpedValue value;
  value.entries = {{2.0f, 20.0f}, {1.5f, 10.0f}};
  struct Case {
    float ratio, expected;
  } cases[] = {{1.75f, 15.0f}, {1.2f, 10.0f}, {2.0f, 20.0f}, {3.0f, 20.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_FLOAT_EQ(value.GetValue(c.ratio), c.expected);
  }
  EXPECT_FLOAT_EQ(value.GetValue(eng::Rect(0, 0, 1080, 2160)), 20.0f);
  EXPECT_FLOAT_EQ(value.GetValue(eng::Rect(0, 0, 2160, 1080)), 20.0f);
  value.entries.clear();
  EXPECT_EQ(value.GetValue(1.0f), 0.0f);
}

}  // namespace
