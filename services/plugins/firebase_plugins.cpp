/*
 * Runs the Firebase dependency check and keeps its outcome in one process-wide state, which also
 * steers every later request. There are two ways in: SharedInitializeAsync races the check against
 * a timer and returns the result, while SharedInitializeCoroutine starts the check through
 * StartCheck and answers by callback. Whichever finds the state None moves it to Processing before
 * it starts the check, so requests that follow do not start another. The messaging class adds a
 * log line to both ways, and builds topic names from texts given at registration.
 */
#include "services/plugins/firebase_plugins.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/main_thread_queue.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/when_all.h"
#include "foundation/core/player_prefs.h"
#include "services/plugins/plugin_helper_object.h"
#include "services/plugins/plugin_settings.h"
#include "services/plugins/worker_answer.h"

namespace Plugins::Impl {

namespace firebase_plugins {

void Write(const std::string& line) {
  eng::Log::Write(eng::LogLevel::Info, line);
}

// "# Task: FirebaseApp.CheckAndFixDependenciesAsync" followed by the two parts.
void WriteTaskLine(const std::string& what, const std::string& detail) {
  // Nothing is put between the parts, so callers bring their own spaces, as in " failed: ".
  Write("# Task: FirebaseApp.CheckAndFixDependenciesAsync" + what + detail);
}

void WriteTimeoutSet(int milliseconds) {
  Write(
      rt::Format("# Task: FirebaseApp.CheckAndFixDependenciesAsync SetTimeOut {0}", milliseconds));
}

// What the time-out race shares with the check that may end after it.
struct CheckRace {
  // Set once the race is over, whoever won. From then on AwaitCheck must not write status.
  bool decided = false;
  // Empty until the check ends in time, so a missing value means there is no answer to use.
  std::optional<eng::sdk::DependencyStatus> status;
};

// Holds the race by shared_ptr because this coroutine goes on waiting after a time-out, when
// SharedInitializeAsync has already returned.
eng::task::Task<void> AwaitCheck(eng::task::Task<eng::sdk::DependencyStatus> check,
                                 std::shared_ptr<CheckRace> race) {
  const eng::sdk::DependencyStatus status = co_await check;
  if (race->decided) {
    Write("# Task: FirebaseApp.CheckAndFixDependenciesAsync ignored late " +
          eng::sdk::ToString(status));
    co_return;
  }
  race->status = status;
}

bool StillProcessing() {
  return FirebasePluginImpl::CurrentInitState() == InitState::Processing;
}

// Reads one argument as text without ever throwing: the pointer form of any_cast gives null on a
// type mismatch. An index past the end, a null char pointer or another type such as int all give
// "".
std::string TextOf(const PluginArgs& args, std::size_t index) {
  if (index >= args.size()) return {};
  if (const auto* text = std::any_cast<std::string>(&args[index])) return *text;
  if (const auto* chars = std::any_cast<const char*>(&args[index])) return *chars ? *chars : "";
  return {};
}

}  // namespace firebase_plugins

namespace fp = firebase_plugins;

std::string ToString(InitState state) {
  switch (state) {
    case InitState::None:
      return "None";
    case InitState::Processing:
      return "Processing";
    case InitState::Success:
      return "Success";
    case InitState::Failed:
      return "Failed";
  }
  return "None";
}

InitState& FirebasePluginImpl::CurrentInitState() {
  static InitState state = InitState::None;
  // A static initialiser runs once, so the reset is registered on the first call only, however
  // often the state is read.
  static const bool registered = rt::StaticReset::Register([] { state = InitState::None; });
  (void)registered;
  return state;
}

void FirebasePluginImpl::SetDebugLevel() {
  eng::sdk::FirebaseSdk::Shared().SetLogLevel(PluginSettings::Instance()->DebugMode()
                                                  ? eng::sdk::FirebaseLogLevel::Verbose
                                                  : eng::sdk::FirebaseLogLevel::Error);
}

// Ends the Processing state, which releases the routines waiting on StillProcessing. Both ways in
// use it, and it must run on the frame thread because the state has no lock.
ResultPtr FirebasePluginImpl::HandleInitializeResult(eng::sdk::DependencyStatus status) {
  fp::Write("# Task: FirebaseApp.HandleInitializeResult - 1");
  if (status == eng::sdk::DependencyStatus::Available) {
    CurrentInitState() = InitState::Success;
    fp::Write("# Task: FirebaseApp.HandleInitializeResult - 2 : " + ToString(CurrentInitState()));
    return MakeResult(ResultCode::Success);
  }
  CurrentInitState() = InitState::Failed;
  fp::Write("# Task: FirebaseApp.HandleInitializeResult - 3 : " + ToString(CurrentInitState()));
  return MakeResult(ResultCode::Failed,
                    std::make_shared<PluginValue<eng::sdk::DependencyStatus>>(status));
}

eng::task::Task<ResultPtr> FirebasePluginImpl::SharedInitializeAsync() {
  switch (CurrentInitState()) {
    case InitState::Success:
      co_return MakeResult(ResultCode::Success);
    case InitState::Failed:
      co_return MakeResult(ResultCode::Failed);
    case InitState::Processing:
      // Null means that another request's check is still running. It is not a failure, and callers
      // must test for it before they read the result.
      co_return nullptr;
    case InitState::None:
      break;
  }
  // No co_await lies between reading None and this write, so a second caller on the main thread
  // cannot slip in and start its own check.
  CurrentInitState() = InitState::Processing;
  SetDebugLevel();
  fp::WriteTimeoutSet(kCheckTimeoutMs);
  auto race = std::make_shared<fp::CheckRace>();
  eng::task::CancellationTokenSource timer;
  int first = 0;
  try {
    auto check =
        fp::AwaitCheck(eng::sdk::FirebaseSdk::Shared().CheckAndFixDependenciesTask(), race);
    auto delay =
        eng::task::DelayMs(kCheckTimeoutMs, eng::task::DelayType::UnscaledDeltaTime, timer.Token());
    std::vector<eng::task::Task<void>> racing;
    // The order fixes the index WhenAny gives back: 0 is the check, 1 is the timer.
    racing.push_back(check);
    racing.push_back(delay);
    first = co_await eng::task::WhenAny(std::move(racing));
  } catch (const std::exception& failure) {
    // Closes the race here too, so that a check still running cannot record a status after the
    // failure was answered.
    race->decided = true;
    timer.Cancel();
    CurrentInitState() = InitState::Failed;
    fp::WriteTaskLine(" failed: ", failure.what());
    co_return MakeResult(ResultCode::Failed);
  }
  race->decided = true;
  // Only a check that finished first and left a status counts. If the timer won, the outcome is
  // Failed even when a status has turned up since; index 0 without a status ends the same way.
  if (first == 0 && race->status) {
    fp::WriteTaskLine(" completedTask ", eng::sdk::ToString(*race->status) + " ");
    // Stops the delay, which would otherwise run on for the rest of its 10000 ms.
    timer.Cancel();
    co_return HandleInitializeResult(*race->status);
  }
  fp::WriteTaskLine(" OnTimeOut", {});
  CurrentInitState() = InitState::Failed;
  co_return MakeResult(ResultCode::Failed);
}

eng::task::Task<void> FirebasePluginImpl::SharedInitializeCoroutine(ResultCallback callback) {
  switch (CurrentInitState()) {
    case InitState::None:
      StartCheck(std::move(callback));
      co_return;
    case InitState::Processing: {
      // Taken before the wait, since the plug-in can be dropped while this coroutine is suspended.
      // In that case it ends without calling the callback.
      const auto alive = Alive();
      co_await eng::task::WaitWhile(&fp::StillProcessing);
      if (alive.expired()) co_return;
      // Goes back through the virtual method, which reads the state afresh: normally Success or
      // Failed by now, so the callback is answered at once.
      co_await InitializeCoroutineImpl(std::move(callback));
      co_return;
    }
    case InitState::Success:
      if (callback) {
        // This Success carries the default FirebaseApp as payload, but the one from
        // HandleInitializeResult carries none. A caller cannot count on finding the app there.
        callback(MakeResult(ResultCode::Success,
                            std::make_shared<PluginValue<std::shared_ptr<eng::sdk::FirebaseApp>>>(
                                eng::sdk::FirebaseSdk::Shared().DefaultInstance())));
      }
      co_return;
    case InitState::Failed:
      if (callback) callback(MakeResult(ResultCode::Failed));
      co_return;
  }
}

void FirebasePluginImpl::StartCheck(ResultCallback callback) {
  CurrentInitState() = InitState::Processing;
  SetDebugLevel();
  fp::Write("# IEnumerator: FirebaseApp.CheckAndFixDependenciesAsync");
  // Done on the calling thread before the SDK gets its callback, since Post will be called from
  // the SDK's own thread.
  eng::task::MainThreadQueue::Prepare();
  try {
    // The answer comes on the SDK's thread: it is handled on the frame thread.
    eng::sdk::FirebaseSdk::Shared().CheckAndFixDependenciesAsync(
        [callback](eng::sdk::DependencyStatus status) {
          // The SDK's thread only posts. State change, log lines and callback all happen in the
          // posted function, which holds copies of callback and status.
          eng::task::MainThreadQueue::Post([callback, status] {
            ResultPtr result = HandleInitializeResult(status);
            if (callback) callback(result);
          });
        });
  } catch (const std::exception& failure) {
    // Covers a check that throws when it is started. Without this write the state would stay
    // Processing and waiting routines would never wake.
    CurrentInitState() = InitState::Failed;
    fp::Write(std::string("# IEnumerator: FirebaseApp.CheckAndFixDependenciesAsync failed: ") +
              failure.what());
    if (callback) callback(MakeResult(ResultCode::Failed));
  }
}

void FirebasePluginImpl::InitializeImpl(ResultCallback callback) {
  eng::task::StartRoutine(PluginHelperObject::Instance(), [this, callback = std::move(callback)] {
    return InitializeCoroutineImpl(callback);
  });
}

eng::task::Task<void> FirebasePluginImpl::InitializeCoroutineImpl(ResultCallback callback) {
  return SharedInitializeCoroutine(std::move(callback));
}

eng::task::Task<ResultPtr> FirebasePluginImpl::CommandAsyncImpl(std::string) {
  return ResultFromWorker(ResultCode::Success);
}

// ---- messaging ----

std::string& FirebaseMessagingImpl::LastToken() {
  static std::string token;
  static const bool registered = rt::StaticReset::Register([] { token.clear(); });
  (void)registered;
  return token;
}

bool FirebaseMessagingImpl::IsEnabled() {
  return ::Util::Runtime::PlayerPrefsBool(kPushPreference, true).Value();
}

std::string FirebaseMessagingImpl::GetTopic(bool subSuffix,
                                            ::Util::Runtime::Util::eBuildType buildType) const {
  using BuildType = ::Util::Runtime::Util::eBuildType;
  // Any build type other than QA and Live gets the dev form. With base "game", suffix "kr" and
  // sub-suffix "kr_vip", a Live build gives "game_live_kr", or "game_live_kr_vip" when subSuffix
  // is true.
  const char* format = buildType == BuildType::QA     ? "{0}_qa_{1}"
                       : buildType == BuildType::Live ? "{0}_live_{1}"
                                                      : "{0}_dev_{1}";
  return rt::Format(format, topicBase_, subSuffix ? topicSubSuffix_ : topicSuffix_);
}

void FirebaseMessagingImpl::RegisterImpl(PluginArgs args) {
  // Without arguments the earlier texts stay. With some, all three are overwritten and missing
  // ones become "": {"game"} alone leaves both suffixes empty, so a Live topic reads "game_live_".
  if (!args.empty()) {
    topicBase_ = fp::TextOf(args, 0);
    topicSuffix_ = fp::TextOf(args, 1);
    topicSubSuffix_ = fp::TextOf(args, 2);
  }
  fp::Write("# FirebaseMessagingImpl : Register");
}

void FirebaseMessagingImpl::InitializeImpl(ResultCallback callback) {
  eng::task::StartRoutine(PluginHelperObject::Instance(), [this, callback = std::move(callback)] {
    return InitializeCoroutineImpl(callback);
  });
}

eng::task::Task<ResultPtr> FirebaseMessagingImpl::InitializeAsyncImpl() {
  // The result may be null while another check runs. It is passed on as it is, and the line below
  // is logged whatever the outcome.
  ResultPtr result = co_await SharedInitializeAsync();
  fp::Write("# FirebaseMessagingImpl : Register");
  co_return result;
}

eng::task::Task<void> FirebaseMessagingImpl::InitializeCoroutineImpl(ResultCallback callback) {
  // Wraps the callback so that the log line comes before the caller's answer. The lambda holds no
  // this, because StartCheck may call it long after this method has returned.
  return SharedInitializeCoroutine([callback](const ResultPtr& result) {
    fp::Write("# FirebaseMessagingImpl : Register");
    if (callback) callback(result);
  });
}

eng::task::Task<ResultPtr> FirebaseMessagingImpl::CommandAsyncImpl(std::string command) {
  // Other commands are not rejected; they skip this step and get the same Success.
  if (command == "GetTokenAsync") co_await GetTokenAsync();
  co_return MakeResult(ResultCode::Success);
}

}  // namespace Plugins::Impl
