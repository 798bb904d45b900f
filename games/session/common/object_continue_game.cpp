/*
 * Turns engine callbacks into calls on the attached game: frame updates save it periodically,
 * while pause, focus and popup events are forwarded. A forwarding method first copies the shared
 * pointer, so the game outlives a call that detaches it. Methods that continue after a call-out
 * hold an ObjPtr to this object and return once it reads empty. The pause popup comes from the
 * installed showPausePopup, or is built here and kept in _shellPopup for later focus changes to
 * find.
 */
#include "games/session/common/object_continue_game.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/session/common/context_game.h"
#include "meta/shell/popups/controller_ui_continue_game_popup.h"

namespace Corvel::Game {
namespace {

std::string B(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void Object_Continue_Game::Attach(std::shared_ptr<IContinueGame> game) {
  _continueGame = std::move(game);
  _lastSaveTime = eng::Time::RealtimeSinceStartup();
}

void Object_Continue_Game::Update() {
  if (!_continueGame) return;
  const double now = eng::Time::RealtimeSinceStartup();
  // With a last save at 10.0, a frame at 11.0 still returns; one at 11.02 saves and becomes the
  // new base.
  if (now - _lastSaveTime <= SaveInterval) return;
  // Stamped before the save, because SaveGame may destroy this object.
  _lastSaveTime = now;
  const auto game = _continueGame;
  game->SaveGame();
}

void Object_Continue_Game::Pause(bool pauseStatus) {
  eng::Log::Info("[Object_Continue_Game] Pause : " + B(pauseStatus) +
                 ", WatchAds: " + B(_pendingAds));
  const eng::ObjPtr<Object_Continue_Game> self(this);
  // Held across the call-outs: they may detach it or destroy this object.
  const auto game = _continueGame;
  if (!_pendingAds) {
    eng::Log::Info("[Object_Continue_Game] ShowPausePopup. Pause : " + B(pauseStatus) +
                   ", WatchAds: " + B(_pendingAds));
    ShowPausePopup();
    if (!self) return;
  }
  // Uses the copy taken before the popup, so a game detached meanwhile is still saved and paused.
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
  if (!_continueGame || !start) return;
  eng::Log::Info("[Object_Continue_Game] ShowPausePopup. Stack: ");
  if (!showPausePopup) {
    ShowShellContinuePopup(start->expireDate);
    return;
  }
  // Called through a copy, since the callee may replace or clear showPausePopup while it runs.
  const auto show = showPausePopup;
  show(start->expireDate, this);
}

Popup_Continue_Game* Object_Continue_Game::shellPausePopup() const {
  eng::SceneObject* object = _shellPopup.Get();
  auto* popup = object != nullptr
                    ? object->GetComponent<ZVM::Shell::Controller_UI_ContinueGame_Popup>()
                    : nullptr;
  return popup != nullptr ? popup->panel() : nullptr;
}

void Object_Continue_Game::ShowShellContinuePopup(const rt::DateTime& expireDate) {
  if (Popup_Continue_Game* open = shellPausePopup(); open && open->IsOpen()) return;
  // A leftover popup that is not open is removed at once, before the new one takes over
  // _shellPopup.
  if (eng::SceneObject* old = _shellPopup.Get()) eng::DestroyImmediate(old);
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  eng::SceneObject* object = eng::SceneObject::Create("UIPopup_Continue_Game");
  // Inactive while its parts are created and linked; without a UI manager, SetActive(true) below
  // turns it on.
  object->SetActive(false);
  object->AddComponent<eng::LayoutRect>();
  auto* popup = object->AddComponent<ZVM::Shell::Controller_UI_ContinueGame_Popup>();
  eng::SceneObject* layout = eng::SceneObject::Create("ContinueGame", object);
  auto* elements = layout->AddComponent<ZVM::Shell::Elements_UI_ContinueGame_Popup>();
  auto* panel = layout->AddComponent<Popup_Continue_Game>();
  panel->goGamePause = eng::SceneObject::Create("goGamePause", layout);
  panel->goTimesUp = eng::SceneObject::Create("goTimesUp", layout);
  panel->remainTime = eng::SceneObject::Create("remainTime", layout)->AddComponent<eng::Label>();
  elements->_Continue_Game = panel;
  if (ui != nullptr && ui->GetUiRoot() != nullptr)
    object->GetTransform()->SetParent(ui->GetUiRoot(), false);
  _shellPopup = object;
  const eng::ObjPtr<eng::SceneObject> handle(object);
  // Captures a handle instead of a raw pointer, so an answer arriving after the popup is gone does
  // nothing.
  auto close = [handle] {
    if (eng::SceneObject* shown = handle.Get()) eng::Destroy(shown);
  };
  const eng::ObjPtr<Object_Continue_Game> self(this);
  if (ui != nullptr) {
    ui->ShowView(popup);
  } else {
    object->SetActive(true);
  }
  // Showing the view may destroy either object; popup is a component of object, so the handle
  // check covers that pointer too.
  if (!self || !handle) return;
  popup->ShowContinueGame(expireDate, this, close, close);
}

void Object_Continue_Game::OnApplicationFocusChanged(bool hasFocus) {
  const eng::ObjPtr<Object_Continue_Game> self(this);
  // Once openPausePopup is installed, it alone is asked; the shell panel is not consulted even
  // when it returns null.
  if (hasFocus && openPausePopup) {
    const auto open = openPausePopup;
    if (Popup_Continue_Game* popup = open(); popup && popup->IsOpen()) OnFocus();
    if (!self) return;
  } else if (hasFocus) {
    if (Popup_Continue_Game* popup = shellPausePopup(); popup && popup->IsOpen()) OnFocus();
    if (!self) return;
  }
  OnHasFocus(hasFocus);
  if (!self) return;
  // Comes after OnHasFocus, so the game hears of the lost focus before the popup opens.
  if (!hasFocus && !_pendingAds) ShowPausePopup();
}

}  // namespace Corvel::Game
