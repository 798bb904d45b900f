/*
 * Checks the sizes an image reports to layout and the range of its fill amount. The preferred size
 * comes from the sprite and the image type, and a horizontal group then reads it to size its
 * child.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

TEST(ImageTest, SpritesGiveNaturalSizesAndFillAmountsClamp) {
  testing_support::FrameDriver driver;
  auto texture = std::make_shared<eng::Texture2D>(256, 256);
  // The border is 10 on the left and 10 on the right, which gives the sliced image its preferred
  // width of 20.
  auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 120, 60), {0.5f, 0.5f}, 100,
                                    eng::Vector4(10, 5, 10, 5));
  eng::LayoutRect* rect = ui_test_tree::Centered(nullptr, "Icon", {0, 0}, {10, 10});
  auto* image = rect->GetSceneObject()->AddComponent<eng::Image>();
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 0) << "no sprite, no natural size";
  image->SetSprite(sprite);
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 120);
  EXPECT_FLOAT_EQ(image->PreferredHeight(), 60);
  image->SetType(eng::Image::Type::Sliced);
  EXPECT_FLOAT_EQ(image->PreferredWidth(), 20) << "a sliced image needs only its borders";
  // The native size is the sprite's full 120 by 60, even while the type is Sliced and the
  // preferred width is only 20.
  image->SetNativeSize();
  EXPECT_EQ(rect->SizeDelta(), eng::Vector2(120, 60));

  struct Case {
    float set;
    float expected;
  };
  for (const Case& c : {Case{0.3f, 0.3f}, Case{-1, 0}, Case{2, 1}}) {
    image->SetFillAmount(c.set);
    EXPECT_FLOAT_EQ(image->FillAmount(), c.expected);
  }

  // In a group the sprite's size is the child's preferred size.
  eng::LayoutRect* row = ui_test_tree::Centered(nullptr, "Row", {0, 0}, {500, 100});
  auto* group = row->GetSceneObject()->AddComponent<eng::HorizontalLayoutGroup>();
  // Without this the child could be stretched over the row's 500 units, and its width would not
  // show the preferred 120.
  group->SetChildForceExpandWidth(false);
  eng::LayoutRect* child = ui_test_tree::Centered(row->GetSceneObject(), "Child", {0, 0}, {1, 1});
  child->GetSceneObject()->AddComponent<eng::Image>()->SetSprite(sprite);
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_FLOAT_EQ(child->Size().x, 120);
}

}  // namespace
