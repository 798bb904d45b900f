/*
 * Checks how a component turns a list of points into textured line segments, where three points
 * give two segments and each starts where the one before it ended. The points, texture and tiling
 * of the latest call decide the whole line, and nothing is carried over from earlier calls.
 */
#include "ui/kit/custom_ui_line_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::UIKit::Custom_UI_Line_Renderer;

TEST(CustomUiLineRendererTest, SetPointDrawsOneSegmentPerPairAndReplacesTheLastLine) {
  testing_support::FrameDriver driver;
  auto red = std::make_shared<eng::Texture2D>(4, 4);
  auto blue = std::make_shared<eng::Texture2D>(4, 4);
  auto* renderer = eng::SceneObject::Create("AimGuide")->AddComponent<Custom_UI_Line_Renderer>();

  renderer->SetPoint({{0, 0}, {-120, 300}, {60, 700}}, red, 1.0f);
  const auto& drawn = renderer->Line()->Segments();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].from, eng::Vector2(0, 0));
  EXPECT_EQ(drawn[0].to, eng::Vector2(-120, 300));
  EXPECT_EQ(drawn[1].from, eng::Vector2(-120, 300));
  EXPECT_EQ(drawn[1].to, eng::Vector2(60, 700));
  for (const auto& segment : drawn) {
    EXPECT_EQ(segment.texture, red);
    EXPECT_FLOAT_EQ(segment.tiling, 1.0f);
  }

  renderer->SetPoint({{0, 0}, {0, 50}}, blue, 3.0f);
  ASSERT_EQ(renderer->Line()->Segments().size(), 1u);
  EXPECT_EQ(renderer->Line()->Segments()[0].texture, blue);
  EXPECT_FLOAT_EQ(renderer->Line()->Segments()[0].tiling, 3.0f);
  // The second call reuses the line component; adding another would leave the old line on screen.
  EXPECT_EQ(renderer->GetSceneObject()->GetComponents<eng::UILineRenderer>().size(), 1u);

  // One point forms no pair, so the old line is cleared and nothing takes its place.
  renderer->SetPoint({{5, 5}}, blue, 1.0f);
  EXPECT_TRUE(renderer->Line()->Segments().empty());
}

}  // namespace
