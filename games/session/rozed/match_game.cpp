/*
 * Builds a live game and runs it frame by frame. Create registers the pause callback, opens the
 * board and then builds the engine, with the board and the engine sharing one cache. Update holds
 * the rules back until the countdown delay has passed or, when no countdown is due, lets them go
 * in its first frame; from then on each frame ends in UpdateGame. The remaining methods answer the
 * continue-game object, which can call them as soon as Create has attached the driver.
 */
#include "games/session/rozed/match_game.h"

#include "appcore/services/manager_localize.h"
#include "data/tables/content_tables.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/time.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/context_game.h"
#include "games/session/common/local_game_save.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/game_impl/notification_game_local.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "services/manager_local_notification.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Game::Rozed {

namespace match_game {

namespace R = GameLogic::Rozed;

// The fallback stands in both when the table manager has no instance and when its constants are
// not there; GetFloat also receives it.
float ConstantFloat(const char* key, float fallback) {
  if (!::Util::Runtime::Singleton<Data::Manager_Table_Data>::IsValidInstance()) return fallback;
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return constants ? constants->GetFloat(key, fallback) : fallback;
}

}  // namespace match_game

void MatchGame::Create(std::shared_ptr<GameLogic::Router_Game_Event> router,
                       std::shared_ptr<IListener> listener) {
  namespace R = match_game::R;
  _listener = std::move(listener);
  _countdownDelay = match_game::ConstantFloat("RozedCountdownDelay", 3.0f);
  _isUpdateReady = false;
  _enterTime = eng::Time::TimeSinceStart();
  const Context_Game& context = Context_Game::Instance();
  _isTutorial = context.IsTutorial();
  _isTutorialLeague = context.IsTutorialLeague();
  // The tutorial is left unattached, and SaveGame skips it as well, so it leaves no save to
  // continue from.
  if (!_isTutorial)
    Object_Continue_Game::Instance()->Attach(
        std::static_pointer_cast<MatchGame>(shared_from_this()));
  if (router) {
    // The lambda holds the driver weakly, so a pause raised after the driver is gone is ignored.
    const std::weak_ptr<GameBase> weak = weak_from_this();
    router->AddCallback_Game_EventSafe<R::OnPause>(
        std::make_shared<GameLogic::Callback_Game_Event<R::OnPause>>(
            shared_from_this(), [weak](const R::OnPause&) {
              if (auto self = std::static_pointer_cast<MatchGame>(weak.lock()))
                self->OnRulesPause();
            }));
  }
  _gameCache = std::make_shared<GameLogic::Rozed::GameCache>();
  const std::shared_ptr<GameBase> self = shared_from_this();
  UI::UI_Rozed_Gameboard* board = CreateRozedGameboard(router, _gameCache, RulesVersion);
  bool hasPause = false;
  _rozedGame = CreateGame(router, _gameCache, hasPause);
  _gameTimer = std::make_unique<App::GameTimer>();
  // The raw pointer was taken before the engine was built; the member is tested as well because
  // the board may have gone in between. Passing true makes the board present the stored moves at
  // once and without sounds, until Resume sends false.
  if (board && _rozedGameboard) board->OnEvent(hasPause);
}

void MatchGame::OnRulesPause() {
  if (Object_Continue_Game::IsValidInstance()) Object_Continue_Game::Instance()->Pause(true);
}

// Takes the same path as CreateGame and drops the pause flag, so it also replaces _gameCache and
// sets either the continued time or the countdown flag.
std::unique_ptr<GameLogic::RozedGame> MatchGame::CreateMatch(
    const std::shared_ptr<GameLogic::Router_Game_Event>& router,
    const std::shared_ptr<GameLogic::Rozed::GameCache>& cache) {
  bool hasPause = false;
  return CreateGame(router, cache, hasPause);
}

std::unique_ptr<GameLogic::RozedGame> MatchGame::CreateGame(
    const std::shared_ptr<GameLogic::Router_Game_Event>& router,
    const std::shared_ptr<GameLogic::Rozed::GameCache>& cache, bool& hasPause) {
  namespace R = match_game::R;
  _gameCache = cache;
  const auto impl = GetGameImpl();
  const std::shared_ptr<R::GameData> stored = impl ? impl->RozedGameData : nullptr;
  if (stored && stored->Initializer) {
    hasPause = false;
    // A single SetPause record anywhere in the list sets the flag.
    for (const auto& log : stored->GameLogList) {
      if (std::dynamic_pointer_cast<R::SetPause>(log)) hasPause = true;
    }
    std::vector<std::shared_ptr<Log>> logs = R::ReplayLogs(*stored);
    // The clock continues at the last log's time, which relies on ReplayLogs returning the logs in
    // time order. With a last log at 42350 ms, the first UpdateGame has 847 steps of 50 ms to
    // catch up; with no logs the game starts at 0.
    _remainTimeMs = logs.empty() ? 0 : logs.back()->TimeMs();
    // Built from a copy: the stored record stays as it was read.
    auto initializer = std::make_shared<R::Initializer>(*stored->Initializer);
    auto game = BuildGame(router, initializer);
    game->AddGameLog(logs);
    return game;
  }
  hasPause = false;
  // Reached for a new game alone: a continued one returned above and leaves the flag false, so it
  // starts without a countdown.
  _waitCountdown = !_isTutorial;
  return BuildGame(router, CreateInitializer());
}

// The tutorial, and a match without a start response, get no game option and an empty quest list;
// they differ in the define they play by.
rt::Ref<GameLogic::Rozed::Initializer> MatchGame::CreateInitializer() const {
  namespace R = match_game::R;
  if (_isTutorial)
    return std::make_shared<R::Initializer>(nullptr, R::GameDefine::CreateTutorial(), RulesVersion,
                                            rt::NList<Shared::QUEST_GAME_ATTAIN>());
  const auto& start = Context_Game::Instance().GameStartResponse();
  auto define = _isTutorialLeague ? R::GameDefine::CreateTutorialLeague() : R::GameDefine::Create();
  if (!start)
    return std::make_shared<R::Initializer>(nullptr, define, RulesVersion,
                                            rt::NList<Shared::QUEST_GAME_ATTAIN>());
  return std::make_shared<R::Initializer>(start->gameOption, define, RulesVersion,
                                          start->gameQuestCheck);
}

void MatchGame::SaveLocal(const GameLogic::RozedGame& game) {
  const auto data = GameLogic::Rozed::GameData::CreatePause(game);
  RozedSave_Game_Data::Store().Save(Context_Game::Instance().RoomId(),
                                    GameLogic::Rozed::EncodeGameData(data));
}

// Runs each frame but acts once, as soon as the board exists. It moves _enterTime forward, so the
// delay counts from the visible countdown and not from Create: a countdown begun at 12.0 s with a
// delay of 3.0 lets the rules start in the first frame after 15.0 s.
void MatchGame::UpdateCountdown() {
  UI::UI_Rozed_Gameboard* board = _rozedGameboard.Get();
  if (!_waitCountdown || !board || board->IsCountdownStarted()) return;
  _enterTime = eng::Time::TimeSinceStart();
  board->StartCountdown();
}

void MatchGame::Update() {
  if (!_rozedGame) return;
  const std::shared_ptr<GameBase> self = shared_from_this();
  UpdateCountdown();
  if (UI::UI_Rozed_Gameboard* board = _rozedGameboard.Get()) board->OnStart();
  if (!_isUpdateReady) {
    if (_waitCountdown) {
      // Without a board _enterTime keeps the value from Create, so the game still starts once the
      // delay has passed.
      if (eng::Time::TimeSinceStart() - _enterTime > static_cast<double>(_countdownDelay)) {
        _isUpdateReady = true;
        _gameTimer->SetAdditionalTimeMs(0);
      }
    } else {
      _isUpdateReady = true;
      _gameTimer->SetAdditionalTimeMs(_remainTimeMs);
    }
    if (!_isUpdateReady) return;
    // Runs once, in the frame the game becomes ready and ahead of its first rules step.
    if (UI::UI_Rozed_Gameboard* board = _rozedGameboard.Get()) board->isReady = true;
  }
  UpdateGame();
}

void MatchGame::SaveGame() {
  if (_isTutorial || !_rozedGame) return;
  SaveLocal(*_rozedGame);
}

void MatchGame::Pause() {
  // Create attaches the driver before it builds the clock, so a pause may arrive while there is
  // none.
  if (_gameTimer) _gameTimer->SetPause(true);
  App::Notification_Game_Local::NotificationContinueGame();
}

void MatchGame::Resume() {
  // The board leaves its paused mode before the clock runs again, so the next steps are presented
  // normally.
  if (UI::UI_Rozed_Gameboard* board = _rozedGameboard.Get()) board->OnEvent(false);
  if (_gameTimer) _gameTimer->SetPause(false);
}

void MatchGame::TimeOut() {
  // Keeps the driver alive to the end of the method, since detaching and going to the lobby may
  // both drop other references to it.
  const std::shared_ptr<GameBase> self = shared_from_this();
  if (Object_Continue_Game::IsValidInstance()) Object_Continue_Game::Instance()->Dettach();
  // The save is deleted in the callback handed to the request, not at this point.
  Context_Game::Instance().RequestGameEnd(
      0, nullptr, std::nullopt, std::nullopt, [] { RozedSave_Game_Data::Store().Delete(""); },
      nullptr, false, false, nullptr);
  if (const auto listener = _listener) listener->OnBackToLobby();
}

void MatchGame::Focus() {
  UIKit::Manager_Sound::Instance().PlaySound("S_ROZED_RESUME", 1.0f);
}

}  // namespace Corvel::Game::Rozed
