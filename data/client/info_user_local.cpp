/*
 * Keeps sign-in state and per-account screen state on the phone, split over two stores: secrets go
 * to the protected store, everything else to the player preferences. The session key and login
 * record are available from construction on, while the rest hangs on account_, which
 * ApplyInfo_Account builds from the account id in a server answer. A login should therefore be
 * applied before the lobby record, whose winners tip is dropped while no account is bound. The
 * fold list is the one value cached in memory; it is reloaded at each binding and written back
 * whole.
 */
#include "data/client/info_user_local.h"

#include <algorithm>

#include "data/client/client_ports.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/league_containers.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/named_enum.h"
#include "foundation/core/player_prefs.h"
#include "foundation/core/util.h"

namespace Corvel::Data {
namespace {

using ::Util::Runtime::PlayerPrefsBool;
using ::Util::Runtime::PlayerPrefsInt;
using ::Util::Runtime::PlayerPrefsLong;
using ::Util::Runtime::PlayerPrefsString;

// Keeps empty parts, because callers address fields by position: "A||c" gives "A", "", "c". Empty
// text gives one empty part, so the result has at least one element.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    parts.emplace_back(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Puts separators only between parts, so Split followed by Join gives the same text back.
std::string Join(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// A stored tick count outside the date range reads as the minimum date.
rt::DateTime FromTicks(int64_t ticks) {
  if (ticks < rt::DateTime::MinTicks || ticks > rt::DateTime::MaxTicks)
    return rt::DateTime::MinValue();
  return rt::DateTime(ticks);
}

// A secret under name: a plain value left there is taken over into the protected store and
// removed from the plain file at once.
void TakeOverPlainSecret(const std::string& name) {
  // Does nothing without a plain value, so it can be called before every access. When both stores
  // hold a value, the plain one replaces the protected one.
  auto& plain = eng::StoredSettings::Shared();
  if (!plain.HasKey(name)) return;
  const std::string value = plain.GetString(name);
  // Written before the plain value is deleted, so a stop between the two steps does not lose the
  // secret.
  eng::ProtectedStore::Shared().SetString(name, value);
  plain.DeleteKey(name);
  plain.Save();
}

// Guards the cast to LOBBY_CLASSIFICATION_TYPE: 0, 1 and 2 pass, anything else is rejected.
bool IsClassification(int32_t value) {
  return value >= 0 && value <= 2;
}

}  // namespace

// One account's stored values, each under "<prefix>.<name>.<id>". Building a new Account switches
// all of them together. The key texts, unusual spellings included, are what finds the values
// already on the phone; changing one makes its old value unreachable.
struct Info_User_Local::Account {
  explicit Account(const std::string& prefix, const std::string& id)
      : rateUs(prefix + ".RateUs." + id, ""),
        geoInfoKey(prefix + ".GeoInfo." + id),
        upRecommendSign(prefix + ".Up_Recommend_Sign." + id, ""),
        classification(prefix + ".LobbyClassificationType." + id, 2),
        friendsBattleUse(prefix + ".FriendsBattleUse." + id, false),
        groupFold(prefix + ".LeagueGroupFoldV2." + id, ""),
        attendanceReceiveTime(prefix + ".AttendanceReceiveTime." + id, 0),
        attendanceReceivePSTTime(prefix + ".AttendanceReceivePSTTime." + id, 0),
        winnersTip(prefix + ".WinnersTip." + id, ""),
        withDrawPanelOpen(prefix + ".WithDrawPanelOpen." + id, false),
        leagueCollectCount(prefix + ".LeagueCollectCount." + id, 0),
        spinGoNextOpen1016(prefix + ".LeagueSpinGoNextIpenTimeID1001016." + id, 0),
        spinGoBattle1016(prefix + ".LeagueSpinGoBattleCountID1001016." + id, 0),
        spinGoWatchAd1016(prefix + ".LeagueSpinGoWatchAdCountID1001016." + id, 0),
        spinGoNextOpen1017(prefix + ".LeagueSpinGoNextIpenTimeID1001017." + id, 0),
        spinGoBattle1017(prefix + ".LeagueSpinGoBattleCountID1001017." + id, 0),
        spinGoWatchAd1017(prefix + ".LeagueSpinGoWatchAdCountID1001017." + id, 0),
        miniGame{PlayerPrefsInt(prefix + ".MiniGameWatchAdCountUndersea." + id, 0),
                 PlayerPrefsInt(prefix + ".MiniGameWatchAdCountSilverTurntable." + id, 0),
                 PlayerPrefsInt(prefix + ".MiniGameWatchAdCountGoldTurntable." + id, 0),
                 PlayerPrefsInt(prefix + ".MiniGameWatchAdCountFlipCard." + id, 0),
                 PlayerPrefsInt(prefix + ".MiniGameWatchAdCountCutFruit." + id, 0)},
        miniGameTimer(prefix + ".MiniGameWatchAdUTCTime." + id, 0) {}

  PlayerPrefsString rateUs;
  // The player's position: personal data, kept in the protected store.
  std::string geoInfoKey;
  // A decimal amount in text form, written by SetLastSignUpTooltipCash.
  PlayerPrefsString upRecommendSign;
  // Starts at 2, the number LobbyClassificationType also falls back to for CASH.
  PlayerPrefsInt classification;
  PlayerPrefsBool friendsBattleUse;
  PlayerPrefsString groupFold;
  // Dates are stored as tick counts; the getters pass them through FromTicks.
  PlayerPrefsLong attendanceReceiveTime;
  PlayerPrefsLong attendanceReceivePSTTime;
  PlayerPrefsString winnersTip;
  PlayerPrefsBool withDrawPanelOpen;
  PlayerPrefsInt leagueCollectCount;
  PlayerPrefsLong spinGoNextOpen1016;
  PlayerPrefsInt spinGoBattle1016;
  PlayerPrefsInt spinGoWatchAd1016;
  PlayerPrefsLong spinGoNextOpen1017;
  PlayerPrefsInt spinGoBattle1017;
  PlayerPrefsInt spinGoWatchAd1017;
  // Indexed by the MiniGame value, so the constructor's list must keep the enum's order, from
  // Undersea at 0 to CutFruit at 4.
  PlayerPrefsInt miniGame[5];
  PlayerPrefsLong miniGameTimer;
};

// Both names must exist before the take-over calls. Moving the plain values here lets the other
// methods read these two keys from the protected store alone.
Info_User_Local::Info_User_Local()
    : session_key_name_(Prefix() + ".SessionKeyV2"),
      login_platform_name_(Prefix() + ".LoginPlatform") {
  TakeOverPlainSecret(session_key_name_);
  TakeOverPlainSecret(login_platform_name_);
}

// Defined here, where Account is a complete type, because unique_ptr needs that to delete it.
Info_User_Local::~Info_User_Local() = default;

std::string Info_User_Local::AppIdentifier() const {
  return eng::Application::identifier();
}
std::string Info_User_Local::BuildType() {
  return ::Util::Runtime::Util::GetBuildType();
}
// Package id "a.b" with build type "Live" gives "a.b.Live", so build types with different names do
// not share stored values.
std::string Info_User_Local::Prefix() const {
  return AppIdentifier() + "." + BuildType();
}

// The session key is stored before the account check, so an answer without account data still
// makes HasSignedIn true while the bound account and login record stay as they were.
void Info_User_Local::Apply(const Shared::Response_Login& response,
                            Shared::LOGIN_PLATFORM_TYPE platform) {
  eng::ProtectedStore::Shared().SetString(session_key_name_,
                                          static_cast<const std::string&>(response.sessionKey));
  if (!response.accountInfo) return;
  ApplyInfo_Account(*response.accountInfo);
  SetLoginPlatform(platform, response.accountInfo->loginStatus);
}

// Rebinds the account and rewrites the login record; the session key is left alone.
void Info_User_Local::Apply(const Shared::Platform_Add& response,
                            Shared::LOGIN_PLATFORM_TYPE platform) {
  if (!response.accountInfo) return;
  ApplyInfo_Account(*response.accountInfo);
  SetLoginPlatform(platform, response.accountInfo->loginStatus);
}

void Info_User_Local::Apply(const Shared::Verify_Email& response) {
  if (!response.accountInfo) return;
  ApplyInfo_Account(*response.accountInfo);
  // This answer comes without a platform, so the last one is read back from the login record and
  // stored again with the new keys. The key returned in info is not used.
  Shared::LOGIN_PLATFORM_TYPE platform{};
  std::string info;
  GetLastLoginInfo(platform, info);
  SetLoginPlatform(platform, response.accountInfo->loginStatus);
}

void Info_User_Local::Apply(const Shared::LobbyInfo* lobbyInfo) {
  if (!lobbyInfo) return;
  InitWinnersTip(lobbyInfo->roomResults.get());
}

// Replaces the previous account's bindings without deleting its stored values, which are found
// again when that account returns.
void Info_User_Local::ApplyInfo_Account(const Shared::Info_Account& accountInfo) {
  account_ =
      std::make_unique<Account>(Prefix(), static_cast<const std::string&>(accountInfo.accountUlid));
  // Turns the rate-us record on again after SignOut switched it off.
  rate_us_bound_ = true;
  // The cached folds belong to the previous account, so they are reloaded once account_ points to
  // the new one.
  LoadFold();
}

// Empty keys are kept so that positions hold: keys "a", "", "c" are stored as "<name>|a||c", and
// the key at list position n lands in field n + 1.
void Info_User_Local::SetLoginPlatform(Shared::LOGIN_PLATFORM_TYPE platform,
                                       const rt::NList<rt::NStr>& loginStatus) {
  std::vector<std::string> keys;
  for (const auto& key : loginStatus) keys.emplace_back(static_cast<const std::string&>(key));
  eng::ProtectedStore::Shared().SetString(login_platform_name_,
                                          rt::ToString(platform) + "|" + Join(keys, '|'));
}

void Info_User_Local::GetLastLoginInfo(Shared::LOGIN_PLATFORM_TYPE& platform,
                                       std::string& info) const {
  platform = Shared::LOGIN_PLATFORM_TYPE::MAX;
  info.clear();
  const auto fields = Split(eng::ProtectedStore::Shared().GetString(login_platform_name_), '|');
  Shared::LOGIN_PLATFORM_TYPE parsed{};
  // Split gives at least one field, so fields[0] exists even without a stored record. A name that
  // does not parse counts as GUEST.
  platform = rt::TryParse(fields[0], parsed) ? parsed : Shared::LOGIN_PLATFORM_TYPE::GUEST;
  // Field 0 is the platform name, so the platform with value 2 has its key in field 3. When the
  // record is too short, info stays empty.
  const auto index = static_cast<std::size_t>(static_cast<int32_t>(platform)) + 1;
  if (static_cast<int32_t>(platform) >= 0 && index < fields.size()) info = fields[index];
}

bool Info_User_Local::IsLastLoginStatusContains(Shared::LOGIN_PLATFORM_TYPE platform) const {
  const auto fields = Split(eng::ProtectedStore::Shared().GetString(login_platform_name_), '|');
  const auto value = static_cast<int32_t>(platform);
  // Without this check -1 would lead to field 0, the platform name, and pass for a login key.
  if (value < 0) return false;
  const auto index = static_cast<std::size_t>(value) + 1;
  return index < fields.size() && !fields[index].empty();
}

void Info_User_Local::ApplyChangedEmail(std::string_view email) {
  auto& store = eng::ProtectedStore::Shared();
  auto fields = Split(store.GetString(login_platform_name_), '|');
  // Field 3 must already exist to be replaced: "<name>|a|b" has three fields and stays unchanged.
  if (fields.size() <= 3) return;
  fields[3] = std::string(email);
  store.SetString(login_platform_name_, Join(fields, '|'));
}

// Looks only at the stored key, so it answers before any account is bound and says nothing about
// whether the server still accepts the session.
bool Info_User_Local::HasSignedIn() const {
  return !eng::ProtectedStore::Shared().GetString(session_key_name_).empty();
}

void Info_User_Local::SignOut() {
  auto& store = eng::ProtectedStore::Shared();
  store.DeleteKey(session_key_name_);
  store.DeleteKey(login_platform_name_);
  // account_ itself stays bound, so the other per-account values remain readable and ClearUserInfo
  // still works after signing out.
  rate_us_bound_ = false;
}

void Info_User_Local::ClearUserInfo() {
  if (!account_) return;
  account_->rateUs.Delete();
  // Clears any plain copy first; otherwise the next GeoInfo call would take it over and bring the
  // deleted location back.
  TakeOverPlainSecret(account_->geoInfoKey);
  eng::ProtectedStore::Shared().DeleteKey(account_->geoInfoKey);
  account_->upRecommendSign.Delete();
}

Events::RateUsData Info_User_Local::RateUs() {
  if (!account_ || !rate_us_bound_) return {};
  // Parse receives a callback that writes to the same key, which lets it replace unreadable text
  // during this read.
  return Events::RateUsData::Parse(account_->rateUs.Value(), [this](const std::string& text) {
    account_->rateUs.SetValue(text);
  });
}

void Info_User_Local::SetRateUs(const Events::RateUsData& value) {
  if (!account_ || !rate_us_bound_) return;
  account_->rateUs.SetValue(value.ToString());
}

std::optional<Util::Location::Data_Location> Info_User_Local::GeoInfo() const {
  if (!account_) return std::nullopt;
  // The location key depends on the account, so it is taken over on use and not in the
  // constructor. This read can therefore write to both stores.
  TakeOverPlainSecret(account_->geoInfoKey);
  return Util::Location::Data_Location::Parse(
      eng::ProtectedStore::Shared().GetString(account_->geoInfoKey));
}

void Info_User_Local::SetGeoInfo(const std::optional<Util::Location::Data_Location>& value) {
  if (!account_ || !value) return;
  // Must come before the write: a plain value left behind would be taken over by the next read and
  // replace the new location.
  TakeOverPlainSecret(account_->geoInfoKey);
  eng::ProtectedStore::Shared().SetString(account_->geoInfoKey, value->ToString());
}

rt::Decimal Info_User_Local::LastSignUpTooltipCash() const {
  rt::Decimal value;
  // Text that does not parse gives a default Decimal, whatever TryParse left in value.
  if (!account_ || !rt::Decimal::TryParse(account_->upRecommendSign.Value(), value))
    return rt::Decimal();
  return value;
}

void Info_User_Local::SetLastSignUpTooltipCash(const rt::Decimal& value) {
  if (account_) account_->upRecommendSign.SetValue(value.ToString());
}

Shared::LOBBY_CLASSIFICATION_TYPE Info_User_Local::LobbyClassificationType() {
  if (!account_) return Shared::LOBBY_CLASSIFICATION_TYPE::CASH;
  // Repairs the stored value as part of the read: a stored 7 becomes 2, while 0 and 1 stay.
  if (!IsClassification(account_->classification.Value())) account_->classification.SetValue(2);
  return static_cast<Shared::LOBBY_CLASSIFICATION_TYPE>(account_->classification.Value());
}

// Stores the number unchecked; LobbyClassificationType corrects one outside 0 to 2 when it is next
// read.
void Info_User_Local::SetLobbyClassificationType(Shared::LOBBY_CLASSIFICATION_TYPE value) {
  if (account_) account_->classification.SetValue(static_cast<int32_t>(value));
}

Data::LeagueType Info_User_Local::LeagueType() {
  (void)LobbyClassificationType();
  return Data::LeagueType::Cash;
}

void Info_User_Local::SetLeagueType(Data::LeagueType value) {
  SetLobbyClassificationType(value == Data::LeagueType::Cash
                                 ? Shared::LOBBY_CLASSIFICATION_TYPE::CASH
                                 : Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
}

// Defines a getter and setter pair over one Account member. Default is the answer while unbound
// and matches the member's own default in Account, so an account with nothing stored reads the
// same as no account.
#define CORVEL_LOCAL_VALUE(Type, Name, Member, Default)   \
  Type Info_User_Local::Name() const {                    \
    return account_ ? account_->Member.Value() : Default; \
  }                                                       \
  void Info_User_Local::Set##Name(Type value) {           \
    if (account_) account_->Member.SetValue(value);       \
  }
// Expands to IsFriendsBattleUse() and SetIsFriendsBattleUse(bool); the header must declare both
// names for each such line.
CORVEL_LOCAL_VALUE(bool, IsFriendsBattleUse, friendsBattleUse, false)
CORVEL_LOCAL_VALUE(bool, IsFirstOpenwithDrawPanel, withDrawPanelOpen, false)
CORVEL_LOCAL_VALUE(int32_t, LeagueCollectCount, leagueCollectCount, 0)
CORVEL_LOCAL_VALUE(int32_t, LeagueSpinGoBattleCountID1001016, spinGoBattle1016, 0)
CORVEL_LOCAL_VALUE(int32_t, LeagueSpinGoWatchAdCountID1001016, spinGoWatchAd1016, 0)
CORVEL_LOCAL_VALUE(int32_t, LeagueSpinGoBattleCountID1001017, spinGoBattle1017, 0)
CORVEL_LOCAL_VALUE(int32_t, LeagueSpinGoWatchAdCountID1001017, spinGoWatchAd1017, 0)
#undef CORVEL_LOCAL_VALUE

#define CORVEL_LOCAL_TIME(Name, Member)                                               \
  rt::DateTime Info_User_Local::Name() const {                                        \
    return account_ ? FromTicks(account_->Member.Value()) : rt::DateTime::MinValue(); \
  }                                                                                   \
  void Info_User_Local::Set##Name(const rt::DateTime& value) {                        \
    if (account_) account_->Member.SetValue(value.Ticks());                           \
  }
CORVEL_LOCAL_TIME(AttendanceReceiveTime, attendanceReceiveTime)
CORVEL_LOCAL_TIME(AttendanceReceivePSTTime, attendanceReceivePSTTime)
CORVEL_LOCAL_TIME(LeagueSpinGoNextOpenTimeID1001016, spinGoNextOpen1016)
CORVEL_LOCAL_TIME(LeagueSpinGoNextOpenTimeID1001017, spinGoNextOpen1017)
CORVEL_LOCAL_TIME(MiniGameWatchAdUTCTimer, miniGameTimer)
#undef CORVEL_LOCAL_TIME

void Info_User_Local::SaveLastLeagueEnter(const LeagueInfo&) {
  (void)LobbyClassificationType();
}

rt::DateTime Info_User_Local::LeagueSpinGoNextOpenTime() const {
  const auto& container = Manager_Client_Info::Instance().LeagueContainer();
  // A missing container and a container without such a league both end as a null league, and so as
  // the minimum date.
  const auto league = container ? container->GetLeagueSpinGoInfo() : nullptr;
  if (!league) return rt::DateTime::MinValue();
  return league->Id() == RozedLeagueSpinGoTwoDollars ? LeagueSpinGoNextOpenTimeID1001016()
                                                     : LeagueSpinGoNextOpenTimeID1001017();
}

bool Info_User_Local::NeedLeagueCollectAd() const {
  // A count of 4 is still false and 5 is the first that is true; unbound, the count is 0 and the
  // answer false.
  return LeagueCollectCount() > 4;
}

bool Info_User_Local::NeedLeagueSpinGoCollectAd(int index) const {
  // Checked before the binding, so index 3 gives false even without an account.
  if (index != 1 && index != 2) return false;
  if (!account_) return true;
  const int32_t count =
      index == 1 ? account_->spinGoWatchAd1016.Value() : account_->spinGoWatchAd1017.Value();
  // Counts 0 and 1 give true, 2 gives false.
  return count < 2;
}

void Info_User_Local::SetDebugSpinGoTimer(int index, int minutes, const rt::DateTime& utcNow) {
  // The time base comes from the caller. The setters below store nothing while no account is
  // bound.
  const rt::DateTime at = utcNow.AddMinutes(minutes);
  if (index == 2)
    SetLeagueSpinGoNextOpenTimeID1001017(at);
  else if (index == 1)
    SetLeagueSpinGoNextOpenTimeID1001016(at);
}

// game indexes the array directly, so it must be one of the five enumerators.
int32_t Info_User_Local::MiniGameWatchAdCount(MiniGame game) const {
  return account_ ? account_->miniGame[static_cast<int>(game)].Value() : 0;
}

// Stores the value as given; MiniGameWatchAdMaxCount is not applied here.
void Info_User_Local::SetMiniGameWatchAdCount(MiniGame game, int32_t value) {
  if (account_) account_->miniGame[static_cast<int>(game)].SetValue(value);
}

// Leaves a list behind even when no account is bound, and the fold methods rely on that when they
// dereference the pointer. An existing list is cleared and refilled, so a reference handed out
// earlier still names the current list.
void Info_User_Local::LoadFold() {
  if (_cachedLeagueGroupFold)
    _cachedLeagueGroupFold->clear();
  else
    _cachedLeagueGroupFold = std::make_unique<std::vector<Tournaments::Data_Group_Fold>>();
  // Empty text has to stop here, because Split would turn it into one empty part and hand that to
  // the parser.
  if (!account_ || account_->groupFold.Value().empty()) return;
  const bool defaultFold = ClientPorts::LeagueDefaultFoldValue();
  for (const auto& part : Split(account_->groupFold.Value(), '|')) {
    // Parts that give no entry are skipped, so they disappear from the stored text at the next
    // SaveFold.
    if (auto entry = Tournaments::Data_Group_Fold::Pasrse(part, defaultFold))
      _cachedLeagueGroupFold->push_back(*entry);
  }
}

// Rewrites the whole list as one text. An empty list is stored as "", which LoadFold reads back as
// no entries.
void Info_User_Local::SaveFold() {
  if (!account_ || !_cachedLeagueGroupFold) return;
  std::vector<std::string> parts;
  for (const auto& entry : *_cachedLeagueGroupFold) parts.push_back(entry.ToString());
  account_->groupFold.SetValue(Join(parts, '|'));
}

// Returns the live list. IsLeagueGroupFold and SetLeagueGroupFold can append to it, so iterators
// and element references must not be kept across those calls.
const std::vector<Tournaments::Data_Group_Fold>& Info_User_Local::CachedLeagueGroupFold() {
  if (!_cachedLeagueGroupFold) LoadFold();
  return *_cachedLeagueGroupFold;
}

void Info_User_Local::SetLeagueGroupFold(Data::LeagueType leagueType, LeagueGroup leagueGroup,
                                         bool fold) {
  (void)CachedLeagueGroupFold();
  auto& list = *_cachedLeagueGroupFold;
  // Looks for the pair of league type and group; updating a match in place keeps these methods
  // from adding a second entry for the same pair.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) {
    return e.LeagueType == leagueType && e.Group == leagueGroup;
  });
  if (it != list.end())
    it->SetFold(fold);
  else
    list.push_back(Tournaments::Data_Group_Fold::Create(leagueType, leagueGroup, fold));
  // Without an account nothing is written: the change lives in memory until the next
  // ApplyInfo_Account reloads the list.
  SaveFold();
}

bool Info_User_Local::IsLeagueGroupFold(Data::LeagueType leagueType, LeagueGroup leagueGroup) {
  (void)CachedLeagueGroupFold();
  auto& list = *_cachedLeagueGroupFold;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) {
    return e.LeagueType == leagueType && e.Group == leagueGroup;
  });
  if (it != list.end()) return it->Fold;
  // Remembers the default for an unknown pair in memory only, so later calls give the same answer
  // until a reload. The next SetLeagueGroupFold on a bound account stores this entry too.
  list.push_back(Tournaments::Data_Group_Fold::Create(leagueType, leagueGroup,
                                                      ClientPorts::LeagueDefaultFoldValue()));
  return list.back().Fold;
}

// Holds a single room id; saving another replaces it, and DidShowWinnersTip then no longer matches
// the earlier room.
void Info_User_Local::SaveShowWinnersTip(std::string_view roomId) {
  if (account_) account_->winnersTip.SetValue(roomId);
}

bool Info_User_Local::DidShowWinnersTip(std::string_view roomId) const {
  return account_ && account_->winnersTip.Value() == roomId;
}

void Info_User_Local::InitWinnersTip(const Shared::List_Game_Room_Result_Info* roomResults) {
  // A stored room id ends the work here, so later lobby records do not move the mark.
  if (!account_ || !account_->winnersTip.Value().empty() || !roomResults) return;
  // Points into roomResults without copying, which is enough because the pointers are not used
  // after this call.
  std::vector<const Shared::Info_Game_Room_Result*> decided;
  for (const auto& result : roomResults->gameRoomResultInfoList) {
    if (Container_Game_Room_Result_Info::IsDecidedWinOrLose(&result)) decided.push_back(&result);
  }
  if (decided.empty()) return;
  // Sorts newest first: end times 10, 30, 20 become 30, 20, 10. With equal times the stable sort
  // keeps list order, so the result listed first is taken.
  std::stable_sort(decided.begin(), decided.end(),
                   [](const auto* a, const auto* b) { return b->ended_at < a->ended_at; });
  // From here on DidShowWinnersTip answers true for this room, so the newest earlier result counts
  // as shown.
  account_->winnersTip.SetValue(static_cast<const std::string&>(decided.front()->room_id));
}

}  // namespace Corvel::Data
