/*
 * Runs one Solitaire session from the building of the game to the return to the lobby. Build picks
 * a replay, a tutorial or a match, creates the event router, the rules game and a timer, then
 * opens the board window with them. From then on Update turns the timer's elapsed time into fixed
 * steps of the rules game, while the result, tutorial, continue and replay-bar calls act on the
 * same game and its cache. A match ends through OnEndGame or TimeOut, which share the flag that
 * stops a second game end, and leaves through BackToLobby. Calls into other systems may destroy
 * the instance, so several methods watch its life and stop once it has expired.
 */
#include "games/session/solitaire/solitaire_instance.h"

#include <utility>

#include "appcore/scenes/settings_outgame.h"
#include "appcore/services/manager_localize.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/game_info.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/solitaire/solitaire_deal_inputs.h"
#include "games/rules/solitaire/solitaire_game.h"
#include "games/rules/solitaire/solitaire_game_data.h"
#include "games/session/common/app_flow_port.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_records.h"
#include "games/session/common/game_settings.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/game_impl/notification_game_local.h"
#include "games/session/solitaire/solitaire_save_game_data.h"
#include "games/session/solitaire/solitaire_tutorial_port.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/widgets/game_widgets.h"
#include "services/manager_local_notification.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Game {

namespace So = GameLogic::Solitaire;

namespace solitaire_instance_detail {

// Kept apart from the instance because the exit hook and the lobby flag must still be readable
// after the instance is gone, as BackToLobbyFromResult needs. The reset assigns a fresh struct, so
// a registered exit hook has to be set again afterwards.
struct SessionHooks {
  std::function<void()> exitGame;
  bool backToLobby = false;
  eng::ObjPtr<SolitaireInstance> current;
};

SessionHooks& Hooks() {
  static SessionHooks hooks;
  // The static local makes the registration run once, on the first use of Hooks, however often it
  // is called.
  static const bool registered = rt::StaticReset::Register([] { hooks = SessionHooks{}; });
  (void)registered;
  return hooks;
}

// The continue-game object holds its game shared; the instance is a scene object, so it
// attaches this stand-in, which passes each call on while the instance lives.
class ContinueAdapter final : public IContinueGame {
 public:
  explicit ContinueAdapter(SolitaireInstance* instance) : instance_(instance) {}
  void SaveGame() override {
    if (auto* i = instance_.Get()) i->SaveGame();
  }
  void Pause() override {
    if (auto* i = instance_.Get()) i->Pause();
  }
  void Resume() override {
    if (auto* i = instance_.Get()) i->Resume();
  }
  void TimeOut() override {
    if (auto* i = instance_.Get()) i->TimeOut();
  }
  void Focus() override {
    if (auto* i = instance_.Get()) i->Focus();
  }
  void OnHasFocus(bool hasFocus) override {
    if (auto* i = instance_.Get()) i->OnHasFocus(hasFocus);
  }

 private:
  // Looked up again on each call, so a call arriving after the instance is destroyed does nothing
  // instead of reaching a dead object.
  eng::ObjPtr<SolitaireInstance> instance_;
};

// What the deal reads from the session: the game start of the context, the league tables of
// the outgame settings, the start board stored for the room and the cards per stock turn of
// the settings asset.
class SessionDealInputs final : public So::ISolitaireDealInputs {
 public:
  // Empty when the context holds no game start response, so the deal has to cope without league
  // and room.
  std::optional<So::SolitaireGameStartInfo> GameStart() const override {
    const auto& start = Context_Game::Instance().GameStartResponse();
    if (!start) return std::nullopt;
    So::SolitaireGameStartInfo info;
    info.leagueId = start->leagueId;
    info.roomId = start->roomId.Value();
    return info;
  }
  // Copies the outgame settings entry by entry into the rules' own config type, which keeps the
  // rules code free of the settings classes. Without settings the list is empty.
  std::vector<So::LeagueDealConfig> LeagueConfig() const override {
    std::vector<So::LeagueDealConfig> list;
    if (auto settings = App::Settings_Outgame::Instance()) {
      for (const auto& entry : settings->LeagueCreate.LeagueConfig) {
        So::LeagueDealConfig config;
        config.LeagueIdValue = entry.LeagueIdValue;
        config.UseRandom = entry.UseRandom;
        config.MinRandomProbabilityConfig = {
            entry.MinRandomProbabilityConfig.RandomValue,
            entry.MinRandomProbabilityConfig.RandomProbabilityValue};
        config.MaxRandomProbabilityConfig = {
            entry.MaxRandomProbabilityConfig.RandomValue,
            entry.MaxRandomProbabilityConfig.RandomProbabilityValue};
        list.push_back(config);
      }
    }
    return list;
  }
  std::vector<So::LeagueStockConfig> RandomConfig() const override {
    std::vector<So::LeagueStockConfig> list;
    if (auto settings = App::Settings_Outgame::Instance()) {
      for (const auto& entry : settings->LeagueCreate.randomConfig)
        list.push_back({entry.RandomValue, entry.StockValue});
    }
    return list;
  }
  // Returns a copy of the stored board, so the deal can't change the saved one. Nothing stored for
  // the room, or a save without a start board, gives an empty result.
  std::optional<So::SolitaireBoard> StoredStartBoard(std::string_view roomId) const override {
    auto stored = SolitaireSave_Game_Data::GetSolitaireGameGameLocalData(roomId);
    if (!stored || !stored->SolitaireBoardData) return std::nullopt;
    return *stored->SolitaireBoardData;
  }
  int32_t CardsToDraw() const override {
    return SolitaireGameSetting::InstanceOrDefaults()->CardsToDraw;
  }
};

// An empty string stands for "no game start"; Build tests for it before it stores a new match
// under the room.
std::string RoomOfGameStart() {
  const auto& start = Context_Game::Instance().GameStartResponse();
  return start ? start->roomId.Value() : std::string();
}

// Takes the address of the pointer and not the popup itself, so a wait begun before the popup
// exists still notices it once it is assigned. The pointed-to member must outlive the returned
// function.
std::function<bool()> PopupShown(const eng::ObjPtr<UIBase>* popup) {
  return [popup] { return popup->Get() && popup->Get()->IsActiveAndEnabled(); };
}

}  // namespace solitaire_instance_detail

using solitaire_instance_detail::Hooks;

// Cancels the pending record wait and releases the continue object, but just when this instance's
// own adapter is attached; a newer session may have attached another. The null test matters
// because replays and tutorials create no adapter, and two null pointers would compare equal.
SolitaireInstance::~SolitaireInstance() {
  _recordCancellationTokenSource.Cancel();
  if (auto& object = *Object_Continue_Game::Instance();
      object.attachedGame() == _continueAdapter && _continueAdapter) {
    object.Dettach();
  }
}

// The mode, assets and hooks are set before Build, since Build reads the assets and the code it
// calls may ask for Current or IsBackToLobby. Without a mode in the context the session counts as
// a match.
SolitaireInstance* SolitaireInstance::Create(Assets assets) {
  auto* instance = eng::SceneObject::Create("SolitaireInstance")->AddComponent<SolitaireInstance>();
  const auto& mode = Context_Game::Instance().Mode();
  instance->Mode = mode ? mode->Type() : eGameModeType::Match;
  instance->_assets = std::move(assets);
  Hooks().backToLobby = false;
  Hooks().current = instance;
  instance->Build();
  return instance;
}

SolitaireInstance* SolitaireInstance::Current() {
  return Hooks().current.Get();
}

void SolitaireInstance::SetExitGameInput(std::function<void()> exitGame) {
  Hooks().exitGame = std::move(exitGame);
}

bool SolitaireInstance::IsBackToLobby() {
  return Hooks().backToLobby;
}

// Works even when the instance is already gone: it then sets the flag and runs the exit hook
// itself. With a live instance the full BackToLobby runs instead, which also cancels the record
// wait and informs the context.
void SolitaireInstance::BackToLobbyFromResult() {
  if (SolitaireInstance* instance = Current()) {
    instance->BackToLobby();
    return;
  }
  Hooks().backToLobby = true;
  std::function<void()> exitGame = Hooks().exitGame;
  if (exitGame) exitGame();
}

// The exit hook runs last and no member is touched after it, because it may destroy this instance.
// Keep new work above that call.
void SolitaireInstance::BackToLobby() {
  _recordCancellationTokenSource.Cancel();
  Context_Game::Instance().OnBackToLobby();
  Hooks().backToLobby = true;
  // Copied: leaving the game may replace the hook, or take this instance down.
  std::function<void()> exitGame = Hooks().exitGame;
  if (exitGame) exitGame();
}

// The order matters: the router exists before the game that takes it, the game before its cache is
// fetched, and all of them before the board window that receives them. The tutorial starts after
// the window is in place.
void SolitaireInstance::Build() {
  Context_Game& context = Context_Game::Instance();
  _router = std::make_shared<GameLogic::Router_Game_Event>();
  auto impl = context.GetGameImpl<App::SolitaireGameImpl>();
  std::shared_ptr<So::GameData> gameData = impl ? impl->SolitaireGameData : nullptr;
  _isTutorial = context.IsTutorial();
  _isReplay = context.IsReplay();
  _isTutorialLeague = context.IsTutorialLeague();
  const bool isContinue = gameData && gameData->IsContinue;
  // Tutorials, tutorial leagues and replays do not add to the battle count.
  if (!_isTutorial && !_isTutorialLeague && !_isReplay)
    Mini_Game_Popup_Manager::Instance()->AddCurrentBattleCount();

  std::shared_ptr<So::Data_Initialize> init;
  // A replay or a continued match must start from the recorded initial data, or its logs would not
  // fit the deal. A tutorial gets new data even if the game data is marked as a continue.
  if ((_isReplay || (isContinue && !_isTutorial)) && gameData && gameData->Data_Initialize) {
    init = gameData->Data_Initialize;
  } else {
    init = App::SolitaireGameImpl::CreateData_Initialize();
  }
  auto inputs = std::make_shared<solitaire_instance_detail::SessionDealInputs>();
  if (_isReplay) {
    _game = std::make_shared<GameLogic::SolitaireGame>(_router, init, true, gameData, inputs);
    _totalGameTime = static_cast<float>(init->ReplayTimeMs);
    if (gameData) {
      for (const auto& log : gameData->GameLogList) {
        if (!log) continue;
        // The recorded logs may carry the mark of having been played; it is cleared before each
        // log goes to the new game. Empty entries are skipped.
        log->SetProceed(false);
        _game->AddGameLog(log);
      }
    }
    _gameTimer = std::make_unique<App::Timer_Replay>();
  } else if (_isTutorial) {
    _game = std::make_shared<GameLogic::SolitaireGame>(_router, init, _assets.tutorialDeck, false,
                                                       inputs);
    _gameTimer = std::make_unique<App::GameTimer>();
  } else {
    _game = std::make_shared<GameLogic::SolitaireGame>(_router, init, false,
                                                       isContinue ? gameData : nullptr, inputs);
    _gameTimer = std::make_unique<App::GameTimer>();
    // A new match keeps its dealt board for the room before any move: the game end and every
    // save carry it, and a deal of the same room reuses it.
    const std::string room = solitaire_instance_detail::RoomOfGameStart();
    if (!isContinue && !room.empty()) SolitaireSave_Game_Data::SaveSolitaireGame(room, *_game);
    // Just this branch attaches to the continue object, so replays and tutorials receive no save,
    // pause or time-out calls from it.
    _continueAdapter = std::make_shared<solitaire_instance_detail::ContinueAdapter>(this);
    Object_Continue_Game::Instance()->Attach(_continueAdapter);
  }
  _gameCache = _game->GetGameCache();

  UIParams params;
  params.Set(SolitaireRender::GAME_LOGIC, rt::Box(_game));
  // The cast fixes the boxed type to the interface pointer, not the concrete class.
  params.Set(SolitaireRender::GAME_OBJ, rt::Box(static_cast<ISolitaireGameObject*>(this)));
  params.Set(SolitaireRender::REPLAY, rt::Box(_isReplay));
  params.Set(SolitaireRender::TUTORIAL, rt::Box(_isTutorial));
  _render = UIManager::Instance()->Add<SolitaireRender>(_assets.board, eUILayer::BASE, &params);
  if (SolitaireRender* render = _render.Get()) {
    render->SetEventRouter(*_router);
    render->SetGameLogInput(this);
    render->SetGameCache(_gameCache);
  }
  if (_isReplay) {
    if (auto* bar =
            UIManager::Instance()->Add<Bar_UI_Replay_Control>(_assets.replay, eUILayer::BASE))
      bar->Open(this);
  }
  if (_isTutorial) {
    int32_t index = 0;
    if (const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data()) {
      index = constants->GetInt("TutorialIndex_Solitaire", 0);
    }
    // The tutorial may finish after this instance is destroyed; the callback tests the watch
    // before it touches any member.
    const auto alive = _life.Watch();
    RegisterSolitaireTutorialPort();
    Data::Manager_Tutorial::Instance()->StartTutorial(index, [this, alive](bool isSkip) {
      if (!alive.expired()) EndGameTutorial(isSkip);
    });
  }
  // Sets the elapsed time back to 0 as the last step, so that time spent building does not become
  // game steps in the first Update.
  _gameTimer->SetAdditionalTimeMs(0);
}

// Advances the rules in equal steps whatever the frame rate, carrying the remainder to the next
// frame. For example, with a step of 20 ms and 50 ms elapsed, the loop runs twice and leaves 10
// ms.
void SolitaireInstance::Update() {
  if (!_game || !_gameTimer) return;
  const auto alive = _life.Watch();
  while (_gameTimer->Elpased() >= StepMs) {
    _gameTimer->SetAdditionalTimeMs(_gameTimer->Elpased() - StepMs);
    // The step has already been taken off the timer here, so paused time is used up without moving
    // the game and does not pile up into a burst of steps on resume.
    if (_isPause) continue;
    // Held: a listener may empty the game or take this instance down.
    const std::shared_ptr<GameLogic::SolitaireGame> game = _game;
    game->Update(StepMs);
    if (alive.expired() || !_game) return;
  }
}

// During a replay new logs are dropped, since the game there is driven by the recorded ones that
// Build added directly. Calls after the game was released are ignored too.
void SolitaireInstance::AddLog(std::shared_ptr<So::Base_Game_Log> log) {
  if (Context_Game::Instance().IsReplay() || !_game || !log) return;
  _game->AddGameLog(std::move(log));
}

// The tutorial's end goes into the game as an exit log, the same way as a player action, rather
// than closing the session here.
void SolitaireInstance::EndGameTutorial(bool isSkip) {
  auto log = std::make_shared<So::ExitGame>();
  log->IsSkip = isSkip;
  AddLog(log);
}

void SolitaireInstance::OpenRules() {
  // The rules asset holds its own window (the Solitaire rules pages): opened as the window it
  // holds, so that no second window class is put on it.
  UIManager::Instance()->Add<UIBase>(_assets.rules, eUILayer::BASE);
}

// Sends the game end first and then leaves, without opening the result window. The watch is needed
// because sending may already have destroyed the instance.
void SolitaireInstance::SkipResult(bool isSkip) {
  const auto alive = _life.Watch();
  OnEndGame(isSkip);
  if (alive.expired()) return;
  BackToLobby();
}

// Null in a tutorial or when the room has no save; callers pass the raw pointer on, so the shared
// pointer must stay in scope while it is used.
std::shared_ptr<So::SolitaireBoard> SolitaireInstance::StoredStartBoard() const {
  if (_isTutorial) return nullptr;
  auto stored = SolitaireSave_Game_Data::GetSolitaireGameGameLocalData(
      solitaire_instance_detail::RoomOfGameStart());
  return stored ? stored->SolitaireBoardData : nullptr;
}

// Packs the game with its start board into encoded bytes, tagged with the game type and the rules
// version. The caller must make sure that the game still exists, as OnEndGame does.
std::shared_ptr<Shared::GameData> SolitaireInstance::SharedGameData(bool isContinue) const {
  const std::shared_ptr<So::SolitaireBoard> board = StoredStartBoard();
  const So::GameData data = So::GameData::Create(*_game, isContinue, board.get());
  const std::vector<uint8_t> bytes = So::EncodeGameData(data);
  return std::make_shared<Shared::GameData>(Shared::GameData::Create(
      Data::Manager_Client_Info::Instance().GameInfo().GameType, So::SolitaireModule::Version,
      rt::NList<uint8_t>(std::vector<uint8_t>(bytes.begin(), bytes.end()))));
}

void SolitaireInstance::OnEndGame(bool isSkipTutorial) {
  Context_Game& context = Context_Game::Instance();
  if (context.IsReplay() || !_game || !_gameCache) return;
  // One game end per game: a second call (the finish after a game over) sends nothing.
  if (_ended) return;
  _ended = true;
  // The reported score includes the time bonus: 4200 points with a bonus of 350 are sent as 4550.
  // OpenResult hands the two parts over separately.
  const int32_t score = _gameCache->Score + _gameCache->TimeBonus;
  // Built before the request goes out, because it reads the stored start board and the request's
  // first callback deletes that save.
  std::shared_ptr<Shared::GameData> gameData = SharedGameData(false);
  rt::Dictionary<int32_t, int32_t> results;
  // The keys are fixed positions in the result table: 1 carries the moves, 2 the number of undos
  // used.
  results.Set(1, _gameCache->Moves);
  results.Set(2, _game->GameUseUnDo);
  rt::Dictionary<Shared::QUEST_GAME_ATTAIN, int32_t> missions;
  for (const auto& [key, value] : _game->Mission().GetMissionAttrs()) missions.Set(key, value);
  // Detached before the request, so the continue object can't pause, save or time out a game that
  // has ended.
  if (auto& object = *Object_Continue_Game::Instance();
      object.attachedGame() == _continueAdapter && _continueAdapter) {
    object.Dettach();
  }
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
  const auto alive = _life.Watch();
  context.RequestGameEnd(
      score, gameData, results, missions, [] { SolitaireSave_Game_Data::Delete(); },
      [this, alive](const std::optional<Info_World_Record>& world,
                    const Info_Personal_Record& personal) {
        if (!alive.expired()) ShowRecordScore(world, personal);
      },
      isSkipTutorial, false, {});
}

// Reports the game end before showing the popup. In a replay, or after an earlier game end,
// nothing is sent but the popup still opens. The records may arrive before or after the popup,
// which WaitAndShowRecords evens out.
void SolitaireInstance::OpenResult() {
  const auto alive = _life.Watch();
  OnEndGame(false);
  if (alive.expired()) return;
  auto* popup = UIManager::Instance()->Add<App::UISolitaireResult>(_assets.result, eUILayer::BASE);
  _resultPopup = popup;
  if (popup && _gameCache) popup->Open(_gameCache->Score, _gameCache->TimeBonus);
}

App::UISolitaireResult* SolitaireInstance::ResultPopup() const {
  return dynamic_cast<App::UISolitaireResult*>(_resultPopup.Get());
}

bool SolitaireInstance::IsResultOpen() const {
  const UIBase* popup = _resultPopup.Get();
  return popup && popup->IsActiveAndEnabled();
}

void SolitaireInstance::ShowRecordScore(const std::optional<Info_World_Record>& world,
                                        const Info_Personal_Record& personal) {
  if (_isReplay || _isTutorial) return;
  // A personal record with no flags and both scores at 0 counts as no record. With no world record
  // either, there is nothing to show and no wait is started.
  const bool noPersonal = !personal.IsDailyBestRecord && !personal.IsAlltimeBestRecord &&
                          personal.DailyBestRecordScore == 0 &&
                          personal.AlltimeBestRecordScore == 0;
  if (!world && noPersonal) return;
  const eng::task::CancellationToken token = _recordCancellationTokenSource.Token();
  eng::task::StartRoutine(
      this, [this, world, personal, token] { return WaitAndShowRecords(world, personal, token); });
}

// The records are taken by value so that they live in the coroutine while it waits; references to
// the callback's arguments would dangle. Leaving for the lobby or destroying the instance cancels
// the token.
eng::task::Task<void> SolitaireInstance::WaitAndShowRecords(std::optional<Info_World_Record> world,
                                                            Info_Personal_Record personal,
                                                            eng::task::CancellationToken token) {
  co_await eng::task::WaitUntil(solitaire_instance_detail::PopupShown(&_resultPopup), token);
  if (App::UISolitaireResult* result = ResultPopup()) {
    result->SetWorldRecord(world ? &*world : nullptr);
    result->SetPersonalRecord(&personal);
  }
}

void SolitaireInstance::EndTutorial() {
  if (Data::Manager_Tutorial* manager = Data::Manager_Tutorial::Instance()) manager->EndTutorial();
}

void SolitaireInstance::PauseForContinue() {
  Object_Continue_Game::Instance()->Pause(true);
}

GameLogic::IGameEventListener* SolitaireInstance::EventRouter() {
  return _router.get();
}

// ---- continue-game operations ----

void SolitaireInstance::SaveGame() {
  if (!_game || _isTutorial) return;
  const std::shared_ptr<So::SolitaireBoard> board = StoredStartBoard();
  auto data = std::make_shared<So::GameData>(So::GameData::Create(*_game, true, board.get()));
  SolitaireSave_Game_Data::Save(Context_Game::Instance().RoomId(), data);
}

// Sets the flag that makes Update discard steps; the timer itself keeps running, unlike in
// OnPause. The board is told next and may take the instance down, hence the watch before the
// notification.
void SolitaireInstance::Pause() {
  _isPause = true;
  const auto alive = _life.Watch();
  if (SolitaireRender* render = _render.Get()) render->SetPause(true);
  if (alive.expired()) return;
  App::Notification_Game_Local::NotificationContinueGame();
}

void SolitaireInstance::Resume() {
  _isPause = false;
  if (SolitaireRender* render = _render.Get()) render->SetPauseFlag(false);
  // Drops time gathered since the last Update, so play goes on from the moment of the resume.
  if (_gameTimer) _gameTimer->SetAdditionalTimeMs(0);
}

// Ends the match with a score of 0 and no game data, results or missions. Setting the ended flag
// first keeps a later OnEndGame from sending a second game end. No record callback is given, as
// the session leaves for the lobby at once.
void SolitaireInstance::TimeOut() {
  if (auto& object = *Object_Continue_Game::Instance();
      object.attachedGame() == _continueAdapter && _continueAdapter) {
    object.Dettach();
  }
  _ended = true;
  const auto alive = _life.Watch();
  Context_Game::Instance().RequestGameEnd(0, nullptr, std::nullopt, std::nullopt,
                                          [] { SolitaireSave_Game_Data::Delete(); }, {}, false,
                                          false, {});
  if (alive.expired()) return;
  BackToLobby();
}

void SolitaireInstance::Focus() {
  UIKit::Manager_Sound::Instance().PlaySound("S_SOLI_RESUME", 1.0f);
}

// ---- replay bar ----

int32_t SolitaireInstance::RemainTimeSec(float totalGameTimeMs, int32_t timeMs,
                                         int32_t limitTimeMs) {
  if (limitTimeMs == 0) return 0;
  // The cast cuts off part seconds: 300000 ms in total with 120500 ms played leaves 179.5 s,
  // returned as 179. A time beyond the total gives a negative value once it is a full second over.
  return static_cast<int32_t>((totalGameTimeMs - static_cast<float>(timeMs)) / 1000.0f);
}

int32_t SolitaireInstance::GetRemainTimeSec() {
  if (!_gameCache) return 0;
  return RemainTimeSec(_totalGameTime, _gameCache->TimeMs, _gameCache->LimitTimeMs);
}

// The share of the total time already played, so 90000 of 360000 ms gives 0.25. The zero test on
// the total prevents a division by zero; the result is not clamped to 1.
float SolitaireInstance::CurrentProgress() {
  if (!_gameCache || _gameCache->LimitTimeMs == 0 || _totalGameTime == 0.0f) return 0.0f;
  return static_cast<float>(_gameCache->TimeMs) / _totalGameTime;
}

// Releasing the game first makes Update, AddLog, SaveGame and OnEndGame return early from here on,
// so nothing is played or sent while the session leaves.
void SolitaireInstance::OnExit() {
  _game.reset();
  BackToLobby();
}

void SolitaireInstance::OnBackToFront() {
  _game.reset();
  Corvel::Game::AppFlowPort::ReloadGame();
}

// Stops or restarts the timer itself, so no elapsed time reaches Update, and sets the speed in the
// same call. The flag used by Pause and Resume is left alone.
void SolitaireInstance::OnPause(bool pause, int32_t ratio) {
  if (!_gameTimer) return;
  _gameTimer->SetPause(pause);
  _gameTimer->SetScale(static_cast<float>(ratio));
}

void SolitaireInstance::OnChangeSpeed(int32_t ratio) {
  if (_gameTimer) _gameTimer->SetScale(static_cast<float>(ratio));
}

}  // namespace Corvel::Game
