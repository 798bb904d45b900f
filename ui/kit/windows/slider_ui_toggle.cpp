/*
 * The slider is held to the two values 0 and 1, and its direction decides which of them means on.
 * A value change, whether from a pointer or from code, arrives in OnSliderValueChanged, which
 * raises the events and swaps the backgrounds. The pointer methods compare the state before and
 * after a press to tell a tap that has to flip the switch from one that already moved it.
 */
#include "ui/kit/windows/slider_ui_toggle.h"

#include "engine/core/log.h"
#include "engine/runtime/delegate.h"
#include "foundation/util/extension_status.h"
#include "foundation/util/ui_attributes.h"

namespace Corvel::UI {

// The press state and _listening are not copied, so a copy starts with no listener counted and
// adds its own when enabled.
Slider_UI_Toggle::Slider_UI_Toggle(const Slider_UI_Toggle& other)
    : eng::Cloneable<Slider_UI_Toggle, eng::Slider>(other),
      eng::IDescribedMembers(other),
      ToggleBgOn(other.ToggleBgOn),
      ToggleBgOff(other.ToggleBgOff),
      _onToggleChanged(other._onToggleChanged),
      _onToggleOn(other._onToggleOn),
      _onToggleOff(other._onToggleOff) {}

// Each background names the other as its radio partner; the names must match those SetRadio is
// given below.
void Slider_UI_Toggle::DescribeMembers(eng::MemberVisitor& v) {
  static const Corvel::Util::UIRadioAttribute kWithOff{"ToggleBgOff"};
  static const Corvel::Util::UIRadioAttribute kWithOn{"ToggleBgOn"};
  v.Field("ToggleBgOn", ToggleBgOn, eng::MemberAccess::Public, {&kWithOff});
  v.Field("ToggleBgOff", ToggleBgOff, eng::MemberAccess::Public, {&kWithOn});
}

// LeftToRight at 1 is on; RightToLeft at 1 is off and at 0 is on, since its maximum lies at the
// left.
bool Slider_UI_Toggle::ToToggleValue(float value) const {
  switch (GetDirection()) {
    case Direction::RightToLeft:
    case Direction::BottomToTop:
      return value != MaxValue();
    case Direction::LeftToRight:
    case Direction::TopToBottom:
      break;
  }
  return value == MaxValue();
}

float Slider_UI_Toggle::ToSliderValue(bool value) const {
  switch (GetDirection()) {
    case Direction::RightToLeft:
    case Direction::BottomToTop:
      return value ? MinValue() : MaxValue();
    case Direction::LeftToRight:
    case Direction::TopToBottom:
      break;
  }
  return value ? MaxValue() : MinValue();
}

void Slider_UI_Toggle::OnEnable() {
  eng::Slider::OnEnable();
  // The range is set before the listener is added, so a value adjusted by it does not reach
  // OnSliderValueChanged.
  SetMinValue(0.0f);
  SetMaxValue(1.0f);
  SetWholeNumbers(true);
  if (!_listening) {
    OnValueChanged().AddListener(rt::Bind(this, &Slider_UI_Toggle::OnSliderValueChanged));
    _listening = true;
  }
}

void Slider_UI_Toggle::OnDisable() {
  if (_listening) {
    OnValueChanged().RemoveListener(rt::Bind(this, &Slider_UI_Toggle::OnSliderValueChanged));
    _listening = false;
  }
  eng::Slider::OnDisable();
}

void Slider_UI_Toggle::OnSliderValueChanged(float value) {
  // A listener may destroy the switch; nothing of it is touched once it is gone.
  const eng::ObjPtr<Slider_UI_Toggle> self(this);
  const bool on = ToToggleValue(value);
  _onToggleChanged.Invoke(on);
  if (!self.IsAlive()) return;
  if (!on) {
    _onToggleOff.Invoke();
    if (self.IsAlive() && ToggleBgOff.IsAlive())
      Corvel::Util::Extension::SetRadio(*this, "ToggleBgOff");
  } else {
    _onToggleOn.Invoke();
    if (self.IsAlive() && ToggleBgOn.IsAlive())
      Corvel::Util::Extension::SetRadio(*this, "ToggleBgOn");
  }
}

void Slider_UI_Toggle::OnPointerDown(eng::PointerEventData& data) {
  if (!IsInteractable()) return;
  _holdMouseDown = true;
  // Taken before the base call, which may already move the value to the pressed end.
  _prevToggle = ToggleValue();
  eng::Slider::OnPointerDown(data);
}

void Slider_UI_Toggle::OnDrag(eng::PointerEventData& data) {
  if (!IsInteractable()) return;
  eng::Log::Info("[Slider_UI_Toggle] OnDrag");
  eng::Slider::OnDrag(data);
}

void Slider_UI_Toggle::OnPointerUp(eng::PointerEventData& data) {
  if (!IsInteractable() || !_holdMouseDown) return;
  _holdMouseDown = false;
  const eng::ObjPtr<Slider_UI_Toggle> self(this);
  // LeftToRight at 0: a tap on the left leaves 0, the state equals the stored one, and the value
  // flips to 1. A tap on the right has already set 1 on the press, so it stays.
  if (ToggleValue() == _prevToggle) SetValue(Value() == MaxValue() ? MinValue() : MaxValue());
  // SetValue runs the listeners, and one of them may have destroyed the switch.
  if (!self.IsAlive()) return;
  eng::Slider::OnPointerUp(data);
}

void Slider_UI_Toggle::RemapReferences(const eng::ObjectRemap& remap) {
  eng::Slider::RemapReferences(remap);
  remap.Remap(ToggleBgOn);
  remap.Remap(ToggleBgOff);
}

}  // namespace Corvel::UI
