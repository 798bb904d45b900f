#include "appcore/core/updater_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

struct ProbeState {
  ProbeState(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}
  void OnEnter() { Call("enter", onEnter); }
  void OnUpdate() { Call("update", onUpdate); }
  void OnExit() { Call("exit", onExit); }

  std::string name;
  Journal& journal;
  std::function<void()> onEnter, onUpdate, onExit;

 private:
  void Call(const char* what, const std::function<void()>& action) {
    journal.push_back(name + " " + what);
    if (action) action();
    // Still readable after the action: the updater keeps the called state alive.
    journal.back() += name.empty() ? "?" : "";
  }
};

class ProbeUpdater : public Corvel::Updater_State<ProbeState> {
 public:
  explicit ProbeUpdater(Journal& journal) : journal_(journal) {}
  std::function<void()> onHook;

 protected:
  void OnUpdate() override {
    journal_.push_back("hook");
    if (onHook) onHook();
  }

 private:
  Journal& journal_;
};

class UpdaterStateTest : public ::testing::Test {
 protected:
  std::shared_ptr<ProbeState> Make(const std::string& name) {
    return std::make_shared<ProbeState>(name, journal_);
  }
  Journal journal_;
  std::unique_ptr<ProbeUpdater> updater_ = std::make_unique<ProbeUpdater>(journal_);
};

TEST_F(UpdaterStateTest, SetCurrentStateAloneCallsNothingAndAnUpdateOnlyUpdates) {
  updater_->SetCurrentState(Make("S"));
  EXPECT_TRUE(journal_.empty());
  updater_->Update();
  EXPECT_EQ(journal_, (Journal{"S update", "hook"}));
}

TEST_F(UpdaterStateTest, OfTwoRequestsBeforeAnUpdateOnlyTheLastIsEntered) {
  updater_->SetCurrentState(Make("S"));
  auto a = Make("A");
  auto b = Make("B");
  updater_->SetNext(a);
  updater_->SetNext(b);
  updater_->Update();
  EXPECT_EQ(journal_, (Journal{"S exit", "B enter", "B update", "hook"}));
  EXPECT_EQ(updater_->CurrentState(), b);
  EXPECT_EQ(updater_->NextState(), nullptr);
}

// The pending state is cleared before the entry: a request made by the entered state's
// OnEnter (a restart, a quit) stays pending and is entered at the next step.
TEST_F(UpdaterStateTest, ARequestFromOnEnterIsEnteredAtTheNextStepAsIsOneFromOnUpdate) {
  updater_->SetCurrentState(Make("S"));
  auto b = Make("B");
  auto fromEnter = Make("FromEnter");
  b->onEnter = [&] { updater_->SetNext(fromEnter); };
  updater_->SetNext(b);
  updater_->Update();
  EXPECT_EQ(updater_->CurrentState(), b);
  EXPECT_EQ(updater_->NextState(), fromEnter);
  updater_->Update();
  EXPECT_EQ(updater_->CurrentState(), fromEnter);
  EXPECT_EQ(updater_->NextState(), nullptr);
  fromEnter->onUpdate = [&] { updater_->SetNext(Make("FromUpdate")); };
  updater_->Update();
  updater_->Update();
  EXPECT_EQ(journal_, (Journal{"S exit", "B enter", "B update", "hook",  // first step
                               "B exit", "FromEnter enter", "FromEnter update",
                               "hook",                      // the entry's request
                               "FromEnter update", "hook",  // the request waits
                               "FromEnter exit", "FromUpdate enter", "FromUpdate update", "hook"}));
}

// A request made by the leaving state's OnExit replaces the pending one: the last wins.
TEST_F(UpdaterStateTest, ARequestFromOnExitReplacesThePendingState) {
  auto s = Make("S");
  updater_->SetCurrentState(s);
  auto fromExit = Make("FromExit");
  s->onExit = [&] { updater_->SetNext(fromExit); };
  updater_->SetNext(Make("Pending"));
  updater_->Update();
  EXPECT_EQ(journal_, (Journal{"S exit", "FromExit enter", "FromExit update", "hook"}));
  EXPECT_EQ(updater_->CurrentState(), fromExit);
  EXPECT_EQ(updater_->NextState(), nullptr);
}

TEST_F(UpdaterStateTest, TheSameStateAsRunningAndPendingIsExitedThenEntered) {
  auto s = Make("S");
  updater_->SetCurrentState(s);
  updater_->SetNext(s);
  updater_->Update();
  EXPECT_EQ(journal_, (Journal{"S exit", "S enter", "S update", "hook"}));
}

// The updater destroyed from inside each call-out: the step ends there, nothing touches the
// freed updater (ASan), and the called state is still alive while it returns.
TEST_F(UpdaterStateTest, DestroyingTheUpdaterFromInsideEndsTheStep) {
  struct Case {
    const char* where;
    Journal expected;
  };
  for (const Case& c : {Case{"exit", {"S exit"}}, Case{"enter", {"S exit", "N enter"}},
                        Case{"update", {"S exit", "N enter", "N update"}},
                        Case{"hook", {"S exit", "N enter", "N update", "hook"}}}) {
    SCOPED_TRACE(c.where);
    journal_.clear();
    updater_ = std::make_unique<ProbeUpdater>(journal_);
    auto s = Make("S");
    auto n = Make("N");
    const std::string where = c.where;
    auto destroy = [this] { updater_.reset(); };
    if (where == "exit") s->onExit = destroy;
    if (where == "enter") n->onEnter = destroy;
    if (where == "update") n->onUpdate = destroy;
    if (where == "hook") updater_->onHook = destroy;
    updater_->SetCurrentState(std::move(s));
    updater_->SetNext(std::move(n));
    // The updater holds the only references to its states.
    updater_->Update();
    EXPECT_EQ(updater_, nullptr);
    EXPECT_EQ(journal_, c.expected);
  }
}

// A state that drops the updater's last reference to itself while it runs.
TEST_F(UpdaterStateTest, AStateReplacedFromInsideItsOwnCallFinishesTheCall) {
  for (const char* where : {"exit", "enter", "update"}) {
    SCOPED_TRACE(where);
    journal_.clear();
    updater_ = std::make_unique<ProbeUpdater>(journal_);
    auto s = Make("S");
    auto n = Make("N");
    const std::string at = where;
    auto replace = [this] { updater_->SetCurrentState(Make("R")); };
    if (at == "exit") s->onExit = replace;
    if (at == "enter") n->onEnter = replace;
    if (at == "update") n->onUpdate = replace;
    updater_->SetCurrentState(std::move(s));
    updater_->SetNext(std::move(n));
    updater_->Update();
    ASSERT_FALSE(journal_.empty());
    EXPECT_EQ(journal_.back(), "hook");
  }
}

}  // namespace
