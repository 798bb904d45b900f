// The scroll mover on a real scroll view: anchor targets, clamping, the glide and its cancels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "testing/frame_driver.h"
#include "ui/kit/scroll_ui_move.h"

namespace scroll_ui_move_test {

using Corvel::UI::Component::Scroll_UI_Move;

struct View {
  Scroll_UI_Move* mover = nullptr;
  eng::LayoutRect* content = nullptr;
  eng::SceneObject* contentObject = nullptr;
  std::vector<std::string> events;
};

// A vertical view viewHeight high over content contentHeight high, anchored and pivoted at
// the top.
void Build(View& view, float viewHeight, float contentHeight) {
  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll");
  scroll->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, 0}, {500, viewHeight});
  view.contentObject = eng::SceneObject::Create("Content", scroll);
  view.content = view.contentObject->AddComponent<eng::LayoutRect>();
  view.content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, contentHeight});
  auto* scrollView = scroll->AddComponent<eng::ScrollView>();
  scrollView->SetHorizontal(false);
  scrollView->SetContent(view.content);
  view.mover = scroll->AddComponent<Scroll_UI_Move>();
  View* self = &view;
  view.mover->OnStartMove().AddListener([self] { self->events.push_back("start"); });
  view.mover->OnCompleteMove().AddListener([self] { self->events.push_back("complete"); });
  view.mover->OnCancelMove().AddListener([self] { self->events.push_back("cancel"); });
}

TEST(ScrollUiMoveTest, AnchorTargetsAreClampedIntoTheScrollRange) {
  struct Case {
    float viewHeight, contentHeight;
    const char* anchor;
    float expectedY;
  };
  const Case cases[] = {
      {400, 1000, "bottom", 600}, {400, 1000, "center", 300}, {400, 1000, "top", 0},
      {400, 300, "bottom", 0},    {400, 300, "center", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.anchor) + " " + std::to_string(c.contentHeight));
    testing_support::FrameDriver driver(0.1);
    View view;
    Build(view, c.viewHeight, c.contentHeight);
    const std::string anchor = c.anchor;
    if (anchor == "bottom") view.mover->MoveToBottom(false);
    if (anchor == "center") view.mover->MoveToCenter(false);
    if (anchor == "top") view.mover->MoveToTop(false);
    EXPECT_EQ(view.mover->TargetPosition().y, c.expectedY);
    driver.Tick();
    EXPECT_EQ(view.content->AnchoredPosition().y, c.expectedY);
    EXPECT_EQ(view.events, (std::vector<std::string>{"start", "complete"}));
  }
}

TEST(ScrollUiMoveTest, AGlideSlowsDownThenSnapsOntoTheTargetAndADragCancelsIt) {
  testing_support::FrameDriver driver(0.1);
  View view;
  Build(view, 400, 1000);
  view.mover->DecelerationRate = 5.0f;  // 5 × 400 / 1000 × 0.1: a fifth of the way each frame
  view.mover->MoveTo({0, 2000}, true, true);
  EXPECT_EQ(view.mover->TargetPosition().y, 600.0f);  // clamped to the bottom
  driver.Tick();
  EXPECT_NEAR(view.content->AnchoredPosition().y, 120.0f, 0.01f);
  driver.Tick();
  EXPECT_NEAR(view.content->AnchoredPosition().y, 216.0f, 0.01f);
  ASSERT_TRUE(driver.TickUntil([&] { return !view.mover->IsMoving(); }, 200));
  EXPECT_EQ(view.content->AnchoredPosition().y, 600.0f);
  EXPECT_EQ(view.events, (std::vector<std::string>{"start", "complete"}));

  view.events.clear();
  view.mover->MoveToTop(true);
  driver.Tick();
  const float dragged = view.content->AnchoredPosition().y;
  eng::PointerEventData drag;
  view.mover->OnDrag(drag);
  driver.Tick(3);
  EXPECT_EQ(view.content->AnchoredPosition().y, dragged);  // left where the drag caught it
  EXPECT_EQ(view.events, (std::vector<std::string>{"start", "cancel"}));
}

TEST(ScrollUiMoveTest, ARateOfOneOrMoreArrivesInOneFrameAndCancelCanComplete) {
  testing_support::FrameDriver driver(0.1);
  View view;
  Build(view, 400, 1000);
  view.mover->DecelerationRate = 100.0f;
  view.mover->MoveToBottom(true);
  driver.Tick();
  EXPECT_EQ(view.content->AnchoredPosition().y, 600.0f);
  driver.Tick();
  EXPECT_FALSE(view.mover->IsMoving());

  view.events.clear();
  view.mover->MoveToTop(true);
  view.mover->CancelMove(true);
  EXPECT_EQ(view.content->AnchoredPosition().y, 0.0f);
  EXPECT_EQ(view.events, (std::vector<std::string>{"start", "cancel", "complete"}));
}

TEST(ScrollUiMoveTest, MoveToRectBringsAChildToTheAnchorAndIgnoresOtherRects) {
  testing_support::FrameDriver driver(0.1);
  View view;
  Build(view, 400, 2000);
  eng::SceneObject* row = eng::SceneObject::Create("Row", view.contentObject);
  auto* rowRect = row->AddComponent<eng::LayoutRect>();
  rowRect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, -900}, {0, 100});
  view.mover->MoveToRect(rowRect, Scroll_UI_Move::MoveAnchor::Center, false);
  driver.Tick();
  // The row's centre (950 down) at the view's centre (200 down).
  EXPECT_NEAR(view.content->AnchoredPosition().y, 750.0f, 0.01f);

  view.events.clear();
  eng::SceneObject* outside = eng::SceneObject::Create("Outside");
  view.mover->MoveToRect(outside->AddComponent<eng::LayoutRect>(), Scroll_UI_Move::MoveAnchor::Top,
                         false);
  view.mover->MoveToRect(nullptr, Scroll_UI_Move::MoveAnchor::Top, false);
  EXPECT_TRUE(view.events.empty());
  EXPECT_FALSE(view.mover->IsMoving());
}

TEST(ScrollUiMoveTest, ShortContentClampsEveryTargetToTheTopAndTheStepsAreLogged) {
  testing_support::FrameDriver driver(0.1);
  View view;
  Build(view, 400, 300);
  for (float y : {-500.0f, 0.0f, 250.0f, 5000.0f}) {
    view.mover->MoveTo({0, y}, false, true);
    EXPECT_EQ(view.mover->TargetPosition().y, 0.0f);
  }
  driver.Tick();

  Build(view, 400, 1000);
  eng::LogCapture logs;
  view.mover->MoveToBottom(false);
  driver.Tick();
  view.mover->MoveToTop(true);
  view.mover->CancelMove(false);
  std::vector<std::string> lines;
  for (const eng::LogEntry& entry : logs.Entries()) {
    if (entry.message.rfind("Scroll_UI_Move.", 0) == 0) lines.push_back(entry.message);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Scroll_UI_Move.OnStartMove", "Scroll_UI_Move.OnCompleteMove",
                       "Scroll_UI_Move.OnStartMove", "Scroll_UI_Move.OnCancelMove"}));
}

TEST(ScrollUiMoveTest, ACompleteListenerMayDestroyTheView) {
  testing_support::FrameDriver driver(0.1);
  View view;
  Build(view, 400, 1000);
  eng::SceneObject* scroll = view.mover->GetSceneObject();
  view.mover->OnCompleteMove().AddListener([scroll] { eng::DestroyImmediate(scroll); });
  view.mover->OnCancelMove().AddListener([scroll] { eng::DestroyImmediate(scroll); });
  view.mover->MoveToBottom(true);
  view.mover->CancelMove(true);  // the cancel listener destroys it: nothing completes after
  EXPECT_EQ(view.events, (std::vector<std::string>{"start", "cancel"}));
  driver.Tick();
}

}  // namespace scroll_ui_move_test
