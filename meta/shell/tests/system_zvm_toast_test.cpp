// The toast system over a real UI manager, tween and timer managers: queueing and refusals,
// one toast at a time, the slide and show timing, early and typed dismissal, the shared views,
// the label, icon and position set-up, the playfield-button variant, and systems destroyed
// from inside their records' callbacks.
#include "meta/shell/popups/system_zvm_toast.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/shell/popups/controller_zvm_playfield_button_toast.h"
#include "meta/shell/tests/playfield_button_toast_scene.h"

namespace system_zvm_toast_test {

using State = ZVM::Shell::System_ZVM_Toast::ToastState;
using ZVM::Shell::Config_ZVM_Toast_Base;
using ZVM::Shell::Controller_ZVM_Toast;
using ZVM::Shell::Elements_ZVM_Toast;
using ZVM::Shell::System_ZVM_Toast;

// A record whose validity the test can switch off after queueing, and which writes a line when its
// resources are unloaded. The log pointer is optional, because several tests build records without
// one.
class GoalToast : public Config_ZVM_Toast_Base {
 public:
  using Config_ZVM_Toast_Base::Config_ZVM_Toast_Base;
  bool IsStillValid() override { return valid; }
  void UnloadResources() override {
    Config_ZVM_Toast_Base::UnloadResources();
    if (log != nullptr) log->push_back(text + ":unloaded");
  }
  bool valid = true;
  std::vector<std::string>* log = nullptr;
};
// Adds nothing but a type of its own. The system looks up views by typeid, so this counts as a
// separate registration although it derives from GoalToast.
class StreakToast : public GoalToast {
 public:
  using GoalToast::GoalToast;
};
class UnregisteredToast : public Config_ZVM_Toast_Base {};

struct Host : ZVM::Shell::ZVMIGameToastBehavior {
  // A true answer refuses the record: with refuse set EnqueueToast returns false, and with it
  // clear the same kind of record is accepted.
  bool CanEnqueueToast(const Config_ZVM_Toast_Base*) override { return refuse; }
  bool CanDisplayToast() override { return display; }
  // While this is false the shown time stands still, so a toast stays up until something dismisses
  // it.
  bool PerUpdateCanDismissToast() override { return timesOut; }
  bool refuse = false;
  bool display = true;
  bool timesOut = true;
};

class Texture final : public KVX::AssetManagement::KVXAsset<eng::Texture2D> {
 public:
  using KVXAsset::KVXAsset;
  std::string ToString() const override { return "texture"; }

 protected:
  void PerformMemoryCleanup() override {}
};

using toast_test_scene::BuildTemplate;

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    toasts = eng::SceneObject::Create("Toasts", scene.canvas)->AddComponent<System_ZVM_Toast>();
    // The host is set before any update, since the system asks it whether a toast may be shown.
    toasts->Init(&host);
    templ = BuildTemplate();
    toasts->AddToastSupport<GoalToast>(templ);
    // Both types are given the same template, which is what makes them share one view.
    toasts->AddToastSupport<StreakToast>(templ);
  }
  // One frame of `seconds`: engine time, timers, tweens, the UI manager and the toasts.
  void Frame(float seconds = 0.05f) {
    scene.driver.SetStep(seconds);
    scene.driver.Tick(1);
    if (timers) timers->DoUpdate({seconds, seconds});
    scene.Frame(seconds);
    // Looked up again at this point because a callback run by the timers or the scene's frame may
    // have destroyed the system earlier in the same frame.
    if (System_ZVM_Toast* live = toasts.Get()) live->DoUpdate({seconds, seconds});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // A record that goes through its whole life writes three lines: showing, dismissed and unloaded.
  // The text is captured by value, so the callbacks do not depend on the caller's string.
  std::shared_ptr<GoalToast> Record(const std::string& text, float showDuration = 2.0f) {
    auto record = std::make_shared<GoalToast>(
        text, nullptr, showDuration, nullptr, [this, text] { log.push_back(text + ":dismissed"); },
        false, [this, text] { log.push_back(text + ":showing"); });
    record->log = &log;
    return record;
  }
  // Has no dismissed callback, so a full life writes only showing and unloaded. This is why the
  // list expected in the dismissal by type has no dismissed line.
  template <class T>
  std::shared_ptr<T> Typed(const std::string& text) {
    auto record = std::make_shared<T>(text, nullptr, 2.0f, nullptr, nullptr, false,
                                      [this, text] { log.push_back(text + ":showing"); });
    record->log = &log;
    return record;
  }
  // Taking the first entry is enough, as every registered type leads to the same view. It needs a
  // live system with at least one type registered.
  Controller_ZVM_Toast* View() const { return toasts->instanceLookup.begin()->second.Get(); }
  Elements_ZVM_Toast* Layout() const { return View()->currentlyDisplayedElement(); }
  // Frames until the state is reached (at most two seconds); the seconds it took.
  float Until(State state) {
    // Gives up after two seconds without failing, so a caller that depends on the state has to
    // check it afterwards. If the state is already reached it returns 0 and runs no frame.
    float elapsed = 0.0f;
    while (toasts->currentState != state && elapsed < 2.0f) {
      Frame();
      elapsed += 0.05f;
    }
    return elapsed;
  }

  view_test::Scene scene;
  Host host;
  eng::ObjPtr<KVX::KVXTimerManager> timers;
  // A tracking pointer that turns false when the system is destroyed. The tests with a destroying
  // callback depend on this to end their loops.
  eng::ObjPtr<System_ZVM_Toast> toasts;
  Controller_ZVM_Toast* templ = nullptr;
  std::vector<std::string> log;
};

TEST_F(ToastTest, RecordsThatCannotBeShownAreRefusedWithoutALogLine) {
  eng::LogCapture capture;
  EXPECT_FALSE(toasts->EnqueueToast(nullptr));
  EXPECT_FALSE(toasts->EnqueueToast(std::make_shared<UnregisteredToast>()));
  EXPECT_FALSE(toasts->EnqueueToast(std::make_shared<Config_ZVM_Toast_Base>()))
      << "the base type is not registered";
  host.refuse = true;
  EXPECT_FALSE(toasts->EnqueueToast(Record("goal")));
  EXPECT_TRUE(toasts->toastQueue.empty());
  // A refusal is an ordinary answer for the caller to read from the return value, so none of the
  // four may write an error.
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 0u);
  host.refuse = false;
  // Accepted as soon as the host stops refusing, which shows that the refusal above came from the
  // host and not from the record.
  EXPECT_TRUE(toasts->EnqueueToast(Record("goal")));
}

TEST_F(ToastTest, QueuedToastsWaitForTheHostThenShowOneAtATime) {
  host.display = false;
  ASSERT_TRUE(toasts->EnqueueToast(Record("first", 0.5f)));
  ASSERT_TRUE(toasts->EnqueueToast(Record("second", 0.5f)));
  // Ten frames are 0.5 s, as long as either toast would be shown, and still nothing starts. The
  // records stay queued and the state stays Done, which is also the idle state.
  Frames(10);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(toasts->currentState, State::Done);
  host.display = true;
  // One update after the host agrees is enough to take the first record off the queue and call its
  // showing callback.
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"first:showing"}));
  EXPECT_EQ(toasts->toastQueue.size(), 1u) << "the second waits";
  EXPECT_TRUE(View()->GetSceneObject()->ActiveSelf());
  // At most 60 frames, or 3 s, and it stops at the fourth line. A toast that never ends therefore
  // fails the comparison instead of hanging the test.
  for (int i = 0; i < 60 && log.size() < 4; ++i) Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"first:showing", "first:dismissed", "first:unloaded",
                                           "second:showing"}))
      << "the second starts in the update after the first has gone";
}

TEST_F(ToastTest, ARecordNoLongerValidIsSkippedWithoutCallbacks) {
  auto stale = Record("stale");
  ASSERT_TRUE(toasts->EnqueueToast(stale));
  ASSERT_TRUE(toasts->EnqueueToast(Record("fresh")));
  // Turned invalid after it was accepted, so the validity check has to happen when the record is
  // taken from the queue and not only when it is added.
  stale->valid = false;
  // A single frame both drops the stale record and starts the next one. The stale record writes no
  // unloaded line either, though its log is set.
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"fresh:showing"}));
}

TEST_F(ToastTest, AToastSlidesInForItsTweenPlusThreeFramesShowsForItsGameTimeAndSlidesOut) {
  ASSERT_TRUE(toasts->EnqueueToast(Record("goal", 2.0f)));
  Frame();
  ASSERT_EQ(toasts->currentState, State::AnimateIn);
  // The slide lasts the tween plus the buffer: 0.3 s and three frames of 0.05 s make 0.45 s. The
  // tolerance of 0.051 s below allows for the whole frame by which the state change can be seen
  // late.
  const float slide = View()->tweenDuration() + toasts->bufferTime();
  EXPECT_NEAR(slide, 0.3f + 3 * 0.05f, 1e-4f);
  EXPECT_NEAR(Until(State::Showing), slide, 0.051f);
  // Shown time runs only while the host lets it.
  host.timesOut = false;
  // Sixty frames are 3 s, more than the record's 2 s, so the toast would have left if this time
  // counted.
  Frames(60);
  EXPECT_EQ(toasts->currentState, State::Showing);
  host.timesOut = true;
  // Thirty-nine frames of 0.05 s give 1.95 s, just short of the limit. The fortieth reaches 2.0 s
  // and starts the slide out, so time the host held back must not have been added.
  for (int i = 0; i < 39; ++i) Frame();
  EXPECT_EQ(toasts->currentState, State::Showing) << "1.95 s of game time";
  Frame();
  EXPECT_EQ(toasts->currentState, State::AnimateOut) << "2.0 s reached";
  // Only the showing line so far. The dismissed and unloaded lines come when the slide out has
  // ended, not when it begins.
  EXPECT_EQ(log.size(), 1u);
  Until(State::Done);
  EXPECT_EQ(log, (std::vector<std::string>{"goal:showing", "goal:dismissed", "goal:unloaded"}));
  EXPECT_FALSE(View()->GetSceneObject()->ActiveSelf());
  // The system lets go of the record once it is done, so a finished toast is not kept alive by it.
  EXPECT_EQ(toasts->currentToastConfig, nullptr);
}

TEST_F(ToastTest, EarlyDismissalNeedsAShownToastAndTheRecordsLeaveOrForce) {
  host.timesOut = false;
  auto record = Record("goal");
  // With the host's time held as well, only a forced dismissal can end this toast.
  record->canBeDismissedEarly = false;
  ASSERT_TRUE(toasts->EnqueueToast(record));
  Frame();
  // Even the forced call is ignored in this state; it is not remembered either, as the toast still
  // reaches Showing afterwards.
  toasts->DismissCurrentToast(true);
  EXPECT_EQ(toasts->currentState, State::AnimateIn) << "not while sliding in";
  Until(State::Showing);
  // Without force the record's own setting decides, and this record does not allow it.
  toasts->DismissCurrentToast(false);
  EXPECT_EQ(toasts->currentState, State::Showing);
  toasts->DismissCurrentToast(true);
  EXPECT_EQ(toasts->currentState, State::AnimateOut);
}

// The shown record has already left the queue: dismissing a type must still reach it.
TEST_F(ToastTest, DismissingATypeDropsItsWaitingRecordsAndTheShownToastOfThatType) {
  host.timesOut = false;
  ASSERT_TRUE(toasts->EnqueueToast(Typed<GoalToast>("shown")));
  Frame();
  Until(State::Showing);
  ASSERT_TRUE(toasts->EnqueueToast(Typed<GoalToast>("goal 1")));
  ASSERT_TRUE(toasts->EnqueueToast(Typed<StreakToast>("streak")));
  ASSERT_TRUE(toasts->EnqueueToast(Typed<GoalToast>("goal 2")));
  // Removes one of the three waiting records and leaves the two goals. Although StreakToast
  // derives from GoalToast, the shown GoalToast does not count as one.
  toasts->DismissToastsOfType<StreakToast>();
  EXPECT_EQ(toasts->currentState, State::Showing) << "the shown toast is of another type";
  EXPECT_EQ(toasts->toastQueue.size(), 2u);
  toasts->DismissToastsOfType<GoalToast>();
  EXPECT_TRUE(toasts->toastQueue.empty());
  EXPECT_EQ(toasts->currentState, State::AnimateOut);
  Until(State::Done);
  // Extra frames after the end, so a waiting record that had survived would start and add its
  // showing line.
  Frames(5);
  // The two waiting goals and the streak write nothing at all: records dropped from the queue get
  // neither a showing nor an unloaded call.
  EXPECT_EQ(log, (std::vector<std::string>{"shown:showing", "shown:unloaded"}));
  toasts->DismissToastsOfType<GoalToast>();  // nothing left
}

TEST_F(ToastTest, TypesRegisteredWithOneTemplateShareOneViewAndAViewThatWentIsLogged) {
  ASSERT_EQ(toasts->toastInstanceLibrary.size(), 1u);
  EXPECT_EQ(toasts->instanceLookup.size(), 2u);
  EXPECT_EQ(toasts->instanceLookup.at(typeid(GoalToast)).Get(),
            toasts->instanceLookup.at(typeid(StreakToast)).Get());
  EXPECT_FALSE(View()->GetSceneObject()->ActiveSelf()) << "made hidden";
  EXPECT_EQ(View()->GetSceneObject()->GetTransform()->Parent(), toasts->GetTransform());
  EXPECT_FALSE(View()->HandleBackButtonPressed()) << "a toast never takes the back button";

  // Destroys only the view. The types stay registered, so the record below is still accepted and
  // the loss is noticed when it is due to be shown.
  eng::DestroyImmediate(View()->GetSceneObject());
  eng::LogCapture capture;
  ASSERT_TRUE(toasts->EnqueueToast(Record("lost")));
  Frame();
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error,
                               "System_ZVM_Toast - Unable to get toast instance for type: "));
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "GoalToast"));
  // A record that cannot be shown must not stay at the head of the queue, where it would hold up
  // every toast behind it.
  EXPECT_TRUE(toasts->toastQueue.empty()) << "the record is dropped";
  EXPECT_TRUE(log.empty());
}

TEST_F(ToastTest, TheLabelIsUnderlinedOnlyForATappableRecordThatAsksForIt) {
  struct Case {
    bool tappable;
    bool underline;
    bool expected;
  };
  for (const Case& c :
       {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.tappable) + std::to_string(c.underline));
    int taps = 0;
    GoalToast record("text", nullptr, 1.0f,
                     c.tappable ? std::function<void()>([&] { ++taps; }) : nullptr, nullptr,
                     c.underline, nullptr);
    // Called directly on the view, without the queue, because only the set-up of the layout is
    // being tested. The same layout is reused in each case, so the set-up must also clear the
    // underline left by the case before.
    View()->ConfigToast(record);
    EXPECT_EQ(Layout()->toastLabel->Underline(), c.expected);
    EXPECT_EQ(Layout()->toastLabel->Text(), "text");
    // The click goes through the area's own event. A record without a tap callback must leave it
    // with nothing to call.
    Layout()->clickableArea->OnClick().Invoke();
    EXPECT_EQ(taps, c.tappable ? 1 : 0);
  }
}

TEST_F(ToastTest, TheIconTakesItsTexturesAspectAtTheLayoutsHeightAndHidesWithoutOne) {
  GoalToast record("text", std::make_shared<Texture>(std::make_shared<eng::Texture2D>(200, 100)),
                   1.0f, nullptr, nullptr, false, nullptr);
  View()->ConfigToast(record);
  EXPECT_TRUE(Layout()->toastIcon->GetSceneObject()->ActiveSelf());
  // The texture is 200 by 100, so its width is twice its height. At the layout's height of 40 that
  // gives 80.
  EXPECT_FLOAT_EQ(Layout()->toastIconLayout->PreferredWidth(), 80.0f);
  GoalToast plain("text", nullptr, 1.0f, nullptr, nullptr, false, nullptr);
  // Uses the view that has just shown an icon, so the icon has to be switched off and not merely
  // left as it was.
  View()->ConfigToast(plain);
  EXPECT_FALSE(Layout()->toastIcon->GetSceneObject()->ActiveSelf());
}

TEST_F(ToastTest, YPositionsOfZeroKeepTheTemplateAndOthersAreLoweredByTheSafeAreasBottom) {
  // This is a static value shared by all tests, which is why it is set back to zero at the end.
  KVX::KVXUIManager::safeAreaBottomOffset = 60.0f;
  auto* area = Layout()->clickableArea->GetSceneObject()->GetComponent<eng::LayoutRect>();
  // Neither number is used by a record below, so finding them again shows that the set-up left the
  // position alone.
  area->SetAnchoredPosition({5, 123});
  GoalToast kept("text", nullptr, 1.0f, nullptr, nullptr, false, nullptr);
  View()->ConfigToast(kept);
  EXPECT_FLOAT_EQ(area->AnchoredPosition().y, 123.0f);
  GoalToast placed("text", nullptr, 1.0f, nullptr, nullptr, false, nullptr);
  placed.portraitYPosition = 400.0f;
  placed.landscapeYPosition = 300.0f;
  View()->ConfigToast(placed);
  // 400 less the safe area's 60 gives 340.
  EXPECT_FLOAT_EQ(area->AnchoredPosition().y, 340.0f) << "the portrait screen's position";
  // The landscape value is lowered in the same way, 300 less 60, and stored although the screen is
  // in portrait, so it is ready for a turn of the screen.
  EXPECT_FLOAT_EQ(Layout()->landscapeYPosition, 240.0f);
  // Only the height is changed; the horizontal place of the template is kept.
  EXPECT_FLOAT_EQ(area->AnchoredPosition().x, 5.0f);
  KVX::KVXUIManager::safeAreaBottomOffset = 0.0f;
}

TEST_F(ToastTest, ARecordCallbackMayDestroyTheToastSystem) {
  struct Case {
    const char* name;
    bool inShowing;
  };
  for (const Case& c : {Case{"showing", true}, Case{"dismissed", false}}) {
    SCOPED_TRACE(c.name);
    // The case before destroyed the system, so a new one is built. The template is not part of it
    // and can be used again.
    if (!toasts) {
      toasts = eng::SceneObject::Create("Toasts", scene.canvas)->AddComponent<System_ZVM_Toast>();
      toasts->Init(&host);
      toasts->AddToastSupport<GoalToast>(templ);
    }
    const std::function<void()> destroy = [this] {
      eng::DestroyImmediate(toasts->GetSceneObject());
    };
    const std::function<void()> none;
    // Exactly one of the two callbacks destroys the system and the other is empty. The show time
    // of 0.1 s keeps the wait for the dismissed case short.
    auto record =
        std::make_shared<GoalToast>("boom", nullptr, 0.1f, nullptr, c.inShowing ? none : destroy,
                                    false, c.inShowing ? destroy : none);
    ASSERT_TRUE(toasts->EnqueueToast(record));
    // Stops as soon as the system is gone and gives up after 40 frames, or 2 s, so a callback that
    // never runs fails the next check.
    for (int i = 0; i < 40 && toasts; ++i) Frame();
    EXPECT_FALSE(toasts);
    // Keeps timers, tweens and the UI manager running after the system has gone, so anything it
    // left behind would be called here.
    Frames(20);
  }
}

// ---- The playfield-button toast ---------------------------------------------------------------

using toast_test_scene::kPortrait;
using ZVM::Events::Config_ZVM_Events_Playfield_Button_Toast;
using ZVM::Shell::Element_ZVM_Event_Playfield_Button_Toast;

TEST_F(ToastTest, ThePlayfieldToastSitsOnTheSideTheHubNamesAndOnlyOnAButtonLayoutOfItsOrientation) {
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<toast_test_scene::ShowingHub>();
  auto* button = toast_test_scene::ShowPortraitButton(hub, scene.canvas);
  eng::LayoutRect* buttonRoot = button->currentlyDisplayedElement()->buttonRoot.Get();
  auto* playfieldTemplate = toast_test_scene::BuildPlayfieldToastTemplate();
  auto* view = scene.ui->InstantiateMultiLayoutUI(playfieldTemplate, scene.root);
  Element_ZVM_Event_Playfield_Button_Toast* portrait = nullptr;
  Element_ZVM_Event_Playfield_Button_Toast* landscape = nullptr;
  // The layouts are told apart by orientation and not by their order in the list.
  for (const auto& made : view->GetInstancedLayouts()) {
    (made->layoutType().orientation == kPortrait.orientation ? portrait : landscape) =
        static_cast<Element_ZVM_Event_Playfield_Button_Toast*>(made.Get());
  }
  ASSERT_TRUE(portrait && landscape);
  int taps = 0;
  Config_ZVM_Events_Playfield_Button_Toast record(
      "Play the event", nullptr, 2.0f, [&] { ++taps; }, nullptr, false, nullptr);
  // The same view is set up twice, right and then left, so the second round must also undo the
  // first by hiding the side used before.
  for (const bool onRight : {true, false}) {
    SCOPED_TRACE(onRight ? "right" : "left");
    hub->onRight = onRight;
    view->ConfigToast(record);
    EXPECT_EQ(portrait->toastRect.Get(),
              (onRight ? portrait->rightPosition : portrait->leftPosition).Get());
    EXPECT_TRUE(portrait->toastRect->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE((onRight ? portrait->leftPosition : portrait->rightPosition)
                     ->GetSceneObject()
                     ->ActiveSelf());
    // The layout is moved out of the toast's own view and placed under the button, so it follows
    // the button's place on the screen.
    EXPECT_EQ(portrait->GetTransform()->Parent(), buttonRoot) << "under the button's root";
    EXPECT_TRUE(portrait->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(portrait->clickableArea->GetTransform()->Parent(), portrait->toastRect.Get());
    EXPECT_EQ(portrait->toastLabel->Text(), "Play the event");
    EXPECT_FALSE(landscape->GetSceneObject()->ActiveSelf())
        << "a landscape layout stays off a portrait button";
    EXPECT_NE(landscape->GetTransform()->Parent(), buttonRoot);
    // The layout that does not match the button gets no side at all, so its rect stays null and
    // must not be used.
    EXPECT_EQ(landscape->toastRect.Get(), nullptr);
  }
  portrait->clickableArea->OnClick().Invoke();
  // The record was applied twice to this layout, and the check asks only that a tap gets through.
  EXPECT_GE(taps, 1);
  // Hides the layout within the call itself, with no frame in between.
  view->CancelPlayfieldButtonToastTweener();
  EXPECT_FALSE(portrait->GetSceneObject()->ActiveSelf());
}

}  // namespace system_zvm_toast_test
