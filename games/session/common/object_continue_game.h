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

#include "engine/runtime/life_token.h"
#include "foundation/core/singleton_mono.h"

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

class Object_Continue_Game : public ::Util::Runtime::SceneSingletonMono<Object_Continue_Game> {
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
  void OnResume();
  void OnTimeOut();
  void OnFocus();
  void OnHasFocus(bool hasFocus);

  // Shows the pause popup; the popup belongs to the platform UI, which sets this.
  std::function<void()> showPausePopup;

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override { Pause(paused); }
  void OnApplicationFocus(bool focused) override { OnHasFocus(focused); }

 private:
  std::shared_ptr<IContinueGame> _continueGame;
  double _lastSaveTime = 0.0;
  bool _pendingAds = false;
};

}  // namespace Corvel::Game
