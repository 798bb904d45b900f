// The goals screen on a real UI stack: the first opening's tutorial request and failsafe,
// the next relevant goal, skips with their prompts, play during a game, the back key, the
// award of yesterday's goals, the goal-completed step, the tutorial loop, and screens
// destroyed from inside their own callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/localization/localize_text.h"
#include "framework/ui/widgets/kvx_horizontal_fill.h"
#include "meta/goals/daily_goals/controller_zvm_goals.h"
#include "meta/goals/daily_goals/controller_zvm_goals_tutorial.h"
#include "meta/goals/daily_goals/sequence_zvm_goal_completed.h"
#include "meta/goals/daily_goals/tests/goals_manager_fixture.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/particles_zvm_progression.h"
#include "meta/progression/levels/port_zvm_progression_screens.h"
#include "meta/shell/popups/elements_zvm_message_box.h"
#include "meta/shell/ui/adapter_zvm_progression_bar.h"

namespace goals_screen_test {

using namespace goals_manager_fixture;
using ZVM::Goals::Controller_ZVM_Goals;
using ZVM::Goals::Controller_ZVM_Goals_Tutorial;
using ZVM::Goals::Elements_ZVM_Goals;
using ZVM::Goals::Elements_ZVM_Goals_Tutorial;
using ZVM::Goals::Sequence_ZVM_Goal_Completed;
using ZVM::Goals::View_ZVM_Goal;

// Makes a child object with a rect of the given size and returns the requested component on it.
// The rect is added first so that the component finds it in place; the scene object owns both.
template <class T>
T* Part(const char* name, eng::SceneObject* parent, eng::Vector2 size = {100, 100}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return object->AddComponent<T>();
}

// One goal row as the screen and the tutorial hold it.
View_ZVM_Goal* Row(eng::SceneObject* parent, int32_t index) {
  eng::SceneObject* object = eng::SceneObject::Create("Row" + std::to_string(index), parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  // Rows hang from the top centre and are 300 high, with centres at -150, -450 and -750. They
  // touch without a gap, and row 2 spans 600 to 900 below the top, just outside the 600-high
  // viewport, so reaching it needs a scroll.
  rect->SetLayout({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f},
                  {0.0f, -150.0f - 300.0f * static_cast<float>(index)}, {800.0f, 300.0f});
  auto* row = object->AddComponent<View_ZVM_Goal>();
  row->_goalIndex = index;
  eng::SceneObject* incomplete = eng::SceneObject::Create("Incomplete", object);
  row->parentIncomplete = incomplete;
  row->textDescription = Part<eng::Label>("Text", incomplete);
  row->textRewardQty = Part<eng::Label>("Reward", incomplete);
  row->buttonPlay = Part<eng::Button>("Play", incomplete);
  row->buttonSkip = Part<eng::Button>("Skip", incomplete);
  row->parentComplete = Part<eng::CanvasGroup>("Complete", object);
  row->parentComplete->GetSceneObject()->SetActive(false);
  // The check mark and the flip root are held as rects, so each image is made only to obtain an
  // object with a rect to animate.
  row->parentCheckmarkScale =
      Part<eng::Image>("Check", object)->GetSceneObject()->GetComponent<eng::LayoutRect>();
  row->flipRootTransform =
      Part<eng::Image>("Flip", object)->GetSceneObject()->GetComponent<eng::LayoutRect>();
  row->disableOverlay = Part<eng::CanvasGroup>("Overlay", object);
  row->disableOverlay->GetSceneObject()->SetActive(false);
  // The coin shares the check mark's rect. The flight tests compare an experience flight's
  // starting point with this position.
  row->_coinIconTransform = row->parentCheckmarkScale;
  return row;
}

// The goal bar cells of one slot.
template <class Layout>
void Cell(Layout* layout, eng::SceneObject* parent) {
  // Each call appends one entry to three parallel lists, so entry i of each list belongs to slot
  // i. Both the screen layout and the tutorial layout have these lists, hence the template.
  eng::SceneObject* notDone = eng::SceneObject::Create("CellNotDone", parent);
  notDone->AddComponent<eng::LayoutRect>();
  layout->goalIncompleteParents.emplace_back(notDone);
  auto* done = Part<eng::CanvasGroup>("CellDone", parent);
  done->GetSceneObject()->SetActive(false);
  layout->goalCompleteParents.emplace_back(done);
  layout->goalCompleteCheckmarks.emplace_back(Part<eng::Image>("CellCheck", done->GetSceneObject())
                                                  ->GetSceneObject()
                                                  ->GetComponent<eng::LayoutRect>());
}

// The goals feature's sounds on a real audio manager; each clip lasts long enough that every
// request made during a test is still held by the manager when the test counts it.
struct GoalSounds {
  GoalSounds() {
    manager = eng::SceneObject::Create("Audio")->AddComponent<KVX::Audio::KVXAudioManager>();
    alive = eng::ObjPtr<KVX::Audio::KVXAudioManager>(manager);
    hooks = std::make_shared<ZVM::Goals::Hooks_ZVM_Goal_Audio>();
    hooks->goalFlip = Hook("flip");
    hooks->premiumGoalFlip = Hook("premiumFlip");
    // Indexed by goal slot, with the fourth entry for the premium slot 3.
    for (int i = 0; i < 4; ++i) hooks->goalAwarded.push_back(Hook("awarded" + std::to_string(i)));
    hooks->goalBonus = Hook("bonus");
  }
  ~GoalSounds() {
    // The manager may already have been destroyed with the scene, so the handle is checked rather
    // than the raw pointer.
    if (alive) eng::DestroyImmediate(alive->GetSceneObject());
  }
  // Copying is ruled out because the destructor destroys the audio manager: a copy going out of
  // scope would take it away from the other.
  GoalSounds(const GoalSounds&) = delete;
  GoalSounds& operator=(const GoalSounds&) = delete;
  static ZVM::Shell::Hook_ZVM_Audio_Ptr Hook(const std::string& name) {
    return std::make_shared<KVX::Audio::KVXAudioHook>(
        std::make_shared<eng::AudioClip>(name, 600000, 1, 1000), false);
  }
  // The requests of the hook, playing or waiting to.
  int Played(const ZVM::Shell::Hook_ZVM_Audio_Ptr& hook) const {
    int count = 0;
    // A new request waits in the second list until the manager takes it up. Counting one list
    // alone would miss a sound requested in the current frame.
    for (const auto* list : {&manager->activeRequests(), &manager->requestsToAdd()}) {
      // Requests are matched by the identity of the hook object, so two hooks count separately
      // even if their clips were alike.
      for (const auto& request : *list) count += request->requestedHook == hook ? 1 : 0;
    }
    return count;
  }
  KVX::Audio::KVXAudioManager* manager = nullptr;
  eng::ObjPtr<KVX::Audio::KVXAudioManager> alive;
  std::shared_ptr<ZVM::Goals::Hooks_ZVM_Goal_Audio> hooks;
};

class GoalsScreenTest : public GoalsRun {
 public:
  void SetUp() override {
    GoalsRun::SetUp();
    // Layouts and screen templates are built under an inactive parent, apart from the screens
    // instantiated from them.
    holder = eng::SceneObject::Create("Templates", scene->canvas);
    holder->SetActive(false);
    // The day's goals are dealt before a test starts, so Slot(i) is filled for slots 0 to 2 when
    // layouts and screens read it.
    goals->DoFirstUpdate();
  }

  Elements_ZVM_Goals* LayoutTemplate() {
    eng::SceneObject* object = eng::SceneObject::Create("GoalsLayout", holder);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1500});
    auto* layout = object->AddComponent<Elements_ZVM_Goals>();
    layout->presentationTarget = object->GetComponent<eng::LayoutRect>();
    layout->textCountdownTimer = Part<eng::Label>("Countdown", object);
    layout->goalProgressBarBackground = eng::ObjPtr<eng::Graphic>(Part<eng::Image>("Bar", object));
    layout->bonusIncompleteBackground = Part<eng::CanvasGroup>("BonusBackground", object);
    layout->bonusIncompleteParent = eng::SceneObject::Create("BonusNotDone", object);
    layout->bonusIncompleteParent->AddComponent<eng::LayoutRect>();
    layout->bonusIncompleteAmountText =
        Part<eng::Label>("BonusAmount", layout->bonusIncompleteParent.Get());
    layout->bonusCompleteParent = Part<eng::CanvasGroup>("BonusDone", object);
    layout->bonusCompleteParent->GetSceneObject()->SetActive(false);
    layout->bonusCompleteAmountText =
        Part<eng::Label>("BonusDoneAmount", layout->bonusCompleteParent->GetSceneObject());
    layout->_bonusCoinIconTransform =
        layout->bonusIncompleteParent->GetComponent<eng::LayoutRect>();
    // A 600-high viewport over 1200-high content leaves 600 of scrolling, enough to bring the
    // third row into view.
    auto* viewport = Part<eng::ScrollView>("Scroll", object, {900, 600});
    auto* content = eng::SceneObject::Create("Content", viewport->GetSceneObject())
                        ->AddComponent<eng::LayoutRect>();
    // The content is anchored to the viewport's top edge and stretches with its width, so only the
    // height is given. Its anchored y changes when the screen scrolls, which the scroll test
    // measures.
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, 1200});
    viewport->SetContent(content);
    viewport->SetViewport(viewport->GetSceneObject()->GetComponent<eng::LayoutRect>());
    viewport->SetVertical(true);
    viewport->SetHorizontal(false);
    layout->goalScrollRect = viewport;
    for (int32_t i = 0; i < 3; ++i) {
      layout->goalViews.emplace_back(Row(content->GetSceneObject(), i));
      Cell(layout, object);
    }
    layout->buttonDone = Part<eng::Button>("Done", object);
    layout->infoButton = Part<eng::Button>("Info", object);
    // Read while the layout is being built, so a test has to set withGlows before Open().
    // Otherwise the glow lists stay empty and the bonus glows stay unset.
    if (withGlows) {
      // Glows start inactive. The award tests depend on that when they check that a glow has not
      // begun yet.
      auto glow = [object](const char* name) {
        auto* image = Part<eng::Image>(name, object);
        image->GetSceneObject()->SetActive(false);
        return eng::ObjPtr<eng::Graphic>(image);
      };
      for (int32_t i = 0; i < 3; ++i) {
        layout->goalCompleteRadialGlows.push_back(glow("CellRadialGlow"));
        layout->goalCompleteStarGlows.push_back(glow("CellStarGlow"));
      }
      layout->bonusCompleteRadialGlow = glow("BonusRadialGlow");
      layout->bonusCompleteStarGlow = glow("BonusStarGlow");
      // The start and end colours differ clearly in single channels, so a test can recognise a
      // half-finished blend: the text's red goes from 0.2 to 1, the bar's red from 0 to 1 and its
      // blue from 1 to 0.
      layout->bonusIncompleteTimerTextColor = eng::Color(0.2f, 0.2f, 0.2f, 1.0f);
      layout->bonusCompleteTimerTextColor = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
      layout->goalProgressBarBackgroundColor = eng::Color(0.0f, 0.0f, 1.0f, 1.0f);
      layout->bonusCompleteProgressBarColor = eng::Color(1.0f, 0.8f, 0.0f, 1.0f);
      // As authored: drawn in the incomplete colours.
      layout->textCountdownTimer->SetColor(layout->bonusIncompleteTimerTextColor);
      layout->goalProgressBarBackground->SetColor(layout->goalProgressBarBackgroundColor);
    }
    return layout;
  }
  // Layouts made from now on carry the bonus glows and distinct bonus colours.
  bool withGlows = false;

  // Opens a new screen as the host does.
  Controller_ZVM_Goals* Open(bool award = false) {
    eng::SceneObject* object = eng::SceneObject::Create("GoalsScreen", holder);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                       {0, 0});
    auto* screenTemplate = object->AddComponent<Controller_ZVM_Goals>();
    screenTemplate->layoutPrefabs = {eng::ObjPtr<Elements_ZVM_Goals>(LayoutTemplate())};
    Controller_ZVM_Goals* screen = scene->ui->InstantiateMultiLayoutUI(screenTemplate);
    // The award flag and the listener are set before ShowView, because the screen acts on both
    // while it opens. Set later, the first tutorial request would be missed.
    screen->shouldAwardGoalsIfNeeded = award;
    // Some tests open several screens; the count covers the latest one only.
    tutorialRequests = 0;
    screen->onTutorialRequested += rt::Delegate<void(std::shared_ptr<std::function<void()>>)>(
        [this](std::shared_ptr<std::function<void()>> continuation) {
          ++tutorialRequests;
          // Kept without being run, so the test decides when, or whether, the tutorial hands
          // control back.
          lastContinuation = continuation;
        });
    scene->ui->ShowView(screen);
    Settle();
    return screen;
  }
  // One engine frame: new components start (the rows wire their buttons).
  void driver_tick() { scene->driver.Tick(1); }
  Elements_ZVM_Goals* Shown(Controller_ZVM_Goals* screen) {
    return screen->currentlyDisplayedElement();
  }
  // The Done button stands in for the screen's locked state as a whole.
  bool Unlocked(Controller_ZVM_Goals* screen) { return Shown(screen)->GetDoneButtonInteractable(); }
  ZVM::Shell::Elements_ZVM_Message_Box* Box() {
    // A prompt is pushed through the UI stack, so pending work is settled before the top box is
    // looked up. The result is null when no box is open.
    Settle();
    auto* box = TopBox();
    return box != nullptr ? box->currentlyDisplayedElement() : nullptr;
  }
  // Game seconds of screen, timer and tween frames.
  void Run(Controller_ZVM_Goals* screen, float seconds) {
    eng::ObjPtr<Controller_ZVM_Goals> alive(screen);
    // Time moves in whole frames of 0.05 seconds and is rounded up, so Run(screen, 0.01f) still
    // runs one frame. The frames do not use the screen passed in, so null is accepted once a
    // screen is gone or was never opened.
    for (float t = 0; t < seconds; t += 0.05f) {
      scene->Frame(0.05f);
      // The UI manager runs the shown screen's frame.
      if (auto* timers = KVX::KVXTimerManager::instance().Get()) timers->DoUpdate({0.05f, 0.05f});
    }
  }

  eng::SceneObject* holder = nullptr;
  int tutorialRequests = 0;
  std::shared_ptr<std::function<void()>> lastContinuation;
};

TEST_F(GoalsScreenTest, TheFirstOpeningRequestsTheTutorialAndUnlocksOnItsContinuation) {
  Controller_ZVM_Goals* screen = Open();
  EXPECT_EQ(tutorialRequests, 1);
  // Both the shared pointer and the function inside it are checked, because calling through either
  // when empty would fail.
  ASSERT_TRUE(lastContinuation && *lastContinuation);
  EXPECT_FALSE(Unlocked(screen));
  // One second is well short of the six-second failsafe, so the screen may only still be locked
  // here, not unlocked by the timeout.
  Run(screen, 1.0f);
  EXPECT_FALSE(Unlocked(screen)) << "waits for the tutorial";
  (*lastContinuation)();
  EXPECT_TRUE(Unlocked(screen));
  // The row holds the manager's own goal object, not an equal copy, so later state changes reach
  // it.
  EXPECT_EQ(Shown(screen)->GetGoalViewAtIndex(0)->model(), Slot(0));
  EXPECT_EQ(Shown(screen)->bonusIncompleteAmountText->Text(), "300");
}

TEST_F(GoalsScreenTest, WithoutAContinuationTheButtonsUnlockAfterSixSeconds) {
  Controller_ZVM_Goals* screen = Open();
  // The continuation is received but never run. The two checks, at 5.8 and about 6.2 seconds,
  // bracket the failsafe.
  Run(screen, 5.8f);
  EXPECT_FALSE(Unlocked(screen));
  Run(screen, 0.4f);
  EXPECT_TRUE(Unlocked(screen));
}

TEST_F(GoalsScreenTest, TheBackKeyIsConsumedWhileDoneIsLockedAndClosesOtherwise) {
  Controller_ZVM_Goals* screen = Open();
  eng::ObjPtr<Controller_ZVM_Goals> alive(screen);
  int done = 0;
  screen->SetDoneButtonCallback([&] { ++done; });
  // The key press reports true in both states, so nothing beneath the screen reacts to it. What
  // differs is that the locked screen stays on top and the unlocked one closes and runs the Done
  // callback.
  EXPECT_TRUE(screen->HandleBackButtonPressed());
  Settle();
  EXPECT_EQ(scene->ui->GetTopDisplayedView(), screen);
  EXPECT_EQ(done, 0);
  (*lastContinuation)();
  EXPECT_TRUE(screen->HandleBackButtonPressed());
  Settle();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(alive) << "a closed screen is destroyed";
}

TEST_F(GoalsScreenTest, TheCountdownShowsTheTimeToMidnightAndChangesOnlyWithTheSecond) {
  Controller_ZVM_Goals* screen = Open();
  Run(screen, 0.1f);
  const std::string label = Shown(screen)->textCountdownTimer->Text();
  EXPECT_EQ(label, Text("ZVM_TIME_LEFT") + " 00:59:59");
  // A marker the screen would never write. If the label were set again on each frame, it would
  // disappear during the next 0.3 seconds even though the displayed second is the same.
  Shown(screen)->textCountdownTimer->SetText("touched");
  Run(screen, 0.3f);
  EXPECT_EQ(Shown(screen)->textCountdownTimer->Text(), "touched") << "same second";
}

TEST_F(GoalsScreenTest, TheFirstSkipEverAsksAndALaterSkipOfAGoalWithProgressAsksAgain) {
  // The two textures are registered under the paths the prompts load from. Comparing the shown
  // texture with these objects tells the first-skip picture from the warning picture.
  auto skipImage = std::make_shared<eng::Texture2D>(2, 2);
  auto warningImage = std::make_shared<eng::Texture2D>(3, 3);
  eng::AssetRegistry::RegisterBuiltIn("MessageBox_Images/Skip_img_messagebox", skipImage);
  eng::AssetRegistry::RegisterBuiltIn("MessageBox_Images/Warning_img_messagebox", warningImage);
  goals->OnGoalsTutorialWasShown();
  Controller_ZVM_Goals* screen = Open();
  // The opening sequence has to finish first, or the skip would be refused as long as the buttons
  // are locked.
  Run(screen, 1.0f);
  const int32_t before = Slot(1)->goalID();
  screen->HandleSkipButtonClicked(1);
  auto* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->titleText->Text(), Text("ZVM_GOAL_SKIP_TITLE"));
  EXPECT_EQ(box->mainImage->GetTexture(), skipImage);
  EXPECT_EQ(box->button2->label->Text(), Text("ZVM_YES"));
  // Button 2 confirms and button 1 cancels. Up to this press the manager has not been asked to
  // skip.
  box->OnButton2Clicked();
  Settle();
  EXPECT_NE(Slot(1)->goalID(), before);
  Run(screen, 1.0f);
  EXPECT_EQ(Shown(screen)->GetGoalViewAtIndex(1)->model(), Slot(1))
      << "the row flipped to the new goal";

  // One win is stored here and the target is raised to 3 below, so the goal stands at 1 of 3:
  // begun but not finished. That is what calls for a prompt now that the first skip ever has been
  // used up.
  std::dynamic_pointer_cast<ZVM::Goals::Count_ZVM_Goal_Stat_Win>(Slot(2)->stats[0])->storedValue =
      1;
  Slot(2)->stats[0]->_isProgressive = true;
  library->_allGoals[2]->stats[0]->_isProgressive = true;
  auto wins = std::dynamic_pointer_cast<ZVM::Goals::Count_ZVM_Goal_Stat_Win>(Slot(2)->stats[0]);
  wins->backingLogicalOp.storedRhs = 3;
  screen->HandleSkipButtonClicked(2);
  box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->titleText->Text(), Text("ZVM_GOAL_SKIP_IN_PROGRESS_TITLE"));
  EXPECT_EQ(box->mainImage->GetTexture(), warningImage);
  EXPECT_EQ(box->button2->label->Text(), Text("ZVM_GOAL_SKIP_IN_PROGRESS_CONFIRM_BUTTON"));
  const int32_t kept = Slot(2)->goalID();
  box->OnButton1Clicked();
  Settle();
  EXPECT_EQ(Slot(2)->goalID(), kept) << "cancel keeps the goal";
}

TEST_F(GoalsScreenTest, ASkipDuringAScrollDoesNothing) {
  goals->OnGoalsTutorialWasShown();
  // With the first skip already spent and no progress on the goal, no prompt would come up. A goal
  // that stays put can then only be due to the scroll.
  goals->hasEverSkippedGoal = true;
  Controller_ZVM_Goals* screen = Open();
  Run(screen, 1.0f);
  Shown(screen)->ScrollToGoalAtIndex(2, true, nullptr, true);
  ASSERT_TRUE(Shown(screen)->IsScrolling());
  const int32_t before = Slot(0)->goalID();
  screen->HandleSkipButtonClicked(0);
  EXPECT_EQ(Slot(0)->goalID(), before);
  // Half a second is enough for the scroll to end. The same click then works, so the refusal was
  // temporary.
  Run(screen, 0.5f);
  EXPECT_FALSE(Shown(screen)->IsScrolling());
  screen->HandleSkipButtonClicked(0);
  EXPECT_NE(Slot(0)->goalID(), before);
}

// A goal in progress is preferred, and the first row needs no scroll as it is already in view.
// With nothing in progress, the achieved goal is the next choice, here in slot 2.
TEST_F(GoalsScreenTest, TheNextRelevantGoalIsScrolledToUnlessItIsTheFirst) {
  goals->OnGoalsTutorialWasShown();
  struct Case {
    const char* name;
    std::vector<State> states;
    bool scrolls;
  };
  for (const Case& c :
       {Case{
            "slot 0 in progress", {State::InProgress, State::InProgress, State::InProgress}, false},
        Case{"none in progress, slot 2 achieved",
             {State::AwardedAndSeen, State::AwardedAndSeen, State::Achieved},
             true}}) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) Slot(i)->SetCurrentGoalState(c.states[i]);
    Controller_ZVM_Goals* screen = Open();
    // Read before the first frame, because the scroll begins in that frame.
    const eng::Vector2 start = Shown(screen)->goalScrollRect->Content()->AnchoredPosition();
    Run(screen, 0.05f);
    EXPECT_EQ(Shown(screen)->IsScrolling(), c.scrolls);
    Run(screen, 0.5f);
    const eng::Vector2 end = Shown(screen)->goalScrollRect->Content()->AnchoredPosition();
    // The content must have moved in exactly the case that scrolls. In the other case a stray
    // scroll that had already ended would still show up here.
    EXPECT_EQ(end.y != start.y, c.scrolls);
    EXPECT_TRUE(Unlocked(screen)) << "the scroll is not waited for";
    // Closed before the next case so that two goals screens are not stacked. The goal states need
    // no reset, as each case sets all three.
    scene->ui->DismissViewImmediately(screen);
    Settle();
  }
}

TEST_F(GoalsScreenTest, PlayDuringAGameAsksFirstAndDealsOnlyFromTheDealButton) {
  goals->OnGoalsTutorialWasShown();
  Controller_ZVM_Goals* screen = Open();
  Run(screen, 1.0f);
  eng::ObjPtr<Controller_ZVM_Goals> alive(screen);
  int closes = 0, dealt = 0;
  screen->onCloseToDealGoalGame += rt::Delegate<void()>([&] { ++closes; });
  screen->onGoalGameDealt = [&] { ++dealt; };
  goals->inGame = true;
  // The rows connect their buttons when they start, which takes an engine tick. Without it Press()
  // would reach no handler.
  driver_tick();
  Shown(screen)->GetGoalViewAtIndex(1)->buttonPlay->Press();
  auto* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->titleText->Text(), Text("ZVM_DEAL_IN_PROGRESS_TITLE"));
  EXPECT_EQ(goals->deals, 0);
  // Only the confirmation leads to the deal. It then happens once, and the closing event and the
  // dealt callback each follow once before the screen is gone.
  box->OnButton2Clicked();
  Settle();
  EXPECT_EQ(goals->deals, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(dealt, 1);
  EXPECT_TRUE(goals->IsGoalsDealInProgress());
  EXPECT_FALSE(alive) << "the screen closed to deal";
}

TEST_F(GoalsScreenTest, YesterdaysAwardPlaysThenTheRowsFlipWithSkipHidden) {
  // Levels far apart keep the award inside one level, so no level-up screen interrupts the
  // sequence.
  progression->levelData = progression_test_support::Levels({0, 100000, 200000});
  Slot(0)->SetCurrentGoalState(State::AwardedAndSeen);
  Slot(1)->SetCurrentGoalState(State::AwardedAndSeen);
  Slot(2)->SetCurrentGoalState(State::Achieved);
  // Paid before the clock moves to the next day, so the goal enters the old slots as Awarded but
  // not yet seen. That is the state the opening screen has to play out.
  goals->ProcessCompletedGoals();
  ASSERT_EQ(goals->goalsProgressionDeltas.size(), 2u) << "one goal and the bonus";
  // Held here because the manager drops its old goals after the flip, while the state of this one
  // is still to be checked.
  const auto yesterday = Slot(2);
  SetNow(rt::DateTime(2027, 3, 11, 8, 0, 0));
  goals->RefreshGoalsIfNeeded(false);
  ASSERT_TRUE(goals->IsAnyOldGoalAwarded());
  // No progression bar in this shell: the XP flights are skipped, the goals still seen.
  Controller_ZVM_Goals* screen = Open(true);
  EXPECT_EQ(Shown(screen)->GetGoalViewAtIndex(2)->model(), yesterday)
      << "yesterday's goals on show";
  EXPECT_FALSE(Shown(screen)->GetGoalViewAtIndex(0)->buttonSkip->GetSceneObject()->ActiveSelf());
  // Long enough for the award, the bonus and the three flips to run one after another.
  Run(screen, 6.0f);
  EXPECT_EQ(yesterday->currentGoalState(), State::AwardedAndSeen);
  EXPECT_TRUE(goals->goalsProgressionDeltas.empty()) << "every delta consumed";
  EXPECT_FALSE(goals->hasOldGoals()) << "flipped to today's goals";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(screen)->GetGoalViewAtIndex(i)->model(), Slot(i));
  EXPECT_TRUE(Unlocked(screen));
  EXPECT_FALSE(screen->awardSequenceRunning());
  EXPECT_FALSE(Shown(screen)->GetGoalViewAtIndex(0)->buttonSkip->GetSceneObject()->ActiveSelf())
      << "Skip stays hidden";
}

TEST_F(GoalsScreenTest, TheRowsFlipToTodaysGoalsHalfASecondApart) {
  goals->OnGoalsTutorialWasShown();
  SetNow(rt::DateTime(2027, 3, 11, 8, 0, 0));
  goals->RefreshGoalsIfNeeded(false);
  ASSERT_TRUE(goals->hasOldGoals());
  Controller_ZVM_Goals* screen = Open();
  // Compares each row's model with the manager's current goal and reads the screen anew on each
  // call, so one lambda serves all four moments.
  auto flipped = [&] {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i)
      out.push_back(Shown(screen)->GetGoalViewAtIndex(i)->model() == Slot(i));
    return out;
  };
  EXPECT_EQ(flipped(), (std::vector<bool>{false, false, false})) << "yesterday's goals first";
  // The steps match the stagger: row 0 has changed after 0.5 seconds, row 1 after 1.0 and row 2
  // after 1.5. The old goals are dropped once the last row has changed.
  Run(screen, 0.5f);
  EXPECT_EQ(flipped(), (std::vector<bool>{true, false, false}));
  Run(screen, 0.5f);
  EXPECT_EQ(flipped(), (std::vector<bool>{true, true, false}));
  Run(screen, 0.5f);
  EXPECT_EQ(flipped(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(goals->hasOldGoals());
  Run(screen, 1.0f);
  EXPECT_TRUE(Unlocked(screen));
}

TEST_F(GoalsScreenTest, ATallPanelIsShrunkToTheScreenAndARotationRestoresItFirst) {
  goals->OnGoalsTutorialWasShown();
  Controller_ZVM_Goals* screen = Open();
  auto* panel = dynamic_cast<eng::LayoutRect*>(Shown(screen)->GetPresentationTarget());
  ASSERT_NE(panel, nullptr);
  const float screenHeight =
      screen->GetSceneObject()->GetComponent<eng::LayoutRect>()->GetRect().height;
  // The panel is 1000 taller than the screen, so the fit has to cut it to the screen's height and
  // remember the full height in originalSizeDeltaY.
  panel->SetSizeDelta({900, screenHeight + 1000});
  screen->FitPopupOnScreenIfNeeded();
  EXPECT_FLOAT_EQ(panel->SizeDelta().y, screenHeight) << "shrunk to the screen";
  EXPECT_FLOAT_EQ(Shown(screen)->originalSizeDeltaY, screenHeight + 1000);
  // The screen is now 1000 taller than the panel's full height. If the fit started from the shrunk
  // height, the panel would stay at the old screen height; putting the original back first gives
  // the full panel again.
  scene->root->SetSizeDelta({scene->root->SizeDelta().x, screenHeight + 2000});
  screen->HandleLayoutChanged(scene->ui->currentLayout);
  Run(screen, 0.1f);
  EXPECT_FLOAT_EQ(panel->SizeDelta().y, screenHeight + 1000)
      << "the taller screen holds the whole panel again";
}

TEST_F(GoalsScreenTest, AnAwardWithoutADeltaStillMarksTheGoalSeen) {
  // Without a progression manager no delta is queued, so the screen has no experience to animate.
  // It must go by the goal's Awarded state, or the goal would stay unseen forever.
  eng::DestroyImmediate(progression->GetSceneObject());
  goals->OnGoalsTutorialWasShown();
  Slot(0)->SetCurrentGoalState(State::Achieved);
  goals->ProcessCompletedGoals();
  ASSERT_TRUE(goals->goalsProgressionDeltas.empty());
  Controller_ZVM_Goals* screen = Open(true);
  Run(screen, 3.0f);
  EXPECT_EQ(Slot(0)->currentGoalState(), State::AwardedAndSeen);
  EXPECT_TRUE(Shown(screen)->goalCompleteParents[0]->GetSceneObject()->ActiveSelf())
      << "its cell is checked";
  EXPECT_TRUE(Unlocked(screen));
}

TEST_F(GoalsScreenTest, TheGoalCompletedStepEndsOnceAtDoneAndStaysOpenWhenAGameIsDealt) {
  goals->OnGoalsTutorialWasShown();
  for (bool deal : {false, true}) {
    SCOPED_TRACE(deal ? "deal" : "done");
    Controller_ZVM_Goals* screen = nullptr;
    int dealtGames = 0;
    // The first callable opens the screen, and the assignment inside it gives the test the same
    // pointer the step receives. The second one reports a game dealt from the screen.
    auto step = std::make_shared<Sequence_ZVM_Goal_Completed>([&] { return screen = Open(); },
                                                              [&] { ++dealtGames; });
    int completions = 0;
    step->StartSequence([&] { ++completions; });
    // The screen is opened inside StartSequence, so the pointer is already set when that call
    // returns.
    ASSERT_NE(screen, nullptr);
    Run(screen, 1.0f);
    if (deal) {
      // With no game running, Play deals at once and no prompt has to be answered.
      goals->inGame = false;
      driver_tick();
      Shown(screen)->GetGoalViewAtIndex(0)->buttonPlay->Press();
      Settle();
      EXPECT_EQ(dealtGames, 1);
      // Dealing a game closes the screen but does not complete the step: its owner hears of it
      // through the dealt callback alone.
      EXPECT_EQ(completions, 0);
    } else {
      driver_tick();
      Shown(screen)->buttonDone->Press();
      Settle();
      EXPECT_EQ(completions, 1);
      EXPECT_EQ(dealtGames, 0);
    }
    // Called after the step has already reported, these must not produce a second completion, nor
    // a first one in the deal case.
    step->SkipSequence();
    step->CancelSequence(true, true);
    EXPECT_EQ(completions, deal ? 0 : 1) << "skip and cancel change nothing";
  }
}

TEST_F(GoalsScreenTest, AStepDroppedByItsOwnCompletionOrDealtCallbackIsSafe) {
  goals->OnGoalsTutorialWasShown();
  for (bool deal : {false, true}) {
    SCOPED_TRACE(deal ? "dealt callback" : "completion");
    Controller_ZVM_Goals* screen = nullptr;
    std::shared_ptr<Sequence_ZVM_Goal_Completed> step;
    std::weak_ptr<Sequence_ZVM_Goal_Completed> weak;
    int heard = 0;
    // The callbacks capture `step` by reference and reset it, dropping the test's only strong
    // reference while the step is still running its own code. It must not depend on the owner to
    // stay alive until the callback returns.
    step = std::make_shared<Sequence_ZVM_Goal_Completed>([&] { return screen = Open(); },
                                                         [&] {
                                                           ++heard;
                                                           step.reset();
                                                         });
    weak = step;
    step->StartSequence([&] {
      ++heard;
      step.reset();
    });
    Run(screen, 1.0f);
    driver_tick();
    if (deal) {
      Shown(screen)->GetGoalViewAtIndex(0)->buttonPlay->Press();
    } else {
      Shown(screen)->buttonDone->Press();
    }
    Settle();
    EXPECT_EQ(heard, 1);
    // The weak pointer shows that the step really is gone afterwards and that no listener or
    // closure still holds it.
    EXPECT_TRUE(weak.expired());
  }
}

TEST_F(GoalsScreenTest, ScreensDestroyedFromInsideTheirCallbacksAreSafe) {
  goals->OnGoalsTutorialWasShown();
  struct Case {
    const char* name;
    // `act` wires the kill callback to one event and then triggers it, so the screen is destroyed
    // during its own button handler or in the middle of the manager's event.
    std::function<void(GoalsScreenTest*, Controller_ZVM_Goals*, std::function<void()>)> act;
  };
  const std::vector<Case> cases{
      {"done callback",
       [](GoalsScreenTest* t, Controller_ZVM_Goals* s, std::function<void()> kill) {
         s->SetDoneButtonCallback(kill);
         t->driver_tick();
         t->Shown(s)->buttonDone->Press();
       }},
      {"closing to deal",
       [](GoalsScreenTest* t, Controller_ZVM_Goals* s, std::function<void()> kill) {
         s->onCloseToDealGoalGame += rt::Delegate<void()>([kill] { kill(); });
         t->driver_tick();
         t->Shown(s)->GetGoalViewAtIndex(0)->buttonPlay->Press();
       }},
      {"new goals while open",
       [](GoalsScreenTest* t, Controller_ZVM_Goals*, std::function<void()> kill) {
         // Unlike the other cases, this listener sits on the goals manager, which lives longer
         // than the screen. It destroys the screen while the manager is still announcing the
         // replaced goal.
         t->goals->onGoalReplaced += rt::Delegate<void(ZVMGoal*)>([kill](ZVMGoal*) { kill(); });
         t->goals->hasEverSkippedGoal = true;
         t->goals->SkipGoalAtIndex(1);
       }},
      {"info request",
       [](GoalsScreenTest* t, Controller_ZVM_Goals* s, std::function<void()> kill) {
         s->onTutorialRequested += rt::Delegate<void(std::shared_ptr<std::function<void()>>)>(
             [kill](std::shared_ptr<std::function<void()>>) { kill(); });
         t->driver_tick();
         t->Shown(s)->infoButton->Press();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Controller_ZVM_Goals* screen = Open();
    Run(screen, 1.0f);
    eng::ObjPtr<Controller_ZVM_Goals> alive(screen);
    int heard = 0;
    c.act(this, screen, [&] {
      ++heard;
      if (alive) eng::DestroyImmediate(alive->GetSceneObject());
    });
    Settle();
    // The frames after the destruction would run any timer or tween the screen had left behind.
    // Null is passed because the screen no longer exists.
    Run(nullptr, 1.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(alive);
    // The kill callback refers to `heard` and `alive`, which end with this loop pass. Left on the
    // manager, it would be called in a later case with references to variables that are gone.
    goals->onGoalReplaced.ClearAll();
  }
}

}  // namespace goals_screen_test

namespace goals_award_test {

using namespace goals_screen_test;
using namespace goals_manager_fixture;

// Adds nothing to the screen fixture. It gives the award tests their own suite name and is the
// base of the fixture with the real progression bar.
class GoalAwardTest : public goals_screen_test::GoalsScreenTest {};

// Whether a glow shows, and its scale along x.
struct GlowState {
  bool shown;
  float scale;
};
// Takes a snapshot of one glow. Only the x scale is read, so the tests do not check the y scale.
GlowState Glow(const eng::ObjPtr<eng::Graphic>& glow) {
  return {glow->GetSceneObject()->ActiveSelf(), glow->GetTransform()->LocalScale().x};
}

TEST_F(GoalAwardTest, TheBonusGlowsSweepTheCellsOneAfterAnotherThenTheBonusCell) {
  withGlows = true;
  Controller_ZVM_Goals* screen = Open();
  Elements_ZVM_Goals* e = Shown(screen);
  e->AnimateBonusAchieved(nullptr);
  Run(screen, 0.2f);
  // Cell 0's radial glow (0.33 s of growth) is on its way; cell 2 starts at 0.32 s.
  const GlowState radial0 = Glow(e->goalCompleteRadialGlows[0]);
  EXPECT_TRUE(radial0.shown);
  // Strictly between the starting scale 1 and the final scale 6, which shows that the glow is
  // growing rather than waiting or finished.
  EXPECT_GT(radial0.scale, 1.0f);
  EXPECT_LT(radial0.scale, 6.0f);
  EXPECT_TRUE(Glow(e->goalCompleteStarGlows[0]).shown);
  EXPECT_FALSE(Glow(e->goalCompleteRadialGlows[2]).shown);
  EXPECT_FALSE(Glow(e->bonusCompleteRadialGlow).shown) << "the bonus cell's glow waits 0.916 s";
  // This brings the total to about 1.05 seconds. The bonus glow began at 0.916, so it has been
  // running for roughly 0.13 seconds and is still in its opaque part.
  Run(screen, 0.85f);
  // Cell 0 has faded out (radial by 0.32 s, star by 0.49 s); the bonus cell glows.
  EXPECT_FALSE(Glow(e->goalCompleteRadialGlows[0]).shown);
  EXPECT_FALSE(Glow(e->goalCompleteStarGlows[0]).shown);
  EXPECT_TRUE(Glow(e->bonusCompleteRadialGlow).shown);
  EXPECT_TRUE(Glow(e->bonusCompleteStarGlow).shown);
  EXPECT_EQ(e->bonusCompleteStarGlow->GetColor().a, 1.0f) << "opaque for the first third";
  // At about 1.25 seconds the bonus glow is a third of a second old, past its opaque part, so its
  // alpha must have begun to fall while it is still active.
  Run(screen, 0.2f);
  EXPECT_TRUE(Glow(e->bonusCompleteStarGlow).shown);
  EXPECT_LT(e->bonusCompleteStarGlow->GetColor().a, 1.0f) << "then fading";
  Run(screen, 1.5f);
  for (const auto* list : {&e->goalCompleteRadialGlows, &e->goalCompleteStarGlows}) {
    for (const auto& glow : *list) EXPECT_FALSE(Glow(glow).shown);
  }
  EXPECT_FALSE(Glow(e->bonusCompleteRadialGlow).shown);
  // The glows are hidden at their final size, not reset: 6 for the radial one and 4 for the star.
  // Scale alone therefore does not tell whether a glow is visible.
  EXPECT_FLOAT_EQ(Glow(e->bonusCompleteRadialGlow).scale, 6.0f);
  EXPECT_FLOAT_EQ(Glow(e->bonusCompleteStarGlow).scale, 4.0f);
  EXPECT_TRUE(e->bonusCompleteParent->GetSceneObject()->ActiveSelf())
      << "the bonus cell shows done";
}

TEST_F(GoalAwardTest, CancellingTheBonusHidesEveryGlowAndLeavesTheCellUndoneWithoutItsCompletion) {
  withGlows = true;
  for (bool withCompletion : {false, true}) {
    SCOPED_TRACE(withCompletion ? "with completion" : "without completion");
    Controller_ZVM_Goals* screen = Open();
    Elements_ZVM_Goals* e = Shown(screen);
    e->AnimateBonusAchieved(nullptr);
    Run(screen, 0.2f);
    ASSERT_TRUE(Glow(e->goalCompleteRadialGlows[0]).shown);
    // Cancelled about 0.2 seconds in, while cell 0 glows and the later glows are still waiting.
    // What is showing has to be hidden within the call, and what is waiting has to be dropped.
    e->CancelAnimateBonusAchieved(withCompletion);
    for (const auto* list : {&e->goalCompleteRadialGlows, &e->goalCompleteStarGlows}) {
      for (const auto& glow : *list) EXPECT_FALSE(Glow(glow).shown);
    }
    EXPECT_FALSE(Glow(e->bonusCompleteRadialGlow).shown);
    // Two seconds reach well past the 0.916 at which the bonus glow would have begun, so a start
    // left pending by the cancel would be caught.
    Run(screen, 2.0f);
    EXPECT_FALSE(Glow(e->bonusCompleteRadialGlow).shown) << "no glow starts after a cancel";
    // The flag decides how the cancel leaves the bonus cell: true jumps to the finished look,
    // false leaves it undone.
    EXPECT_EQ(e->bonusCompleteParent->GetSceneObject()->ActiveSelf(), withCompletion);
    scene->ui->DismissViewImmediately(screen);
    Settle();
  }
}

TEST_F(GoalAwardTest, TheTimerTextAndTheBarBlendToTheBonusColoursDuringTheFade) {
  withGlows = true;
  Controller_ZVM_Goals* screen = Open();
  Elements_ZVM_Goals* e = Shown(screen);
  ASSERT_EQ(e->textCountdownTimer->GetColor().r, 0.2f) << "drawn with the incomplete colour";
  bool done = false;
  e->SetBonusAchieved(true, true, [&done] { done = true; });
  Run(screen, 0.5f);
  const eng::Color midText = e->textCountdownTimer->GetColor();
  const eng::Color midBar = e->goalProgressBarBackground->GetColor();
  // The text's red runs from 0.2 to 1. Staying clear of both ends by 0.05 proves a blend in
  // progress and not a switch at the start or the end. The bar's red and blue are checked in the
  // same way.
  EXPECT_GT(midText.r, 0.25f);
  EXPECT_LT(midText.r, 0.95f);
  EXPECT_GT(midBar.r, 0.05f);
  EXPECT_LT(midBar.b, 0.95f);
  EXPECT_FALSE(done);
  Run(screen, 1.0f);
  EXPECT_TRUE(done);
  // Compared exactly, so the fade has to finish on the target colours and not merely come close to
  // them.
  EXPECT_EQ(e->textCountdownTimer->GetColor(), eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(e->goalProgressBarBackground->GetColor(), eng::Color(1.0f, 0.8f, 0.0f, 1.0f));
}

TEST_F(GoalAwardTest, ALevelUpFollowsOnlyWhenThePendingDeltasCrossALevel) {
  // Gives the award sequence a way to show level-up screens. It is removed at the end of the test,
  // since it is installed on the UI from outside the screen.
  ZVM::Progression::Animations::Port_ZVM_Progression_Screens::Install(scene->ui);
  goals->OnGoalsTutorialWasShown();
  for (bool crosses : {false, true}) {
    SCOPED_TRACE(crosses ? "crosses a level" : "stays in the level");
    // With the player at level 1 and no experience, the third threshold decides the case: 15 is
    // passed by a single goal's reward, while 100000 is not.
    progression->levelData =
        progression_test_support::Levels({0, 0, crosses ? 15u : 100000u, 300000u});
    progression->SetPlayerLevel(1);
    progression->SetExpForCurrentPlayerLevel(0);
    // The first case leaves the player's progress and possibly queued deltas behind. Both queues
    // are emptied so that exactly one delta belongs to the current case.
    progression->ClearProgressionDeltaQueue();
    goals->goalsProgressionDeltas.clear();
    // Slot 0 has already been seen when the second case runs, so that case uses slot 1. Slot 2
    // stays unfinished in both, which keeps the daily bonus, and a second delta, out of the test.
    const int slot = crosses ? 1 : 0;
    Slot(slot)->SetCurrentGoalState(State::Achieved);
    goals->ProcessCompletedGoals();
    ASSERT_EQ(goals->goalsProgressionDeltas.size(), 1u);
    // Checks the setup itself: the delta must end above level 1 only in the crossing case, or the
    // rest of the test would prove nothing.
    ASSERT_EQ(goals->goalsProgressionDeltas.front().endingLevel > 1u, crosses);
    Controller_ZVM_Goals* screen = Open(true);
    Run(screen, 3.0f);
    EXPECT_EQ(Slot(slot)->currentGoalState(), State::AwardedAndSeen);
    EXPECT_EQ(screen->awardSequenceRunning(), crosses) << "the level-up waits for the player";
    if (crosses) {
      // The sequence holds until the player closes the level-up screen, however long that takes,
      // and then has to finish by itself.
      scene->ui->PressLevelUpDone();
      Run(screen, 1.0f);
      EXPECT_FALSE(screen->awardSequenceRunning());
    }
    scene->ui->DismissViewImmediately(screen);
    Settle();
  }
  ZVM::Progression::Animations::Port_ZVM_Progression_Screens::Uninstall(scene->ui);
}

TEST_F(GoalAwardTest, ALayoutChangeDuringTheTickJumpsToDoneAndTheAwardGoesOn) {
  progression->levelData = progression_test_support::Levels({0, 100000, 200000});
  goals->OnGoalsTutorialWasShown();
  Slot(0)->SetCurrentGoalState(State::Achieved);
  Slot(1)->SetCurrentGoalState(State::Achieved);
  goals->ProcessCompletedGoals();
  Controller_ZVM_Goals* screen = Open(true);
  // Frames until the second goal's tick has begun.
  View_ZVM_Goal* second = Shown(screen)->GetGoalViewAtIndex(1);
  // The tick has begun when the row's done part is active but not yet opaque. One frame per pass
  // keeps the loop from running over the short fade, and the limit of 200 stops it if the tick
  // never comes.
  for (int i = 0; i < 200 && !(second->parentComplete->GetSceneObject()->ActiveSelf() &&
                               second->parentComplete->Alpha() < 1.0f);
       ++i) {
    Run(screen, 0.01f);
  }
  // The loop also ends when its limit runs out, so both conditions are checked again before the
  // test relies on being in the middle of the tick.
  ASSERT_TRUE(second->parentComplete->GetSceneObject()->ActiveSelf());
  ASSERT_LT(second->parentComplete->Alpha(), 1.0f);
  // The tick comes before the experience step, and only that step marks the goal as seen. Awarded
  // here shows that the sequence still has work to do after the layout change.
  ASSERT_EQ(Slot(1)->currentGoalState(), State::Awarded);
  // The layout change must finish the running tick at once and still carry on with the step after
  // it. Dropping the rest of the sequence would leave the goal at Awarded.
  screen->HandleLayoutChanged(scene->ui->currentLayout);
  EXPECT_FLOAT_EQ(second->parentComplete->Alpha(), 1.0f) << "the row jumped to done";
  EXPECT_TRUE(Shown(screen)->goalCompleteParents[1]->GetSceneObject()->ActiveSelf())
      << "and its cell";
  Run(screen, 4.0f);
  EXPECT_EQ(Slot(1)->currentGoalState(), State::AwardedAndSeen) << "the experience step followed";
  EXPECT_FALSE(screen->awardSequenceRunning());
}

TEST_F(GoalAwardTest, ClosingDuringTheFirstOfTwoAwardsLeavesTheSecondForTheNextOpening) {
  progression->levelData = progression_test_support::Levels({0, 100000, 200000});
  goals->OnGoalsTutorialWasShown();
  // Slots 0 and 2 are achieved and slot 1 is not, so there are two awards and no bonus.
  Slot(0)->SetCurrentGoalState(State::Achieved);
  Slot(2)->SetCurrentGoalState(State::Achieved);
  goals->ProcessCompletedGoals();
  Controller_ZVM_Goals* screen = Open(true);
  // Stops during the first award, before the second has had its turn.
  Run(screen, 0.4f);
  scene->ui->DismissViewImmediately(screen);
  Settle();
  EXPECT_EQ(Slot(2)->currentGoalState(), State::Awarded) << "kept for the next opening";
  // The second goal's delta has to stay with the manager when the screen closes, because the next
  // opening plays its award from there.
  EXPECT_FALSE(goals->goalsProgressionDeltas.empty());
  Controller_ZVM_Goals* again = Open(true);
  Run(again, 5.0f);
  EXPECT_EQ(Slot(2)->currentGoalState(), State::AwardedAndSeen);
}

// The shell's real progression bar: one layout whose particles land in the frame they leave.
class GoalAwardWithBarTest : public GoalAwardTest {
 public:
  using Bar = ZVM::Progression::UI::Controller_ZVM_Progression;
  using BarLayout = ZVM::Progression::UI::Elements_ZVM_Progression;

  static eng::SceneObject* Child(eng::SceneObject* parent, const char* name) {
    eng::SceneObject* child = eng::SceneObject::Create(name, parent);
    child->AddComponent<eng::LayoutRect>();
    return child;
  }
  // Inside this class and its tests the name hides the one-argument Text() that the screen tests
  // use for localized strings.
  static KVX::Localization::LocalizeText* Text(eng::SceneObject* parent, const char* name) {
    eng::SceneObject* object = Child(parent, name);
    auto* text = object->AddComponent<KVX::Localization::LocalizeText>();
    text->targetText = object->AddComponent<eng::Label>();
    text->isSetInCode = true;
    return text;
  }
  void SetUp() override {
    GoalAwardTest::SetUp();
    progression->levelData = progression_test_support::Levels({0, 100000, 200000});
    // Levels are set first, so the progression manager's first update already works with them.
    progression->DoFirstUpdate();
    goals->OnGoalsTutorialWasShown();
    eng::SceneObject* root = eng::SceneObject::Create("Bar");
    // The template is inactive while its parts are attached and the layout is only half wired.
    root->SetActive(false);
    root->AddComponent<eng::LayoutRect>();
    auto* templ = root->AddComponent<Bar>();
    // The slide-in time, which is the window the layout-change test aims for with its first frame.
    templ->showHideDuration = 0.25f;
    eng::SceneObject* layout = Child(root, "Layout");
    auto* e = layout->AddComponent<BarLayout>();
    e->presentationTarget = layout->GetTransform();
    e->showHideCanvasGroup = layout->AddComponent<eng::CanvasGroup>();
    e->textCurrentTitle = Child(layout, "Title")->AddComponent<eng::Label>();
    e->barLvlLabel = Text(layout, "Level");
    e->barXPLabel = Text(layout, "Xp");
    eng::SceneObject* fill = Child(layout, "Fill");
    auto* slider = fill->AddComponent<KVX::KVXHorizontalFill>();
    slider->image = Child(fill, "Image")->AddComponent<eng::Image>();
    e->sliderXP = slider;
    e->interactableGraphics.emplace_back(Child(layout, "Touch")->AddComponent<eng::Image>());
    e->progressBarMaterial = std::make_shared<eng::Material>();
    e->progressBarMaterial->SetFloat(BarLayout::STRIPE_ALPHA, 0.0f);
    eng::SceneObject* coin = Child(layout, "Coin");
    e->xpProgressCoinIcon = coin->GetTransform();
    auto* particles =
        Child(layout, "Particles")->AddComponent<ZVM::Progression::UI::Particles_ZVM_Progression>();
    particles->particleTemplate = Child(layout, "Spark");
    particles->destinationTransform = coin->GetTransform();
    // With no travel time, the length of a flight comes from the 0.2 seconds of spawning alone.
    // That is about four frames, enough for RunWithBar to see the bar animating.
    particles->particleLifetime = 0.0f;
    particles->animationSpawnDuration = 0.2f;
    particles->experiencePointsPerParticle = 30.0f;
    e->experienceParticles = particles;
    e->titleBadge = Child(layout, "Badge");
    e->titlesCanvasGroup = Child(layout, "Titles")->AddComponent<eng::CanvasGroup>();
    templ->layoutPrefabs.emplace_back(e);
    bar = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    // The template and its layout are destroyed once the instance exists, so `templ` and `e` must
    // not be used after this line. The live layout is reached through B().
    eng::DestroyImmediate(root);
    barHandle = eng::ObjPtr<Bar>(bar);
    // Registering the bar with the shell is what lets an award send its experience somewhere.
    // Without it the flights are skipped, as in the plain award tests.
    scene->ui->SetProgressionBarController(bar);
  }
  BarLayout* B() const { return barHandle ? bar->currentlyDisplayedElement() : nullptr; }
  // Frames of the world, the screen, the timers and the bar; each flight the bar starts is
  // noted with where it left from.
  void RunWithBar(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      scene->driver.Tick(1);
      scene->Frame(0.05f);
      if (auto* timers = KVX::KVXTimerManager::instance().Get()) timers->DoUpdate({0.05f, 0.05f});
      if (barHandle && !ZVM::Progression::Manager_ZVM_Progression::IsProgressionEnabled())
        bar->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      const bool animating = B() != nullptr && B()->isAnimating();
      // A flight is noted only when animating goes from false to true, so one that lasts several
      // frames counts once. wasAnimating is a member, so a flight that spans two calls is not
      // counted twice either.
      if (animating && !wasAnimating) {
        eng::SceneObject* origin = bar->GetSceneObject()->FindChild(
            ZVM::Shell::Adapter_ZVM_Progression_Bar::kParticleOriginName);
        // If the origin object is missing, a position far from the expected ones is recorded, so
        // the flight still counts and the comparison fails instead of the test crashing.
        flights.push_back(origin != nullptr ? origin->GetTransform()->Position()
                                            : eng::Vector3(-1, -1, -1));
      }
      wasAnimating = animating;
      if (barHandle && bar->visible()) barWasShown = true;
    }
  }
  static void ExpectAt(const eng::Vector3& actual, const eng::Transform* expected) {
    // A failed ASSERT leaves only this helper, not the calling test. It still keeps the lines
    // below from reading a null transform. Only x and y are compared.
    ASSERT_NE(expected, nullptr);
    EXPECT_NEAR(actual.x, expected->Position().x, 0.01f);
    EXPECT_NEAR(actual.y, expected->Position().y, 0.01f);
  }

  Bar* bar = nullptr;
  eng::ObjPtr<Bar> barHandle;
  std::vector<eng::Vector3> flights;
  bool wasAnimating = false;
  bool barWasShown = false;
};

TEST_F(GoalAwardWithBarTest,
       EachAwardFliesItsXpFromItsRowThenTheBonusFromTheBonusCellIntoTheShellsBar) {
  Slot(0)->SetCurrentGoalState(State::AwardedAndSeen);
  Slot(1)->SetCurrentGoalState(State::AwardedAndSeen);
  Slot(2)->SetCurrentGoalState(State::Achieved);
  goals->ProcessCompletedGoals();
  ASSERT_EQ(goals->goalsProgressionDeltas.size(), 2u) << "the goal and the bonus";
  Controller_ZVM_Goals* screen = Open(true);
  Elements_ZVM_Goals* e = Shown(screen);
  // Where the flights must leave from, while the layout is still the one shown.
  eng::Transform* rowCoin = e->GetGoalViewAtIndex(2)->coinIconTransform();
  eng::Transform* bonusCoin = e->bonusCoinIconTransform();
  // At 0.1 seconds of a 0.25-second slide the bar is already visible but has not arrived.
  RunWithBar(0.1f);
  EXPECT_TRUE(bar->visible()) << "the bar slides in for the award";
  EXPECT_FALSE(B()->showHideCanvasGroup->Interactable()) << "without interaction";
  RunWithBar(10.0f);
  ASSERT_EQ(flights.size(), 2u);
  // The order matters as well as the places: the goal's experience leaves its row first, then the
  // bonus leaves the bonus cell.
  ExpectAt(flights[0], rowCoin);
  ExpectAt(flights[1], bonusCoin);
  EXPECT_EQ(Slot(2)->currentGoalState(), State::AwardedAndSeen);
  EXPECT_TRUE(goals->goalsProgressionDeltas.empty());
  // The award brought the bar in, so the award has to take it away again.
  EXPECT_FALSE(bar->visible()) << "hidden once the award is over";
  EXPECT_FALSE(screen->awardSequenceRunning());
  EXPECT_TRUE(Unlocked(screen));
}

TEST_F(GoalAwardWithBarTest, ClosingDuringTheFirstFlightSeesThatGoalAndStopsTheBar) {
  Slot(0)->SetCurrentGoalState(State::Achieved);
  Slot(2)->SetCurrentGoalState(State::Achieved);
  goals->ProcessCompletedGoals();
  Controller_ZVM_Goals* screen = Open(true);
  // Steps one frame at a time and stops at the first flight, so the screen closes while that
  // flight is still under way.
  for (int i = 0; i < 200 && flights.empty(); ++i) RunWithBar(0.05f);
  ASSERT_EQ(flights.size(), 1u) << "the first goal's XP is on its way";
  ASSERT_TRUE(B()->isAnimating());
  scene->ui->DismissViewImmediately(screen);
  Settle();
  // The experience was credited when ProcessCompletedGoals ran, so a cut flight loses only the
  // animation. Leaving the goal unseen would play the same award again at the next opening.
  EXPECT_EQ(Slot(0)->currentGoalState(), State::AwardedAndSeen)
      << "a cut flight still marks its goal seen";
  EXPECT_EQ(Slot(2)->currentGoalState(), State::Awarded) << "kept for the next opening";
  EXPECT_FALSE(B()->isAnimating()) << "the bar's flight is cancelled";
  // Two more seconds would be enough for the second goal's flight to start if the closed screen's
  // sequence were still alive.
  RunWithBar(2.0f);
  EXPECT_EQ(flights.size(), 1u) << "no flight after the screen went";
}

TEST_F(GoalAwardWithBarTest,
       ALayoutChangeWhileTheBarSlidesInLetsItArriveThenPausesAndTheAwardGoesOn) {
  Slot(0)->SetCurrentGoalState(State::Achieved);
  goals->ProcessCompletedGoals();
  ASSERT_EQ(goals->goalsProgressionDeltas.size(), 1u);
  Controller_ZVM_Goals* screen = Open(true);
  // A single frame leaves the bar partway through its slide. The three checks below confirm that
  // before the layout changes.
  RunWithBar(0.05f);
  // The bar is still sliding in (0.25 s): the opening step cannot be skipped.
  ASSERT_TRUE(bar->visible());
  ASSERT_TRUE(screen->awardSequenceRunning());
  ASSERT_TRUE(flights.empty());
  screen->HandleLayoutChanged(scene->ui->currentLayout);
  EXPECT_TRUE(screen->awardSequenceRunning()) << "the award is not dropped";
  EXPECT_TRUE(flights.empty()) << "nothing flies before the bar has arrived";
  RunWithBar(10.0f);
  // One flight exactly: the layout change must neither drop the award nor start it a second time.
  ASSERT_EQ(flights.size(), 1u) << "the goal's XP flew once, after the pause";
  EXPECT_EQ(Slot(0)->currentGoalState(), State::AwardedAndSeen);
  EXPECT_TRUE(goals->goalsProgressionDeltas.empty());
  EXPECT_TRUE(Shown(screen)->goalCompleteParents[0]->GetSceneObject()->ActiveSelf())
      << "its cell is checked";
  EXPECT_FALSE(bar->visible()) << "hidden once the award is over";
  EXPECT_FALSE(screen->awardSequenceRunning());
  EXPECT_TRUE(Unlocked(screen));
}

TEST_F(GoalAwardTest,
       YesterdaysAwardTicksWithItsSlotsSoundThenTheBonusSoundThenTheRowsFlipWithTheirs) {
  withGlows = true;
  // The hooks are given to the manager before the screen opens, so sounds from the first frame on
  // are counted.
  GoalSounds sounds;
  goals->_audioHooks = sounds.hooks;
  progression->levelData = progression_test_support::Levels({0, 100000, 200000});
  Slot(0)->SetCurrentGoalState(State::AwardedAndSeen);
  Slot(1)->SetCurrentGoalState(State::AwardedAndSeen);
  Slot(2)->SetCurrentGoalState(State::Achieved);
  // Paid on the first day, so after the date change the old slots hold two seen goals and one
  // still to be shown, with the bonus also waiting.
  goals->ProcessCompletedGoals();
  SetNow(rt::DateTime(2027, 3, 11, 8, 0, 0));
  goals->RefreshGoalsIfNeeded(false);
  ASSERT_TRUE(goals->IsAnyOldGoalAwarded());
  Controller_ZVM_Goals* screen = Open(true);
  const auto& h = *sounds.hooks;
  // Frames until the third row's check mark has popped.
  for (int i = 0; i < 100 && sounds.Played(h.goalAwarded[2]) == 0; ++i) Run(screen, 0.05f);
  EXPECT_EQ(sounds.Played(h.goalAwarded[2]), 1) << "the awarded slot's own tick";
  EXPECT_EQ(sounds.Played(h.goalBonus), 0) << "the bonus waits for the award";
  EXPECT_EQ(sounds.Played(h.goalFlip), 0) << "yesterday's rows are still on show";
  Run(screen, 8.0f);
  ASSERT_FALSE(screen->awardSequenceRunning());
  // Counts add up over the whole test, because requests stay held. A zero at the end means the
  // sound was never asked for at any point.
  EXPECT_EQ(sounds.Played(h.goalAwarded[0]), 0) << "goals seen before are not ticked again";
  EXPECT_EQ(sounds.Played(h.goalAwarded[1]), 0);
  EXPECT_EQ(sounds.Played(h.goalAwarded[2]), 1);
  EXPECT_EQ(sounds.Played(h.goalBonus), 1);
  // Three rows, three flips. Seen and newly awarded goals alike are replaced by today's.
  EXPECT_EQ(sounds.Played(h.goalFlip), 3) << "each row flips to today's goal with its sound";
  EXPECT_EQ(sounds.Played(h.premiumGoalFlip), 0);
}

TEST_F(GoalAwardTest, OnlyThePremiumGoalAwardedBringsNoBonus) {
  goals = MakeManager(true);
  // The fixture dealt goals to the manager that was just replaced, so the premium one needs its
  // own first update before its slots can be read.
  goals->DoFirstUpdate();
  goals->OnGoalsTutorialWasShown();
  progression->levelData = progression_test_support::Levels({0, 100000, 200000});
  // With the daily goals already seen, the premium goal is the only thing left to award, and its
  // single delta must not be followed by a bonus.
  for (int i = 0; i < 3; ++i) Slot(i)->SetCurrentGoalState(State::AwardedAndSeen);
  goals->GetActiveGoalAtIndex(3)->SetCurrentGoalState(State::Achieved);
  goals->ProcessCompletedGoals();
  Controller_ZVM_Goals* screen = Open(true);
  // Rows for three slots only here: the bonus cell stays as it was drawn.
  const bool bonusShownBefore = Shown(screen)->bonusCompleteParent->GetSceneObject()->ActiveSelf();
  Run(screen, 4.0f);
  EXPECT_EQ(goals->GetActiveGoalAtIndex(3)->currentGoalState(), State::AwardedAndSeen);
  EXPECT_EQ(Shown(screen)->bonusCompleteParent->GetSceneObject()->ActiveSelf(), bonusShownBefore);
  EXPECT_TRUE(goals->goalsProgressionDeltas.empty());
}

}  // namespace goals_award_test

namespace goals_tutorial_test {

using namespace goals_screen_test;
using namespace goals_manager_fixture;

class GoalsTutorialTest : public goals_screen_test::GoalsScreenTest {
 public:
  Elements_ZVM_Goals_Tutorial* Tutorial() {
    // Built directly on the canvas, not under the inactive holder, so the loop can be tested
    // without the popup around it.
    eng::SceneObject* object = eng::SceneObject::Create("Tutorial", scene->canvas);
    object->AddComponent<eng::LayoutRect>();
    auto* layout = object->AddComponent<Elements_ZVM_Goals_Tutorial>();
    layout->goalView = Row(object, 0);
    for (int i = 0; i < 3; ++i) Cell(layout, object);
    // The sample row needs a goal to display before the animation starts. StartAnimation is left
    // to each test.
    layout->goalView->LoadModelImmediate(Slot(0));
    return layout;
  }
};

TEST_F(GoalsTutorialTest, TheLoopChecksTheCellAndTheRowThenResetsAndStartsAgain) {
  Elements_ZVM_Goals_Tutorial* tutorial = Tutorial();
  tutorial->StartAnimation();
  // The three stretches end at 0.8, 3.0 and 4.2 seconds: checked, reset after the pause, and
  // checked again in the second round.
  Run(nullptr, 0.8f);
  EXPECT_TRUE(tutorial->goalCompleteParents[0]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(tutorial->goalIncompleteParents[0]->ActiveSelf());
  EXPECT_TRUE(tutorial->HasTimersRunning()) << "the pause before the reset";
  Run(nullptr, 2.2f);
  EXPECT_FALSE(tutorial->goalCompleteParents[0]->GetSceneObject()->ActiveSelf()) << "reset";
  Run(nullptr, 1.2f);
  EXPECT_TRUE(tutorial->goalCompleteParents[0]->GetSceneObject()->ActiveSelf()) << "again";
}

TEST_F(GoalsTutorialTest, AnAnimatedIndexPastTheCellsShowsTheTutorialStill) {
  Elements_ZVM_Goals_Tutorial* tutorial = Tutorial();
  // The cells are numbered 0 to 2, so 3 is the first index past the end. No cell may be touched
  // and no timer started for it.
  tutorial->ANIMATED_GOAL_INDEX = 3;
  tutorial->StartAnimation();
  Run(nullptr, 1.0f);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(tutorial->goalCompleteParents[i]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(tutorial->HasTimersRunning());
}

TEST_F(GoalsTutorialTest, StoppingMidLoopLeavesNoTimerAndTheSampleUnchecked) {
  Elements_ZVM_Goals_Tutorial* tutorial = Tutorial();
  tutorial->StartAnimation();
  Run(nullptr, 1.0f);
  ASSERT_TRUE(tutorial->HasTimersRunning());
  // One second in, the tick is over and the loop waits in its pause. Stopping must cancel that
  // wait and also undo the finished look of the cell and the row.
  tutorial->StopAnimation();
  EXPECT_FALSE(tutorial->HasTimersRunning());
  EXPECT_FALSE(tutorial->goalCompleteParents[0]->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(tutorial->goalView->parentIncomplete->ActiveSelf());
  // Four seconds are longer than one round of about three, so a leftover timer would have reset
  // and checked the cell again.
  Run(nullptr, 4.0f);
  EXPECT_FALSE(tutorial->goalCompleteParents[0]->GetSceneObject()->ActiveSelf())
      << "nothing restarts";
}

TEST_F(GoalsTutorialTest, ATutorialDestroyedMidLoopStopsItsTimers) {
  KVX::KVXTimerManager* timers = KVX::KVXTimerManager::instance().Get();
  ASSERT_NE(timers, nullptr);
  // Counts running timers for the whole manager, including those started but not yet taken into
  // its main list. It asks the manager and not the tutorial, because the tutorial no longer exists
  // when the count matters.
  const auto running = [timers] {
    int count = 0;
    for (const auto* list : {&timers->managedTimers(), &timers->timersToAdd()}) {
      for (const auto& timer : *list)
        count += timer->currentState() == KVX::KVXTimerBase::States::Running ? 1 : 0;
    }
    return count;
  };
  Elements_ZVM_Goals_Tutorial* tutorial = Tutorial();
  tutorial->StartAnimation();
  Run(nullptr, 1.0f);
  ASSERT_TRUE(tutorial->HasTimersRunning());
  // Shows that the counter sees the loop's timer, so the zero after the destruction means
  // something.
  ASSERT_GT(running(), 0);
  eng::ObjPtr<Elements_ZVM_Goals_Tutorial> gone(tutorial);
  // StopAnimation is not called here. The destruction alone has to stop the timers, which would
  // otherwise fire into a destroyed layout.
  eng::DestroyImmediate(tutorial->GetSceneObject());
  EXPECT_FALSE(gone);
  EXPECT_EQ(running(), 0) << "its pause before the reset stopped with it";
  Run(nullptr, 4.0f);
  EXPECT_EQ(running(), 0) << "no loop started again";
}

}  // namespace goals_tutorial_test

namespace goals_tutorial_popup_test {

using namespace goals_screen_test;
using namespace goals_manager_fixture;

class GoalsTutorialPopupTest : public goals_screen_test::GoalsScreenTest {
 public:
  Controller_ZVM_Goals_Tutorial* OpenTutorial() {
    eng::SceneObject* layoutObject = eng::SceneObject::Create("TutorialLayout", holder);
    layoutObject->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1200});
    auto* layout = layoutObject->AddComponent<Elements_ZVM_Goals_Tutorial>();
    layout->presentationTarget = layoutObject->GetComponent<eng::LayoutRect>();
    layout->goalView = Row(layoutObject, 0);
    for (int i = 0; i < 3; ++i) Cell(layout, layoutObject);
    eng::SceneObject* object = eng::SceneObject::Create("TutorialPopup", holder);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                       {0, 0});
    auto* popupTemplate = object->AddComponent<Controller_ZVM_Goals_Tutorial>();
    // The popup's layout list has the paginated popup's element type, so the tutorial layout is
    // passed as that type and reached again through currentGoalsTutorialElement().
    popupTemplate->layoutPrefabs = {eng::ObjPtr<ZVM::Shell::Elements_ZVM_Paginated_Popup>(layout)};
    Controller_ZVM_Goals_Tutorial* popup = scene->ui->InstantiateMultiLayoutUI(popupTemplate);
    // The model goes to the instance and not to the template, and before ShowView, because showing
    // starts the loop on this row.
    popup->currentGoalsTutorialElement()->goalView->LoadModelImmediate(Slot(0));
    scene->ui->ShowView(popup);
    Settle();
    return popup;
  }
};

TEST_F(GoalsTutorialPopupTest, ShowingRecordsTheTutorialMutesTheSampleAndDismissingStopsTheLoop) {
  GoalSounds sounds;
  goals->_audioHooks = sounds.hooks;
  // Checked first so that the flag turning true can be put down to showing the popup.
  ASSERT_FALSE(goals->hasEverShownGoalsTutorial);
  Controller_ZVM_Goals_Tutorial* popup = OpenTutorial();
  Elements_ZVM_Goals_Tutorial* layout = popup->currentGoalsTutorialElement();
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(goals->hasEverShownGoalsTutorial);
  EXPECT_TRUE(layout->goalView->isMuted());
  Run(nullptr, 1.0f);
  EXPECT_TRUE(layout->HasTimersRunning()) << "the loop runs while shown";
  // Dismissing may destroy the layout, so the checks at the end go through a handle and not the
  // raw pointer.
  eng::ObjPtr<Elements_ZVM_Goals_Tutorial> alive(layout);
  ASSERT_FLOAT_EQ(layout->goalCompleteParents[0]->Alpha(), 1.0f)
      << "checked a second into the loop";
  // Just before this the cell is fully checked at alpha 1. A lower alpha right after the layout
  // change shows that the loop began again and did not continue from its pause.
  popup->HandleLayoutChanged(scene->ui->currentLayout);
  EXPECT_LT(layout->goalCompleteParents[0]->Alpha(), 1.0f) << "restarted from the beginning";
  // A whole loop: the tick, the pause, the flip back.
  Run(nullptr, 3.5f);
  ASSERT_TRUE(layout->HasTimersRunning());
  for (const auto& hook : sounds.hooks->goalAwarded)
    EXPECT_EQ(sounds.Played(hook), 0) << "the sample ticks silently";
  EXPECT_EQ(sounds.Played(sounds.hooks->goalFlip), 0) << "and flips back silently";
  scene->ui->DismissViewImmediately(popup);
  Settle();
  // Either outcome is accepted: the layout is gone, or it still exists with its loop stopped and
  // the sample cell unchecked.
  if (alive) {
    EXPECT_FALSE(alive->HasTimersRunning());
    EXPECT_FALSE(alive->goalCompleteParents[0]->GetSceneObject()->ActiveSelf());
  }
  // Nothing is checked after these frames. They run whatever timers or tweens remain, so a
  // callback into the closed popup would surface here.
  Run(nullptr, 3.0f);
}

}  // namespace goals_tutorial_popup_test
