/*
 * Keeps small pieces of state that other steps ask for later: notice flags by account, used
 * deep-link codes by key, a location handed over once, the friend-battle role and the league reset
 * time. The account id is asked for at each notice call, so a change of account switches the flag
 * without a reset. CanVisitDeepLinkCode only answers; a code counts as used once VisitDeepLinkCode
 * has been called for it.
 */
#include "data/client/info_runtime.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

Info_Runtime_Static::Info_Runtime_Static(std::function<std::string()> currentAccountId)
    : current_account_id_(std::move(currentAccountId)) {}

bool Info_Runtime_Static::FirstNotice() {
  const std::string account = current_account_id_ ? current_account_id_() : std::string();
  // try_emplace inserts false only when the account has no entry, so a flag set by
  // ApplyFirstNotice survives.
  return _FirstNotices.try_emplace(account, false).first->second;
}

void Info_Runtime_Static::ApplyFirstNotice(bool notice) {
  const std::string account = current_account_id_ ? current_account_id_() : std::string();
  _FirstNotices[account] = notice;
}

bool Info_Runtime_Static::CanVisitDeepLinkCode(std::string_view key, std::string_view code) const {
  eng::Log::Info("# CanVisitDeepLinkCode : " + std::string(key));
  const auto it = _cachedDeepLinkCodes.find(key);
  if (it == _cachedDeepLinkCodes.end()) return true;
  const bool contains = std::find(it->second.begin(), it->second.end(), code) != it->second.end();
  eng::Log::Info(rt::Format("# codes == null : {0}, codes.Contains : {1}", false, contains));
  return !contains;
}

void Info_Runtime_Static::VisitDeepLinkCode(std::string_view key, std::string_view code) {
  // As an empty code is not kept, CanVisitDeepLinkCode keeps answering true for it.
  if (code.empty()) return;
  const auto it = _cachedDeepLinkCodes.find(key);
  if (it == _cachedDeepLinkCodes.end()) {
    _cachedDeepLinkCodes.emplace(std::string(key), std::vector<std::string>{std::string(code)});
    return;
  }
  if (std::find(it->second.begin(), it->second.end(), code) != it->second.end()) return;
  it->second.emplace_back(code);
  eng::Log::Info("# VisitDeepLinkCode : " + std::string(key));
}

std::optional<Util::Location::Data_Location> Info_Runtime_Static::GetTempData_LocationOnce() {
  auto location = std::move(_tempData_Location);
  // A moved-from optional still holds a value, so without the reset the next call would return a
  // leftover record.
  _tempData_Location.reset();
  return location;
}

void Info_User_Friend_Battle::SetHostInfo(int32_t playerCount) {
  PlayerCount = playerCount;
  HostType = PlayerType::Host;
  // Codes from an earlier guest room must not stay with a room the user now hosts.
  InviteCode.clear();
  ExtCode.clear();
}

bool Info_User_Friend_Battle::IsWellFormedInviteCode(std::string_view code) {
  if (code.empty() || code.size() > MaxInviteCodeLength) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    // Plain ranges keep the test independent of the locale: "AB12" passes, "AB-12" does not.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

void Info_User_Friend_Battle::SetGuestInfo(std::string inviteCode, std::string extCode) {
  // Only a host pays by seat; HasEnoughCurrency returns for a guest before it reads this count.
  PlayerCount = 0;
  HostType = PlayerType::Guest;
  InviteCode = std::move(inviteCode);
  ExtCode = std::move(extCode);
}

void Info_Reset_Time::Apply(int32_t nextMidnightRemainSec) {
  // An answer without the countdown keeps the time: taken as "a second ago", every answer
  // would pass a new reset time, and the league tab refreshes at each one.
  if (nextMidnightRemainSec == Shared::Base_Response::kNextMidnightNotSupplied) return;
  rt::DateTime now;
  try {
    now = Corvel::Util::FoundationPorts::CurrentServerTime();
  } catch (const rt::InvalidOperationException&) {
    // No server clock is installed yet: it would read the device's UTC time.
    now = rt::DateTime::UtcNow();
  }
  // With the server clock at 18:00:00 and 21600 seconds remaining, the reset time is 00:00:00 the
  // next day.
  LeagueResetTime = now.AddSeconds(nextMidnightRemainSec);
}

void Info_Reset_Time::Apply(const Shared::Base_Response* response) {
  if (!response ||
      response->nextMidnightRemainSec == Shared::Base_Response::kNextMidnightNotSupplied)
    return;
  Apply(response->nextMidnightRemainSec);
}

rt::TimeSpan Info_Server_Setting::GetBroadCastingTimeSpan() const {
  return Get() ? rt::TimeSpan::FromSeconds(Get()->BroadcastingCorrectionSec) : rt::TimeSpan();
}

}  // namespace Corvel::Data
