/*
 * Checks a state machine that keeps named states, switches between them and forwards updates to
 * the current one. Recording states append each call to a shared journal, and the tests compare
 * that journal with the exact expected order. Optional callbacks on the states let a test request
 * another change, or destroy the machine, from inside a call. The central rule is that a change
 * exits the old state, enters the new one and only then makes it current, while requests made
 * meanwhile wait their turn.
 */
#include "foundation/core/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Corvel::Tests {

namespace sm = Script::Game::Util::StateMachine;

// Records every call as "<name>.<call>(<other state's name>)".
class RecordingState : public sm::State {
 public:
  // The journal is held by reference and must outlive the state, including calls the machine makes
  // late in its life.
  RecordingState(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}

  // The entry is written before the callback runs, so whatever the callback triggers appears after
  // it in the journal.
  void OnEnter(sm::State* prevState) override {
    Note("OnEnter", prevState);
    if (on_enter) on_enter();
  }
  void OnUpdate(float deltaTime) override {
    // std::to_string writes six decimals and the first four characters are kept, so 0.5 becomes
    // "0.500000" and then "0.50". This gives two decimals for values from 0 to below 10.
    journal_.push_back(name_ + ".OnUpdate(" + std::to_string(deltaTime).substr(0, 4) + ")");
    if (on_update) on_update();
  }
  void OnLateUpdate(float /*deltaTime*/) override { journal_.push_back(name_ + ".OnLateUpdate"); }
  void OnExit(sm::State* nextState) override {
    Note("OnExit", nextState);
    if (on_exit) on_exit();
  }

  // Left empty unless a test sets them. Each is tested before the call because invoking an empty
  // std::function throws.
  std::function<void()> on_update;
  std::function<void()> on_enter;
  std::function<void()> on_exit;
  const std::string& Name() const { return name_; }

 private:
  // A dynamic_cast of a null pointer yields null, so a missing neighbour is written as "none".
  void Note(const char* call, sm::State* other) {
    const auto* recording = dynamic_cast<RecordingState*>(other);
    journal_.push_back(name_ + "." + call + "(" + (recording ? recording->name_ : "none") + ")");
  }

  std::string name_;
  std::vector<std::string>& journal_;
};

class StateMachineTest : public ::testing::Test {
 protected:
  // The state is registered under its own name, and both the machine and the caller share
  // ownership of it.
  std::shared_ptr<RecordingState> Make(const std::string& name) {
    auto state = std::make_shared<RecordingState>(name, journal_);
    machine_.AddState(name, state);
    return state;
  }

  // Declared before the machine so that it is destroyed after it; the states held by the machine
  // refer to this journal.
  std::vector<std::string> journal_;
  sm::StateMachine<RecordingState> machine_;
};

// The old state is still the current one during its own OnExit and during the new state's OnEnter.
// CurrentState() switches only when OnEnter has returned.
TEST_F(StateMachineTest, OldStateExitsBeforeNewEntersAndStaysCurrentMeanwhile) {
  auto idle = Make("idle");
  auto run = Make("run");
  machine_.ChangeState("idle");
  sm::State* current_during_exit = nullptr;
  sm::State* current_during_enter = nullptr;
  idle->on_exit = [&] { current_during_exit = machine_.CurrentState(); };
  run->on_enter = [&] { current_during_enter = machine_.CurrentState(); };
  machine_.ChangeState(run);
  EXPECT_EQ(current_during_exit, idle.get());
  EXPECT_EQ(current_during_enter, idle.get());
  EXPECT_EQ(machine_.CurrentState(), run.get());
  // The typed empty pointer selects the overload that takes a state rather than a name. Changing
  // to no state still runs the exit, with no neighbour given.
  machine_.ChangeState(std::shared_ptr<RecordingState>());
  EXPECT_EQ(machine_.CurrentState(), nullptr);
  EXPECT_EQ(journal_, (std::vector<std::string>{"idle.OnEnter(none)", "idle.OnExit(run)",
                                                "run.OnEnter(idle)", "run.OnExit(none)"}));
}

// A change requested from OnUpdate takes effect at once, since no change is in progress. The late
// update of the same frame therefore already reaches "run", while "idle" gets none.
TEST_F(StateMachineTest, ChangeRequestedFromInsideAStateRunsInOrder) {
  auto idle = Make("idle");
  auto run = Make("run");
  idle->on_update = [&] { machine_.ChangeState("run"); };
  machine_.ChangeState("idle");
  machine_.OnUpdate(0.5f);
  machine_.LateUpdate(0.5f);
  machine_.OnUpdate(0.25f);
  EXPECT_EQ(journal_, (std::vector<std::string>{"idle.OnEnter(none)", "idle.OnUpdate(0.50)",
                                                "idle.OnExit(run)", "run.OnEnter(idle)",
                                                "run.OnLateUpdate", "run.OnUpdate(0.25)"}));
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateCallsNothing) {
  auto idle = Make("idle");
  machine_.ChangeState(idle);
  // Drops the entry from the first OnEnter, so the check sees only what the repeated change does.
  journal_.clear();
  machine_.ChangeState("idle");
  EXPECT_TRUE(journal_.empty());
}

// A failed lookup is logged and abandoned before the current state is asked to exit.
TEST_F(StateMachineTest, UnknownNameLogsAndKeepsTheCurrentState) {
  auto idle = Make("idle");
  machine_.ChangeState(idle);
  eng::LogCapture log;
  machine_.ChangeState("missing");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Empty State!"));
  EXPECT_EQ(machine_.CurrentState(), idle.get());
}

// A second registration under a used key is ignored, not swapped in. Looking up an unknown key
// gives null.
TEST_F(StateMachineTest, FirstRegistrationOfAKeyStays) {
  auto first = Make("idle");
  machine_.AddState("idle", std::make_shared<RecordingState>("second", journal_));
  EXPECT_EQ(machine_.GetState("idle"), first);
  EXPECT_EQ(machine_.GetState("nothing"), nullptr);
}

TEST_F(StateMachineTest, UpdatesWithoutAStateDoNothing) {
  machine_.OnUpdate(1.0f);
  machine_.LateUpdate(1.0f);
  EXPECT_TRUE(journal_.empty());
}

// Clear() empties the name table only. The current state goes on receiving updates, but can no
// longer be reached by name.
TEST_F(StateMachineTest, ClearKeepsTheCurrentStateRunningButForgetsNames) {
  auto idle = Make("idle");
  machine_.ChangeState("idle");
  machine_.Clear();
  journal_.clear();
  machine_.OnUpdate(1.0f);
  EXPECT_EQ(journal_, std::vector<std::string>{"idle.OnUpdate(1.00)"});
  eng::LogCapture log;
  machine_.ChangeState("idle");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Empty State!"));
  // Registers a new state under the freed name. The error count stays at one, which shows that the
  // second change found it.
  Make("idle");
  machine_.ChangeState("idle");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}

// Changes asked for from inside OnEnter or OnExit run one after another, each once the one
// before has finished: every state that enters becomes current before it exits again.
TEST_F(StateMachineTest, ChangesAskedForDuringAChangeRunAfterIt) {
  // {state, state to change to ("" for none)}: asked for from that state's call, in order.
  using Requests = std::vector<std::pair<std::string, std::string>>;
  // An empty current means that the machine ends with no state.
  struct Case {
    const char* name;
    Requests from_enter;
    Requests from_exit;
    std::vector<std::string> journal;
    std::string current;
  };
  // Every case starts in "a" and changes to "b". In the third, "c" is requested from a's OnExit
  // and "d" from b's OnEnter; both wait, so b enters, then gives way to c, which gives way to d.
  const std::vector<Case> cases = {
      {"from the new state's OnEnter",
       {{"b", "c"}},
       {},
       {"a.OnExit(b)", "b.OnEnter(a)", "b.OnExit(c)", "c.OnEnter(b)"},
       "c"},
      {"from the old state's OnExit",
       {},
       {{"a", "c"}},
       {"a.OnExit(b)", "b.OnEnter(a)", "b.OnExit(c)", "c.OnEnter(b)"},
       "c"},
      {"several during one change, in the order asked",
       {{"b", "d"}},
       {{"a", "c"}},
       {"a.OnExit(b)", "b.OnEnter(a)", "b.OnExit(c)", "c.OnEnter(b)", "c.OnExit(d)",
        "d.OnEnter(c)"},
       "d"},
      {"two from one call",
       {{"b", "c"}, {"b", "a"}},
       {},
       {"a.OnExit(b)", "b.OnEnter(a)", "b.OnExit(c)", "c.OnEnter(b)", "c.OnExit(a)",
        "a.OnEnter(c)"},
       "a"},
      {"asked for by a change that was itself waiting",
       {{"b", "c"}, {"c", "d"}},
       {},
       {"a.OnExit(b)", "b.OnEnter(a)", "b.OnExit(c)", "c.OnEnter(b)", "c.OnExit(d)",
        "d.OnEnter(c)"},
       "d"},
      {"to the state that is becoming current",
       {{"b", "b"}},
       {},
       {"a.OnExit(b)", "b.OnEnter(a)"},
       "b"},
      {"to the state that is leaving",
       {{"b", "a"}},
       {},
       {"a.OnExit(b)", "b.OnEnter(a)", "b.OnExit(a)", "a.OnEnter(b)"},
       "a"},
      {"to no state", {{"b", ""}}, {}, {"a.OnExit(b)", "b.OnEnter(a)", "b.OnExit(none)"}, ""},
  };
  // Gives an empty string for no state, matching how the cases write it.
  const auto name_of = [](sm::State* state) {
    const auto* recording = dynamic_cast<RecordingState*>(state);
    return recording ? recording->Name() : std::string();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The machine is shared by all cases. Leaving the current state and clearing the names is
    // needed because the first registration of a key stays, so Make() would otherwise not replace
    // the previous case's states.
    machine_.ChangeState(std::shared_ptr<RecordingState>());
    machine_.Clear();
    std::vector<std::shared_ptr<RecordingState>> states = {Make("a"), Make("b"), Make("c"),
                                                           Make("d")};
    machine_.ChangeState("a");
    // Removes the entries of the setup, including the OnEnter of "a".
    journal_.clear();
    std::vector<std::string> current_at_exit;
    for (const auto& state : states) {
      // Picks the requests belonging to this state and returns a callback that issues them in
      // order. The reference to the loop variable is used only within this iteration.
      const auto requests = [this, &state](const Requests& all) {
        Requests own;
        for (const auto& request : all) {
          if (request.first == state->Name()) own.push_back(request);
        }
        // The chosen requests are copied into the callback, because it runs after the local list
        // is gone.
        return [this, own] {
          for (const auto& request : own) {
            if (request.second.empty()) {
              machine_.ChangeState(std::shared_ptr<RecordingState>());
            } else {
              machine_.ChangeState(request.second);
            }
          }
        };
      };
      state->on_enter = requests(c.from_enter);
      state->on_exit = [this, &current_at_exit, &name_of, ask = requests(c.from_exit)] {
        current_at_exit.push_back(name_of(machine_.CurrentState()));
        ask();
      };
    }
    machine_.ChangeState("b");
    EXPECT_EQ(journal_, c.journal);
    EXPECT_EQ(name_of(machine_.CurrentState()), c.current);
    // Whoever exits is the current state while it does.
    std::vector<std::string> exits;
    // State names are one letter long, so the first character of an exit line is the name of the
    // state that left.
    for (const std::string& line : c.journal) {
      if (line.find(".OnExit") != std::string::npos) exits.push_back(line.substr(0, 1));
    }
    EXPECT_EQ(current_at_exit, exits);
    // The exit callbacks refer to locals of this iteration, while the machine still holds the
    // states. Without this, the change to no state at the top of the next case would run them with
    // dead references.
    for (const auto& state : states) state->on_enter = state->on_exit = nullptr;
  }
}

// The owner of the machine destroyed from inside a state's call: the change stops there and
// nothing freed is touched (run under AddressSanitizer), though the machine held the states.
TEST(StateMachineLifetimeTest, MachineDestroyedFromInsideAStateStopsTheChange) {
  // Selects the call from which the machine is destroyed.
  enum class Where { OldStateExit, NewStateEnter, WaitingStateEnter, Update };
  struct Case {
    const char* name;
    Where where;
    std::vector<std::string> journal;
  };
  // Each expected journal ends with the call that destroys the machine; an entry after it would
  // mean that the change had gone on.
  const std::vector<Case> cases = {
      {"in the old state's OnExit", Where::OldStateExit, {"a.OnExit(b)"}},
      {"in the new state's OnEnter", Where::NewStateEnter, {"a.OnExit(b)", "b.OnEnter(a)"}},
      {"in the OnEnter of a change that waited",
       Where::WaitingStateEnter,
       {"a.OnExit(b)", "b.OnEnter(a)", "b.OnExit(c)", "c.OnEnter(b)"}},
      {"in the current state's OnUpdate", Where::Update, {"a.OnUpdate(0.50)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    // Held through a unique_ptr so that a callback can destroy the machine in the middle of one of
    // its own calls.
    auto machine = std::make_unique<sm::StateMachine<RecordingState>>();
    {
      // Only the machine holds the states.
      auto a = std::make_shared<RecordingState>("a", journal);
      auto b = std::make_shared<RecordingState>("b", journal);
      auto state_c = std::make_shared<RecordingState>("c", journal);
      auto d = std::make_shared<RecordingState>("d", journal);
      // Captures the pointer itself by reference, so reset() leaves it null and the check after
      // the call can confirm that the callback ran.
      const auto destroy = [&machine] { machine.reset(); };
      switch (c.where) {
        case Where::OldStateExit:
          a->on_exit = destroy;
          break;
        case Where::NewStateEnter:
          b->on_enter = destroy;
          // This must not run: the machine is already gone by then, and the expected journal has
          // no exit of "b".
          b->on_exit = [&machine] { machine->ChangeState("d"); };
          break;
        case Where::WaitingStateEnter:
          // Queues two changes. The first one to run destroys the machine in c's OnEnter, so the
          // waiting change to "d" has to be dropped.
          b->on_enter = [&machine] {
            machine->ChangeState("c");
            machine->ChangeState("d");
          };
          state_c->on_enter = destroy;
          break;
        case Where::Update:
          a->on_update = destroy;
          break;
      }
      machine->AddState("a", a);
      machine->AddState("b", b);
      machine->AddState("c", state_c);
      machine->AddState("d", d);
      machine->ChangeState("a");
    }
    // Entering "a" was part of the setup and does not belong to the expected calls.
    journal.clear();
    if (c.where == Where::Update) {
      machine->OnUpdate(0.5f);
    } else {
      machine->ChangeState("b");
    }
    EXPECT_EQ(machine, nullptr);
    EXPECT_EQ(journal, c.journal);
  }
}

}  // namespace Corvel::Tests
