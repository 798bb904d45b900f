// The event icon and the earned badge over real engine objects: tints with their own material
// copies and the effect switch, a badge without a border, the year label, the fitter, the
// newly-earned mark and the two effect materials.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "meta/leagues/events/widget_zvm_event_icon.h"
#include "meta/leagues/tests/event_test_kind.h"
#include "testing/frame_driver.h"

namespace event_widgets_test {

using ZVM::Events::UI::Widget_ZVM_Event_Hub_Badge;

// Builds the badge's object tree by hand and fills the fields the widget works through. Without a
// border, both border pointers are left unset, which is how the tests reach the widget's
// borderless paths. The tests create a FrameDriver before building a scene.
struct BadgeScene {
  explicit BadgeScene(bool withBorder = true) {
    eng::SceneObject* root = eng::SceneObject::Create("Badge");
    root->AddComponent<eng::LayoutRect>();
    badge = root->AddComponent<Widget_ZVM_Event_Hub_Badge>();
    eng::SceneObject* iconObject = eng::SceneObject::Create("Icon", root);
    iconObject->AddComponent<eng::LayoutRect>();
    badge->_icon = iconObject->AddComponent<eng::Image>();
    badge->iconAspectRatioFitter = iconObject->AddComponent<eng::AspectRatioFitter>();
    // Kept here as well as on the icon, so a test can still compare against the original after a
    // tint has replaced the icon's material.
    sharedMaterial = std::make_shared<eng::Material>("Badge");
    badge->_icon->SetMaterial(sharedMaterial);
    eng::SceneObject* year = eng::SceneObject::Create("Year", root);
    year->AddComponent<eng::LayoutRect>();
    badge->yearLabel = year->AddComponent<eng::Label>();
    if (withBorder) {
      eng::SceneObject* border = eng::SceneObject::Create("Border", root);
      badge->badgeBorderRectTransform = border->AddComponent<eng::LayoutRect>();
      badge->_badgeBorderImage = border->AddComponent<eng::Image>();
    }
    badge->newlyEarnedIndicator = eng::SceneObject::Create("New", root);
  }
  Widget_ZVM_Event_Hub_Badge* badge = nullptr;
  std::shared_ptr<eng::Material> sharedMaterial;
};

TEST(EventWidgetsTest, ATintCopiesTheMaterialAndSwitchesTheEffectForAnyColourButOpaqueWhite) {
  testing_support::FrameDriver driver;
  BadgeScene scene;
  struct Case {
    const char* name;
    eng::Color color;
    int32_t toggle;
  };
  // The cases run in turn on one badge, so each tint lands on an already tinted icon and the red
  // of the last case is still there for the check after the loop. Half-clear white shows that
  // alpha counts too: its colour channels match white, yet the switch is 1.
  for (const Case& c : {Case{"opaque white", eng::Color(1, 1, 1, 1), 0},
                        Case{"half-clear white", eng::Color(1, 1, 1, 0.5f), 1},
                        Case{"red", eng::Color(1, 0, 0, 1), 1}}) {
    SCOPED_TRACE(c.name);
    scene.badge->SetBadgeColor(c.color);
    eng::Image* icon = scene.badge->icon();
    EXPECT_EQ(icon->GetColor(), c.color);
    ASSERT_NE(icon->GetMaterial(), nullptr);
    // Compares pointers, while the next check compares names: the icon must hold a different
    // material object that still carries the original's name.
    EXPECT_NE(icon->GetMaterial(), scene.sharedMaterial) << "its own copy";
    EXPECT_EQ(icon->GetMaterial()->Name(), "Badge");
    EXPECT_EQ(icon->GetMaterial()->GetColor("_Color"), c.color);
    EXPECT_EQ(icon->GetMaterial()->GetInt("_EffectToggle"), c.toggle);
  }
  EXPECT_EQ(scene.sharedMaterial->GetColor(), eng::Color::White())
      << "the shared material is untouched";
  // The key must be absent, not merely 0, which shows that nothing was ever written to the shared
  // material.
  EXPECT_FALSE(scene.sharedMaterial->HasInt("_EffectToggle"));

  // Two badges tinted differently keep their own colours.
  BadgeScene other;
  other.badge->SetBadgeColor(eng::Color(0, 0, 1, 1));
  EXPECT_EQ(scene.badge->icon()->GetMaterial()->GetColor("_Color"), eng::Color(1, 0, 0, 1));
}

TEST(EventWidgetsTest, SetEventFillsTheBadgeAndHidesTheYearWithOrWithoutABorder) {
  testing_support::FrameDriver driver;
  BadgeScene scene;
  auto sprite = event_test_kind::MakeSprite();
  auto borderSprite = event_test_kind::MakeSprite();
  // The year is shown first, so finding it inactive later can only be the work of SetEvent.
  scene.badge->SetYearTextVisible(true);
  scene.badge->SetEvent(sprite, borderSprite, eng::Color(0, 1, 0, 1), eng::Color(1, 1, 1, 1));
  EXPECT_EQ(scene.badge->icon()->GetSprite(), sprite);
  EXPECT_TRUE(scene.badge->badgeBorderImage()->Enabled());
  EXPECT_EQ(scene.badge->badgeBorderImage()->GetSprite(), borderSprite);
  // The border was given opaque white, so its switch is 0 although the icon beside it is tinted
  // green.
  EXPECT_EQ(scene.badge->badgeBorderImage()->GetMaterial()->GetInt("_EffectToggle"), 0);
  EXPECT_FALSE(scene.badge->yearLabel->GetSceneObject()->ActiveSelf());
  scene.badge->SetEvent(sprite, nullptr, eng::Color(0, 1, 0, 1), eng::Color(1, 0, 0, 1));
  EXPECT_FALSE(scene.badge->badgeBorderImage()->Enabled()) << "no border sprite: no border";

  // The same calls on a badge with no border parts: each has to skip the missing image and
  // transform, and SetEvent must still hide the year and tint the icon.
  BadgeScene bare(false);
  bare.badge->SetYearTextVisible(true);
  bare.badge->SetEvent(sprite, borderSprite, eng::Color(0, 1, 0, 1), eng::Color(1, 0, 0, 1));
  bare.badge->SetBorderColor(eng::Color(1, 0, 0, 1));
  bare.badge->SetBorderImageScale({2, 2, 2});
  EXPECT_EQ(bare.badge->badgeBorderImage(), nullptr) << "nothing to change";
  EXPECT_FALSE(bare.badge->yearLabel->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(bare.badge->icon()->GetColor(), eng::Color(0, 1, 0, 1));
}

TEST(EventWidgetsTest, FitterMarkMaterialsAndLabels) {
  testing_support::FrameDriver driver;
  BadgeScene scene;
  scene.badge->SetEventIconAspectRatioFitterConfig(eng::AspectMode::HeightControlsWidth, 2.0f);
  EXPECT_EQ(scene.badge->iconAspectRatioFitter->GetAspectMode(),
            eng::AspectMode::HeightControlsWidth);
  EXPECT_FLOAT_EQ(scene.badge->iconAspectRatioFitter->GetAspectRatio(), 2.0f);
  // No frame is driven between setting the fitter and reading the size, so the new ratio has to
  // apply by then. Height is the given side: a height of 50 would need a width of 100.
  const eng::Vector2 size = scene.badge->icon()->GetLayoutRect()->Size();
  EXPECT_FLOAT_EQ(size.x, size.y * 2.0f) << "the icon keeps the ratio";

  // Checked off and then on, so the state the indicator was created in cannot pass for the result
  // of either call.
  scene.badge->SetNewlyEarned(false);
  EXPECT_FALSE(scene.badge->newlyEarnedIndicator->ActiveSelf());
  scene.badge->SetNewlyEarned(true);
  EXPECT_TRUE(scene.badge->newlyEarnedIndicator->ActiveSelf());

  // Both materials must be set before toggling, since the toggle chooses between them. Unlike a
  // tint, it puts the given material itself on the images, as the pointer comparisons show, so
  // later changes to that material reach each image using it.
  scene.badge->recolorEffectMaterial = std::make_shared<eng::Material>("Recolor");
  scene.badge->gleamEffectMaterial = std::make_shared<eng::Material>("Gleam");
  scene.badge->ToggleGleamEffect(true);
  EXPECT_EQ(scene.badge->icon()->GetMaterial(), scene.badge->gleamEffectMaterial);
  EXPECT_EQ(scene.badge->badgeBorderImage()->GetMaterial(), scene.badge->gleamEffectMaterial);
  scene.badge->ToggleGleamEffect(false);
  EXPECT_EQ(scene.badge->icon()->GetMaterial(), scene.badge->recolorEffectMaterial);

  scene.badge->SetYearText("2024");
  EXPECT_EQ(scene.badge->yearLabel->Text(), "2024");
  scene.badge->SetTimerText("1h");  // no timer parts: nothing happens
  // These last two calls have no expectations after them; the test passes if they return without
  // touching the missing timer parts.
  scene.badge->SetTimerTextVisible(false);
}

}  // namespace event_widgets_test
