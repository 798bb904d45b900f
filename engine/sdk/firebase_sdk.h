// The Firebase SDK's start-up as a stand-in: the dependency check (check-and-fix), the SDK's
// log level and the default app object. A test scripts what each check answers, after how
// long, or that it throws or stays pending until the test finishes it; every check is
// counted. As the real SDK does, a check's continuation runs on a thread of the SDK, not on
// the frame thread; the task form brings the answer back to the frame thread.
//
//   auto& firebase = eng::sdk::FirebaseSdk::Shared();
//   firebase.ScriptCheck({eng::sdk::DependencyStatus::Available});
//   firebase.CheckAndFixDependenciesAsync([](eng::sdk::DependencyStatus s) { /* SDK thread */ });
//   firebase.WaitIdle();                       // the continuation has run
//
// One stand-in per process (rt::StaticReset gives a fresh one, after joining its threads).
// Scripting and the SDK calls happen on the frame thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sdk/sdk_threads.h"
#include "engine/tasks/task.h"

namespace eng::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavilableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string ToString(DependencyStatus status);

enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// The default Firebase app.
class FirebaseApp {
 public:
  std::string Name = "[DEFAULT]";
};

class FirebaseSdk {
 public:
  struct CheckScript {
    DependencyStatus status = DependencyStatus::Available;
    // Real time the check takes on the SDK's thread.
    int delayMs = 0;
    // The check throws this text (rt::InvalidOperationException) when it is started.
    std::string throwText;
    // The check never answers until FinishPendingCheck.
    bool pending = false;

    static CheckScript Answers(DependencyStatus status, int delayMs = 0) {
      return {status, delayMs, {}, false};
    }
    static CheckScript Pending() { return {DependencyStatus::Available, 0, {}, true}; }
    static CheckScript Throws(std::string text) {
      return {DependencyStatus::Available, 0, std::move(text), false};
    }
  };
  using Continuation = std::function<void(DependencyStatus)>;

  static FirebaseSdk& Shared();
  ~FirebaseSdk();

  // The next checks' answers, in order; an unscripted check answers Available at once.
  void ScriptCheck(CheckScript script);

  // Starts a check; the continuation runs on an SDK thread with the status.
  void CheckAndFixDependenciesAsync(Continuation continuation);
  // The same as a task, completed on the frame thread (at a TaskUpdate) with the status.
  task::Task<DependencyStatus> CheckAndFixDependenciesTask();
  // Answers the oldest pending check (on an SDK thread, as any answer).
  void FinishPendingCheck(DependencyStatus status);

  void SetLogLevel(FirebaseLogLevel level) { logLevel_ = level; }
  FirebaseLogLevel LogLevel() const { return logLevel_; }
  const std::shared_ptr<FirebaseApp>& DefaultInstance() const { return app_; }

  // Checks started so far.
  int CheckCount() const { return checks_; }
  // Waits until every answer under way has been given (its continuation returned).
  void WaitIdle();

 private:
  void Answer(Continuation continuation, DependencyStatus status, int delayMs);

  std::deque<CheckScript> scripts_;
  std::deque<Continuation> pending_;
  SdkThreads threads_;
  FirebaseLogLevel logLevel_ = FirebaseLogLevel::Info;
  std::shared_ptr<FirebaseApp> app_ = std::make_shared<FirebaseApp>();
  int checks_ = 0;
};

}  // namespace eng::sdk
