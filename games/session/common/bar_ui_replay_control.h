// The replay control bar shown over a replayed game: its speed choices, the pause look, the
// current speed ratio as "x{0}", and the listener told of the player's choices.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/ui/ui_base.h"

namespace Corvel::Game {

class IReplayControlListener {
 public:
  virtual ~IReplayControlListener() = default;
  virtual void OnReplaySpeed(int ratio) = 0;
  virtual void OnReplayExit() = 0;
};

class Bar_UI_Replay_Control : public UIBase {
 public:
  // Set in the asset: the speed choices.
  std::vector<int> SpeedRatios{1, 2, 4};

  void OnEnter() override {}
  void OnExit() override {}

  // Fills the speed choices, refreshes the pause look, stores the listener, and shows the
  // engine time scale cut to an integer as the current ratio.
  void Open(IReplayControlListener* listener);
  void SetSpeedRatioValues();
  void UpdatePauseUI();

  int CurrentRatio() const { return _currentRatio; }
  const std::string& RatioText() const { return _ratioText; }
  const std::vector<std::string>& SpeedTexts() const { return _speedTexts; }
  bool PausedLook() const { return _pausedLook; }
  IReplayControlListener* Listener() const { return _listener; }

 private:
  IReplayControlListener* _listener = nullptr;
  std::vector<std::string> _speedTexts;
  std::string _ratioText;
  int _currentRatio = 1;
  bool _pausedLook = false;
};

}  // namespace Corvel::Game
