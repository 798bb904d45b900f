/*
 * Checks that a ReactiveProperty replays its value on subscribing, then delivers changes, and that
 * it copes with copies, nested sets, disposal and its own destruction. Observers append to local
 * vectors, so a first element is the replayed value and the rest are later deliveries. Several
 * tests call back into the property or its subscription from inside an observer, where the order
 * of delivery matters.
 */
#include "engine/rx/reactive_property.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::rx::ReactiveProperty;
using eng::rx::Subscription;

TEST(ReactivePropertyTest, ReplaysTheCurrentValueThenOnlyChanges) {
  ReactiveProperty<int> cell(5);
  std::vector<int> first;
  auto a = cell.Subscribe([&](int v) { first.push_back(v); });
  // Setting an equal value is silent, so the sets 5, 6, 6, 7 after the replayed 5 add only 6 and
  // 7.
  cell.SetValue(5);
  cell.SetValue(6);
  cell.SetValue(6);
  cell.SetValue(7);
  std::vector<int> second;
  auto b = cell.Subscribe([&](int v) { second.push_back(v); });
  EXPECT_EQ(first, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(second, std::vector<int>{7});
  EXPECT_EQ(cell.Value(), 7);
}

TEST(ReactivePropertyTest, ForcedNotificationReachesEveryoneEvenWhenUnchanged) {
  struct Record {
    int count = 0;
  };
  // A record held by reference, changed in place: equality cannot see the change.
  ReactiveProperty<std::shared_ptr<Record>> cell(std::make_shared<Record>());
  std::vector<int> seen;
  auto subscription =
      cell.Subscribe([&](const std::shared_ptr<Record>& r) { seen.push_back(r->count); });
  cell.Value()->count = 3;
  // The pointer is the same, so this delivers nothing; the single 3 in seen comes from the forced
  // call that follows.
  cell.SetValue(cell.Value());
  cell.SetValueAndForceNotify(cell.Value());
  EXPECT_EQ(seen, (std::vector<int>{0, 3}));
}

TEST(ReactivePropertyTest, CopiesShareOneCellAndDisposalStopsDelivery) {
  ReactiveProperty<std::string> cell("a");
  auto copy = cell;
  std::vector<std::string> seen;
  // Declared ahead of the assignment so that the observer can capture it and dispose itself during
  // a delivery.
  Subscription subscription;
  subscription = copy.Subscribe([&](const std::string& v) {
    seen.push_back(v);
    if (v == "c") subscription.Dispose();
  });
  cell.SetValue("b");
  cell.SetValue("c");
  cell.SetValue("d");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  // The value still reaches the shared cell after the last observer has gone.
  EXPECT_EQ(copy.Value(), "d");
  EXPECT_FALSE(cell.HasObservers());
}

TEST(ReactivePropertyTest, SettingDuringDeliveryGivesEachObserverEveryValue) {
  ReactiveProperty<int> cell(0);
  std::vector<int> clamp_seen;
  std::vector<int> other_seen;
  auto clamp = cell.Subscribe([&](int v) {
    clamp_seen.push_back(v);
    if (v > 10) cell.SetValue(10);
  });
  auto other = cell.Subscribe([&](int v) { other_seen.push_back(v); });
  // The clamp observer hears 50 first and sets 10 from inside that delivery. The nested round
  // gives 10 to both observers, then the outer round resumes and gives 50 to the second. An
  // observer's last delivery can therefore differ from Value(), which is 10 here.
  cell.SetValue(50);
  EXPECT_EQ(cell.Value(), 10);
  EXPECT_EQ(clamp_seen, (std::vector<int>{0, 50, 10}));
  // The nested change arrives first; the value it interrupted still follows.
  EXPECT_EQ(other_seen, (std::vector<int>{0, 10, 50}));
}

TEST(ReactivePropertyTest, DisposeCompletesObserversAndLaterSubscribers) {
  ReactiveProperty<int> cell(1);
  int completed = 0;
  std::vector<int> seen;
  auto subscription = cell.Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completed; });
  cell.Dispose();
  // A disposed property still stores a new value but no longer delivers it. The late subscriber
  // below gets its completion at once and no value, so seen stays at 1 while completed reaches 2.
  cell.SetValue(2);
  auto late = cell.Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completed; });
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(cell.Value(), 2);
}

// The value handed over on subscribing may make the subscriber drop the property it came
// from (an owner closing on the state it reads), directly or through its observable form.
TEST(ReactivePropertyTest, MayBeDestroyedByTheSubscriberItIsGreeting) {
  using Property = ReactiveProperty<int>;
  struct Case {
    const char* name;
    // Both cases must behave alike whether the subscription goes through the property itself or
    // through AsObservable().
    Subscription (*subscribe)(const Property&, std::function<void(const int&)>);
  };
  const Case cases[] = {
      {"property",
       [](const Property& p, std::function<void(const int&)> on_next) {
         return p.Subscribe(std::move(on_next));
       }},
      {"observable",
       [](const Property& p, std::function<void(const int&)> on_next) {
         return p.AsObservable().Subscribe(std::move(on_next));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto property = std::make_unique<Property>(5);
    std::vector<int> seen;
    const Property& target = *property;
    // The replayed 5 runs this observer inside Subscribe, so the property is destroyed before
    // Subscribe returns. Subscribe must not touch it after the observer call.
    c.subscribe(target, [&](const int& value) {
      seen.push_back(value);
      property.reset();
    });
    EXPECT_EQ(seen, std::vector<int>{5});
    EXPECT_EQ(property, nullptr);
  }
}

}  // namespace
