// The queue's ordering and awaiting operations, the blocker between two events, exact-class
// queries and removals, and the asynchronous handling pattern of the handler base (quiet
// cancellation, failed work, owners torn down from inside the work).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_completion_source.h"
#include "events/queue/event_base.h"
#include "testing/frame_driver.h"
#include "ui/kit/manager_indicator.h"

namespace queue_order_test {

namespace Ev = Corvel::Outgame::Event;
namespace task = eng::task;
using Corvel::UIKit::Manager_Indicator;

// An event that carries a label, so the tests can check queue order and handled events as plain
// strings.
class Named : public Ev::EventBase<Named, false> {
 public:
  static constexpr const char* kClassName = "Test.Named";
  explicit Named(std::string n = {}) : name(std::move(n)) {}
  std::string name;
};

// Derived, with a class name of its own: never counted as a Named.
class DerivedNamed : public Named {
 public:
  static constexpr const char* kClassName = "Test.DerivedNamed";
  // The override makes a DerivedNamed held through a Named pointer still report its own class,
  // while a dynamic_cast to Named succeeds on it.
  std::string ClassName() const override { return kClassName; }
};

class Slow : public Ev::EventBase<Slow, false> {
 public:
  static constexpr const char* kClassName = "Test.Slow";
};

// Leaves every event in process until the test completes it.
class HoldingHandler : public Ev::Base_Handler<Named> {
 public:
  // Names in the order Handle received them, so back() is the event started last.
  std::vector<std::string> handled;
  using Ev::Base_Handler<Named>::SetComplete;

 protected:
  // Returns without calling SetComplete, so the event stays the queue's CurrentEvent until the
  // test completes it.
  void Handle(const std::shared_ptr<Named>& target) override { handled.push_back(target->name); }
};

// What the asynchronous work does once its completion source is set.
enum class Ending { Complete, Throw, DestroyManagerThenComplete, DestroyManagerOnly };

// Runs its work through the base's asynchronous pattern: it waits on a completion source the
// test holds and sets, then ends as the test chose.
class AsyncHandler : public Ev::Base_Touch_Disable_Handler<Slow> {
 public:
  // Not owned: it points at the fixture's gate_ and must be set before the first Slow event is
  // handled.
  task::TaskCompletionSource<bool>* gate = nullptr;
  // Read only after the gate opens, so a test may choose it at any time before setting the gate's
  // result.
  Ending ending = Ending::Complete;
  // Counts the works that got past the gate, whatever ending they then take.
  int finished = 0;

 protected:
  void Handle(const std::shared_ptr<Slow>& target) override {
    // The work gets a shared reference to its own handler, so the handler lives as long as the
    // work does, even once the manager is gone.
    auto self = std::static_pointer_cast<AsyncHandler>(shared_from_this());
    RunHandleAsync(target, Work(self, target));
  }

 private:
  // Static, with both pointers taken by value: they are kept in the coroutine's frame, whereas a
  // member coroutine would hold only a bare this across the wait.
  static task::Task<void> Work(std::shared_ptr<AsyncHandler> self, std::shared_ptr<Slow> target) {
    co_await self->gate->Task();
    ++self->finished;
    switch (self->ending) {
      case Ending::Throw:
        throw std::runtime_error("no answer");
      case Ending::DestroyManagerThenComplete:
      case Ending::DestroyManagerOnly:
        // The manager goes while this coroutine is still running. From here on only self and
        // target are sure to keep the handler and the event alive.
        eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
        // Leaves the event incomplete, where the other teardown ending goes on to SetComplete
        // below.
        if (self->ending == Ending::DestroyManagerOnly) co_return;
        break;
      case Ending::Complete:
        break;
    }
    self->SetComplete(target);
  }
};

class QueueOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    holding_ = std::make_shared<HoldingHandler>();
    async_ = std::make_shared<AsyncHandler>();
    async_->gate = &gate_;
    // Local copies let the factories capture the shared pointers rather than the fixture. Each
    // factory then holds a reference of its own and hands out the very handler the test inspects.
    auto holding = holding_;
    auto async = async_;
    // No handler is registered for DerivedNamed; the exact-class query test relies on that.
    Ev::Manager_Event::RegisterHandlerClass("Test.Handler_Named", [holding] { return holding; });
    Ev::Manager_Event::RegisterHandlerClass("Test.Handler_Slow", [async] { return async; });
    Events().SetCanRaiseEvent(true);
  }
  // Looked up at each call rather than kept, because some tests destroy the manager midway.
  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }
  static std::shared_ptr<Named> Make(const std::string& name) {
    return std::make_shared<Named>(name);
  }
  // Lists the waiting events from the front; the one in process is not among them. A DerivedNamed
  // shows its name field, since the cast accepts it, and a Slow shows its class name.
  static std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    Events().ForEach([&](const std::shared_ptr<Ev::IEvent>& e) {
      auto* named = dynamic_cast<Named*>(e.get());
      names.push_back(named ? named->name : e->ClassName());
    });
    return names;
  }

  // Members are destroyed in reverse order, so the driver outlasts the gate and the fixture's
  // references to the handlers.
  testing_support::FrameDriver driver_;
  task::TaskCompletionSource<bool> gate_;
  std::shared_ptr<HoldingHandler> holding_;
  std::shared_ptr<AsyncHandler> async_;
};

TEST_F(QueueOrderTest, EventsRaisedFirstStandInListOrderBeforeTheOlderOnes) {
  Events().RaiseEvents({Make("old1"), Make("old2")});
  // The group goes in as a block: pushing its events to the front one by one would give C, B, A.
  // Handling was not started, so nothing leaves the list before the check.
  Events().RaiseEventsFirst({Make("A"), Make("B"), Make("C")});
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B", "C", "old1", "old2"}));
}

TEST_F(QueueOrderTest, AnAwaiterRaisedFirstEndsWhenItsEventCompletesAndAtOnceWhenRefused) {
  Events().StartHandleEvent();
  Events().RaiseEvent(Make("running"));
  driver_.Tick(1);
  Events().RaiseEvent(Make("older"));
  task::Task<void> awaiter = Events().RaiseEventFirstWithAwaiter(Make("urgent"));
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"urgent", "older"}));
  // The one in process runs on.
  EXPECT_EQ(holding_->handled, std::vector<std::string>{"running"});
  holding_->SetComplete(Events().CurrentEvent());
  driver_.Tick(1);
  EXPECT_EQ(holding_->handled.back(), "urgent");
  // Extra frames with "urgent" in process show that being started is not enough to end the
  // awaiter.
  driver_.Tick(3);
  EXPECT_FALSE(awaiter.IsCompleted());
  holding_->SetComplete(Events().CurrentEvent());
  driver_.Tick(1);
  EXPECT_TRUE(awaiter.IsCompleted());

  // With raising refused no event will ever complete, so the awaiters must come back already
  // completed or their callers would wait forever.
  Events().SetCanRaiseEvent(false);
  EXPECT_TRUE(Events().RaiseEventFirstWithAwaiter(Make("refused")).IsCompleted());
  EXPECT_TRUE(Events().RaiseEventsWithAwaiter({Make("x"), Make("y")}).IsCompleted());
}

TEST_F(QueueOrderTest, TheBlockerBetweenTwoEventsLapsesWhileHandlingIsStopped) {
  Events().StartHandleEvent();
  Events().RaiseEvents({Make("a"), Make("b")});
  driver_.Tick(1);
  // Stopping comes before completing "a", so that "b" cannot be started and take over the
  // indicator.
  Events().StopHandleEvent();
  holding_->SetComplete(Events().CurrentEvent());
  EXPECT_TRUE(Manager_Indicator::IsShown());
  driver_.TickFor(0.3);
  EXPECT_TRUE(Manager_Indicator::IsShown());
  // Brings the total to 0.7, so the blocker must lapse somewhere between 0.3 and 0.7 after the
  // completion.
  driver_.TickFor(0.4);
  EXPECT_FALSE(Manager_Indicator::IsShown());
  EXPECT_EQ(StoredNames(), std::vector<std::string>{"b"});
}

TEST_F(QueueOrderTest, RemovingAClassLeavesTheRunningOneAndTheOrderOfTheRest) {
  Events().StartHandleEvent();
  Events().RaiseEvent(Make("running"));
  driver_.Tick(1);
  auto derived = std::make_shared<DerivedNamed>();
  derived->name = "derived";
  Events().RaiseEvents(
      {Make("n1"), std::make_shared<Slow>(), derived, Make("n2"), std::make_shared<Slow>()});
  // Only n1 and n2 go. "derived" stays although it is a Named by inheritance, and "running" stays
  // although its class matches exactly.
  Events().CancelAllTypeOf<Named>();
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Test.Slow", "derived", "Test.Slow"}));
  EXPECT_EQ(Events().CurrentEvent()->ClassName(), Named::kClassName);
  EXPECT_FALSE(Events().CurrentEvent()->IsComplete());
}

TEST_F(QueueOrderTest, AReservedOrRunningQueryCountsOnlyItsExactClass) {
  auto derived = std::make_shared<DerivedNamed>();
  Events().RaiseEvent(derived);
  // Handling has not started yet, so these first queries are answered from waiting events alone;
  // the last two cover the running one.
  EXPECT_FALSE(Events().IsEventReservedOrProcess<Named>());
  EXPECT_TRUE(Events().IsEventReservedOrProcess<DerivedNamed>());
  Events().RaiseEvent(Make("exact"));
  EXPECT_TRUE(Events().IsEventReservedOrProcess<Named>());
  Events().StartHandleEvent();
  driver_.Tick(1);  // the derived one is in process, without a handler of its own: done
  driver_.Tick(1);  // the exact one is in process
  EXPECT_TRUE(Events().IsEventReservedOrProcess<Named>());
  EXPECT_FALSE(Events().IsEventReservedOrProcess<DerivedNamed>());
}

TEST_F(QueueOrderTest, ACancelledAsynchronousHandlingEndsQuietlyAndItsWorkRunsOn) {
  Events().StartHandleEvent();
  auto slow = std::make_shared<Slow>();
  Events().RaiseEvent(slow);
  // Captures from before the tick, so that the start line is among the entries.
  eng::LogCapture logs;
  driver_.Tick(1);
  EXPECT_TRUE(Manager_Indicator::IsShown());
  Events().CancelAll();
  EXPECT_TRUE(slow->IsComplete());
  EXPECT_TRUE(slow->Cancellation().IsCancellationRequested());
  EXPECT_EQ(Events().CurrentEvent(), nullptr);
  std::vector<std::string> lines;
  for (const auto& entry : logs.Entries()) lines.push_back(entry.message);
  // Gives the index of the first exact match, or lines.size() when the text is missing. The last
  // check below therefore proves that the completion line exists, and the two before it that the
  // others precede it.
  auto at = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  EXPECT_LT(at("Start Handle Event Slow"), at("Cancel Handle Event Slow"));
  EXPECT_LT(at("Cancel Handle Event Slow"), at("Complete Handle Event Slow"));
  EXPECT_LT(at("Complete Handle Event Slow"), static_cast<long>(lines.size()));
  // The work was not interrupted: it ends by itself, and nothing reports an error.
  gate_.TrySetResult(true);
  driver_.Tick(1);
  // The resumed work went on to call SetComplete on an event CancelAll had already completed; that
  // second completion must pass without an error.
  EXPECT_EQ(async_->finished, 1);
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0u);
}

TEST_F(QueueOrderTest, AsynchronousWorkThatFailsIsLoggedAndCompletesItsEvent) {
  Events().StartHandleEvent();
  async_->ending = Ending::Throw;
  auto slow = std::make_shared<Slow>();
  Events().RaiseEvents({slow, Make("next")});
  driver_.Tick(1);
  eng::LogCapture logs;
  // The work resumes inside this call: the checks below see its failure with no frame in between.
  gate_.TrySetResult(true);
  EXPECT_TRUE(slow->IsComplete());
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[Slow] Handle failed : no answer"));
  // The indicator may still be up as the blocker before "next", so it counts as wrong only while
  // slow is also still current.
  EXPECT_FALSE(Manager_Indicator::IsShown() && Events().CurrentEvent() == slow);
  driver_.Tick(1);
  EXPECT_EQ(holding_->handled, std::vector<std::string>{"next"});
}

struct OwnerCase {
  // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  Ending ending;
};

class AsyncTeardownTest : public QueueOrderTest, public ::testing::WithParamInterface<OwnerCase> {};

// The work destroys the manager that owns its handler and its container, then completes its
// event (or leaves it): nothing resumes on freed owners and nothing else starts.
TEST_P(AsyncTeardownTest, WorkTearingDownTheManagerFromInsideEndsCleanly) {
  Events().StartHandleEvent();
  async_->ending = GetParam().ending;
  auto slow = std::make_shared<Slow>();
  Events().RaiseEvents({slow, Make("never")});
  driver_.Tick(1);
  gate_.TrySetResult(true);
  // No frame has passed, so the teardown ran inside TrySetResult, beneath the work's own
  // resumption.
  EXPECT_FALSE(Ev::Manager_Event::IsValidInstance());
  driver_.Tick(3);
  // "never" was waiting behind slow, and its handler would have recorded it had the queue moved
  // on.
  EXPECT_TRUE(holding_->handled.empty());
  EXPECT_EQ(slow->IsComplete(), GetParam().ending == Ending::DestroyManagerThenComplete);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, AsyncTeardownTest,
    ::testing::Values(OwnerCase{"ThenCompletes", Ending::DestroyManagerThenComplete},
                      OwnerCase{"LeavesItsEvent", Ending::DestroyManagerOnly}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

// The manager goes while the work waits; what the work waits on going too frees the work
// without resuming it, and the handler with it.
TEST_F(QueueOrderTest, WorkWaitingWhenItsOwnersGoIsFreedWithoutResuming) {
  Events().StartHandleEvent();
  auto slow = std::make_shared<Slow>();
  Events().RaiseEvent(slow);
  driver_.Tick(1);
  std::weak_ptr<AsyncHandler> handler = async_;
  // The handler has several holders: this reference, the manager's side, the factory's capture and
  // the work itself. The steps up to the factory's replacement release all but the work's, so the
  // weak pointer then tracks the work alone.
  async_.reset();
  eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
  Ev::Manager_Event::RegisterHandlerClass("Test.Handler_Slow", nullptr);
  driver_.Tick(2);
  EXPECT_FALSE(handler.expired());  // still waiting
  // Dropping the old source destroys the suspended coroutine's frame, and with it the last
  // reference to the handler.
  gate_ = task::TaskCompletionSource<bool>();
  EXPECT_TRUE(handler.expired());
  // Resuming would have reached SetComplete, so an incomplete event shows that the work was only
  // freed.
  EXPECT_FALSE(slow->IsComplete());
}

}  // namespace queue_order_test
