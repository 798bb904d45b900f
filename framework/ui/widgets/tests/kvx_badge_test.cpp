/*
 * Checks how a badge is copied from a template onto a target, placed, coloured and taken off
 * again. Apart from the plain table of locations, the tests build a BadgeScene, call Attach with
 * the template and the target's transform, and read the new badge's rect, image and text. Options
 * are read from the target during Attach, so they are added first. A removed badge goes only when
 * the scene runs a frame, so badges are counted after Frame().
 */
#include "framework/ui/widgets/kvx_badge.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace {

using Location = KVX::KVXBadge::Location;
using widget_test::Scene;

// A badge template: a red picture 40 x 40 placed at (5, 7) with a hidden text "9".
struct BadgeScene {
  // The template's text is "9" on an inactive object while Attach has to show "1", so a badge that
  // merely copied the template would fail both the text and the visibility checks.
  BadgeScene() {
    eng::LayoutRect* templateRect = scene.MakeRect("Badge", {40, 40});
    templateRect->SetAnchoredPosition({5, 7});
    templateRect->SetLocalScale({0.5f, 0.5f, 0.5f});
    badgeTemplate = templateRect->GetSceneObject()->AddComponent<KVX::KVXBadge>();
    badgeTemplate->imageComponent = templateRect->GetSceneObject()->AddComponent<eng::Image>();
    badgeTemplate->imageComponent->SetColor(eng::Color(1, 0, 0, 1));
    eng::LayoutRect* textRect = scene.MakeRect("Text", {40, 40}, templateRect->GetSceneObject());
    badgeTemplate->textComponent = textRect->GetSceneObject()->AddComponent<eng::Label>();
    badgeTemplate->textComponent->SetText("9");
    textRect->GetSceneObject()->SetActive(false);
    target = scene.MakeRect("Play", {200, 100});
    target->SetAnchoredPosition({100, -50});
  }
  // Passing true also collects badges on inactive objects; the removal test needs this to count a
  // badge that was switched off.
  std::vector<KVX::KVXBadge*> BadgesOnTarget() const {
    return target->GetSceneObject()->GetComponentsInChildren<KVX::KVXBadge>(true);
  }

  Scene scene;
  KVX::KVXBadge* badgeTemplate = nullptr;
  eng::LayoutRect* target = nullptr;
};

TEST(KVXBadgeTest, AttachingTwiceLeavesOneBadgeShowingOne) {
  BadgeScene s;
  KVX::KVXBadge* first = KVX::KVXBadge::Attach(s.badgeTemplate, s.target->GetTransform());
  KVX::KVXBadge* second = KVX::KVXBadge::Attach(s.badgeTemplate, s.target->GetTransform());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  s.scene.Frame();  // the replaced badge goes at the end of the frame
  const std::vector<KVX::KVXBadge*> badges = s.BadgesOnTarget();
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(badges[0], second);
  EXPECT_EQ(second->textComponent->Text(), "1");
  EXPECT_TRUE(second->textComponent->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(s.badgeTemplate->textComponent->Text(), "9");  // the template is untouched
  // The casts pick the overload, since a bare nullptr would fit both pointer parameters. Either
  // way a null target yields a null badge.
  EXPECT_EQ(KVX::KVXBadge::Attach(s.badgeTemplate, static_cast<eng::Transform*>(nullptr)), nullptr);
  EXPECT_EQ(KVX::KVXBadge::Attach(s.badgeTemplate, static_cast<const eng::Behaviour*>(nullptr)),
            nullptr);
}

// The target has no KVXBadgeOptions, so position, scale and colour must come through from the
// template. The text alone changes, from a hidden "9" to a visible "1".
TEST(KVXBadgeTest, WithoutOptionsTheTemplatePlacementStays) {
  BadgeScene s;
  KVX::KVXBadge* badge = KVX::KVXBadge::Attach(s.badgeTemplate, s.target->GetTransform());
  auto* rect = eng::LayoutRect::Of(badge->GetSceneObject());
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(5, 7));
  EXPECT_EQ(rect->LocalScale(), eng::Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(badge->imageComponent->GetColor(), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(badge->textComponent->Text(), "1");
  EXPECT_TRUE(badge->textComponent->GetSceneObject()->ActiveSelf());
}

TEST(KVXBadgeTest, OptionsPlaceScaleAndColourTheBadge) {
  struct Case {
    KVX::KVXButtonBadgeOptions options;
    eng::Vector2 cornerFactor;  // where the badge centre lands on the target, (0,0) bottom-left
    float scale;
    bool textVisible;
    eng::Color color;
  };
  KVX::KVXButtonBadgeOptions tinted(Location::TopLeft, KVX::PivotPreset::MiddleCenter, {0, 0}, 2.0f,
                                    nullptr);
  tinted._useCustomColor = true;
  tinted._customColor = eng::Color(0, 0, 1, 1);
  tinted._textVisible = false;
  // The first case passes only a scale and still expects factor (1, 0), which pins the default
  // place to the bottom-right corner.
  const std::vector<Case> cases = {
      {KVX::KVXButtonBadgeOptions(1.0f), {1, 0}, 1.0f, true, eng::Color(1, 0, 0, 1)},
      {KVX::KVXButtonBadgeOptions(Location::MiddleCenter, KVX::PivotPreset::MiddleCenter),
       {0.5f, 0.5f},
       1.0f,
       true,
       eng::Color(1, 0, 0, 1)},
      {KVX::KVXButtonBadgeOptions(Location::TopCenter, KVX::PivotPreset::MiddleCenter),
       {0.5f, 1},
       1.0f,
       true,
       eng::Color(1, 0, 0, 1)},
      {tinted, {0, 1}, 2.0f, false, eng::Color(0, 0, 1, 1)},
  };
  for (const Case& c : cases) {
    BadgeScene s;
    // The options must be on the target before Attach, because nothing else hands them to the
    // badge.
    auto* options = s.target->GetSceneObject()->AddComponent<KVX::KVXBadgeOptions>();
    options->_badgeOptions = c.options;
    KVX::KVXBadge* badge = KVX::KVXBadge::Attach(s.badgeTemplate, s.target->GetTransform());
    const auto targetCorners = s.target->WorldCorners();
    const auto badgeCorners = eng::LayoutRect::Of(badge->GetSceneObject())->WorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the badge centre whatever its
    // pivot or scale.
    const eng::Vector3 badgeCentre = (badgeCorners[0] + badgeCorners[2]) * 0.5f;
    // Starts at the bottom-left corner and goes along the bottom and left edges by the factor: for
    // TopCenter on the 200 x 100 target, (0.5, 1) means 100 right and 100 up.
    const eng::Vector3 expected = targetCorners[0] +
                                  (targetCorners[3] - targetCorners[0]) * c.cornerFactor.x +
                                  (targetCorners[1] - targetCorners[0]) * c.cornerFactor.y;
    EXPECT_NEAR(badgeCentre.x, expected.x, 1e-3f) << static_cast<int>(c.options.badgeLocation());
    EXPECT_NEAR(badgeCentre.y, expected.y, 1e-3f) << static_cast<int>(c.options.badgeLocation());
    // The option's scale replaces the template's 0.5 and is not multiplied with it: 2 gives 2, not
    // 1.
    EXPECT_EQ(badge->GetTransform()->LocalScale(), eng::Vector3(c.scale, c.scale, c.scale));
    EXPECT_EQ(badge->textComponent->GetSceneObject()->ActiveSelf(), c.textVisible);
    EXPECT_EQ(badge->imageComponent->GetColor(), c.color);
  }
  // An offset moves the badge off the anchor in the parent's units.
  BadgeScene s;
  s.target->GetSceneObject()->AddComponent<KVX::KVXBadgeOptions>()->_badgeOptions =
      KVX::KVXButtonBadgeOptions(eng::Vector2(-10, 6), 1.0f);
  KVX::KVXBadge* badge = KVX::KVXBadge::Attach(s.badgeTemplate, s.target->GetTransform());
  // The offset takes the place of the template's (5, 7); adding the two would give (-5, 13).
  EXPECT_EQ(eng::LayoutRect::Of(badge->GetSceneObject())->AnchoredPosition(), eng::Vector2(-10, 6));
}

TEST(KVXBadgeTest, AlphaChangesKeepTheColourAndRemoveLeavesInactiveBadges) {
  BadgeScene s;
  KVX::KVXBadge* badge = KVX::KVXBadge::Attach(s.badgeTemplate, s.target->GetTransform());
  badge->SetImageComponentColor(eng::Color(0.2f, 0.4f, 0.6f, 1));
  badge->SetImageComponentAlpha(0.5f);
  EXPECT_EQ(badge->imageComponent->GetColor(), eng::Color(0.2f, 0.4f, 0.6f, 0.5f));
  badge->textComponent->SetColor(eng::Color(1, 1, 0, 1));
  badge->SetTextComponentAlpha(0.25f);
  EXPECT_EQ(badge->textComponent->GetColor(), eng::Color(1, 1, 0, 0.25f));
  badge->SetContent("12");
  EXPECT_EQ(badge->textComponent->Text(), "12");
  badge->RemoveContent();
  EXPECT_FALSE(badge->textComponent->GetSceneObject()->ActiveSelf());

  // Remove looks for active badges only, so this one survives the call and the frame until it is
  // switched on again.
  badge->GetSceneObject()->SetActive(false);
  KVX::KVXBadge::Remove(s.target->GetTransform());
  s.scene.Frame();
  EXPECT_EQ(s.BadgesOnTarget().size(), 1u);  // inactive: left in place
  badge->GetSceneObject()->SetActive(true);
  KVX::KVXBadge::Remove(s.target->GetTransform());
  s.scene.Frame();
  EXPECT_TRUE(s.BadgesOnTarget().empty());
  KVX::KVXBadge::Remove(static_cast<eng::Transform*>(nullptr));
}

TEST(KVXBadgeTest, LocationsMapToAnchorsAndOffsetFactors) {
  using A = KVX::AnchorPreset;
  struct Case {
    int location;
    A anchor;
    eng::Vector2 factor;
  };
  // The factor's x runs from -1 (left) to 1 (right) and its y from -1 (bottom) to 1 (top). 9 and
  // -1 lie outside the nine locations and must fall back to the centre with a zero factor.
  const std::vector<Case> cases = {
      {0, A::TopRight, {1, 1}},     {1, A::TopCenter, {0, 1}},     {2, A::TopLeft, {-1, 1}},
      {3, A::MiddleLeft, {-1, 0}},  {4, A::MiddleCenter, {0, 0}},  {5, A::MiddleRight, {1, 0}},
      {6, A::BottomRight, {1, -1}}, {7, A::BottomCenter, {0, -1}}, {8, A::BottomLeft, {-1, -1}},
      {9, A::MiddleCenter, {0, 0}}, {-1, A::MiddleCenter, {0, 0}},
  };
  for (const Case& c : cases) {
    const auto location = static_cast<Location>(c.location);
    EXPECT_EQ(KVX::KVXBadge::GetAnchorPresetForLocation(location), c.anchor) << c.location;
    EXPECT_EQ(KVX::KVXBadge::GetOffsetFactorForLocation(location), c.factor) << c.location;
  }
}

TEST(KVXBadgeTest, BesideALabelTheBadgeSitsOnTheRenderedTextsCorner) {
  BadgeScene s;
  eng::LayoutRect* labelRect = s.scene.MakeRect("Title", {400, 100}, s.target->GetSceneObject());
  auto* label = labelRect->GetSceneObject()->AddComponent<eng::Label>();
  label->SetText("Hi");
  KVX::KVXBadge* badge = KVX::KVXBadge::Attach(s.badgeTemplate, s.target->GetTransform());
  badge->SetPosition(*label, Location::TopRight, KVX::PivotPreset::MiddleCenter, {0, 0});
  const eng::TextInfo& info = label->GetTextInfo();
  // With a zero width the left and right corners would both fall on the box centre and prove
  // nothing.
  ASSERT_GT(info.width, 0.0f);
  const eng::Rect box = label->Box();
  const eng::Vector3 position = badge->GetTransform()->LocalPosition();
  // The corner is that of the rendered text around the box centre. For a box starting at x = -200
  // and 400 wide, a text 30 wide gives -200 + 200 + 15 = 15, not the box corner at 200.
  EXPECT_FLOAT_EQ(position.x, box.x + box.width * 0.5f + info.width * 0.5f);
  EXPECT_FLOAT_EQ(position.y, box.y + box.height * 0.5f + info.height * 0.5f);
  badge->SetPosition(*label, Location::BottomLeft, KVX::PivotPreset::MiddleCenter, {3, 4});
  // The offset is added as given, even at a left or bottom location: (3, 4) still moves the badge
  // right and up.
  EXPECT_FLOAT_EQ(badge->GetTransform()->LocalPosition().x,
                  3 + box.x + box.width * 0.5f - info.width * 0.5f);
  EXPECT_FLOAT_EQ(badge->GetTransform()->LocalPosition().y,
                  4 + box.y + box.height * 0.5f - info.height * 0.5f);
}

}  // namespace
