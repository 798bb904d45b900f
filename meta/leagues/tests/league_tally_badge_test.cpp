// The points-tally badge: its growth over the results screen's badge, its flight into the
// hub's row, and its cancellation, on the view scene's root canvas.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/kvx_framework_ui_registration.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "meta/leagues/leagues/badge_zvm_leagues_points_tally.h"

namespace league_tally_badge_test {

using Badge = ZVM::Leagues::Badge_ZVM_Leagues_Points_Tally;

// Builds a badge on the root canvas with an origin and a destination picture. The tests start a
// transition, step frames with Run and compare canvas-space rectangles, so they check what is laid
// out, not the badge's internal state.
class LeagueTallyBadgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVX::InstallFrameworkUiManagers();
    // Canvas space runs from the root canvas's upper-left corner, here at the world origin.
    scene.canvas->GetTransform()->SetPosition({540.0f, -960.0f, 0.0f});
    auto* badgeObject = eng::SceneObject::Create("Tally", scene.canvas);
    // The badge's root stretches over the whole canvas; only its child picture is moved and
    // resized.
    badgeObject->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                            {0, 0});
    badge = badgeObject->AddComponent<Badge>();
    badge->tallyBadgePoints =
        eng::SceneObject::Create("Points", badgeObject)->AddComponent<eng::Label>();
    auto* picture = eng::SceneObject::Create("Picture", badgeObject);
    // The 10 by 10 size differs from both the origin and the destination, so a match with either
    // one shows that the transition resized the picture.
    picture->AddComponent<eng::LayoutRect>()->SetLayout({0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0},
                                                        {10, 10});
    badge->tallyBadgeImage = picture->AddComponent<eng::Image>();
    // Starts hidden, so the tests that find it active know that starting the transition activated
    // it.
    badgeObject->SetActive(false);
    origin = Picture("Origin", {200, -300}, {80, 40});
    destination = Picture("Destination", {600, -900}, {40, 20});
  }

  // An image anchored at the canvas's upper-left corner, centred at (x, y) of the top-left
  // canvas space.
  eng::Image* Picture(const char* name, eng::Vector2 centre, eng::Vector2 size) {
    auto* object = eng::SceneObject::Create(name, scene.canvas);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 1}, {0, 1}, {0.5f, 0.5f}, centre, size);
    auto* image = object->AddComponent<eng::Image>();
    // The badge's own picture is given no sprite in SetUp, so finding the origin's sprite on it
    // means the transition put it there.
    image->SetSprite(
        eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4)));
    return image;
  }
  eng::Rect Shown() const {
    return KVX::RectTransformExtensions::GetCanvasSpaceRect(
        *badge->tallyBadgeImage->GetComponent<eng::LayoutRect>(), false);
  }
  eng::Rect Of(eng::Image* image) const {
    return KVX::RectTransformExtensions::GetCanvasSpaceRect(*image->GetComponent<eng::LayoutRect>(),
                                                            false);
  }
  // Turns seconds into frames of 0.05 s. Adding 0.5 before the cast rounds to the nearest frame,
  // since a float quotient just under a whole number would otherwise lose one: 0.7 s gives 14
  // frames.
  void Run(float seconds) { scene.Frames(static_cast<int>(seconds / 0.05f + 0.5f)); }

  view_test::Scene scene;
  // Raw pointers to components that live on scene objects. GoogleTest builds a new fixture for
  // each test, so a test may destroy the badge without affecting the others.
  Badge* badge = nullptr;
  eng::Image* origin = nullptr;
  eng::Image* destination = nullptr;
};

TEST_F(LeagueTallyBadgeTest, TheBadgeGrowsOverTheOriginThenFliesIntoTheRowAndIsGone) {
  badge->InitiateBadgeTransitionWithOriginImage(origin);
  badge->SetPointsTallyBadgePoints(8);
  EXPECT_EQ(badge->tallyBadgePoints->Text(), "+8");
  EXPECT_TRUE(badge->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(badge->tallyBadgeImage->GetSprite(), origin->GetSprite());
  const eng::Rect start = Of(origin);
  EXPECT_NEAR(Shown().width, start.width, 0.01f);
  // Long enough for the growth to finish: the 80 by 40 origin becomes 120 by 60 around the same
  // centre.
  Run(0.7f);
  const eng::Rect grown = Shown();
  EXPECT_NEAR(grown.width, start.width * 1.5f, 0.01f);
  EXPECT_NEAR(grown.height, start.height * 1.5f, 0.01f);
  EXPECT_NEAR(grown.x + grown.width / 2, start.x + start.width / 2, 0.01f) << "the centre stays";
  EXPECT_NEAR(grown.y + grown.height / 2, start.y + start.height / 2, 0.01f);
  Run(1.0f);  // waits on top while the hub opens
  badge->SetBadgeToTravelToDestination(destination);
  Run(0.4f);
  EXPECT_TRUE(badge->GetSceneObject()->ActiveSelf());
  Run(0.45f);  // 0.75 s and a frame
  EXPECT_FALSE(badge->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(badge->isTransitioning());
  // The rectangle is read after the badge is hidden, so it shows where the flight left the
  // picture.
  const eng::Rect landed = Shown();
  const eng::Rect target = Of(destination);
  EXPECT_NEAR(landed.x, target.x, 0.01f);
  EXPECT_NEAR(landed.y, target.y, 0.01f);
  EXPECT_NEAR(landed.width, target.width, 0.01f);
}

// The growth eases out cubically: a little past half its time it is nine tenths grown, where
// an even growth would be half way.
TEST_F(LeagueTallyBadgeTest, TheGrowthEasesOut) {
  badge->InitiateBadgeTransitionWithOriginImage(origin);
  const float start = Of(origin).width;
  // An even growth near 1.27 here implies a duration of about 0.65 s. At 0.35 s, 0.54 of the time
  // has passed, and cubic ease-out gives 1 - 0.46^3, about 0.90 of the growth, so the scale is
  // near 1.45, inside the bounds below.
  Run(0.35f);
  const float grown = Shown().width / start;
  EXPECT_GT(grown, 1.38f) << "an even growth would stand near 1.27";
  EXPECT_LT(grown, 1.49f);
}

TEST_F(LeagueTallyBadgeTest, ACancelledTransitionHidesTheBadgeAndNothingLandsLater) {
  struct Case {
    const char* name;
    float cancelAfter;
    bool flying;
  };
  // Both cases use the same badge, so the second also shows that a cancelled badge can start
  // again.
  for (const Case& c : {Case{"while growing", 0.3f, false}, Case{"while flying", 0.3f, true}}) {
    SCOPED_TRACE(c.name);
    badge->InitiateBadgeTransitionWithOriginImage(origin);
    if (c.flying) {
      // Lets the growth finish first, so the cancellation hits the flight alone.
      Run(0.7f);
      badge->SetBadgeToTravelToDestination(destination);
    }
    Run(c.cancelAfter);
    // Taken mid-tween, when the width is still changing; a tween that survived the cancellation
    // would move it away from this value during the next second.
    const eng::Rect stopped = Shown();
    badge->CancelTransitionAnimation();
    EXPECT_FALSE(badge->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(badge->isTransitioning());
    Run(1.0f);
    EXPECT_NEAR(Shown().width, stopped.width, 0.01f) << "the tweens stopped where they were";
    badge->SetBadgeToTravelToDestination(destination);  // no transition runs: nothing
    Run(1.0f);
    EXPECT_FALSE(badge->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(Shown().width, stopped.width, 0.01f);
  }
}

TEST_F(LeagueTallyBadgeTest, PointsShowTheirSignAndZeroAsZero) {
  for (const auto& [points, text] :
       {std::pair{0, "0"}, std::pair{-3, "-3"}, std::pair{12, "+12"}}) {
    badge->SetPointsTallyBadgePoints(points);
    EXPECT_EQ(badge->tallyBadgePoints->Text(), text);
  }
  // Without an origin picture the transition does not start and the badge stays hidden.
  badge->InitiateBadgeTransitionWithOriginImage(nullptr);
  EXPECT_FALSE(badge->GetSceneObject()->ActiveSelf());
}

TEST_F(LeagueTallyBadgeTest, DestroyingTheBadgeDuringItsFlightStopsTheFlight) {
  KVX::KVXTweenManager* tweens = KVX::KVXTweenManager::instance().Get();
  ASSERT_NE(tweens, nullptr);
  // Adds the tweens waiting to be added to those already managed, so one that was only just
  // started is counted too. The count covers the whole manager, so a zero also requires that
  // nothing else in the scene is tweening.
  const auto running = [tweens] {
    return tweens->ManagedCount() + tweens->tweenersToAdd().Count();
  };
  badge->InitiateBadgeTransitionWithOriginImage(origin);
  // Requested without a frame in between, so the flight is asked for while the growth has yet to
  // run.
  badge->SetBadgeToTravelToDestination(destination);
  Run(0.2f);
  // Without this check the zero counts below would also pass if no tween had ever started.
  ASSERT_GT(running(), 0) << "the growth and the flight run";
  // Made before the destruction, because the fixture's raw pointer cannot tell that its object is
  // gone and must not be used afterwards.
  eng::ObjPtr<Badge> gone(badge);
  eng::DestroyImmediate(badge->GetSceneObject());
  EXPECT_FALSE(gone) << "the badge is gone";
  Run(0.05f);
  EXPECT_EQ(running(), 0) << "its tweens stopped with it, 0.55 s before the flight's end";
  // Runs past the moment the flight would have ended, when a leftover completion would have had
  // its chance to fire.
  Run(1.0f);
  EXPECT_EQ(running(), 0) << "and no completion started anything";
}

}  // namespace league_tally_badge_test
