/*
 * Runs a consent check as a small state machine that the per-frame Update advances.
 * CheckConsentManagement stores the completion and starts the service through the virtual
 * Initialize; the service's callbacks touch only a shared flag and the queue, and Update does the
 * rest. The queue is one for the whole process, so an action may be run by another handler than
 * the one that queued it, and the completion action finds its own handler through an ObjPtr. The
 * KVX handler at the end takes the same path with immediate answers.
 */
#include "framework/services/privacy/consent_management_handler.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "framework/services/privacy/didomi_config.h"

namespace Libraries::ConsentManagement {

namespace {

struct MainThreadQueue {
  std::mutex lock;
  std::deque<ConsentManagementHandler::Action> actions;
};

// The reset callback is registered once, when the first call initialises the statics; it drops the
// actions still waiting.
MainThreadQueue& Queue() {
  static MainThreadQueue queue;
  static const bool registered = rt::StaticReset::Register([] {
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.actions.clear();
  });
  (void)registered;
  return queue;
}

// Plain comparisons with six ASCII characters: the locale plays no part, and the bytes of
// multi-byte UTF-8 characters are never trimmed.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// For "  ab " begin stops at 2 and end at 4, which gives "ab". For three spaces begin runs to 3,
// the second loop never starts, and the equal bounds give none.
std::optional<std::string> ConsentManagementConfig::SanitizeInputString(
    const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string::size_type begin = 0;
  std::string::size_type end = text->size();
  while (begin < end && IsBlank((*text)[begin])) ++begin;
  while (end > begin && IsBlank((*text)[end - 1])) --end;
  if (begin == end) return std::nullopt;
  return text->substr(begin, end - begin);
}

void ConsentManagementHandler::CheckConsentManagement(Action argOnComplete) {
  std::shared_ptr<const ConsentManagementConfig> config = GetConfig();
  if (config == nullptr ||
      eng::Application::internetReachability() == eng::NetworkReachability::NotReachable) {
    argOnComplete.Invoke();
    return;
  }
  // The state is set before Initialize, because a service may call back before Initialize returns.
  timeSinceConsentCheckStarted_ = 0.0f;
  // A new check gets a flag of its own, so a late callback of an earlier check cannot stop it.
  checkForTimeout_ = std::make_shared<std::atomic<bool>>(true);
  timedOut_ = false;
  onConsentCheckComplete_ = std::move(argOnComplete);
  const eng::ObjPtr<ConsentManagementHandler> self(this);
  const std::shared_ptr<std::atomic<bool>> checking = checkForTimeout_;
  // Initialisation alone ends the time-out, so the wait for the consent itself has no limit.
  Initialize(std::move(config), Action([checking] { checking->store(false); }),
             Action([checking, self] {
               checking->store(false);
               ExecuteOnMainThread(Action([self] {
                 if (ConsentManagementHandler* handler = self.Get())
                   handler->OnConsentCheckComplete();
               }));
             }));
}

void ConsentManagementHandler::ExecuteOnMainThread(Action action) {
  MainThreadQueue& queue = Queue();
  std::lock_guard<std::mutex> guard(queue.lock);
  queue.actions.push_back(std::move(action));
}

void ConsentManagementHandler::OnConsentCheckComplete() {
  // Moved to a local and cleared before the call: the completion may start a new check, which
  // stores its own completion here, or destroy this handler.
  const Action complete = std::move(onConsentCheckComplete_);
  onConsentCheckComplete_ = nullptr;
  complete.Invoke();
}

bool ConsentManagementHandler::DrainMainThreadQueue() {
  const eng::ObjPtr<ConsentManagementHandler> self(this);
  MainThreadQueue& queue = Queue();
  // One action at a time is taken off under the lock and run without it, until the queue is
  // empty: an action may queue another, which runs in the same pass, and another thread may
  // queue meanwhile without waiting for the actions to run.
  for (;;) {
    Action action;
    {
      std::lock_guard<std::mutex> guard(queue.lock);
      if (queue.actions.empty()) break;
      action = std::move(queue.actions.front());
      queue.actions.pop_front();
    }
    try {
      action.Invoke();
    } catch (const std::exception& failure) {
      // A failed action does not stop the ones behind it. Log is a member, so it needs the handler
      // to be still alive.
      if (self) Log("Exception while executing on main thread: {0}", {failure.what()});
    }
  }
  return static_cast<bool>(self);
}

void ConsentManagementHandler::Update() {
  if (!DrainMainThreadQueue()) return;
  if (!checkForTimeout_->load() || timedOut_) return;
  // The time is compared before this frame's share is added: at 0.5 s a frame, ten frames bring it
  // to 5.0 and the eleventh times out.
  if (timeSinceConsentCheckStarted_ >= CONSENT_CHECK_TIMEOUT) {
    // Both flags are settled before the completion runs, since it may start a new check that sets
    // them afresh.
    checkForTimeout_->store(false);
    timedOut_ = true;
    OnConsentCheckComplete();
  } else {
    timeSinceConsentCheckStarted_ += eng::Time::DeltaTime();
  }
}

}  // namespace Libraries::ConsentManagement

namespace KVX::ConsentManagement {

void KVXConsentManagementHandler::Initialize(
    std::shared_ptr<const Libraries::ConsentManagement::ConsentManagementConfig>,
    Action onInitialized, Action onConsentGiven) {
  // Both callbacks run inside CheckConsentManagement, but the second only queues the completion,
  // which therefore runs after that call has returned.
  onInitialized.Invoke();
  onConsentGiven.Invoke();
}

std::shared_ptr<const Libraries::ConsentManagement::ConsentManagementConfig>
KVXConsentManagementHandler::GetConfig() {
  if (!consentConfig) {
    consentConfig =
        consentConfigReference.LoadFromResources<Libraries::ConsentManagement::DidomiConfig>();
  }
  return consentConfig;
}

namespace {

rt::NStr SchemeValue(const KVXStringBackedAsset& reference,
                     std::shared_ptr<const KVXPlatformSchemeStrings>& cache) {
  if (!cache) cache = reference.LoadFromResources<KVXPlatformSchemeStrings>();
  return cache ? cache->value() : rt::NStr();
}

}  // namespace

rt::NStr KVXConsentManagementHandler::GetTreasureDataDatabaseString() {
  return SchemeValue(treasureDataDatabaseSchemes, treasureDataDatabaseConfig);
}

rt::NStr KVXConsentManagementHandler::GetTreasureDataTableString() {
  return SchemeValue(treasureDataTableSchemes, treasureDataTableConfig);
}

}  // namespace KVX::ConsentManagement
