/*
 * Turns scripted outcomes into sign-in tasks whose state is read from both the frame thread and
 * SDK threads. Start records the call, takes a script, and then throws, parks the task in held_,
 * or passes it to End, which FinishHeld also uses. End and ContinueWith meet under the task's
 * mutex: whichever comes second hands the continuation to an SDK thread, so it is neither lost nor
 * run twice.
 */
#include "engine/sdk/google_sign_in_sdk.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace eng::sdk {

// Copies of a GoogleSignInTask point to the same Shared and so see the same state. The mutex
// guards the fields that change after Start has returned the task.
struct GoogleSignInTask::Shared {
  mutable std::mutex mutex;
  Status status = Status::Running;
  std::shared_ptr<const GoogleSignInUser> user;
  std::exception_ptr failure;
  std::function<void(const GoogleSignInTask&)> continuation;
  // Whether the SDK has told the task's end (or, for a pending one, told it while running).
  bool told = false;
  // Borrowed from the GoogleSignInSdk that started the task, so it is valid only while that
  // instance lives.
  SdkThreads* threads = nullptr;
};

GoogleSignInTask::Status GoogleSignInTask::GetStatus() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->status;
}

std::shared_ptr<const GoogleSignInUser> GoogleSignInTask::Result() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->status == Status::Completed ? shared_->user : nullptr;
}

std::exception_ptr GoogleSignInTask::Exception() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->failure;
}

namespace google_sign_in_sdk {

// Tells the continuation on an SDK thread, holding the task until it returns.
void Tell(SdkThreads& threads, std::shared_ptr<GoogleSignInTask> task,
          std::function<void(const GoogleSignInTask&)> continuation) {
  if (!continuation) return;
  threads.Run(
      [task = std::move(task), continuation = std::move(continuation)] { continuation(*task); });
}

}  // namespace google_sign_in_sdk

void GoogleSignInTask::ContinueWith(std::function<void(const GoogleSignInTask&)> continuation) {
  bool tellNow = false;
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->told) {
      tellNow = true;
    } else {
      // One slot: a second continuation set before the end is told replaces the first.
      shared_->continuation = std::move(continuation);
    }
  }
  // Runs after the lock is released. The copy of this task shares its state and lets the
  // continuation outlive the caller's object.
  if (tellNow)
    google_sign_in_sdk::Tell(*shared_->threads, std::make_shared<GoogleSignInTask>(*this),
                             std::move(continuation));
}

GoogleSignInSdk& GoogleSignInSdk::DefaultInstance() {
  static std::unique_ptr<GoogleSignInSdk> instance;
  static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
  (void)registered;
  if (!instance) instance = std::make_unique<GoogleSignInSdk>();
  return *instance;
}

GoogleSignInSdk::~GoogleSignInSdk() {
  // Continuations already handed over finish before the members they may read are destroyed. Held
  // tasks are not waited for.
  threads_.WaitIdle();
}

void GoogleSignInSdk::SetConfiguration(GoogleSignInConfiguration configuration) {
  calls_.push_back(Call::Configure);
  configuration_ = std::move(configuration);
}

std::shared_ptr<GoogleSignInTask> GoogleSignInSdk::SignIn() {
  return Start(Call::SignIn, signIn_);
}

std::shared_ptr<GoogleSignInTask> GoogleSignInSdk::SignInSilently() {
  return Start(Call::SignInSilently, silent_);
}

std::shared_ptr<GoogleSignInTask> GoogleSignInSdk::Start(Call call, std::deque<Script>& scripts) {
  calls_.push_back(call);
  Script script{Outcome::Cancelled, std::nullopt, {}};
  if (!scripts.empty()) {
    script = std::move(scripts.front());
    scripts.pop_front();
  }
  // The call is already recorded and the script used up, but no task exists yet.
  if (script.outcome == Outcome::Throws) throw rt::InvalidOperationException(script.failure);
  auto task = std::make_shared<GoogleSignInTask>();
  task->shared_ = std::make_shared<GoogleSignInTask::Shared>();
  task->shared_->threads = &threads_;
  if (script.outcome == Outcome::Held) {
    held_.push_back(task);
  } else {
    // Nobody can have attached a continuation yet, so End finds none and just marks the task told;
    // a later ContinueWith then sends its continuation off immediately.
    End(task, script);
  }
  return task;
}

void GoogleSignInSdk::FinishHeld(Script script) {
  if (held_.empty()) return;
  auto task = held_.front();
  held_.pop_front();
  End(task, script);
}

void GoogleSignInSdk::End(const std::shared_ptr<GoogleSignInTask>& task, const Script& script) {
  std::function<void(const GoogleSignInTask&)> continuation;
  {
    auto& shared = *task->shared_;
    std::lock_guard lock(shared.mutex);
    switch (script.outcome) {
      case Outcome::Completed:
        shared.status = GoogleSignInTask::Status::Completed;
        // Without a scripted user the task still completes, and Result returns null.
        if (script.user) shared.user = std::make_shared<const GoogleSignInUser>(*script.user);
        break;
      case Outcome::Faulted:
        shared.status = GoogleSignInTask::Status::Faulted;
        shared.failure = std::make_exception_ptr(rt::InvalidOperationException(script.failure));
        break;
      case Outcome::Cancelled:
        shared.status = GoogleSignInTask::Status::Cancelled;
        break;
      // The status stays Running, yet told is set below, so the continuation runs and sees an
      // unfinished task.
      case Outcome::Pending:
      case Outcome::Held:
      case Outcome::Throws:
        break;
    }
    shared.told = true;
    continuation = std::move(shared.continuation);
    shared.continuation = nullptr;
  }
  // Called with the mutex free, since the continuation locks it again through GetStatus, Result or
  // Exception.
  google_sign_in_sdk::Tell(threads_, task, std::move(continuation));
}

}  // namespace eng::sdk
