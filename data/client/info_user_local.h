// The small pieces of user state the client remembers on the phone between runs: whether and
// how somebody signed in before, and per-account screen and counter state. Keys start with
// the package id, ".", and the build type's name; per-account keys end with the account id.
//
// The session key and the login platform record (which holds the per-platform login keys,
// among them the e-mail address) are secrets: they live in the platform's protected store
// under their key names, never in the plain stored settings. A plain value found under
// either name is taken over into the protected store and removed from the plain file.
//
// Until an account is bound (ApplyInfo_Account) every per-account getter gives its default
// and every setter stores nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/client/data_group_fold.h"
#include "data/client/data_location.h"
#include "data/client/rate_us_data.h"
#include "data/info/league_group.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {

class LeagueInfo;

class Info_User_Local {
 public:
  static constexpr int32_t RozedLeagueSpinGoTwoDollars = 2001016;
  static constexpr int32_t RozedLeagueSpinGoFiveDollars = 2001017;
  static constexpr int32_t RozedRumbleOneDollars = 2001022;
  static constexpr int32_t RozedRumbleFiveDollars = 2001023;
  static constexpr int32_t RozedRumbleTenDollars = 2001021;
  static constexpr int32_t MiniGameWatchAdMaxCount = 5;

  // Binds the two session-wide keys (moving plain values into the protected store).
  Info_User_Local();
  ~Info_User_Local();
  Info_User_Local(const Info_User_Local&) = delete;
  Info_User_Local& operator=(const Info_User_Local&) = delete;

  // The package id.
  std::string AppIdentifier() const;
  // The build type's name ("Live" in release builds).
  static std::string BuildType();

  void Apply(const Shared::Response_Login& response, Shared::LOGIN_PLATFORM_TYPE platform);
  void Apply(const Shared::Platform_Add& response, Shared::LOGIN_PLATFORM_TYPE platform);
  void Apply(const Shared::Verify_Email& response);
  void Apply(const Shared::LobbyInfo* lobbyInfo);
  // Binds every per-account key of the account, then reloads the fold list.
  void ApplyInfo_Account(const Shared::Info_Account& accountInfo);

  // Stores "<platform name>|<key 0>|...|<key 5>".
  void SetLoginPlatform(Shared::LOGIN_PLATFORM_TYPE platform,
                        const rt::NList<rt::NStr>& loginStatus);
  void GetLastLoginInfo(Shared::LOGIN_PLATFORM_TYPE& platform, std::string& info) const;
  bool IsLastLoginStatusContains(Shared::LOGIN_PLATFORM_TYPE platform) const;
  // Replaces the EMAIL login key when the stored record has more than 3 fields.
  void ApplyChangedEmail(std::string_view email);
  bool HasSignedIn() const;
  // Deletes the session key and the login platform record; unbinds the rate-us record.
  void SignOut();
  // Deletes the bound account's rate-us, location and sign-up tooltip keys.
  void ClearUserInfo();

  // The rate-us record; the zero record when unbound. Unreadable text gives the zero record,
  // stored at once.
  Events::RateUsData RateUs();
  void SetRateUs(const Events::RateUsData& value);
  // The saved location record; none when unbound, never stored or unreadable.
  std::optional<Util::Location::Data_Location> GeoInfo() const;
  // Stores the record's text form; none is ignored, as is an unbound account.
  void SetGeoInfo(const std::optional<Util::Location::Data_Location>& value);
  rt::Decimal LastSignUpTooltipCash() const;
  void SetLastSignUpTooltipCash(const rt::Decimal& value);

  // CASH when unbound; a stored value that is no classification is stored as CASH first.
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType();
  void SetLobbyClassificationType(Shared::LOBBY_CLASSIFICATION_TYPE value);
  // Normalises the classification as LobbyClassificationType does and answers Cash.
  Data::LeagueType LeagueType();
  // Stores CASH for Cash and GEM for any other league type.
  void SetLeagueType(Data::LeagueType value);

  // Normalises the stored classification as LobbyClassificationType does; stores nothing else.
  void SaveLastLeagueEnter(const LeagueInfo& league);

  bool IsFriendsBattleUse() const;
  void SetIsFriendsBattleUse(bool value);
  bool IsFirstOpenwithDrawPanel() const;
  void SetIsFirstOpenwithDrawPanel(bool value);
  int32_t LeagueCollectCount() const;
  void SetLeagueCollectCount(int32_t value);
  bool NeedLeagueCollectAd() const;

  rt::DateTime AttendanceReceiveTime() const;
  void SetAttendanceReceiveTime(const rt::DateTime& value);
  rt::DateTime AttendanceReceivePSTTime() const;
  void SetAttendanceReceivePSTTime(const rt::DateTime& value);

  rt::DateTime LeagueSpinGoNextOpenTimeID1001016() const;
  void SetLeagueSpinGoNextOpenTimeID1001016(const rt::DateTime& value);
  int32_t LeagueSpinGoBattleCountID1001016() const;
  void SetLeagueSpinGoBattleCountID1001016(int32_t value);
  int32_t LeagueSpinGoWatchAdCountID1001016() const;
  void SetLeagueSpinGoWatchAdCountID1001016(int32_t value);
  rt::DateTime LeagueSpinGoNextOpenTimeID1001017() const;
  void SetLeagueSpinGoNextOpenTimeID1001017(const rt::DateTime& value);
  int32_t LeagueSpinGoBattleCountID1001017() const;
  void SetLeagueSpinGoBattleCountID1001017(int32_t value);
  int32_t LeagueSpinGoWatchAdCountID1001017() const;
  void SetLeagueSpinGoWatchAdCountID1001017(int32_t value);
  // Index 1: league 2001016, 2: league 2001017, others false; unbound: true; else true while
  // that league's watch-ad count is below 2.
  bool NeedLeagueSpinGoCollectAd(int index) const;
  // The next opening of the league container's spin-and-go league: the minimum date without
  // one, the 1001016 time for league 2001016, else the 1001017 time.
  rt::DateTime LeagueSpinGoNextOpenTime() const;
  // Index 2 sets the 1001017 time, index 1 the 1001016 time, to now plus minutes.
  void SetDebugSpinGoTimer(int index, int minutes, const rt::DateTime& utcNow);

  enum class MiniGame { Undersea, SilverTurntable, GoldTurntable, FlipCard, CutFruit };
  int32_t MiniGameWatchAdCount(MiniGame game) const;
  void SetMiniGameWatchAdCount(MiniGame game, int32_t value);
  rt::DateTime MiniGameWatchAdUTCTimer() const;
  void SetMiniGameWatchAdUTCTimer(const rt::DateTime& value);

  // The fold list, loaded on first use.
  const std::vector<Tournaments::Data_Group_Fold>& CachedLeagueGroupFold();
  void SetLeagueGroupFold(Data::LeagueType leagueType, LeagueGroup leagueGroup, bool fold);
  bool IsLeagueGroupFold(Data::LeagueType leagueType, LeagueGroup leagueGroup);

  void SaveShowWinnersTip(std::string_view roomId);
  bool DidShowWinnersTip(std::string_view roomId) const;
  // Marks the newest decided result as shown when no room id is stored yet.
  void InitWinnersTip(const Shared::List_Game_Room_Result_Info* roomResults);

 private:
  struct Account;
  std::string Prefix() const;
  void LoadFold();
  void SaveFold();

  std::string session_key_name_;
  std::string login_platform_name_;
  std::unique_ptr<Account> account_;
  bool rate_us_bound_ = false;
  std::unique_ptr<std::vector<Tournaments::Data_Group_Fold>> _cachedLeagueGroupFold;
};

}  // namespace Corvel::Data
