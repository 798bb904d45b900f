/*
 * Plays a recorded game through the same board and engine as a live one. Create opens the replay
 * bar and the board, then builds the engine from the record; without a record there is no engine
 * and Update does nothing. The bar calls back into this driver to read the time, change the clock
 * or leave, and the time it shows ends at the recorded game end if there is one, otherwise at the
 * cache's limit.
 */
#include "games/session/rozed/replay_game.h"

#include "appcore/scenes/path_system_resource.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/context_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/rozed/ui_rozed_gameboard.h"

namespace Corvel::Game::Rozed {

ReplayGame::~ReplayGame() {
  // The bar was given a plain pointer to this driver in Create, so it must be cleared before the
  // driver goes.
  if (Bar_UI_Replay_Control* bar = _replayBar.Get()) bar->Open(nullptr);
}

void ReplayGame::Create(std::shared_ptr<GameLogic::Router_Game_Event> router,
                        std::shared_ptr<GameBase::IListener> listener) {
  _listener = std::move(listener);
  _isUpdateReady = false;
  const auto impl = GetGameImpl();
  const std::shared_ptr<GameLogic::Rozed::GameData> data = impl ? impl->RozedGameData : nullptr;
  const int32_t version = data && data->Initializer ? data->Initializer->Version : 0;
  std::string barAsset;
  if (auto paths = App::Path_System_Resource::Instance()) barAsset = paths->UIReplayController;
  if (UIManager* manager = UIManager::Instance()) {
    if (auto* bar = manager->Add<Bar_UI_Replay_Control>(barAsset, eUILayer::SYSTEM)) {
      _replayBar = bar;
      // From here the bar may ask for time and progress, although the cache and the clock do not
      // exist yet; its callbacks test for both.
      bar->Open(this);
    }
  }
  _gameCache = std::make_shared<GameLogic::Rozed::GameCache>();
  const std::shared_ptr<GameBase> self = shared_from_this();
  CreateRozedGameboard(router, _gameCache, version);
  if (data && data->Initializer) _rozedGame = CreateReplay(*data, router);
  if (auto mode = Context_Game::Instance().GetMode<Game::Replay>()) {
    // Taken once and zeroed, so the next replay starts from the beginning unless a new target is
    // set.
    _targetTimeMs = mode->ReplayTargetTimeMS;
    mode->ReplayTargetTimeMS = 0;
  }
}

std::unique_ptr<GameLogic::RozedGame> ReplayGame::CreateReplay(
    const GameLogic::Rozed::GameData& data,
    const std::shared_ptr<GameLogic::Router_Game_Event>& router) {
  std::vector<std::shared_ptr<Log>> logs = GameLogic::Rozed::ReplayLogs(data);
  _isGiveUpGame = false;
  _giveUpTimeMs = 0;
  // The first SetGameEnd record decides the end, and later ones are not looked at.
  for (const auto& log : logs) {
    if (std::dynamic_pointer_cast<GameLogic::Rozed::SetGameEnd>(log)) {
      _isGiveUpGame = true;
      _giveUpTimeMs = static_cast<int32_t>(log->TimeMs());
      break;
    }
  }
  auto game = BuildGame(router, std::make_shared<GameLogic::Rozed::Initializer>(*data.Initializer));
  game->AddGameLog(logs);
  // The clock is created together with the engine, so a replay without a record has neither.
  _gameTimer = std::make_unique<App::Timer_Replay>();
  return game;
}

void ReplayGame::Update() {
  if (!_rozedGame) return;
  const std::shared_ptr<GameBase> self = shared_from_this();
  if (UI::UI_Rozed_Gameboard* board = _rozedGameboard.Get()) board->OnStart();
  if (!_isUpdateReady) {
    _isUpdateReady = true;
    // The first frame adds the whole target time, so UpdateGame runs the rules up to that point
    // before normal playback goes on.
    _gameTimer->SetAdditionalTimeMs(_targetTimeMs);
  }
  UpdateGame();
}

int32_t ReplayGame::GetRemainTimeSec() {
  if (!_gameCache || _gameCache->LimitTimeMs == 0) return 0;
  const int32_t end = _isGiveUpGame ? _giveUpTimeMs : _gameCache->LimitTimeMs;
  // Whole seconds, rounded down: a limit of 180000 ms at 60500 ms leaves 119, and a recorded end
  // at 90000 ms leaves 29.
  return (end - _gameCache->TimeMs) / 1000;
}

float ReplayGame::CurrentProgress() {
  if (!_gameCache || _gameCache->LimitTimeMs == 0) return 0.0f;
  const int32_t end = _isGiveUpGame ? _giveUpTimeMs : _gameCache->LimitTimeMs;
  // A game ended at 0 ms would otherwise divide by zero.
  if (end == 0) return 0.0f;
  return static_cast<float>(_gameCache->TimeMs) / static_cast<float>(end);
}

void ReplayGame::OnExit() {
  const std::shared_ptr<GameBase> self = shared_from_this();
  // The game is released before the listener is told, since that call may leave the scene; self
  // keeps the driver alive until it returns.
  ReleaseGame();
  if (const auto listener = _listener) listener->OnBackToLobby();
}

void ReplayGame::OnBackToFront() {
  const std::shared_ptr<GameBase> self = shared_from_this();
  ReleaseGame();
  if (const auto listener = _listener) listener->OnBackToFront();
}

void ReplayGame::OnPause(bool pause, int32_t ratio) {
  if (!_gameTimer) return;
  _gameTimer->SetPause(pause);
  // The scale is set when pausing as well as when resuming, so the clock has the bar's current
  // speed either way.
  _gameTimer->SetScale(static_cast<float>(ratio));
}

void ReplayGame::OnChangeSpeed(int32_t ratio) {
  if (_gameTimer) _gameTimer->SetScale(static_cast<float>(ratio));
}

}  // namespace Corvel::Game::Rozed
