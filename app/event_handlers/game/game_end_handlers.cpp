/*
 * Carries out the two queued events of a return to the lobby. One turns a finished game into
 * follow-up work that is raised or reserved rather than awaited; without a game record it serves a
 * replayed room at most. The other starts at most one scripted tutorial, trying the league
 * tutorial before the mission one. Every path through both coroutines marks its event complete,
 * either directly or from the tutorial's end callback, and the handler's shared pointer travels
 * along so that it is still alive then.
 */
#include "app/event_handlers/game/game_end_handlers.h"

#include <functional>
#include <string>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/tables/content_tables.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "events/queue/event_catalogue.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "lobby/lobby_menus.h"
#include "net/protocol/game_room_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/manager_local_notification.h"
#include "tournaments/leaderboard/popup_ui_leaderboard.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/top_common_menu.h"

namespace Corvel::Outgame::Event {

namespace {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// Opens the lobby-event guide on the base layer; one creator serves every guide event.
eng::ObjPtr<UIKit::UICorvelPopup> OpenLobbyEventGuide() {
  // The prefab paths or the UI manager may be absent, and then no popup is opened and the result
  // is null.
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  return eng::ObjPtr<UIKit::UICorvelPopup>(
      ui->Add<UIKit::UICorvelPopup>(prefabs->Popup_UI_Lobby_Event_Guide));
}

// Cancels the scheduled game-result reminder of this game, when there is one.
void CancelGameResultReminder() {
  const auto& notifications = Data::Manager_Table_Data::Instance().Container_Local_Notification();
  if (!notifications) return;
  const auto record = notifications->GetRandomNotificationData(
      Data::Data_Local_Notification::eNotificationType::GameResult,
      Util::FoundationPorts::GameCode());
  if (!record) return;
  auto& local = Plugins::Manager_Local_Notification::Instance();
  // The notification type itself serves as the id, so the cancel goes by type and not by room.
  const auto id = static_cast<int32_t>(record->NotificationType);
  if (local.IsInitialized() && local.ContainNotification(id)) local.CancelNotification(id);
}

// Gives the tutorial number stored under the key in the constant table, or 0 when the table is not
// loaded.
int32_t TutorialIndex(const char* key) {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return constants ? constants->GetInt(key, 0) : 0;
}

}  // namespace

// An event without a game record gets no leaderboard, so a true result also tells the caller that
// GameEnd can be dereferenced. The record keeps its category as a plain integer, hence the cast.
bool Handler_Event_End_Game::ShowLeaderBoard(const Event_End_Game& endGameEvent) {
  return endGameEvent.GameEnd &&
         endGameEvent.GameEnd->category != static_cast<int32_t>(Shared::LEAGUE_CATEGORY::PRACTICE);
}

// The event's flag counts only together with a leaderboard: a practice game with ShowGuidePopup
// set still opens no guide.
bool Handler_Event_End_Game::ShowGuidePopup(const Event_End_Game& endGameEvent) {
  return ShowLeaderBoard(endGameEvent) && endGameEvent.ShowGuidePopup;
}

// The coroutine is static and gets the handler as a shared pointer, which needs the handler itself
// to be owned by one; the factories below see to that with make_shared.
void Handler_Event_End_Game::Handle(const std::shared_ptr<Event_End_Game>& target) {
  RunHandleAsync(
      target,
      HandleAsync(std::static_pointer_cast<Handler_Event_End_Game>(shared_from_this()), target));
}

eng::task::Task<void> Handler_Event_End_Game::HandleAsync(
    std::shared_ptr<Handler_Event_End_Game> self, std::shared_ptr<Event_End_Game> target) {
  auto* events = Manager_Event::Instance();
  auto& outgame = UIKit::OutgameDriverPort::Get();
  const std::shared_ptr<Shared::GameEnd> gameEnd = target->GameEnd;
  if (!gameEnd) {
    // Back from a replay: its room's leaderboard, then the collection without a level.
    if (!target->ReplayRoomId.empty()) {
      events->RaiseEventFirst(std::make_shared<Exp_Collect_Game>());
      UIKit::OutgameDriverPort::Get().ReserveOpenLeaderboard(target->ReplayRoomId, false, nullptr);
    }
    // With neither a game record nor a replay room the event completes without raising anything.
    self->SetComplete(target);
    co_return;
  }
  // From here on gameEnd is known to be set, so the dereferences below need no check.
  CancelGameResultReminder();
  outgame.SendResult_Game_RoomNoticeCompleted(gameEnd->roomId.Value());
  auto collect = std::make_shared<Exp_Collect_Game>();
  collect->Info_Game_EndLevel = gameEnd->changedLevel;
  events->RaiseEventFirst(collect);
  // A practice game skips the leaderboard and the winners' tip, while its level collection above
  // and the cash-mine step below still run.
  if (ShowLeaderBoard(*target)) {
    Corvel::UI::Popup::Popup_UI_Leaderboard::NoteGameEnd(gameEnd);
    // The room id stays empty because the record is passed instead; the replay path above does the
    // reverse. The flag in the middle is true for a tutorial game.
    UIKit::OutgameDriverPort::Get().ReserveOpenLeaderboard(
        "", gameEnd->tutorialType != Shared::TUTORIAL_TYPE::NONE, gameEnd);
    outgame.ReserveWinnersTip(*gameEnd);
  }
  if (ShowGuidePopup(*target)) {
    auto guide = std::make_shared<Event_Open_Popup>();
    // Only the function's address is stored, so the prefabs and the UI manager are looked up when
    // the creator is called, not now.
    guide->Creator = &OpenLobbyEventGuide;
    events->RaiseEventFirst(guide);
  }
  outgame.ReserveCashMineLeaderboard(gameEnd->mineGainPickax);
  self->SetComplete(target);
}

void Handler_Event_Enter_Lobby::Handle(const std::shared_ptr<Event_Enter_Lobby>& target) {
  RunHandleAsync(
      target,
      HandleAsync(std::static_pointer_cast<Handler_Event_Enter_Lobby>(shared_from_this()), target));
}

eng::task::Task<void> Handler_Event_Enter_Lobby::EndMissionTutorial(
    Shared::TutorialStep tutorialStep) {
  Wrapper* wrapper = Wrapper::IsValidInstance() ? Wrapper::Instance() : nullptr;
  if (!wrapper) co_return;
  // The step stored is the one in the server's answer, not the one asked for. A null or refused
  // answer leaves the player's step as it was.
  auto response = co_await wrapper->UpdateTutorialStep(tutorialStep);
  if (response && response->errorCode == Shared::ErrorCode::SUCCESS) {
    Data::Manager_Client_Info::Instance().Info_User_Tutorial().Set(response->currentTutorialStep);
  }
}

eng::task::Task<void> Handler_Event_Enter_Lobby::HandleAsync(
    std::shared_ptr<Handler_Event_Enter_Lobby> self, std::shared_ptr<Event_Enter_Lobby> target) {
  auto& client = Data::Manager_Client_Info::Instance();
  const auto& tutorial = client.Info_User_Tutorial();
  // The league tutorial is tested first and returns, so a player who qualifies for both gets just
  // this one from the event.
  if (tutorial.CanLobbyTutorial()) {
    const auto& leagues = client.LeagueContainer();
    const auto tutorialLeague = leagues ? leagues->GetLobbyTutorialLeagueInfo() : nullptr;
    // The id is worked out now and captured by value, because the callback runs after this
    // coroutine has returned. It is 0 when there is no league container or no tutorial league.
    const int32_t leagueId = tutorialLeague ? tutorialLeague->Id() : 0;
    auto* tutorials = Data::Manager_Tutorial::Instance();
    if (!tutorials) {
      self->SetComplete(target);
      co_return;
    }
    // Finished or skipped, the tutorial ends by entering its league.
    tutorials->StartTutorial(TutorialIndex(Data::Info_User_Tutorial::TutorialIndex_League),
                             [self, target, leagueId](bool) {
                               auto enter = std::make_shared<Event_Enter_Game>();
                               enter->LeagueId = leagueId;
                               // The manager is checked again because it may have gone by the time
                               // the tutorial ends.
                               if (Manager_Event::IsValidInstance())
                                 Manager_Event::Instance()->RaiseEvent(enter);
                               self->SetComplete(target);
                             });
    // The coroutine ends here but the event stays open until the callback above completes it.
    co_return;
  }
  if (!tutorial.CanMissionTutorial()) {
    self->SetComplete(target);
    co_return;
  }
  // Once this flag is set the panel step is skipped and the mission tutorial starts directly.
  if (!client.Info_User_Local().IsFirstOpenwithDrawPanel()) {
    UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
    auto* topMenu = ui ? ui->GetUIBase<UI::Top_Common_Menu>(eUILayer::BASE) : nullptr;
    // Only a shown top menu can lead the player to close the withdraw panel; without one
    // nothing on screen would end the wait.
    if (topMenu) {
      // The wallet refresh is not awaited, so the panel does not wait for the server.
      eng::task::Forget(UIKit::OutgameDriverPort::Get().UpdateWallet());
      topMenu->SetwithDrawPanel();
      // Each poll reads the flag afresh from the client data; the wait ends when it turns true.
      std::function<bool()> closedOnce = [] {
        return Data::Manager_Client_Info::Instance().Info_User_Local().IsFirstOpenwithDrawPanel();
      };
      co_await eng::task::WaitUntil(closedOnce);
    }
  }
  auto* tutorials = Data::Manager_Tutorial::Instance();
  if (!tutorials) {
    self->SetComplete(target);
    co_return;
  }
  tutorials->StartTutorial(
      TutorialIndex(Data::Info_User_Tutorial::TutorialIndex_Mission), [self, target](bool) {
        // The event completes first and the step is reported afterwards without waiting, so a slow
        // answer does not delay the completion.
        self->SetComplete(target);
        eng::task::Forget(EndMissionTutorial(Shared::TutorialStep::MISSION_TAB_TUTORIAL));
      });
}

void RegisterGameEndHandlers() {
  Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Event_End_Game",
                                      [] { return std::make_shared<Handler_Event_End_Game>(); });
  Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Event_Enter_Lobby",
                                      [] { return std::make_shared<Handler_Event_Enter_Lobby>(); });
}

}  // namespace Corvel::Outgame::Event
