/*
 * Turns each remaining time it is handed into label text and starts or stops a looping scale
 * tween. It runs no clock: the owner calls SetRemainTime as time passes, and _tweener carries the
 * pulse from one call to the next.
 */
#include "ui/kit/widgets/timer_ui_remain.h"

#include <cstdio>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace Game::Common::UI {

namespace {

std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

}  // namespace

// Copies the settings but neither the label nor the tween, so destroying a copy can't kill the
// original's pulse.
Timer_UI_Remain::Timer_UI_Remain(const Timer_UI_Remain& other)
    : eng::Cloneable<Timer_UI_Remain>(other),
      _color(other._color),
      remainRedSecond(other.remainRedSecond),
      TenSecondScale(other.TenSecondScale),
      scaleDuration(other.scaleDuration) {}

Timer_UI_Remain::~Timer_UI_Remain() {
  if (_tweener) _tweener->Kill();
}

void Timer_UI_Remain::OnDestroy() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
}

eng::Label* Timer_UI_Remain::TimerText() {
  if (!_timerText.IsAlive()) _timerText = GetComponent<eng::Label>();
  return _timerText.Get();
}

bool Timer_UI_Remain::IsPulsing() const {
  return _tweener && _tweener->IsActive();
}

void Timer_UI_Remain::SetRemainTime(const rt::TimeSpan& remain) {
  eng::Label* text = TimerText();
  const double seconds = remain.TotalSeconds();
  // The pulse includes the threshold, the red doesn't: with 30, exactly 30.0 s pulses uncoloured
  // and 29.9 s is also red.
  if (seconds <= remainRedSecond) {
    // A running pulse is left alone; otherwise each call would start another tween on the same
    // transform.
    if (!IsPulsing() && text) {
      auto tween = eng::UiTweens::Scale(text->GetTransform(), TenSecondScale, scaleDuration);
      tween->SetEase(eng::Ease::InSine).SetLoops(-1, eng::LoopType::Yoyo);
      _tweener = tween;
    }
  } else if (_tweener) {
    _tweener->Kill();
    _tweener.reset();
  }
  if (!text) return;
  const std::string clock = TwoDigits(remain.Minutes()) + ":" + TwoDigits(remain.Seconds());
  if (seconds < remainRedSecond) {
    text->SetText("<color=#" + eng::ColorUtility::ToHtmlStringRGBA(_color) + ">" + clock +
                  "</color>");
  } else {
    text->SetText(clock);
  }
}

}  // namespace Game::Common::UI
