// The application state machine on the real frame loop: the engine-object singleton updated
// every frame, states' task runs as awaitable tasks resumed by the loop, and a recording
// change listener.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/resources/resources_loader.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "testing/frame_driver.h"

namespace {

namespace App = Corvel::App;
namespace S = Corvel::App::State;
using StatePtr = std::shared_ptr<S::Base_App_State>;

// One notification as the listener heard it. It holds shared pointers, so a recorded state stays
// alive until the recorder's list is cleared; a test that checks a state's release must not leave
// it recorded here.
struct Change {
  StatePtr current;
  StatePtr next;
};

class Recorder : public App::IAppStateChangeListener {
 public:
  void OnChange(const StatePtr& current, const StatePtr& next) override {
    // The change is stored before the hook runs, so a hook that destroys the machine or another
    // listener still leaves this call counted.
    changes.push_back({current, next});
    if (onChange) onChange(current, next);
  }
  // The requested successors in the order they were heard, including requests that were replaced
  // before being entered. A missing successor becomes "null", so a comparison fails with a
  // readable name instead of dereferencing nothing.
  std::vector<std::string> NextNames() const {
    std::vector<std::string> names;
    for (const Change& change : changes)
      names.push_back(change.next ? change.next->TypeName() : "null");
    return names;
  }
  std::vector<Change> changes;
  std::function<void(const StatePtr&, const StatePtr&)> onChange;
};

// A state with a task list of the test's choosing; its successor is a patch state.
class ProbeState : public S::Base_App_State {
 public:
  ProbeState(App::Updater_State& updater, std::vector<DeferredTask> tasks)
      : Base_App_State(updater), tasks_(std::move(tasks)) {}
  // Set only by MoveToSuccessState, so it separates a task list that ran to its end from a state
  // that was left through some other change.
  bool movedOn = false;

 protected:
  void RegisterTasks() override {
    for (DeferredTask& task : tasks_) AddTask(task);
  }
  void MoveToSuccessState() override {
    movedOn = true;
    SetNext(Make<S::AppState_Patch>());
  }

 private:
  std::vector<DeferredTask> tasks_;
};

// A state whose entry and exit run the test's hooks after the base ones; its task records
// that it ran.
class HookState : public S::Base_App_State {
 public:
  using Base_App_State::Base_App_State;
  // Both hooks run after the base call. An input given from onEnter therefore meets a state whose
  // base entry is complete, and one given from onExit meets a state whose base exit is done.
  std::function<void()> onEnter, onExit;
  bool ran = false;
  void OnEnter() override {
    Base_App_State::OnEnter();
    if (onEnter) onEnter();
  }
  void OnExit() override {
    Base_App_State::OnExit();
    if (onExit) onExit();
  }

 protected:
  void RegisterTasks() override {
    AddTask([this] {
      // Stays false when the run is cancelled before its first task starts, which is how a test
      // sees that registered work was dropped.
      ran = true;
      return eng::task::Task<void>::CompletedTask();
    });
  }
  void MoveToSuccessState() override { SetNext(Make<S::AppState_Patch>()); }
};

// Counts entries of any level whose message contains the text. An entry counts once even if the
// text occurs in it twice, so the result is a number of log calls.
std::size_t CountLines(const eng::LogCapture& log, std::string_view text) {
  std::size_t count = 0;
  for (const eng::LogEntry& entry : log.Entries())
    count += entry.message.find(text) != std::string::npos ? 1 : 0;
  return count;
}

// Members are destroyed in reverse order: the recorder lets go of its states first, then the log
// capture ends, and the frame driver goes last. The log capture spans the whole test, so a check
// limited to one step needs a capture of its own.
class AppStateMachineTest : public ::testing::Test {
 public:
  // Asking for the machine can create it: InputsBeforeTheStartDoNothing sees no valid instance
  // until its first call here. A test that expects the machine to be absent must use the static
  // functions instead.
  App::AppUpdater_State& Machine() { return *App::AppUpdater_State::Instance(); }
  App::Updater_State& Updater() { return *Machine().StateUpdater(); }
  StatePtr Current() { return Machine().CurrentState(); }

  // The recorder registered a frame before the start, as the title window does.
  void Start() {
    Machine().AddAppStateChangeListener(&recorder_);
    // A listener addition is applied by an update, so without this frame the recorder would miss
    // the change that the start announces.
    driver_.Tick();
    App::Initializer::InitializeOnLoad();
  }

  // Makes the state current (through a change, then one update) without starting the
  // machine; its task run then waits for the next frame.
  template <class T, class... Args>
  std::shared_ptr<T> Enter(Args&&... args) {
    auto state = std::make_shared<T>(Updater(), std::forward<Args>(args)...);
    // Goes straight to the updater, without the same-class guard of SetNextWithCancel. The tables
    // below depend on that: the row "login retry in lobby" leaves a lobby current and the next row
    // enters a fresh lobby. A registered recorder hears this change too, so tests clear it
    // afterwards.
    Updater().ChangeState(Updater().CurrentState(), state);
    driver_.Tick();
    // A non-fatal check, because the fatal ASSERT form can't be used in a function that returns a
    // value.
    EXPECT_EQ(Current(), state);
    return state;
  }

  testing_support::FrameDriver driver_;
  eng::LogCapture log_;
  Recorder recorder_;
};

TEST_F(AppStateMachineTest, StartTellsTheListenerOnceAndTheNextFrameExitsThenEntersTheSameState) {
  Start();
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "Initializer.OnRuntimeMethodLoad"));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "AppUpdater_State Start!"));
  // The start makes the initialize state current at once and also requests it as the next one, so
  // the single change carries the same object on both sides.
  ASSERT_EQ(recorder_.changes.size(), 1u);
  const StatePtr initialize = recorder_.changes[0].current;
  ASSERT_NE(std::dynamic_pointer_cast<S::AppState_Initialize>(initialize), nullptr);
  EXPECT_EQ(recorder_.changes[0].next, initialize);
  EXPECT_EQ(Current(), initialize);
  // The state is current but not yet entered, and the task run becomes valid only with the entry.
  EXPECT_FALSE(initialize->IsTaskValid());
  EXPECT_FALSE(log_.Contains(eng::LogLevel::Info, "AppState_Initialize Enter"));

  driver_.Tick();
  EXPECT_EQ(Current(), initialize);
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "AppState_Initialize Enter"));
  // Exit ran before the entry: the entry's cancellation source is still there.
  EXPECT_TRUE(initialize->IsTaskValid());
  EXPECT_EQ(initialize->LoadingTextLocalizeKey(), "Intro_Initialize");

  // A second start is answered with a warning alone: no further change is announced and the
  // current state is kept.
  Machine().OnStart();
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Warning,
                            "AppUpdater_State.Instance.OnStart() must be called once. "));
  EXPECT_EQ(recorder_.changes.size(), 1u);
  EXPECT_EQ(Current(), initialize);
}

TEST_F(AppStateMachineTest, InputsBeforeTheStartDoNothing) {
  // These calls come before anything has touched Machine(), so they cover the inputs when no
  // instance exists. The loop below covers the second case, a machine that exists but has no
  // current state.
  App::AppUpdater_State::Restart();
  App::AppUpdater_State::ApplicationQuit();
  EXPECT_FALSE(App::AppUpdater_State::IsValidInstance()) << "an input makes no state machine";
  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  for (auto input : {&App::AppUpdater_State::Restart, &App::AppUpdater_State::Logout,
                     &App::AppUpdater_State::EnterGame, &App::AppUpdater_State::ApplicationQuit,
                     &App::AppUpdater_State::Relogin}) {
    input();
  }
  driver_.Tick(3);
  EXPECT_TRUE(recorder_.changes.empty());
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(AppStateMachineTest, TheStatesNameTheirLoadingTexts) {
  Start();
  auto& u = Updater();
  struct Row {
    StatePtr state;
    const char* key;
  };
  // The states are only constructed, not entered, so the key has to be available without an entry.
  // The game, lobby and logout states answer with an empty key.
  for (const Row& row :
       {Row{std::make_shared<S::AppState_Initialize>(u), "Intro_Initialize"},
        Row{std::make_shared<S::AppState_ConnectionCheck>(u), "Intro_ConnectionCheck"},
        Row{std::make_shared<S::AppState_Patch>(u), "Intro_Patch"},
        Row{std::make_shared<S::AppState_ResourcePreload>(u), "Intro_ResourcePreload"},
        Row{std::make_shared<S::AppState_Login>(u, true), "Intro_Login"},
        Row{std::make_shared<S::AppState_CheckEnterGame>(u), "Intro_CheckEnterGame"},
        Row{std::make_shared<S::AppState_LoadLobby>(u, false), "Intro_LoadLobby"},
        Row{std::make_shared<S::AppState_LoadGame>(u), "Intro_LoadGame"},
        Row{std::make_shared<S::AppState_Game>(u), ""},
        Row{std::make_shared<S::AppState_Lobby>(u), ""},
        Row{std::make_shared<S::AppState_Logout>(u, true), ""},
        Row{std::make_shared<S::AppState_Quit>(u), "Intro_Quit"}}) {
    EXPECT_EQ(row.state->LoadingTextLocalizeKey(), row.key) << row.state->TypeName();
  }
}

// The states whose task lists hold nothing that needs the servers (the others are walked in
// the start-up road tests).
TEST_F(AppStateMachineTest, TheStatesAfterTheTasksFollowTheirFlags) {
  // An empty successor means the state has to stay current after its tasks; otherwise it names the
  // class of the one state that may be requested. The flags function inspects that requested
  // state.
  struct Row {
    std::function<StatePtr(AppStateMachineTest&)> enter;
    const char* successor;
    std::function<bool(const StatePtr&)> flags;
  };
  auto none = [](const StatePtr&) { return true; };
  const std::vector<Row> rows = {
      {[](AppStateMachineTest& t) { return t.Enter<S::AppState_LoadGame>(); }, "AppState_Game",
       none},
      {[](AppStateMachineTest& t) { return t.Enter<S::AppState_Quit>(); }, "", none},
      {[](AppStateMachineTest& t) { return t.Enter<S::AppState_Game>(); }, "", none},
  };
  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  for (const Row& row : rows) {
    const StatePtr entered = row.enter(*this);
    SCOPED_TRACE(entered->TypeName());
    // Drops the change made by Enter itself, so what remains was requested by the state after its
    // tasks.
    recorder_.changes.clear();
    // Enter leaves the task run waiting for the next frame. These two frames let the list finish
    // and the successor be requested: the load-game row then has exactly one change, towards
    // AppState_Game.
    driver_.Tick(2);
    if (std::string(row.successor).empty()) {
      EXPECT_TRUE(recorder_.changes.empty());
      EXPECT_EQ(Current(), entered);
      continue;
    }
    ASSERT_EQ(recorder_.changes.size(), 1u);
    EXPECT_EQ(recorder_.changes[0].current, entered);
    EXPECT_EQ(recorder_.changes[0].next->TypeName(), row.successor);
    EXPECT_TRUE(row.flags(recorder_.changes[0].next));
  }
}

// Each input in each state: how many changes the listener hears, which state is entered, and
// whether the running tasks were cancelled.
TEST_F(AppStateMachineTest, InputsChangeTheStateAsTheStateAnswersThem) {
  // One input given to one freshly entered state. The changes field counts requests heard, not
  // states entered, and cancels tells whether the input ends the running task list immediately.
  struct Row {
    const char* name;
    std::function<StatePtr(AppStateMachineTest&)> enter;
    void (*input)();
    std::size_t changes;
    const char* entered;  // "" when the state stays
    bool cancels;
    std::function<bool(const StatePtr&)> check;
  };
  auto none = [](const StatePtr&) { return true; };
  // Builds a check for the flag of the entered logout state. The static cast relies on the row
  // naming AppState_Logout as its entered class. Relogin expects false here and logout expects
  // true.
  auto reset = [](bool expected) {
    return [expected](const StatePtr& s) {
      return std::static_pointer_cast<S::AppState_Logout>(s)->ResetSessionKey() == expected;
    };
  };
  using A = App::AppUpdater_State;
  auto initialize = [](AppStateMachineTest& t) { return t.Enter<S::AppState_Initialize>(); };
  auto quit = [](AppStateMachineTest& t) { return t.Enter<S::AppState_Quit>(); };
  auto logout = [](AppStateMachineTest& t) { return t.Enter<S::AppState_Logout>(false); };
  auto login = [](AppStateMachineTest& t) { return t.Enter<S::AppState_Login>(true); };
  auto lobby = [](AppStateMachineTest& t) { return t.Enter<S::AppState_Lobby>(); };
  auto game = [](AppStateMachineTest& t) { return t.Enter<S::AppState_Game>(); };
  auto patch = [](AppStateMachineTest& t) { return t.Enter<S::AppState_Patch>(); };
  // Reading a row: "quit in lobby" expects 2 changes, AppState_Quit entered and the tasks
  // cancelled, so one input produces two requests and the later one is entered. "exit game in
  // game" is the row that changes state without cancelling; the state it left may still be running
  // a task.
  const std::vector<Row> rows = {
      {"restart in initialize", initialize, &A::Restart, 0, "", false, none},
      {"quit in quit", quit, &A::ApplicationQuit, 0, "", false, none},
      {"relogin in logout", logout, &A::Relogin, 0, "", false, none},
      {"restart in lobby", lobby, &A::Restart, 1, "AppState_Initialize", true, none},
      {"relogin in lobby", lobby, &A::Relogin, 1, "AppState_Logout", true, reset(false)},
      {"logout in lobby", lobby, &A::Logout, 1, "AppState_Logout", true, reset(true)},
      {"logout in login", login, &A::Logout, 1, "AppState_Logout", true, reset(true)},
      {"logout in patch", patch, &A::Logout, 0, "", false, none},
      {"enter game in lobby", lobby, &A::EnterGame, 1, "AppState_LoadGame", true, none},
      {"reload lobby in lobby", lobby, &A::ReloadLobby, 1, "AppState_CheckEnterGame", true, none},
      {"reload lobby in game", game, &A::ReloadLobby, 0, "", false, none},
      {"login retry in lobby", lobby, &A::OnLoginRetry, 0, "", false, none},
      {"quit in lobby", lobby, &A::ApplicationQuit, 2, "AppState_Quit", true, none},
      {"enter game in game", game, &A::EnterGame, 0, "", false, none},
      {"reload game in game", game, &A::ReloadGame, 1, "AppState_Game", true, none},
      {"exit game in game", game, &A::ExitGame, 1, "AppState_LoadLobby", false,
       [](const StatePtr& s) {
         return std::static_pointer_cast<S::AppState_LoadLobby>(s)->BackToLobby();
       }},
      {"exit game in lobby", lobby, &A::ExitGame, 0, "", false, none},
  };
  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const StatePtr before = row.enter(*this);
    recorder_.changes.clear();
    // Captures only what this input logs. The fixture's capture would still hold the cancellation
    // lines of earlier rows.
    eng::LogCapture log;
    row.input();
    // Checked before the next frame, since cancellation takes effect within the input call while
    // the state itself changes at the update. A state that ignores the input keeps a valid run.
    EXPECT_EQ(before->IsTaskValid(), !row.cancels);
    EXPECT_EQ(log.Contains(eng::LogLevel::Info, "# CancelTasks"), row.cancels);
    ASSERT_EQ(recorder_.changes.size(), row.changes);
    // The current state doesn't move until the update, so both requests of a double quit name the
    // same state as their origin.
    for (const Change& change : recorder_.changes) EXPECT_EQ(change.current, before);
    if (row.changes == 2) {
      // The two quit requests carry two separate state objects, which is what lets the check below
      // tell that the last one was entered.
      EXPECT_NE(recorder_.changes[0].next, recorder_.changes[1].next);
    }
    driver_.Tick();
    if (row.changes == 0) {
      EXPECT_EQ(Current(), before);
      continue;
    }
    EXPECT_EQ(Current(), recorder_.changes.back().next) << "the last request is entered";
    EXPECT_NE(Current(), before);
    EXPECT_EQ(Current()->TypeName(), row.entered);
    EXPECT_TRUE(row.check(Current()));
  }
}

TEST_F(AppStateMachineTest, OfTwoRequestsInOneFrameTheSecondIsEnteredAndBothWereHeard) {
  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  Enter<S::AppState_Lobby>();
  recorder_.changes.clear();
  // Both inputs are answered by the lobby, because the first one only leaves a pending state. The
  // second replaces it, so the logout state is announced but its entry is never logged.
  App::AppUpdater_State::Logout();
  App::AppUpdater_State::EnterGame();
  ASSERT_EQ(recorder_.NextNames(),
            (std::vector<std::string>{"AppState_Logout", "AppState_LoadGame"}));
  driver_.Tick();
  EXPECT_EQ(Current(), recorder_.changes[1].next);
  EXPECT_FALSE(log_.Contains(eng::LogLevel::Info, "AppState_Logout Enter"));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "AppState_LoadGame Enter"));
}

TEST_F(AppStateMachineTest, AListenerAddedDuringAChangeHearsOnlyAfterTheNextUpdate) {
  Recorder late;
  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  Enter<S::AppState_Lobby>();
  recorder_.changes.clear();
  // The addition is made while the listeners are being called. The hook then disarms itself, so
  // the later changes don't register the second recorder again.
  recorder_.onChange = [&](const StatePtr&, const StatePtr&) {
    Machine().AddAppStateChangeListener(&late);
    recorder_.onChange = nullptr;
  };
  App::AppUpdater_State::ReloadLobby();  // lobby -> check enter game
  EXPECT_TRUE(late.changes.empty());
  App::AppUpdater_State::Restart();  // still before the update that applies the addition
  EXPECT_TRUE(late.changes.empty());
  driver_.Tick();  // enters the initialize state; the addition is applied at the end
  EXPECT_TRUE(late.changes.empty());
  App::AppUpdater_State::ApplicationQuit();
  // The late listener hears just the two requests of the quit. The first recorder has heard those
  // as well as the lobby reload and the restart: 1 + 1 + 2 = 4.
  EXPECT_EQ(late.changes.size(), 2u);
  EXPECT_EQ(recorder_.changes.size(), 4u);
}

TEST_F(AppStateMachineTest, AListenerAddedTwiceHearsTwiceAndOneRemovalRemovesOneOccurrence) {
  Machine().AddAppStateChangeListener(&recorder_);
  Machine().AddAppStateChangeListener(&recorder_);
  Machine().AddAppStateChangeListener(nullptr);
  driver_.Tick();
  // Three additions give two entries: the duplicate is kept as a separate occurrence and the null
  // is dropped.
  EXPECT_EQ(Updater().Listeners().size(), 2u);
  Enter<S::AppState_Lobby>();
  recorder_.changes.clear();
  App::AppUpdater_State::Logout();
  EXPECT_EQ(recorder_.changes.size(), 2u);
  Machine().RemoveAppStateChangeListener(&recorder_);
  App::AppUpdater_State::Restart();  // the removal waits for the update
  // Both occurrences are still listed, so the restart adds two calls to the two from the logout.
  EXPECT_EQ(recorder_.changes.size(), 4u);
  driver_.Tick();
  recorder_.changes.clear();
  App::AppUpdater_State::ApplicationQuit();
  EXPECT_EQ(recorder_.changes.size(), 2u) << "two quit requests, heard once each";
  // Removing an absent listener changes nothing.
  Recorder stranger;
  Machine().RemoveAppStateChangeListener(&stranger);
  driver_.Tick();
  EXPECT_EQ(Updater().Listeners(), std::vector<App::IAppStateChangeListener*>{&recorder_});
}

TEST_F(AppStateMachineTest, AThrowingTaskStopsTheListWithoutATransitionAndIsLoggedOnce) {
  std::vector<std::string> ran;
  // Builds a named task that records its start and may fail a frame later. The inner lambda is a
  // coroutine that reads its captures through the closure, so the closure must outlive the
  // suspension: fails is read after the await.
  auto step = [&ran](std::string name, bool fails) {
    return [&ran, name, fails]() -> eng::task::Task<void> {
      ran.push_back(name);
      // Puts the failure after a suspension, so the exception is raised when the loop resumes the
      // task and not in the call that starts it.
      co_await eng::task::NextFrame();
      if (fails) throw rt::InvalidOperationException("table missing");
    };
  };
  auto probe = Enter<ProbeState>(std::vector<S::Base_App_State::DeferredTask>{
      step("a", false), step("b", true), step("c", false)});
  // Many more frames than the three steps need, so the absence of "c" means the list has stopped
  // and is not merely late.
  driver_.Tick(10);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(probe->movedOn);
  EXPECT_EQ(Current(), probe);
  EXPECT_EQ(log_.Count(eng::LogLevel::Exception), 1u);
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Exception, "table missing"));
}

TEST_F(AppStateMachineTest, TasksRunOneAfterAnotherThenTheStateMovesOn) {
  std::vector<std::string> ran;
  // Keeps the first task suspended until the test releases it, which makes the order observable
  // however many frames pass.
  eng::task::TaskCompletionSource<void> gate;
  auto probe = Enter<ProbeState>(
      std::vector<S::Base_App_State::DeferredTask>{[&]() -> eng::task::Task<void> {
                                                     ran.push_back("a start");
                                                     co_await gate.Task();
                                                     ran.push_back("a end");
                                                   },
                                                   [&]() -> eng::task::Task<void> {
                                                     ran.push_back("b");
                                                     co_return;
                                                   }});
  EXPECT_TRUE(ran.empty()) << "registering starts nothing";
  // Five frames go by with the gate closed. The second task doesn't start while the first is
  // waiting, and the state can't move on.
  driver_.Tick(5);
  EXPECT_EQ(ran, std::vector<std::string>{"a start"});
  EXPECT_FALSE(probe->movedOn);
  gate.TrySetResult();
  // Enough frames for the first task to finish, the second to run, the successor to be requested
  // and the patch state to be entered.
  driver_.Tick(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"a start", "a end", "b"}));
  EXPECT_TRUE(probe->movedOn);
  EXPECT_EQ(Current()->TypeName(), "AppState_Patch");
}

TEST_F(AppStateMachineTest, CancellingEndsTheRunAtOnceAndLaterTasksAreRefused) {
  std::vector<std::string> ran;
  eng::task::TaskCompletionSource<void> gate;
  auto probe = Enter<ProbeState>(
      std::vector<S::Base_App_State::DeferredTask>{[&]() -> eng::task::Task<void> {
                                                     ran.push_back("a start");
                                                     co_await gate.Task();
                                                     ran.push_back("a end");
                                                   },
                                                   [&]() -> eng::task::Task<void> {
                                                     ran.push_back("b");
                                                     co_return;
                                                   }});
  driver_.Tick(2);
  // The first task is suspended at the gate here, so this covers cancelling in the middle of a
  // task and not between two.
  probe->CancelTasks();
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "# CancelTasks"));
  EXPECT_FALSE(probe->IsTaskValid());
  // A fresh capture, so the entry count below covers just the two refused additions: AddTask logs
  // a line and AddTaskFirst adds none.
  eng::LogCapture log;
  probe->AddTask([]() -> eng::task::Task<void> { co_return; });
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# AddTask faild"));
  probe->AddTaskFirst([]() -> eng::task::Task<void> { co_return; });
  EXPECT_EQ(log.Entries().size(), 1u) << "a refused first task is dropped silently";
  // Opening the gate after the cancellation lets the suspended task resume. It still reaches "a
  // end", but "b" isn't started and the success step is skipped.
  gate.TrySetResult();
  driver_.Tick(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"a start", "a end"}))
      << "the running task finishes, the list stops";
  EXPECT_FALSE(probe->movedOn);
  EXPECT_EQ(Current(), probe);
  // Cancellation isn't an error: the run ends without logging an exception.
  EXPECT_EQ(log_.Count(eng::LogLevel::Exception), 0u);
}

// A state left through a plain change (exit game's, which cancels nothing) finishes the task
// it was running, but no longer moves the state machine.
TEST_F(AppStateMachineTest, AStateLeftWithoutCancellationNeverMovesTheMachineAfterwards) {
  eng::task::TaskCompletionSource<void> gate;
  auto probe = Enter<ProbeState>(std::vector<S::Base_App_State::DeferredTask>{
      [&]() -> eng::task::Task<void> { co_await gate.Task(); }});
  driver_.Tick(2);
  auto game = std::make_shared<S::AppState_Game>(Updater());
  probe->SetNext(game);
  driver_.Tick();
  ASSERT_EQ(Current(), game);
  // The gate opens only once the game state is current, so the old state's list reaches its end
  // while another state is in place. Requesting the successor at that point would pull the machine
  // out of the game.
  gate.TrySetResult();
  driver_.Tick(3);
  EXPECT_FALSE(probe->movedOn);
  EXPECT_EQ(Current(), game);
}

TEST_F(AppStateMachineTest, ATaskAddedBeforeEntryIsRefused) {
  auto state = std::make_shared<S::AppState_Patch>(Updater());
  eng::LogCapture log;
  // The state was built but not entered, so it has no valid task run to add to. The refusal is
  // logged and its task stays empty.
  state->AddTask([]() -> eng::task::Task<void> { co_return; });
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# AddTask faild"));
  EXPECT_TRUE(state->Task().Empty());
}

TEST_F(AppStateMachineTest, AChangeToTheSameClassIsRefusedUnlessAllowed) {
  auto game = Enter<S::AppState_Game>();
  game->SetNextWithCancel(std::make_shared<S::AppState_Game>(Updater()));
  // The guard comes before the cancellation: a refused change must leave the running tasks alone,
  // or the state would stay current with a dead run.
  EXPECT_TRUE(game->IsTaskValid());
  driver_.Tick();
  EXPECT_EQ(Current(), game);
  // A plain request has no guard.
  auto again = std::make_shared<S::AppState_Game>(Updater());
  game->SetNext(again);
  driver_.Tick();
  EXPECT_EQ(Current(), again);
  // Allowing it is reset by the entry.
  again->SetAllowChangeToSelf(true);
  auto third = std::make_shared<S::AppState_Game>(Updater());
  again->SetNextWithCancel(third);
  driver_.Tick();
  EXPECT_EQ(Current(), third);
  EXPECT_FALSE(third->AllowChangeToSelf());
}

// Owners destroyed from inside their own call-outs.
TEST_F(AppStateMachineTest, AListenerDestroyingTheStateMachineInsideAChangeEndsTheWalk) {
  Recorder after;
  Machine().AddAppStateChangeListener(&recorder_);
  Machine().AddAppStateChangeListener(&after);
  driver_.Tick();
  auto lobby = Enter<S::AppState_Lobby>();
  recorder_.onChange = [&](const StatePtr&, const StatePtr&) {
    // Destroys the machine while it is still going through its listeners. The second recorder was
    // registered after this one, so its empty list shows that the walk stopped there.
    eng::DestroyImmediate(Machine().GetSceneObject());
  };
  recorder_.changes.clear();
  after.changes.clear();
  App::AppUpdater_State::Logout();
  EXPECT_EQ(recorder_.changes.size(), 1u);
  EXPECT_TRUE(after.changes.empty());
  EXPECT_FALSE(App::AppUpdater_State::IsValidInstance());
  // The test's own pointer keeps the lobby alive past its machine. The state has to report that
  // its updater is gone and not hand out a stale one.
  EXPECT_EQ(lobby->Updater(), nullptr);
  driver_.Tick(3);
  App::AppUpdater_State::Restart();  // nothing is left to move
}

TEST_F(AppStateMachineTest, AListenerDestroyedByAnEarlierOneIsNotCalled) {
  struct Case {
    const char* name;
    bool removesItself;
  };
  for (const Case& c : {Case{"removing itself", true}, Case{"without removal", false}}) {
    SCOPED_TRACE(c.name);
    recorder_.changes.clear();
    // Registered after recorder_, so the walk reaches the recorder first and the victim is
    // destroyed before its own turn comes.
    auto victim = std::make_unique<Recorder>();
    Machine().AddAppStateChangeListener(&recorder_);
    Machine().AddAppStateChangeListener(victim.get());
    driver_.Tick();
    Enter<S::AppState_Lobby>();
    recorder_.onChange = [&](const StatePtr&, const StatePtr&) {
      // Removal is applied at an update, so in either case the victim is still listed when it is
      // destroyed in the next line. The walk must skip it without calling it.
      if (c.removesItself) Machine().RemoveAppStateChangeListener(victim.get());
      victim.reset();
    };
    App::AppUpdater_State::ReloadLobby();
    EXPECT_EQ(victim, nullptr);
    recorder_.onChange = nullptr;
    driver_.Tick();
    // In the case without removal nothing asked for the victim to be taken off, so its destruction
    // alone has to get it out of the list.
    EXPECT_EQ(Updater().Listeners(), std::vector<App::IAppStateChangeListener*>{&recorder_});
    // Leaves the list empty for the next case, which registers the recorder again; otherwise it
    // would be listed twice there and the comparison above would fail.
    Machine().RemoveAppStateChangeListener(&recorder_);
    driver_.Tick();
  }
}

TEST_F(AppStateMachineTest, ATaskDestroyingTheStateMachineLeavesItsStateWithNowhereToGo) {
  ProbeState* seen = nullptr;
  auto probe = Enter<ProbeState>(
      std::vector<S::Base_App_State::DeferredTask>{[&]() -> eng::task::Task<void> {
        // The machine goes away while one of its states is running. The await after it makes the
        // task resume in a later frame, with no machine left to move.
        eng::DestroyImmediate(Machine().GetSceneObject());
        co_await eng::task::NextFrame();
      }});
  seen = probe.get();
  std::weak_ptr<S::Base_App_State> watch = probe;
  // Drops the test's own reference, so the state's lifetime depends on the machine and the task
  // run. The recorder isn't registered in this test: its stored changes would hold the state and
  // the pointer would not expire.
  probe.reset();
  driver_.Tick(4);
  EXPECT_TRUE(watch.expired()) << "the finished run let its state go";
  EXPECT_NE(seen, nullptr);
  EXPECT_FALSE(App::AppUpdater_State::IsValidInstance());
  EXPECT_EQ(log_.Count(eng::LogLevel::Exception), 0u);
}

TEST_F(AppStateMachineTest, AStateReplacedWhileItsTaskRunsFinishesTheTaskSafely) {
  eng::task::TaskCompletionSource<void> gate;
  std::vector<std::string> ran;
  auto probe = Enter<ProbeState>(
      std::vector<S::Base_App_State::DeferredTask>{[&]() -> eng::task::Task<void> {
        co_await gate.Task();
        ran.push_back("done");
      }});
  std::weak_ptr<S::Base_App_State> watch = probe;
  driver_.Tick(2);
  probe->SetNextWithCancel(std::make_shared<S::AppState_Game>(Updater()));
  // The change is requested but not applied yet. After the next frame the machine has replaced
  // this state, and the suspended run is what still holds it until the gate opens.
  probe.reset();
  driver_.Tick();
  EXPECT_FALSE(watch.expired()) << "the waiting task keeps its state";
  gate.TrySetResult();
  driver_.Tick(2);
  EXPECT_EQ(ran, std::vector<std::string>{"done"});
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(Current()->TypeName(), "AppState_Game");
}

// The pending state is cleared before the entry, so an input a state's entry gives (a
// restart, a quit) is entered at the next update; the listeners hear each request once.
TEST_F(AppStateMachineTest, AnInputGivenInsideAnEntryIsEnteredAtTheNextUpdateAndHeardOnce) {
  // The heard list leaves out the change to the hook state itself, which the loop puts in front.
  // For quit the full expectation is HookState, AppState_Quit, AppState_Quit.
  struct Row {
    const char* name;
    void (*input)();
    std::vector<std::string> heard;  // after the change to the hook state
    const char* entered;
  };
  const std::vector<Row> rows = {
      {"restart", &App::AppUpdater_State::Restart, {"AppState_Initialize"}, "AppState_Initialize"},
      {"quit",
       &App::AppUpdater_State::ApplicationQuit,
       {"AppState_Quit", "AppState_Quit"},
       "AppState_Quit"},
  };
  eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Gives both rows the same starting state, whatever the previous row left current.
    Enter<S::AppState_Game>();
    recorder_.changes.clear();
    eng::LogCapture log;
    auto state = std::make_shared<HookState>(Updater());
    state->onEnter = row.input;
    Updater().ChangeState(Updater().CurrentState(), state);
    driver_.Tick();  // enters the hook state, whose entry gives the input
    EXPECT_EQ(Current(), state);
    // The input is given while the hook state is being entered, so its run is cancelled before the
    // first task can start. The check on ran below confirms that later frames don't start it
    // either.
    EXPECT_FALSE(state->IsTaskValid()) << "the entered state's run is cancelled";
    driver_.Tick();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->TypeName(), row.entered);
    std::vector<std::string> heard = row.heard;
    heard.insert(heard.begin(), "HookState");
    EXPECT_EQ(recorder_.NextNames(), heard);
    EXPECT_EQ(recorder_.changes.back().current, state);
    EXPECT_EQ(recorder_.changes.back().next, Current());
    // Quit is requested twice, but only the last request is entered, so one entry is logged.
    EXPECT_EQ(CountLines(log, std::string(row.entered) + " Enter"), 1u);
    driver_.Tick(3);
    EXPECT_FALSE(state->ran);
    EXPECT_EQ(Updater().NextState(), nullptr);
  }
}

// A request given by the leaving state's exit replaces the pending one: the last wins.
TEST_F(AppStateMachineTest, ARequestGivenInsideAnExitWinsOverThePendingState) {
  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  auto state = std::make_shared<HookState>(Updater());
  // The restart makes the initialize state pending. The update then calls this exit, whose relogin
  // replaces the pending state before it is entered, so a single frame ends in the logout state.
  state->onExit = [] { App::AppUpdater_State::Relogin(); };
  Updater().ChangeState(Updater().CurrentState(), state);
  driver_.Tick();
  ASSERT_EQ(Current(), state);
  recorder_.changes.clear();
  App::AppUpdater_State::Restart();
  driver_.Tick();
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->TypeName(), "AppState_Logout");
  EXPECT_EQ(recorder_.NextNames(),
            (std::vector<std::string>{"AppState_Initialize", "AppState_Logout"}));
  EXPECT_FALSE(log_.Contains(eng::LogLevel::Info, "AppState_Initialize Enter"));
  EXPECT_EQ(Updater().NextState(), nullptr);
}

// The analytics service and the advertising plug-in, recording their starts in one order.
class StartingSink final : public Corvel::Plugins::IAnalyticsSink {
 public:
  // The order list is shared with the advertising plug-in, so one sequence shows which was started
  // first. Shared ownership keeps it valid for as long as a service holds the sink, even past the
  // fixture.
  explicit StartingSink(std::shared_ptr<std::vector<std::string>> order)
      : order_(std::move(order)) {}
  void Initialize() override { order_->push_back("analytics"); }
  void Send(const Corvel::Plugins::AnalyticsEvent&) override {}

 private:
  std::shared_ptr<std::vector<std::string>> order_;
};

// The three outcomes of a plug-in start: it reports true, it reports false, or it throws.
enum class AdStart { Starts, Refuses, Throws };

class StartingAds final : public Corvel::Plugins::IAdvertisementPlugin {
 public:
  StartingAds(std::shared_ptr<std::vector<std::string>> order, AdStart start)
      : order_(std::move(order)), start_(start) {}
  bool Initialize() override {
    // Recorded before the outcome is decided, so refused and failed starts also appear in the
    // order.
    order_->push_back("ads");
    if (start_ == AdStart::Throws) throw rt::InvalidOperationException("no mediation");
    return start_ == AdStart::Starts;
  }
  // Reports the closing with success inside the call, so a shown interstitial needs no later event
  // to complete.
  void ShowInterstitial(int32_t, std::function<void(bool)> onClosed) override { onClosed(true); }
  void ShowRewardedVideo(int32_t, std::function<void(bool)> onClosed) override { onClosed(true); }

 private:
  std::shared_ptr<std::vector<std::string>> order_;
  AdStart start_;
};

class InitializeEntryTest : public AppStateMachineTest,
                            public ::testing::WithParamInterface<AdStart> {
 protected:
  InitializeEntryTest() {
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The theme is read through the resources loader.
    ResourcesLoader::Instance();
    // Both are installed before any initialize state is entered, because the first entry starts
    // them. The order list is already there: member initializers run before the constructor's
    // body.
    Corvel::Plugins::Manager_Analytics::SetSink(std::make_shared<StartingSink>(order_));
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(
        std::make_shared<StartingAds>(order_, GetParam()));
  }

  // Enters a new initialize state and runs frames until it asks for the connection check.
  bool EnterInitializeUntilItMovesOn() {
    recorder_.changes.clear();
    Enter<S::AppState_Initialize>();
    // The frame limit turns a state that never moves on into a false result instead of an endless
    // loop. The check comes before the tick, so the loop ends as soon as the request is heard,
    // before another frame is run.
    for (int frame = 0; frame < 10; ++frame) {
      const auto names = recorder_.NextNames();
      if (std::find(names.begin(), names.end(), "AppState_ConnectionCheck") != names.end())
        return true;
      driver_.Tick();
    }
    return false;
  }

  // Whether an interstitial shows (the plug-in kept) once the start has reported.
  bool InterstitialShown() {
    std::optional<bool> shown;
    // The coroutine lambda captures nothing and takes the result's address as a parameter, which
    // is copied into the coroutine's frame. The target is a local of this function, so the task
    // has to finish within the frames run below.
    auto ask = [](std::optional<bool>* out) -> eng::task::Task<void> {
      *out = co_await Corvel::Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(0);
    };
    eng::task::Forget(ask(&shown));
    driver_.Tick(2);
    // A request that hasn't answered by now counts as not shown.
    return shown.value_or(false);
  }

  std::shared_ptr<std::vector<std::string>> order_ = std::make_shared<std::vector<std::string>>();
};

// Each entry reloads the built-in theme once; the first starts analytics, then the
// advertising plug-in, without waiting for it; a start that refuses or throws leaves the state
// going on to the connection check, and a restart's entry finds both started.
TEST_P(InitializeEntryTest, EachEntryReloadsTheBuiltInThemeAndTheFirstStartsAnalyticsThenAds) {
  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  // The first pass is the initial start and the second plays the part of a restart: a new
  // initialize state with the services already attempted.
  for (int entry = 1; entry <= 2; ++entry) {
    SCOPED_TRACE(entry);
    eng::LogCapture log;
    ASSERT_TRUE(EnterInitializeUntilItMovesOn()) << "the initialize state did not move on";
    EXPECT_EQ(CountLines(log, "Settings_Theme Load from Resources : False"), 1u);
    EXPECT_EQ(CountLines(log, "Settings_Theme Load from Bundle"), 0u);
    EXPECT_EQ(CountLines(log, "### AddEvent:Intro_Set_SDK"), 1u);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "# CancelTasks"));
    EXPECT_EQ(CountLines(log, "[Firebase] Start Initialize"), entry == 1 ? 1u : 0u);
    // The same two items are expected after both passes. The second entry must not start anything
    // again, even when the plug-in refused or threw the first time.
    EXPECT_EQ(*order_, (std::vector<std::string>{"analytics", "ads"}));
    // The failure may be logged at either level, but it has to appear in the first pass of the
    // throwing variant and nowhere else.
    EXPECT_EQ(log.Contains(eng::LogLevel::Exception, "no mediation") ||
                  log.Contains(eng::LogLevel::Error, "no mediation"),
              entry == 1 && GetParam() == AdStart::Throws);
  }
  EXPECT_TRUE(Corvel::Plugins::Manager_Analytics::IsInitialized());
  // Only the plug-in that started can show an interstitial. After a refusal or an exception the
  // request has to come back as not shown.
  EXPECT_EQ(InterstitialShown(), GetParam() == AdStart::Starts)
      << "an unusable plug-in is not kept";
}

// The generator gives the variants readable suffixes. GoogleTest needs them to be unique and free
// of special characters; the default branch covers Throws, so each path returns a name.
INSTANTIATE_TEST_SUITE_P(AdStarts, InitializeEntryTest,
                         ::testing::Values(AdStart::Starts, AdStart::Refuses, AdStart::Throws),
                         [](const ::testing::TestParamInfo<AdStart>& info) {
                           switch (info.param) {
                             case AdStart::Starts:
                               return std::string("Starts");
                             case AdStart::Refuses:
                               return std::string("Refuses");
                             default:
                               return std::string("Throws");
                           }
                         });

}  // namespace
