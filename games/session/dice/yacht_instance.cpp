/*
 * Runs a five-dice session from the context's mode to the return to the lobby. Build makes the
 * rules and wires them to the router, the event executer, the continue object and the dice engine;
 * Update then feeds the rules fixed ticks. Rule events come back through the executer, which opens
 * the score popup, and the popup's buttons lead to OnEndGame or ReGame. The rules, their cache and
 * the timer are shared by these paths, and a null YachtGame marks a session that no longer plays.
 */
#include "games/session/dice/yacht_instance.h"

#include <algorithm>

#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/util/foundation_ports.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/context_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/dice/yacht_event_executer.h"
#include "games/session/dice/yacht_save_game_data.h"
#include "services/manager_advertisement.h"
#include "services/manager_local_notification.h"

namespace Corvel::Game::Yacht {

namespace Ya = ::Corvel::GameLogic::Yacht;
using Rollmere::Logic_Roll_Mere_Game;
using Rollmere::Manager_Roll_Mere_UI;

namespace {

// The dice engine's log input: the instance while it lives.
class InstanceLogInput final : public YachtInstance::LogInput {
 public:
  explicit InstanceLogInput(eng::ObjPtr<YachtInstance> instance) : _instance(std::move(instance)) {}
  void AddLog(std::shared_ptr<Ya::Base_Game_Log> log) override {
    if (YachtInstance* instance = _instance.Get()) instance->AddLog(std::move(log));
  }

 private:
  eng::ObjPtr<YachtInstance> _instance;
};

// The continue object's game: the instance while it lives.
class InstanceContinue final : public IContinueGame {
 public:
  explicit InstanceContinue(eng::ObjPtr<YachtInstance> instance) : _instance(std::move(instance)) {}
  void SaveGame() override {
    if (YachtInstance* instance = _instance.Get()) instance->SaveGame();
  }
  void Pause() override {
    if (YachtInstance* instance = _instance.Get()) instance->Pause();
  }
  void Resume() override {
    if (YachtInstance* instance = _instance.Get()) instance->Resume();
  }
  void TimeOut() override {
    if (YachtInstance* instance = _instance.Get()) instance->TimeOut();
  }
  void Focus() override {
    if (YachtInstance* instance = _instance.Get()) instance->Focus();
  }
  void OnHasFocus(bool hasFocus) override {
    if (YachtInstance* instance = _instance.Get()) instance->OnHasFocus(hasFocus);
  }

 private:
  eng::ObjPtr<YachtInstance> _instance;
};

// Looked up at each use and possibly null, so callers check it before use.
Logic_Roll_Mere_Game* Driver() {
  return Logic_Roll_Mere_Game::instance().Get();
}

// Both hooks look the screens up when called, so they hold no pointer to them; without screens
// nothing is shown and the open popup reads as null.
void InstallPausePopup(Object_Continue_Game& continueObject) {
  continueObject.showPausePopup = [](const rt::DateTime& expireDate,
                                     Popup_Continue_Game::IListener* listener) {
    if (auto ui = Manager_Roll_Mere_UI::gameInstance())
      ui->ShowContinueGamePopupController(expireDate, listener);
  };
  continueObject.openPausePopup = []() -> Popup_Continue_Game* {
    auto ui = Manager_Roll_Mere_UI::gameInstance();
    return ui ? ui->continueGamePopupController() : nullptr;
  };
}

}  // namespace

// Build runs last because it asks the host for the held data, the initial data and the timer.
YachtInstance* YachtInstance::Create(Assets assets, std::shared_ptr<IYachtInstanceHost> host) {
  auto* instance = eng::SceneObject::Create("YachtInstance")->AddComponent<YachtInstance>();
  instance->_assets = std::move(assets);
  instance->_host = std::move(host);
  instance->Build();
  return instance;
}

void YachtInstance::Build() {
  const eng::ObjPtr<YachtInstance> self(this);
  _logInput = std::make_shared<InstanceLogInput>(self);
  _continue = std::make_shared<InstanceContinue>(self);
  YachtEventRouter = std::make_shared<GameLogic::Router_Game_Event>();
  Data_Initialize = nullptr;

  Context_Game& context = Context_Game::Instance();
  const std::shared_ptr<Ya::GameData> held = _host ? _host->HeldGameData() : nullptr;
  _isTutorial = context.IsTutorial();
  _isReplay = context.IsReplay();
  _isTutorialLeague = context.IsTutorialLeague();
  // The continue flag of held data counts only outside a tutorial; both uses below test for that.
  const bool isContinue = held && held->IsContinue;

  // A replay or a continued match reuses its stored initial data. Only a new ordinary match raises
  // the battle count, so a match resumed from a save is not counted twice.
  if (_isReplay && held) {
    Data_Initialize = held->Data_Initialize;
  } else if (isContinue && !_isTutorial) {
    Data_Initialize = held->Data_Initialize;
  } else if (!_isTutorial && !_isTutorialLeague && !_isReplay) {
    if (Mini_Game_Popup_Manager* popups = Mini_Game_Popup_Manager::Instance())
      popups->AddCurrentBattleCount();
  }
  if (!Data_Initialize && _host) Data_Initialize = _host->CreateData_Initialize();
  // From here on Data_Initialize is not null; the replay branch reads ReplayTimeMs from it
  // unchecked.
  if (!Data_Initialize) Data_Initialize = std::make_shared<Ya::Data_Initialize>();

  if (_isReplay) {
    YachtGame = std::make_shared<GameLogic::YachtGame>(YachtEventRouter, Data_Initialize, true,
                                                       nullptr, false, false);
    // Set only for a replay. In other modes it stays 0, which makes CurrentProgress answer 0.
    _totalGameTime = static_cast<float>(Data_Initialize->ReplayTimeMs);
    if (held) {
      // The list holds shared pointers, so a mark left on a log by an earlier run would still be
      // there; it is cleared before the rules receive the logs.
      for (const auto& log : held->GameLogList) {
        if (log) log->SetProceed(false);
      }
      YachtGame->AddGameLog(held->GameLogList);
    }
    if (_host) _gameTimer = _host->MakeTimer(true);
  } else {
    YachtGame = std::make_shared<GameLogic::YachtGame>(YachtEventRouter, Data_Initialize, false,
                                                       isContinue && !_isTutorial ? held : nullptr,
                                                       false, _isTutorial);
    if (_host) _gameTimer = _host->MakeTimer(false);
    // A replay never attaches to the continue object, so saving, pausing and timing out through it
    // concern played matches only.
    if (Object_Continue_Game* continueObject = Object_Continue_Game::Instance()) {
      InstallPausePopup(*continueObject);
      continueObject->Attach(_continue);
    }
  }
  GameCache = YachtGame->GetGameCache();

  YachtEventExecuter = std::make_shared<Yacht::YachtEventExecuter>();
  YachtEventExecuter->SetEventRouter(*YachtEventRouter);
  YachtEventExecuter->SetGameCache(GameCache);
  YachtEventExecuter->SetGameLogic(YachtGame);
  YachtEventExecuter->SetGameLogInput(_logInput);
  YachtEventExecuter->SetGameObj(this);
  YachtEventExecuter->SetGameRePlay(_isReplay);
  YachtEventExecuter->SetParams(_isTutorial);

  // The instance is an engine object without a shared_ptr of its own, so _life fills the owner's
  // place that the executer fills with itself. The lambdas still check the handle before they
  // touch the instance.
  YachtEventRouter->AddCallback_Game_EventSafe<Ya::DealNewGame>(
      std::make_shared<GameLogic::Callback_Game_Event<Ya::DealNewGame>>(
          _life, [self](const Ya::DealNewGame& deal) {
            if (YachtInstance* instance = self.Get()) instance->OnDealNewGame(deal.IsTutorial);
          }));
  YachtEventRouter->AddCallback_Game_EventSafe<Ya::CalcTimeBonus>(
      std::make_shared<GameLogic::Callback_Game_Event<Ya::CalcTimeBonus>>(
          _life, [self](const Ya::CalcTimeBonus&) {
            YachtInstance* instance = self.Get();
            if (instance && instance->YachtGame) instance->YachtGame->UpdateTimeBonus();
          }));

  // Comes after the rules, cache and executer are set, since it hands all three to the dice
  // engine.
  ConnectDiceEngine();
  if (_gameTimer) _gameTimer->SetAdditionalTimeMs(0);
}

// Called by Build and again by ReGameRoutine, so every setting here must bear being applied twice.
// Without a driver the screens' exit action is left unset too.
void YachtInstance::ConnectDiceEngine() {
  Logic_Roll_Mere_Game* driver = Driver();
  if (!driver) return;
  driver->SetGameLogInput(_logInput);
  driver->SetGameCache(GameCache);
  driver->SetYachtGame(YachtGame);
  driver->SetYachtEventExecuter(YachtEventExecuter);
  // A replay or a platform match: the platform deals and ends it, never the dice app itself.
  driver->SetIsPlatformMatch(true);
  // The dice screens' exit (the in-game settings' end-game button) is the player's exit click.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    // Weak, because the screens hold this action and would otherwise keep the executer alive.
    const std::weak_ptr<Yacht::YachtEventExecuter> executer = YachtEventExecuter;
    ui->exitGameAction = [executer] {
      if (const auto shown = executer.lock()) shown->OnClickExit();
    };
  }
}

void YachtInstance::OnDealNewGame(bool isTutorial) {
  if (Logic_Roll_Mere_Game* driver = Driver()) driver->DealNextGameByRozed(isTutorial);
}

void YachtInstance::AddLog(std::shared_ptr<Ya::Base_Game_Log> log) {
  if (Context_Game::Instance().IsReplay() || !YachtGame || !log) return;
  YachtGame->AddGameLog(std::move(log));
}

// Spends the timer's elapsed time in whole ticks: a frame that finds 120 ms runs two steps of 50
// ms and leaves 20 ms. The rules therefore see the same step size at any frame rate or replay
// speed.
void YachtInstance::Update() {
  if (!YachtGame || !_gameTimer) return;
  const eng::ObjPtr<YachtInstance> self(this);
  while (_gameTimer->Elpased() >= TickMs) {
    // The tick is taken off even when the pause skips the step. The loop still ends that way, and
    // paused time is not played in a burst after resuming.
    _gameTimer->SetAdditionalTimeMs(_gameTimer->Elpased() - TickMs);
    if (!_isPause) {
      // Held across the step: its events may end this instance.
      const std::shared_ptr<GameLogic::YachtGame> game = YachtGame;
      game->Update(TickMs);
      // The handle is tested first: if the instance is gone, reading its YachtGame member would
      // already be invalid.
      if (!self || !YachtGame) return;
      RefreshRemainTime();
    }
    // Checked on each tick, paused or not, so the replay controls appear with the first one and
    // come back if they were closed. They receive this instance as their listener.
    if (_isReplay) {
      auto ui = Manager_Roll_Mere_UI::gameInstance();
      if (ui && !ui->conreplayGamePopupController()) ui->ShowRePlayGamePopupController(this);
    }
    // MinValue stands for a room without an expiry. IsRoomExpired, which TimeOut sets, keeps the
    // time-out from being raised again on later ticks, and a match that has ended or is paused
    // raises none.
    if (!_isPause && Data_Initialize && Data_Initialize->ExpireDate != rt::DateTime::MinValue() &&
        ::Corvel::Util::FoundationPorts::CurrentServerTime() > Data_Initialize->ExpireDate &&
        !YachtGame->IsRoomExpired && !YachtGame->IsEnd()) {
      if (Object_Continue_Game* continueObject = Object_Continue_Game::Instance())
        continueObject->OnTimeOut();
      if (!self || !YachtGame) return;
    }
  }
}

// Milliseconds are dropped, so 75,000 gives 01:15 and 30,999 gives a red 00:30, while 31,000 is
// still plain. A negative rest such as -5,000 is clamped to a red 00:00.
std::string YachtInstance::RemainTimeText(int64_t remainMs) {
  // The minutes and seconds components of the span (truncated toward zero, as a span's are).
  const int64_t totalSeconds = remainMs / 1000;
  const auto minutes = static_cast<int32_t>((totalSeconds / 60) % 60);
  const auto seconds = static_cast<int32_t>(std::max<int64_t>(0, totalSeconds % 60));
  if (minutes <= 0 && seconds <= 30)
    return rt::Format("<color=red>{0:00}:{1:00}</color>", std::max(0, minutes), seconds);
  return rt::Format("{0:00}:{1:00}", std::max(0, minutes), seconds);
}

// Falls back to the kept cache when the rules are gone, and leaves the shown text alone when there
// is no cache either.
void YachtInstance::RefreshRemainTime() {
  const auto& cache = YachtGame ? YachtGame->GetGameCache() : GameCache;
  if (!cache) return;
  const std::string text = RemainTimeText(static_cast<int64_t>(cache->LimitTimeMs) - cache->TimeMs);
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->gameContainer().SetCountdownText(text);
}

// Sends nothing itself: the popup's first callback goes on to OnEndGame, the second to ReGame.
// Missing score details count as a default score.
void YachtInstance::DisplayEndGameScorePop(bool isExit, bool isSkipTutorial, bool isTimeOut) {
  if (!YachtGame) return;
  const Ya::YachtGameScore score =
      YachtGame->ScoreInfo ? *YachtGame->ScoreInfo : Ya::YachtGameScore{};
  // Playing again needs a strict loss and an unused try. With 120 against the coach's 150 and
  // ReGameTims at 0 it is offered; at 150 against 150, or with ReGameTims at 1, it is not. An
  // exit, a time-out or a tutorial league game rules it out.
  const bool canPlayAgain = !isExit && !isTimeOut && !_isTutorialLeague &&
                            score.Score < score.CoachScore &&
                            YachtGame->ReGameTims < MaxReGameTimes;
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return;
  if (ui->settingsPopupController()) ui->CloseSettingsPopup();
  const eng::ObjPtr<YachtInstance> self(this);
  // The popup keeps these callbacks until a button is pressed, so they hold a handle and do
  // nothing once the instance is gone.
  ui->ShowDisplayScorePopup(
      score.Score, score.TimeBonus, score.CoachScore,
      GameCache ? GameCache->AvatarInfo : std::nullopt, canPlayAgain,
      [self, isSkipTutorial, isTimeOut] {
        if (YachtInstance* instance = self.Get()) instance->OnEndGame(isSkipTutorial, isTimeOut);
      },
      [self] {
        if (YachtInstance* instance = self.Get()) instance->ReGame();
      });
}

// Sends the result and leaves for the lobby. Normally the leaving waits for the answer, whether
// success or failure; with isSkipTutorial it happens right after the request is made.
void YachtInstance::OnEndGame(bool isSkipTutorial, bool isTimeOut) {
  Context_Game& context = Context_Game::Instance();
  // A tutorial entered from the game guide sends no end and calls nothing back, so it leaves
  // at once, as a replay does.
  if (_isReplay || context.IsEnterByGameGuide() || !YachtGame) {
    BackToLobby();
    return;
  }
  // The match is captured and encoded before the request, so the data sent does not depend on the
  // rules or the instance surviving until the answer.
  const Ya::GameData data = Ya::GameData::Create(*YachtGame, false);
  const auto shared = std::make_shared<Shared::GameData>(
      Shared::GameData::Create(Data::Manager_Client_Info::Instance().GameType(), GameDataVersion,
                               rt::NList<uint8_t>(Ya::EncodeGameData(data))));
  ResultAttrMap resultAttrs{rt::Dictionary<int32_t, int32_t>()};
  // Detached before the request, so the continue object no longer reaches this session with a
  // pause, save or time-out while the answer is pending.
  if (Object_Continue_Game::IsValidInstance()) Object_Continue_Game::Instance()->Dettach();

  const eng::ObjPtr<YachtInstance> self(this);
  // The save is deleted even if the instance is gone by then. A skipped tutorial has already left,
  // so it must not call BackToLobby a second time.
  auto complete = [self, isSkipTutorial] {
    YachtSave_Game_Data::Delete();
    if (YachtInstance* instance = self.Get(); instance && !isSkipTutorial) instance->BackToLobby();
  };
  // Also after a room time-out: a failed end leaves for the lobby, its reserve kept for the
  // start-up check.
  auto fail = [self, isSkipTutorial] {
    if (YachtInstance* instance = self.Get(); instance && !isSkipTutorial) instance->BackToLobby();
  };
  // A time-out reports a total of 0 without game data, attributes or a record callback, and does
  // not count as a finished battle for the cash missions.
  if (isTimeOut) {
    context.RequestGameEnd(0, nullptr, std::nullopt, std::nullopt, complete, nullptr, false, false,
                           fail);
  } else {
    if (Manager_CashMission* missions = Manager_CashMission::Instance()) {
      missions->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
    }
    MissionAttrMap missions{YachtGame->GetYachtMission().GetMissionAttrs()};
    const int32_t total = YachtGame->ScoreInfo ? YachtGame->ScoreInfo->TotalScore() : 0;
    context.RequestGameEnd(
        total, shared, std::move(resultAttrs), std::move(missions), complete,
        [self](const std::optional<Info_World_Record>& world,
               const Info_Personal_Record& personal) {
          if (YachtInstance* instance = self.Get()) instance->ShowRecordScore(world, personal);
        },
        isSkipTutorial, false, fail);
  }
  if (!isSkipTutorial) return;
  // Reached through the handle because the request may already have destroyed the instance.
  if (YachtInstance* instance = self.Get()) instance->BackToLobby();
}

void YachtInstance::ReGame() {
  eng::task::Forget(ReGameRoutine(eng::ObjPtr<YachtInstance>(this)));
}

// Static, with the handle as its parameter, because the coroutine is suspended across an
// advertisement and the instance may be destroyed meanwhile. After each outside call that could
// end it, the pointer is read again from the handle.
eng::task::Task<void> YachtInstance::ReGameRoutine(eng::ObjPtr<YachtInstance> self) {
  const eng::ObjPtr<Object_Continue_Game> continueObject(Object_Continue_Game::Instance());
  // Paired with the ReadyForAds(false) below, which goes through the same handle since the
  // continue object may also vanish during the wait.
  if (Object_Continue_Game* object = continueObject.Get()) object->ReadyForAds(true);
  co_await eng::task::NextFrame();
  co_await Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(
      Plugins::AdPlacement::regame);
  if (Object_Continue_Game* object = continueObject.Get()) {
    object->ReadyForAds(false);
    // The match played again is dealt below: resuming must not deal the finished one first,
    // which would forfeit that fresh deal as a league game.
    if (YachtInstance* playing = self.Get()) playing->_dealOnResume = false;
    object->OnResume();
  }
  YachtInstance* instance = self.Get();
  // Restored before the early return; left off, every later Resume of this session would deal
  // nothing.
  if (instance) instance->_dealOnResume = true;
  if (!instance || !instance->YachtGame) co_return;
  // The stored copy belongs to the finished match, so it is removed before the new one begins and
  // cannot be continued later.
  YachtSave_Game_Data::Delete();
  if (const auto impl = Context_Game::Instance().GetGameImpl()) impl->Reset();
  instance = self.Get();
  if (!instance || !instance->YachtGame) co_return;
  const std::shared_ptr<GameLogic::YachtGame> game = instance->YachtGame;
  // The same rules object is used again, but its cache is fetched anew and passed to the executer
  // and the dice engine, so all of them work on the current one.
  game->ProcReGame();
  instance->GameCache = game->GetGameCache();
  const auto executer = instance->YachtEventExecuter;
  executer->SetGameCache(instance->GameCache);
  executer->SetGameLogic(game);
  executer->SetGameLogInput(instance->_logInput);
  // The executer is also the same object, so its router callbacks from Build still hold. Calling
  // SetEventRouter again here would register them a second time.
  executer->SetGameObj(instance);
  instance->ConnectDiceEngine();
  // Drops the time gathered during the advertisement and the reset, so the new match does not
  // start with a run of catch-up ticks.
  if (instance->_gameTimer) instance->_gameTimer->SetAdditionalTimeMs(0);
  instance->OnDealNewGame(game->IsTutorial);
}

void YachtInstance::BackToLobby() {
  _recordCancellationTokenSource.Cancel();
  Context_Game::Instance().OnBackToLobby();
  // A local copy keeps the host alive through the call, even if leaving destroys this instance and
  // its _host.
  if (const auto host = _host) host->ExitGame();
}

// Replay controls.

int32_t YachtInstance::GetRemainTimeSec() {
  if (!GameCache || GameCache->LimitTimeMs == 0) return 0;
  // Based on the recorded length, not the time limit, and truncated: 90,000 ms in total with
  // 30,500 played gives 59.
  return static_cast<int32_t>((_totalGameTime - static_cast<float>(GameCache->TimeMs)) / 1000.0f);
}

// A fraction of the recorded length, such as 22,500 of 90,000 ms giving 0.25. The result is not
// clamped, and the guard keeps the division from meeting a zero length.
float YachtInstance::CurrentProgress() {
  if (!GameCache || GameCache->LimitTimeMs == 0 || _totalGameTime <= 0) return 0.0f;
  return static_cast<float>(GameCache->TimeMs) / _totalGameTime;
}

// Dropping the rules first makes Update, SaveGame and TimeOut return at once while the scene is
// being left. No game end is sent.
void YachtInstance::OnExit() {
  YachtGame.reset();
  BackToLobby();
}

// Starts the replay over by loading the scene again; the rules are dropped first so that this
// session takes no further step.
void YachtInstance::OnBackToFront() {
  YachtGame.reset();
  if (const auto host = _host) host->ReloadGame();
}

// Stops the timer itself and leaves _isPause alone, unlike Pause, which lets the timer run and
// skips the steps. The speed is applied even when pausing.
void YachtInstance::OnPause(bool pause, int32_t ratio) {
  if (!_gameTimer) return;
  _gameTimer->SetPause(pause);
  _gameTimer->SetScale(static_cast<float>(ratio));
}

// Changes how fast ticks come due, not their length: at ratio 2 the rules take twice as many 50 ms
// steps per second.
void YachtInstance::OnChangeSpeed(int32_t ratio) {
  if (_gameTimer) _gameTimer->SetScale(static_cast<float>(ratio));
}

// Continuing.

void YachtInstance::SaveGame() {
  // Once OnExit or OnBackToFront has dropped the rules there is nothing to store, and an existing
  // save stays untouched.
  if (!YachtGame) return;
  YachtSave_Game_Data::Save(Context_Game::Instance().RoomId(),
                            Ya::GameData::Create(*YachtGame, true));
}

// Only flags the pause for Update, then plans a notification that invites the player back.
void YachtInstance::Pause() {
  _isPause = true;
  ScheduleReminder();
}

void YachtInstance::ScheduleReminder() {
  const auto& container = Data::Manager_Table_Data::Instance().Container_Local_Notification();
  if (!container) return;
  const auto entry = container->GetRandomNotificationData(
      Data::Data_Local_Notification::eNotificationType::ContinueGame,
      ::Corvel::Util::FoundationPorts::GameCode());
  if (!entry) return;
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  if (!notifications.IsInitialized()) return;
  // The notification type serves as the id, so a new reminder replaces the pending one instead of
  // adding to it.
  const auto id = static_cast<int32_t>(entry->NotificationType);
  if (notifications.ContainNotification(id)) notifications.CancelNotification(id);
  const auto interval = entry->GetIntervalTime();
  // Tested after the cancellation: a drawn entry that is disabled or has no interval still clears
  // the earlier reminder.
  if (!interval || !entry->Enable) return;
  notifications.SendNotification(id, ::Corvel::Util::FoundationPorts::GetString(entry->TITLE),
                                 ::Corvel::Util::FoundationPorts::GetString(entry->SHORT_MSG),
                                 interval->TotalSeconds(), entry->Repeat);
}

void YachtInstance::Resume() {
  _isPause = false;
  // Discards what the timer holds, so the first frame after the pause does not play the time spent
  // away.
  if (_gameTimer) _gameTimer->SetAdditionalTimeMs(0);
  if (!_dealOnResume) return;
  if (Logic_Roll_Mere_Game* driver = Driver()) driver->DealContinueGame();
}

// The flag is set before the popup opens, so Update stops raising the time-out while the popup
// waits. The last argument makes the popup's end a time-out end.
void YachtInstance::TimeOut() {
  if (!YachtGame) return;
  YachtGame->IsRoomExpired = true;
  DisplayEndGameScorePop(false, false, true);
}

void YachtInstance::Focus() {
  ::Corvel::Util::FoundationPorts::PlaySound("S_SOLI_RESUME", 1.0f);
}

void YachtInstance::OnDestroy() {
  // The replay controls were given a bare pointer to this instance as listener, so they are closed
  // before it goes.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->conreplayGamePopupController()) {
    ui->CloseRePlayGamePopupController();
  }
  if (Logic_Roll_Mere_Game* driver = Driver()) driver->SetIsPlatformMatch(false);
  // The screens outlive the session: their exit leads nowhere once it is gone.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->exitGameAction = nullptr;
  if (Object_Continue_Game::IsValidInstance()) {
    Object_Continue_Game* continueObject = Object_Continue_Game::Instance();
    // After a reload the next session may already have attached its own game; comparing with
    // _continue keeps this one from detaching that.
    if (continueObject && continueObject->attachedGame() == _continue) continueObject->Dettach();
  }
  SceneSingletonMono<YachtInstance>::OnDestroy();
}

}  // namespace Corvel::Game::Yacht
