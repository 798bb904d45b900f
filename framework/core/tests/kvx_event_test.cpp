#include "framework/core/kvx_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/core/kvx_watched_value.h"
#include "testing/frame_driver.h"

namespace {

constexpr const char* kAlreadyAdded = "Unable to register event as listener was already added";
constexpr const char* kNullTarget =
    "Invoking event with null target, make sure it is unsubscribed OnDestroy";

struct Recorder {
  std::vector<std::string> calls;
  rt::Delegate<void()> Listener(std::string name) {
    return rt::Delegate<void()>([this, name] { calls.push_back(name); });
  }
};

struct Listener {
  int calls = 0;
  void OnEvent() { ++calls; }
  void OnValue(int) { ++calls; }
  void OnThree(int, int, int) { ++calls; }
};

class ListenerComponent : public eng::Behaviour {
 public:
  int calls = 0;
  void OnEvent() { ++calls; }
};

int free_function_calls = 0;
void FreeOne(int) {
  ++free_function_calls;
}
void FreeThree(int, int, int) {
  ++free_function_calls;
}

class ProbeEvent : public KVX::KVXEvent<> {
 public:
  using KVXEvent::delegatesToCall;
};

TEST(KVXEventTest, RepeatedSubscriptionIsRefusedWithOneWarning) {
  eng::LogCapture log;
  Listener listener;
  KVX::KVXEvent<> event;
  event += rt::Bind(&listener, &Listener::OnEvent);
  event += rt::Bind(&listener, &Listener::OnEvent);
  event.Trigger();
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, kAlreadyAdded));

  event.logMultipleSubscribes = false;
  event += rt::Bind(&listener, &Listener::OnEvent);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
}

TEST(KVXEventTest, ANewListenerTakesThePositionFreedLast) {
  Recorder r;
  KVX::KVXEvent<> event;
  auto a = r.Listener("A"), b = r.Listener("B"), c = r.Listener("C"), d = r.Listener("D");
  event += a;
  event += b;
  event += c;
  event -= b;
  event += d;
  event.Trigger();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "D", "C"}));
}

TEST(KVXEventTest, AListenerRemovedDuringATriggerIsNotCalledAndOneAddedWaits) {
  Recorder r;
  KVX::KVXEvent<> event;
  auto second = r.Listener("second");
  auto late = r.Listener("late");
  event += rt::Delegate<void()>([&] {
    r.calls.push_back("first");
    event -= second;
    event += late;
  });
  event += second;
  event.Trigger();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"first"}));
  r.calls.clear();
  event.Trigger();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "late"}));
}

TEST(KVXEventTest, AListenerMayUnsubscribeItself) {
  KVX::KVXEvent<int> event;
  int calls = 0;
  rt::Delegate<void(int)> self;
  self = rt::Delegate<void(int)>([&](int) {
    ++calls;
    event -= self;
  });
  event += self;
  event.Trigger(1);
  event.Trigger(2);
  EXPECT_EQ(calls, 1);
}

TEST(KVXEventTest, NullListenersAreReportedByIndexAndStaySubscribed) {
  eng::LogCapture log;
  Recorder r;
  KVX::KVXEvent<> event;
  event += r.Listener("A");
  event += nullptr;
  event.Trigger();
  event.Trigger();
  EXPECT_EQ(r.calls.size(), 2u);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Invoking event with a null delegate [1]"));
  event -= nullptr;
  event.Trigger();
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2u);
}

TEST(KVXEventTest, AListenerOfADestroyedObjectIsDroppedWithOneWarning) {
  testing_support::FrameDriver driver;
  eng::LogCapture log;
  auto* object = eng::SceneObject::Create("Listener");
  auto* component = object->AddComponent<ListenerComponent>();
  Listener alive;
  KVX::KVXEvent<> event;
  event += rt::Bind(component, &ListenerComponent::OnEvent);
  event += rt::Bind(&alive, &Listener::OnEvent);
  event.Trigger();
  EXPECT_EQ(component->calls, 1);

  eng::DestroyImmediate(object);
  event.Trigger();
  event.Trigger();
  EXPECT_EQ(alive.calls, 3);
  EXPECT_EQ(event.ListenerCount(), 1);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, kNullTarget));
}

TEST(KVXEventTest, AListenerBoundToANullTargetIsDropped) {
  eng::LogCapture log;
  KVX::KVXEvent<int> event;
  event += rt::Delegate<void(int)>::Bind(static_cast<Listener*>(nullptr), &Listener::OnValue);
  event.Trigger(1);
  event.Trigger(2);
  EXPECT_EQ(event.ListenerCount(), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
}

TEST(KVXEventTest, FreeFunctionsAreCalledExceptOnTheThreeArgumentEvent) {
  eng::LogCapture log;
  free_function_calls = 0;
  KVX::KVXEvent<int> one;
  one += &FreeOne;
  one.Trigger(1);
  EXPECT_EQ(free_function_calls, 1);

  Listener listener;
  KVX::KVXEvent<int, int, int> three;
  three += &FreeThree;
  three += rt::Bind(&listener, &Listener::OnThree);
  three.Trigger(1, 2, 3);
  three.Trigger(1, 2, 3);
  EXPECT_EQ(free_function_calls, 1);
  EXPECT_EQ(listener.calls, 2);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, kNullTarget));
}

TEST(KVXEventTest, ATriggerWithoutListenersCreatesNoSnapshot) {
  ProbeEvent event;
  event.Trigger();
  EXPECT_EQ(event.delegatesToCall, nullptr);
  Recorder r;
  auto a = r.Listener("A");
  event += a;
  event -= a;
  event.Trigger();
  EXPECT_EQ(event.delegatesToCall, nullptr);
  EXPECT_FALSE(event.PrepareForCall());
}

TEST(KVXEventTest, AThrowingListenerEndsTheTrigger) {
  Recorder r;
  KVX::KVXEvent<> event;
  event += rt::Delegate<void()>([] { throw rt::InvalidOperationException("boom"); });
  event += r.Listener("B");
  event += r.Listener("C");
  EXPECT_THROW(event.Trigger(), rt::InvalidOperationException);
  EXPECT_TRUE(r.calls.empty());
  // The trigger that failed leaves the event usable.
  event.ClearAll();
  event += r.Listener("D");
  event.Trigger();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"D"}));
}

TEST(KVXEventTest, ARetriggeringListenerDoesNotMakeLaterListenersRunTwice) {
  std::vector<std::string> calls;
  KVX::KVXEvent<int> event;
  event += rt::Delegate<void(int)>([&](int depth) {
    calls.push_back("A" + std::to_string(depth));
    if (depth == 0) event.Trigger(1);
  });
  event +=
      rt::Delegate<void(int)>([&](int depth) { calls.push_back("B" + std::to_string(depth)); });
  event +=
      rt::Delegate<void(int)>([&](int depth) { calls.push_back("C" + std::to_string(depth)); });
  event.Trigger(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"A0", "A1", "B1", "C1", "B0", "C0"}));
}

TEST(KVXEventTest, TwoArgumentEventPassesItsArguments) {
  KVX::KVXEvent<std::string, int> event;
  std::string seen;
  event += rt::Delegate<void(std::string, int)>(
      [&](std::string text, int n) { seen = text + ":" + std::to_string(n); });
  event.Trigger("fail", 3);
  EXPECT_EQ(seen, "fail:3");
}

// An owner whose event a listener may destroy, with the calls the trigger made.
struct EventOwner {
  KVX::KVXEvent<int> changed;
};

TEST(KVXEventTest, AListenerMayDestroyTheObjectHoldingTheEvent) {
  struct Case {
    const char* name;
    bool destroyInInnerTrigger;  // the destroying listener runs in a trigger started by a listener
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // The trigger ends with the event: listeners after the destroying one are not called.
      {"in the trigger", false, {"A0", "destroy0"}},
      {"in a nested trigger", true, {"A0", "A1", "destroy1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    auto owner = std::make_unique<EventOwner>();
    owner->changed += rt::Delegate<void(int)>([&](int depth) {
      calls.push_back("A" + std::to_string(depth));
      if (depth == 0 && c.destroyInInnerTrigger) owner->changed.Trigger(1);
    });
    owner->changed += rt::Delegate<void(int)>([&](int depth) {
      calls.push_back("destroy" + std::to_string(depth));
      if (depth == 0 && c.destroyInInnerTrigger) return;
      owner.reset();
    });
    owner->changed +=
        rt::Delegate<void(int)>([&](int depth) { calls.push_back("C" + std::to_string(depth)); });
    owner->changed.Trigger(0);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST(KVXEventTest, AWatchedValueListenerMayDestroyTheValuesOwner) {
  struct Panel {
    KVX::KVXWatchedValue<int> score{0};
  };
  auto panel = std::make_unique<Panel>();
  std::vector<int> seen;
  panel->score.onValueChanged() += rt::Delegate<void(int)>([&](int value) {
    seen.push_back(value);
    panel.reset();  // the last holder of the value's event
  });
  panel->score.onValueChanged() +=
      rt::Delegate<void(int)>([&](int value) { seen.push_back(-value); });
  panel->score.SetValue(7);
  EXPECT_EQ(panel, nullptr);
  EXPECT_EQ(seen, (std::vector<int>{7}));

  // A copy keeps the shared event: the other listeners still hear the change.
  auto first = std::make_unique<Panel>();
  KVX::KVXWatchedValue<int> copy = first->score;
  first->score.onValueChanged() += rt::Delegate<void(int)>([&](int value) {
    seen.push_back(value);
    first.reset();
  });
  first->score.onValueChanged() +=
      rt::Delegate<void(int)>([&](int value) { seen.push_back(-value); });
  copy.SetValue(3);
  EXPECT_EQ(seen, (std::vector<int>{7, 3, -3}));
}

}  // namespace
