#include "framework/services/kvx_server_time_manager.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/util/kvx_util_date_time.h"
#include "framework/services/kvx_networking_manager.h"

namespace KVX {

namespace kvx_server_time_manager_detail {

float RealTimeNow() {
  return static_cast<float>(eng::Time::RealtimeSinceStartup());
}

// The Unix seconds between the first "<string>" and the first "</string>".
std::optional<int64_t> UnixSecondsIn(std::string_view content) {
  constexpr std::string_view kOpen = "<string>";
  constexpr std::string_view kClose = "</string>";
  const std::size_t open = content.find(kOpen);
  const std::size_t close = content.find(kClose);
  if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
  const std::size_t start = open + kOpen.size();
  if (close < start) return std::nullopt;
  std::string_view digits = content.substr(start, close - start);
  while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t' ||
                             digits.front() == '\n' || digits.front() == '\r'))
    digits.remove_prefix(1);
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t' ||
                             digits.back() == '\n' || digits.back() == '\r'))
    digits.remove_suffix(1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return seconds;
}

KVXServerTimeManager::KnownServerTime& KnownTimeSlot() {
  static KVXServerTimeManager::KnownServerTime slot;
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace kvx_server_time_manager_detail

namespace detail_time = kvx_server_time_manager_detail;

void KVXServerTimeManager::SetKnownServerTime(KnownServerTime source) {
  detail_time::KnownTimeSlot() = std::move(source);
}

void KVXServerTimeManager::Start() {
  if (lastRequestSucceeded_) return;
  if (const KnownServerTime& known = detail_time::KnownTimeSlot()) {
    if (const std::optional<rt::DateTime> now = known()) {
      SetServerTime(*now);
      return;
    }
  }
  FetchLatestTime();
}

rt::DateTime KVXServerTimeManager::currentTime() const {
  if (!hasEverReceivedServerTime()) return KVXDateTime::Now();
  return serverTime.AddSeconds(
      static_cast<double>(detail_time::RealTimeNow() - lastServerRequestTime));
}

void KVXServerTimeManager::SetServerTime(const rt::DateTime& argServerTime) {
  serverTime = argServerTime;
  lastServerRequestTime = detail_time::RealTimeNow();
  lastRequestSucceeded_ = true;
}

void KVXServerTimeManager::FetchLatestTimeIfNeeded() {
  if (!lastRequestSucceeded_) FetchLatestTime();
}

std::shared_ptr<Networking::KVXRESTRequest> KVXServerTimeManager::GetCurrentTimeAsynch(
    std::function<void(const Networking::KVXRESTResponse&)> argCB) {
  return Networking::KVXNetworkingManager::ExecuteAsyncRESTRequest(
      Networking::KVXRESTMethod::GET, baseURL.value().Value(), getTimeURL.value().Value(),
      std::move(argCB));
}

void KVXServerTimeManager::FetchLatestTime(TimeRequestCompleted callback) {
  const eng::ObjPtr<KVXServerTimeManager> self(this);
  GetCurrentTimeAsynch(
      [self, callback = std::move(callback)](const Networking::KVXRESTResponse& response) {
        if (!self) {
          if (callback) callback(rt::DateTime(), false);
          return;
        }
        self->HandleTimeResponse(response);
        const rt::DateTime time = self->serverTime;
        const bool succeeded = self->lastRequestSucceeded_;
        if (callback) callback(time, succeeded);
      });
}

void KVXServerTimeManager::HandleTimeResponse(const Networking::KVXRESTResponse& response) {
  std::optional<int64_t> seconds;
  if (response.responseStatus == Networking::KVXResponseStatus::Completed) {
    seconds = detail_time::UnixSecondsIn(response.content);
  }
  if (!seconds) {
    lastRequestSucceeded_ = false;
    return;
  }
  serverTime = KVXUtil::DateFromUnixTimestamp(static_cast<double>(*seconds));
  lastServerRequestTime = detail_time::RealTimeNow();
  lastRequestSucceeded_ = true;
}

void KVXServerTimeManager::PerformTimeDependentAction(TimeRequestCompleted actionToPerform) {
  if (!actionToPerform) return;
  if (lastRequestSucceeded_) {
    actionToPerform(serverTime, true);
    return;
  }
  FetchLatestTime(
      [actionToPerform = std::move(actionToPerform)](rt::DateTime time, bool succeeded) {
        actionToPerform(succeeded ? time : rt::DateTime(), succeeded);
      });
}

}  // namespace KVX
