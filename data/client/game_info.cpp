/*
 * Settles the build's game type and runs the advertisement gate in front of a league entry.
 * InterstitialAdvertisement takes a snapshot of league and user through ReadInput and hands it to
 * the coroutine RunGate without waiting for it. RunGate takes one of three routes: the spin-and-go
 * collect video, the ads-entry video, or the common route with an optional interstitial popup. A
 * route that reaches its end runs one callback, which continues the entry.
 */
#include "data/client/game_info.h"

#include <string>

#include "data/client/client_ports.h"
#include "data/client/game_code.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/weblog/gateway_records.h"

namespace Corvel::Data {

namespace game_info {

using Plugins::InterstitialAdPlacement;
using Plugins::RewardedPlacement;
using Shared::LEAGUE_CATEGORY;

// What the gate reads when it starts.
struct GateInput {
  LEAGUE_CATEGORY category = LEAGUE_CATEGORY::NONE;
  // Stays false for free-entry and free-roll leagues whatever the balance, so it means more than
  // being able to pay.
  bool affordable = false;
  bool takesGemFee = false;
  int32_t level = 0;
  int32_t gamesPlayed = 0;
  int32_t interstitialAdditional = 0;
  // Spin-and-go only: the league's key slot (1 the two-dollar league, 2 the five-dollar one),
  // its battle count and whether its collect advertisement is due.
  int spinGoSlot = 0;
  int32_t spinGoBattleCount = 0;
  bool spinGoNeedsAd = false;
};

GateInput ReadInput(const LeagueInfo& league) {
  Manager_Client_Info& manager = Manager_Client_Info::Instance();
  GateInput input;
  input.category = league.Category();
  input.takesGemFee = league.IsEntryFeeGem();
  input.level = manager.GetUserLevel();
  const auto& currency = manager.Info_User_Currency();
  // The currency.Get() test matters because the getters answer 0 without a record, and a league
  // with zero fees would then count as affordable.
  input.affordable = input.category != LEAGUE_CATEGORY::FREE_ENTRY &&
                     input.category != LEAGUE_CATEGORY::FREE_ROLL && currency.Get() &&
                     currency.Gem() >= league.EntryFeeGem() &&
                     league.EntryFeeCash() <= currency.Cash();
  input.interstitialAdditional = manager.UserInterstitialAdditional();
  // Without platform services the count stays 0, for which InterstitialCount gives 1.
  if (const auto services = ClientPorts::PlatformServices())
    input.gamesPlayed = services->GetGamePlayTimes();
  if (input.category == LEAGUE_CATEGORY::SPIN_N_GO) {
    Info_User_Local& keys = manager.Info_User_Local();
    input.spinGoSlot = league.Id() == Info_User_Local::RozedLeagueSpinGoTwoDollars ? 1 : 2;
    input.spinGoBattleCount = input.spinGoSlot == 1 ? keys.LeagueSpinGoBattleCountID1001016()
                                                    : keys.LeagueSpinGoBattleCountID1001017();
    input.spinGoNeedsAd = keys.NeedLeagueSpinGoCollectAd(input.spinGoSlot);
  }
  return input;
}

eng::task::Task<bool> ShowRewardedVideo(RewardedPlacement placement) {
  const auto services = ClientPorts::PlatformServices();
  // Missing services count as a video not watched, so the spin-and-go route stops there.
  if (!services) co_return false;
  co_return co_await services->ShowRewardedVideoAsync(placement);
}

// The watched collect advertisement of a spin-and-go league opens the league again.
void CollectSpinGo(int slot) {
  // Resetting the battle count to 0 takes the league out of RunGate's collect branch, so the next
  // press goes the common way. The minimum date as next open time leaves no wait. Each slot has
  // its own set of keys.
  Info_User_Local& keys = Manager_Client_Info::Instance().Info_User_Local();
  if (slot == 1) {
    keys.SetLeagueSpinGoWatchAdCountID1001016(keys.LeagueSpinGoWatchAdCountID1001016() + 1);
    keys.SetLeagueSpinGoBattleCountID1001016(0);
    keys.SetLeagueSpinGoNextOpenTimeID1001016(rt::DateTime::MinValue());
  } else {
    keys.SetLeagueSpinGoWatchAdCountID1001017(keys.LeagueSpinGoWatchAdCountID1001017() + 1);
    keys.SetLeagueSpinGoBattleCountID1001017(0);
    keys.SetLeagueSpinGoNextOpenTimeID1001017(rt::DateTime::MinValue());
  }
}

void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

// The input and callbacks are taken by value so that the coroutine frame owns them; references
// could dangle once InterstitialAdvertisement has returned during an advertisement.
eng::task::Task<void> RunGate(GateInput input, std::function<void()> clickEvent,
                              std::function<void()> spinGoClickEvent) {
  // A spin-and-go league with no battles yet skips this branch and ends in clickEvent, not
  // spinGoClickEvent.
  if (input.category == LEAGUE_CATEGORY::SPIN_N_GO && input.spinGoBattleCount >= 1) {
    // Battles were played but no advertisement is due: the press ends here and neither callback
    // runs.
    if (!input.spinGoNeedsAd) co_return;
    const bool watched = co_await ShowRewardedVideo(RewardedPlacement::LeagueSpinGoLeague);
    if (!watched) {
      eng::Log::Error("播放广告失败");
      co_return;
    }
    // The counters are reset before the callback, so the code it runs already finds the league
    // open.
    CollectSpinGo(input.spinGoSlot);
    Run(spinGoClickEvent);
    co_return;
  }
  if (input.category == LEAGUE_CATEGORY::ADS_ENTRY) {
    const bool watched = co_await ShowRewardedVideo(RewardedPlacement::enter_cash_league);
    if (!watched) eng::Log::Error("播放激励广告失败");
    Run(clickEvent);
    co_return;
  }
  // Interstitials start at level 4. A lower level, or a league that is not affordable in the sense
  // of ReadInput, goes straight to clickEvent.
  if (input.level > 3 && input.affordable) {
    const InterstitialAdPlacement placement = input.takesGemFee
                                                  ? InterstitialAdPlacement::enter_gem_league
                                                  : InterstitialAdPlacement::enter_cash_league;
    // The entry waits here until the popup closes; without a popup the task completes at once.
    co_await GameInfo::ShowEnterGameInterstitialAd(
        placement, GameInfo::InterstitialCount(input.gamesPlayed, input.interstitialAdditional));
  }
  Run(clickEvent);
}

}  // namespace game_info

GameInfo::GameInfo() {
  DetermineGameType();
  IsLive = false;
  IsRNG = false;
}

void GameInfo::DetermineGameType() {
  if (const auto parsed = GameTypeOfCode(Corvel::Util::FoundationPorts::GameCode()))
    GameType = *parsed;
}

void GameInfo::Apply(const Client::Network::Data_Gateway&) {
  IsRNG = false;
  eng::StoredSettings::Shared().SetInt(kIsRNGKey, 0);
}

void GameInfo::InterstitialAdvertisement(std::function<void()> clickEvent,
                                         std::shared_ptr<LeagueInfo> leagueInfo,
                                         std::function<void()> SpinGoclickEvent) {
  // Without a league record nothing starts, and neither callback runs.
  if (!leagueInfo || !leagueInfo->Value()) return;
  eng::task::Forget(game_info::RunGate(game_info::ReadInput(*leagueInfo), std::move(clickEvent),
                                       std::move(SpinGoclickEvent)));
}

eng::task::Task<void> GameInfo::ShowEnterGameInterstitialAd(
    Plugins::InterstitialAdPlacement placement, int32_t showRemaing) {
  const auto popup = ClientPorts::WaitingInterstitialPopup();
  if (!popup) co_return;
  co_await popup->Open(placement, showRemaing);
}

int32_t GameInfo::InterstitialCount(int32_t gamesPlayed, int32_t userInterstitialAdditional) {
  // n is the number of the game about to start. With an additional count of 2, 5 games played give
  // n = 6 and 3 interstitials, 6 give n = 7 and 1, and 7 give n = 8 and 3 again.
  const int32_t n = gamesPlayed + 1;
  if (n < 6 || n % 2 != 0) return 1;
  return 1 + userInterstitialAdditional;
}

}  // namespace Corvel::Data
