#include "games/session/common/object_continue_game.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "games/session/common/context_game.h"

namespace Corvel::Game {
namespace {

std::string B(bool value) { return value ? "True" : "False"; }

}  // namespace

void Object_Continue_Game::Attach(std::shared_ptr<IContinueGame> game) {
  _continueGame = std::move(game);
  _lastSaveTime = eng::Time::RealtimeSinceStartup();
}

void Object_Continue_Game::Update() {
  if (!_continueGame) return;
  const double now = eng::Time::RealtimeSinceStartup();
  if (now - _lastSaveTime <= SaveInterval) return;
  _lastSaveTime = now;
  const auto game = _continueGame;
  game->SaveGame();
}

void Object_Continue_Game::Pause(bool pauseStatus) {
  eng::Log::Info("[Object_Continue_Game] Pause : " + B(pauseStatus) + ", WatchAds: " + B(_pendingAds));
  const eng::ObjPtr<Object_Continue_Game> self(this);
  // Held across the call-outs: they may detach it or destroy this object.
  const auto game = _continueGame;
  if (!_pendingAds) {
    eng::Log::Info("[Object_Continue_Game] ShowPausePopup. Pause : " + B(pauseStatus) + ", WatchAds: " + B(_pendingAds));
    ShowPausePopup();
    if (!self) return;
  }
  if (pauseStatus && game) {
    game->SaveGame();
    game->Pause();
  }
}

void Object_Continue_Game::Pause() {
  if (const auto game = _continueGame) game->Pause();
}

void Object_Continue_Game::OnResume() {
  if (const auto game = _continueGame) game->Resume();
}

void Object_Continue_Game::OnTimeOut() {
  if (const auto game = _continueGame) game->TimeOut();
}

void Object_Continue_Game::OnFocus() {
  if (const auto game = _continueGame) game->Focus();
}

void Object_Continue_Game::OnHasFocus(bool hasFocus) {
  if (const auto game = _continueGame) game->OnHasFocus(hasFocus);
}

}  // namespace Corvel::Game

namespace Corvel::Game {

void Object_Continue_Game::ShowPausePopup() {
  const auto& start = Context_Game::Instance().GameStartResponse();
  if (!_continueGame || !start || !showPausePopup) return;
  eng::Log::Info("[Object_Continue_Game] ShowPausePopup. Stack: ");
  const auto show = showPausePopup;
  show(start->expireDate, this);
}

void Object_Continue_Game::OnApplicationFocusChanged(bool hasFocus) {
  const eng::ObjPtr<Object_Continue_Game> self(this);
  if (hasFocus && openPausePopup) {
    const auto open = openPausePopup;
    if (Popup_Continue_Game* popup = open(); popup && popup->IsOpen()) OnFocus();
    if (!self) return;
  }
  OnHasFocus(hasFocus);
  if (!self) return;
  if (!hasFocus && !_pendingAds) ShowPausePopup();
}

}  // namespace Corvel::Game
