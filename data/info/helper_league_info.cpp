/*
 * Tracks the rewarded ads left per league as one stored integer per league id. A missing integer
 * reads as the count from the league's extension info, so the daily renewal only has to delete the
 * keys, and SaveRewardedAdsCount writes a key when it takes one off. CheckIfNewDay compares the
 * stored date with today and must run before the counts are read for them to reflect a new day.
 * The league lookup and the display test do not touch the stored settings.
 */
#include "data/info/helper_league_info.h"

#include "data/client/client_ports.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"

namespace Corvel::Data {

namespace {

// Writing and parsing share this format and the invariant culture, so a stored date reads back the
// same after the device's language changes.
constexpr std::string_view kDateFormat = "yyyy-MM-dd";

eng::StoredSettings& Store() {
  return eng::StoredSettings::Shared();
}

// Written at once; a failed write is logged and the values stay for the next save.
void SaveNow() {
  try {
    Store().Save();
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
}

std::string DateText(const rt::DateTime& date) {
  return date.ToString(kDateFormat, rt::Culture::Invariant());
}

}  // namespace

std::string Helper_League_Info::RewardedAdsCountKey(int32_t leagueId) {
  return rt::Format("{0}_{1}", REWARDED_ADS_COUNT_STR, leagueId);
}

// A missing or unreadable date counts as a new day. With 2024-05-10 stored, the counters are kept
// on 2024-05-10 and cleared on 2024-05-11.
void Helper_League_Info::CheckIfNewDay() {
  const rt::DateTime today = rt::DateTime::Today();
  const std::string stored = Store().GetString(LAST_LOGIN_KEY, "");
  if (stored.empty()) {
    eng::Log::Info("首次运行，视为新一天");
  } else {
    rt::DateTime last;
    if (!rt::DateTime::TryParseExact(stored, kDateFormat, rt::Culture::Invariant(),
                                     rt::DateTimeStyles::None, last)) {
      eng::Log::Warning("日期解析失败，重置");
    } else if (today <= last.Date()) {
      eng::Log::Info("今天已经签到过了");
      SaveToday();
      return;
    } else {
      eng::Log::Info(rt::Format("新的一天！上次: {0}, 今天: {1}", DateText(last), DateText(today)));
    }
  }
  // The counters go first because SaveToday also saves the store, so the deletions and the new
  // date are written by the same save.
  ResetData();
  SaveToday();
}

// Reaches only the leagues the container holds at this moment; a counter of another league stays.
// Nothing is saved here, so a direct caller has to follow with a save, as CheckIfNewDay does.
void Helper_League_Info::ResetData() {
  const auto container = Manager_Client_Info::Instance().LeagueContainer();
  for (const auto& league : container->AllLeagues())
    Store().DeleteKey(RewardedAdsCountKey(league->Id()));
}

void Helper_League_Info::SaveToday() {
  Store().SetString(LAST_LOGIN_KEY, DateText(rt::DateTime::Today()));
  SaveNow();
}

void Helper_League_Info::DebugLogInfoForLeague() {
  const auto container = Manager_Client_Info::Instance().LeagueContainer();
  for (const auto& league : container->AllLeagues()) {
    eng::Log::Info(rt::Format(
        "LeagueInfo=>leagueId:{0},HasRewardedAds:{1},RewardedAdsCount:{2},RewardedAdsRatio:{3}",
        league->Id(), league->HasRewardedAds(), league->RewardedAdsCount(),
        league->RewardedAdsRatio()));
  }
}

std::shared_ptr<LeagueExtensionInfo> Helper_League_Info::GetLeagueAdsInfo(int32_t leagueId) {
  return Manager_Client_Info::Instance().LeagueExtensionContainer()->GetLeagueExtensionInfo(
      leagueId);
}

// For an extension count of 3 and no stored key the result is 3, and after one
// SaveRewardedAdsCount it is 2. Without extension info, or with an extension count of 0, the
// result is 1 whatever is stored.
int32_t Helper_League_Info::RewardedAdsCount(int32_t leagueId) {
  const auto extension = GetLeagueAdsInfo(leagueId);
  if (!extension) {
    eng::Log::Warning("[LeagueAds] GetCount. info is null");
    return 1;
  }
  const int32_t count =
      Store().GetInt(RewardedAdsCountKey(leagueId), extension->RewardedAdsCount());
  eng::Log::Warning(rt::Format("[LeagueAds] GetCount.  {0} , default: {1}", count,
                               extension->RewardedAdsCount()));
  return extension->RewardedAdsCount() != 0 ? count : 1;
}

void Helper_League_Info::SaveRewardedAdsCount(int32_t leagueId) {
  // The new value builds on RewardedAdsCount, so the first save of a day starts from the
  // extension's count: 3 becomes a stored 2.
  Store().SetInt(RewardedAdsCountKey(leagueId), RewardedAdsCount(leagueId) - 1);
  SaveNow();
}

bool Helper_League_Info::HasRewardedAdsCount(int32_t leagueId) {
  const auto extension = GetLeagueAdsInfo(leagueId);
  if (!extension) {
    eng::Log::Warning("[LeagueAds] adsinfo is null");
    return false;
  }
  if (!extension->HasRewardedAds()) {
    eng::Log::Warning("[LeagueAds] not have ads");
    return false;
  }
  // An extension count of 0 bypasses the stored counter: a league that has ads then answers true
  // however often SaveRewardedAdsCount ran.
  if (extension->RewardedAdsCount() != 0) {
    const int32_t count =
        Store().GetInt(RewardedAdsCountKey(leagueId), extension->RewardedAdsCount());
    eng::Log::Warning("[LeagueAds] adsinfo count " + std::to_string(count));
    return count > 0;
  }
  eng::Log::Warning("[LeagueAds] ads count is 0");
  return true;
}

std::shared_ptr<LeagueInfo> Helper_League_Info::GetLeagueInfo(int32_t leagueId) {
  Manager_Client_Info& manager = Manager_Client_Info::Instance();
  // A league held by the container wins; the quick-matching pick serves only as a fallback, and
  // only when its id matches.
  if (auto league = manager.LeagueContainer()->GetLeagueInfo(leagueId)) return league;
  const auto& picked = manager.QuickMatchingLeague()->Get();
  if (picked && picked->Id() == leagueId) return picked;
  return nullptr;
}

// Only SPIN_N_GO leagues depend on the location check; a league of another category is shown
// without asking it.
bool Helper_League_Info::CanShowLeagueInfo(const LeagueInfo* league) {
  if (!league) return false;
  if (league->Category() != Shared::LEAGUE_CATEGORY::SPIN_N_GO) return true;
  // Cash content needs a location known to allow it; gem content is shown where the location is
  // unknown.
  if (league->IsCashLeague())
    return ClientPorts::CanUseLocationCheckContentsUI(AllowLocationContentsType::CashSpinGo, false);
  return ClientPorts::CanUseLocationCheckContentsUI(AllowLocationContentsType::GemSpinGo, true);
}

}  // namespace Corvel::Data
