// The window and popup bases on the window stack: open and close clips, the reuse option,
// removal callbacks, the close wait, sounds, the popup's own background, the back key and
// dim click, typed parameters, owners and the typed result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/tween/ease.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/widgets/input_field_tooltips.h"

namespace ui_corvel_test {

using Corvel::UIKit::Manager_Sound;
using Corvel::UIKit::UICorvel;
using Corvel::UIKit::UICorvelPopup;
using Corvel::UIKit::UICorvelPopupT;
using Corvel::UIKit::UIOwners;
using Corvel::UIKit::UIReuseOption;

// A popup that writes its steps to a shared journal.
class JournalPopup : public UICorvelPopup {
 public:
  // May stay null, and then exits are not noted. It points to a vector in the test, so it has to
  // be cleared if the popup is to outlive that vector.
  std::vector<std::string>* journal = nullptr;
  // Stays -1 until OnOpen has run. Then it tells when that was: 0 means inside the entry, before
  // the window joined its list, and 1 after it joined.
  int stackCountAtOpen = -1;
  // Run after the base OnOpen; the popup may be gone when it returns.
  std::function<void(JournalPopup&)> onOpen;
  void OnOpen() override {
    UICorvelPopup::OnOpen();
    stackCountAtOpen = UIManager::Instance()->GetUIStackCount(Layer);
    if (onOpen) {
      // Runs a copy, because the hook may destroy the popup and with it the onOpen member, and a
      // std::function must not be destroyed while it is running.
      auto hook = onOpen;
      hook(*this);
    }
  }
  // Writes its line before the base exit, which may run a callback that destroys this popup. The
  // name could not be read afterwards.
  void OnExit() override {
    if (journal) journal->push_back(GetSceneObject()->Name());
    UICorvelPopup::OnExit();
  }
};

// A result popup; `withInit` sets 7 as its default at each entry.
class AskPopup : public UICorvelPopupT<int> {
 public:
  // Usually set on a popup that is already open, so it takes effect from the next entry.
  bool withInit = false;
  // Does nothing when withInit is off; a showing without a choice then reports int's default, 0.
  void InitResult() override {
    if (withInit) SetResult(7);
  }
};

// The flags build on each other: without an animator the other two fields are ignored, and without
// a controller the states are.
struct ClipSet {
  bool animator = true;
  bool controller = true;
  std::vector<std::string> states;  // each state plays the 0.5 s clip of its name
};

// The curve's last key at 0.5 gives the clip its length. The timing tests count on it when they
// look at 0.35 s and again at 0.65 s.
std::shared_ptr<eng::AnimationClip> HalfSecondClip(const std::string& name) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, 0.5f, 1));
  return clip;
}

// Chooses the component by result, so a guid built with it must be opened as AskPopup and the
// others as JournalPopup. The name returns in logs and journals with "(Clone)" added.
eng::SceneObject* BuildPopup(const std::string& name, const ClipSet& clips, bool result = false) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>();
  if (result) {
    root->AddComponent<AskPopup>();
  } else {
    root->AddComponent<JournalPopup>();
  }
  if (clips.animator) {
    auto* animator = root->AddComponent<eng::Animator>();
    if (clips.controller) {
      auto controller = std::make_shared<eng::AnimatorController>(name);
      // State and clip share one name, so a test can leave out the "Open" clip just by not listing
      // it, as NoClip does.
      for (const std::string& state : clips.states)
        controller->AddState(state, HalfSecondClip(state));
      animator->SetRuntimeAnimatorController(controller);
    }
  }
  return root;
}

class UICorvelTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-plain", "Plain", [] {
      return BuildPopup("Plain", {.animator = false, .controller = false, .states = {}});
    });
    Template("g-noctl", "NoCtl", [] {
      return BuildPopup("NoCtl", {.animator = true, .controller = false, .states = {}});
    });
    Template("g-noclip", "NoClip", [] {
      return BuildPopup("NoClip",
                        {.animator = true, .controller = true, .states = {"Idle", "Other"}});
    });
    // Idle is listed first, and it is the state the animator is found in after it has been
    // rebound. PopIn is there for the test of state names.
    Template("g-anim", "Anim", [] {
      return BuildPopup(
          "Anim",
          {.animator = true, .controller = true, .states = {"Idle", "Open", "Close", "PopIn"}});
    });
    // A to D differ in name alone. They have no clips, so they open and close within the call, and
    // their names tell them apart in the journal.
    Template("g-a", "A", [] {
      return BuildPopup("A", {.animator = false, .controller = false, .states = {}});
    });
    Template("g-b", "B", [] {
      return BuildPopup("B", {.animator = false, .controller = false, .states = {}});
    });
    Template("g-c", "C", [] {
      return BuildPopup("C", {.animator = false, .controller = false, .states = {}});
    });
    Template("g-d", "D", [] {
      return BuildPopup("D", {.animator = false, .controller = false, .states = {}});
    });
    Template("g-ask", "Ask", [] {
      return BuildPopup("Ask", {.animator = false, .controller = false, .states = {}}, true);
    });
    Start();
    // With steps of 0.1 the checks at 0.35 s and 0.65 s stay clear of the clip's end at 0.5 s, so
    // a frame more or less does not change the outcome.
    driver_.SetStep(0.1);
    Sounds().AddSound("UI_BUTTON_NEGATIVE");
  }
  void TearDown() override {
    // Two tests set the time scale to 0. Resetting it here also covers a test that a failed ASSERT
    // ends early.
    eng::Time::SetTimeScale(1.0f);
    WindowStackTest::TearDown();
  }

  static Manager_Sound& Sounds() { return Manager_Sound::Instance(); }
  static UIManager* Stack() { return UIManager::Instance(); }
  // Opening a guid whose popup was closed and kept gives the same object again. Many tests use
  // this: open once, close, change the fields, then open again so that the entry sees them.
  template <class T = JournalPopup>
  static T* Open(const std::string& guid, const UIParams* params = nullptr) {
    return Stack()->Add<T>(guid, eUILayer::BASE, params);
  }
  // Searches from index since on. A caller takes the list's size just before its action, so
  // earlier plays of the same sound do not count.
  static bool Heard(size_t since, const std::string& request) {
    const auto& requests = Manager_Sound::Instance().Requests();
    for (size_t i = since; i < requests.size(); ++i) {
      if (requests[i] == request) return true;
    }
    return false;
  }
  // The clip lasts one second, 44100 samples at 44100 Hz, and loops. It therefore does not end by
  // itself, and a sound that is no longer playing was stopped.
  static void AddLoopingSound(const std::string& code) {
    Corvel::Data::SoundData data;
    data.Code = code;
    data.Type = Corvel::Data::Sound::Sfx;
    data.Volume = 1.0f;
    data.IsLoop = true;
    Manager_Sound::Instance().AddSound(data,
                                       std::make_shared<eng::AudioClip>(code, 44100, 1, 44100));
  }
};

// Open clips

TEST_F(UICorvelTest, AHalfSecondOpenClipRunsOnOpenHalfASecondAfterEntryEvenInAPausedGame) {
  // With the time scale at 0 the clip must still advance, so the open animation runs on unscaled
  // time.
  eng::Time::SetTimeScale(0.0f);
  eng::LogCapture log;
  auto* popup = Open("g-anim");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->WindowAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  driver_.TickFor(0.35);
  EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "[Anim(Clone)] OnOpen"));
  // 0.65 s in total, past the clip's 0.5 s.
  driver_.TickFor(0.3);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Anim(Clone)] OnOpen"));
  // By the time the clip has ended the popup is on its list, so OnOpen sees 1. Without a clip it
  // sees 0, as the next test shows.
  EXPECT_EQ(popup->stackCountAtOpen, 1);
}

TEST_F(UICorvelTest,
       WithoutAnimatorControllerOrClipOnOpenRunsInsideTheEntryBeforeTheWindowJoinsItsList) {
  // Three ways to have nothing to play: no animator, an animator without a controller, and a
  // controller without an "Open" clip.
  for (const char* guid : {"g-plain", "g-noctl", "g-noclip"}) {
    SCOPED_TRACE(guid);
    eng::LogCapture log;
    auto* popup = Open(guid);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "] OnOpen"));
    EXPECT_EQ(popup->stackCountAtOpen, 0);
    Stack()->Remove(popup, true);
  }
}

TEST_F(UICorvelTest, AStateNameOfNoneOrEmptyPlaysTheClipNameAndAnotherNamePlaysThatState) {
  struct Case {
    const char* stateName;
    const char* playing;
  };
  // None and the empty name both fall back to the clip name "Open". PopIn takes its place,
  // although the clip name is left as it was.
  for (const Case& c : {Case{"None", "Open"}, Case{"", "Open"}, Case{"PopIn", "PopIn"}}) {
    SCOPED_TRACE(c.stateName);
    auto* popup = Open("g-anim");
    ASSERT_NE(popup, nullptr);
    // The state name is read at the entry, so the popup is closed and kept, changed, and entered a
    // second time.
    Stack()->Remove(popup, false);
    popup->_openAnimationStateName = c.stateName;
    ASSERT_EQ(Open("g-anim"), popup) << "the pooled object again";
    EXPECT_TRUE(popup->WindowAnimator()->GetCurrentAnimatorStateInfo(0).IsName(c.playing));
    Stack()->Remove(popup, true);
  }
}

// Close clips

TEST_F(UICorvelTest, ACloseClipKeepsTheWindowOnItsStackUntilItEnds) {
  auto* popup = Open("g-anim");
  ASSERT_NE(popup, nullptr);
  // Lets the open clip end first, so the state seen below comes from the close.
  driver_.TickFor(0.6);
  popup->Remove();
  popup->Remove();  // asked again while the clip plays: one close
  EXPECT_TRUE(popup->WindowAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Close"));
  // A closing window still counts as on the stack, so code that asks for the count sees it until
  // the clip ends.
  EXPECT_EQ(Stack()->GetUIStackCount(), 1);
  driver_.TickFor(0.35);
  EXPECT_EQ(Stack()->GetUIStackCount(), 1);
  driver_.TickFor(0.3);
  EXPECT_EQ(Stack()->GetUIStackCount(), 0);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UICorvelTest, EqualOpenAndCloseClipNamesCloseAtOnceWithTheAnimatorRebound) {
  auto* popup = Open("g-anim");
  ASSERT_NE(popup, nullptr);
  // With both names equal there is no close clip to wait for: the stack is empty straight after
  // Remove, although the open clip was still playing at 0.3 s.
  popup->_closeAnimation = "Open";
  driver_.TickFor(0.3);
  popup->Remove();
  EXPECT_EQ(Stack()->GetUIStackCount(), 0);
  const eng::AnimatorStateInfo state = popup->WindowAnimator()->GetCurrentAnimatorStateInfo(0);
  // Idle at time 0 shows that the animator was reset and not left in the middle of the open clip
  // for the next entry.
  EXPECT_TRUE(state.IsName("Idle"));
  EXPECT_FLOAT_EQ(state.normalizedTime, 0.0f);
}

// Reuse options

TEST_F(UICorvelTest, ATimedReusePopupReopenedWithinTheDelaySurvivesAndOneLeftAloneIsDestroyed) {
  eng::LogCapture log;
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  popup->_resuseOption = UIReuseOption::DestroyAfterTime;
  eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
  // The popup has no close clip, so the exit and both log lines come within this call. The 600
  // seconds start here.
  popup->Remove();
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, "[Plain(Clone)] RemoveByReuseOption : DestroyAfterTime."));
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info,
                   "[Plain(Clone)] RemoveByReuseOption : UI will be removed in 600 seconds."));
  EXPECT_EQ(Stack()->GetUIStackCount(), 0);
  driver_.TickFor(300.0);
  ASSERT_EQ(Open("g-plain"), popup);
  // The waiting removal notices its cancellation in a later frame, so the log line is looked for
  // after two of them.
  driver_.Tick(2);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Plain(Clone)] OnDelayedRemove : Cancelled."));
  // 300 and 400 seconds make 700, past the first close's 600. The popup would be gone by now if
  // reopening had not cancelled that wait.
  driver_.TickFor(400.0);
  EXPECT_TRUE(object.IsAlive());
  EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "[Plain(Clone)] OnDelayedRemove : Destroy."));

  // This close starts a new wait of 600 seconds. The 700 that pass at time scale 0 do not count
  // towards it.
  popup->Remove();
  eng::Time::SetTimeScale(0.0f);
  driver_.TickFor(700.0);
  EXPECT_TRUE(object.IsAlive()) << "game time: a paused game keeps it";
  eng::Time::SetTimeScale(1.0f);
  driver_.TickFor(599.0);
  EXPECT_TRUE(object.IsAlive());
  // 599 and 1.5 seconds make 600.5, just past the end of the wait.
  driver_.TickFor(1.5);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Plain(Clone)] OnDelayedRemove : Destroy."));
  EXPECT_FALSE(object.IsAlive());
}

TEST_F(UICorvelTest, EachReuseOptionDecidesWhatBecomesOfTheObject) {
  struct Case {
    UIReuseOption option;
    bool alive;
    int stackCount;
  };
  // The value 7 matches no option. The popup then stays alive and on the stack, so its count is 1.
  for (const Case& c : {Case{UIReuseOption::AlwaysReuse, true, 0},
                        Case{UIReuseOption::DestroyImmediately, false, 0},
                        Case{static_cast<UIReuseOption>(7), true, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.option));
    auto* popup = Open("g-plain");
    ASSERT_NE(popup, nullptr);
    popup->_resuseOption = c.option;
    eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
    popup->Remove();
    driver_.Tick(2);
    EXPECT_EQ(object.IsAlive(), c.alive);
    EXPECT_EQ(Stack()->GetUIStackCount(), c.stackCount);
    // Asks the tracking pointer and not popup, which dangles after DestroyImmediately. It also
    // takes the popup with option 7 off the stack.
    if (object) Stack()->Remove(popup, true);
  }
}

TEST_F(UICorvelTest, AnEntryCancelsThePreviousEntrysScope) {
  eng::LogCapture log;
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  eng::task::CancellationToken token = popup->GetCancellationTokenOnEnter();
  Stack()->Remove(popup, false);
  // Closing does not cancel the token; the next entry does. Work bound to it can therefore still
  // be running while the popup is closed.
  EXPECT_FALSE(token.IsCancellationRequested());
  ASSERT_EQ(Open("g-plain"), popup);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "[Plain(Clone)] TryRaiseCancelCancellationTokenOnEnter : Cancel."));
}

TEST_F(UICorvelTest, APopupClosingItselfFromOnOpenInsideItsEntryExitsOnceTheEntryEnds) {
  struct Case {
    const char* name;
    UIReuseOption option;
    // The hook is given the case's counter, so a removal callback can report how often it ran.
    std::function<void(JournalPopup&, int& called)> onOpen;
    bool alive;
    int called;
  };
  const Case cases[] = {
      {"Remove", UIReuseOption::AlwaysReuse, [](JournalPopup& p, int&) { p.Remove(); }, true, 0},
      {"Remove with a callback", UIReuseOption::AlwaysReuse,
       [](JournalPopup& p, int& called) { p.Remove([&called] { ++called; }); }, true, 1},
      {"destroyed at once", UIReuseOption::DestroyImmediately,
       [](JournalPopup& p, int&) { p.Remove(); }, false, 0},
      {"the callback destroys it", UIReuseOption::AlwaysReuse,
       [](JournalPopup& p, int& called) {
         eng::ObjPtr<eng::SceneObject> object(p.GetSceneObject());
         p.Remove([object, &called] {
           ++called;
           eng::DestroyImmediate(object.Get());
         });
       },
       false, 1},
      {"timed reuse keeps its expiry", UIReuseOption::DestroyAfterTime,
       [](JournalPopup& p, int&) { p.Remove(); }, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    std::vector<std::string> journal;
    int called = 0;
    // Opened and closed once to get hold of the object. The option and the hook have to be in
    // place before the entry under test.
    auto* popup = Open("g-plain");
    ASSERT_NE(popup, nullptr);
    Stack()->Remove(popup, false);
    popup->_resuseOption = c.option;
    popup->journal = &journal;
    popup->onOpen = [&c, &called](JournalPopup& p) { c.onOpen(p, called); };
    const eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
    // May be null, for instance when the popup destroyed itself in its own entry. If a popup is
    // returned, it must be the same one and already closed.
    JournalPopup* again = Open("g-plain");
    if (again) {
      EXPECT_EQ(again, popup);
      EXPECT_FALSE(again->IsOpened());
    }
    EXPECT_EQ(Stack()->GetUIStackCount(), 0);
    // Exactly one exit, although Remove was called while the entry was still running.
    EXPECT_EQ(journal, (std::vector<std::string>{"Plain(Clone)"}));
    EXPECT_EQ(called, c.called);
    driver_.Tick(2);
    EXPECT_EQ(object.IsAlive(), c.alive);
    // The timed wait starts inside this very entry. The entry must cancel an earlier wait, not the
    // one its own OnOpen has just caused.
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "OnDelayedRemove : Cancelled."));
    if (c.option == UIReuseOption::DestroyAfterTime) {
      // One second past the 600, to show that the wait was really kept.
      driver_.TickFor(601.0);
      EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Plain(Clone)] OnDelayedRemove : Destroy."));
      EXPECT_FALSE(object.IsAlive());
    }
    if (object) {
      // The hook and the journal refer to variables of this turn of the loop, so they are detached
      // before the popup is destroyed.
      popup->onOpen = nullptr;
      popup->journal = nullptr;
      Stack()->Destroy(popup);
    }
  }
}

TEST_F(UICorvelTest, AnEntryScopeTakenInOnOpenInsideTheEntryBelongsToThatEntry) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  Stack()->Remove(popup, false);
  eng::task::CancellationToken token;
  // Takes the token from inside the entry. The entry must cancel the old scope before it calls
  // OnOpen, or this new token would be cancelled along with it.
  popup->onOpen = [&token](JournalPopup& p) { token = p.GetCancellationTokenOnEnter(); };
  ASSERT_EQ(Open("g-plain"), popup);
  EXPECT_FALSE(token.IsCancellationRequested());
  Stack()->Remove(popup, false);
  // Otherwise the next entry would overwrite token with its own fresh one, and the last check
  // would look at the wrong scope.
  popup->onOpen = nullptr;
  ASSERT_EQ(Open("g-plain"), popup);
  EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(UICorvelTest, AWindowDestroyedDuringItsClipsOrItsTimedReuseDropsTheDelayedStep) {
  struct Case {
    const char* name;
    std::function<void(JournalPopup*)> start;
    const char* never;
    double seconds;
  };
  // Each case stops at a point where a later step is still due and names the log text which that
  // step would write.
  const std::vector<Case> cases = {
      {"OpenClip", [](JournalPopup*) {}, "] OnOpen", 2.0},
      {"CloseClip",
       [](JournalPopup* p) {
         p->_openAnimation = "Missing";
         p->Remove();
       },
       "RemoveByReuseOption", 2.0},
      {"TimedReuse",
       [](JournalPopup* p) {
         // No clip has this name, so Remove goes straight to the timed reuse and does not wait for
         // a close clip first.
         p->_closeAnimation = "Missing";
         p->_resuseOption = UIReuseOption::DestroyAfterTime;
         p->Remove();
       },
       "OnDelayedRemove", 700.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    auto* popup = Open("g-anim");
    ASSERT_NE(popup, nullptr);
    c.start(popup);
    eng::DestroyImmediate(popup->GetSceneObject());
    driver_.TickFor(c.seconds);
    // Clears a stack whose window was destroyed behind its back; this too must not start the
    // delayed step.
    Stack()->Clear(true, nullptr);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, c.never));
  }
}

// Removal callbacks

TEST_F(UICorvelTest, ARemovalCallbackRunsOnceAtExitAndAnEntryClearsOneStoredBeforeIt) {
  auto* popup = Open("g-anim");
  ASSERT_NE(popup, nullptr);
  driver_.TickFor(0.6);
  int called = 0;
  popup->Remove([&called] { ++called; });
  EXPECT_EQ(called, 0) << "after the close clip";
  driver_.TickFor(0.7);
  EXPECT_EQ(called, 1);
  ASSERT_EQ(Open("g-anim"), popup);
  // The callback was used up by the first exit, so this second exit leaves the count at 1.
  Stack()->Remove(popup, false);
  EXPECT_EQ(called, 1);

  popup->Remove([&called] { called += 10; });  // closed: stored only
  ASSERT_EQ(Open("g-anim"), popup);
  // The stored callback would have made the count 11. The entry before this exit dropped it.
  Stack()->Remove(popup, false);
  EXPECT_EQ(called, 1);
}

TEST_F(UICorvelTest, ARemovalCallbackMayDestroyThePopupAndTheStack) {
  // The turn that destroys the stack has to come last, since Open needs a stack.
  for (int destroyStack = 0; destroyStack < 2; ++destroyStack) {
    SCOPED_TRACE(destroyStack);
    auto* popup = Open("g-plain");
    ASSERT_NE(popup, nullptr);
    // Gives the exit an open sound to deal with, next to a callback that takes the popup away.
    popup->OpenSoundCode = {"UI_BUTTON_NEGATIVE"};
    eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
    popup->Remove([object, destroyStack] {
      eng::DestroyImmediate(object.Get());
      if (destroyStack) eng::DestroyImmediate(UIManager::Instance()->GetSceneObject());
    });
    // True straight after Remove: with no close clip, the callback has already run inside that
    // call.
    EXPECT_FALSE(object.IsAlive());
    driver_.Tick(2);
  }
}

// The close wait

TEST_F(UICorvelTest, AwaitEndsAtTheFirstFrameCheckAfterTheExitNeverInsideIt) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  eng::task::Task<void> closed = popup->Await();
  driver_.Tick(2);
  EXPECT_FALSE(closed.IsCompleted());
  popup->Remove();
  // Code waiting on Await is not resumed from within the exit, so it does not run while the popup
  // is still closing.
  EXPECT_FALSE(closed.IsCompleted());
  driver_.Tick();
  EXPECT_TRUE(closed.IsCompleted());
}

TEST_F(UICorvelTest, AwaitEndsWhenTheStackIsClearedOrThePopupDestroyed) {
  for (int destroy = 0; destroy < 2; ++destroy) {
    SCOPED_TRACE(destroy);
    auto* popup = Open("g-plain");
    ASSERT_NE(popup, nullptr);
    eng::task::Task<void> closed = popup->Await();
    if (destroy) {
      eng::DestroyImmediate(popup->GetSceneObject());
    } else {
      // Clearing the stack also ends a wait, although no Remove was called on the popup itself.
      Stack()->Clear(false, nullptr);
    }
    driver_.Tick();
    EXPECT_TRUE(closed.IsCompleted());
  }
}

TEST_F(UICorvelTest, AwaitOnAPopupNeverEnteredOrAlreadyClosedEndsAtItsFirstCheck) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  Stack()->Remove(popup, false);
  eng::task::Task<void> closed = popup->Await();
  EXPECT_FALSE(closed.IsCompleted()) << "never at once";
  driver_.Tick();
  EXPECT_TRUE(closed.IsCompleted());

  // Built by hand and not entered on the stack, so the test has to destroy it itself.
  eng::SceneObject* loose =
      BuildPopup("Loose", {.animator = false, .controller = false, .states = {}});
  eng::task::Task<void> never = loose->GetComponent<JournalPopup>()->Await();
  EXPECT_FALSE(never.IsCompleted());
  driver_.Tick();
  EXPECT_TRUE(never.IsCompleted());
  eng::DestroyImmediate(loose);
}

TEST_F(UICorvelTest, AnAwaiterOfAnEarlierShowingEndsThoughThePopupWasReopenedBeforeTheCheck) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  eng::task::Task<void> first = popup->Await();
  // Closed and reopened with no frame in between. A wait that looked just at whether the popup is
  // open would miss this close, so a wait belongs to the showing in which it began.
  Stack()->Remove(popup, false);
  ASSERT_EQ(Open("g-plain"), popup);
  eng::task::Task<void> second = popup->Await();
  driver_.Tick();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());
}

// The tracking pointer is passed by value, so the coroutine keeps its own copy while suspended.
// After the wait the raw popup pointer is not used again, and resumed must outlive the task.
eng::task::Task<void> AwaitThenTearDown(UICorvelPopup* popup, eng::ObjPtr<eng::SceneObject> object,
                                        bool stack, int* resumed) {
  co_await popup->Await();
  ++*resumed;
  eng::DestroyImmediate(object.Get());
  if (stack) eng::DestroyImmediate(UIManager::Instance()->GetSceneObject());
}

TEST_F(UICorvelTest, TheAwaitingCodeMayDestroyThePopupAndTheStack) {
  // As with the removal callback, the stack is destroyed in the last turn, because Open needs one.
  for (int stack = 0; stack < 2; ++stack) {
    SCOPED_TRACE(stack);
    auto* popup = Open("g-plain");
    ASSERT_NE(popup, nullptr);
    int resumed = 0;
    eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
    eng::task::Task<void> waiting = AwaitThenTearDown(popup, object, stack != 0, &resumed);
    popup->Remove();
    driver_.Tick(2);
    // Exactly one resume, even though the popup is destroyed by the code that was waiting for it.
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(object.IsAlive());
  }
}

// Sounds

TEST_F(UICorvelTest, OnExitALoopingOpenSoundStopsAndACloseSoundOfAnotherCodePlaysOn) {
  AddLoopingSound("S_LOOP");
  AddLoopingSound("S_CLOSE");
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  // Set on the closed or soon to be closed showing; the sounds play at the next entry, which is
  // why the popup is opened again below.
  popup->OpenSoundCode = {"S_LOOP", ""};
  // S_LOOP is both an open and a close code. The exit stops the popup's open sounds by code, so
  // this one ends with them while S_CLOSE goes on.
  popup->CloseSoundCode = {"S_CLOSE", "S_LOOP"};
  Stack()->Remove(popup, false);
  ASSERT_EQ(Open("g-plain"), popup);
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_LOOP"));
  const size_t before = Sounds().Requests().size();
  popup->Remove();
  EXPECT_TRUE(Heard(before, "play S_CLOSE"));
  EXPECT_TRUE(Sounds().IsPlayingSound(false, "S_CLOSE"))
      << "a close sound of another code plays on";
  EXPECT_FALSE(Sounds().IsPlayingSound(false, "S_LOOP"))
      << "a close sound of an open code goes with them";
  // The sound loops, so it would play on after the test if it were not stopped here.
  Sounds().StopEfx("S_CLOSE");
}

TEST_F(UICorvelTest, CloseSoundsOnRemovePlayWhenTheCloseClipStarts) {
  Sounds().AddSound("S_CLOSE");
  auto* popup = Open("g-anim");
  ASSERT_NE(popup, nullptr);
  popup->CloseSoundCode = {"S_CLOSE"};
  // Moves the close sounds from the exit to the start of the close clip, so they are heard while
  // the window is still on the stack.
  popup->PlayCloseSoundOnRemove = true;
  driver_.TickFor(0.6);
  const size_t before = Sounds().Requests().size();
  popup->Remove();
  EXPECT_TRUE(Heard(before, "play S_CLOSE"));
  EXPECT_EQ(Stack()->GetUIStackCount(), 1);
  // A new starting point after the clip's sound, so the last check sees just the requests made up
  // to and at the exit.
  const size_t atClip = Sounds().Requests().size();
  driver_.TickFor(0.7);
  EXPECT_EQ(Stack()->GetUIStackCount(), 0);
  EXPECT_FALSE(Heard(atClip, "play S_CLOSE")) << "not again at the exit";
}

TEST_F(UICorvelTest, TheBackKeyAndADimClickPlayTheNegativeSoundAndLeaveThePopupOpen) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  size_t before = Sounds().Requests().size();
  // The three ways in are tested one after another: the popup's own handler, the stack's back key
  // and a click on the dim. The starting index is renewed each time, so one sound cannot serve for
  // two.
  EXPECT_FALSE(popup->OnBackButton());
  EXPECT_TRUE(Heard(before, "play UI_BUTTON_NEGATIVE"));
  before = Sounds().Requests().size();
  Stack()->SendBackButtonsUIBase();
  EXPECT_TRUE(Heard(before, "play UI_BUTTON_NEGATIVE"));
  before = Sounds().Requests().size();
  eng::PointerEventData click;
  popup->OnClicked_Dim(click);
  EXPECT_TRUE(Heard(before, "play UI_BUTTON_NEGATIVE"));
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(Stack()->GetUIStackCount(), 1);
}

// The popup's own background

TEST_F(UICorvelTest, ThePopupCopiesTheSharedBackgroundAtItsFirstEntryOnlyAndHidesTheShared) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  eng::SceneObject* own = popup->OwnBackground();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Parent(), popup->GetSceneObject());
  // First child, so the popup's content is drawn over it.
  EXPECT_EQ(own->SiblingIndex(), 0);
  EXPECT_FALSE(Stack()->InputBg()->GetSceneObject()->ActiveSelf());
  Stack()->Remove(popup, false);
  EXPECT_TRUE(Stack()->InputBg()->GetSceneObject()->ActiveSelf())
      << "shown again when the popup leaves";
  ASSERT_EQ(Open("g-plain"), popup);
  EXPECT_EQ(popup->OwnBackground(), own);
  // Inactive objects are included, because the shared background is hidden. A copy made at each
  // entry would give 3 here.
  EXPECT_EQ(popup->GetSceneObject()->GetComponentsInChildren<TransparentInputBG>(true).size(), 2u)
      << "its own copy and the shared one behind it";
}

TEST_F(UICorvelTest, ClosingAnUpperPopupHandsTheSharedBackgroundDownHiddenUnderTheLowersCopy) {
  auto* lower = Open("g-a");
  auto* upper = Open("g-b");
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  eng::SceneObject* shared = Stack()->InputBg()->GetSceneObject();
  // The shared background sits under the popup on top, even while that popup hides it behind a
  // copy of its own.
  EXPECT_EQ(shared->Parent(), upper->GetSceneObject());
  upper->Remove();
  EXPECT_EQ(shared->Parent(), lower->GetSceneObject());
  // Moving it down must not show it again, since the lower popup still has its own copy on
  // display.
  EXPECT_FALSE(shared->ActiveSelf());
  EXPECT_TRUE(lower->OwnBackground()->ActiveSelf());
}

// Parameters

enum class Mode : int32_t { First = 1, Second = 2 };

struct ParamRecord {
  int value = 0;
};

TEST_F(UICorvelTest, TryGetParamGivesTheValueOfItsTypeElseFalseAndTheDefault) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  bool b = true;
  int i = 5;
  // A failed read also overwrites the variable: b was true and becomes false.
  EXPECT_FALSE(popup->TryGetParam("flag", b)) << "no parameters";
  EXPECT_FALSE(b);
  // Parameters are handed over at an entry, so the popup is closed and opened again with them.
  Stack()->Remove(popup, false);

  UIParams params;
  params.Set("flag", true);
  params.Set("count", 3);
  params.Set("long", static_cast<int64_t>(1) << 40);
  params.Set("amount", rt::Decimal::Parse("12.50"));
  params.Set("mode", Mode::Second);
  params.Set("end", rt::DateTime(2026, 3, 10, 23, 0, 0));
  params.Set("record", std::make_shared<ParamRecord>(ParamRecord{4}));
  params.Set("null", rt::Box());
  ASSERT_EQ(Open("g-plain", &params), popup);

  EXPECT_TRUE(popup->TryGetParam("flag", b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(popup->TryGetParam("count", i));
  EXPECT_EQ(i, 3);
  int64_t l = 0;
  EXPECT_TRUE(popup->TryGetParam("long", l));
  EXPECT_EQ(l, static_cast<int64_t>(1) << 40);
  rt::Decimal amount;
  EXPECT_TRUE(popup->TryGetParam("amount", amount));
  // Decimals compare by value, so 12.50 equals 12.5.
  EXPECT_EQ(amount, rt::Decimal::Parse("12.5"));
  Mode mode = Mode::First;
  EXPECT_TRUE(popup->TryGetParam("mode", mode));
  EXPECT_EQ(mode, Mode::Second);
  rt::DateTime end;
  EXPECT_TRUE(popup->TryGetParam("end", end));
  EXPECT_EQ(end, rt::DateTime(2026, 3, 10, 23, 0, 0));
  std::shared_ptr<ParamRecord> record;
  EXPECT_TRUE(popup->TryGetParam("record", record));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->value, 4);

  // Set to a value other than the default before each failing read, so the 0 afterwards shows that
  // the call wrote it.
  i = 9;
  EXPECT_FALSE(popup->TryGetParam("missing", i));
  EXPECT_EQ(i, 0);
  i = 9;
  EXPECT_FALSE(popup->TryGetParam("flag", i)) << "another type";
  EXPECT_EQ(i, 0);
  l = 9;
  // The stored type has to match exactly: the int 3 is not widened to an int64_t.
  EXPECT_FALSE(popup->TryGetParam("count", l)) << "an int is not a long";
  EXPECT_EQ(l, 0);
  record = std::make_shared<ParamRecord>();
  // A stored null does not count as a value, even for a pointer type. The record filled in above
  // is reset to null.
  EXPECT_FALSE(popup->TryGetParam("null", record));
  EXPECT_EQ(record, nullptr);
  EXPECT_EQ(popup->GetParam<int>("count"), 3);
}

// Owners

TEST_F(UICorvelTest,
       RemoveWithOwnersClosesOwnersOfOwnersFirstSkippingNullDestroyedAndInactiveOnes) {
  std::vector<std::string> journal;
  auto* a = Open("g-a");
  UIParams ofB;
  // Owners travel as an ordinary parameter, here making A the owner of B. C then names B, which
  // gives a chain of two.
  ofB.Set(std::string(UICorvel::PARAM_OWNERS), UIOwners{eng::ObjPtr<UICorvel>(a)});
  auto* b = Open("g-b", &ofB);
  auto* inactive = Open("g-d");
  eng::SceneObject* gone =
      BuildPopup("Gone", {.animator = false, .controller = false, .states = {}});
  // The list holds one live owner and three to pass over: a null pointer, an object destroyed just
  // below, and a popup that is switched off.
  UIOwners ownersOfC{eng::ObjPtr<UICorvel>(b), eng::ObjPtr<UICorvel>(),
                     eng::ObjPtr<UICorvel>(gone->GetComponent<JournalPopup>()),
                     eng::ObjPtr<UICorvel>(inactive)};
  eng::DestroyImmediate(gone);
  inactive->GetSceneObject()->SetActive(false);
  UIParams ofC;
  ofC.Set(std::string(UICorvel::PARAM_OWNERS), ownersOfC);
  auto* c = Open("g-c", &ofC);
  ASSERT_TRUE(a && b && c && inactive);
  for (JournalPopup* p : {a, b, c, inactive}) p->journal = &journal;
  c->RemoveWithOwners();
  // C asks its owner B first, and B asks A, so they exit in the order A, B, C.
  EXPECT_EQ(journal, (std::vector<std::string>{"A(Clone)", "B(Clone)", "C(Clone)"}));
  EXPECT_EQ(Stack()->GetUIStackCount(), 1) << "the inactive owner stays";
  // A was opened without owners. The empty optional is where the chain ends.
  EXPECT_FALSE(a->GetOwners().has_value());
}

// The typed result

eng::task::Task<void> ReadResult(AskPopup* popup, int* out) {
  *out = co_await popup->GetResultAsync();
}

TEST_F(UICorvelTest, GetResultAsyncYieldsTheStoredChoiceAfterTheCloseElseTheDefault) {
  auto* ask = Open<AskPopup>("g-ask");
  ASSERT_NE(ask, nullptr);
  ask->withInit = true;
  // InitResult runs at an entry, so the popup is closed and opened again for withInit to count.
  Stack()->Remove(ask, false);
  ASSERT_EQ(Open<AskPopup>("g-ask"), ask);
  int seen = -1;
  eng::task::Task<void> reading = ReadResult(ask, &seen);
  // Replaces the 7 that InitResult stored at this entry. The reader gets it after the close, not
  // now.
  ask->SetResult(3);
  driver_.Tick();
  EXPECT_EQ(seen, -1) << "still open";
  ask->Remove();
  driver_.Tick();
  EXPECT_TRUE(reading.IsCompleted());
  EXPECT_EQ(seen, 3);

  // A new entry runs InitResult again, so the 3 chosen in the last showing is replaced by 7.
  ASSERT_EQ(Open<AskPopup>("g-ask"), ask);
  reading = ReadResult(ask, &seen);
  ask->Remove();
  driver_.Tick();
  EXPECT_EQ(seen, 7) << "InitResult's default";
}

TEST_F(UICorvelTest, AReusedResultPopupWithoutItsOwnInitResultNeverReportsItsPreviousShowing) {
  auto* ask = Open<AskPopup>("g-ask");
  ASSERT_NE(ask, nullptr);
  // The first showing leaves a 3 behind, and the second makes no choice. The reader must get 0,
  // not the old 3.
  ask->SetResult(3);
  ask->Remove();
  ASSERT_EQ(Open<AskPopup>("g-ask"), ask);
  int seen = -1;
  eng::task::Task<void> reading = ReadResult(ask, &seen);
  ask->Remove();
  driver_.Tick();
  EXPECT_TRUE(reading.IsCompleted());
  EXPECT_EQ(seen, 0);
}

// Waits on the popup itself and drops the result, so it needs just the counter to show that it was
// resumed.
eng::task::Task<void> AwaitPopupItself(AskPopup* popup, int* resumed) {
  co_await *popup;
  ++*resumed;
}

TEST_F(UICorvelTest, AResultPopupIsAwaitableItselfAndGivesTheDefaultWhenDestroyed) {
  auto* ask = Open<AskPopup>("g-ask");
  ASSERT_NE(ask, nullptr);
  int resumed = 0;
  eng::task::Task<void> waiting = AwaitPopupItself(ask, &resumed);
  ask->SetResult(5);
  int seen = -1;
  // Two waits on one showing, one on the popup and one on its result; both must end in the same
  // frame.
  eng::task::Task<void> reading = ReadResult(ask, &seen);
  eng::DestroyImmediate(ask->GetSceneObject());
  driver_.Tick();
  EXPECT_EQ(resumed, 1);
  // The stored 5 went with the popup. Destroying it is not a choice, so the reader gets int's
  // default.
  EXPECT_EQ(seen, 0);
}

// Tool tips of the input fields

// Stand-ins of the two extended input fields: each writes its release to the journal, then
// runs the test's action.
class AdvancedField : public eng::Behaviour, public Corvel::UIKit::IAdvancedInputFieldTooltips {
 public:
  // Has to be set before a release, which writes to it without a check. AddField does this.
  std::vector<std::string>* journal = nullptr;
  std::function<void()> onRelease;
  // Writes its line first, because the hook may destroy this field; nothing here is touched after
  // the hook.
  void ReleaseTooltips() override {
    journal->push_back("ReleaseTooltips " + GetSceneObject()->Name());
    if (onRelease) onRelease();
  }
};
// The same behaviour behind the other interface, so the tests can tell from the journal which of
// the two hooks was called.
class TextField : public eng::Behaviour, public Corvel::UIKit::ITextInputFieldTooltips {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void()> onRelease;
  void ReleaseWarningTooltip() override {
    journal->push_back("ReleaseWarningTooltip " + GetSceneObject()->Name());
    if (onRelease) onRelease();
  }
};

// Puts the field on a child object of its own, so a test can destroy one field and leave the
// others. The journal must outlive the popup's releases.
template <class Field>
Field* AddField(eng::SceneObject* parent, const std::string& name,
                std::vector<std::string>* journal) {
  auto* field = eng::SceneObject::Create(name, parent)->AddComponent<Field>();
  field->journal = journal;
  return field;
}

TEST_F(UICorvelTest, AnExitReleasesTheToolTipsOfEveryExtendedInputFieldInactiveOnesIncluded) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> journal;
  eng::SceneObject* root = popup->GetSceneObject();
  AddField<AdvancedField>(root, "Email", &journal);
  eng::SceneObject* page = eng::SceneObject::Create("Page", root);
  // Switches the whole page off before its fields are added, so both lie under an inactive parent
  // and must still be reached.
  page->SetActive(false);
  AddField<TextField>(page, "Note", &journal);
  AddField<AdvancedField>(page, "Code", &journal);
  eng::SceneObject::Create("Plain", root)->AddComponent<eng::LayoutRect>();
  popup->Remove();
  EXPECT_FALSE(popup->IsOpened());
  // The order follows the hierarchy and mixes the two kinds: Note, a text field, comes between two
  // advanced ones. The plain child leaves no line.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"ReleaseTooltips Email", "ReleaseWarningTooltip Note",
                                      "ReleaseTooltips Code"}));
  journal.clear();
  // Called directly on a popup that is already closed. Fields are looked up anew each time and not
  // remembered as done.
  popup->Release();
  EXPECT_EQ(journal.size(), 3u) << "each call reaches them all again";
}

TEST_F(UICorvelTest, AToolTipHookMayDestroyItsFieldAnotherFieldOrThePopup) {
  auto* popup = Open("g-plain");
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> journal;
  eng::SceneObject* root = popup->GetSceneObject();
  auto* first = AddField<AdvancedField>(root, "First", &journal);
  auto* second = AddField<TextField>(root, "Second", &journal);
  auto* third = AddField<AdvancedField>(root, "Third", &journal);
  AddField<TextField>(root, "Fourth", &journal);
  // The first destroys itself and the second; the third destroys the popup.
  first->onRelease = [first, second] {
    // Second goes before First because this hook is stored in First: once First is destroyed, the
    // captured pointers must not be read.
    eng::DestroyImmediate(second->GetSceneObject());
    eng::DestroyImmediate(first->GetSceneObject());
  };
  third->onRelease = [root] { eng::DestroyImmediate(root); };
  eng::ObjPtr<eng::SceneObject> alive(root);
  popup->Remove();
  EXPECT_FALSE(alive.IsAlive());
  // Second was destroyed before its turn, and Fourth went with the popup, so neither writes a
  // line. The walk has to check that each field is still alive before calling it.
  EXPECT_EQ(journal, (std::vector<std::string>{"ReleaseTooltips First", "ReleaseTooltips Third"}));
  // Runs two more frames, so a step that the exit left pending would show up while the popup is
  // gone.
  driver_.Tick(2);
}

}  // namespace ui_corvel_test
