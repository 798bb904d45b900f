#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace eng {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (is_on_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  check_graphic_ = graphic;
  ShowValue(true);
}

void Toggle::ShowValue(bool instant) {
  const float duration = !instant && toggle_transition_ == ToggleTransition::Fade ? 0.1f : 0.0f;
  if (Graphic* check = check_graphic_.Get())
    check->CrossFadeAlpha(is_on_ ? 1.0f : 0.0f, duration, true);
}

void Toggle::Set(bool value, bool notify) {
  if (is_on_ == value) return;
  is_on_ = value;
  ToggleGroup* group = group_.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    if (is_on_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      is_on_ = true;
      group->NotifyToggleOn(this, notify);
    }
  }
  ShowValue(false);
  if (notify) on_value_changed_.Invoke(is_on_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!is_on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) {
    group->RegisterToggle(this);
    if (is_on_ && group->IsActiveAndEnabled()) group->NotifyToggleOn(this);
  }
  ShowValue(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

void Toggle::RemapReferences(const ObjectRemap& remap) {
  Selectable::RemapReferences(remap);
  remap.Remap(group_);
  remap.Remap(check_graphic_);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const ObjPtr<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& t : toggles_) {
    if (t && t->IsOn()) on.push_back(t.Get());
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool send_callback) {
  bool old = allow_switch_off_;
  allow_switch_off_ = true;
  for (const auto& t : std::vector<ObjPtr<Toggle>>(toggles_)) {
    if (!t) continue;
    if (send_callback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allow_switch_off_ = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool send_callback) {
  for (const auto& t : std::vector<ObjPtr<Toggle>>(toggles_)) {
    if (!t || t.Get() == toggle) continue;
    if (send_callback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::EnsureValidState() {
  if (!allow_switch_off_ && !AnyTogglesOn()) {
    for (const auto& t : toggles_) {
      if (t) {
        t->SetIsOn(true);
        break;
      }
    }
  }
  auto on = ActiveToggles();
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), nullptr), toggles_.end());
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const ObjPtr<Toggle>& t) { return !t || t.Get() == toggle; }),
                 toggles_.end());
}

}  // namespace eng
