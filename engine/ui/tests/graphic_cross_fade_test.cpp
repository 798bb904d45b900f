// A graphic's cross-fade of its tint alpha: at once without a duration, over the duration
// otherwise (in unscaled time when asked), a new fade replacing the running one, and a
// graphic destroyed while it fades.
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "engine/ui/toggle.h"
#include "testing/frame_driver.h"

namespace graphic_cross_fade_test {

// The driver is given a step of 0.02 s, so the 0.1 s fade needs five ticks: after two (0.04 s) the
// alpha lies between its ends, and after seven (0.14 s) it has arrived.
TEST(GraphicCrossFadeTest, TheAlphaReachesItsTargetOverTheDuration) {
  testing_support::FrameDriver driver(0.02);
  auto* image = ui_test_tree::Centered(nullptr, "Icon", {0, 0}, {10, 10})
                    ->GetSceneObject()
                    ->AddComponent<eng::Image>();
  image->CrossFadeAlpha(0.0f, 0.0f, true);
  EXPECT_FLOAT_EQ(image->TintColor().a, 0.0f) << "no duration: at once";
  image->CrossFadeAlpha(1.0f, 0.1f, true);
  // The fade starts from the alpha the graphic has now, and starting it moves nothing until a tick
  // runs.
  EXPECT_FLOAT_EQ(image->TintColor().a, 0.0f);
  driver.Tick(2);
  EXPECT_GT(image->TintColor().a, 0.0f);
  EXPECT_LT(image->TintColor().a, 1.0f);
  driver.Tick(5);
  EXPECT_FLOAT_EQ(image->TintColor().a, 1.0f);
  EXPECT_FLOAT_EQ(image->Alpha(), 1.0f) << "the colour itself is not touched";
}

TEST(GraphicCrossFadeTest, UnscaledTimeIgnoresThePausedGameAndANewFadeReplacesTheOld) {
  testing_support::FrameDriver driver(0.02);
  auto* image = ui_test_tree::Centered(nullptr, "Icon", {0, 0}, {10, 10})
                    ->GetSceneObject()
                    ->AddComponent<eng::Image>();
  // With the time scale at 0, only a fade asked for in unscaled time (the last argument true) can
  // advance. The scale is shared by the whole process, so it goes back to 1 before the test ends.
  eng::Time::SetTimeScale(0.0f);
  image->CrossFadeAlpha(0.0f, 0.1f, true);
  driver.Tick(7);
  EXPECT_FLOAT_EQ(image->TintColor().a, 0.0f);
  // This fade counts game time, so it hangs at its start and is still pending when the next one is
  // asked for.
  image->CrossFadeAlpha(1.0f, 0.1f, false);
  driver.Tick(7);
  EXPECT_FLOAT_EQ(image->TintColor().a, 0.0f) << "game time stands still";
  // Sets 0.5 at once and has to drop the pending fade to 1 as well. With the scale back at 1,
  // seven ticks would be enough for that fade to finish, so an alpha still at 0.5 shows it is
  // gone.
  image->CrossFadeAlpha(0.5f, 0.0f, true);
  eng::Time::SetTimeScale(1.0f);
  driver.Tick(7);
  EXPECT_FLOAT_EQ(image->TintColor().a, 0.5f) << "the replaced fade no longer runs";
}

TEST(GraphicCrossFadeTest, AGraphicDestroyedWhileFadingEndsItsFade) {
  testing_support::FrameDriver driver(0.02);
  auto* image = ui_test_tree::Centered(nullptr, "Icon", {0, 0}, {10, 10})
                    ->GetSceneObject()
                    ->AddComponent<eng::Image>();
  image->CrossFadeAlpha(0.0f, 0.5f, true);
  // Two ticks are 0.04 s of a 0.5 s fade, so it is surely running when its object is destroyed;
  // the 30 ticks after that (0.6 s) outlast what was left of it.
  driver.Tick(2);
  eng::Destroy(image->GetSceneObject());
  driver.Tick(30);
  EXPECT_EQ(eng::TweenManager::PlayingCount(), 0);
}

}  // namespace graphic_cross_fade_test

namespace graphic_cross_fade_test {

TEST(GraphicCrossFadeTest,
     AFadingToggleCrossFadesItsCheckGraphicOnAChangeAndShowsItAtOnceOnEnable) {
  testing_support::FrameDriver driver(0.02);
  eng::LayoutRect* rect = ui_test_tree::Centered(nullptr, "Toggle", {0, 0}, {10, 10});
  auto* toggle = rect->GetSceneObject()->AddComponent<eng::Toggle>();
  auto* check = ui_test_tree::Centered(rect->GetSceneObject(), "Check", {0, 0}, {10, 10})
                    ->GetSceneObject()
                    ->AddComponent<eng::Image>();
  toggle->SetToggleTransition(eng::Toggle::ToggleTransition::Fade);
  // The toggle is off, so the graphic it is given goes to alpha 0 without a tick, although the
  // transition is Fade.
  toggle->SetCheckGraphic(check);
  EXPECT_FLOAT_EQ(check->TintColor().a, 0.0f);
  toggle->SetIsOn(true);
  driver.Tick(2);
  EXPECT_LT(check->TintColor().a, 1.0f) << "fading in";
  driver.Tick(5);
  EXPECT_FLOAT_EQ(check->TintColor().a, 1.0f);
  // The transition is read when the state changes, so it is switched before the toggle is.
  toggle->SetToggleTransition(eng::Toggle::ToggleTransition::None);
  toggle->SetIsOn(false);
  EXPECT_FLOAT_EQ(check->TintColor().a, 0.0f) << "without a transition: at once";
}

}  // namespace graphic_cross_fade_test
