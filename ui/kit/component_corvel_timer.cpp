/*
 * Counts down a number of seconds on the real-time clock, showing the progress on a slider and the
 * remaining time on a label, and runs an action once at the end. StartTimer records the start and
 * draws the first state; Update then redraws through IsCheckTime until the time is up.
 */
#include "ui/kit/component_corvel_timer.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "foundation/util/extension_format.h"

void Component_Corvel_Timer::StartTimer(int sec, std::function<void()> action,
                                        TextFormatter textFormatter) {
  if (eng::Slider* slider = _ProgressSlider.Get()) {
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
  }
  _Sec = sec;
  _Action = std::move(action);
  _TextFormatter = std::move(textFormatter);
  _StartUp = eng::Time::RealtimeSinceStartup();
  // A duration of 0 or less goes straight to idle, and the action is not called.
  _Running = sec > 0;
  if (!_Running) {
    Reset();
    return;
  }
  IsCheckTime();
}

// With 10 s set and 4 s gone, progress is 0.4 and the text shows 6 s. _Progress may pass 1, and
// only the slider's value is capped.
bool Component_Corvel_Timer::IsCheckTime() {
  const double elapsed = eng::Time::RealtimeSinceStartup() - _StartUp;
  _Progress = _Sec > 0 ? static_cast<float>(elapsed / _Sec) : 1.0f;
  if (eng::Slider* slider = _ProgressSlider.Get())
    slider->SetValueWithoutNotify(std::min(_Progress, 1.0f));
  if (eng::Label* text = _RemainTime.Get()) {
    const double remain = _Sec - elapsed;
    if (remain <= 0) {
      text->SetText("");
    } else {
      text->SetText(_TextFormatter ? _TextFormatter(remain)
                                   : Corvel::Util::Extension::GetTextTime(remain));
    }
  }
  // Strictly greater: at exactly 10 of 10 s the text is already empty, but the timer ends on a
  // later check.
  return elapsed > _Sec;
}

void Component_Corvel_Timer::Reset() {
  _Sec = 0;
  _StartUp = 0;
  _Running = false;
  if (eng::Label* text = _RemainTime.Get()) {
    text->SetText(_ShowRemainTimeZero ? Corvel::Util::Extension::GetTextTime(0) : std::string());
  }
}

void Component_Corvel_Timer::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_ProgressSlider);
  remap.Remap(_RemainTime);
}

void Component_Corvel_Timer::Update() {
  if (!_Running || _Sec <= 0) return;
  if (!IsCheckTime()) return;
  // Idle first and the action moved out: the action may start the timer again or destroy it.
  std::function<void()> action = std::move(_Action);
  // A moved-from std::function has an unspecified value, hence the explicit clearing.
  _Action = nullptr;
  Reset();
  if (action) action();
}
