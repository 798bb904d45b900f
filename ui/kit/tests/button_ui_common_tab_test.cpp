// The tab toggle fades the graphics under its check graphic with its value and shows the
// check graphic exactly while on; it stops following its value while disabled.
#include "ui/kit/widgets/button_ui_common_tab.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"

namespace button_ui_common_tab_test {

using UI::Popup::Button_UI_Common_Tab;

// Plain pointers into the scene that Build creates; the scene objects own the components.
struct Tab {
  Button_UI_Common_Tab* tab = nullptr;
  eng::Image* check = nullptr;
  eng::Image* label = nullptr;
  eng::Image* hiddenIcon = nullptr;
};

// Builds Tab > Check > {Label, Icon}. The two images under Check are the ones whose alpha the
// tests read, and Icon is inactive so that they also cover children that aren't showing.
Tab Build(eng::Toggle::ToggleTransition transition) {
  Tab out;
  eng::SceneObject* root = eng::SceneObject::Create("Tab");
  root->AddComponent<eng::LayoutRect>();
  eng::SceneObject* check = eng::SceneObject::Create("Check", root);
  out.check = check->AddComponent<eng::Image>();
  out.label = eng::SceneObject::Create("Label", check)->AddComponent<eng::Image>();
  eng::SceneObject* icon = eng::SceneObject::Create("Icon", check);
  out.hiddenIcon = icon->AddComponent<eng::Image>();
  icon->SetActive(false);
  // The root is inactive while the toggle is added and configured, so its enabling sees the final
  // transition and check graphic. Activating it earlier would run that first update without them.
  root->SetActive(false);
  out.tab = root->AddComponent<Button_UI_Common_Tab>();
  out.tab->SetToggleTransition(transition);
  out.tab->SetCheckGraphic(out.check);
  root->SetActive(true);
  return out;
}

TEST(ButtonUICommonTabTest,
     TurnedOnWithFadeItFadesItsChildrenInUnscaledTimeAndShowsTheCheckAtOnce) {
  testing_support::FrameDriver driver(0.02);
  Tab t = Build(eng::Toggle::ToggleTransition::Fade);
  EXPECT_FALSE(t.check->GetSceneObject()->ActiveSelf()) << "off at enable";
  // Seven frames of 0.02 s make 0.14 s, enough for a complete fade.
  driver.Tick(7);
  EXPECT_FLOAT_EQ(t.label->TintColor().a, 0.0f) << "faded out while off";
  // With scaled time standing still, a fade that used it would stay at alpha 0. After 2 frames
  // (0.04 s) the alpha must be partial, and after 7 (0.14 s) full.
  eng::Time::SetTimeScale(0.0f);
  t.tab->SetIsOn(true);
  EXPECT_TRUE(t.check->GetSceneObject()->ActiveSelf());
  driver.Tick(2);
  EXPECT_GT(t.label->TintColor().a, 0.0f);
  EXPECT_LT(t.label->TintColor().a, 1.0f);
  driver.Tick(5);
  EXPECT_FLOAT_EQ(t.label->TintColor().a, 1.0f);
  EXPECT_FLOAT_EQ(t.hiddenIcon->TintColor().a, 1.0f) << "inactive children too";
  // The scale is global, so it has to be put back for the tests that follow.
  eng::Time::SetTimeScale(1.0f);
}

// No frame is ticked in this test: each alpha has to be right as soon as the setter returns.
TEST(ButtonUICommonTabTest, WithoutFadeItFollowsAtOnceAndNotWhileDisabled) {
  testing_support::FrameDriver driver(0.02);
  Tab t = Build(eng::Toggle::ToggleTransition::None);
  t.tab->SetIsOn(true);
  EXPECT_FLOAT_EQ(t.label->TintColor().a, 1.0f);
  t.tab->SetIsOn(false);
  EXPECT_FLOAT_EQ(t.label->TintColor().a, 0.0f);
  EXPECT_FALSE(t.check->GetSceneObject()->ActiveSelf());
  t.tab->SetEnabled(false);
  // The value still changes while disabled; only the graphics lag behind, until enabling applies
  // the stored value.
  t.tab->SetIsOn(true);
  EXPECT_FLOAT_EQ(t.label->TintColor().a, 0.0f) << "a disabled tab no longer follows";
  EXPECT_FALSE(t.check->GetSceneObject()->ActiveSelf());
  t.tab->SetEnabled(true);
  EXPECT_TRUE(t.check->GetSceneObject()->ActiveSelf()) << "enabled again: its value at once";
  EXPECT_FLOAT_EQ(t.label->TintColor().a, 1.0f);
}

}  // namespace button_ui_common_tab_test
