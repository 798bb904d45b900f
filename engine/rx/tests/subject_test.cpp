/*
 * Checks how a Subject delivers values, completion and failures, and how CompositeDisposable ends
 * groups of subscriptions. Observers append tagged strings or bump counters, which shows who heard
 * what and in which order. Delivery follows subscription order, and several tests depend on that
 * when one observer acts on another in the middle of a delivery.
 */
#include "engine/rx/subject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/rx/composite_disposable.h"

namespace {

using eng::rx::CompositeDisposable;
using eng::rx::Subject;
using eng::rx::Subscription;

TEST(SubjectTest, DeliversToCurrentObserversUntilDisposed) {
  Subject<int> subject;
  std::vector<std::string> seen;
  // A subject keeps no value for later subscribers, so this 0 is lost.
  subject.OnNext(0);  // nobody listens yet
  auto a = subject.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
  auto b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
  subject.OnNext(1);
  a.Dispose();
  // A second Dispose does nothing, and b keeps its subscription.
  a.Dispose();
  subject.OnNext(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_TRUE(a.IsDisposed());
  EXPECT_TRUE(subject.HasObservers());
  b.Dispose();
  EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, DisposingDuringDeliveryStopsItAtOnce) {
  Subject<int> subject;
  std::vector<std::string> seen;
  // These handles exist before the observers are subscribed, so that the lambdas can capture them
  // by reference and use them once assigned.
  Subscription self;
  Subscription later;
  self = subject.Subscribe([&](int v) {
    seen.push_back("self" + std::to_string(v));
    self.Dispose();
  });
  // Dropping the returned subscription does not unsubscribe: this observer hears 2 as well.
  subject.Subscribe([&](int v) {
    seen.push_back("killer" + std::to_string(v));
    later.Dispose();
  });
  // Subscribed after the one that disposes it, so it is gone before its turn comes and does not
  // hear even the 1.
  later = subject.Subscribe([&](int v) { seen.push_back("later" + std::to_string(v)); });
  // Subscribing during delivery: the new observer sees only later values.
  Subscription added;
  auto adder = subject.Subscribe([&](int v) {
    if (v == 1)
      added = subject.Subscribe([&](int w) { seen.push_back("added" + std::to_string(w)); });
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"self1", "killer1", "killer2", "added2"}));
}

TEST(SubjectTest, CompletionReachesObserversOnceAndLateSubscribersAtOnce) {
  Subject<std::string> subject;
  int completed = 0;
  std::vector<std::string> seen;
  auto subscription =
      subject.Subscribe([&](const std::string& v) { seen.push_back(v); }, [&] { ++completed; });
  subject.OnNext("x");
  subject.OnCompleted();
  // After the first completion, further completions and values are ignored.
  subject.OnCompleted();
  subject.OnNext("after");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(seen, std::vector<std::string>{"x"});
  auto late =
      subject.Subscribe([&](const std::string& v) { seen.push_back(v); }, [&] { ++completed; });
  // The late subscriber is completed inside Subscribe and is not kept as an observer.
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, AThrowingObserverIsLoggedAndTheOthersStillHearIt) {
  eng::LogCapture log;
  Subject<int> subject;
  int heard = 0;
  auto failing =
      subject.Subscribe([](int) { throw rt::InvalidOperationException("observer failed"); });
  auto other = subject.Subscribe([&](int) { ++heard; });
  // The failing observer comes first in line, so heard reaching 1 proves that its exception did
  // not end the round.
  subject.OnNext(1);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "observer failed"));
}

TEST(CompositeDisposableTest, DisposesEverythingItHoldsAndLaterAdditions) {
  Subject<int> subject;
  int heard = 0;
  {
    CompositeDisposable bag;
    bag.Add(subject.Subscribe([&](int) { ++heard; }));
    eng::rx::AddTo(subject.Subscribe([&](int) { ++heard; }), bag);
    EXPECT_EQ(bag.Count(), 2u);
    subject.OnNext(1);
    EXPECT_EQ(heard, 2);
    // Clear disposes what the bag holds but leaves the bag open for new subscriptions.
    bag.Clear();
    subject.OnNext(2);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(bag.IsDisposed());

    bag.Add(subject.Subscribe([&](int) { ++heard; }));
    // Dispose closes the bag for good: a subscription added afterwards is disposed at once and not
    // stored, so Count() stays 0.
    bag.Dispose();
    auto late = subject.Subscribe([&](int) { ++heard; });
    // The bag receives a copy, and disposing that copy shows through late, because both refer to
    // one subscription.
    bag.Add(late);
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_EQ(bag.Count(), 0u);

    CompositeDisposable scoped;
    scoped.Add(subject.Subscribe([&](int) { ++heard; }));
  }
  // The scoped bag disposed its subscription when it went away.
  subject.OnNext(3);
  EXPECT_EQ(heard, 2);
  EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
