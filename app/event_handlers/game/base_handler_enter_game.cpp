/*
 * Takes a league through the steps between choosing it and playing it: permission, fee and advert
 * checks, the server request that fits its category, the reaction to a refusal and the hand-over
 * to the game context. The steps are separate coroutines that a handler strings together. A step
 * tells the next one to stop by returning false or a null answer. Client data such as currency,
 * friend battle and spin counters is read and written through Manager_Client_Info, so a step sees
 * what an earlier one stored. Popups that need a decision are awaited, while the shortage popup
 * and wallet refreshes mostly run on their own.
 */
#include "app/event_handlers/game/base_handler_enter_game.h"

#include <string>
#include <utility>

#include "appcore/location/manager_location.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/common/context_game.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"
#include "netclient/calls/test_calls.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/moneyshortage/popup_ui_common_charge.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame::Event {

namespace {

using Data::AllowLocationContentsType;
using Shared::ErrorCode;
using Shared::LEAGUE_CATEGORY;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using UIKit::Block_Indicator;
using UIKit::IndicatorOption;

// A function-local static is built on first use, so the source can be set during start-up whatever
// the order in which other globals are built. It stays empty until a source is set.
std::function<int32_t()>& SeedSource() {
  static std::function<int32_t()> source;
  return source;
}

// Null stands for a network layer that is not up. Callers turn it into a null answer or skip the
// request, so each use has to test it.
Wrapper* Server() {
  return Wrapper::IsValidInstance() ? Wrapper::Instance() : nullptr;
}

// Both codes mean the fee was not paid, and both lead to the charge popup instead of the error
// box.
bool IsShortage(ErrorCode code) {
  return code == ErrorCode::NOT_ENOUGH_ENTRY_FEE || code == ErrorCode::COULD_NOT_PAY_ENTRY_FEE;
}

// A null answer counts as a failure just like an error code, so callers can read the answer's
// fields after a true result without another null test.
template <class T>
bool Succeeded(const rt::Ref<T>& answer) {
  return answer && answer->errorCode == ErrorCode::SUCCESS;
}

// The next 08:00 UTC: today's when the hour is 7 or less, else tomorrow's.
rt::DateTime NextSpinGoOpenTime(const rt::DateTime& nowUtc) {
  // Just the hour decides: at 07:59 on the 3rd the result is 08:00 on the 3rd, while at exactly
  // 08:00 the hour is 8 and the result is 08:00 on the 4th.
  const rt::DateTime today = nowUtc.Date();
  const rt::DateTime eight = today.AddHours(8);
  return nowUtc.Hour() <= 7 ? eight : eight.AddDays(1);
}

// Opens the popup of the template path on the base layer and waits until it has closed.
eng::task::Task<void> OpenAndAwait(std::string path, UIParams params) {
  // Path and params are taken by value, so they live in this coroutine's frame and the pointer
  // handed to Add stays valid while the popup is open. Without a UI manager, a path or a popup the
  // task simply ends, and the caller cannot tell that from a popup that was closed.
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  auto* popup =
      ui && !path.empty() ? ui->Add<UIKit::UICorvelPopup>(path, eUILayer::BASE, &params) : nullptr;
  if (popup) co_await popup->Await();
}

}  // namespace

void EnterGameCore::SetTestGameSeedSource(std::function<int32_t()> source) {
  // Replaces any source set before; an empty function brings the seed back to 0.
  SeedSource() = std::move(source);
}

int32_t EnterGameCore::TestGameSeed() {
  // The source is called anew on each request, so a seed changed between two starts takes effect
  // at the next one.
  return SeedSource() ? SeedSource()() : 0;
}

Shared::GPS_CERT_LOCATION EnterGameCore::GetEnterGameGpsCertLocation(
    AllowLocationContentsType leagueContentsType) {
  // The value is a set of flags, so the order of the tests is a priority: with both CashSpinGo and
  // Cash set the answer is CASH_SPINNGO, and ENTER_LEAGUE is left for Cash without either spin
  // flag.
  const auto flags = static_cast<int32_t>(leagueContentsType);
  if (flags & static_cast<int32_t>(AllowLocationContentsType::CashSpinGo))
    return Shared::GPS_CERT_LOCATION::CASH_SPINNGO;
  if (flags & static_cast<int32_t>(AllowLocationContentsType::GemSpinGo))
    return Shared::GPS_CERT_LOCATION::GEM_SPINNGO;
  if (flags & static_cast<int32_t>(AllowLocationContentsType::Cash))
    return Shared::GPS_CERT_LOCATION::ENTER_LEAGUE;
  // Reached when none of the three flags is set. CheckContentsRestriction filters out None
  // beforehand, so this points to a contents type that has no mapping here.
  eng::Log::Error("GetEnterGameGpsCertLocation : Invalid Contents Type");
  return Shared::GPS_CERT_LOCATION::_none;
}

rt::Decimal EnterGameCore::GetCurrentRakebackAccum() {
  // Zero stands in while no rakeback record is held, so AwaitRakebackCollect then treats any
  // positive accumulation as an increase.
  const auto& rakeback = Data::Manager_Client_Info::Instance().Info_User_Rakeback();
  return rakeback && rakeback->Get() ? rakeback->Get()->accum_cur : rt::Decimal();
}

// False comes solely from a refused cash permission. A short fee does not stop the start here:
// pending league rewards are collected if they would cover it, and the server has the last word.
eng::task::Task<bool> EnterGameCore::CheckCurrency(LeagueRef leagueInfo) {
  if (leagueInfo->IsCashLeague()) {
    eng::task::Task<bool> canUse = UIKit::OutgameDriverPort::Get().CanUseCashProcess();
    if (!co_await canUse) co_return false;
  }
  if (Data::Manager_Client_Info::Instance().Info_User_Currency().HasEnoughCurrency(leagueInfo))
    co_return true;
  // A fee still short after this surfaces as the start's 607 or 608.
  eng::task::Task<bool> covered = HasEnoughLeagueReward(leagueInfo);
  if (co_await covered) {
    // The collection is awaited so that it has ended before the caller goes on to its next check.
    // Its own result is not read.
    eng::task::Task<bool> collected =
        UIKit::OutgameDriverPort::Get().TryCollectAllLeagueReward(false);
    co_await collected;
  }
  co_return true;
}

// Works out whether the fee would be covered once pending rewards were collected, without writing
// to the stored currency. With 3 cash held, a change of 2.5 and a fee of 5, the sum 5.5 is enough,
// provided the gems reach their fee too. No answer or a refused one counts as not enough.
eng::task::Task<bool> EnterGameCore::HasEnoughLeagueReward(LeagueRef leagueInfo) {
  rt::Ref<Shared::Collect> answer;
  {
    // The inner scope limits the indicator to the request, so it is gone before the sums are done.
    Block_Indicator block(IndicatorOption::Default(), "HasEnoughLeagueReward");
    if (Wrapper* server = Server()) answer = co_await server->PreCollectAll();
  }
  if (!Succeeded(answer)) co_return false;
  auto& client = Data::Manager_Client_Info::Instance();
  rt::Decimal cash = client.Info_User_Currency().Cash();
  int64_t gems = client.Info_User_Currency().Gem();
  if (answer->changedCurrency) {
    cash = cash + answer->changedCurrency->cash;
    gems += answer->changedCurrency->gem;
  }
  // In a friend battle the host pays for everyone and a guest pays nothing. A fee of 100 gems with
  // a PlayerCount of 4 needs 400 gems; the cast makes the product 64 bits wide. Cash plays no part
  // in this branch.
  if (leagueInfo->Category() == LEAGUE_CATEGORY::FRIENDS) {
    const auto& battle = client.Info_User_Friend_Battle();
    if (!battle.IsHost()) co_return true;
    co_return gems >= static_cast<int64_t>(leagueInfo->EntryFeeGem()) * battle.PlayerCount;
  }
  co_return cash >= leagueInfo->EntryFeeCash() && gems >= leagueInfo->EntryFeeGem();
}

eng::task::Task<bool> EnterGameCore::CheckCategory(
    LeagueRef leagueInfo, int64_t preShownAdsId, std::function<void(int64_t)> onFreeEntryComplete) {
  // Categories other than these two pass without an advert and without the callback, so the
  // caller's ad id keeps its starting value.
  const auto category = leagueInfo->Category();
  if (category != LEAGUE_CATEGORY::FREE_ENTRY && category != LEAGUE_CATEGORY::FREE_ROLL)
    co_return true;
  co_return co_await CanEnterFreeEntryState(std::move(leagueInfo), preShownAdsId,
                                            std::move(onFreeEntryComplete));
}

// A FREE_ROLL league goes straight to the advert. A FREE_ENTRY league first tries its free entry,
// then an advert already watched, and then asks the port for a ticket before showing one. True
// means the entry condition is met, while the ad id travels separately through the callback.
eng::task::Task<bool> EnterGameCore::CanEnterFreeEntryState(
    LeagueRef leagueInfo, int64_t preShownAdsId, std::function<void(int64_t)> onFreeEntryComplete) {
  if (leagueInfo->Category() != LEAGUE_CATEGORY::FREE_ROLL) {
    const auto& freeEntry = leagueInfo->Info_Free_Entry();
    // A free entry needs no advert, so the callback is not called and the ad id stays at the
    // caller's initial value.
    if (freeEntry && freeEntry->IsAvailableFreeEntry()) co_return true;
    if (!freeEntry || !freeEntry->IsAvailableAdsEntry()) co_return false;
    if (preShownAdsId != 0) {
      // The advert was watched before the event was raised.
      if (onFreeEntryComplete) onFreeEntryComplete(preShownAdsId);
      co_return true;
    }
    // On this path the callback is not called here but handed to the port together with the league
    // id, so an ad id can reach the caller only from there.
    eng::task::Task<bool> ticket = UIKit::OutgameDriverPort::Get().CanEnterFreeEntryLeague(
        leagueInfo->Id(), onFreeEntryComplete);
    if (!co_await ticket) {
      co_return false;
    }
  }
  const auto placement = leagueInfo->IsCashLeague() ? Plugins::RewardedPlacement::enter_cash_league
                                                    : Plugins::RewardedPlacement::enter_gem_league;
  eng::task::Task<bool> advert =
      Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(placement);
  if (co_await advert) co_return true;
  // The flag is shared between this coroutine and both callbacks, so a callback still held after
  // the popup has ended writes to live memory. The last callback to run decides, and if neither
  // runs the result is false.
  auto watched = std::make_shared<bool>(false);
  std::function<void()> onSuccess = [watched] { *watched = true; };
  std::function<void()> onFailed = [watched] { *watched = false; };
  co_await UIKit::OutgameDriverPort::Get().ShowWaitingAdPopup(
      static_cast<int32_t>(placement), std::move(onSuccess), std::move(onFailed));
  if (!*watched) eng::Log::Error("播放广告失败");
  co_return *watched;
}

// The two checks are independent: a refused cash permission does not skip the location check, and
// a later success does not turn the result back to true. Contents of type None need no location at
// all.
eng::task::Task<bool> EnterGameCore::CheckContentsRestriction(LeagueRef leagueInfo) {
  bool ok = true;
  if (leagueInfo->IsCashLeague()) ok = co_await UIKit::OutgameDriverPort::Get().CanUseCashProcess();
  const AllowLocationContentsType contents = leagueInfo->GetLocationContentsType();
  if (contents != AllowLocationContentsType::None) {
    const bool allowed =
        co_await Util::Location::Manager_Location::Instance().GetLocationAllowanceProcessAsync(
            GetEnterGameGpsCertLocation(contents), contents);
    if (!allowed) {
      // The league list is refreshed before the refusal is returned, while the wallet refresh is
      // left to finish by itself.
      co_await UIKit::OutgameDriverPort::Get().UpdateLeague();
      eng::task::Forget(UIKit::OutgameDriverPort::Get().UpdateWallet());
      ok = false;
    }
  }
  co_return ok;
}

// GameStart is the answer that matters to the caller, and null means no game was started.
// MatchInfo is filled by the default route alone, because the other requests return no separate
// match answer to it.
eng::task::Task<EnterGameCore::StartGameResult> EnterGameCore::ReqStartGame(LeagueRef leagueInfo,
                                                                            int64_t adsId,
                                                                            EntryPoint entryPoint) {
  StartGameResult result;
#if CORVEL_TEST_CALLS
  // Builds with the test calls only: a Live build has neither the seed nor the request.
  if (const int32_t seed = TestGameSeed(); seed >= 1) {
    if (Wrapper* server = Server()) result.GameStart = co_await server->TestGameStart(seed);
    co_return result;
  }
#endif
  switch (leagueInfo->Category()) {
    case LEAGUE_CATEGORY::LEAGUE_TUTORIAL:
      result.GameStart = co_await StartTutorialLeague(leagueInfo);
      break;
    case LEAGUE_CATEGORY::PRACTICE:
    case LEAGUE_CATEGORY::FRIENDS:
      result.GameStart = co_await StartGameNoMatch(leagueInfo);
      break;
    case LEAGUE_CATEGORY::FREE_ROLL:
      result.GameStart = co_await StartGameFreeRoll(leagueInfo);
      break;
    case LEAGUE_CATEGORY::FREE_ENTRY:
      result.GameStart = co_await StartGameByAds(leagueInfo, adsId);
      break;
    default:
      // Two requests in a row: matching yields the room id and the start uses it. When matching
      // returns null, both fields stay null and any reaction to its error code has already been
      // taken.
      result.MatchInfo = co_await TryMatchGame(leagueInfo, entryPoint);
      if (result.MatchInfo) result.GameStart = co_await StartGame(result.MatchInfo);
      break;
  }
  co_return result;
}

eng::task::Task<rt::Ref<Shared::MatchInfo>> EnterGameCore::TryMatchGame(LeagueRef leagueInfo,
                                                                        EntryPoint entryPoint) {
  Wrapper* server = Server();
  if (!server) co_return nullptr;
  auto answer =
      co_await server->Match(leagueInfo->GameType(), leagueInfo->Id(), leagueInfo->IsExtraCount());
  if (!answer) co_return nullptr;
  if (IsShortage(answer->errorCode)) {
    // Not awaited, so the handling can finish while the charge popup is still open. The error box
    // below, in contrast, holds the handling until it is closed.
    eng::task::Forget(ShowNotEnoughCurrencyMoveShop(leagueInfo, entryPoint));
    co_return nullptr;
  }
  if (answer->errorCode != ErrorCode::SUCCESS) {
    co_await ShowErrorBox(answer->errorCode);
    co_return nullptr;
  }
  // The two listed leagues each keep their own battle count and next opening time, advanced once
  // the match is granted and before the game start is requested. Other SPIN_N_GO leagues leave
  // both untouched.
  if (leagueInfo->Category() == LEAGUE_CATEGORY::SPIN_N_GO) {
    auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
    const rt::DateTime next = NextSpinGoOpenTime(App::Manager_Time::Instance().GetCurrentTime());
    if (leagueInfo->Id() == Data::Info_User_Local::RozedLeagueSpinGoTwoDollars) {
      local.SetLeagueSpinGoBattleCountID1001016(local.LeagueSpinGoBattleCountID1001016() + 1);
      local.SetLeagueSpinGoNextOpenTimeID1001016(next);
    } else if (leagueInfo->Id() == Data::Info_User_Local::RozedLeagueSpinGoFiveDollars) {
      local.SetLeagueSpinGoBattleCountID1001017(local.LeagueSpinGoBattleCountID1001017() + 1);
      local.SetLeagueSpinGoNextOpenTimeID1001017(next);
    }
  }
  // Applied before returning, so the client data already reflects the match when the start request
  // goes out.
  Data::Manager_Client_Info::Instance().Apply(answer);
  co_return answer;
}

// Needs a non-null match, which ReqStartGame checks before calling. The indicator lasts until the
// coroutine ends and so covers the whole request.
eng::task::Task<rt::Ref<Shared::GameStart>> EnterGameCore::StartGame(
    rt::Ref<Shared::MatchInfo> matchInfo) {
  Block_Indicator block(IndicatorOption::Default(), "StartGame");
  Wrapper* server = Server();
  if (!server) co_return nullptr;
  co_return co_await server->GameStart(matchInfo->roomId);
}

eng::task::Task<rt::Ref<Shared::GameStart>> EnterGameCore::StartTutorialLeague(
    LeagueRef leagueInfo) {
  Block_Indicator block(IndicatorOption::Default(), "StartTutorialLeague");
  Wrapper* server = Server();
  if (!server) co_return nullptr;
  // The league id is all this start needs; no room is matched first.
  co_return co_await server->TutorialGameStart(leagueInfo->Id());
}

// Serves practice games and both sides of a friend battle. The stored friend battle decides the
// side: a host opens a game for PlayerCount players, a guest joins with the stored invite code.
eng::task::Task<rt::Ref<Shared::GameStart>> EnterGameCore::StartGameNoMatch(LeagueRef leagueInfo) {
  Block_Indicator block(IndicatorOption::Default(), "StartGameNoMatch");
  Wrapper* server = Server();
  if (!server) co_return nullptr;
  if (leagueInfo->Category() == LEAGUE_CATEGORY::PRACTICE)
    co_return co_await server->PracticeGameStart(leagueInfo->Id());
  if (leagueInfo->Category() != LEAGUE_CATEGORY::FRIENDS) co_return nullptr;
  const auto& battle = Data::Manager_Client_Info::Instance().Info_User_Friend_Battle();
  if (battle.IsHost())
    co_return co_await server->FriendGameStart(leagueInfo->Id(), battle.PlayerCount);
  // A typed code is checked where it is typed and a link's where the link is read, each
  // before it is stored; what is kept here (from an older build, say) is sent only if it
  // still is a room code.
  if (!Data::Info_User_Friend_Battle::IsWellFormedInviteCode(battle.InviteCode)) {
    eng::Log::Warning(
        rt::Format("# FriendGameJoin : code of {0} characters not sent", battle.InviteCode.size()));
    co_return nullptr;
  }
  rt::NStr inviteCode(battle.InviteCode);
  auto answer = co_await server->FriendGameJoin(inviteCode);
  // The code itself stays out of the log; just the server's result is written.
  if (answer) eng::Log::Info(rt::Format("# FriendGameJoin : {0}", rt::ToString(answer->errorCode)));
  // A code the server refused is no guest's choice: the friend battle is as before the popup.
  if (answer && answer->errorCode != ErrorCode::SUCCESS)
    Data::Manager_Client_Info::Instance().Info_User_Friend_Battle() =
        Data::Info_User_Friend_Battle{};
  // A refused answer is still returned, so the start reaction can show its code. A null answer
  // leaves the friend battle as it was.
  co_return answer;
}

eng::task::Task<rt::Ref<Shared::GameStart>> EnterGameCore::StartGameFreeRoll(LeagueRef leagueInfo) {
  Block_Indicator block(IndicatorOption::Default(), "StartGameFreeRoll");
  Wrapper* server = Server();
  if (!server) co_return nullptr;
  // The advert for this category was dealt with in CanEnterFreeEntryState, and no ad id goes with
  // the request.
  co_return co_await server->FreeRollGameStart(leagueInfo->Id());
}

// Matches with the ad id as proof of entry and then starts the matched room. Unlike TryMatchGame,
// it shows the error box for every refusal, the two shortage codes included.
eng::task::Task<rt::Ref<Shared::GameStart>> EnterGameCore::StartGameByAds(LeagueRef leagueInfo,
                                                                          int64_t adsId) {
  const std::string adsSupply =
      rt::ToString(Plugins::Manager_Advertisement::instance().CurrentProvider());
  Wrapper* server = Server();
  if (!server) co_return nullptr;
  rt::Ref<Shared::MatchInfo> match;
  {
    // Scoped to the match request: an indicator living on would still be up while the error box
    // waits for the player.
    Block_Indicator block(IndicatorOption::Default(), "StartGameByAds");
    rt::NStr supply(adsSupply);
    match = co_await server->MatchByAds(leagueInfo->Id(), adsId, supply);
  }
  if (!match) co_return nullptr;
  if (match->errorCode != ErrorCode::SUCCESS) {
    co_await ShowErrorBox(match->errorCode);
    co_return nullptr;
  }
  Data::Manager_Client_Info::Instance().Apply(match);
  co_return co_await server->GameStart(match->roomId);
}

eng::task::Task<void> EnterGameCore::ShowNotEnoughCurrencyMoveShop(LeagueRef leagueInfo,
                                                                   EntryPoint entryPoint) {
  {
    // The wallet is refreshed first, so the popup opens after the balance has been asked for
    // again. The indicator ends with this scope, before the popup appears.
    Block_Indicator block(IndicatorOption::Clean(), "ShowNotEnoughCurrencyMoveShop");
    co_await UIKit::OutgameDriverPort::Get().UpdateWallet();
  }
  // A charge popup already open shows the new league instead of a second one.
  if (UIManager::IsValidInstance()) {
    if (auto* open = UIManager::Instance()->GetUIBase<MoneyShortage::Popup_UI_Common_Charge>(
            eUILayer::BASE)) {
      // Returns without waiting for that popup to close, since whoever opened it is already
      // waiting for it.
      open->Refresh(std::move(leagueInfo), Event_Enter_Game::EntryPointName(entryPoint));
      co_return;
    }
  }
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIParams params;
  params.Set("LeagueInfo", rt::Box(leagueInfo));
  params.Set("EntryPoint", rt::Box(Event_Enter_Game::EntryPointName(entryPoint)));
  // Named, not a temporary of the co_await expression (which this compiler destroys twice).
  std::string path = prefabs ? prefabs->Popup_UI_Common_Charge : std::string();
  eng::task::Task<void> shown = OpenAndAwait(std::move(path), std::move(params));
  co_await shown;
}

eng::task::Task<void> EnterGameCore::AwaitRakebackCollect(
    rt::Ref<Shared::rakeback_product> product) {
  // Opens the popup only for a real increase: 1.20 held against 1.50 in the product shows it, 1.50
  // against 1.50 does not. A null product ends the task at once.
  if (!product || !(GetCurrentRakebackAccum() < product->accum_cur)) co_return;
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  std::string path = prefabs ? prefabs->UIRakebackAccumPopup : std::string();
  eng::task::Task<void> shown = OpenAndAwait(std::move(path), UIParams());
  co_await shown;
}

eng::task::Task<void> EnterGameCore::ShowErrorBox(ErrorCode code) {
  // The league list is refreshed before the box appears; the wallet refresh runs alongside it. The
  // task ends when the player closes the box, or straight away if none could be made.
  co_await UIKit::OutgameDriverPort::Get().UpdateLeague();
  eng::task::Forget(UIKit::OutgameDriverPort::Get().UpdateWallet());
  auto box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->Result();
}

eng::task::Task<ErrorCode> EnterGameCore::BaseGameStartError(LeagueRef leagueInfo,
                                                             rt::Ref<Shared::GameStart> gameStart,
                                                             EntryPoint entryPoint) {
  // No answer gives UNKNOWN without a popup, so the caller stops before the hand-over without a
  // second message.
  if (!gameStart) co_return ErrorCode::UNKNOWN;
  const ErrorCode code = gameStart->errorCode;
  if (code == ErrorCode::SUCCESS) co_return code;
  if (IsShortage(code)) {
    // Left running so that the code is returned at once, while the other codes return only after
    // their box is closed.
    eng::task::Forget(ShowNotEnoughCurrencyMoveShop(std::move(leagueInfo), entryPoint));
  } else {
    co_await ShowErrorBox(code);
  }
  co_return code;
}

// Requires a non-null, successful start, which HandleGameStart ensures by returning early on any
// other code. The rakeback popup has to close before the match begins, and the tutorial step is
// stored before StartMatch runs.
eng::task::Task<ErrorCode> EnterGameCore::HandOver(
    LeagueRef leagueInfo, rt::Ref<Shared::GameStart> gameStart,
    rt::Ref<Shared::Result_Res_Spin_And_Go> spinAndGoResult) {
  co_await AwaitRakebackCollect(gameStart->offer_rakeback);
  auto& client = Data::Manager_Client_Info::Instance();
  client.Info_User_Tutorial().Set(gameStart->currentTutorialStep);
  const LEAGUE_CATEGORY category = leagueInfo->Category();
  Game::Context_Game::Instance().StartMatch(category, spinAndGoResult, gameStart);
  // Sent once the context has the match and not awaited, so a slow answer does not delay the game.
  if (Wrapper* server = Server()) eng::task::Forget(server->GameStartCheck(gameStart->roomId));
  Plugins::Manager_Analytics::LogEvent_GameStart(leagueInfo);
  // A free roll start adds 1 to this mission's progress; without a mission manager the step is
  // skipped and the start still succeeds.
  if (category == LEAGUE_CATEGORY::FREE_ROLL && Corvel::Manager_CashMission::IsValidInstance()) {
    Corvel::Manager_CashMission::Instance()->UpdateCashMission(
        Corvel::CashMissionType::UnlimitedNumberOfPeopleWin, 1, false);
  }
  co_return ErrorCode::SUCCESS;
}

}  // namespace Corvel::Outgame::Event
