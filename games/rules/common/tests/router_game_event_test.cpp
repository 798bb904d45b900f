// The event router: exact-type dispatch, newest callback first, owner liveness, and callbacks
// that drop their owner, their router or themselves while the router is dispatching.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "games/rules/common/router_game_event.h"

namespace {

using Corvel::GameLogic::Base_Game_Event;
using Corvel::GameLogic::Callback_Game_Event;
using Corvel::GameLogic::Handler;
using Corvel::GameLogic::IVerifier;
using Corvel::GameLogic::Router_Game_Event;

struct Dealt : Base_Game_Event {
  int round = 0;
};
struct DealtAgain : Dealt {};  // derives from a registered type
struct Won : Base_Game_Event {};

// A view that registers callbacks with itself as the owner.
struct View {
  std::vector<std::string>* calls;
  std::string name;
};

// The lambda keeps a raw pointer on purpose: a captured shared_ptr would keep the view alive, and
// the tests that drop a view could not end its life. The owner handed over beside it is what
// decides whether the callback may still run.
std::shared_ptr<Callback_Game_Event<Dealt>> Recording(const std::shared_ptr<View>& owner) {
  View* view = owner.get();
  return std::make_shared<Callback_Game_Event<Dealt>>(
      owner, [view](const Dealt&) { view->calls->push_back(view->name); });
}

class RouterTest : public ::testing::Test {
 protected:
  // Views made here write to the one calls_ list, so a test can compare the order across views.
  // The test must hold the returned pointer for as long as the callbacks should run.
  std::shared_ptr<View> MakeView(std::string name) {
    return std::make_shared<View>(View{&calls_, std::move(name)});
  }
  // Gives 0 both for a type without a handler and for a handler whose list is empty.
  std::size_t CallbackCount() const {
    auto handler = router_.GetHandler<Dealt>();
    return handler ? handler->Callbacks().size() : 0;
  }

  Router_Game_Event router_;
  std::vector<std::string> calls_;
};

TEST_F(RouterTest, CallbacksRunNewestFirstAndOnlyForTheExactType) {
  auto a = MakeView("A");
  auto b = MakeView("B");
  // The first call creates the handler for Dealt and the second finds it, so A lands at index 0
  // and B at index 1; the walk from the end gives B, then A.
  router_.AddCallback_Game_EventSafe<Dealt>(Recording(a));
  router_.AddCallback_Game_EventSafe<Dealt>(Recording(b));

  // Capturing starts before the first dispatch, so the check at the end also shows that events
  // without a handler are dropped without a log entry.
  eng::LogCapture log;
  router_.Dispatch(Dealt{});
  EXPECT_EQ(calls_, (std::vector<std::string>{"B", "A"}));

  calls_.clear();
  router_.OnEvent(DealtAgain{});  // derived from Dealt: no handler of its own
  router_.Dispatch(Won{});        // no handler at all
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RouterTest, ASecondHandlerForATypeIsRefusedAndTheFirstKeepsItsCallbacks) {
  auto a = MakeView("A");
  router_.AddCallback_Game_EventSafe<Dealt>(Recording(a));
  // Kept to compare identity later: the refused registration must leave this very object in place,
  // not an equal one.
  const auto first = router_.GetHandler<Dealt>();

  eng::LogCapture log;
  router_.RegistHandler<Dealt>(std::make_shared<Handler<Dealt>>());
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, eng::LogLevel::Error);
  // rfind with position 0 can match at the start alone, which makes this a prefix check.
  EXPECT_EQ(log.Entries()[0].message.rfind("Failed RegistHandler Of Key ", 0), 0u);
  // Its two lines, written as one (the log escapes the new line).
  EXPECT_NE(log.Entries()[0].message.find("\\n"), std::string::npos);

  EXPECT_EQ(router_.GetHandler<Dealt>(), first);
  router_.Dispatch(Dealt{});
  EXPECT_EQ(calls_, std::vector<std::string>{"A"});
}

// Neither the router nor the handler looks for duplicates: the same record takes two places in the
// list and is called once for each.
TEST_F(RouterTest, OneRecordAddedTwiceIsCalledTwice) {
  auto a = MakeView("A");
  auto record = Recording(a);
  router_.AddCallback_Game_EventSafe<Dealt>(record);
  router_.AddCallback_Game_EventSafe<Dealt>(record);
  router_.Dispatch(Dealt{});
  EXPECT_EQ(calls_, (std::vector<std::string>{"A", "A"}));
}

// The plain add does not create a handler, unlike the Safe variant, which registers an empty one
// first.
TEST_F(RouterTest, AddingToATypeWithoutHandlerThrows) {
  auto a = MakeView("A");
  EXPECT_THROW(router_.AddCallback_Game_Event<Dealt>(Recording(a)), rt::KeyNotFoundException);
}

// Each record here can never run: it is dropped at the first dispatch of its type, and the
// live callback beside it still runs.
TEST_F(RouterTest, CallbacksWithoutALiveOwnerAreNeverCalledAndAreDropped) {
  bool called = false;
  const auto mark = [&called](const Dealt&) { called = true; };
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Callback_Game_Event<Dealt>>()> make;
  };
  const std::vector<Case> cases = {
      {"empty verifier",
       [&] {
         return std::make_shared<Callback_Game_Event<Dealt>>(std::shared_ptr<IVerifier>(), mark);
       }},
      {"empty owner",
       [&] { return std::make_shared<Callback_Game_Event<Dealt>>(std::shared_ptr<View>(), mark); }},
      {"owner gone",
       [&] {
         // The owner is local to this lambda and dies on return, so the record reaches the router
         // with its owner already gone.
         auto owner = std::make_shared<View>();
         return std::make_shared<Callback_Game_Event<Dealt>>(owner, mark);
       }},
      {"token owner gone",
       [&] {
         rt::LifeToken token;
         return std::make_shared<Callback_Game_Event<Dealt>>(token, mark);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Router_Game_Event router;
    auto live = MakeView("live");
    calls_.clear();
    called = false;
    router.AddCallback_Game_EventSafe<Dealt>(Recording(live));
    // Added after the live one, the dead record is met first in the walk. Erasing it at index 1
    // must not stop the walk from reaching index 0.
    router.AddCallback_Game_EventSafe<Dealt>(c.make());
    // Adding does not test the owner, so both records are in the list until the dispatch.
    ASSERT_EQ(router.GetHandler<Dealt>()->Callbacks().size(), 2u);
    router.Dispatch(Dealt{});
    EXPECT_FALSE(called);
    EXPECT_EQ(calls_, std::vector<std::string>{"live"});
    EXPECT_EQ(router.GetHandler<Dealt>()->Callbacks().size(), 1u);
  }
}

// The entries are A, B, B, C and the walk runs from index 3 down to 0. Erasing at 2 and then at 1
// shifts just the entries already visited, so two dead neighbours are both dropped and A is still
// reached.
TEST_F(RouterTest, ADestroyedOwnerIsSkippedAndItsEntriesDroppedAtTheNextEvent) {
  auto a = MakeView("A");
  auto b = MakeView("B");
  auto c = MakeView("C");
  router_.AddCallback_Game_EventSafe<Dealt>(Recording(a));
  router_.AddCallback_Game_EventSafe<Dealt>(Recording(b));
  router_.AddCallback_Game_EventSafe<Dealt>(Recording(b));
  router_.AddCallback_Game_EventSafe<Dealt>(Recording(c));
  b.reset();
  router_.Dispatch(Won{});  // another type: the dead entries stay until their own type comes
  EXPECT_EQ(CallbackCount(), 4u);
  router_.Dispatch(Dealt{});
  EXPECT_EQ(calls_, (std::vector<std::string>{"C", "A"}));
  EXPECT_EQ(CallbackCount(), 2u);
}

TEST_F(RouterTest, ACallbackAddedDuringADispatchWaitsForTheNextOne) {
  auto owner = MakeView("adder");
  auto late = MakeView("late");
  bool added = false;
  router_.AddCallback_Game_EventSafe<Dealt>(
      std::make_shared<Callback_Game_Event<Dealt>>(owner, [&](const Dealt&) {
        calls_.push_back("adder");
        // Without this flag the second dispatch would register the late callback once more.
        if (!added) {
          added = true;
          // The new entry is appended at index 1 while the walk stands at index 0 and is moving
          // down, so this dispatch cannot reach it; the next one starts with it.
          router_.AddCallback_Game_EventSafe<Dealt>(Recording(late));
        }
      }));
  router_.Dispatch(Dealt{});
  EXPECT_EQ(calls_, std::vector<std::string>{"adder"});
  calls_.clear();
  router_.Dispatch(Dealt{});
  EXPECT_EQ(calls_, (std::vector<std::string>{"late", "adder"}));
}

// Destroyed from inside: each callback tears down something the dispatch is using. Under
// AddressSanitizer any touch of freed memory fails the test.
TEST(RouterDestroyFromInsideTest, ACallbackMayDestroyItsOwnerItsRouterOrItsOwnRecord) {
  // Members are destroyed in reverse order, so the life token ends before the router goes.
  struct Screen {
    std::unique_ptr<Router_Game_Event> router = std::make_unique<Router_Game_Event>();
    rt::LifeToken life;
  };
  struct Case {
    const char* name;
    // What the middle callback does; the callbacks before it in the walk still ran.
    std::function<void(std::unique_ptr<Screen>&, std::shared_ptr<Callback_Game_Event<Dealt>>&)> act;
    std::vector<std::string> expected;
  };
  // Destroying the screen ends the life token, so "first" is dropped although the dispatch still
  // holds the handler. Discarding just the router leaves the token alive, and "first" runs from
  // that held handler.
  const std::vector<Case> cases = {
      {"destroys the screen that owns the router",
       [](std::unique_ptr<Screen>& screen, auto&) { screen.reset(); },
       {"last", "middle"}},
      {"discards the router only",
       [](std::unique_ptr<Screen>& screen, auto&) { screen->router.reset(); },
       {"last", "middle", "first"}},
      {"releases its own record",
       [](std::unique_ptr<Screen>&, std::shared_ptr<Callback_Game_Event<Dealt>>& self) {
         self->Release();
         self.reset();
       },
       {"last", "middle", "first"}},
      {"dispatches the same type again",
       [](std::unique_ptr<Screen>& screen, auto&) {
         static int depth = 0;
         // The outer call sees depth 0 and dispatches again; the nested "middle" sees 1 and does
         // not. The nested walk finishes with "first" before the outer walk reaches its own, which
         // gives the two at the end of the expected list.
         if (depth++ == 0) screen->router->Dispatch(Dealt{});
         depth = 0;
       },
       {"last", "middle", "last", "middle", "first", "first"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    auto screen = std::make_unique<Screen>();
    std::shared_ptr<Callback_Game_Event<Dealt>> middle;
    const auto note = [&calls](std::string name) {
      return [&calls, name](const Dealt&) { calls.push_back(name); };
    };
    screen->router->AddCallback_Game_EventSafe<Dealt>(
        std::make_shared<Callback_Game_Event<Dealt>>(screen->life, note("first")));
    // The capture of middle must be by reference, because the pointer is still empty while this
    // lambda is being made. The name is noted before act runs, as act may tear down what surrounds
    // the call.
    middle = std::make_shared<Callback_Game_Event<Dealt>>(screen->life, [&](const Dealt& e) {
      note("middle")(e);
      c.act(screen, middle);
    });
    screen->router->AddCallback_Game_EventSafe<Dealt>(middle);
    screen->router->AddCallback_Game_EventSafe<Dealt>(
        std::make_shared<Callback_Game_Event<Dealt>>(screen->life, note("last")));
    // Taken before the dispatch and not used after it, since two of the cases destroy the router
    // during the call.
    Router_Game_Event* router = screen->router.get();
    router->Dispatch(Dealt{});
    // Once the screen (the owner of "first") is gone, its callbacks stop.
    EXPECT_EQ(calls, c.expected);
  }
}

}  // namespace
