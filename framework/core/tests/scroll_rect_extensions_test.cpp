#include "framework/core/extensions/scroll_rect_extensions.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace {

namespace SRE = KVX::ScrollRectExtensions;
using Movement = eng::ScrollView::MovementType;

eng::LayoutRect* MakeRect(const char* name, eng::Vector2 size, eng::Vector2 position,
                          eng::Transform* parent) {
  auto* rect = eng::SceneObject::Create(name)->AddComponent<eng::LayoutRect>();
  if (parent) rect->SetParent(parent, false);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// A 200 x 200 view centred on the world origin whose content (centred, 200 x 1000, or
// 1000 x 1000 for two-way scrolling) holds one 100 x 50 item at (30, -300).
class ScrollRectExtensionsTest : public ::testing::Test {
 protected:
  void Build(bool horizontal, bool vertical, Movement movement,
             eng::Vector2 contentSize = {200.0f, 1000.0f}) {
    viewRect_ = MakeRect("View", {200.0f, 200.0f}, {0.0f, 0.0f}, nullptr);
    view_ = viewRect_->GetSceneObject()->AddComponent<eng::ScrollView>();
    content_ = MakeRect("Content", contentSize, {0.0f, 0.0f}, viewRect_);
    item_ = MakeRect("Item", {100.0f, 50.0f}, {30.0f, -300.0f}, content_);
    view_->SetContent(content_);
    view_->SetHorizontal(horizontal);
    view_->SetVertical(vertical);
    view_->SetMovementType(movement);
  }

  testing_support::FrameDriver driver_;
  eng::LayoutRect* viewRect_ = nullptr;
  eng::ScrollView* view_ = nullptr;
  eng::LayoutRect* content_ = nullptr;
  eng::LayoutRect* item_ = nullptr;
};

// Content anchored position = (c - i - size / 2), c = (0, 0), i = the item's point: only the
// axes the view scrolls along move, both when it scrolls along both or neither.
TEST_F(ScrollRectExtensionsTest, AutoPositionMovesTheContentAlongTheScrollingAxes) {
  struct Case {
    const char* name;
    bool horizontal, vertical, center;
    eng::Vector2 offset, expected;
  } cases[] = {
      {"both", true, true, false, {0, 0}, {-80.0f, 275.0f}},
      {"neither", false, false, false, {0, 0}, {-80.0f, 275.0f}},
      {"vertical only", false, true, false, {0, 0}, {0.0f, 275.0f}},
      {"horizontal only", true, false, false, {0, 0}, {-80.0f, 0.0f}},
      {"offset", true, true, false, {10.0f, 20.0f}, {-90.0f, 255.0f}},
      {"centred on the viewport", true, true, true, {0, 0}, {-130.0f, 200.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FrameDriver::ResetWorld();
    Build(c.horizontal, c.vertical, Movement::Unrestricted);
    const eng::Vector2 result = SRE::AutoPositionToItem(*view_, *item_, c.offset, c.center);
    EXPECT_NEAR(result.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(result.y, c.expected.y, 1e-3f);
    EXPECT_EQ(content_->AnchoredPosition(), result);
  }
}

TEST_F(ScrollRectExtensionsTest, AutoPositionOfARestrictedViewClampsTheNormalizedPosition) {
  Build(false, true, Movement::Clamped);
  item_->SetAnchoredPosition({0.0f, -2000.0f});
  // Unclamped the content would stand at y 1975, past its bottom end: clamped to 0, its bottom
  // edge meets the view's, at y -100 + 500.
  const eng::Vector2 result = SRE::AutoPositionToItem(*view_, *item_, {0.0f, 0.0f}, false);
  EXPECT_NEAR(result.x, 0.0f, 1e-3f);
  EXPECT_NEAR(result.y, 400.0f, 1e-3f);
  EXPECT_NEAR(view_->VerticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(ScrollRectExtensionsTest, AutoPositionWithoutArgumentsUsesNoOffsetAndTheItemSize) {
  Build(false, true, Movement::Unrestricted);
  SRE::AutoPositionToItem(*view_, *item_);
  EXPECT_NEAR(content_->AnchoredPosition().y, 275.0f, 1e-3f);
}

TEST_F(ScrollRectExtensionsTest, AutoPositionToItselfLogsAndReturnsZero) {
  Build(true, true, Movement::Unrestricted);
  content_->SetAnchoredPosition({5.0f, 6.0f});
  eng::LogCapture log;
  EXPECT_EQ(SRE::AutoPositionToItem(*view_, *viewRect_, {0, 0}, false), eng::Vector2(0.0f, 0.0f));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "You can not auto position the scroll rect to itself!\nScroll Rect: "
                           "View\nTarget Item:D View"));
  EXPECT_EQ(content_->AnchoredPosition(), eng::Vector2(5.0f, 6.0f));
}

TEST_F(ScrollRectExtensionsTest, AutoPositionToAForeignItemLogsAndGoesOn) {
  Build(false, true, Movement::Unrestricted);
  eng::LayoutRect* stranger = MakeRect("Stranger", {100.0f, 50.0f}, {0.0f, -100.0f}, nullptr);
  eng::LogCapture log;
  const eng::Vector2 result = SRE::AutoPositionToItem(*view_, *stranger, {0, 0}, false);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "You can not auto position the scroll rect (View) to an item (Stranger) "
                           "that is not a child of the scroll rect."));
  EXPECT_NEAR(result.y, 75.0f, 1e-3f);
}

TEST_F(ScrollRectExtensionsTest, VisibilityNeedsAStrictOverlapWithTheViewItself) {
  Build(false, true, Movement::Unrestricted);
  // A small viewport must not matter: the view's own rectangle counts.
  view_->SetViewport(MakeRect("Viewport", {10.0f, 10.0f}, {0.0f, 0.0f}, viewRect_));
  eng::LayoutRect* probe = MakeRect("Probe", {50.0f, 50.0f}, {0.0f, 0.0f}, viewRect_);
  struct Case {
    eng::Vector2 position;
    bool visible;
  } cases[] = {
      {{125.0f, 0.0f}, false},  {{-125.0f, 0.0f}, false}, {{0.0f, 125.0f}, false},
      {{0.0f, -125.0f}, false}, {{124.0f, 0.0f}, true},   {{0.0f, -124.0f}, true},
      {{90.0f, 90.0f}, true},   {{200.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
    probe->SetAnchoredPosition(c.position);
    EXPECT_EQ(SRE::isItemVisible(*view_, *probe), c.visible);
  }
}

TEST_F(ScrollRectExtensionsTest, VisibilityOfItselfOrAForeignItem) {
  Build(false, true, Movement::Unrestricted);
  eng::LogCapture log;
  EXPECT_TRUE(SRE::isItemVisible(*view_, *viewRect_));
  EXPECT_TRUE(log.Contains(
      eng::LogLevel::Warning,
      "Scroll rect checking visibility of itself!\nScroll Rect: View\nTarget Item:D View"));
  eng::LayoutRect* stranger = MakeRect("Stranger", {50.0f, 50.0f}, {0.0f, 0.0f}, nullptr);
  EXPECT_FALSE(SRE::isItemVisible(*view_, *stranger)) << "overlapping, but not a child";
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "You can not check for visibility of an item (Stranger) that is not a "
                           "child of the scroll rect (View)."));
}

TEST_F(ScrollRectExtensionsTest, ResetsMoveOnlyWhenNotAlreadyAtTheEdge) {
  Build(false, true, Movement::Elastic);
  view_->SetVerticalNormalizedPosition(0.3f);
  SRE::ResetToBottom(*view_);
  EXPECT_NEAR(view_->VerticalNormalizedPosition(), 0.0f, 1e-5f);
  EXPECT_NEAR(content_->AnchoredPosition().y, 400.0f, 1e-3f);
  SRE::ResetToTop(*view_);
  EXPECT_NEAR(view_->VerticalNormalizedPosition(), 1.0f, 1e-5f);
  EXPECT_NEAR(content_->AnchoredPosition().y, -400.0f, 1e-3f);

  // An elastic overshoot past the top (position 1.125) is left alone.
  content_->SetAnchoredPosition({0.0f, -500.0f});
  ASSERT_NEAR(view_->VerticalNormalizedPosition(), 1.125f, 1e-5f);
  SRE::ResetToTop(*view_);
  EXPECT_EQ(content_->AnchoredPosition(), eng::Vector2(0.0f, -500.0f));
  // Below the bottom (-0.125): |p| is not 0, so the bottom reset moves it back.
  content_->SetAnchoredPosition({0.0f, 500.0f});
  SRE::ResetToBottom(*view_);
  EXPECT_NEAR(content_->AnchoredPosition().y, 400.0f, 1e-3f);
}

TEST_F(ScrollRectExtensionsTest, HorizontalResetsAndBothCorners) {
  Build(true, true, Movement::Elastic, {1000.0f, 1000.0f});
  SRE::ResetToLeft(*view_);
  EXPECT_NEAR(view_->HorizontalNormalizedPosition(), 0.0f, 1e-5f);
  EXPECT_NEAR(content_->AnchoredPosition().x, 400.0f, 1e-3f);
  SRE::ResetToRight(*view_);
  EXPECT_NEAR(view_->HorizontalNormalizedPosition(), 1.0f, 1e-5f);
  EXPECT_NEAR(content_->AnchoredPosition().x, -400.0f, 1e-3f);
  // An overshoot past the right end is left alone, as at the top.
  content_->SetAnchoredPosition({-500.0f, 0.0f});
  SRE::ResetToRight(*view_);
  EXPECT_EQ(content_->AnchoredPosition(), eng::Vector2(-500.0f, 0.0f));

  SRE::ResetToBeginning(*view_);
  EXPECT_NEAR(content_->AnchoredPosition().x, 400.0f, 1e-3f);
  EXPECT_NEAR(content_->AnchoredPosition().y, -400.0f, 1e-3f);
  SRE::ResetToEnd(*view_);
  EXPECT_NEAR(content_->AnchoredPosition().x, -400.0f, 1e-3f);
  EXPECT_NEAR(content_->AnchoredPosition().y, 400.0f, 1e-3f);
}

}  // namespace
