#include "games/session/common/game_instances.h"

#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Game {

namespace {

struct SessionHooks {
  std::function<void()> exitGame;
  bool backToLobby = false;
};

SessionHooks& Hooks() {
  static SessionHooks hooks;
  static const bool registered = rt::StaticReset::Register([] { hooks = SessionHooks{}; });
  (void)registered;
  return hooks;
}

template <class T>
T* MakeInstance(const char* name) {
  T* instance = eng::SceneObject::Create(name)->AddComponent<T>();
  const auto& mode = Context_Game::Instance().Mode();
  instance->Mode = mode ? mode->Type() : eGameModeType::Match;
  Hooks().backToLobby = false;
  return instance;
}

}  // namespace

RozedInstance* RozedInstance::Create(IUpdateChecker* updateChecker) {
  auto* instance = MakeInstance<RozedInstance>("RozedInstance");
  instance->_updateChecker = updateChecker;
  return instance;
}

SolitaireInstance* SolitaireInstance::Create(Assets assets) {
  auto* instance = MakeInstance<SolitaireInstance>("SolitaireInstance");
  instance->_assets = std::move(assets);
  return instance;
}

void SolitaireInstance::SetExitGameInput(std::function<void()> exitGame) { Hooks().exitGame = std::move(exitGame); }

void SolitaireInstance::BackToLobby() {
  Hooks().backToLobby = true;
  // Copied: leaving the game may replace the hook.
  std::function<void()> exitGame = Hooks().exitGame;
  if (exitGame) exitGame();
}

bool SolitaireInstance::IsBackToLobby() { return Hooks().backToLobby; }

}  // namespace Corvel::Game
