/*
 * Checks what makes two delegates equal, how lists of them are joined and cut, when a bound target
 * counts as gone, and what happens when a delegate or event is changed during its own call.
 * Handlers append a short text to one shared log, so an expected string such as "AxB" reads as the
 * order of calls. The log outlives each test, so the fixture clears it first. Tests that invoke
 * more than once either go through Run, which clears it again, or compare against everything
 * logged so far.
 */
#include "engine/runtime/delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/hash_set.h"

namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void FreeA(int) {
  Calls().push_back("A");
}
void FreeB(int) {
  Calls().push_back("B");
}
int Twice(int v) {
  return v * 2;
}

// The name doubles as the logged text, and Other adds a quote so that two methods of one target
// can be told apart. Get returns the name's length, so "xyz" gives 3.
struct Counter {
  std::string name;
  void On(int) { Calls().push_back(name); }
  void Other(int) { Calls().push_back(name + "'"); }
  int Get() const { return static_cast<int>(name.size()); }
};

using D = rt::Delegate<void(int)>;

class DelegateTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  // Joins the log with no separator, so "selfA" stands for two calls. Whatever was logged before
  // is dropped, and a null delegate gives an empty string.
  std::string Run(const D& d) {
    Calls().clear();
    d.Invoke(0);
    std::string text;
    for (const std::string& c : Calls()) text += c;
    return text;
  }
};

TEST_F(DelegateTest, NullDelegateIsANoOpWithDefaultResult) {
  rt::Delegate<int(int)> none;
  EXPECT_TRUE(none.IsNull());
  EXPECT_FALSE(static_cast<bool>(none));
  EXPECT_EQ(none.Invoke(5), 0);
  rt::Delegate<std::string()> text;
  EXPECT_EQ(text.Invoke(), "");
  // An empty std::function becomes a null delegate, not a bound one that would throw when invoked.
  EXPECT_TRUE(D(std::function<void(int)>()).IsNull());
  EXPECT_EQ(rt::Delegate<int(int)>(&Twice).Invoke(4), 8);
}

TEST_F(DelegateTest, IdentityFollowsWhatIsCalled) {
  Counter x{"x"}, y{"y"};
  auto lambda = [](int) {};
  // Wrapping the lambda gives the delegate its identity, and a copy keeps it. Wrapping the same
  // lambda again, as the fourth row does, gives a different one.
  D stored = lambda;
  D copy = stored;
  struct Case {
    const char* what;
    D left, right;
    bool equal;
  };
  const Case cases[] = {
      {"same free function", D(&FreeA), D(FreeA), true},
      {"different free functions", D(&FreeA), D(&FreeB), false},
      {"copies of one stored lambda", stored, copy, true},
      {"two delegates from one lambda", D(lambda), D(lambda), false},
      {"same target and method", D::Bind(&x, &Counter::On), rt::Bind(&x, &Counter::On), true},
      {"same target, other method", D::Bind(&x, &Counter::On), D::Bind(&x, &Counter::Other), false},
      {"same method, other target", D::Bind(&x, &Counter::On), D::Bind(&y, &Counter::On), false},
      {"null and null", D(), D(nullptr), true},
      {"null and bound", D(), D::Bind(&x, &Counter::On), false},
      {"same lists", D(&FreeA) + D::Bind(&x, &Counter::On), D(&FreeA) + D::Bind(&x, &Counter::On),
       true},
      {"lists in other order", D(&FreeA) + D(&FreeB), D(&FreeB) + D(&FreeA), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.left == c.right, c.equal);
    if (c.equal) {
      // Hashes are compared for equal pairs only, since unequal delegates may collide.
      EXPECT_EQ(c.left.Hash(), c.right.Hash());
    }
  }
}

TEST_F(DelegateTest, SubtractionRemovesTheLastMatchingRun) {
  Counter x{"x"};
  const D a = &FreeA, b = &FreeB, m = D::Bind(&x, &Counter::On);
  struct Case {
    const char* what;
    D start, removed;
    const char* calls_after;
  };
  // Removal looks for an unbroken run and takes the last one. Removing a from a, b, a leaves "AB",
  // where taking the first would leave "BA". In a, m, b the entries a and b are not adjacent, so a
  // + b removes nothing.
  const Case cases[] = {
      {"last of two equal entries", a + b + a, a, "AB"},
      {"a run of two", a + b + a + b, a + b, "AB"},
      {"run that is not contiguous", a + m + b, a + b, "AxB"},
      {"run at the front", a + b + m, a + b, "x"},
      {"absent entry", a + b, m, "AB"},
      {"whole list", a + b, a + b, ""},
      {"longer than the list", a, a + a, "A"},
      {"bound method by a fresh binding", a + m + b, rt::Bind(&x, &Counter::On), "AB"},
      {"null removes nothing", a + b, D(), "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    D d = c.start;
    d -= c.removed;
    EXPECT_EQ(Run(d), c.calls_after);
    // An empty log alone would not prove this: a list that loses its last entry must become null.
    if (std::string(c.calls_after).empty()) {
      EXPECT_TRUE(d.IsNull());
    }
  }
}

TEST_F(DelegateTest, MulticastReturnsTheLastResultAndKeepsOrder) {
  Counter x{"xyz"};
  rt::Delegate<int()> d = rt::Delegate<int()>::Bind(&x, &Counter::Get);
  // Both entries run, but the 3 from Get is dropped and the 40 of the last entry is returned.
  d += [] { return 40; };
  EXPECT_EQ(d.Invoke(), 40);
  EXPECT_EQ(d.InvocationCount(), 2u);
  const auto list = d.GetInvocationList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Invoke(), 3);
  EXPECT_EQ(list[0], rt::Delegate<int()>(rt::Bind(&x, &Counter::Get)));
}

TEST_F(DelegateTest, ChangingTheDelegateDuringInvokeDoesNotDisturbTheCall) {
  D d;
  // Declared before it is assigned because the lambda captures it by reference to subtract itself.
  // The subtraction matches since d was built from a copy of self, which shares its identity.
  D self;
  self = [&](int) {
    Calls().push_back("self");
    d -= self;
    d += &FreeB;
  };
  d = self + D(&FreeA);
  // During this call d shrinks to FreeA and then gains FreeB, yet the call finishes the list it
  // began with: self, then A. The next Run sees the new list, "AB".
  EXPECT_EQ(Run(d), "selfA");
  EXPECT_EQ(Run(d), "AB");
}

struct Gone {
  bool* alive;
  void On(int) { Calls().push_back("gone"); }
};

TEST_F(DelegateTest, TargetLivenessComesFromTheBindingOrWeakOwnership) {
  bool alive = true;
  Gone g{&alive};
  // The predicate is asked again at each query, so flipping alive takes effect without a new
  // binding. It captures by reference, so alive must outlive the delegate's use.
  D hooked = D::Bind(&g, &Gone::On, [&alive] { return alive; });
  EXPECT_FALSE(hooked.IsTargetGone());
  alive = false;
  EXPECT_TRUE(hooked.IsTargetGone());
  EXPECT_THROW(hooked.Invoke(1), rt::NullReferenceException);

  // A null target still makes a method binding: the target counts as gone, and the delegate is not
  // static.
  D no_target = D::Bind(static_cast<Gone*>(nullptr), &Gone::On);
  EXPECT_TRUE(no_target.IsTargetGone());
  EXPECT_FALSE(no_target.IsStatic());

  auto owned = std::make_shared<Counter>(Counter{"owned"});
  // Binding a shared_ptr does not keep the object alive, as the reset below shows. Equality looks
  // at object and method, so a binding through the raw pointer is the same delegate.
  D weak = D::Bind(owned, &Counter::On);
  EXPECT_EQ(weak, D::Bind(owned.get(), &Counter::On));
  EXPECT_EQ(Run(weak), "owned");
  owned.reset();
  EXPECT_TRUE(weak.IsTargetGone());
  EXPECT_THROW(weak.Invoke(1), rt::NullReferenceException);

  EXPECT_TRUE(D(&FreeA).IsStatic());
  EXPECT_FALSE(D(&FreeA).HasTarget());
  EXPECT_TRUE(D([](int) {}).HasTarget());
}

}  // namespace

namespace delegate_test_hook {

// An engine-like object kind that reports destruction through the customisation point.
struct Object {
  bool destroyed = false;
};
// Sits in the namespace of the type, where argument-dependent lookup can find it, and takes a
// Button through its base pointer. The returned predicate reads the flag when asked, so the
// object's memory must still exist then.
inline std::function<bool()> RtDelegateTargetAlive(const Object* target) {
  return [target] { return !target->destroyed; };
}
struct Button : Object {
  void Tap(int) { Calls().push_back("tap"); }
};

}  // namespace delegate_test_hook

namespace {

TEST_F(DelegateTest, EngineObjectsReportLivenessThroughTheHook) {
  delegate_test_hook::Button button;
  D tap = rt::Bind(&button, &delegate_test_hook::Button::Tap);
  EXPECT_EQ(Run(tap), "tap");
  button.destroyed = true;
  EXPECT_TRUE(tap.IsTargetGone());
}

TEST_F(DelegateTest, DelegatesWorkAsHashSetKeys) {
  Counter x{"x"};
  std::unordered_set<D> set;
  EXPECT_TRUE(set.insert(rt::Bind(&x, &Counter::On)).second);
  EXPECT_FALSE(set.insert(rt::Bind(&x, &Counter::On)).second);
  EXPECT_TRUE(set.insert(&FreeA).second);
  EXPECT_EQ(set.size(), 2u);
}

TEST_F(DelegateTest, ListenerSetOfDelegates) {
  // An event that refuses double subscription keeps its listeners in a set of delegates:
  // a fresh binding of the same method is the same listener, a null listener is an item.
  Counter x{"x"};
  rt::HashSet<D> listeners;
  EXPECT_TRUE(listeners.Add(rt::Bind(&x, &Counter::On)));
  EXPECT_TRUE(listeners.Add(D()));
  EXPECT_TRUE(listeners.Add(&FreeA));
  EXPECT_FALSE(listeners.Add(rt::Bind(&x, &Counter::On)));
  EXPECT_TRUE(listeners.Remove(rt::Bind(&x, &Counter::On)));
  EXPECT_TRUE(listeners.Add(&FreeB));  // takes the freed first position
  std::string order;
  // Slots are binding 0, null 1, FreeA 2, until FreeB takes slot 0. Null is tested first because
  // Run would give it an empty text.
  for (const D& d : listeners) order += d.IsNull() ? "null," : Run(d) + ",";
  EXPECT_EQ(order, "B,null,A,");
}

TEST_F(DelegateTest, EventSnapshotsHandlersAtInvoke) {
  rt::Event<int> ev;
  rt::Event<int>::Handler second = [](int) { Calls().push_back("second"); };
  rt::Event<int>::Handler first = [&](int) {
    Calls().push_back("first");
    ev -= second;
    ev += &FreeA;
  };
  ev += first;
  ev += second;
  EXPECT_EQ(ev.Count(), 2u);
  ev.Invoke(0);
  // The running call keeps the handlers it started with; the changes show at the next one.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "second"}));
  Calls().clear();
  ev -= first;
  ev.Invoke(0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A"}));
  ev.Clear();
  EXPECT_TRUE(ev.IsEmpty());
  // The log still holds the "A" from the call before Clear, so a size of 1 means this call added
  // nothing.
  ev.Invoke(0);
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DelegateTest, EventHandlerRemovingItselfDuringInvoke) {
  rt::Event<std::string> ev;
  rt::Event<std::string>::Handler once;
  once = [&](std::string text) {
    Calls().push_back("once:" + text);
    ev -= once;
  };
  ev += once;
  ev += [](std::string text) { Calls().push_back("always:" + text); };
  ev.Invoke("1");
  ev.Invoke("2");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"once:1", "always:1", "always:2"}));
}

}  // namespace
