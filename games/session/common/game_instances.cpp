/*
 * Connects a scene's game instance to process-wide hooks that supply its driver and its exit and
 * reload actions. Creation fills in the mode, gate and router before the maker runs, because the
 * maker receives the instance and may read them. After that, updates pass through the gate to the
 * driver, while logs reach it ungated. A hook that was not installed is skipped, so an instance
 * can exist without a driver and then ignores updates and logs.
 */
#include "games/session/common/game_instances.h"

#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_game_log.h"

namespace Corvel::Game {

namespace {

struct SessionHooks {
  std::function<void()> exitGame;
  std::function<void()> reloadGame;
  RozedInstance::DriverMaker rozedDriver;
};

// Copied before the call: the call may replace the hook.
void Run(std::function<void()> hook) {
  if (hook) hook();
}

SessionHooks& Hooks() {
  static SessionHooks hooks;
  // Registers once, on the first call; the reset empties the hooks in place, so references to them
  // stay valid.
  static const bool registered = rt::StaticReset::Register([] { hooks = SessionHooks{}; });
  (void)registered;
  return hooks;
}

template <class T>
T* MakeInstance(const char* name) {
  T* instance = eng::SceneObject::Create(name)->AddComponent<T>();
  const auto& mode = Context_Game::Instance().Mode();
  instance->Mode = mode ? mode->Type() : eGameModeType::Match;
  return instance;
}

}  // namespace

void RozedInstance::SetDriverMaker(DriverMaker maker) {
  Hooks().rozedDriver = std::move(maker);
}
void RozedInstance::SetReloadGameInput(std::function<void()> reloadGame) {
  Hooks().reloadGame = std::move(reloadGame);
}

RozedInstance* RozedInstance::Create(IUpdateChecker* updateChecker) {
  auto* instance = MakeInstance<RozedInstance>("RozedInstance");
  instance->_updateChecker = updateChecker;
  instance->_updateCheckerObject = dynamic_cast<eng::Object*>(updateChecker);
  // Remembers that the gate began as a live engine object, so a later dead pointer means "gone"
  // and not "never an object".
  instance->_updateCheckerIsObject = instance->_updateCheckerObject.IsAlive();
  instance->RozedEventRouter = std::make_shared<GameLogic::Router_Game_Event>();
  const DriverMaker maker = Hooks().rozedDriver;
  if (maker) {
    eng::ObjPtr<RozedInstance> alive(instance);
    auto driver = maker(*instance);
    // The maker may destroy the instance; its driver is then dropped and the caller gets nullptr.
    if (!alive) return nullptr;
    instance->_gameBase = std::move(driver);
  }
  return instance;
}

IUpdateChecker* RozedInstance::UpdateChecker() const {
  if (_updateCheckerIsObject && !_updateCheckerObject.IsAlive()) return nullptr;
  return _updateChecker;
}

bool RozedInstance::CanAdvance() const {
  // Tests the raw field because UpdateChecker() also returns nullptr for a destroyed gate, which
  // must stop the game.
  if (!_updateChecker) return true;
  IUpdateChecker* checker = UpdateChecker();
  return checker && checker->CanUpdate();
}

void RozedInstance::Update() {
  if (!CanAdvance()) return;
  // Held across the call: the game may destroy this instance (and leave the scene) inside.
  const std::shared_ptr<IDriver> driver = _gameBase;
  if (driver) driver->Update();
}

void RozedInstance::AddLog(std::shared_ptr<GameLogic::Rozed::Base_Game_Log> log) {
  const std::shared_ptr<IDriver> driver = _gameBase;
  if (driver) driver->AddLog(std::move(log));
}

void RozedInstance::BackToLobby() {
  // Queued before the exit hook, since entering the lobby flushes the queue.
  Context_Game::Instance().ReserveReplayGameEndEvent();
  Run(Hooks().exitGame);
}

void RozedInstance::OnBackToFront() {
  Run(Hooks().reloadGame);
}

void RozedInstance::SetExitGameInput(std::function<void()> exitGame) {
  Hooks().exitGame = std::move(exitGame);
}

}  // namespace Corvel::Game
