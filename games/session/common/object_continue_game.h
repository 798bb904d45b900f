// The scene's continue-game object: keeps the attached game saved every second of real time,
// pauses and saves it when the app goes to the background, and forwards the resume after a
// pause or an advertisement. While an advertisement is about to show or showing (pendingAds),
// losing focus does not open the pause popup. Callers that show an advertisement during a game
// set pendingAds (ReadyForAds(true)), wait one frame, show it, then clear it and call OnResume.
//
// A call-out to the game may destroy this object or detach the game: the object touches
// nothing of itself afterwards.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/life_token.h"
#include "foundation/core/singleton_mono.h"
#include "meta/shell/popups/popup_continue_game.h"

namespace Corvel::Game {

class IContinueGame {
 public:
  virtual ~IContinueGame() = default;
  virtual void SaveGame() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void TimeOut() = 0;
  virtual void Focus() = 0;
  virtual void OnHasFocus(bool hasFocus) = 0;
};

class Object_Continue_Game : public ::Util::Runtime::SceneSingletonMono<Object_Continue_Game>,
                             public Popup_Continue_Game::IListener {
 public:
  static constexpr float SaveInterval = 1.0f;

  void Attach(std::shared_ptr<IContinueGame> game);
  void Dettach() { _continueGame.reset(); }
  const std::shared_ptr<IContinueGame>& attachedGame() const { return _continueGame; }

  bool pendingAds() const { return _pendingAds; }
  void ReadyForAds(bool value) { _pendingAds = value; }

  // The application's pause notification (and a requested pause).
  void Pause(bool pauseStatus);
  void Pause();
  void OnTimeOut();
  void OnFocus();
  void OnHasFocus(bool hasFocus);

  // With a game attached and a game-start record: asks the game screens to show their pause
  // popup (they show it once) with the room's expiry and this object as its listener.
  void ShowPausePopup();
  // The app's focus change: an open pause popup hears of regained focus (the game's Focus),
  // the game of every change, and lost focus opens the pause popup unless an advertisement is
  // pending.
  void OnApplicationFocusChanged(bool hasFocus);

  // The popup's listener.
  void OnExpire() override { OnTimeOut(); }
  void OnResume() override;

  // The game screens' continue popup, installed by them: shows it with the expiry and listener.
  // Without one the shell's continue popup opens (ShowShellContinuePopup).
  std::function<void(const rt::DateTime& expireDate, Popup_Continue_Game::IListener* listener)>
      showPausePopup;
  // The pause popup open now, when the screens show one (else the shell popup's panel).
  std::function<Popup_Continue_Game*()> openPausePopup;
  // Opens the shell's continue popup (once at a time) with the expiry and this object as the
  // panel's listener, on the framework UI manager when there is one; either answer closes it.
  void ShowShellContinuePopup(const rt::DateTime& expireDate);
  // The panel of the shell popup open now, or none.
  Popup_Continue_Game* shellPausePopup() const;

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override { Pause(paused); }
  void OnApplicationFocus(bool focused) override { OnApplicationFocusChanged(focused); }

 private:
  std::shared_ptr<IContinueGame> _continueGame;
  eng::ObjPtr<eng::SceneObject> _shellPopup;
  double _lastSaveTime = 0.0;
  bool _pendingAds = false;
};

}  // namespace Corvel::Game
