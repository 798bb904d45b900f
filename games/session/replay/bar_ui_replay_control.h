// The control bar over a replayed game: a progress slider, the remaining time, pause and
// play, a speed button cycling through the speed ratios, restart, and exit after a yes/no
// confirmation. The game instance listening to it sets the pace (ratio 0 while paused).
//
// The speed ratios are [1, 2, 4, 8] unless the constant "ReplayTimeScaleArray" names others
// ("1,3,6"; pieces that are no number are left out). A ratio not in the list leads to the
// first entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "foundation/ui/ui_base.h"

namespace eng {
class Label;
class SceneObject;
class Slider;
}  // namespace eng

namespace Corvel::Game {

class Bar_UI_Replay_Control : public UIBase {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual int32_t GetRemainTimeSec() = 0;
    virtual float CurrentProgress() = 0;
    // Leave the replay for the lobby.
    virtual void OnExit() = 0;
    // Restart the replay from its beginning.
    virtual void OnBackToFront() = 0;
    virtual void OnPause(bool pause, int32_t ratio) = 0;
    virtual void OnChangeSpeed(int32_t ratio) = 0;
  };

  static constexpr float kTimeTextInterval = 0.5f;

  // Views set in the scene data.
  eng::ObjPtr<eng::Slider> Slider;
  eng::ObjPtr<eng::Label> TimeText, PauseText, RatioText;
  eng::ObjPtr<eng::SceneObject> PauseIcon, PlayIcon;

  std::vector<int32_t> ReplayTimeScaleArray{1, 2, 4, 8};

  bool IgnoreTransparentBack() const override { return true; }
  bool IsPopup() const override { return true; }
  bool IsBackButton() const override { return true; }
  void OnEnter() override {}
  void OnExit() override {}
  void OnUpdate(float deltaTime) override;
  void OnRemoveCallback() override;
  // Shows the exit confirmation; the key counts as handled.
  bool OnBackButton() override;

  // Loads the speed ratios, shows the pause state, keeps the listener and takes the engine's
  // time scale (cut to an integer) as the current ratio.
  void Open(IListener* listener);
  void OnClickPause();
  void OnClickSpeed();
  void OnClickBackToFront();
  void OnClickExit();

  // The ratios a constant text names; none when no piece is a number.
  static std::vector<int32_t> ParseSpeedRatios(std::string_view text);
  // The entry after ratio (the first for a ratio not in the list).
  int32_t NextRatio(int32_t ratio) const;

  bool IsPaused() const { return _pause; }
  int32_t Ratio() const { return _ratio; }
  // What the views show (also without views).
  const std::string& ShownRatio() const { return _ratioText; }
  const std::string& ShownTime() const { return _timeText; }
  const std::string& ShownPause() const { return _pauseText; }

 private:
  void LoadSpeedRatios();
  void UpdatePauseUI();
  void UpdateTimeText();
  void ShowRatio();

  IListener* _listener = nullptr;
  double _lastUpdateTime = 0;
  bool _pause = false;
  int32_t _ratio = 1;
  std::string _ratioText, _timeText, _pauseText;
};

}  // namespace Corvel::Game
