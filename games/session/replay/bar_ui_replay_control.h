// The control bar over a replayed game, as a window on the platform's stack: it opens the
// shell's replay control popup (Controller_UI_RePlayGame_Popup) on itself, over its own views
// (the progress slider, the remaining time, pause and play, the speed ratio), and hands it every
// press and frame. Exit asks first with a yes/no box, as the back key does. The game instance
// listening to it sets the pace (ratio 0 while paused).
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
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_base.h"
#include "meta/shell/popups/replay_game_listener.h"

namespace ZVM::Shell {
class Controller_UI_RePlayGame_Popup;
class Elements_UI_RePlayGame_Popup;
}  // namespace ZVM::Shell

namespace eng {
class Label;
class SceneObject;
class Slider;
}  // namespace eng

namespace Corvel::Game {

class Bar_UI_Replay_Control : public UIBase {
 public:
  // The game being replayed; the shell's popup asks the same of it.
  using IListener = ZVM::Shell::IReplayGameListener;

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

  // Opens the replay popup on this bar (made the first time, over the bar's views): it loads
  // the speed ratios, shows the pause state, keeps the listener and takes the engine's time
  // scale (cut to an integer) as the current ratio.
  void Open(IListener* listener);
  // The popup opened on this bar, or none before Open.
  ZVM::Shell::Controller_UI_RePlayGame_Popup* Popup() const { return _popup.Get(); }
  void OnClickPause();
  void OnClickSpeed();
  void OnClickBackToFront();
  // The yes/no box; its confirm leaves the replay.
  void OnClickExit();

  // The ratios a constant text names; none when no piece is a number.
  static std::vector<int32_t> ParseSpeedRatios(std::string_view text);
  // The entry after ratio (the first for a ratio not in the list).
  int32_t NextRatio(int32_t ratio) const;

  bool IsPaused() const;
  int32_t Ratio() const;
  // What the views show (also without views).
  const std::string& ShownRatio() const;
  const std::string& ShownTime() const;
  const std::string& ShownPause() const;

 private:
  ZVM::Shell::Elements_UI_RePlayGame_Popup* Elements() const;

  eng::ObjPtr<ZVM::Shell::Controller_UI_RePlayGame_Popup> _popup;
};

}  // namespace Corvel::Game
