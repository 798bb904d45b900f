/*
 * Carries the lobby's smaller steps: some queue a popup or a completion on the event manager, some
 * open a popup and wait for it, and some read the held room results to decide whether a tip, a
 * cash check or a league sweep applies. The shared state is in Manager_Client_Info and is looked
 * up again by the methods that need it. Lookups of containers, tabs and popups may give null,
 * which ends the step quietly. For the winners' tip, the room list is sorted newest first before
 * the losing run is judged, and the streak test relies on that order.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appcore/scenes/settings_outgame.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/game_room_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "outgame/tournament_flow_port.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

// The popup is not opened here: a request is put at the head of the event queue, so of two
// requests raised this way in a row the later one runs first. The detail is moved into the event
// and may be null.
void Process_Outgame::ReserveOpenLeaderboard(
    std::string roomId, bool hideCloseButton,
    rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail) {
  auto reserve = std::make_shared<Event::Popup_Reserve_Leaderboard>();
  reserve->RoomId = std::move(roomId);
  reserve->HideCloseButton = hideCloseButton;
  reserve->Detail_Game_Room_Result = std::move(gameRoomResultDetail);
  Event::Manager_Event::Instance()->RaiseEventFirst(std::move(reserve));
}

void Process_Outgame::ReserveComplete_Lobby_Multi_EventProcess(int32_t eventIndex) {
  auto complete = std::make_shared<Event::Complete_Lobby_Multi_Event>();
  complete->EventIndex = eventIndex;
  Event::Manager_Event::Instance()->RaiseEventFirst(std::move(complete));
}

// The strings are taken by value so that the coroutine keeps its own copy across the wait. An
// empty guid leaves before anything is recorded.
eng::task::Task<void> Process_Outgame::OpenReservedSpecialProductPopup(int32_t productId,
                                                                       std::string guid) {
  if (guid.empty()) co_return;
  // The product is recorded before the popup is added, so the record is already in place while the
  // popup is shown.
  LobbyEvent::Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(
      Data::LobbyEventPopupType::SpecialProduct, productId);
  UIParams params;
  params.Set("EventIndex", rt::Box(productId));
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopup>(guid, eUILayer::BASE, &params);
  if (!popup) co_return;
  co_await popup->Await();
}

// Opens only for a tour the client holds at this moment; an unknown index or an empty guid
// finishes at once without a popup.
eng::task::Task<void> Process_Outgame::OpenCorvelTourLeaderboardPopup(int32_t eventIndex,
                                                                      std::string guid) {
  const auto& tours = Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info();
  if (guid.empty() || !tours || !tours->GetData(eventIndex)) co_return;
  UIParams params;
  params.Set("EventIndex", rt::Box(eventIndex));
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopup>(guid, eUILayer::BASE, &params);
  if (!popup) co_return;
  co_await popup->Await();
}

void Process_Outgame::SendResult_Game_RoomNoticeCompleted(std::string roomId) {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  // The notice is a courtesy to the server: nothing waits for it, and without a connection
  // there is nobody to tell.
  if (!flow_steps::Connected()) {
    eng::Log::Warning("SendResult_Game_RoomNoticeCompleted: no connected game server; room " +
                      roomId + " not sent");
    return;
  }
  // Forget detaches the call: this method returns before the server answers, and the answer is
  // dropped.
  eng::task::Forget(Wrapper::Instance()->Result_Game_RoomNoticeCompleted(rt::NStr(roomId)));
}

// Does its work only while the Result tab is the current one. The pointers are then followed one
// by one, since the UI manager, the tab container, the selected tab and its scene object can each
// be absent.
void Process_Outgame::RefreshTournamentResultList() {
  if (Lobby::Bottom_Common_Menu::GetCurrentTabType() != Lobby::eLobbyTabType::Result) return;
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  auto* tabs = ui ? ui->GetUIBase<Lobby::Container_UI_Lobby_Tab>(eUILayer::BASE) : nullptr;
  Lobby::LobbyTab::ILobbyTab* selected = tabs ? tabs->CurSelectedTab() : nullptr;
  eng::SceneObject* tab = selected ? selected->Transform() : nullptr;
  if (tab) TournamentFlowPort::RefreshResultList(tab);
}

// Queues a tip for the newest finished room once the latest rooms form an untipped losing run.
// With a count of 3, the three newest rows must all pass IsConsecutiveLosses, and the event then
// carries the room id of the first of them.
void Process_Outgame::ReserveWinnersTip(
    const Shared::GameEnd& /*gameEnd: the held results decide*/) {
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  if (info.IsDashBoardLock("WINNERS_TIP")) return;
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  const int32_t count = constants ? constants->GetInt("WinnersTip_Consecutive_Losses_Count", 0) : 0;
  const auto rows = GetCompletedList_Game_Room_Result_Info();
  // The checks on the front row matter when the count is zero or less: IsConsecutiveLosses then
  // passes without looking at a row, and front() on an empty list is undefined.
  if (!IsConsecutiveLosses(count, rows) || rows.empty() || !rows.front()) return;
  auto tip = std::make_shared<Event::WinnersTip>();
  tip->RoomId = rows.front()->room_id.Value();
  Event::Manager_Event::Instance()->RaiseEvent(std::move(tip));
}

// Gives the won and lost rooms newest first, as a list of its own, so sorting it leaves the
// container's order alone. Without a container the list is empty.
std::vector<std::shared_ptr<Shared::Info_Game_Room_Result>>
Process_Outgame::GetCompletedList_Game_Room_Result_Info() {
  const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  if (!results) return {};
  auto rows = results->GetList_Game_Room_Result_InfoWinOrLose();
  // Null rows sort behind the real ones and are equal to each other, which keeps the comparison a
  // valid strict ordering. End times 10, null, 30 come out as 30, 10, null; rooms with equal end
  // times keep their order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (!a || !b) return static_cast<bool>(a);
    return a->ended_at > b->ended_at;
  });
  return rows;
}

// Expects the rows newest first. It answers false as soon as one of the first consecutiveCount
// rows is missing, null, without a status, waiting for its collect or already tipped.
bool Process_Outgame::IsConsecutiveLosses(
    int32_t consecutiveCount,
    const std::vector<std::shared_ptr<Shared::Info_Game_Room_Result>>& rows) {
  const Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  for (int32_t i = 0; i < consecutiveCount; ++i) {
    if (static_cast<std::size_t>(i) >= rows.size() || !rows[i]) return false;
    const auto& row = *rows[i];
    if (row.gameRoomStatus == Shared::GameRoomStatus::NONE ||
        row.gameRoomStatus == Shared::GameRoomStatus::COLLECT) {
      return false;
    }
    // A tipped room breaks the run, so losses are not counted twice. With a count of 3, a tip
    // saved for the newest room blocks the next one until three newer losses have pushed that room
    // out of the rows looked at.
    if (local.DidShowWinnersTip(row.room_id.Value())) return false;
  }
  return true;
}

bool Process_Outgame::ContainsCashInGameRoomReward(
    const Shared::Info_Game_Room_Result* resultInfo) {
  // Bonus and real cash are added before the comparison, so either kind alone is enough: 0 bonus
  // and 5 real counts as cash. A null result counts as none.
  return resultInfo && resultInfo->prize_bonus_cash + resultInfo->prize_real_cash > rt::Decimal(0);
}

bool Process_Outgame::ContainsCashInGameRoomReward(const std::string& roomId) {
  const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  return results && ContainsCashInGameRoomReward(results->GetData(rt::NStr(roomId)).get());
}

// Looks at every held room whatever its status and stops at the first with a cash prize.
bool Process_Outgame::ContainsCashInGameRoomReward() {
  const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  if (!results) return false;
  for (const auto& row : results->Container()) {
    if (ContainsCashInGameRoomReward(row.get())) return true;
  }
  return false;
}

// Queues one leaderboard for each mine that gained pickaxes, in the order of the list. The pairs
// (4, 2) and (5, 0) queue mine 4 only, provided it is held and not complete.
void Process_Outgame::ReserveCashMineLeaderboard(
    const rt::NList<std::tuple<int32_t, int32_t>>& mineGainPickax) {
  for (const auto& [mineIndex, gain] : mineGainPickax) {
    if (mineIndex <= 0 || gain <= 0) continue;
    // Only a mine still running has a leaderboard to show.
    const auto& mines = Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info();
    const auto mine = mines ? mines->GetData(mineIndex) : nullptr;
    if (!mine || mine->isComplete) continue;
    auto leaderboard = std::make_shared<Event::Popup_Open_Cash_Mine_Leaderboard>();
    leaderboard->MineIndex = mineIndex;
    Event::Manager_Event::Instance()->RaiseEvent(std::move(leaderboard));
  }
}

// Contains no wait, so the refresh has been called by the time the task finishes. A missing UI,
// container or League tab makes it do nothing.
eng::task::Task<void> Process_Outgame::UpdateLeague() {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  auto* tabs = ui ? ui->GetUIBase<Lobby::Container_UI_Lobby_Tab>(eUILayer::BASE) : nullptr;
  if (!tabs) co_return;
  if (auto* league =
          dynamic_cast<Lobby::League_UI_Lobby_Tab*>(tabs->FindTab(Lobby::eLobbyTabType::League))) {
    league->RefreshLeague(nullptr);
  }
}

// Answers true only after the server has accepted the sweep and the client's records follow it. An
// unreachable server, a refused cash check, a lost answer and an error code all give false, with
// nothing applied.
eng::task::Task<bool> Process_Outgame::TryCollectAllLeagueReward(bool showEffect) {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  if (!co_await flow_steps::ServerReachable("TryCollectAllLeagueReward")) co_return false;
  // A banned player is told before cash prizes are swept.
  if (ContainsCashInGameRoomReward() && !co_await Instance().CanUseCashProcess()) co_return false;
  // The rooms the sweep collects: those waiting for their collect when it is sent.
  std::vector<rt::NStr> swept;
  // The ids are copied before the request because the container may change during the wait. A room
  // that starts waiting for its collect after this point is not marked as collected below.
  if (const auto& results =
          Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info()) {
    for (const auto& row : results->Container()) {
      if (row && row->gameRoomStatus == Shared::GameRoomStatus::COLLECT)
        swept.push_back(row->room_id);
    }
  }
  rt::Ref<Shared::Collect> response;
  {
    // The indicator lives only in this block, so it is gone before an error box asks for the
    // player's input.
    UIKit::Block_Indicator indicator("TryCollectAllLeagueReward");
    response = co_await Wrapper::Instance()->CollectAll();
  }
  if (!response) co_return false;
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode,
                                                               eUILayer::SYSTEM, {}, {}, true);
    if (box) co_await box->GetResultAsync();
    co_return false;
  }
  // The held records change before the displays are notified, because the cash and gem values
  // shown below are read back from them.
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  info.Apply(response->changedCurrency);
  info.Apply(response->changedItem);
  // Collected rooms no longer wait: the next cash check does not sweep them again.
  if (const auto& results = info.Container_Game_Room_Result_Info()) {
    for (const rt::NStr& roomId : swept) results->SetCollect(roomId);
  }
  // With showEffect set, no display is touched here and the counters keep their old values after
  // this method returns.
  if (!showEffect) {
    // The displays take the changed record with the value: a counter reads its other fields.
    const auto& currency = info.Info_User_Currency();
    const rt::Box changed =
        response->changedCurrency ? rt::Box(response->changedCurrency) : rt::Box();
    UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::Cash, currency.Cash(),
                                              changed);
    // Without a currency record the gem counter is set to 0 instead of reading through a null
    // pointer.
    UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::Gem,
                                              rt::Decimal(currency.Get() ? currency.Get()->gem : 0),
                                              changed);
  }
  co_return true;
}

}  // namespace Corvel::Outgame
