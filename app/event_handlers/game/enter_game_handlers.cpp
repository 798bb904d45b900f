/*
 * Runs the three events by which a player gets into a game: entering a chosen league, quick
 * starting into a given room and following an invite link. The first two check the league, request
 * a start and pass the answer to the shared HandleGameStart. The invite handler starts nothing
 * itself: it stores the guest's codes and raises an enter-game event for the friends league. Each
 * coroutine receives its handler as a shared pointer, which keeps it alive across suspensions, and
 * every return path completes the event.
 */
#include "app/event_handlers/game/enter_game_handlers.h"

#include <functional>
#include <utility>

#include "appcore/services/manager_time.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/manager_advertisement.h"
#include "services/plugins/invite_game_link.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::Outgame::Event {

namespace {

using Shared::ErrorCode;
using Shared::LEAGUE_CATEGORY;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// With no server the quick start's answers stay null, and it reports UNKNOWN to its callback.
Wrapper* QuickStartServer() {
  return Wrapper::IsValidInstance() ? Wrapper::Instance() : nullptr;
}

// Keeps the ad id the category check hands on.
std::function<void(int64_t)> KeepAdsId(const std::shared_ptr<int64_t>& kept) {
  // The lambda holds a share of the target, so it may be called even after the coroutine that made
  // it has ended. Callers read the value only once the category check has returned.
  return [kept](int64_t adsId) { *kept = adsId; };
}

// The quick start's reaction to its start answer.
eng::task::Task<ErrorCode> QuickStartError(EnterGameCore::LeagueRef leagueInfo,
                                           rt::Ref<Shared::GameStart> gameStart) {
  // Differs from BaseGameStartError in that some refusals show nothing, because the code goes back
  // through the event's callback. No answer gives UNKNOWN, also without a message.
  if (!gameStart) co_return ErrorCode::UNKNOWN;
  const ErrorCode code = gameStart->errorCode;
  switch (code) {
    case ErrorCode::SUCCESS:
    case ErrorCode::NOT_FOUND_ROOM:
    case ErrorCode::ALREADY_IN_THIS_ROOM:
    case ErrorCode::FAILED_TO_ENTER_ROOM_ROLLBACK:
      // The quick matching moves on to its next room.
      co_return code;
    case ErrorCode::NOT_ENOUGH_ENTRY_FEE:
    case ErrorCode::COULD_NOT_PAY_ENTRY_FEE:
      // Not awaited: the event completes and its callback runs while the charge popup may still be
      // open.
      eng::task::Forget(EnterGameCore::ShowNotEnoughCurrencyMoveShop(
          std::move(leagueInfo), Event_Enter_Game::EntryPoint::QuickStart));
      co_return code;
    case ErrorCode::OUT_OF_RANGE_ENTER_ROOM_ELO: {
      // This refusal has its own text and skips the league and wallet refreshes of ShowErrorBox.
      // It is awaited, so the callback hears of the code after the box has closed.
      auto box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(
          std::string("lobby_league_MatchingGuide_Fail"), std::string(), eUILayer::SYSTEM, {}, {},
          true);
      if (box) co_await box->Result();
      co_return code;
    }
    default:
      co_await EnterGameCore::ShowErrorBox(code);
      co_return code;
  }
}

}  // namespace

// Enter game.

void Handler_Event_Enter_Game::Handle(const std::shared_ptr<Event_Enter_Game>& target) {
  // The cast shared pointer is what keeps this handler alive while the coroutine is suspended; a
  // bare this would not.
  RunHandleAsync(
      target,
      HandleAsync(std::static_pointer_cast<Handler_Event_Enter_Game>(shared_from_this()), target));
}

// Checks the category and then the restrictions before it sends the request. The currency is not
// checked beforehand, so a short fee shows up as an error code of the match or start answer.
eng::task::Task<void> Handler_Event_Enter_Game::HandleAsync(
    std::shared_ptr<Handler_Event_Enter_Game> self, std::shared_ptr<Event_Enter_Game> target) {
  // Stored first because HandleGameStartError reads it later, when a shortage popup has to name
  // where the player came from.
  self->SetEntryPoint(target->Entry);
  const LeagueRef leagueInfo = Data::Helper_League_Info::GetLeagueInfo(target->LeagueId);
  if (!leagueInfo) {
    auto box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(ErrorCode::NOT_FOUND_LEAGUE,
                                                              eUILayer::SYSTEM, {}, {}, true);
    if (box) co_await box->Result();
    self->SetComplete(target);
    co_return;
  }
  auto adsId = std::make_shared<int64_t>(0);
  // The 0 says that no advert was watched beforehand, so the check shows one where the league
  // needs it. The id also stays 0 when the callback is not called.
  eng::task::Task<bool> category = CheckCategory(leagueInfo, 0, KeepAdsId(adsId));
  if (!co_await category) {
    self->SetComplete(target);
    co_return;
  }
  eng::task::Task<bool> restriction = CheckContentsRestriction(leagueInfo);
  if (!co_await restriction) {
    self->SetComplete(target);
    co_return;
  }
  const StartGameResult result =
      co_await ReqStartGame(leagueInfo, *adsId, self->CurrentEntryPoint());
  // Null means no game was started, and the event just completes.
  if (result.GameStart) {
    rt::Ref<Shared::Result_Res_Spin_And_Go> spinAndGo;
    // The match answer carries the spin result as a field, while the hand-over takes the type that
    // the quick start gets from its own request. A wrapper with this one field filled bridges the
    // two.
    if (result.MatchInfo && result.MatchInfo->spinAndGoResult) {
      spinAndGo = std::make_shared<Shared::Result_Res_Spin_And_Go>();
      spinAndGo->spinAndGoResult = result.MatchInfo->spinAndGoResult;
    }
    // The returned code is not needed, since the reaction to an error has been shown by the time
    // this returns.
    co_await HandleGameStart(self, leagueInfo, result.GameStart, spinAndGo);
  }
  self->SetComplete(target);
}

// Quick start.

void Handler_Game_Quick_Start::Handle(const std::shared_ptr<Game_Quick_Start>& target) {
  RunHandleAsync(
      target,
      HandleAsync(std::static_pointer_cast<Handler_Game_Quick_Start>(shared_from_this()), target));
}

// Runs the three checks in order and stops at the first failure, which names its own HandleResult.
// The currency comes first, so no advert is shown to a player whose cash permission is refused.
eng::task::Task<Handler_Game_Quick_Start::HandleCommonResult>
Handler_Game_Quick_Start::HandleCommon(LeagueRef leagueInfo,
                                       std::shared_ptr<Game_Quick_Start> target) {
  eng::task::Task<bool> currency = CheckCurrency(leagueInfo);
  if (!co_await currency) co_return HandleCommonResult{false, 0, HandleResult::CheckCurrencyFailed};
  auto adsId = std::make_shared<int64_t>(0);
  // An advert watched earlier enters here: where the check accepts a PreShownAdsId of 42, it hands
  // 42 to the callback and the result carries it on without a second advert.
  eng::task::Task<bool> category =
      CheckCategory(leagueInfo, target->PreShownAdsId, KeepAdsId(adsId));
  if (!co_await category) {
    co_return HandleCommonResult{false, *adsId, HandleResult::CheckCategoryFailed};
  }
  eng::task::Task<bool> restriction = CheckContentsRestriction(leagueInfo);
  if (!co_await restriction) {
    co_return HandleCommonResult{false, *adsId, HandleResult::CheckRestrictionFailed};
  }
  co_return HandleCommonResult{true, *adsId, HandleResult::None};
}

eng::task::Task<Shared::ErrorCode> Handler_Game_Quick_Start::HandleGameStartError(
    LeagueRef leagueInfo, rt::Ref<Shared::GameStart> gameStart) {
  // Not a coroutine itself: it passes on the task of a free function that owns its arguments, so
  // nothing in that task depends on this handler.
  return QuickStartError(std::move(leagueInfo), std::move(gameStart));
}

// Each way out goes through HandleComplate, so the raiser is told the outcome in every case.
eng::task::Task<void> Handler_Game_Quick_Start::HandleAsync(
    std::shared_ptr<Handler_Game_Quick_Start> self, std::shared_ptr<Game_Quick_Start> target) {
  self->SetEntryPoint(EntryPoint::QuickStart);
  // The event brings a league record rather than an id, and the info is built from it with the
  // current time. Without a record the outcome is CheckCategoryFailed.
  const LeagueRef leagueInfo =
      target->League
          ? Data::LeagueInfo::Create(target->League, App::Manager_Time::Instance().GetCurrentTime())
          : nullptr;
  if (!leagueInfo) {
    self->HandleComplate(target, HandleResult::CheckCategoryFailed, ErrorCode::UNKNOWN, 0);
    co_return;
  }
  const HandleCommonResult checks = co_await HandleCommon(leagueInfo, target);
  if (!checks.Result) {
    self->HandleComplate(target, checks.HandleResult, ErrorCode::UNKNOWN, 0);
    co_return;
  }
  const int64_t shownAdsId = checks.AdsId;
  Wrapper* server = QuickStartServer();
  rt::Ref<Shared::Result_Res_Spin_And_Go> spinAndGo;
  // The room is already chosen, so there is no match answer to take the spin result from. It is
  // fetched by room id before the start, and a failure here ends the handling before any start
  // request.
  if (leagueInfo->Category() == LEAGUE_CATEGORY::SPIN_N_GO) {
    rt::Ref<Shared::Result_Res_Spin_And_Go> answer;
    rt::NStr roomId(target->RoomId);
    if (server) answer = co_await server->GetLeagueResult_Spin_And_Go(roomId);
    if (!answer || answer->errorCode != ErrorCode::SUCCESS) {
      // No answer at all counts as unknown: the matching tries its next room.
      self->HandleComplate(target, HandleResult::ReqSpinAndGoFailed,
                           answer ? answer->errorCode : ErrorCode::UNKNOWN, 0);
      co_return;
    }
    spinAndGo = answer;
  }
  rt::Ref<Shared::GameStart> gameStart;
  rt::NStr room(target->RoomId);
  // A FREE_ENTRY start sends the ad id and the provider's name with the room; other categories
  // send the room alone. Without a server neither branch runs and the answer stays null.
  if (server && leagueInfo->Category() == LEAGUE_CATEGORY::FREE_ENTRY) {
    rt::NStr adsSupply(rt::ToString(Plugins::Manager_Advertisement::instance().CurrentProvider()));
    gameStart = co_await server->GameQuickStartByAds(room, shownAdsId, adsSupply);
  } else if (server) {
    gameStart = co_await server->GameQuickStart(room);
  }
  if (!gameStart) {
    // No answer: the network layer has reported it; the matching returns to waiting.
    self->HandleComplate(target, HandleResult::ReqGameStartFailed, ErrorCode::UNKNOWN, shownAdsId);
    co_return;
  }
  const ErrorCode code = co_await HandleGameStart(self, leagueInfo, gameStart, spinAndGo);
  // Success reports an ad id of 0. A failed start returns the id, so a later quick start can carry
  // it as PreShownAdsId.
  if (code == ErrorCode::SUCCESS) {
    self->HandleComplate(target, HandleResult::Success, ErrorCode::SUCCESS, 0);
  } else {
    self->HandleComplate(target, HandleResult::ReqGameStartFailed, code, shownAdsId);
  }
}

void Handler_Game_Quick_Start::HandleComplate(const std::shared_ptr<Game_Quick_Start>& target,
                                              HandleResult success, Shared::ErrorCode errorCode,
                                              int64_t adsId) {
  // Completing first matters because the callback may raise the next quick start at once. The
  // callback is then copied, so the callable stays alive even if the call replaces the event's
  // own.
  SetComplete(target);
  // After the completion: a quick start raised from the callback is accepted.
  std::function<void(Game_Quick_Start::CallbackParam)> callback = target->CompleteCallback;
  if (callback) callback(Game_Quick_Start::CallbackParam{success, errorCode, adsId});
}

// Invited room.

bool Handler_Room_Enter_Invited::IsValidInviteCode(const std::string& inviteCode,
                                                   const std::string& myInviteCode) {
  // The codes are the players': only whether the link's is given and one's own is logged.
  const bool valid = !inviteCode.empty() && inviteCode != myInviteCode;
  // Three outcomes: an empty code logs "none", a code equal to the player's logs "one's own", and
  // any other logs "another's". Only the last is valid.
  eng::Log::Info(std::string("# inviteCode : ") +
                 (inviteCode.empty() ? "none" : (valid ? "another's" : "one's own")));
  return valid;
}

void Handler_Room_Enter_Invited::Handle(const std::shared_ptr<Room_Enter_Invited>& target) {
  RunHandleAsync(
      target, HandleAsync(std::static_pointer_cast<Handler_Room_Enter_Invited>(shared_from_this()),
                          target));
}

// Leaves at the first test that fails: a refused link, a link already visited, an unusable invite
// code or no friends league. Only past all of them is the guest choice stored and the enter event
// raised.
eng::task::Task<void> Handler_Room_Enter_Invited::HandleAsync(
    std::shared_ptr<Handler_Room_Enter_Invited> self, std::shared_ptr<Room_Enter_Invited> target) {
  const Plugins::Deeplink::InviteGameLink link =
      co_await Plugins::Deeplink::InviteGameLink::GetData();
  // A link with a field that is no well-formed value reaches nothing: not the log, the
  // visited codes, the guest choice or the server.
  if (link.Refused) {
    // Not awaited, so the event completes while the box is still open.
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(InvalidLinkCodeTextKey);
    self->SetComplete(target);
    co_return;
  }
  // Code and path together identify a visit: code "A1" with path "room" gives "A1_room", so the
  // same code with another path counts as a new visit.
  const std::string visit = link.Code + "_" + link.Path;
  // The room code is the inviter's and is never logged: only the fields' lengths are.
  eng::Log::Info("# Room_Enter_Invited HandleAsync : code of " + std::to_string(link.Code.size()) +
                 " characters, path of " + std::to_string(link.Path.size()) + " characters");
  auto& client = Data::Manager_Client_Info::Instance();
  auto& runtime = client.Info_Runtime_Static();
  // A link already followed ends here without a message. The mark is set only near the end, so a
  // link turned away by the tests in between can be tried again.
  if (!runtime.CanVisitDeepLinkCode(link.Key(), visit)) {
    self->SetComplete(target);
    co_return;
  }
  eng::Log::Info("# CanVisitDeepLinkCode");
  if (!IsValidInviteCode(link.Code, client.Info_User_Lobby().InviteCode())) {
    self->SetComplete(target);
    co_return;
  }
  eng::Log::Info("# Enter Invited Room");
  const auto& leagues = client.LeagueContainer();
  // A null container and a container without a friends league both end the handling quietly.
  const auto friendsLeague = leagues ? leagues->GetFriendLeagueInfo() : nullptr;
  if (!friendsLeague) {
    self->SetComplete(target);
    co_return;
  }
  eng::Log::Info(rt::Format("# Join League Info : {0}", friendsLeague->Id()));
  // Has to come before the event is raised, because StartGameNoMatch reads the invite code from
  // this stored friend battle.
  client.Info_User_Friend_Battle().SetGuestInfo(link.Code, link.Path);
  auto enter = std::make_shared<Event_Enter_Game>();
  enter->LeagueId = friendsLeague->Id();
  // The enter event passes through the category and restriction checks of Handler_Event_Enter_Game
  // like any other entry.
  enter->Entry = Event_Enter_Game::EntryPoint::InvitedRoom;
  Manager_Event::Instance()->RaiseEvent(enter);
  // Marks the link as visited once the event is raised, without waiting to learn whether the start
  // succeeds.
  runtime.VisitDeepLinkCode(link.Key(), visit);
  self->SetComplete(target);
}

void RegisterEnterGameHandlers() {
  // The handlers are registered by class name with a factory. It has to create them with shared
  // ownership, because Handle calls shared_from_this.
  Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Event_Enter_Game",
                                      [] { return std::make_shared<Handler_Event_Enter_Game>(); });
  Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Game_Quick_Start",
                                      [] { return std::make_shared<Handler_Game_Quick_Start>(); });
  Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Room_Enter_Invited", [] {
    return std::make_shared<Handler_Room_Enter_Invited>();
  });
}

}  // namespace Corvel::Outgame::Event
