// The handler bases and the general events on the real queue and frame loop: completion
// order, cancellation, touch blockers, the wait and callback events, the records the testers'
// options raise, and handlers that tear the manager down from inside their work.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "events/queue/event_records.h"
#include "events/queue/general_events.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_indicator.h"

namespace {

namespace Ev = Corvel::Outgame::Event;
using Corvel::UIKit::Manager_Indicator;

// Together with Other, an event class that differs in name and type alone, so that a handler
// written for Work can also be handed something that is not one.
class Work : public Ev::EventBase<Work, false> {
 public:
  static constexpr const char* kClassName = "Test.Work";
};

class Other : public Ev::EventBase<Other, false> {
 public:
  static constexpr const char* kClassName = "Test.Other";
};

// Holds a touch blocker from the start of its work; completes when the test says so.
class BlockingHandler : public Ev::Base_Touch_Disable_Handler<Work> {
 public:
  std::vector<std::shared_ptr<Work>> handled;
  using Ev::Base_Touch_Disable_Handler<Work>::SetComplete;

 protected:
  // Returns without completing, so the event stays in process and the blocker stays up until the
  // test calls SetComplete or cancels.
  void Handle(const std::shared_ptr<Work>& target) override { handled.push_back(target); }
};

class HandlersTest : public ::testing::Test {
 protected:
  // Both switches go on, so in these tests raising an event is enough: the next Tick takes it.
  void SetUp() override {
    Events().SetCanRaiseEvent(true);
    Events().StartHandleEvent();
  }
  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }
  static bool IndicatorShown() { return Manager_Indicator::IsShown(); }

  testing_support::FrameDriver driver_;
};

// Sees the event's state when the queue is told of its completion.
class Listener : public Ev::IEventListener {
 public:
  // Starts false, so a listener that is never told fails the test just like one told too early.
  bool sawComplete = false;
  void OnComplete(const std::shared_ptr<Ev::IEvent>& iEvent) override {
    sawComplete = iEvent->IsComplete();
  }
};

TEST_F(HandlersTest, CompletionIsMarkedBeforeTheListenerHearsAndWithoutListenerOnlyMarked) {
  auto listened = std::make_shared<Work>();
  auto listener = std::make_shared<Listener>();
  listened->SetEventListener(listener);
  listened->SetComplete();
  EXPECT_TRUE(listener->sawComplete);

  // Handled directly, outside the queue: no listener, only the flag.
  auto direct = std::make_shared<Ev::Callback_Event>();
  int calls = 0;
  direct->Callback = [&] { ++calls; };
  // The event was never raised; the handler is made apart from the queue's storage. No class was
  // registered for it in this test, so the type checked next is the queue's own.
  auto handler = Events().CreateHandler(direct);
  ASSERT_NE(std::dynamic_pointer_cast<Ev::Handler_Callback_Event>(handler), nullptr);
  handler->HandleEvent(direct);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(direct->IsComplete());
}

// One handler serves both passes, which also shows that it can take a blocker again after giving
// it up.
TEST_F(HandlersTest, ATouchBlockingHandlerHoldsItsBlockerUntilItCompletesOrIsCancelled) {
  auto handler = std::make_shared<BlockingHandler>();
  Events().RegisterEventHandler(Work::kClassName, handler);
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "completed");
    // Renewed in each pass, so the lines of the completed event cannot stand in for those of the
    // cancelled one.
    eng::LogCapture logs;
    auto event = std::make_shared<Work>();
    ASSERT_TRUE(Events().RaiseEvent(event));
    driver_.Tick(1);
    ASSERT_EQ(handler->handled.back(), event);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Start Handle Event Work"));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Handle EnableDisabler_Touch"));
    EXPECT_TRUE(IndicatorShown());
    EXPECT_TRUE(handler->HoldsTouchBlocker());
    if (cancel) {
      // Cancelling also completes the event, which is why the checks after the branch, the
      // "Complete" line among them, hold for both passes. The cancellation request is what tells
      // the two apart.
      Events().CancelAll();
      EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Cancel Handle Event Work"));
      EXPECT_TRUE(event->Cancellation().IsCancellationRequested());
    } else {
      handler->SetComplete(event);
      EXPECT_FALSE(event->Cancellation().IsCancellationRequested());
    }
    // Released in the same call.
    EXPECT_FALSE(handler->HoldsTouchBlocker());
    // Checked without a frame in between. Nothing else is waiting, so no blocker of the queue's
    // takes over.
    EXPECT_FALSE(IndicatorShown());
    EXPECT_TRUE(event->IsComplete());
    EXPECT_EQ(Events().CurrentEvent(), nullptr);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Complete Handle Event Work"));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Handle DisableDisabler_Touch"));
  }
  // Nothing held: releasing writes nothing.
  eng::LogCapture quiet;
  handler->DisableDisabler_Touch();
  EXPECT_FALSE(quiet.Contains(eng::LogLevel::Info, "DisableDisabler_Touch"));
}

// The handler is registered for a class it cannot convert to Work. The event must be completed all
// the same, as an event nobody completes would hold up the queue; Handle is never reached and no
// blocker stays behind.
TEST_F(HandlersTest, AHandlerGivenAnEventOfAnotherClassCompletesItAtOnce) {
  auto handler = std::make_shared<BlockingHandler>();
  Events().RegisterEventHandler(Other::kClassName, handler);
  auto stray = std::make_shared<Other>();
  Events().RaiseEvent(stray);
  driver_.Tick(1);
  EXPECT_TRUE(handler->handled.empty());
  EXPECT_TRUE(stray->IsComplete());
  EXPECT_FALSE(IndicatorShown());
}

TEST_F(HandlersTest, ACallbackEventRunsItsCallbackAndCompletesInsideTheFrameItIsTaken) {
  struct Case {
    const char* name;
    bool withCallback;
  };
  for (const Case c : {Case{"with", true}, Case{"without", false}}) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    auto event = std::make_shared<Ev::Callback_Event>();
    if (c.withCallback) event->Callback = [&] { ++calls; };
    ASSERT_TRUE(Events().RaiseEvent(event));
    driver_.Tick(1);
    EXPECT_TRUE(event->IsComplete());
    EXPECT_EQ(calls, c.withCallback ? 1 : 0);
    EXPECT_EQ(Events().CurrentEvent(), nullptr);
  }
}

// For "TrueLater" the first frame takes the event, three more pass with the condition false and
// the event incomplete, then ready turns true and the wait has up to five frames to end.
// "AlreadyTrue" skips the three and has the same limit.
TEST_F(HandlersTest, AWaitEventEndsOnTheFirstCheckThatHoldsAfterItsCallback) {
  struct Case {
    const char* name;
    int framesUntilTrue;
  };
  for (const Case c : {Case{"AlreadyTrue", 0}, Case{"TrueLater", 3}}) {
    SCOPED_TRACE(c.name);
    int checks = 0;
    bool ready = c.framesUntilTrue == 0;
    // Starts true, so a callback that never runs fails the check as well.
    bool completeAtCallback = true;
    auto event = std::make_shared<Ev::Event_Wait_Until>();
    event->IsFinished = [&] {
      ++checks;
      return ready;
    };
    // Captures the variable event by reference; a copy of the pointer would make the event own
    // itself.
    event->FinishedCallback = [&] { completeAtCallback = event->IsComplete(); };
    ASSERT_TRUE(Events().RaiseEvent(event));
    driver_.Tick(1);
    for (int i = 0; i < c.framesUntilTrue; ++i) {
      EXPECT_FALSE(event->IsComplete());
      driver_.Tick(1);
    }
    ready = true;
    ASSERT_TRUE(driver_.TickUntil([&] { return event->IsComplete(); }, 5));
    EXPECT_FALSE(completeAtCallback);
    const int at = checks;
    driver_.Tick(3);
    EXPECT_EQ(checks, at);  // no check after the end
  }
}

// Cancelling ends the event for the queue, not the wait's polling. next is taken while the old
// wait still runs; when ready turns true, the old callback runs once and its end leaves the queue
// as it was.
TEST_F(HandlersTest, ACancelledWaitFreesTheQueueAtOnceWhileTheWaitRunsOnToItsEnd) {
  bool ready = false;
  int callbacks = 0;
  auto event = std::make_shared<Ev::Event_Wait_Until>();
  event->IsFinished = [&] { return ready; };
  event->FinishedCallback = [&] { ++callbacks; };
  auto next = std::make_shared<Ev::Callback_Event>();
  Events().RaiseEvent(event);
  driver_.Tick(2);
  Events().CancelAll();
  EXPECT_TRUE(event->IsComplete());
  EXPECT_EQ(Events().CurrentEvent(), nullptr);
  Events().RaiseEvent(next);
  driver_.Tick(1);
  EXPECT_TRUE(next->IsComplete());
  // The wait reads ready and callbacks by reference, so it is brought to its end before these
  // locals go.
  ready = true;
  driver_.Tick(2);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Events().CurrentEvent(), nullptr);
}

// Three records take three frames, one each: in the first, collect completes with its warning
// while reward still waits.
TEST_F(HandlersTest, TheCashBackRecordsOfTheTestersOptionsCompleteUnhandledOneAFrame) {
  eng::LogCapture logs;
  auto collect = std::make_shared<Ev::Collect_Cash_Back>();
  auto reward = std::make_shared<Ev::Reward_Personal_Cash_Back>();
  reward->payBackId = -1;
  auto personal = std::make_shared<Ev::Collect_Personal_Cash_Back>();
  personal->PayBackId = -1;
  ASSERT_TRUE(Events().RaiseEvent(collect));
  EXPECT_FALSE(Events().RaiseEvent(std::make_shared<Ev::Collect_Cash_Back>()));  // unique
  ASSERT_TRUE(Events().RaiseEvent(reward));
  ASSERT_TRUE(Events().RaiseEvent(personal));
  driver_.Tick(1);
  EXPECT_TRUE(collect->IsComplete());
  EXPECT_FALSE(reward->IsComplete());
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Warning,
      "[Manager_Event] Corvel.Outgame.Event.Handler_Collect_Cash_Back class not found."));
  driver_.Tick(1);
  EXPECT_TRUE(reward->IsComplete());
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Warning,
      "[Manager_Event] Corvel.Outgame.Event.Handler_Reward_Personal_Cash_Back class not found."));
  driver_.Tick(1);
  EXPECT_TRUE(personal->IsComplete());
  // Four raises, one refused, three frames: nothing may be left.
  EXPECT_TRUE(Events().Stored().empty());
}

// The sign-up recommendation after a cash reward is the queue's own: it completes in the
// frame it is handled, blocks no touch, and only one waits at a time.
TEST_F(HandlersTest, ASignUpRecommendationCompletesAtOnceWithoutAWarningOrABlocker) {
  eng::LogCapture logs;
  auto first = std::make_shared<Ev::Up_Recommend_Sign>();
  first->Cash = rt::Decimal(25);
  ASSERT_TRUE(Events().RaiseEvent(first));
  EXPECT_FALSE(Events().RaiseEvent(std::make_shared<Ev::Up_Recommend_Sign>()));  // unique
  driver_.Tick(1);
  EXPECT_TRUE(first->IsComplete());
  EXPECT_FALSE(IndicatorShown());
  // A record without a handler would complete in its first frame too; the missing warning is what
  // shows that the queue had one.
  EXPECT_FALSE(logs.Contains(
      eng::LogLevel::Warning,
      "[Manager_Event] Corvel.Outgame.Event.Handler_Up_Recommend_Sign class not found."));
  EXPECT_TRUE(Events().Stored().empty());
}

// A handler named apart from the pattern is found through the event class it handles.
TEST_F(HandlersTest, AHandlerRegisteredForItsEventClassHandlesIt) {
  auto handler = std::make_shared<BlockingHandler>();
  Ev::Manager_Event::RegisterHandlerClassFor(Work::kClassName, [handler] { return handler; });
  eng::LogCapture logs;
  auto event = std::make_shared<Work>();
  Events().RaiseEvent(event);
  driver_.Tick(1);
  ASSERT_EQ(handler->handled.size(), 1u);
  // Counts warnings of any text, so a lookup that finds the handler by event class may not
  // complain about the name first.
  EXPECT_EQ(logs.Count(eng::LogLevel::Warning), 0u);
}

struct TeardownCase {
  const char* name;
  bool wait;  // through the wait event's callback, else the callback event's
};

class HandlerTeardownTest : public HandlersTest,
                            public ::testing::WithParamInterface<TeardownCase> {};

// In both cases the manager is destroyed by a callback that the handling itself runs, so handler
// code is still on the stack when the manager goes.
TEST_P(HandlerTeardownTest, ACallbackTearingDownTheManagerEndsCleanly) {
  const auto destroy = [] {
    eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
  };
  std::shared_ptr<Ev::IEvent> event;
  if (GetParam().wait) {
    auto wait = std::make_shared<Ev::Event_Wait_Until>();
    wait->IsFinished = [] { return true; };
    wait->FinishedCallback = destroy;
    event = wait;
  } else {
    auto callback = std::make_shared<Ev::Callback_Event>();
    callback->Callback = destroy;
    event = callback;
  }
  auto never = std::make_shared<Ev::Callback_Event>();
  int nevers = 0;
  never->Callback = [&] { ++nevers; };
  Events().RaiseEvent(event);
  Events().RaiseEvent(never);
  ASSERT_TRUE(driver_.TickUntil([] { return !Ev::Manager_Event::IsValidInstance(); }, 5));
  driver_.Tick(3);
  // The wait's callback comes before its completion, so there the event is marked after the
  // manager is gone.
  EXPECT_TRUE(event->IsComplete());
  EXPECT_EQ(nevers, 0);
}

INSTANTIATE_TEST_SUITE_P(Teardowns, HandlerTeardownTest,
                         ::testing::Values(TeardownCase{"CallbackEvent", false},
                                           TeardownCase{"WaitEvent", true}),
                         [](const ::testing::TestParamInfo<TeardownCase>& info) {
                           // Becomes the last part of the test's name, as in ".../WaitEvent";
                           // GoogleTest takes only letters, digits and underscores there, and no
                           // duplicates.
                           return std::string(info.param.name);
                         });

}  // namespace
