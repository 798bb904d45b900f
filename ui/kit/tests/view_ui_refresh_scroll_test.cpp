// Pull-to-refresh: the indicator made above the content on a pull past the first item, the
// drag signal telling whether the pull is deep enough, the hold on letting go, and Release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/view_ui_refresh_scroll.h"

namespace view_ui_refresh_scroll_test {

using Corvel::UI::Component::RefreshScrollDirection;
using Corvel::UI::Component::View_UI_Refresh_Scroll;

class RefreshScrollTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-indicator", "Refresh_Indicator", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Refresh_Indicator");
      object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0},
                                                         {400, 100});
      return object;
    });
    Template("g-end", "Refresh_End_Indicator", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Refresh_End_Indicator");
      object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0},
                                                         {400, 100});
      return object;
    });
    Start();
    root_ = eng::SceneObject::Create("List");
    root_->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                      {0, 0}, {400, 800});
    scroll_ = root_->AddComponent<eng::ScrollView>();
    eng::SceneObject* viewport = eng::SceneObject::Create("Viewport", root_);
    auto* viewportRect = viewport->AddComponent<eng::LayoutRect>();
    viewportRect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    content_ = eng::SceneObject::Create("Content", viewport)->AddComponent<eng::LayoutRect>();
    content_->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 1000});
    scroll_->SetViewport(viewportRect);
    scroll_->SetContent(content_);
    scroll_->SetVertical(true);
    scroll_->SetHorizontal(false);
    scroll_->SetMovementType(eng::ScrollView::MovementType::Clamped);
    refresh_ = root_->AddComponent<View_UI_Refresh_Scroll>();
    refresh_->BeginIndicatorGuid = "g-indicator";
    refresh_->OnHoldBeginIndicator().AddListener([this] { events_.push_back("hold"); });
    refresh_->OnBeginDrag().AddListener([this] { events_.push_back("begin"); });
    refresh_->OnEndDrag().AddListener([this] { events_.push_back("end"); });
    refresh_->OnDrag().AddListener(
        [this](bool deep) { events_.push_back(deep ? "drag:deep" : "drag"); });
    driver_.Tick();  // starts
  }
  // One drag of the content by dy, through the three drag steps.
  void Pull(float dy) {
    eng::PointerEventData data;
    data.delta = {0, dy};
    refresh_->OnBeginDrag(data);
    content_->SetAnchoredPosition({0, content_->AnchoredPosition().y + dy});
    refresh_->OnDrag(data);
    refresh_->OnEndDrag(data);
  }

  eng::SceneObject* root_ = nullptr;
  eng::ScrollView* scroll_ = nullptr;
  eng::LayoutRect* content_ = nullptr;
  View_UI_Refresh_Scroll* refresh_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(RefreshScrollTest, APullPastTheFirstItemDeepEnoughHoldsUntilReleased) {
  EXPECT_EQ(scroll_->GetMovementType(), eng::ScrollView::MovementType::Elastic);
  EXPECT_EQ(refresh_->Direction(), RefreshScrollDirection::TopToBottom);
  EXPECT_TRUE(refresh_->CanUseIndicator());

  Pull(-60);  // not deep enough: the indicator (100 high) is only partly in view
  ASSERT_NE(refresh_->BeginIndicator(), nullptr);
  EXPECT_EQ(refresh_->BeginIndicator()->GetSceneObject()->Parent(), content_->GetSceneObject());
  EXPECT_EQ(events_, (std::vector<std::string>{"begin", "drag", "end"}));
  EXPECT_FALSE(refresh_->IsHolding());

  content_->SetAnchoredPosition({0, 0});
  events_.clear();
  Pull(-150);
  EXPECT_EQ(events_, (std::vector<std::string>{"begin", "drag:deep", "hold", "end"}));
  EXPECT_TRUE(refresh_->IsHolding());
  EXPECT_FALSE(scroll_->Enabled());
  driver_.Tick(3);
  EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, -150.0f);  // held where it was let go
  refresh_->Release();
  EXPECT_FALSE(refresh_->IsHolding());
  EXPECT_TRUE(scroll_->Enabled());

  // The indicator is made once and kept.
  eng::LayoutRect* indicator = refresh_->BeginIndicator();
  content_->SetAnchoredPosition({0, 0});
  Pull(-150);
  EXPECT_EQ(refresh_->BeginIndicator(), indicator);
  EXPECT_EQ(content_->GetSceneObject()->ChildCount(), 1);
}

TEST_F(RefreshScrollTest, APushTowardsTheEndOrAReversedListNeedsNoBeginIndicator) {
  Pull(+150);
  EXPECT_EQ(refresh_->BeginIndicator(), nullptr);
  EXPECT_FALSE(refresh_->IsHolding());

  eng::SceneObject* other = eng::SceneObject::Create("Other");
  other->SetActive(false);
  other->AddComponent<eng::LayoutRect>();
  other->AddComponent<eng::ScrollView>()->SetVertical(true);
  other->AddComponent<View_UI_Refresh_Scroll>()->Reverse = true;
  other->SetActive(true);
  driver_.Tick();
  EXPECT_EQ(other->GetComponent<View_UI_Refresh_Scroll>()->Direction(),
            RefreshScrollDirection::BottomToTop);
  EXPECT_FALSE(other->GetComponent<View_UI_Refresh_Scroll>()->CanUseIndicator());  // no content
}

TEST_F(RefreshScrollTest, ADragFromTheMiddleOrWithOneScrollDirectionTooManyOrFewUsesNoIndicator) {
  content_->SetAnchoredPosition({0, 100});  // scrolled 100 into the list
  Pull(-50);
  EXPECT_EQ(refresh_->BeginIndicator(), nullptr);

  struct Case {
    bool vertical, horizontal;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.vertical) + std::to_string(c.horizontal));
    scroll_->SetVertical(c.vertical);
    scroll_->SetHorizontal(c.horizontal);
    content_->SetAnchoredPosition({0, 0});
    events_.clear();
    Pull(-150);
    EXPECT_FALSE(refresh_->CanUseIndicator());
    EXPECT_EQ(refresh_->BeginIndicator(), nullptr);
    EXPECT_EQ(events_, (std::vector<std::string>{"begin", "drag", "end"}));  // only the drag events
    EXPECT_FALSE(refresh_->IsHolding());
  }
}

TEST_F(RefreshScrollTest,
       ShortContentPreparesTheIndicatorOfTheEdgeDraggedAwayFromTheBeginOneFirst) {
  refresh_->UseEndIndicator = true;
  refresh_->EndIndicatorGuid = "g-end";
  content_->SetSizeDelta({400, 500});  // both edges inside the view
  Pull(-150);
  EXPECT_NE(refresh_->BeginIndicator(), nullptr);
  EXPECT_EQ(refresh_->EndIndicator(), nullptr);
  refresh_->Release();
  content_->SetAnchoredPosition({0, 0});
  events_.clear();
  refresh_->OnHoldEndIndicator().AddListener([this] { events_.push_back("hold:end"); });
  Pull(+450);
  ASSERT_NE(refresh_->EndIndicator(), nullptr);
  EXPECT_EQ(refresh_->EndIndicator()->AnchorMin(), (eng::Vector2{0.5f, 0}));
  EXPECT_EQ(refresh_->EndIndicator()->Pivot(), (eng::Vector2{0.5f, 1}));
  EXPECT_EQ(events_, (std::vector<std::string>{"begin", "drag:deep", "hold:end", "end"}));
}

TEST_F(RefreshScrollTest, AnIndicatorUnderALayoutGroupIsIgnoredByItAndSitsAboveTheContent) {
  content_->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  Pull(-150);
  eng::LayoutRect* indicator = refresh_->BeginIndicator();
  ASSERT_NE(indicator, nullptr);
  auto* element = indicator->GetComponent<eng::LayoutElement>();
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->IgnoreLayout());
  EXPECT_EQ(indicator->AnchorMin(), (eng::Vector2{0.5f, 1}));
  EXPECT_EQ(indicator->AnchorMax(), (eng::Vector2{0.5f, 1}));
  EXPECT_EQ(indicator->Pivot(), (eng::Vector2{0.5f, 0}));
  EXPECT_EQ(indicator->AnchoredPosition(), (eng::Vector2{0, 0}));
}

TEST_F(RefreshScrollTest, AMovedViewportIsMeasuredAgainOnlyWhenAsked) {
  eng::LayoutRect::Of(root_)->SetAnchoredPosition({0, 300});
  Pull(-150);
  EXPECT_FALSE(refresh_->IsHolding());  // measured against where the view was
  content_->SetAnchoredPosition({0, 0});
  refresh_->UpdateViewPortRect();
  Pull(-150);
  EXPECT_TRUE(refresh_->IsHolding());
}

TEST_F(RefreshScrollTest, AHoldListenerThatDestroysTheListEndsTheDragSafely) {
  eng::ObjPtr<eng::SceneObject> list(root_);
  refresh_->OnHoldBeginIndicator().AddListener([&] { eng::DestroyImmediate(list); });
  Pull(-150);
  EXPECT_FALSE(list.IsAlive());
  EXPECT_EQ(events_, (std::vector<std::string>{"begin", "drag:deep", "hold"}));
}

}  // namespace view_ui_refresh_scroll_test
