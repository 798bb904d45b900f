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
  RecordingState(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}

  void OnEnter(sm::State* prevState) override {
    Note("OnEnter", prevState);
    if (on_enter) on_enter();
  }
  void OnUpdate(float deltaTime) override {
    journal_.push_back(name_ + ".OnUpdate(" + std::to_string(deltaTime).substr(0, 4) + ")");
    if (on_update) on_update();
  }
  void OnLateUpdate(float /*deltaTime*/) override { journal_.push_back(name_ + ".OnLateUpdate"); }
  void OnExit(sm::State* nextState) override {
    Note("OnExit", nextState);
    if (on_exit) on_exit();
  }

  std::function<void()> on_update;
  std::function<void()> on_enter;
  std::function<void()> on_exit;
  const std::string& Name() const { return name_; }

 private:
  void Note(const char* call, sm::State* other) {
    const auto* recording = dynamic_cast<RecordingState*>(other);
    journal_.push_back(name_ + "." + call + "(" + (recording ? recording->name_ : "none") + ")");
  }

  std::string name_;
  std::vector<std::string>& journal_;
};

class StateMachineTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingState> Make(const std::string& name) {
    auto state = std::make_shared<RecordingState>(name, journal_);
    machine_.AddState(name, state);
    return state;
  }

  std::vector<std::string> journal_;
  sm::StateMachine<RecordingState> machine_;
};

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
  machine_.ChangeState(std::shared_ptr<RecordingState>());
  EXPECT_EQ(machine_.CurrentState(), nullptr);
  EXPECT_EQ(journal_, (std::vector<std::string>{"idle.OnEnter(none)", "idle.OnExit(run)",
                                                "run.OnEnter(idle)", "run.OnExit(none)"}));
}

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
  journal_.clear();
  machine_.ChangeState("idle");
  EXPECT_TRUE(journal_.empty());
}

TEST_F(StateMachineTest, UnknownNameLogsAndKeepsTheCurrentState) {
  auto idle = Make("idle");
  machine_.ChangeState(idle);
  eng::LogCapture log;
  machine_.ChangeState("missing");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Empty State!"));
  EXPECT_EQ(machine_.CurrentState(), idle.get());
}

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
  Make("idle");
  machine_.ChangeState("idle");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}

}  // namespace Corvel::Tests
