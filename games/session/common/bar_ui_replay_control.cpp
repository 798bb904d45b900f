/*
 * Prepares the replay bar from the engine's time scale each time it is opened.
 */
#include "games/session/common/bar_ui_replay_control.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/text/label.h"

namespace Corvel::Game {

void Bar_UI_Replay_Control::SetSpeedRatioValues() {
  // Cleared first, so opening the bar again does not list the speeds twice.
  _speedTexts.clear();
  for (int ratio : SpeedRatios) _speedTexts.push_back("x" + std::to_string(ratio));
}

void Bar_UI_Replay_Control::UpdatePauseUI() { _pausedLook = eng::Time::TimeScale() == 0.0f; }

void Bar_UI_Replay_Control::Open(IReplayControlListener* listener) {
  SetSpeedRatioValues();
  UpdatePauseUI();
  _listener = listener;
  // The fraction is dropped: a scale of 2.5 shows as x2.
  _currentRatio = static_cast<int>(eng::Time::TimeScale());
  _ratioText = "x" + std::to_string(_currentRatio);
  if (eng::SceneObject* text = GetSceneObject()->FindChild("SpeedText")) {
    if (auto* label = text->GetComponent<eng::Label>()) label->SetText(_ratioText);
  }
}

}  // namespace Corvel::Game
