// The goal toasts: the progress toast's record (validity while queued, equality) and its
// layout (number, colour, premium picture, placement without a toolbar).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "meta/goals/daily_goals/config_zvm_goal_toasts.h"
#include "meta/goals/daily_goals/element_zvm_goal_progress_toast.h"
#include "meta/goals/daily_goals/element_zvm_new_goal_toast.h"
#include "meta/goals/daily_goals/tests/goals_manager_fixture.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"

namespace goal_toasts_test {

using namespace goals_manager_fixture;
using ZVM::Goals::Colors_ZVM_Goal;
using ZVM::Goals::Config_ZVM_Goals_Progress_Toast;
using ZVM::Goals::Element_ZVM_Goal_Progress_Toast;

// Adds builders for the two halves the tests here need: a toast record with a chosen number and
// goal, and a progress toast layout wired by hand under the scene's canvas. The queue tests
// further down use their own fixture, so no toast system is set up here.
class GoalToastsTest : public GoalsRun {
 public:
  // Number and goal are passed separately so that a test can pair them wrongly on purpose. The
  // number counts from one and the slot index from zero, so the goal of Slot(1) belongs with
  // number 2. It is static because the toolbar helper calls it without a test object.
  static std::shared_ptr<Config_ZVM_Goals_Progress_Toast> Toast(std::string text, int32_t number,
                                                                ZVMGoalPtr goal) {
    return std::make_shared<Config_ZVM_Goals_Progress_Toast>(
        std::move(text), number, std::move(goal), 4.0f, nullptr, nullptr, nullptr);
  }
  // Fills in the label, tints, premium picture and palette that the layout writes to. The tests
  // call SetToastGoalNumber or ConfigToast on the result, so a new field used by either has to be
  // wired here too.
  Element_ZVM_Goal_Progress_Toast* Layout() {
    eng::SceneObject* object = eng::SceneObject::Create("ProgressToast", scene->canvas);
    // The width of 500 is the divisor in the toolbar test's expected scale, so both have to change
    // together.
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({500, 100});
    auto* layout = object->AddComponent<Element_ZVM_Goal_Progress_Toast>();
    eng::SceneObject* number = eng::SceneObject::Create("Number", object);
    number->AddComponent<eng::LayoutRect>();
    layout->goalNumberLabel = number->AddComponent<eng::Label>();
    // Two tints rather than one, so that a layout colouring just the first image of the list would
    // fail.
    for (int i = 0; i < 2; ++i) {
      eng::SceneObject* tint = eng::SceneObject::Create("Tint", object);
      tint->AddComponent<eng::LayoutRect>();
      layout->colorImages.push_back(eng::ObjPtr<eng::Graphic>(tint->AddComponent<eng::Image>()));
    }
    eng::SceneObject* premium = eng::SceneObject::Create("Premium", object);
    premium->AddComponent<eng::LayoutRect>();
    layout->premiumGoalImage = eng::ObjPtr<eng::Graphic>(premium->AddComponent<eng::Image>());
    // The layout shares the fixture's palette, which lets the tests compare a tint with the very
    // colours it was given.
    layout->goalColors = colors;
    return layout;
  }

  // The four colours all differ, so a colour taken from the wrong slot can't pass by chance.
  std::shared_ptr<Colors_ZVM_Goal> colors = [] {
    auto c = std::make_shared<Colors_ZVM_Goal>();
    c->goal1Color = eng::Color(1, 0, 0, 1);
    c->goal2Color = eng::Color(0, 1, 0, 1);
    c->goal3Color = eng::Color(0, 0, 1, 1);
    c->goal4Color = eng::Color(1, 1, 0, 1);
    return c;
  }();
};

// Takes one record through the goal's life and checks validity after each change. The record is
// not rebuilt in between, so IsStillValid has to look at the present state of the goal and its
// slot, not at what held when the record was made.
TEST_F(GoalToastsTest, AQueuedToastStaysValidOnlyWhileItsGoalIsStillAchievedInItsSlot) {
  goals->DoFirstUpdate();
  auto goal = Slot(1);
  EXPECT_TRUE(Toast("t", 2, nullptr)->IsStillValid()) << "no goal given";
  auto toast = Toast("t", 2, goal);
  EXPECT_FALSE(toast->IsStillValid()) << "not achieved yet";
  goal->SetCurrentGoalState(State::Achieved);
  EXPECT_TRUE(toast->IsStillValid());
  // The goal is achieved by now, so the number alone decides: 1 means index 0, while this goal
  // sits at index 1.
  EXPECT_FALSE(Toast("t", 1, goal)->IsStillValid()) << "another slot";
  goals->ProcessCompletedGoals();
  EXPECT_FALSE(toast->IsStillValid()) << "awarded meanwhile";
  auto next = Slot(2);
  // Achieved first, so that the record has no other reason to be invalid than the skip that
  // follows. Index 2 is the slot of number 3.
  next->SetCurrentGoalState(State::Achieved);
  auto replacedToast = Toast("t", 3, next);
  goals->SkipGoalAtIndex(2);
  EXPECT_FALSE(replacedToast->IsStillValid()) << "replaced";
}

// The standard comparison of two shared pointers compares addresses, and a and b are separate
// records, so the first check passes only through an overload that compares contents. Each later
// check changes one of number, goal and text and leaves the other two alone.
TEST_F(GoalToastsTest, ToastsForTheSameGoalTextAndNumberAreEqualAndHashAlike) {
  goals->DoFirstUpdate();
  auto a = Toast("Goal done", 1, Slot(0));
  auto b = Toast("Goal done", 1, Slot(0));
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
  EXPECT_FALSE(a == Toast("Goal done", 2, Slot(0)));
  EXPECT_FALSE(a == Toast("Goal done", 1, Slot(1)));
  EXPECT_FALSE(a == Toast("Other", 1, Slot(0)));
  // The left pointer is empty, so the comparison has to deal with null before it reads any field.
  EXPECT_FALSE(std::shared_ptr<Config_ZVM_Goals_Progress_Toast>() == a) << "a missing left operand";
  EXPECT_TRUE(a->hadValidGoal);
}

// The cases cover both ends and what lies beyond them: 0 is raised to 1 and 7 is lowered to 4, and
// the colour follows the clamped number, not the one passed in.
TEST_F(GoalToastsTest, TheNumberIsClampedToOneToFourWithItsColour) {
  struct Case {
    int32_t number;
    const char* shown;
    eng::Color color;
  };
  for (const Case& c : {Case{0, "1", colors->goal1Color}, Case{2, "2", colors->goal2Color},
                        Case{4, "4", colors->goal4Color}, Case{7, "4", colors->goal4Color}}) {
    SCOPED_TRACE(c.number);
    // A new layout for each case, so text, tints and active flags left by the previous one can't
    // satisfy the checks.
    Element_ZVM_Goal_Progress_Toast* layout = Layout();
    layout->SetToastGoalNumber(*Toast("t", c.number, nullptr));
    EXPECT_EQ(layout->goalNumberLabel->Text(), c.shown);
    for (const auto& tint : layout->colorImages) EXPECT_EQ(tint->GetColor(), c.color);
    // Without a goal in the record the number stays visible and the premium picture hidden, the
    // reverse of the premium test below.
    EXPECT_TRUE(layout->goalNumberLabel->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(layout->premiumGoalImage->GetSceneObject()->ActiveSelf());
  }
}

TEST_F(GoalToastsTest, ThePremiumGoalShowsThePremiumPictureInPlaceOfTheNumber) {
  // Replaces the manager from SetUp with one that has the premium goal enabled. The result must be
  // stored in goals, since the previous manager is destroyed in the call.
  goals = MakeManager(true);
  goals->DoFirstUpdate();
  // The premium goal is read from index 3, which is why its toast carries number 4.
  auto premium = goals->GetActiveGoalAtIndex(3);
  ASSERT_NE(premium, nullptr);
  Element_ZVM_Goal_Progress_Toast* layout = Layout();
  layout->SetToastGoalNumber(*Toast("t", 4, premium));
  EXPECT_TRUE(layout->premiumGoalImage->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(layout->goalNumberLabel->GetSceneObject()->ActiveSelf());
}

TEST_F(GoalToastsTest, WithoutAToolbarTheProgressToastSitsAtTheBottomAtItsOwnSize) {
  // States the precondition: this fixture registers no toolbar, and with one present the toast
  // would be placed by the bar instead.
  ASSERT_EQ(scene->ui->toolbar(), nullptr);
  Element_ZVM_Goal_Progress_Toast* layout = Layout();
  auto* rect = layout->GetSceneObject()->GetComponent<eng::LayoutRect>();
  // Starts away from the expected place on both axes. The y of 300 has to become 0, while the x of
  // 5 must survive, which shows that only the height is set.
  rect->SetLocalPosition({5, 300, 0});
  layout->ConfigToast(*Toast("Goal done", 2, nullptr), true);
  EXPECT_FLOAT_EQ(rect->LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(rect->LocalPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);
  EXPECT_EQ(layout->goalNumberLabel->Text(), "2");
}

// The shell's toolbar, made by the UI manager from its template: a 150-unit bar along the
// bottom, or a vertical one along the left edge.
ZVM::Shell::Controller_ZVM_Toolbar* WithToolbar(GoalsRun& run, bool vertical) {
  // Each orientation has a name of its own, so the template of one test is not confused with that
  // of the other.
  const std::string name = vertical ? "UI/Shell/GoalsVerticalToolbar" : "UI/Shell/GoalsToolbar";
  // The flag is captured by value because the template runs later, when the UI manager builds the
  // toolbar.
  eng::AssetRegistry::RegisterTemplate(name, [vertical] {
    eng::SceneObject* object = eng::SceneObject::Create("Toolbar");
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                       {0, 0});
    object->AddComponent<eng::CanvasGroup>();
    auto* toolbar = object->AddComponent<ZVM::Shell::Controller_ZVM_Toolbar>();
    toolbar->portraitOffset = 120.0f;
    toolbar->landscapeOffset = 60.0f;
    eng::SceneObject* bar = eng::SceneObject::Create("Bar", object);
    bar->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* container = eng::SceneObject::Create("Container", bar)->AddComponent<eng::LayoutRect>();
    if (vertical) {
      // Anchored to the left edge from a tenth of the height up to the top, 150 wide and moved 40
      // inwards.
      container->SetLayout({0, 0.1f}, {0, 1}, {0, 0.5f}, {40.0f, 0}, {150, 0});
    } else {
      // Stretched over the full width and 150 high, with its pivot on the bottom edge.
      container->SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
    }
    // The component class decides the orientation: the helper below checks IsVerticalToolbar on
    // the displayed element before it trusts any position.
    ZVM::Shell::Elements_ZVM_Toolbar* layout =
        vertical ? bar->AddComponent<ZVM::Shell::Elements_ZVM_Vertical_Toolbar>()
                 : bar->AddComponent<ZVM::Shell::Elements_ZVM_Toolbar>();
    layout->toolbarContainerRect = container;
    layout->buttonParent = eng::SceneObject::Create("Buttons", container->GetSceneObject())
                               ->AddComponent<eng::LayoutRect>();
    toolbar->layoutPrefabs.emplace_back(layout);
    return object;
  });
  auto defs = std::make_shared<ZVM::Shell::Definitions_ZVM_Standard_Lazy_Loading>();
  // The template is registered under the bare name, while the definitions hold a full asset path.
  // The part between the Resources folder and the extension has to equal that name for the lookup
  // to find it.
  defs->defaultToolbarPath.SetAssetPath("Assets/Game/Resources/" + name + ".prefab");
  // The definitions have to be in place before the first update, which is when the UI manager
  // makes the toolbar.
  run.scene->ui->standardPrefabDefs = defs;
  run.scene->ui->DoFirstUpdate();
  return run.scene->ui->toolbar();
}

// The progress toast: 40 above the bar's top at the bar's width, or 40 up at its own size
// beside a vertical bar. The new-goals toast: on the bar's top, or on the bottom safe-area
// inset beside a vertical bar; its layout adds its own 40.
void ExpectToastsPlacedByTheToolbar(GoalToastsTest& t, bool vertical) {
  auto* scene = t.scene.get();
  {
    ZVM::Shell::Controller_ZVM_Toolbar* toolbar = WithToolbar(t, vertical);
    // The UI manager's bottom safe-area inset, as a notched phone gives it.
    KVX::KVXUIManager::safeAreaBottomOffset = 30.0f;
    // Fatal assertions stop the helper before a missing toolbar is dereferenced. They compile only
    // in a function returning void, so the helper can't hand back a value.
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(toolbar->currentlyDisplayedElement(), nullptr);
    ASSERT_EQ(toolbar->currentlyDisplayedElement()->IsVerticalToolbar(), vertical);
    // Read from the UI manager instead of written as a number, so the expectations follow whatever
    // height the bar gets on the canvas.
    const float top = scene->ui->GetToolbarTop();
    Element_ZVM_Goal_Progress_Toast* layout = t.Layout();
    auto* rect = layout->GetSceneObject()->GetComponent<eng::LayoutRect>();
    layout->ConfigToast(*GoalToastsTest::Toast("Goal done", 1, nullptr), true);
    if (vertical) {
      // The inset of 30 doesn't enter here: the progress toast stands at 40, while the new-goals
      // toast below ends at 30 + 40 = 70.
      EXPECT_FLOAT_EQ(rect->LocalPosition().y, 40.0f);
      EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);
    } else {
      EXPECT_GT(top, 0.0f);
      EXPECT_FLOAT_EQ(rect->LocalPosition().y, top + 40.0f);
      // The toast is fitted to the bar by scaling, not by resizing: a bar 1000 wide would give
      // 1000 / 500 = 2.
      EXPECT_FLOAT_EQ(rect->LocalScale().x, toolbar->GetWidth() / 500.0f);
    }
    auto* object = eng::SceneObject::Create("NewGoalsToast", scene->canvas);
    object->AddComponent<eng::LayoutRect>();
    auto* controller = object->AddComponent<ZVM::Goals::Controller_ZVM_New_Goal_Toast>();
    // The controller yields only the base height. The layout adds its 40 in GetDesiredYPos, so
    // adding it here as well would count it twice.
    const float y = controller->GetDefaultYPosForCurrentLayout();
    EXPECT_FLOAT_EQ(y, vertical ? 30.0f : top);
    auto* toastLayout = eng::SceneObject::Create("NewGoalsLayout", scene->canvas)
                            ->AddComponent<ZVM::Goals::Element_ZVM_New_Goal_Toast>();
    toastLayout->SetYPos(y);
    EXPECT_FLOAT_EQ(toastLayout->GetDesiredYPos(), (vertical ? 30.0f : top) + 40.0f);
    KVX::KVXUIManager::safeAreaBottomOffset = 0.0f;
  }
}

TEST_F(GoalToastsTest, OnABottomToolbarTheToastsSitOnItsTopAtItsWidth) {
  ExpectToastsPlacedByTheToolbar(*this, false);
}

TEST_F(GoalToastsTest, BesideAVerticalToolbarTheToastsSitFortyAboveTheBottomInset) {
  ExpectToastsPlacedByTheToolbar(*this, true);
}

TEST_F(GoalToastsTest,
       AchievingAGoalOnlyEvaluatedOnGameOverOrWithAnimationsOffRaisesNoProgressToast) {
  goals->DoFirstUpdate();
  auto goal = Slot(0);
  // Checked with nothing switched off first, so each later refusal comes from the one switch just
  // changed. The game-over flag is cleared again before animations are turned off for the same
  // reason.
  EXPECT_TRUE(goals->ShouldShowGoalsProgressToast(*goal));
  goal->_onlyEvaluateOnGameOver = true;
  EXPECT_FALSE(goals->ShouldShowGoalsProgressToast(*goal));
  goal->_onlyEvaluateOnGameOver = false;
  goals->SetGoalAnimationsEnabled(false);
  EXPECT_FALSE(goals->ShouldShowGoalsProgressToast(*goal));
}

}  // namespace goal_toasts_test

namespace goal_toast_queue_test {

using namespace goals_manager_fixture;
using ZVM::Goals::Config_ZVM_Goals_Progress_Toast;
using ZVM::Goals::Config_ZVM_New_Goals_Toast;

// Runs the manager against a real toast system, so that the tests can read the queue and call the
// callbacks stored in the records.
class GoalToastQueueTest : public GoalsRun {
 public:
  // The base has to run first, as WithToasts works on the scene it creates. A fatal failure here
  // keeps the test body from running without a toast system.
  void SetUp() override {
    GoalsRun::SetUp();
    ASSERT_NE(WithToasts(), nullptr);
  }
  // The fresh-install flag is static and would otherwise carry over into the next test.
  void TearDown() override {
    KVX::KVXAppSessionInfo::isFreshInstall = false;
    GoalsRun::TearDown();
  }
};

// Brackets the delay from both sides. On a fresh install nothing is queued after about 1.4 seconds
// and the toast is there after about 1.6; on later runs the same holds for 0.05 and 0.15.
TEST_F(GoalToastQueueTest, TheNewGoalsToastWaitsLongerOnAFreshInstall) {
  struct Case {
    bool fresh;
    double before;
    double after;
  };
  for (const Case& c : {Case{true, 1.4, 0.2}, Case{false, 0.05, 0.1}}) {
    SCOPED_TRACE(c.fresh ? "fresh install" : "later runs");
    KVX::KVXAppSessionInfo::isFreshInstall = c.fresh;
    // The toast system lives on between the cases, so the first case's toast would be counted in
    // the second.
    scene->ui->toastSystem()->toastQueue.clear();
    goals = MakeManager();
    goals->DoFirstUpdate();
    // The small step matters: with the default of 0.5 even Play(0.05) would run one half-second
    // frame and overshoot the short delay.
    Play(c.before, 0.05);
    EXPECT_TRUE(Queued<Config_ZVM_New_Goals_Toast>().empty());
    Play(c.after, 0.05);
    const auto toasts = Queued<Config_ZVM_New_Goals_Toast>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->text, Text("ZVM_NEW_GOALS_TOAST"));
    EXPECT_FLOAT_EQ(toasts[0]->showDuration, 4.0f);
    EXPECT_FALSE(toasts[0]->canBeDismissedEarly);
    EXPECT_TRUE(toasts[0]->shouldUnderlineTextIfTappable);
    EXPECT_EQ(toasts[0]->icon, nullptr);
  }
}

TEST_F(GoalToastQueueTest, NoNewGoalsToastWhileTheScreenRemovedItsListener) {
  goals->PreventNewGoalsToast();
  goals->DoFirstUpdate();
  // Three seconds exceed both delays of the previous test, so an empty queue means the toast was
  // held back and not merely late.
  Play(3.0);
  EXPECT_TRUE(Queued<Config_ZVM_New_Goals_Toast>().empty());
  goals->EnableNewGoalsToast();
  // The fixture starts on 10 March at 23:00. Moving to the next morning gives the refresh a new
  // day, and the single toast found afterwards belongs to that refresh.
  SetNow(rt::DateTime(2027, 3, 11, 9, 0, 0));
  goals->RefreshGoalsIfNeeded(false);
  Play(1.0);
  EXPECT_EQ(Queued<Config_ZVM_New_Goals_Toast>().size(), 1u);
}

TEST_F(GoalToastQueueTest, AnAchievedGoalQueuesItsProgressToastWithItsNumber) {
  goals->DoFirstUpdate();
  // Marked before the goal is achieved, but it has no effect until slot 0 is completed further
  // down.
  Slot(0)->_onlyEvaluateOnGameOver = true;
  Slot(1)->SetCurrentGoalState(State::Achieved);
  // No frames are played in between: the progress toast is queued within the state change itself,
  // unlike the delayed new-goals toast.
  const auto toasts = Queued<Config_ZVM_Goals_Progress_Toast>();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->goalNumber, 2);
  EXPECT_EQ(toasts[0]->goal, Slot(1));
  EXPECT_EQ(toasts[0]->text, Text("ZVM_GOALS_PROGRESS_TOAST"));
  EXPECT_FLOAT_EQ(toasts[0]->showDuration, 4.0f);
  EXPECT_FALSE(toasts[0]->canBeDismissedEarly);
  Slot(0)->SetCurrentGoalState(State::Achieved);
  EXPECT_EQ(Queued<Config_ZVM_Goals_Progress_Toast>().size(), 1u)
      << "a game-over-only goal raises none";
  int taps = 0;
  goals->onToastTapped += rt::Delegate<void()>([&] { ++taps; });
  // Calls the record's callback directly, as a tap would, and expects it to reach the manager's
  // onToastTapped exactly once.
  toasts[0]->tappedCB();
  EXPECT_EQ(taps, 1);
}

// A goal announced as achieved after it left the current goals (its slot was refilled) shows as
// the second slot's goal.
TEST_F(GoalToastQueueTest, AGoalNoLongerCurrentShowsItsToastAsTheSecondSlots) {
  goals->DoFirstUpdate();
  // This copy keeps the goal alive once its slot is emptied, since the event below is given only a
  // raw pointer.
  const ZVMGoalPtr stray = Slot(2);
  ASSERT_NE(stray, nullptr);
  goals->currentGoals[2] = nullptr;
  goals->onGoalWasAchieved.Trigger(stray.get());
  const auto toasts = Queued<Config_ZVM_Goals_Progress_Toast>();
  ASSERT_EQ(toasts.size(), 1u);
  // Both fields fall back together: the record holds number 2 and the goal of index 1, not the
  // stray one from index 2.
  EXPECT_EQ(toasts[0]->goalNumber, 2);
  EXPECT_EQ(toasts[0]->goal, Slot(1));
}

TEST_F(GoalToastQueueTest, AnimationsOffDropBothToastTypesAndTheBadge) {
  goals->DoFirstUpdate();
  Play(1.0);
  Slot(1)->SetCurrentGoalState(State::Achieved);
  // Both toasts must be in the queue at this point, or finding it empty later would prove nothing.
  ASSERT_EQ(Queued<Config_ZVM_New_Goals_Toast>().size(), 1u);
  ASSERT_EQ(Queued<Config_ZVM_Goals_Progress_Toast>().size(), 1u);
  goals->badged = true;
  goals->SetGoalAnimationsEnabled(false);
  EXPECT_TRUE(Queued<Config_ZVM_New_Goals_Toast>().empty());
  EXPECT_TRUE(Queued<Config_ZVM_Goals_Progress_Toast>().empty());
  EXPECT_FALSE(goals->badged);
  // Covers the other half of the switch: queued toasts are dropped, and a goal achieved afterwards
  // adds none.
  Slot(2)->SetCurrentGoalState(State::Achieved);
  EXPECT_TRUE(Queued<Config_ZVM_Goals_Progress_Toast>().empty());
}

TEST_F(GoalToastQueueTest, AManagerGoneBeforeItsToastDelayEndsQueuesNothingAndTapsAfterItAreSafe) {
  goals->DoFirstUpdate();
  // Destroyed while the toast delay is still running. The timer manager lives on, so Play gives a
  // timer left behind the chance to fire.
  eng::DestroyImmediate(goals->GetSceneObject());
  goals = nullptr;
  Play(2.0);
  EXPECT_TRUE(Queued<Config_ZVM_New_Goals_Toast>().empty());

  goals = MakeManager();
  goals->DoFirstUpdate();
  Play(1.0);
  // These shared pointers keep the record and its callbacks alive after the manager is gone.
  const auto toasts = Queued<Config_ZVM_New_Goals_Toast>();
  ASSERT_EQ(toasts.size(), 1u);
  // A tap listener that destroys the manager, then taps and the showing call after it.
  eng::ObjPtr<TestGoals> alive(goals);
  // Destroys the manager from inside its own event, so the tap callback returns into an object
  // that no longer exists. The weak handle turns false on destruction and keeps a second call from
  // destroying it again.
  goals->onToastTapped += rt::Delegate<void()>([&] {
    if (alive) eng::DestroyImmediate(alive->GetSceneObject());
  });
  toasts[0]->tappedCB();
  EXPECT_FALSE(alive);
  goals = nullptr;
  // With the manager gone, the record's three callbacks must still be callable and must not reach
  // for it.
  toasts[0]->tappedCB();
  toasts[0]->showingCB();
  toasts[0]->dismissedCB();
}

}  // namespace goal_toast_queue_test
