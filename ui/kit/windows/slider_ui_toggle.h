// A slider used as an on/off switch. The switch is on at the visual right (or bottom) end of
// its track; a tap anywhere flips it, a drag or a tap on the other end sets it once. The on
// and off backgrounds form a radio group: the one of the new state is shown, the other hidden.
//
//   toggle->onToggleChanged().AddListener([](bool on) { ... });
//   toggle->SetToggleValue(true);  // the value goes to the "on" end
#pragma once

#include "engine/core/member_table.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_event.h"

namespace Corvel::UI {

class Slider_UI_Toggle : public eng::Cloneable<Slider_UI_Toggle, eng::Slider>,
                         public eng::IDescribedMembers {
 public:
  using Event_Toggle = eng::UIEvent<bool>;
  using Event_Toggle_On = eng::UIEvent<>;
  using Event_Toggle_Off = eng::UIEvent<>;

  Slider_UI_Toggle() = default;
  Slider_UI_Toggle(const Slider_UI_Toggle& other);

  // The backgrounds of the two states (optional).
  eng::ObjPtr<eng::Transform> ToggleBgOn;
  eng::ObjPtr<eng::Transform> ToggleBgOff;

  Event_Toggle& onToggleChanged() { return _onToggleChanged; }
  Event_Toggle_On& onToggleOn() { return _onToggleOn; }
  Event_Toggle_Off& onToggleOff() { return _onToggleOff; }

  bool ToggleValue() const { return ToToggleValue(Value()); }
  void SetToggleValue(bool value) { SetValue(ToSliderValue(value)); }
  // Whether a slider value is the "on" end for the slider's direction.
  bool ToToggleValue(float value) const;
  // The slider value of the "on" (true) or "off" end.
  float ToSliderValue(bool value) const;

  void OnPointerDown(eng::PointerEventData& data) override;
  void OnDrag(eng::PointerEventData& data) override;
  void OnPointerUp(eng::PointerEventData& data) override;

  void DescribeMembers(eng::MemberVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnSliderValueChanged(float value);

  Event_Toggle _onToggleChanged;
  Event_Toggle_On _onToggleOn;
  Event_Toggle_Off _onToggleOff;
  bool _holdMouseDown = false;
  bool _prevToggle = false;
  bool _listening = false;
};

}  // namespace Corvel::UI
