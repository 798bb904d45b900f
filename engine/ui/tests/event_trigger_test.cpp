/*
 * Checks how an event trigger runs its pointer listeners, how rectangles report size changes to
 * components, and how the drag threshold depends on screen density. The fixture gives the tests a
 * 1000 by 2000 screen, an event system, a canvas and one target to tap. Listeners and watchers
 * append to vectors that live outside the objects under test, so assertions can check order and
 * count, even after a callback has destroyed its own object.
 */
#include "engine/ui/event_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

using eng::EventTriggerType;
using eng::Vector2;

class EventTriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    eng::Screen::SetSize(1000, 2000);
    // 160 is the density at which the default drag threshold scales by 1; the threshold test
    // overrides it.
    eng::Screen::SetDpi(160);
    events = ui_test_tree::MakeEventSystem();
    canvas = ui_test_tree::OverlayCanvas("Canvas");
    eng::LayoutRect* rect = ui_test_tree::Rect(canvas->GetSceneObject(), "Target", {0, 0}, {0, 0},
                                               {0.5f, 0.5f}, {0, 0}, {200, 200});
    // Centred here at 200 by 200, the target spans x 400 to 600 and y 900 to 1100.
    rect->SetPosition(eng::Vector3(500, 1000, 0));
    rect->GetSceneObject()->AddComponent<eng::Image>();
    trigger = rect->GetSceneObject()->AddComponent<eng::EventTrigger>();
  }
  testing_support::FrameDriver driver;
  eng::EventSystem* events = nullptr;
  eng::Canvas* canvas = nullptr;
  eng::EventTrigger* trigger = nullptr;
  std::vector<std::string> log;
};

TEST_F(EventTriggerTest, ATapRunsTheEntriesOfEachPointerEventInOrder) {
  trigger->AddListener(EventTriggerType::PointerClick,
                       [&](eng::PointerEventData&) { log.push_back("click a"); });
  trigger->AddListener(EventTriggerType::PointerDown,
                       [&](eng::PointerEventData&) { log.push_back("down"); });
  trigger->AddListener(EventTriggerType::PointerClick,
                       [&](eng::PointerEventData&) { log.push_back("click b"); });
  // Fills the public list directly, without AddListener, so hand-built entries must dispatch as
  // well.
  trigger->triggers.push_back(
      {EventTriggerType::PointerUp, {[&](eng::PointerEventData&) { log.push_back("up"); }}});
  EXPECT_EQ(static_cast<int>(EventTriggerType::PointerClick), 4);
  ASSERT_EQ(trigger->triggers.size(), 3u);  // the second click listener joined the first entry

  ui_test_tree::Tap(driver, {500, 1000});
  // The order follows the events, not registration: "click a" was added first but runs third.
  // Registration order counts only within one event's entry.
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click a", "click b"}));

  log.clear();
  ui_test_tree::Tap(driver, {900, 1900});  // beside the target
  EXPECT_TRUE(log.empty());
}

TEST_F(EventTriggerTest, AListenerMayDestroyTheTriggerOrItsObject) {
  struct Case {
    const char* name;
    bool destroyObject;
  };
  // Destroying the object also takes its trigger with it, so both cases remove the listener list
  // while it is being walked.
  for (const Case& c : {Case{"trigger", false}, Case{"object", true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    auto* object = eng::SceneObject::Create("Doomed", canvas->GetSceneObject());
    auto* doomed = object->AddComponent<eng::EventTrigger>();
    doomed->AddListener(EventTriggerType::PointerClick,
                        [&, object, doomed](eng::PointerEventData&) {
                          log.push_back("first");
                          if (c.destroyObject) {
                            eng::DestroyImmediate(object);
                          } else {
                            eng::DestroyImmediate(doomed);
                          }
                        });
    doomed->AddListener(EventTriggerType::PointerClick,
                        [&](eng::PointerEventData&) { log.push_back("second"); });
    eng::PointerEventData data;
    // Called directly, so the object needs no rectangle, image or tap.
    doomed->OnPointerClick(data);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  }
}

// Records its rectangle's size each time it changes.
class SizeWatcher : public eng::Cloneable<SizeWatcher, eng::Behaviour>,
                    public eng::IRectSizeChangedHandler {
 public:
  void OnRectSizeChanged() override {
    // Needs sizes to be set before the first resize, since it is dereferenced unchecked.
    sizes->push_back(eng::LayoutRect::Of(GetSceneObject())->Size());
    // Must stay last: this destroys the watcher itself, so no member may be touched afterwards.
    if (destroyOnChange) eng::DestroyImmediate(GetSceneObject());
  }
  std::vector<Vector2>* sizes = nullptr;
  bool destroyOnChange = false;
};

TEST_F(EventTriggerTest, ARectangleTellsItsComponentsWhenItsSizeChanges) {
  eng::LayoutRect* parent = ui_test_tree::Centered(nullptr, "Parent", {0, 0}, {400, 200});
  eng::LayoutRect* stretched = ui_test_tree::Stretched(parent->GetSceneObject(), "Stretched");
  eng::LayoutRect* fixed =
      ui_test_tree::Centered(parent->GetSceneObject(), "Fixed", {0, 0}, {50, 50});
  std::vector<Vector2> ownSizes, followerSizes, stillSizes;
  auto* own = parent->GetSceneObject()->AddComponent<SizeWatcher>();
  auto* follower = stretched->GetSceneObject()->AddComponent<SizeWatcher>();
  auto* still = fixed->GetSceneObject()->AddComponent<SizeWatcher>();
  own->sizes = &ownSizes;
  follower->sizes = &followerSizes;
  still->sizes = &stillSizes;

  parent->SetSizeDelta({300, 200});
  parent->SetAnchoredPosition({10, 10});  // a move is no resize
  // Setting the size it already has must add no entry, which is why both lists below hold just
  // one.
  parent->SetSizeDelta({300, 200});
  EXPECT_EQ(ownSizes, (std::vector<Vector2>{{300, 200}}));
  EXPECT_EQ(followerSizes, (std::vector<Vector2>{{300, 200}}));
  EXPECT_TRUE(stillSizes.empty());

  // Pulls the right edge in by 100, so the width goes from 300 to 200 while the parent keeps its
  // size.
  stretched->SetOffsetMax({-100, 0});
  EXPECT_EQ(followerSizes.back(), Vector2(200, 200));

  // A disabled watcher is not told; one that destroys its object ends the walk safely.
  own->SetEnabled(false);
  follower->destroyOnChange = true;
  parent->SetSizeDelta({100, 100});
  EXPECT_EQ(ownSizes.size(), 1u);
  // The third entry was recorded just before the watcher destroyed its object.
  EXPECT_EQ(followerSizes.size(), 3u);
  EXPECT_TRUE(stillSizes.empty());
  EXPECT_EQ(parent->GetSceneObject()->ChildCount(),
            1);  // the destroyed child is gone, the fixed one stays
}

TEST_F(EventTriggerTest, AScreenFittedDragThresholdIsTakenAsGiven) {
  // At the fixture's 160 both modes would give 30, and the test could not tell them apart.
  eng::Screen::SetDpi(480);
  events->SetPixelDragThreshold(30);
  EXPECT_FLOAT_EQ(events->EffectiveDragThreshold(), 90.0f);  // scaled by 480 / 160 by default
  events->SetDragThresholdIsScreenFitted(true);
  EXPECT_FLOAT_EQ(events->EffectiveDragThreshold(), 30.0f);
}

}  // namespace
