// Nested scroll areas: a vertical list on a horizontally paged container. Sideways drags on
// the list page the container and leave the list where it is; drags along the list scroll only
// the list; without the component the container never sees a drag that starts on the list.
#include "ui/kit/manager_ui_scroll_conflict.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace manager_ui_scroll_conflict_test {

using Corvel::UIKit::Manager_UI_Scroll_Conflict;

class ScrollConflictTest : public ::testing::Test {
 public:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    Build();
  }
  void TearDown() override {
    if (canvas_) eng::DestroyImmediate(canvas_->GetSceneObject());
  }
  void Build() {
    canvas_ = ui_test_tree::OverlayCanvas("Canvas");
    // Three pages side by side, the first one in view.
    pagesView_ = ui_test_tree::Rect(canvas_->GetSceneObject(), "Pages", {0, 0}, {0, 0},
                                    {0.5f, 0.5f}, {500, 1000}, {400, 800});
    pagesView_->GetSceneObject()->AddComponent<eng::Image>();
    pages_ = pagesView_->GetSceneObject()->AddComponent<eng::ScrollView>();
    pagesContent_ = ui_test_tree::Rect(pagesView_->GetSceneObject(), "PagesContent", {0, 0}, {0, 1},
                                       {0, 0.5f}, {0, 0}, {1200, 0});
    pages_->SetContent(pagesContent_);
    pages_->SetVertical(false);
    // The first page: a list 2000 high in an 800-high view.
    listView_ = ui_test_tree::Rect(pagesContent_->GetSceneObject(), "List", {0, 0}, {0, 1},
                                   {0, 0.5f}, {0, 0}, {400, 0});
    listView_->GetSceneObject()->AddComponent<eng::Image>();
    list_ = listView_->GetSceneObject()->AddComponent<eng::ScrollView>();
    listContent_ = ui_test_tree::Rect(listView_->GetSceneObject(), "ListContent", {0, 1}, {1, 1},
                                      {0.5f, 1}, {0, 0}, {0, 2000});
    list_->SetContent(listContent_);
    list_->SetHorizontal(false);
    driver_.Tick();
  }

  Manager_UI_Scroll_Conflict* Conflict() {
    auto* conflict = listView_->GetSceneObject()->AddComponent<Manager_UI_Scroll_Conflict>();
    conflict->SetParentScrollRect(pages_);
    return conflict;
  }
  float PagesX() const { return pagesContent_->AnchoredPosition().x; }
  float ListY() const { return listContent_->AnchoredPosition().y; }

  testing_support::FrameDriver driver_{0.02};
  eng::Canvas* canvas_ = nullptr;
  eng::LayoutRect* pagesView_ = nullptr;
  eng::LayoutRect* pagesContent_ = nullptr;
  eng::ScrollView* pages_ = nullptr;
  eng::LayoutRect* listView_ = nullptr;
  eng::LayoutRect* listContent_ = nullptr;
  eng::ScrollView* list_ = nullptr;
};

TEST_F(ScrollConflictTest, EachDragGoesToTheAreaThatScrollsAlongIt) {
  ui_test_tree::Drag(driver_, {500, 1000}, {500, 1000});  // no move: nobody drags
  ASSERT_EQ(PagesX(), 0.0f);

  // Without the component the list takes the sideways drag and cannot move along it.
  ui_test_tree::Drag(driver_, {600, 1000}, {400, 1010});
  EXPECT_EQ(PagesX(), 0.0f);

  driver_.Tick(100);  // the list settles
  const float listY = ListY();
  Manager_UI_Scroll_Conflict* conflict = Conflict();
  ui_test_tree::Drag(driver_, {600, 1000}, {400, 1010});
  EXPECT_LT(PagesX(), -150.0f) << "the sideways drag pages the container";
  EXPECT_EQ(ListY(), listY) << "and leaves the list where it was";
  EXPECT_FALSE(conflict->IsRoutingToParent());
  EXPECT_TRUE(list_->Enabled()) << "the list takes drags again after the release";

  pages_->StopMovement();
  const float pagesX = PagesX();
  ui_test_tree::Drag(driver_, {500, 900}, {510, 1200});  // up along the list
  EXPECT_GT(ListY(), 200.0f);
  EXPECT_EQ(PagesX(), pagesX);
}

TEST_F(ScrollConflictTest, AnAreaDestroyedFromInsideARoutedDragEndsIt) {
  struct Case {
    const char* name;
    std::function<eng::SceneObject*(ScrollConflictTest&)> victim;
  };
  const Case cases[] = {
      {"the list holding the component",
       [](ScrollConflictTest& t) { return t.listView_->GetSceneObject(); }},
      {"the parent area", [](ScrollConflictTest& t) { return t.pagesView_->GetSceneObject(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    Build();
    Conflict();
    eng::ObjPtr<eng::SceneObject> victim(c.victim(*this));
    pages_->OnValueChanged().AddListener([victim](eng::Vector2) {
      if (victim) eng::DestroyImmediate(victim.Get());
    });
    ui_test_tree::Drag(driver_, {600, 1000}, {400, 1010});
    EXPECT_FALSE(victim.IsAlive());
    driver_.Tick(5);
  }
}

}  // namespace manager_ui_scroll_conflict_test
