/*
 * Checks that a line renderer adds up the lengths of its segments and that an instantiated copy
 * has its own segment list with the same textures.
 */
#include "engine/ui/ui_line_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/texture2d.h"
#include "testing/frame_driver.h"

namespace {

TEST(UILineRendererTest, HoldsSegmentsWithTheirTexturesAndCopiesThem) {
  testing_support::FrameDriver driver;
  auto dots = std::make_shared<eng::Texture2D>(4, 4);
  auto dashes = std::make_shared<eng::Texture2D>(8, 2);
  eng::SceneObject* object = eng::SceneObject::Create("Guide");
  auto* line = object->AddComponent<eng::UILineRenderer>();
  line->AddSegment({{0, 0}, {30, 40}, dots, 1.0f});
  line->AddSegment({{30, 40}, {30, 100}, dashes, 2.5f});
  // The first segment is the hypotenuse of 30 and 40, so 50 long; the second rises 60.
  EXPECT_FLOAT_EQ(line->TotalLength(), 110.0f);

  eng::SceneObject* copy = eng::Instantiate(object);
  auto* copied = copy->GetComponent<eng::UILineRenderer>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->Segments().size(), 2u);
  EXPECT_EQ(copied->Segments()[1].texture, dashes);
  EXPECT_FLOAT_EQ(copied->Segments()[1].tiling, 2.5f);
  EXPECT_EQ(copied->Segments()[0].to, eng::Vector2(30, 40));

  // Clearing the original shows that the copy does not share its list: its two segments must
  // remain.
  line->ClearSegments();
  EXPECT_TRUE(line->Segments().empty());
  EXPECT_EQ(copied->Segments().size(), 2u);
}

}  // namespace
