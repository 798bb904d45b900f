/*
 * Drives the window stack with openings, closings, back keys, taps and frames, then compares the
 * logged calls, the stack counts and the object that holds the blocker. Tests usually clear the
 * log before the step they examine, so that entries from setting up do not count. Hooks placed on
 * a window let a test change the stack from inside a callback; they stay on the window while it is
 * pooled and run again when it is reopened. Where a case destroys the manager, it stands last in
 * its table, and the test returns once no manager is left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/decimal.h"
#include "engine/ui/image.h"
#include "foundation/tests/window_stack_fixture.h"
#include "foundation/ui/extension_ui.h"
#include "foundation/ui/input_manager.h"

namespace {

using namespace foundation_window_stack;
using Log = std::vector<std::string>;

TEST_F(WindowStackTest, StartUpRegistersTheRootAssetsLayersInTheirOrder) {
  EXPECT_FALSE(Manager().IsClear());
  EXPECT_EQ(Manager().Layers(), (std::vector<eUILayer>{eUILayer::BASE, eUILayer::DEPTH_1,
                                                       eUILayer::DEPTH_2, eUILayer::SYSTEM}));
  EXPECT_EQ(Manager().GetUIStackCount(eUILayer::BASE), 0);
  // A layer that is not registered answers -1, which sets it apart from a registered layer with no
  // windows, which answers 0.
  EXPECT_EQ(Manager().GetUIStackCount(eUILayer::MAX), -1);
  ASSERT_NE(Manager().UICamera(), nullptr);
  // A layer the root does not have gets a canvas of its own, drawn in its order.
  eng::Canvas* extra = Manager().GetCanvas(static_cast<eUILayer>(50));
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->GetSceneObject()->Name(), "Canvas_Layer50");
  EXPECT_EQ(extra->SortingOrder(), 50);
  // The count is 0 and not -1, so asking for the canvas above has also registered layer 50 as a
  // stack.
  EXPECT_EQ(Manager().GetUIStackCount(static_cast<eUILayer>(50)), 0);
}

TEST_F(WindowStackTest, OpenAndCloseSequenceCallsTheWindowsInOrderAndTheBlockerFollowsTheTop) {
  TestWindow* a = Open("A", {.back = true});
  TestWindow* b = Open("B", {.popup = true, .back = true});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(BlockerParent(), b->GetSceneObject());
  EXPECT_TRUE(BlockerShaded());
  // As first child the blocker lies behind the popup's own contents but in front of the windows
  // below it.
  EXPECT_EQ(Manager().InputBg()->GetSceneObject()->SiblingIndex(), 0);

  // Inserted below the top: the top keeps the blocker, so nothing under it can be touched.
  TestWindow* c = InsertAt(1, "C");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Manager().GetUIStackCount(), 3);
  EXPECT_EQ(Manager().GetLastUIBase(), b);
  // The stack index is also the place among the canvas's children: A at 0, C at 1 and B moved up
  // to 2.
  EXPECT_EQ(c->GetSceneObject()->SiblingIndex(), 1);
  EXPECT_EQ(BlockerParent(), b->GetSceneObject());

  b->Remove();  // the popup closes itself
  EXPECT_EQ(Manager().GetLastUIBase(), c);
  EXPECT_EQ(BlockerParent(), c->GetSceneObject());  // the new top, not the lowest window
  // C is no popup, so the blocker behind it turns transparent yet still stays there to catch
  // touches.
  EXPECT_FALSE(BlockerShaded());
  Manager().Remove(a);  // a window under the top
  EXPECT_EQ(BlockerParent(), c->GetSceneObject());
  Manager().Remove(c);
  EXPECT_EQ(BlockerParent(), Manager().GetSceneObject());  // parked
  Manager().Remove(c);                                     // not open any more: nothing

  // C is told twice: once when B closes above it and once when A closes below it. Each notice
  // follows the OnExit of the window that closed. C's own closing leaves no window to tell, and
  // the second Remove(c) adds no entry.
  EXPECT_EQ(log_, (Log{"A.OnEnter", "B.OnEnter", "C.OnEnter", "B.OnExit", "C.OnRemoveCallback",
                       "A.OnExit", "C.OnRemoveCallback", "C.OnExit"}));
  EXPECT_EQ(Manager().GetUIStackCount(), 0);
}

TEST_F(WindowStackTest, AWindowClosingItselfWithNoManagerCreatesNone) {
  // A window that was never opened through a stack, closed before any manager exists.
  auto* loose = eng::SceneObject::Create("Loose")->AddComponent<TestWindow>();
  // The checks below ask IsValidInstance and not Manager(), as Manager() goes through Instance(),
  // which would itself create the manager whose absence is tested. OnExit is not called either,
  // since the window was never open.
  loose->Remove();
  EXPECT_FALSE(UIManager::IsValidInstance());
  EXPECT_EQ(eng::SceneObject::FindInWorld("UIRoot"), nullptr);
  EXPECT_TRUE(log_.empty());
}

// Dog derives from Animal and Prize is related to neither, which gives GetParam a matching, a
// derived and a foreign class to tell apart. Prize is also stored by value, and its comparison
// operator serves that check.
struct Animal {
  virtual ~Animal() = default;
};
struct Dog : Animal {};
struct Prize {
  int amount = 0;
  bool operator==(const Prize&) const = default;
};
enum class Mode : int32_t { None, Fast };

TEST_F(WindowStackTest, GetParamReadsValuesOfTheRequestedTypeAndDefaultsOtherwise) {
  UIParams params = Params("P", {});
  params.Set("count", 7);
  params.Set("amount", rt::Decimal::Parse("12.50"));
  params.Set("mode", Mode::Fast);
  params.Set("prize", Prize{30});
  auto dog = std::make_shared<Dog>();
  // One object is stored under two pointer types. What can be read depends on the type it was
  // stored as, not on the object's real class: "dog" can be read as Dog or Animal, but "pet" only
  // as Animal.
  params.Set("pet", std::shared_ptr<Animal>(dog));
  params.Set("dog", dog);
  TestWindow* window = Manager().Add<TestWindow>("g-window", eUILayer::BASE, &params);
  ASSERT_NE(window, nullptr);

  EXPECT_EQ(window->GetParam<int>("count"), 7);
  EXPECT_EQ(window->GetParam<long long>("count"), 0);  // an int is not a long
  EXPECT_EQ(window->GetParam<rt::Decimal>("amount").ToString(), "12.50");
  EXPECT_EQ(window->GetParam<Mode>("mode"), Mode::Fast);
  EXPECT_EQ(window->GetParam<Prize>("prize"), Prize{30});
  EXPECT_EQ(window->GetParam<std::string>("label"), "P");
  EXPECT_EQ(window->GetParam<std::string>("count"), "");
  EXPECT_EQ(window->GetParam<int>("missing"), 0);
  // Reference types: the stored class or any class derived from the one asked for.
  EXPECT_EQ(window->GetParam<std::shared_ptr<Animal>>("pet"), dog);
  EXPECT_EQ(window->GetParam<std::shared_ptr<Animal>>("dog"), dog);
  EXPECT_EQ(window->GetParam<std::shared_ptr<Dog>>("dog"), dog);
  EXPECT_EQ(window->GetParam<std::shared_ptr<Dog>>("pet"), nullptr);  // stored as Animal
  EXPECT_EQ(window->GetParam<std::shared_ptr<Prize>>("dog"), nullptr);

  // Reopened from the pool without parameters it keeps its last ones; with a dictionary it
  // gets a copy of the new one.
  Manager().Remove(window);
  // No dictionary is passed here, so the pooled window still answers 7 for "count".
  TestWindow* again = Manager().Add<TestWindow>("g-window");
  EXPECT_EQ(again, window);
  EXPECT_EQ(again->GetParam<int>("count"), 7);
  Manager().Remove(again);
  UIParams fresh = Params("Q", {});
  TestWindow* third = Manager().Add<TestWindow>("g-window", eUILayer::BASE, &fresh);
  // Changing the caller's dictionary after Add must not reach the window. The new dictionary also
  // replaces the old one as a whole: "count" is not in it and reads 0, not the earlier 7.
  fresh.Set("label", std::string("changed"));
  EXPECT_EQ(third->GetParam<std::string>("label"), "Q");
  EXPECT_EQ(third->GetParam<int>("count"), 0);
  // AddWithParam fills a new dictionary.
  TestWindow* filled = Manager().AddWithParam<TestWindow>(
      "g-window", [](UIParams& p) { p.Set("label", std::string("F")); });
  EXPECT_EQ(filled->Label(), "F");
  // The third window is still open, so the pool cannot hand it out again and another one has to be
  // made.
  EXPECT_NE(filled, third);
}

TEST_F(WindowStackTest, AMissingAssetLogsItsPathAndOpensNothing) {
  eng::LogCapture capture;
  EXPECT_EQ(Manager().Add<TestWindow>("g-unknown"), nullptr);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "Not Prefab : "));
  // The failed load must not leave an empty entry on the stack, which later walks over the windows
  // would meet.
  EXPECT_EQ(Manager().GetUIStackCount(), 0);
}

TEST_F(WindowStackTest, TheBackKeyReachesOnlyThePopupOnTop) {
  Open("Full", {.back = true});
  TestWindow* popup = Open("Popup", {.popup = true, .back = true});
  log_.clear();
  ui_.PressBack();
  EXPECT_EQ(log_, (Log{"Popup.OnBackButton"}));

  // A popup that does not take the back key still stops it: neither Mute nor the Popup below it,
  // which would take it, is called.
  Open("Mute", {.popup = true, .back = false});
  log_.clear();
  ui_.PressBack();
  EXPECT_TRUE(log_.empty());
  (void)popup;
}

TEST_F(WindowStackTest, TheBackKeyUnderAFullScreenWindowWalksLayersDownAndStacksTopDown) {
  Open("Base1", {.back = true});
  Open("Base2", {.back = false});
  Open("Base3", {.back = true});
  Open("Depth1", {.back = true}, eUILayer::DEPTH_1);
  Open("Popup", {.popup = true, .back = true}, eUILayer::DEPTH_1);
  Open("System", {.back = true}, eUILayer::SYSTEM);
  log_.clear();
  ui_.PressBack();
  // The window on top is a full-screen one, so the key goes on to the layers below. Base2 is
  // passed over because it does not take the key, without ending the walk. A popup in the middle
  // does not end it either, as Depth1 under Popup still gets its call.
  EXPECT_EQ(log_, (Log{"System.OnBackButton", "Popup.OnBackButton", "Depth1.OnBackButton",
                       "Base3.OnBackButton", "Base1.OnBackButton"}));
}

TEST_F(WindowStackTest, WindowsClosingDuringTheBackKeyWalkLeaveTheOthersOneKeyEach) {
  struct Case {
    const char* name;
    std::function<void(TestWindow&)> onBack;
  };
  const Case cases[] = {
      {"closes itself", [](TestWindow& w) { w.Remove(); }},
      {"destroys itself", [](TestWindow& w) { eng::DestroyImmediate(w.GetSceneObject()); }},
      {"closes the window below it too",
       [this](TestWindow& w) {
         // The window below is looked up before the top one closes. Here it is Mid, the upper of
         // the two on BASE, so Mid is closed before the walk gets to it and must receive no key.
         UIBase* below = Manager().GetUIBase<TestWindow>(eUILayer::BASE);
         w.Remove();
         if (below && below != &w) Manager().Remove(below);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Low stays open at the end of each case, so without this the next case would find two windows
    // on BASE instead of one.
    Manager().Clear(true);
    Open("Low", {.back = true});
    TestWindow* mid = Open("Mid", {.back = true});
    TestWindow* top = Open("Top", {.back = true}, eUILayer::DEPTH_1);
    top->onBack = c.onBack;
    mid->onBack = [](TestWindow& w) { w.Remove(); };
    log_.clear();
    ui_.PressBack();
    const bool lowClosed = std::string(c.name) == "closes the window below it too";
    // Closing Top empties DEPTH_1 and notifies no window on BASE, so no Mid.OnRemoveCallback
    // appears. Closing Mid does notify Low, which shares its layer. Low's notice therefore comes
    // before its key.
    Log expected{"Top.OnBackButton"};
    if (lowClosed) {
      expected.push_back("Top.OnExit");
      expected.push_back("Mid.OnExit");
      expected.push_back("Low.OnRemoveCallback");
      expected.push_back("Low.OnBackButton");
    } else {
      // Destroying the scene object directly is not a close, so that case logs no Top.OnExit.
      if (std::string(c.name) == "closes itself") expected.push_back("Top.OnExit");
      expected.push_back("Mid.OnBackButton");
      expected.push_back("Mid.OnExit");
      expected.push_back("Low.OnRemoveCallback");
      expected.push_back("Low.OnBackButton");
    }
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(Manager().GetUIStackCount(eUILayer::BASE), 1);
    EXPECT_EQ(Manager().GetUIStackCount(eUILayer::DEPTH_1), 0);
    driver_.Tick();
  }
}

TEST_F(WindowStackTest, ClosingTheLastSystemPopupOverAFullScreenSendsNoRemoveCallback) {
  TestWindow* full = Open("Full");
  Open("Toast", {.popup = true}, eUILayer::SYSTEM);
  log_.clear();
  Manager().LastUIPop();
  // Full is on another layer than the closed popup, so the manager gives it the blocker back
  // without calling OnRemoveCallback.
  EXPECT_EQ(log_, (Log{"Toast.OnExit"}));
  // The blocker stays behind the full-screen window rather than being parked.
  EXPECT_EQ(BlockerParent(), full->GetSceneObject());
  EXPECT_FALSE(BlockerShaded());
}

TEST_F(WindowStackTest, ClosingAPopupOverAPopupShadesTheOneBelowAfterTheClosedOneIsRecycled) {
  TestWindow* lower = Open("Lower", {.popup = true});
  TestWindow* upper = Open("Upper", {.popup = true});
  eng::SceneObject* upperElement = upper->GetSceneObject();
  bool recycledFirst = false;
  // The log shows the order of calls but not when the window was recycled. The hook therefore
  // looks during the callback itself: an inactive object there means that the upper window was
  // already back in its pool.
  lower->onRemoveCallback = [&](TestWindow&) { recycledFirst = !upperElement->ActiveSelf(); };
  log_.clear();
  upper->Remove();
  EXPECT_EQ(log_, (Log{"Upper.OnExit", "Lower.OnRemoveCallback"}));
  EXPECT_TRUE(recycledFirst);
  EXPECT_EQ(upperElement->Parent(), Manager().GetSceneObject());  // pooled under the manager
  EXPECT_EQ(BlockerParent(), lower->GetSceneObject());
  EXPECT_TRUE(BlockerShaded());
}

TEST_F(WindowStackTest, TheBlockerSkipsWindowsThatIgnoreItAndStaysOnTheTopAcrossLayers) {
  TestWindow* full1 = Open("Full1");
  TestWindow* full2 = Open("Full2");
  // Overlay is on the highest layer but ignores the blocker, which therefore stays with Full2, the
  // topmost window that accepts it.
  TestWindow* overlay = Open("Overlay", {.ignore = true}, eUILayer::SYSTEM);
  EXPECT_EQ(BlockerParent(), full2->GetSceneObject());
  // A window opened on a lower layer than the top does not take the blocker from it.
  TestWindow* popup = Open("Popup", {.popup = true}, eUILayer::DEPTH_1);
  EXPECT_EQ(BlockerParent(), popup->GetSceneObject());
  // Inserting at index 0 of BASE changes the stack far below the popup, and must not start a new
  // placement that moves the blocker down.
  InsertAt(0, "Under", {}, eUILayer::BASE);
  EXPECT_EQ(BlockerParent(), popup->GetSceneObject());
  popup->Remove();
  EXPECT_EQ(BlockerParent(), full2->GetSceneObject());
  full2->Remove();
  EXPECT_EQ(BlockerParent(), full1->GetSceneObject());  // the topmost full screen, not the lowest
  (void)overlay;
}

TEST_F(WindowStackTest, InputLockCoversTheTopWindowsLayerAndNeedsAnOpenWindow) {
  eng::LogCapture capture;
  Manager().SetInputLock(true);  // nothing open: logged, nothing happens
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "SetInputLock"));
  TestWindow* popup = Open("Popup", {.popup = true});
  // Locking lifts the blocker out of the popup and makes it the last child of the layer's canvas,
  // in front of that layer's windows. It turns transparent there, so the lock does not darken the
  // screen.
  Manager().SetInputLock(true);
  eng::SceneObject* canvas = Manager().GetCanvas(eUILayer::BASE)->GetSceneObject();
  EXPECT_EQ(BlockerParent(), canvas);
  EXPECT_EQ(Manager().InputBg()->GetSceneObject()->SiblingIndex(), canvas->ChildCount() - 1);
  EXPECT_FALSE(BlockerShaded());
  Manager().SetInputLock(false);
  EXPECT_EQ(BlockerParent(), popup->GetSceneObject());
  EXPECT_TRUE(BlockerShaded());
  EXPECT_EQ(Manager().InputBg()->GetImage()->GetColor(), kShade);  // the authored colour exactly
}

TEST_F(WindowStackTest, ATapOnTheBlockerReachesInputManagerSubscribersOnly) {
  Open("Full");
  TestWindow* popup = Open("Popup", {.popup = true});
  int clicks = 0;
  // The handler is kept in a variable because the same one has to be given to -= later on.
  InputManager::OnEventData handler([&](eng::PointerEventData&) { ++clicks; });
  InputManager::Instance()->PointerClick += handler;
  // This is the centre of the 1080 × 1920 screen. The test windows have no image of their own, so
  // the tap lands on the blocker behind the popup's contents.
  ui_.TapAt({540, 960});
  driver_.Tick();
  EXPECT_EQ(clicks, 1);
  InputManager::Instance()->PointerClick -= handler;
  ui_.TapAt({540, 960});
  driver_.Tick();
  EXPECT_EQ(clicks, 1);
  (void)popup;
}

TEST_F(WindowStackTest, ClearKeepsExactClassesAndDestroyMustWaitForRemove) {
  // Adds nothing to TestWindow but a class of its own. A and B are of its base class, and Clear
  // must not count them as Kept.
  struct Kept : TestWindow {};
  Open("A");
  Kept* kept = Manager().Add<Kept>("g-window");
  ASSERT_NE(kept, nullptr);
  Open("B");
  log_.clear();
  const std::vector<const std::type_info*> keep{&typeid(Kept)};
  Manager().Clear(false, &keep);
  EXPECT_EQ(Manager().GetUIStackCount(), 1);
  EXPECT_EQ(Manager().GetLastUIBase(), kept);
  EXPECT_EQ(log_, (Log{"A.OnExit", "B.OnExit"}));  // no OnRemoveCallback

  eng::LogCapture capture;
  // The window is still open here, so Destroy only logs an error and leaves it alone. After Remove
  // the same call succeeds.
  Manager().Destroy(kept);
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "is in SpawnPool. Call Remove() first."));
  EXPECT_TRUE(kept->IsAlive());
  Manager().Remove(kept);
  // The raw pointer dangles once the window is destroyed, so a tracking pointer is taken first. It
  // is read after a tick, which gives the destruction time to finish.
  const eng::ObjPtr<UIBase> pooled(kept);
  Manager().Destroy(kept);
  driver_.Tick();
  EXPECT_FALSE(pooled.IsAlive());
}

// Windows destroyed or closed from inside their own callbacks.
TEST_F(WindowStackTest, WindowsDestroyedFromTheirOwnCallbacksLeaveTheStackSound) {
  // Each case has two steps: arm places hooks on the two open popups, and act then sets off the
  // close, opening or frame in which they run.
  struct Case {
    const char* name;
    std::function<void(TestWindow& lower, TestWindow& upper)> arm;
    std::function<void(TestWindow& upper)> act;
  };
  auto destroySelf = [](TestWindow& w) { eng::DestroyImmediate(w.GetSceneObject()); };
  auto closeUpper = [](TestWindow& u) { u.Remove(); };
  const Case cases[] = {
      {"OnExit destroys its window", [&](TestWindow&, TestWindow& u) { u.onExit = destroySelf; },
       closeUpper},
      {"OnExit closes its window again",
       [](TestWindow&, TestWindow& u) { u.onExit = [](TestWindow& w) { w.Remove(); }; },
       closeUpper},
      {"the close listener below destroys itself",
       [&](TestWindow& l, TestWindow&) { l.onRemoveCallback = destroySelf; }, closeUpper},
      {"OnEnter destroys its window", [](TestWindow&, TestWindow&) {},
       [&](TestWindow&) {
         const UIParams params = Params("Late", {});
         // The hook is set for every window entering from here on.
         TestWindow* late = Manager().Add<TestWindow>("g-window", eUILayer::DEPTH_1, &params);
         // A hook can only be set on a window that exists, so the first opening runs without it.
         // Remove puts the window into the pool with the hook on, and the second Add takes it out
         // again. Its OnEnter destroys it in the middle of that call, so Add has to return null
         // and leave nothing on DEPTH_1.
         if (late) {
           late->onEnter = destroySelf;
           late->Remove();
           late = Manager().Add<TestWindow>("g-window", eUILayer::DEPTH_1, &params);
         }
         EXPECT_EQ(late, nullptr);
         EXPECT_EQ(Manager().GetUIStackCount(eUILayer::DEPTH_1), 0);
       }},
      {"OnUpdate closes its window",
       [](TestWindow&, TestWindow& u) { u.onUpdate = [](TestWindow& w) { w.Remove(); }; },
       [this](TestWindow&) { driver_.Tick(); }},
      {"OnExit destroys the manager",
       [this](TestWindow&, TestWindow& u) {
         // The manager disappears while its own Remove is still running, so the rest of that close
         // must not touch the manager's members.
         u.onExit = [this](TestWindow&) { eng::DestroyImmediate(Manager().GetSceneObject()); };
       },
       closeUpper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWindow* lower = Open("Lower", {.popup = true});
    TestWindow* upper = Open("Upper", {.popup = true});
    c.arm(*lower, *upper);
    c.act(*upper);
    driver_.Tick(2);
    // Asked before any use of Manager(), which would create a new manager in place of the
    // destroyed one.
    if (UIManager::IsValidInstance()) {
      // Whatever is left on the stack is alive and the next close works.
      for (int i = Manager().GetUIStackCount(); i > 0; --i) Manager().LastUIPop(true);
      EXPECT_EQ(Manager().GetUIStackCount(), 0);
      EXPECT_EQ(Manager().GetLastUIBase(), nullptr);
    }
    driver_.Tick();
    if (!UIManager::IsValidInstance()) return;  // the manager's case is last
  }
}

TEST_F(WindowStackTest, AWindowClosedDuringItsOwnEntryLeavesItsStackAsTheEntryReturns) {
  // The two hooks run inside a single opening: onEnter closes the window and the close calls
  // onExit. The flag destroyed tells whether the scene object must be gone afterwards or back in
  // its pool.
  struct Case {
    const char* name;
    std::function<void(TestWindow& w)> onEnter;
    std::function<void(TestWindow& w)> onExit;
    bool destroyed;
  };
  auto destroySelf = [](TestWindow& w) { eng::DestroyImmediate(w.GetSceneObject()); };
  const Case cases[] = {
      {"closes itself", [](TestWindow& w) { w.Remove(); }, nullptr, false},
      {"closes itself twice",
       [](TestWindow& w) {
         w.Remove();
         w.Remove();
       },
       nullptr, false},
      {"closes itself for destruction", [this](TestWindow& w) { Manager().Remove(&w, true); },
       nullptr, true},
      {"its exit destroys it", [](TestWindow& w) { w.Remove(); }, destroySelf, true},
      {"its exit destroys the manager", [](TestWindow& w) { w.Remove(); },
       [this](TestWindow&) { eng::DestroyImmediate(Manager().GetSceneObject()); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWindow* lower = Open("Lower", {.popup = true});
    ASSERT_NE(lower, nullptr);
    // Opened once, closed into the pool and opened again with the hooks.
    TestWindow* first = Open("Self", {.popup = true});
    ASSERT_NE(first, nullptr);
    first->Remove();
    first->onEnter = c.onEnter;
    first->onExit = c.onExit;
    // Tracks the object through the reopening, after which the plain pointer first may no longer
    // be valid.
    const eng::ObjPtr<eng::SceneObject> element(first->GetSceneObject());
    log_.clear();
    TestWindow* again = Open("Self", {.popup = true});
    // Compares the first two entries, as Lower's notice follows them. A log with fewer than two is
    // compared whole, so the range never runs past its end and the failure shows what was logged.
    EXPECT_EQ(log_.size() >= 2 ? Log(log_.begin(), log_.begin() + 2) : log_,
              (Log{"Self.OnEnter", "Self.OnExit"}));
    if (!UIManager::IsValidInstance()) return;  // the manager's case is last
    // Open may return the window or null when the window closed during its entry. If it returns
    // one, it must be the object taken from the pool.
    if (again) {
      EXPECT_EQ(again->GetSceneObject(), element.Get());
    }
    EXPECT_EQ(Manager().GetUIStackCount(), 1);
    EXPECT_EQ(Manager().GetLastUIBase(), lower);
    EXPECT_EQ(BlockerParent(), lower->GetSceneObject());
    // Lower is notified last, when Self has left the stack and Lower is the top again.
    EXPECT_EQ(log_.back(), "Lower.OnRemoveCallback");
    driver_.Tick();
    EXPECT_EQ(element.IsAlive(), !c.destroyed);
    if (element) {
      EXPECT_FALSE(element->ActiveSelf());  // back in its pool
      // The pooled window keeps its hooks. The next case opens Lower first and could get this very
      // window, which would then close itself on entry.
      element->GetComponent<TestWindow>()->onEnter = nullptr;
      element->GetComponent<TestWindow>()->onExit = nullptr;
    }
    // Passing true destroys Lower instead of pooling it, so the next case does not meet it again.
    Manager().Remove(lower, true);
    driver_.Tick();
  }
}

// A popup a window opens from its own entry (one it shows at once) is drawn above it, and stays
// above it on the stack once the entry returns: it is the top the blocker and the back key reach.
TEST_F(WindowStackTest, APopupOpenedDuringAWindowsEntryStaysAboveItOnTheStack) {
  TestWindow* lower = Open("Lower", {.popup = true});
  ASSERT_NE(lower, nullptr);
  // Opened once, closed into the pool and opened again with the hook.
  TestWindow* first = Open("Screen", {.popup = true});
  ASSERT_NE(first, nullptr);
  first->Remove();
  TestWindow* shown = nullptr;
  // The hook opens a second window while Screen's own Add has not returned yet. The pooled window
  // is in use at that moment, so Shown is a different one without this hook, and the opening does
  // not repeat itself.
  first->onEnter = [this, &shown](TestWindow&) {
    shown = Open("Shown", {.popup = true, .back = true});
  };
  TestWindow* screen = Open("Screen", {.popup = true, .back = true});
  ASSERT_EQ(screen, first);
  ASSERT_NE(shown, nullptr);
  // The hook refers to a local variable of this test and would open another popup at the next
  // entry, so it is taken off once it has done its work.
  screen->onEnter = nullptr;
  // Lower, Screen and Shown. Shown finished opening before Screen did, so a stack ordered by when
  // Add returns would wrongly have Screen on top.
  EXPECT_EQ(Manager().GetUIStackCount(), 3);
  EXPECT_EQ(Manager().GetLastUIBase(), shown);
  EXPECT_GT(shown->GetSceneObject()->SiblingIndex(), screen->GetSceneObject()->SiblingIndex());
  EXPECT_EQ(BlockerParent(), shown->GetSceneObject());
  // Closing it leaves the window that opened it on top.
  shown->Remove();
  EXPECT_EQ(Manager().GetLastUIBase(), screen);
  EXPECT_EQ(BlockerParent(), screen->GetSceneObject());
}

}  // namespace

namespace {

using namespace foundation_window_stack;

// The stored fixture beside this file (paths in __FILE__ are relative to the build folder,
// two levels above the test program).
std::string ReadFixture(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path source(__FILE__);
  if (source.is_relative())
    source = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / source;
  std::ifstream in(source.parent_path() / "data" / name);
  // A file that cannot be opened gives an empty string and no error, so the caller has to check
  // for that.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(WindowStackTest, TheLiveTreeOfAWindowStackMatchesTheStoredDump) {
  Open("Lobby", {.back = true});
  TestWindow* popup = Open("Notice", {.popup = true}, eUILayer::SYSTEM);
  // Both windows are built from the same template, so the popup's object gets a name of its own.
  popup->GetSceneObject()->SetName("Notice");
  const std::string dump = ui_.Dump();
  const std::string expected = ReadFixture("window_stack_dump.txt");
  // Stops at a missing or empty file, which would otherwise look like a difference in the whole
  // tree. The comparison is exact, so an intended change to the tree needs a new stored dump.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(dump, expected);
}

// Each field stands for one case of the binding rule. They are public in C++ so that the test can
// read them; AutoLink goes by what DescribeMembers reports.
class LinkedWindow : public TestWindow {
 public:
  eng::ObjPtr<eng::Image> _icon;
  eng::ObjPtr<eng::Image> _hidden;
  eng::ObjPtr<eng::Image> _missing;
  eng::ObjPtr<eng::Image> Banner;       // public: not bound
  eng::ObjPtr<eng::Image> plain;        // no leading underscore: not bound
  eng::ObjPtr<eng::LayoutRect> _label;  // a child of that name without this type

 protected:
  void DescribeMembers(eng::MemberVisitor& v) override {
    // The base class reports its own members first; without this call they would be missing for
    // this window.
    TestWindow::DescribeMembers(v);
    v.Field("_icon", _icon);
    v.Field("_hidden", _hidden);
    v.Field("_missing", _missing);
    // Reported as public, and also without an underscore. The field plain below is reported
    // without public access, so there the missing underscore alone must prevent the binding.
    v.Field("Banner", Banner, eng::MemberAccess::Public);
    v.Field("plain", plain);
    v.Field("_label", _label);
  }
};

TEST_F(WindowStackTest, AutoLinkBindsNonPublicUnderscoreFieldsToChildrenOfTheSameName) {
  LinkedWindow* window = Manager().Add<LinkedWindow>("g-window");
  ASSERT_NE(window, nullptr);
  // The children are added after the window has opened, so AutoLink has to be called again by hand
  // below. They hang under Body, which makes the search go deeper than the window's direct
  // children.
  eng::SceneObject* body = window->GetSceneObject()->Find("Body");
  auto* icon = eng::SceneObject::Create("_icon", body)->AddComponent<eng::Image>();
  eng::SceneObject* hidden = eng::SceneObject::Create("_hidden", body);
  auto* hiddenImage = hidden->AddComponent<eng::Image>();
  hidden->SetActive(false);
  eng::SceneObject::Create("Banner", body)->AddComponent<eng::Image>();
  eng::SceneObject::Create("plain", body)->AddComponent<eng::Image>();
  eng::SceneObject::Create("_label", body)->AddComponent<eng::Image>();
  eng::SceneObject::Create("_icons", body)
      ->AddComponent<eng::Image>();  // the name must match exactly
  auto* kept = eng::SceneObject::Create("Elsewhere", body)->AddComponent<eng::Image>();
  // Filled beforehand, so that a field left alone can be told from one overwritten with null.
  window->_missing = kept;

  window->AutoLink();
  EXPECT_EQ(window->_icon.Get(), icon);
  EXPECT_EQ(window->_hidden.Get(), hiddenImage);  // inactive children count
  EXPECT_EQ(window->_missing.Get(), kept);        // no match keeps the value
  EXPECT_EQ(window->Banner.Get(), nullptr);
  EXPECT_EQ(window->plain.Get(), nullptr);
  EXPECT_EQ(window->_label.Get(), nullptr);
}

}  // namespace

namespace {

using namespace foundation_window_stack;

// The UI camera looks at the overlay canvases so that one world unit is one pixel.
class WindowGeometryTest : public WindowStackTest {
 protected:
  // The base set-up comes first, because the templates must be registered before Manager() creates
  // the stack and its camera. An orthographic size is half the visible height, so 960 shows 1920
  // units, and 1080 across at the screen's shape. With its centre at (540, 960) the view begins at
  // the world origin.
  void SetUp() override {
    WindowStackTest::SetUp();
    eng::Camera* camera = Manager().UICamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(960);
    camera->GetTransform()->SetPosition({540, 960, -10});
  }
};

TEST_F(WindowGeometryTest, ATooltipPastTheRightEdgeIsPushedBackByTheOverhang) {
  TestWindow* window = Open("Tips");
  auto* tip =
      eng::SceneObject::Create("Tip", window->GetSceneObject())->AddComponent<eng::LayoutRect>();
  tip->SetSizeDelta({200, 100});
  tip->SetPosition({1010, 500, 0});  // right edge at 1110: 30 past the screen
  const auto moves = Manager().GetMoveDirection(tip);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0]._direction, UIManager::eDirection::RIGHT);
  // The offset is the signed move that brings the tip back inside: the centre at 1010 plus half
  // the width of 200 gives 1110, and 1080 − 1110 = −30.
  EXPECT_NEAR(moves[0]._offset, -30.0f, 1e-3f);
  tip->SetPosition({540, 960, 0});
  EXPECT_TRUE(Manager().GetMoveDirection(tip).empty());
  // Centred at 540, a width of 1200 reaches from −60 to 1140. Both edges overhang by 60, so two
  // moves are reported, the left one first and positive because it pushes to the right.
  tip->SetSizeDelta({1200, 100});  // wider than the screen: both sides
  const auto both = Manager().GetMoveDirection(tip);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0]._direction, UIManager::eDirection::LEFT);
  EXPECT_NEAR(both[0]._offset, 60.0f, 1e-3f);
  EXPECT_EQ(both[1]._direction, UIManager::eDirection::RIGHT);
}

TEST_F(WindowGeometryTest, ViewportSizesAreInTheLayersCanvasUnits) {
  // Corners as fractions of the viewport: lower left, upper left, upper right, lower right. They
  // span half the screen each way, so the size is 540 × 960 and the centre lies at (270, 480).
  const std::array<eng::Vector2, 4> half{eng::Vector2(0, 0), eng::Vector2(0, 0.5f),
                                         eng::Vector2(0.5f, 0.5f), eng::Vector2(0.5f, 0)};
  // No canvas belongs to layer 7, and the answer is a zero size, not a failure.
  EXPECT_EQ(Manager().GetViewPortSize(static_cast<eUILayer>(7), half), eng::Vector2(0, 0));
  eng::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Manager().GetViewPortSize(eUILayer::BASE, half), eng::Vector2(540, 960));
  const eng::Vector3 centre = Manager().GetViewPortCenterPosition(eUILayer::BASE, half);
  EXPECT_NEAR(centre.x, 270, 1e-2f);
  EXPECT_NEAR(centre.y, 480, 1e-2f);
  TestWindow* window = Open("Panel");
  auto* rect = eng::LayoutRect::Of(window->GetSceneObject());
  const auto screen = UI::Runtime::Common::ExtensionUI::GetScreenPosition(rect);
  // Index 2 is the upper-right corner in the same order as above. The stretched window covers the
  // screen, so that corner is at (1080, 1920) in pixels and at 1 in the viewport.
  EXPECT_NEAR(screen[2].x, 1080, 1e-2f);
  EXPECT_NEAR(screen[2].y, 1920, 1e-2f);
  const auto viewport = UI::Runtime::Common::ExtensionUI::GetViewPort(rect);
  EXPECT_NEAR(viewport[2].x, 1, 1e-5f);
}

TEST_F(WindowStackTest, TheFrameUpdatesWindowsBottomUpAndSkipsTheOneThatMovesIntoAClosedPlace) {
  Log updates;
  TestWindow* a = Open("A");
  TestWindow* b = Open("B");
  TestWindow* c = Open("C", {}, eUILayer::SYSTEM);
  for (TestWindow* w : {a, b, c})
    w->onUpdate = [&updates](TestWindow& self) { updates.push_back(self.Label()); };
  driver_.Tick();
  EXPECT_EQ(updates, (Log{"A", "B", "C"}));
  updates.clear();
  a->onUpdate = [&updates](TestWindow& self) {
    updates.push_back(self.Label());
    self.Remove();
  };
  driver_.Tick();
  // A closes at index 0 and B slides down into it, while the walk goes on with index 1 and finds
  // the layer finished. C is on a layer of its own and is not affected. B misses this one frame
  // and is updated again in the next.
  EXPECT_EQ(updates, (Log{"A", "C"}));  // B moved into A's place during the walk
  updates.clear();
  driver_.Tick();
  EXPECT_EQ(updates, (Log{"B", "C"}));
}

TEST_F(WindowStackTest, SetTransBackPlacesOrParksTheBlockerDirectly) {
  TestWindow* full = Open("Full", {.ignore = true});
  // The window ignores the blocker, but a direct call places it there all the same: the ignore
  // flag counts only when the manager chooses the place itself.
  Manager().SetTransBack(full, true);
  EXPECT_EQ(BlockerParent(), full->GetSceneObject());
  EXPECT_TRUE(Manager().InputBg()->Enabled());
  Manager().SetTransBack(full, false);
  EXPECT_EQ(BlockerParent(), Manager().GetSceneObject());
  // Parking switches off both the scene object and the blocker component, and placing it has to
  // switch them on again.
  EXPECT_FALSE(Manager().InputBg()->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Manager().InputBg()->Enabled());
}

}  // namespace
