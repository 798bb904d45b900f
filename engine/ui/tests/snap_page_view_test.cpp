/*
 * Checks eng::SnapPageView with three panels in a 400 wide view, paired with a group of pagination
 * toggles. Moves come from swipes, toggles or direct calls, and the tests compare the centred
 * panel, the content's x position and a log of the events in order. Panel n stands at x = -400n.
 * Build creates the view, its toggles and its listeners, so a test can make a fresh one after
 * destroying the last. Snaps need ticks to finish, and most tests allow them one second.
 */
#include "engine/ui/snap_page_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "engine/ui/toggle.h"
#include "testing/frame_driver.h"
#include "testing/ui_driver.h"

namespace snap_page_view_test {

using eng::SnapPageView;

class SnapPageViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    canvas = ui_test_tree::OverlayCanvas("Canvas");
    Build();
  }

  void Build() {
    // The log and the toggle pointers belong to one build. Without clearing, a second build would
    // append its toggles after the old ones and the indices would point at the wrong view.
    log.clear();
    toggles.clear();
    view = ui_test_tree::Rect(canvas->GetSceneObject(), "View", {0, 0}, {0, 0}, {0.5f, 0.5f},
                              {500, 1000}, {400, 800});
    view->GetSceneObject()->AddComponent<eng::Image>();
    scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
    scroll->SetVertical(false);
    content = ui_test_tree::Stretched(view->GetSceneObject(), "Content");
    scroll->SetContent(content);
    for (int i = 0; i < 3; ++i) {
      eng::LayoutRect* panel =
          ui_test_tree::Stretched(content->GetSceneObject(), "Panel" + std::to_string(i));
      panel->GetSceneObject()->AddComponent<eng::Image>();
    }
    eng::SceneObject* bar = eng::SceneObject::Create("Bar", view->GetSceneObject());
    group = bar->AddComponent<eng::ToggleGroup>();
    for (int i = 0; i < 4; ++i) {
      eng::LayoutRect* rect =
          ui_test_tree::Rect(bar, "Toggle" + std::to_string(i), {0, 0}, {0, 0}, {0.5f, 0.5f},
                             {100.0f + 200.0f * static_cast<float>(i), 100}, {150, 100});
      rect->GetSceneObject()->AddComponent<eng::Image>();
      auto* toggle = rect->GetSceneObject()->AddComponent<eng::Toggle>();
      toggle->SetGroup(group);
      toggles.push_back(toggle);
    }
    // The second toggle stands for no panel: the enabled ones pair with the panels.
    toggles[1]->SetEnabled(false);
    snap = view->GetSceneObject()->AddComponent<SnapPageView>();
    // Starts on the middle panel, so a move in either direction has a neighbour to go to.
    snap->SetStartingPanel(1);
    snap->Setup();
    snap->SetPagination(group);
    // The listeners are added after Setup and SetPagination, so the log holds nothing raised
    // during those calls.
    snap->OnPanelSelected().AddListener(
        [this](int i) { log.push_back("selected " + std::to_string(i)); });
    // Written as new<old, so "pre 2<1" means that the view is moving to panel 2 from panel 1.
    snap->OnPanelPreCentered().AddListener([this](int i, int old) {
      log.push_back("pre " + std::to_string(i) + "<" + std::to_string(old));
    });
    snap->OnPanelCentered().AddListener([this](int i, int old) {
      log.push_back("centred " + std::to_string(i) + "<" + std::to_string(old));
    });
    snap->OnBeginDragEvent().AddListener([this] { log.push_back("begin"); });
    snap->OnEndDragEvent().AddListener([this] { log.push_back("end"); });
    frames.Tick();
  }

  eng::Canvas* canvas = nullptr;
  float X() const { return content->AnchoredPosition().x; }

 public:
  // Public because the table of destroying listeners reaches these members through a
  // SnapPageViewTest reference, which protected access would not allow from a derived test class.
  testing_support::FrameDriver frames{0.02};
  // Must be declared after frames, as members are initialised in order of declaration and this one
  // is built from it.
  testing_support::UiDriver ui{frames};
  eng::LayoutRect* view = nullptr;
  eng::LayoutRect* content = nullptr;
  eng::ScrollView* scroll = nullptr;
  eng::ToggleGroup* group = nullptr;
  std::vector<eng::Toggle*> toggles;
  SnapPageView* snap = nullptr;
  std::vector<std::string> log;
};

TEST_F(SnapPageViewTest, StandsOnTheStartingPanelWithItsToggleOn) {
  EXPECT_EQ(snap->PanelCount(), 3);
  EXPECT_EQ(snap->CenteredPanel(), 1);
  EXPECT_FLOAT_EQ(X(), -400);
  // Toggles 0, 2 and 3 are enabled and pair with panels 0, 1 and 2, so toggle index 2 shows panel
  // 1.
  EXPECT_TRUE(toggles[2]->IsOn()) << "panel 1 pairs with the second enabled toggle";
  EXPECT_TRUE(log.empty());
}

TEST_F(SnapPageViewTest, ASwipePastTheThresholdSnapsToTheNextPanel) {
  ASSERT_TRUE(ui.Swipe("Panel1", {-120, 0}, 6));
  frames.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 2);
  EXPECT_FLOAT_EQ(X(), -800);
  // The full order of a swipe: the drag ends before the new panel is selected, and the centring
  // events come last.
  EXPECT_EQ(log,
            (std::vector<std::string>{"begin", "end", "selected 2", "pre 2<1", "centred 2<1"}));
  EXPECT_TRUE(toggles[3]->IsOn());
  EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(SnapPageViewTest, AShortDragSnapsBack) {
  // A drag of 35 is too short to change panels. The view still runs a full snap back, so all three
  // panel events come with the old and new panel both 1.
  ASSERT_TRUE(ui.Swipe("Panel1", {35, 0}, 6));
  frames.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 1);
  EXPECT_FLOAT_EQ(X(), -400);
  EXPECT_EQ(log,
            (std::vector<std::string>{"begin", "end", "selected 1", "pre 1<1", "centred 1<1"}));
}

TEST_F(SnapPageViewTest, SwitchingAToggleOnGoesToItsPanel) {
  toggles[0]->SetIsOn(true);
  frames.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 0);
  EXPECT_FLOAT_EQ(X(), 0);
  // The move comes from the toggle, so there are no begin and end entries as there are with a
  // swipe.
  EXPECT_EQ(log, (std::vector<std::string>{"selected 0", "pre 0<1", "centred 0<1"}));
}

TEST_F(SnapPageViewTest, TheTransitionIsEachPanelsDisplacementFromTheCentre) {
  std::vector<float> seen;
  snap->OnTransitionEffect().AddListener(
      [&seen](eng::SceneObject*, float t) { seen.push_back(t); });
  // One tick at rest on panel 1 gives one call for each panel, in panel order: one width to the
  // left, centred, and one width to the right.
  frames.Tick();
  EXPECT_EQ(seen, (std::vector<float>{-400, 0, 400}));
}

TEST_F(SnapPageViewTest, RemovingFromTheBackLeavesTheFirstPanels) {
  // The view stands on panel 1, which the second removal takes away, so it has to fall back to
  // panel 0.
  snap->RemoveFromBack();
  snap->RemoveFromBack();
  EXPECT_EQ(snap->PanelCount(), 1);
  EXPECT_EQ(snap->Panel(0)->Name(), "Panel0");
  EXPECT_EQ(snap->CenteredPanel(), 0);
}

// Panels added at run time are laid out after the others; removing the first keeps the view
// on the panel it stood on, one place lower.
TEST_F(SnapPageViewTest, PanelsAddedAndRemovedAtRunTimeKeepTheViewOnItsPanel) {
  eng::SceneObject* added = eng::SceneObject::Create("Added");
  added->AddComponent<eng::LayoutRect>();
  // A null panel is refused with false, and the count of 4 below shows that it added nothing.
  EXPECT_FALSE(snap->AddPanel(nullptr));
  ASSERT_TRUE(snap->AddPanel(added));
  ASSERT_EQ(snap->PanelCount(), 4);
  EXPECT_EQ(snap->Panel(3), added);
  // The fourth panel goes to 3 x 400 = 1200, and the content widens to 4 x 400 = 1600 to hold it.
  EXPECT_FLOAT_EQ(added->GetComponent<eng::LayoutRect>()->AnchoredPosition().x, 1200);
  EXPECT_FLOAT_EQ(content->SizeDelta().x, 1600);

  snap->RemovePanel(0);  // the view stood on panel 1, now panel 0
  ASSERT_EQ(snap->PanelCount(), 3);
  EXPECT_EQ(snap->Panel(0)->Name(), "Panel1");
  EXPECT_EQ(snap->CenteredPanel(), 0);
  // The remaining panels move up one place, so the content has to shift from -400 to 0 for the
  // same panel to stay in sight.
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FLOAT_EQ(snap->Panel(2)->GetComponent<eng::LayoutRect>()->AnchoredPosition().x, 800);
  snap->RemovePanel(7);  // outside: nothing
  EXPECT_EQ(snap->PanelCount(), 3);

  // No tick follows, so the snap is still under way when its target is removed.
  snap->GoToPanel(2);
  snap->RemovePanel(2);  // the panel it went to: the snap stops
  EXPECT_FALSE(snap->IsSnapping());
  while (snap->PanelCount() > 0) snap->RemovePanel(0);
  // With no panels left there is no valid index, and -1 says so.
  EXPECT_EQ(snap->CenteredPanel(), -1);
  // The only entry is from GoToPanel, which reports the selection when the move starts. Adding and
  // removing panels raised none of the logged events.
  EXPECT_TRUE(log == std::vector<std::string>{"selected 2"}) << log.size();
}

// With toggle navigation off the toggles follow the panel but switching one moves nothing;
// toggles joined to the group later pair with the panels once the group is set again.
TEST_F(SnapPageViewTest, WithoutToggleNavigationTheTogglesOnlyShowThePanel) {
  snap->SetToggleNavigation(false);
  toggles[0]->SetIsOn(true);
  frames.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 1);
  EXPECT_FLOAT_EQ(X(), -400);
  EXPECT_TRUE(log.empty());
  snap->GoToPanel(2);
  frames.TickFor(1.0);
  EXPECT_TRUE(toggles[3]->IsOn());

  // A new group whose toggles join one by one after it was set.
  eng::SceneObject* dots = eng::SceneObject::Create("Dots", view->GetSceneObject());
  auto* late = dots->AddComponent<eng::ToggleGroup>();
  // The group is still empty here, so no toggle can be paired yet.
  snap->SetPagination(late);
  std::vector<eng::Toggle*> joined;
  for (int i = 0; i < 3; ++i) {
    auto* toggle =
        eng::SceneObject::Create("Dot" + std::to_string(i), dots)->AddComponent<eng::Toggle>();
    toggle->SetGroup(late);
    joined.push_back(toggle);
  }
  // Setting the same group again must not be skipped as no change, since it is what pairs the
  // toggles that have joined since. The view stands on panel 2, so the third one lights up.
  snap->SetPagination(late);
  EXPECT_TRUE(joined[2]->IsOn());
  EXPECT_FALSE(joined[0]->IsOn());
  snap->GoToPanel(0);
  frames.TickFor(1.0);
  EXPECT_TRUE(joined[0]->IsOn());
  EXPECT_FALSE(joined[2]->IsOn());
}

// A listener that destroys the view from inside each of its events.
TEST_F(SnapPageViewTest, AListenerDestroyingTheViewStopsIt) {
  // The hook adds the destroying listener and act then triggers the event. The transition case
  // needs no action, because its event is raised in ordinary frames.
  struct Case {
    const char* name;
    std::function<void(SnapPageView*, std::function<void()>)> hook;
    std::function<void(SnapPageViewTest&)> act;
  };
  const std::vector<Case> cases = {
      {"selected",
       [](SnapPageView* s, std::function<void()> f) {
         s->OnPanelSelected().AddListener([f](int) { f(); });
       },
       [](SnapPageViewTest& t) { t.snap->GoToPanel(2); }},
      {"pre-centred",
       [](SnapPageView* s, std::function<void()> f) {
         s->OnPanelPreCentered().AddListener([f](int, int) { f(); });
       },
       [](SnapPageViewTest& t) { t.snap->GoToPanel(2); }},
      {"centred",
       [](SnapPageView* s, std::function<void()> f) {
         s->OnPanelCentered().AddListener([f](int, int) { f(); });
       },
       [](SnapPageViewTest& t) { t.snap->GoToPanel(0); }},
      {"end drag",
       [](SnapPageView* s, std::function<void()> f) {
         s->OnEndDragEvent().AddListener([f] { f(); });
       },
       [](SnapPageViewTest& t) {
         t.ui.Swipe("Panel1", {-150, 0}, 4);
       }},
      {"transition",
       [](SnapPageView* s, std::function<void()> f) {
         s->OnTransitionEffect().AddListener([f](eng::SceneObject*, float) { f(); });
       },
       [](SnapPageViewTest&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    eng::ObjPtr<SnapPageView> alive(snap);
    eng::SceneObject* object = view->GetSceneObject();
    // Holds a plain pointer with no check for life, so it may run only once. The view must raise
    // no further event after the first one, even though the transition event normally comes once
    // for each panel.
    c.hook(snap, [object] { eng::DestroyImmediate(object); });
    c.act(*this);
    frames.TickFor(1.0);
    EXPECT_FALSE(alive);
  }
}

TEST_F(SnapPageViewTest, GoingToThePreviousPanelWrapsFromTheFirstToTheLast) {
  // From panel 1 the steps go to 0, wrap to 2, and then go on to 1 and 0.
  std::vector<int> centred;
  for (int i = 0; i < 4; ++i) {
    snap->GoToPreviousPanel();
    frames.TickFor(1.0);
    centred.push_back(snap->CenteredPanel());
  }
  EXPECT_EQ(centred, (std::vector<int>{0, 2, 1, 0}));
  // Asked again while snapping: from the panel it snaps to.
  snap->GoToPreviousPanel();
  // The first call heads for panel 2 and the second counts on from there to 1. Counting from panel
  // 0, where the view still stands, would end on 2.
  snap->GoToPreviousPanel();
  frames.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 1);
}

// A roll moves as GoToPanel does and is told apart from every other move while it snaps: a
// drag, a GoToPanel or a jump during the roll makes it a plain move.
TEST_F(SnapPageViewTest, ARollIsTheViewsOwnTurnUntilItArrivesOrAnotherMoveTakesOver) {
  snap->RollToPanel(2);
  EXPECT_TRUE(snap->IsSnapping());
  EXPECT_TRUE(snap->IsRolling());
  frames.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 2);
  EXPECT_FLOAT_EQ(X(), -800);
  EXPECT_FALSE(snap->IsRolling()) << "arrived";
  // The log is the same as for GoToPanel, so only IsRolling tells a roll apart.
  EXPECT_EQ(log, (std::vector<std::string>{"selected 2", "pre 2<1", "centred 2<1"}));
  EXPECT_TRUE(toggles[3]->IsOn());

  struct Case {
    const char* name;
    std::function<void()> takeOver;
    int centred;
  };
  // GoToPanel takes over with the roll's own target, which shows that the flag is cleared even
  // when the destination stays the same. The other two end elsewhere.
  const std::vector<Case> cases = {
      {"GoToPanel", [this] { snap->GoToPanel(0); }, 0},
      {"JumpToPanel", [this] { snap->JumpToPanel(1); }, 1},
      {"a drag",
       [this] {
         // A failed ASSERT leaves only this lambda, not the test, and it needs a function
         // returning void, which the lambda is.
         ASSERT_TRUE(ui.Swipe("Panel1", {-120, 0}, 6));
       },
       2},
  };
  for (const Case& c : cases) {
    // Puts the view on panel 1 at the start of each case, since the case before may have left it
    // on another panel.
    snap->JumpToPanel(1);
    snap->RollToPanel(0);
    ASSERT_TRUE(snap->IsRolling()) << c.name;
    c.takeOver();
    // Read right after the take-over, before the second of ticks, so the roll has to end because
    // of the new move and not by arriving.
    EXPECT_FALSE(snap->IsRolling()) << c.name;
    frames.TickFor(1.0);
    EXPECT_EQ(snap->CenteredPanel(), c.centred) << c.name;
    EXPECT_FALSE(snap->IsRolling()) << c.name;
  }
}

}  // namespace snap_page_view_test
