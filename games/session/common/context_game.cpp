#include "games/session/common/context_game.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Game {

namespace {

struct Hooks {
  Context_Game::GameImplMaker maker;
  Context_Game::LobbyTabHook lobbyTab;
};

Hooks& GetHooks() {
  static Hooks hooks;
  static const bool registered = rt::StaticReset::Register([] { hooks = Hooks{}; });
  (void)registered;
  return hooks;
}

}  // namespace

std::shared_ptr<Tutorial> Tutorial::CreateTutorial(bool isHowToPlay) {
  auto mode = std::make_shared<Tutorial>();
  mode->IsTutorial = true;
  mode->IsHowToPlay = isHowToPlay;
  return mode;
}

void Context_Game::SetGameImplMaker(GameImplMaker maker) { GetHooks().maker = std::move(maker); }
void Context_Game::SetLobbyTabHook(LobbyTabHook hook) { GetHooks().lobbyTab = std::move(hook); }

Context_Game::Context_Game() {
  if (GetHooks().maker) _gameImpl = GetHooks().maker();
}

bool Context_Game::IsTutorial() const {
  auto tutorial = GetMode<Tutorial>();
  return tutorial && tutorial->IsTutorial;
}

void Context_Game::SetMode(std::shared_ptr<Base_Game_Mode> mode) {
  _mode = std::move(mode);
  if (!_mode) return;
  // Copied: the hook may replace itself.
  LobbyTabHook hook = GetHooks().lobbyTab;
  if (hook) hook(_mode->Type() == eGameModeType::Replay);
}

void Context_Game::ClearCache() {
  _gameStart = {};
  _gameEnd = {};
  if (_gameImpl) _gameImpl->Reset();
}

bool Context_Game::StartReplay(const Shared::GameData& data) {
  ClearCache();
  SetMode(std::make_shared<Replay>());
  // Held across the call: the implementation may be replaced from inside it.
  std::shared_ptr<IGameImpl> impl = _gameImpl;
  if (!impl) return false;
  impl->SetReplayData(data);
  return true;
}

}  // namespace Corvel::Game
