/*
 * Carries a game from its start to the server's answer about its end. A start method resets the
 * old state, sets the mode and enters the game through a hook set from outside. The running game's
 * end is reserved in memory and on disk, sent through the mode, and its files are deleted once the
 * server accepts it. Such ends go out one at a time, with one slot for an end that waits. After a
 * restart, ProcContinueGame deals with a reserved end before it resumes anything. Raised events
 * are queued here until they are flushed.
 */
#include "games/session/common/context_game.h"

#include <exception>
#include <utility>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "events/queue/event_end_game.h"
#include "events/queue/manager_event.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/analytics_defines.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"

namespace Corvel::Game {

namespace {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// Callbacks set from outside, by which the context makes a game implementation, switches the lobby
// tab and enters the game. An empty one is skipped.
struct Hooks {
  Context_Game::GameImplMaker maker;
  Context_Game::LobbyTabHook lobbyTab;
  std::function<void()> enterGame;
};

Hooks& GetHooks() {
  static Hooks hooks;
  // Registered with the first use; a static reset then empties the three hooks together.
  static const bool registered = rt::StaticReset::Register([] { hooks = Hooks{}; });
  (void)registered;
  return hooks;
}

// Connected: a channel and every service client.
bool WrapperReady() {
  return Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid();
}

// The task is taken by value so that it lives in this coroutine's frame while awaited. The answer
// is stored twice, under its own type and as the common Response. A failure of the request passes
// through to whoever awaits this.
GameEndAnswer AsGameEnd(eng::task::Task<rt::Ref<Shared::GameEnd>> task) {
  ModeResponse answer;
  answer.GameEnd = co_await std::move(task);
  answer.Response = answer.GameEnd;
  co_return answer;
}

GameEndAnswer AsTutorial(eng::task::Task<rt::Ref<Shared::Complete_Res_Tutorial>> task) {
  ModeResponse answer;
  answer.TutorialComplete = co_await std::move(task);
  answer.Response = answer.TutorialComplete;
  co_return answer;
}

// Lets a mode that sends nothing still return a task its caller can await.
GameEndAnswer NoAnswer() {
  co_return ModeResponse{};
}

// The response must not be null: it is read here without a test.
void ApplyGameEnd(const rt::Ref<Shared::GameEnd>& response) {
  auto& info = Data::Manager_Client_Info::Instance();
  info.Info_User_Level().Apply(response);
  info.Info_User_Vip().Apply(response);
  info.Info_User_Tutorial().Apply(response->currentTutorialStep);
}

std::string FailureText(const std::exception_ptr& failure) {
  // An exception_ptr can only be read by throwing it again. It must not be null, and the catch-all
  // keeps foreign exception types from escaping into the logging code.
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

// Modes.

GameEndAnswer Match::ReqGameEnd(GameEndData data) {
  if (!Wrapper::IsValidInstance()) return NoAnswer();
  Wrapper& wrapper = *Wrapper::Instance();
  Param_End_Game& end = data.EndGameReserveData;
  // The league decides which service call takes the end; the arguments are the same for each. A
  // league without its own case goes through the ordinary GameEnd call.
  switch (LeagueCategory) {
    case Shared::LEAGUE_CATEGORY::LEAGUE_TUTORIAL:
      return AsGameEnd(wrapper.TutorialGameEnd(end.RoomId, end.Score, end.GameData,
                                               end.ContinueCount, end.ResultAttrs,
                                               end.MissionAttrs));
    case Shared::LEAGUE_CATEGORY::FREE_ROLL:
      return AsGameEnd(wrapper.FreeRollGameEnd(end.RoomId, end.Score, end.GameData,
                                               end.ContinueCount, end.ResultAttrs,
                                               end.MissionAttrs));
    default:
      return AsGameEnd(wrapper.GameEnd(end.RoomId, end.Score, end.GameData, end.ContinueCount,
                                       end.ResultAttrs, end.MissionAttrs));
  }
}

// A replay shows a game played before, so it has no end to report.
GameEndAnswer Replay::ReqGameEnd(GameEndData) {
  return NoAnswer();
}

std::shared_ptr<Tutorial> Tutorial::CreateTutorial(bool isHowToPlay) {
  auto mode = std::make_shared<Tutorial>();
  // Set for a how-to-play run as well: IsTutorial is then true for both kinds, and IsHowToPlay
  // marks the one whose end RequestGameEnd ignores.
  mode->IsTutorial = true;
  mode->IsHowToPlay = isHowToPlay;
  return mode;
}

GameEndAnswer Tutorial::ReqGameEnd(GameEndData data) {
  if (!Wrapper::IsValidInstance()) return NoAnswer();
  // Just the skip flag is sent; the reserved score and attributes are not part of a tutorial's
  // completion.
  return AsTutorial(Wrapper::Instance()->TutorialComplete(data.IsSkipTutorial));
}

void Info_Game_End::Reserve(const std::string& roomId, int32_t score,
                            rt::Ref<Shared::GameData> gameData, ResultAttrMap resultAttrs,
                            MissionAttrMap missionAttrs, int32_t continueCount) {
  IsSent = false;
  // Numbers the reservations, so that a finished send can tell whether the files still hold its
  // own end. If a send began with 3 and a newer end was reserved as 4, the answer to 3 leaves the
  // files alone.
  ++Serial;
  auto record = std::make_shared<Param_End_Game>();
  record->RoomId = roomId;
  record->Score = score;
  record->GameData = std::move(gameData);
  record->ResultAttrs = std::move(resultAttrs);
  record->ContinueCount = continueCount;
  record->MissionAttrs = std::move(missionAttrs);
  // Kept in memory before the file is written, so a failed write does not stop the end from being
  // sent in this run.
  EndGameData = record;
  // The end is still sent from memory, but an app closed before the answer would lose it.
  if (!File_Game_Reserve::Save(*record)) {
    eng::Log::Error("Info_Game_End.Reserve: the end of room " + roomId +
                    " could not be kept in the reserve file; it is lost if the app closes "
                    "before the server answers");
  }
}

// The context.

void Context_Game::SetGameImplMaker(GameImplMaker maker) {
  GetHooks().maker = std::move(maker);
}
void Context_Game::SetLobbyTabHook(LobbyTabHook hook) {
  GetHooks().lobbyTab = std::move(hook);
}
void Context_Game::SetEnterGameHook(std::function<void()> enterGame) {
  GetHooks().enterGame = std::move(enterGame);
}

// Gives the caller an implementation of its own; the one held by the context is not touched.
std::shared_ptr<IGameImpl> Context_Game::MakeGameImpl() {
  const GameImplMaker maker = GetHooks().maker;
  return maker ? maker() : nullptr;
}

Context_Game::Context_Game() {
  // The maker has to be set before the context is built for this to fill _gameImpl. Without an
  // implementation StartReplay fails, while the other starts still enter the game.
  if (GetHooks().maker) _gameImpl = GetHooks().maker();
}

// Empty when there is no start response, as in a tutorial or a replay. The saving methods take an
// empty room as nothing to save.
std::string Context_Game::RoomId() const {
  return _gameStart.GameStartResponse ? std::string(_gameStart.GameStartResponse->roomId)
                                      : std::string();
}

bool Context_Game::IsTutorial() const {
  auto tutorial = GetMode<Tutorial>();
  return tutorial && tutorial->IsTutorial;
}

bool Context_Game::IsEnterByGameGuide() const {
  auto tutorial = GetMode<Tutorial>();
  return tutorial && tutorial->IsHowToPlay;
}

// Not the same as IsTutorial: this is a match in the tutorial league, whose end is sent with a
// score, while IsTutorial means the Tutorial mode.
bool Context_Game::IsTutorialLeague() const {
  auto match = GetMode<Match>();
  return match && match->LeagueCategory == Shared::LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
}

std::shared_ptr<GameLogic::Common::ICorvelModule> Context_Game::GetModule() const {
  return _gameImpl ? _gameImpl->GetModule() : nullptr;
}

void Context_Game::SaveCurrentGame(const std::string& roomId) {
  if (roomId.empty()) return;
  // Held across the call: the implementation may be replaced from inside it.
  if (const auto impl = _gameImpl) impl->Save(roomId);
}

// Clears the start data, the reserved end and the accepted answer, and resets the implementation.
// The mode stays until the start method replaces it, and a send under way and its waiting slot are
// left to finish.
void Context_Game::ResetCache() {
  _gameStart = {};
  // The count of reservations goes on: an end still being sent must not take the file of a
  // game started meanwhile for its own.
  // A game started anew (even of the same room, resumed) may end again.
  const uint64_t serial = _gameEnd.Serial;
  _gameEnd = {};
  _gameEnd.Serial = serial;
  if (const auto impl = _gameImpl) impl->Reset();
}

void Context_Game::EnterGame() {
  // Copied: entering the game may replace the hook.
  const std::function<void()> enterGame = GetHooks().enterGame;
  if (enterGame) enterGame();
}

void Context_Game::SetLobbyTab(bool keepCurrentTab) {
  const LobbyTabHook hook = GetHooks().lobbyTab;
  if (hook) hook(keepCurrentTab);
}

void Context_Game::StartMatch(Shared::LEAGUE_CATEGORY category,
                              std::shared_ptr<Shared::Result_Res_Spin_And_Go> spinResult,
                              std::shared_ptr<Shared::GameStart> gameStart) {
  // The reset has to come first, as it would wipe the start response set below. RoomId reads that
  // response, so the two saves follow it, and the game is entered last, when its state is
  // complete.
  ResetCache();
  _mode = std::make_shared<Match>(category, std::move(spinResult));
  _gameStart.SetGameStartResponse(std::move(gameStart));
  const std::string roomId = RoomId();
  SaveContinueCount(roomId);
  SaveCurrentGame(roomId);
  SetLobbyTab(false);
  EnterGame();
}

// Returns false when there is no implementation or the replay data cannot be read. The earlier
// game's state is gone by then and the mode is already Replay; only entering the game is left out.
bool Context_Game::StartReplay(const Shared::GameData& data, const std::string& roomId,
                               std::shared_ptr<Shared::Detail_Game_Room_Result> resultDetail) {
  ResetCache();
  _mode = std::make_shared<Replay>(roomId, std::move(resultDetail));
  SetLobbyTab(true);
  const std::shared_ptr<IGameImpl> impl = _gameImpl;
  if (!impl) return false;
  try {
    impl->SetReplayData(data);
  } catch (const std::exception& failure) {
    eng::Log::Error(std::string("StartReplay::Deserialize Fail \n") + failure.what());
    return false;
  }
  EnterGame();
  return true;
}

void Context_Game::StartTutorial(bool isHowToPlay) {
  ResetCache();
  _mode = Tutorial::CreateTutorial(isHowToPlay);
  SetLobbyTab(false);
  EnterGame();
}

// Continue handling.

void Context_Game::SaveContinueCount(const std::string& roomId) {
  if (roomId.empty()) return;
  // A new match starts from 0 continues, so the first UpdateData_Continue for the room gives 1.
  if (!File_Game_Continue::Save(Data_Game_Continue{roomId, 0})) {
    eng::Log::Error("Context_Game.SaveContinueCount: the continue file of room " + roomId +
                    " could not be written");
  }
}

// Counts one more continue of the room: a kept count of 2 becomes 3, and with no record kept it is
// 1. The raised count is returned even if it could not be written, so the running game uses it
// anyway.
Data_Game_Continue Context_Game::UpdateData_Continue(const std::string& roomId) {
  Data_Game_Continue record{roomId, 1};
  if (auto held = File_Game_Continue::Load(roomId)) record.ContinueCount = held->ContinueCount + 1;
  if (!File_Game_Continue::Save(record)) {
    eng::Log::Error("Context_Game.UpdateData_Continue: the continue file of room " + roomId +
                    " could not be written; the next start counts from the last one kept");
  }
  return record;
}

// Cleans up after an accepted end. The reserve file matters most, because the next start would
// send what it holds; a continue file left behind is only logged. The accepted mark is deleted
// once both files are gone and is written when the reserve stays.
void Context_Game::ForgetAcceptedEnd(const std::string& roomId) {
  const bool reserveGone = File_Game_Reserve::Delete();
  const bool continueGone = File_Game_Continue::Delete();
  if (reserveGone && continueGone) {
    // A mark left behind only keeps a later reserve of the same room from being sent: told,
    // and deleted again at the next accepted end.
    if (!File_Game_Accepted::Delete()) {
      eng::Log::Error("Context_Game: the accepted mark of room " + roomId +
                      " could not be deleted");
    }
    return;
  }
  eng::Log::Error("Context_Game: the server accepted the end of room " + roomId + " but its " +
                  (reserveGone ? "continue file" : "reserve file") + " could not be deleted");
  // The reserve left behind would send that end a second time at the next start: it is marked
  // as accepted instead, and deleted again then.
  if (!reserveGone && !File_Game_Accepted::Save(roomId)) {
    eng::Log::Error("Context_Game: the accepted end of room " + roomId +
                    " could not be marked either; the next start may send it again");
  }
}

// Resumes from the local save. The start response is built here with just the room and the expiry
// date, and the implementation reads the rest in SetData_Continue. The continue count is raised
// before that read, so an attempt that fails on unreadable data is counted too and returns false.
bool Context_Game::StartContinueGame(const Shared::Game_In_Progress& progress,
                                     const rt::DateTime& expireDate) {
  ResetCache();
  _mode = std::make_shared<Match>(progress.LeagueCategory(), nullptr);
  auto start = std::make_shared<Shared::GameStart>();
  start->roomId = progress.roomId;
  start->expireDate = expireDate;
  _gameStart.SetGameStartResponse(start);
  const std::string roomId(progress.roomId);
  _gameStart.SetContinue(UpdateData_Continue(roomId).ContinueCount);
  if (const std::shared_ptr<IGameImpl> impl = _gameImpl) {
    try {
      impl->SetData_Continue(roomId);
    } catch (const std::exception& failure) {
      eng::Log::Error(std::string("StartContinueGame::Deserialize Fail \n") + failure.what());
      return false;
    }
  }
  EnterGame();
  return true;
}

// Picks how an unfinished room goes on, in this order: a reserved end is dealt with and nothing is
// resumed; local data continues the game; without a game option from the server the room is
// forfeited; otherwise the match starts from the server's data. True means a game was entered. The
// parameters are taken by value because they are read after waits.
eng::task::Task<bool> Context_Game::ProcContinueGame(Shared::Game_In_Progress progress,
                                                     Shared::GameResume resume) {
  // Re-read after every wait: the context is the process's, never this frame's.
  if (co_await Instance().IsExistReservedEndGameData(progress)) co_return false;
  Context_Game& context = Instance();
  const std::string roomId(progress.roomId);
  const std::shared_ptr<IGameImpl> impl = context._gameImpl;
  if (impl && impl->IsExistLocalData(roomId)) {
    eng::Log::Warning("IsExistLocalData == true => StartContinueGame");
    co_return context.StartContinueGame(progress, resume.expireDate);
  }
  if (!resume.gameOption) {
    eng::Log::Warning("Not Found ValidLocalData => GameEnd");
    // With neither local nor server data the room cannot be played on, so it is ended as
    // forfeited. The answer is awaited but not looked at.
    co_await context.RequestGameEnd(progress.LeagueCategory(),
                                    Param_End_Game::CreateForfeited(roomId));
    co_return false;
  }
  eng::Log::Warning("IsExistServerData == true => StartMatch");
  const Shared::TutorialStep step =
      Data::Manager_Client_Info::Instance().Info_User_Tutorial().Get();
  context.StartMatch(
      progress.LeagueCategory(), nullptr,
      std::make_shared<Shared::GameStart>(Shared::GameStart::Resumed(resume, progress, step)));
  co_return true;
}

// Game end.

void Context_Game::RequestGameEnd(int32_t score, rt::Ref<Shared::GameData> gameData,
                                  ResultAttrMap resultAttrs, MissionAttrMap missionAttrs,
                                  CompleteCallback onComplete, RecordCallback onRecord,
                                  bool isSkipTutorial, bool showGuidePopup, FailCallback onFail) {
  // Neither of these has an end for the server, so none of the callbacks is called.
  if (IsReplay() || IsEnterByGameGuide()) return;
  const std::string room = RoomId();
  // While a send is under way this is skipped; the request then waits in the slot, and
  // ReqGameEndInternal settles it if the same room is accepted.
  if (!_sending && !room.empty() && _gameEnd.Accepted && _gameEnd.AcceptedRoomId == room) {
    // The server has this room's end: a second would only be refused, or counted twice.
    eng::Log::Warning(
        "RequestGameEnd: the server accepted this room's end already; it is answered as then "
        "and not sent again");
    // Nothing was reserved for this request, so it carries 0 and not a reservation's serial.
    eng::task::Forget(
        SettleLater(PendingGameEnd{std::move(onComplete), std::move(onRecord), std::move(onFail),
                                   isSkipTutorial, showGuidePopup, room, 0},
                    *_gameEnd.Accepted));
    return;
  }
  // Reserved before looking at _sending, so the newest end is on disk even if it has to wait. The
  // send under way works on its own copy and is not changed by this.
  _gameEnd.Reserve(room, score, std::move(gameData), std::move(resultAttrs),
                   std::move(missionAttrs), _gameStart.ContinueCount);
  if (_sending) {
    // Each request hears its own answer: this end goes out once the one under way is answered.
    // An end still waiting is superseded by this newer one and told so.
    eng::Log::Warning(
        "RequestGameEnd: a game end is being sent; this one is sent after its answer");
    // The new end is in the slot before the old one's callback runs. With A being sent and B
    // waiting, a request C takes B's place and B hears onFail.
    std::optional<PendingGameEnd> superseded = std::exchange(
        _pendingEnd, PendingGameEnd{std::move(onComplete), std::move(onRecord), std::move(onFail),
                                    isSkipTutorial, showGuidePopup, RoomId(), _gameEnd.Serial});
    if (superseded && superseded->onFail) superseded->onFail();
    return;
  }
  eng::task::Forget(ReqGameEndInternal(std::move(onComplete), std::move(onRecord),
                                       std::move(onFail), isSkipTutorial, showGuidePopup));
}

eng::task::Task<void> Context_Game::ReqGameEndInternal(CompleteCallback onComplete,
                                                       RecordCallback onRecord, FailCallback onFail,
                                                       bool isSkipTutorial, bool showGuidePopup) {
  const SentGameEnd sent =
      co_await SendReservedGameEnd(std::move(onComplete), std::move(onRecord), std::move(onFail),
                                   isSkipTutorial, showGuidePopup);
  // The slot is emptied as it is read, so a request made during the next send finds it free.
  std::optional<PendingGameEnd> pending = std::exchange(Instance()._pendingEnd, std::nullopt);
  if (!pending) co_return;
  // The server has this room's end already: a second one would only be refused.
  if (sent.accepted && pending->roomId == sent.roomId) {
    SettleFromAccepted(std::move(*pending), *sent.accepted);
    co_return;
  }
  // Only the callbacks and flags come from the slot; the data sent is the newest reservation in
  // _gameEnd. This also runs when the first send failed, and it repeats until a send ends with the
  // slot empty.
  eng::task::Forget(ReqGameEndInternal(std::move(pending->onComplete), std::move(pending->onRecord),
                                       std::move(pending->onFail), pending->isSkipTutorial,
                                       pending->showGuidePopup));
}

eng::task::Task<void> Context_Game::SettleLater(PendingGameEnd pending, ModeResponse accepted) {
  // Gives way once, so the callbacks do not run inside the RequestGameEnd call that asked for
  // them.
  co_await eng::task::Yield();
  SettleFromAccepted(std::move(pending), accepted);
}

// Answers a request from an end the server took earlier. The user's data, the analytics and the
// lobby event are not touched again, since the send that was accepted handled them.
void Context_Game::SettleFromAccepted(PendingGameEnd pending, const ModeResponse& accepted) {
  Context_Game& context = Instance();
  const auto& gameEnd = accepted.GameEnd;
  // Its reservation is still the newest: it is delivered with the accepted end, and a game end
  // (not a tutorial's completion) takes the room's files with it.
  if (context._gameEnd.Serial == pending.serial) {
    context._gameEnd.IsSent = true;
    if (gameEnd) ForgetAcceptedEnd(pending.roomId);
  }
  if (pending.onComplete) pending.onComplete();
  if (gameEnd && pending.onRecord)
    pending.onRecord(Info_World_Record::From(*gameEnd), Info_Personal_Record::From(*gameEnd));
}

// Sends the newest reservation and runs the callbacks. The result names the room as soon as a send
// is tried and holds the answer only if the server accepted it, which is how the caller decides
// what to do with a waiting end.
eng::task::Task<Context_Game::SentGameEnd> Context_Game::SendReservedGameEnd(
    CompleteCallback onComplete, RecordCallback onRecord, FailCallback onFail, bool isSkipTutorial,
    bool showGuidePopup) {
  Context_Game& context = Instance();
  // Held across the wait: a game started meanwhile replaces the context's mode.
  const std::shared_ptr<IMode> mode = context._mode;
  SentGameEnd sent;
  if (!WrapperReady() || !context._gameEnd.CanSend() || !mode) {
    eng::Log::Warning("ReqGameEndInternal: not sent; the game end stays reserved");
    if (onFail) onFail();
    co_return sent;
  }
  const Client::Network::IndicatorEntry indicator(Client::Network::IndicatorOption::Clean,
                                                  "ReqGameEndInternal");
  context._gameEnd.IsSent = true;
  // Set before the wait, so that an end requested during it goes to the slot and no second send
  // starts.
  context._sending = true;
  const uint64_t sentSerial = context._gameEnd.Serial;
  sent.roomId = std::string(context._gameEnd.EndGameData->RoomId);
  // A copy, since a newer reservation may replace EndGameData before the answer comes.
  GameEndData data{*context._gameEnd.EndGameData, isSkipTutorial};
  ModeResponse response;
  std::exception_ptr failure;
  try {
    response = co_await mode->ReqGameEnd(std::move(data));
  } catch (...) {
    // Kept and handled below, so that _sending is cleared on failure as on success; left set, it
    // would hold later ends in the slot.
    failure = std::current_exception();
  }
  Context_Game& after = Instance();
  after._sending = false;
  if (failure) eng::Log::Error("ReqGameEndInternal: " + FailureText(failure));
  // The files are left as they are, so the reserved end can still be found by
  // IsExistReservedEndGameData at the next start.
  if (!response.IsSuccess()) {
    if (onFail) onFail();
    co_return sent;
  }
  sent.accepted = response;
  if (!sent.roomId.empty()) {
    // Lets RequestGameEnd answer a repeated request for this room without the server. An end
    // without a room, such as a tutorial's, cannot be matched later and is not remembered.
    Instance()._gameEnd.AcceptedRoomId = sent.roomId;
    Instance()._gameEnd.Accepted = response;
  }
  // The server has this room's end: the files say so before any callback runs, so that an
  // app that dies from here on finds nothing reserved at its next start and sends no second
  // end. A newer end reserved during the send holds the files now: it is still to be
  // delivered.
  if (response.GameEnd && !response.TutorialComplete && Instance()._gameEnd.Serial == sentSerial)
    ForgetAcceptedEnd(sent.roomId);
  eng::Log::Info("ReqGameEndInternal: the server accepted the end of room " + sent.roomId);
  // Called before the user's data is updated, whereas onRecord follows ApplyGameEnd; a callback
  // that needs the new level belongs in the latter.
  if (onComplete) onComplete();
  // A completed tutorial only moves the tutorial step: it has no records, no analytics entry and
  // no lobby event.
  if (const auto tutorial = response.TutorialComplete) {
    Data::Manager_Client_Info::Instance().Info_User_Tutorial().Apply(tutorial->currentTutorialStep);
    co_return sent;
  }
  const auto gameEnd = response.GameEnd;
  if (!gameEnd) co_return sent;
  ApplyGameEnd(gameEnd);
  if (onRecord) onRecord(Info_World_Record::From(*gameEnd), Info_Personal_Record::From(*gameEnd));
  Plugins::Manager_Analytics::LogEvent_GameEnd(*gameEnd);
  auto event = std::make_shared<Outgame::Event::Event_End_Game>();
  event->GameEnd = gameEnd;
  event->IsTutorialLeague = Instance().IsTutorialLeague();
  event->ShowGuidePopup = showGuidePopup;
  Instance().Queue(std::move(event));
  co_return sent;
}

GameEndAnswer Context_Game::RequestGameEnd(Shared::LEAGUE_CATEGORY category,
                                           Param_End_Game record) {
  // This Match dies when the function returns. That works because Match::ReqGameEnd is no
  // coroutine and reads the league before it hands back the task; made into one, it could read a
  // dead object.
  Match match(category, nullptr);
  return match.ReqGameEnd(GameEndData{std::move(record), false});
}

// True means the room's end was already reserved and has been dealt with, even if sending it again
// failed; the caller must then not resume the room. False means that no reserve for this room was
// found.
eng::task::Task<bool> Context_Game::IsExistReservedEndGameData(Shared::Game_In_Progress progress) {
  const std::string roomId(progress.roomId);
  const std::optional<Param_End_Game> reserved = File_Game_Reserve::Load(roomId);
  if (!reserved || std::string(reserved->RoomId) != roomId) co_return false;
  if (File_Game_Accepted::IsAccepted(roomId)) {
    // Accepted before, its files left behind: not sent again, and deleted again now.
    eng::Log::Warning("IsExistReservedEndGameData: the server accepted the end of room " + roomId +
                      " already; it is not sent again");
    ForgetAcceptedEnd(roomId);
    co_return true;
  }
  const ModeResponse response =
      co_await Instance().RequestGameEnd(progress.LeagueCategory(), *reserved);
  if (response.IsSuccess()) {
    ForgetAcceptedEnd(roomId);
  } else {
    // Kept for the next start, which sends it again.
    eng::Log::Error("IsExistReservedEndGameData: the end of room " + roomId +
                    " could not be sent again; it stays reserved for the next start");
  }
  co_return true;
}

// The lobby's events.

void Context_Game::Queue(std::shared_ptr<Outgame::Event::IEvent> event) {
  _gameContextEventQueue.push_back(std::move(event));
}

std::size_t Context_Game::QueuedEventCount() const {
  return _gameContextEventQueue.size();
}

void Context_Game::ReserveReplayGameEndEvent() {
  const auto replay = GetMode<Replay>();
  // The room is cleared once its event is queued, so a second call for the same replay queues
  // nothing.
  if (!replay || replay->ReplayRoomId.empty()) return;
  auto event = std::make_shared<Outgame::Event::Event_End_Game>();
  event->ReplayRoomId = replay->ReplayRoomId;
  replay->ReplayRoomId.clear();
  Queue(std::move(event));
}

// Events queued while these are raised stay for the next flush. Without an event manager the taken
// events are dropped.
void Context_Game::FlushEventQueue() {
  // Taken first: raising may queue anew.
  std::deque<std::shared_ptr<Outgame::Event::IEvent>> events;
  events.swap(_gameContextEventQueue);
  for (auto& event : events) {
    auto* manager = Outgame::Event::Manager_Event::Instance();
    if (manager) manager->RaiseEvent(std::move(event));
  }
}

void Context_Game::ShowGameEndInterstitialAd(std::function<void()> callback) {
  eng::task::Forget(ShowGameEndInterstitial(std::move(callback)));
}

// The stored play count decides: at 5 the callback runs straight away, at 6 or more the
// advertisement is awaited first.
eng::task::Task<void> Context_Game::ShowGameEndInterstitial(std::function<void()> callback) {
  const int32_t played =
      eng::StoredSettings::Shared().GetInt(Plugins::AnalyticsDefines::keyGamePlayTimes(), 0);
  if (played >= 6)
    co_await Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(
        Plugins::AdPlacement::game_end);
  if (callback) callback();
}

}  // namespace Corvel::Game
