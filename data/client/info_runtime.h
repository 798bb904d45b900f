// Small records of the client info manager that are not the user's account data: what is
// kept for the whole run (first notices, deep-link codes already used, a location handed
// from one step to the next), the last match, the friend-battle set-up, the league reset
// time and the settings the server attaches to its answers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/client/data_location.h"
#include "data/client/user_info.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/ref.h"
#include "engine/runtime/time_span.h"
#include "net/protocol/base_response.h"
#include "net/protocol/lobby_records.h"

namespace Corvel::Data {

// Kept for the whole run: sign-out and manager resets keep it; nothing of it is stored.
class Info_Runtime_Static {
 public:
  // currentAccountId gives the signed-in account's id ("" without one).
  explicit Info_Runtime_Static(std::function<std::string()> currentAccountId);

  // The current account's first-notice flag; an account seen for the first time gets false.
  bool FirstNotice();
  void ApplyFirstNotice(bool notice);

  // True unless code was already visited for key in this run.
  bool CanVisitDeepLinkCode(std::string_view key, std::string_view code) const;
  // Remembers code for key; an empty code is ignored.
  void VisitDeepLinkCode(std::string_view key, std::string_view code);
  void ClearCachedDeeplinkCodes() { _cachedDeepLinkCodes.clear(); }

  void SaveLocationTempData(Util::Location::Data_Location location) {
    _tempData_Location = std::move(location);
  }
  // The kept location, forgotten as it is taken.
  std::optional<Util::Location::Data_Location> GetTempData_LocationOnce();

  void SetUseAdditionalLocationCode(bool value) { _useAdditionalLocationCode = value; }
  bool UseAdditionalLocationCode() const { return _useAdditionalLocationCode; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> _cachedDeepLinkCodes;
  std::optional<Util::Location::Data_Location> _tempData_Location;
  bool _useAdditionalLocationCode = false;
  std::map<std::string, bool, std::less<>> _FirstNotices;
  std::function<std::string()> current_account_id_;
};

// The last match record; nobody is told when it changes.
class Info_Matched_Game : public UserInfo<rt::Ref<Shared::MatchInfo>> {};

RT_ENUM(PlayerType, int32_t, (Host, 0)(Guest, 1))

class Info_User_Friend_Battle {
 public:
  // The longest room code taken: the server's invitation codes are six letters and digits.
  static constexpr std::size_t MaxInviteCodeLength = 16;
  // Whether a room code, typed or brought by a link, is one the server could have issued:
  // 1 to MaxInviteCodeLength ASCII letters and digits. Nothing else is stored, sent or logged.
  static bool IsWellFormedInviteCode(std::string_view code);

  std::string InviteCode;
  std::string ExtCode;
  int32_t PlayerCount = 0;
  PlayerType HostType = PlayerType::Host;

  void SetHostInfo(int32_t playerCount);
  void SetGuestInfo(std::string inviteCode, std::string extCode);
  bool IsHost() const { return HostType == PlayerType::Host; }
};

// The next league reset: server now plus the answer's seconds until the next reset, where
// server now is the clock as the previous answer set it.
class Info_Reset_Time {
 public:
  rt::DateTime LeagueResetTime;  // the minimum date until an answer arrives
  void Apply(int32_t nextMidnightRemainSec);
  void Apply(const Shared::Base_Response* response);
};

// The server's client settings of the last answer that carried them; nobody is told.
class Info_Server_Setting : public UserInfo<rt::Ref<Shared::Values_Server_Setting>> {
 public:
  // BroadcastingCorrectionSec as a time span; zero without settings.
  rt::TimeSpan GetBroadCastingTimeSpan() const;
  // 0 without settings.
  int32_t QuickResultRequestSec() const { return Get() ? Get()->QuickResultRequestSec : 0; }
  int32_t QuickResultRequestPeriodSec() const {
    return Get() ? Get()->QuickResultRequestPeriodSec : 0;
  }
  // -1 without settings.
  int32_t QuickResultToastAFK() const { return Get() ? Get()->QuickResultToastAFK : -1; }
};

}  // namespace Corvel::Data
