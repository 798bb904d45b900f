/*
 * Shows a short text on a child label and draws a panel of vibration controls; the two share no
 * state. OnCreate has to find and hide the label first, since ShowText starts nothing without one.
 * Each ShowText replaces the routine before it. Each OnGUI pass reads the slider and the text box
 * back into the fields that the Run button then passes on.
 */
#include "netclient/debug/component_cheat.h"

#include <charconv>

#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"

namespace Corvel::Client {

void Component_Cheat::OnCreate() {
  _text = GetComponentInChildren<eng::Label>(/*include_inactive=*/true);
  if (_text) {
    _text->SetText("");
    _text->GetSceneObject()->SetActive(false);
  }
}

void Component_Cheat::ShowText(std::string text) {
  // Stopping first keeps an earlier routine from hiding the new text too soon: a second call 0.3
  // seconds after the first would otherwise lose its text after 0.2 seconds.
  _coShowText.Stop();
  if (!_text) return;
  // Owned by this component: stopped, never resumed, once the component goes.
  _coShowText =
      eng::task::StartRoutine(this, [this, text = std::move(text)] { return ShowRoutine(text); });
}

eng::task::Task<void> Component_Cheat::ShowRoutine(std::string text) {
  _text->SetText(std::move(text));
  _text->GetSceneObject()->SetActive(true);
  co_await eng::task::Delay(0.5);
  _text->GetSceneObject()->SetActive(false);
}

void Component_Cheat::OnGUI(IImmediateGui& gui, IVibration* vibration) {
  if (!_drawVibrateSlider) return;
  const float third = static_cast<float>(eng::ScreenSize::Width()) / 3.0f;
  gui.Space(100);
  gui.BeginHorizontal();
  gui.Space(20);
  gui.BeginVertical(third, 50);
  _vibrateStrength = static_cast<int32_t>(
      gui.HorizontalSlider(static_cast<float>(_vibrateStrength), 1, 255, third));
  gui.Label(std::to_string(_vibrateStrength));
  gui.EndVertical();
  gui.Space(20);
  const std::string length = gui.TextArea(std::to_string(_vibrateLength), 100, 50);
  int64_t parsed = 0;
  // An edit counts only when the entire text is a number that fits: "250" sets 250, while "25x" or
  // an empty box keeps the former length.
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), parsed);
  if (error == std::errc() && end == length.data() + length.size() && !length.empty())
    _vibrateLength = parsed;
  gui.Space(20);
  // The button comes first in the condition so that it is drawn even when there is no vibration
  // port; a press then does nothing.
  if (gui.Button("Run", 100, 50) && vibration) vibration->Vibrate(_vibrateStrength, _vibrateLength);
  gui.EndHorizontal();
}

}  // namespace Corvel::Client
