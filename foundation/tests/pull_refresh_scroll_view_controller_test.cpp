/*
 * Drives a pull-to-refresh list by sending it drag events and placing its content by hand, then
 * checks which callbacks ran and where the content is held. Where the content lies at release
 * decides the outcome: past the refresh stop point it refreshes, past the append point a paging
 * list appends, and otherwise the drag just ends. While a refresh or an append is running, the
 * scroll view is off and the content is kept at a stop position until the matching stop call. The
 * last test destroys the list from inside its callbacks.
 */
#include "foundation/ui/pull_refresh_scroll_view_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "testing/frame_driver.h"

namespace {

// Adds paging to the controller: a release past the append position starts an append in place of
// the plain end of the drag. Paging is off by default, so the same fixture also serves a list that
// does not page.
class PagingList : public PullRefreshScrollViewController {
 public:
  bool pages = false;
  bool CanAppendScrollPosition() const override {
    return pages && ContentPosition().y > _appendRequestPos.y;
  }
  void OnEndDragWithoutRefresh() override {
    if (CanAppendScrollPosition()) {
      // The hold comes before the callback because the callback may destroy the list; after Run
      // nothing of this object is touched.
      HoldForAppend();
      Run(_appendScrollCallback);
      return;
    }
    Run(_endDragScrollCallback);
  }
};

class PullRefreshListTest : public ::testing::Test {
 protected:
  static constexpr float kIndicator = 120.0f;

  void SetUp() override {
    eng::TemplateRegistry::Register("PullCell", [] {
      eng::SceneObject* cell = eng::SceneObject::Create("PullCell");
      // Thirty cells of 100 make 3000 of content in a view 800 high, so the list can scroll by
      // 2200.
      cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
      cell->AddComponent<InfinityCell>();
      return cell;
    });
    canvas_ = eng::SceneObject::Create("Canvas");
    canvas_->AddComponent<eng::LayoutRect>();
    canvas_->AddComponent<eng::Canvas>();
    eng::SceneObject* object = eng::SceneObject::Create("List", canvas_);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 800});
    object->AddComponent<eng::ScrollView>();
    view_ = object->AddComponent<InfinityScrollView>();
    view_->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
    view_->m_Prefabs = {
        std::make_shared<eng::ObjectTemplate>("Assets/UI/PullCell.prefab", "PullCell")};
    list_ = object->AddComponent<PagingList>();
    eng::SceneObject* indicator = eng::SceneObject::Create("RefreshIndicator", object);
    list_->_refreshIndicator = indicator->AddComponent<eng::LayoutRect>();
    // The indicator's height sets how far the content is held down during a refresh: a height of
    // 120 puts the stop position at −120.
    list_->_refreshIndicator->SetSizeDelta({10, kIndicator});
    list_->SetDataCount(30);
    list_->ReLoadData(true);
    driver_.Tick(2);
  }

  // From the screen's middle by dy screen pixels (negative: the finger moves down), leaving the
  // content at contentY.
  void Drag(float dy, float contentY) {
    // Each event may run a callback that destroys the list, so this pointer is asked before list_
    // is used again.
    const eng::ObjPtr<PagingList> alive(list_);
    eng::PointerEventData data;
    data.position = {540, 960};
    list_->OnBeginDrag(data);
    if (!alive) return;
    // The events go straight to the controller, so the content is put where a real drag would have
    // left it before OnDrag looks at it.
    list_->GetContentsRectTransform()->SetAnchoredPosition({0, contentY});
    data.position = {540, 960 + dy};
    list_->OnDrag(data);
    if (!alive) return;
    // A second move at the same place shows whether the ready callback is wrongly repeated within
    // one drag.
    list_->OnDrag(data);
    if (!alive) return;
    list_->OnEndDrag(data);
  }
  float ContentY() const { return list_->GetContentsRectTransform()->AnchoredPosition().y; }

  testing_support::FrameDriver driver_;
  eng::SceneObject* canvas_ = nullptr;
  InfinityScrollView* view_ = nullptr;
  PagingList* list_ = nullptr;
};

TEST_F(PullRefreshListTest, APullPastTheTopRefreshesAndHoldsTheContentUntilTheRefreshStops) {
  std::vector<std::string> calls;
  list_->RefreshScrollCallback([&] { calls.push_back("refresh"); });
  list_->RefreshReadyCallback([&] { calls.push_back("ready"); });
  list_->EndDragScrollCallback([&] { calls.push_back("end"); });
  list_->BeginDragScrollCallback([&] { calls.push_back("begin"); });
  const float stop = list_->GetRefreshStopPos().y;
  EXPECT_FLOAT_EQ(stop, -kIndicator);

  // The content is let go at −110, not yet past the stop point at −120, so the drag merely ends.
  Drag(-100, stop + 10.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}))
      << "released short of the stop point";
  calls.clear();

  // At −160 the content is past the stop point. The refresh callback runs in place of the end-drag
  // callback, so no "end" is logged.
  Drag(-300, stop - 40.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "ready", "refresh"}))
      << "ready once per drag";
  EXPECT_TRUE(list_->IsRefreshing());
  EXPECT_FALSE(view_->Scroll()->Enabled()) << "the list is held still while it refreshes";
  driver_.Tick(2);
  // Let go at −160, the content has been brought back to the stop position at −120.
  EXPECT_FLOAT_EQ(ContentY(), stop);

  list_->StopRefreshing();
  EXPECT_TRUE(view_->Scroll()->Enabled());
  // Moved by hand to the top; a hold that was still active would pull it back to −120 during the
  // next frames.
  list_->GetContentsRectTransform()->SetAnchoredPosition({0, 0});
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(ContentY(), 0.0f) << "nothing holds the content any more";
}

TEST_F(PullRefreshListTest, APushPastTheEndAppendsOnlyWhereTheListPages) {
  std::vector<std::string> calls;
  list_->AppendScrollCallback([&] { calls.push_back("append"); });
  list_->EndDragScrollCallback([&] { calls.push_back("end"); });
  const float pastEnd = list_->GetAppendRequestPos().y + 5.0f;
  // The append point is the content's height less the view's: 3000 − 800 = 2200, so both drags
  // below let go at 2205.
  EXPECT_FLOAT_EQ(list_->GetAppendRequestPos().y, 30 * 100.0f - 800.0f);

  Drag(300, pastEnd);
  EXPECT_EQ(calls, std::vector<std::string>{"end"})
      << "a list that does not page only ends the drag";
  calls.clear();

  list_->pages = true;
  Drag(300, pastEnd);
  EXPECT_EQ(calls, std::vector<std::string>{"append"});
  EXPECT_TRUE(list_->IsAppending());
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(ContentY(), list_->GetAppendStopPos().y);
  list_->StopAppending();
  EXPECT_FALSE(list_->IsAppending());
  EXPECT_TRUE(view_->Scroll()->Enabled());
}

// Each callback may destroy the list: the controller stops there.
TEST_F(PullRefreshListTest, AListDestroyedByItsOwnCallbacksStopsThere) {
  struct Case {
    const char* name;
    float dy;
    bool pages;
    // Registers the function that destroys the list under the callback this case is about.
    std::function<void(PagingList&, std::function<void()>)> arm;
  };
  const Case cases[] = {
      {"a begin-drag listener", -300, false,
       [](PagingList& l, std::function<void()> kill) {
         // Listeners add up and run in the order they were added, so the first one destroys the
         // list before the second would be reached.
         l.BeginDragScrollCallback(kill);
         l.BeginDragScrollCallback(
             [] { ADD_FAILURE() << "a later listener heard a destroyed list"; });
       }},
      {"the refresh-ready callback", -300, false,
       [](PagingList& l, std::function<void()> kill) { l.RefreshReadyCallback(kill); }},
      {"the refresh callback", -300, false,
       [](PagingList& l, std::function<void()> kill) { l.RefreshScrollCallback(kill); }},
      {"the end-drag callback", -100, false,
       [](PagingList& l, std::function<void()> kill) { l.EndDragScrollCallback(kill); }},
      {"the append callback", 300, true,
       [](PagingList& l, std::function<void()> kill) { l.AppendScrollCallback(kill); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds a new list for this case, because the case before destroyed its own; list_ then
    // points at the new one.
    SetUp();
    const eng::ObjPtr<PagingList> alive(list_);
    list_->pages = c.pages;
    eng::SceneObject* object = list_->GetSceneObject();
    // Captures the scene object itself, so the callback does not go through list_. The destruction
    // is immediate and happens while the controller's own call is still running.
    c.arm(*list_, [object] { eng::DestroyImmediate(object); });
    // Picks the place that leads to the armed callback: 2205 for an append, −160 for a refresh and
    // −110 for a plain end of the drag.
    const float to = c.dy > 0 ? list_->GetAppendRequestPos().y + 5.0f
                              : (c.dy < -200 ? list_->GetRefreshStopPos().y - 40.0f
                                             : list_->GetRefreshStopPos().y + 10.0f);
    Drag(c.dy, to);
    EXPECT_FALSE(alive.IsAlive());
    // Further frames show that no hold left over from the drag still reaches for the destroyed
    // list.
    driver_.Tick(2);
  }
}

}  // namespace
