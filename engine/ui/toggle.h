// Toggles and their groups. A toggle in a live group that does not allow switching off
// cannot be turned off by a tap while it is the one on; turning one on turns the others off.
#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
 public:
  // How the check graphic follows a change of value: at once, or a 0.1 s cross-fade of
  // unscaled time (enabling always shows the value at once).
  enum class ToggleTransition { None, Fade };

  Toggle() = default;

  ToggleTransition GetToggleTransition() const { return toggle_transition_; }
  void SetToggleTransition(ToggleTransition value) { toggle_transition_ = value; }

  bool IsOn() const { return is_on_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  // The graphic shown while on (its alpha follows the value).
  Graphic* CheckGraphic() const { return check_graphic_.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  UIEvent<bool>& OnValueChanged() { return on_value_changed_; }

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  void Set(bool value, bool notify);
  void ShowValue(bool instant);

  bool is_on_ = false;
  ToggleTransition toggle_transition_ = ToggleTransition::None;
  ObjPtr<ToggleGroup> group_;
  ObjPtr<Graphic> check_graphic_;
  UIEvent<bool> on_value_changed_;
};

class ToggleGroup : public Cloneable<ToggleGroup> {
 public:
  ToggleGroup() = default;

  bool AllowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool value) { allow_switch_off_ = value; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool send_callback = true);
  // Turns the others off (with their callbacks).
  void NotifyToggleOn(Toggle* toggle, bool send_callback = true);
  // Without switch-off, one toggle must be on: the first when none is.
  void EnsureValidState();

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // The registered toggles in order; a destroyed one reads as null.
  const std::vector<ObjPtr<Toggle>>& Toggles() const { return toggles_; }

 protected:
  void Start() override { EnsureValidState(); }

 private:
  bool allow_switch_off_ = false;
  std::vector<ObjPtr<Toggle>> toggles_;
};

}  // namespace eng
