// The replay control popup over a replayed game: a progress bar, the remaining time, pause
// and play, a speed button cycling through the speed ratios, back to the start, and exit
// after a yes/no confirmation. The game instance being replayed is the listener; it sets the
// pace (ratio 0 while paused). A speed chosen while paused applies on resuming.
//
// The speed ratios are 1, 2, 4, 8 unless the constant "ReplayTimeScaleArray" names others
// ("1,3,6"; pieces that are no number are left out). A ratio not in the list leads to the
// first entry.
//
// The listener's answers may destroy the popup: nothing of it is touched after.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/replay_game_listener.h"

namespace eng {
class Label;
class SceneObject;
class Slider;
}  // namespace eng

namespace ZVM::Shell {

class Elements_UI_RePlayGame_Popup
    : public eng::Cloneable<Elements_UI_RePlayGame_Popup, Elements_ZVM_Paginated_Popup> {
 public:
  using Listener = IReplayGameListener;
  static constexpr float kTimeTextInterval = 0.5f;

  // Loads the speed ratios, shows the pause state, keeps the listener and takes the engine's
  // time scale (cut to an integer) as the current ratio.
  void Show(Listener* gameInstance);
  void SetSpeedRatioValues();
  void UpdatePauseUI();
  void OnClickPause();
  void OnClickSpeed();
  void OnClickBackToFront();
  // The instance leaves for the lobby.
  void OnClickExit();
  // The yes/no box; on its confirm answer the instance leaves.
  void ShowExitConfirmPopup();
  int32_t GetNextRatio(int32_t current) const { return NextRatioIn(ReplayTimeScaleArray, current); }
  // The entry after the first one equal to current, wrapping; the first for one not there.
  static int32_t NextRatioIn(const std::vector<int32_t>& ratios, int32_t current);
  void SetTime();
  // The frame's part while playing: the progress, and the time text every half second.
  void UpdateReplay();

  // The ratios a constant text names; none when no piece is a number.
  static std::vector<int32_t> ParseSpeedRatios(std::string_view text);

  bool IsPaused() const { return _pause; }
  int32_t Ratio() const { return _ratio; }
  // What the views show (also without views).
  const std::string& ShownRatio() const { return _ratioText; }
  const std::string& ShownTime() const { return _timeText; }
  const std::string& ShownPause() const { return _pauseText; }

  eng::ObjPtr<eng::Slider> Slider;
  eng::ObjPtr<eng::Label> TimeText, PauseText, RatioText;
  eng::ObjPtr<eng::SceneObject> PauseIcon, PlayIcon;
  double _lastUpdateTime = 0.0;
  bool _pause = false;
  int32_t _ratio = 1;
  Listener* _listener = nullptr;
  std::vector<int32_t> ReplayTimeScaleArray{1, 2, 4, 8};

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> ConfirmExit(eng::ObjPtr<Elements_UI_RePlayGame_Popup> self);
  void ShowRatio();

  std::string _ratioText, _timeText, _pauseText;
};

class Controller_UI_RePlayGame_Popup
    : public eng::Cloneable<Controller_UI_RePlayGame_Popup, Controller_ZVM_Paginated_Popup> {
 public:
  void Show(Elements_UI_RePlayGame_Popup::Listener* gameInstance);
  // The elements view among this popup's children (inactive ones too), found once.
  Elements_UI_RePlayGame_Popup* replayGame();
  void DoUpdate(KVX::KVXTimeVals) override;

 private:
  eng::ObjPtr<Elements_UI_RePlayGame_Popup> _replayGame;
};

}  // namespace ZVM::Shell
