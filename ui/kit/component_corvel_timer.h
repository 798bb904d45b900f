// A count-down view placed on window templates: a progress bar that fills from 0 to 1 and a
// text with the remaining time, both optional, and an action run once when the time is up.
// It counts real time since start-up, so pausing the game's time scale does not stop it.
//
//   timer->StartTimer(90, [] { ShowRewardReady(); });
//
// The end action may destroy the timer (or the screen holding it) or start it again: the
// timer is idle before the action runs and is not touched afterwards.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Label;
class Slider;
}  // namespace eng

class Component_Corvel_Timer : public eng::Cloneable<Component_Corvel_Timer> {
 public:
  using TextFormatter = std::function<std::string(double remainSeconds)>;

  // Starts (or restarts) counting sec seconds from now. With 0 or fewer seconds the timer
  // stays idle, shows the idle text and never runs the action.
  void StartTimer(int sec, std::function<void()> action, TextFormatter textFormatter = {});
  // Idle again: the text shows the time for 0 seconds when _ShowRemainTimeZero, else nothing.
  void Reset();
  // Shows the elapsed fraction and the remaining time; true once the time is up.
  bool IsCheckTime();
  float Progress() const { return _Progress; }
  bool IsRunning() const { return _Running; }

  eng::ObjPtr<eng::Slider> _ProgressSlider;
  eng::ObjPtr<eng::Label> _RemainTime;
  bool _ShowRemainTimeZero = false;

 protected:
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::function<void()> _Action;
  TextFormatter _TextFormatter;
  int _Sec = 0;
  // Real time at the start. A separate running flag: a clock that starts at 0 would otherwise
  // read as "not running".
  double _StartUp = 0;
  bool _Running = false;
  float _Progress = 0;
};
