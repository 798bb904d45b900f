// A relay beside a scroll view hears a finger's drag while the view still scrolls with it; a
// tap tells it nothing; a listener may destroy the relay's object in the middle of the drag.
#include "engine/ui/drag_event_relay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

using eng::Vector2;

// The relay shares its object with the scroll view, so both are candidates for the same drag. The
// log keeps the order of the events and endAt the last position.
class DragEventRelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    view = ui_test_tree::Rect(canvas->GetSceneObject(), "View", {0, 0}, {0, 0}, {0.5f, 0.5f},
                              {500, 1000}, {400, 800});
    view->GetSceneObject()->AddComponent<eng::Image>();
    scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
    // Hangs from the view's top edge and is 2000 tall in a view 800 tall, which leaves 1200 units
    // to scroll.
    content = ui_test_tree::Rect(view->GetSceneObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1},
                                 {0, 0}, {0, 2000});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Without inertia the content's offset comes from the finger alone.
    scroll->SetInertia(false);
    relay = view->GetSceneObject()->AddComponent<eng::DragEventRelay>();
    relay->OnBeginDragEvent().AddListener(rt::Delegate<void(eng::PointerEventData&)>(
        [this](eng::PointerEventData&) { log.push_back("begin"); }));
    relay->OnDragEvent().AddListener(rt::Delegate<void(eng::PointerEventData&)>(
        [this](eng::PointerEventData&) { log.push_back("drag"); }));
    relay->OnEndDragEvent().AddListener(
        rt::Delegate<void(eng::PointerEventData&)>([this](eng::PointerEventData& data) {
          log.push_back("end");
          endAt = data.position;
        }));
    driver.Tick();
  }

  testing_support::FrameDriver driver{0.02};
  eng::LayoutRect* view = nullptr;
  eng::LayoutRect* content = nullptr;
  eng::ScrollView* scroll = nullptr;
  eng::DragEventRelay* relay = nullptr;
  std::vector<std::string> log;
  Vector2 endAt;
};

TEST_F(DragEventRelayTest, ADragBesideAScrollViewIsHeardAndStillScrolls) {
  // Moves the finger 300 pixels up, inside the view's span from y 600 to 1400.
  ui_test_tree::Drag(driver, {500, 1000}, {500, 1300}, 3);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "begin");
  EXPECT_EQ(log.back(), "end");
  EXPECT_NE(std::find(log.begin(), log.end(), "drag"), log.end());
  EXPECT_EQ(std::count(log.begin(), log.end(), "begin"), 1);
  EXPECT_EQ(endAt, (Vector2{500, 1300}));
  // The bound is well under the 300 travelled, leaving room for movement spent before the drag
  // begins.
  EXPECT_GT(content->AnchoredPosition().y, 100.0f) << "the view scrolled with the finger";
}

TEST_F(DragEventRelayTest, ATapIsNoDrag) {
  ui_test_tree::Tap(driver, {500, 1000});
  EXPECT_TRUE(log.empty());
}

TEST_F(DragEventRelayTest, AListenerMayDestroyTheRelaysObject) {
  // A handle rather than a raw pointer, so it can be asked after the destruction whether the
  // object lives.
  const eng::ObjPtr<eng::SceneObject> object(view->GetSceneObject());
  // Added after the fixture's logging listener, which is why "begin" is still written.
  relay->OnBeginDragEvent().AddListener(rt::Delegate<void(eng::PointerEventData&)>(
      [object](eng::PointerEventData&) { eng::DestroyImmediate(object.Get()); }));
  ui_test_tree::Drag(driver, {500, 1000}, {500, 1300}, 3);
  EXPECT_FALSE(object.IsAlive());
  // The finger goes on moving and lifts, but neither "drag" nor "end" may reach the destroyed
  // relay.
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

}  // namespace
