/*
 * Repaints a toggle's icon and colour targets whenever its value or its selection state changes.
 * Value changes reach the outside listener first and the repaint second; direct calls to SetIsOn
 * repaint as well. UpdateColorTargets is the common end of these paths and reads the current state
 * afresh, so running it repeatedly does no harm.
 */
#include "framework/ui/widgets/kvx_toggle.h"

#include "framework/core/base/kvx_logger.h"

namespace KVX {

void KVXToggleColorTarget::SetColorForState(bool isInteractable, bool isOn) {
  eng::Behaviour* target = graphic.Get();
  if (target == nullptr) return;
  const eng::Color color = GetColorForState(isInteractable, isOn);
  // A label is tried before a general graphic; a behaviour of another kind is left as it is.
  if (auto* text = dynamic_cast<eng::Label*>(target)) {
    text->SetColor(color);
  } else if (auto* picture = dynamic_cast<eng::Graphic*>(target)) {
    picture->SetColor(color);
  }
}

// Interactable picks the pair and the value picks within it: a locked toggle that is on gets
// inactiveOnColor.
eng::Color KVXToggleColorTarget::GetColorForState(bool isInteractable, bool isOn) const {
  if (isInteractable) return isOn ? activeOnColor : activeOffColor;
  return isOn ? inactiveOnColor : inactiveOffColor;
}

bool KVXToggleColorTarget::UpdateColors(ColorState stateToChange, const eng::Color& newColor) {
  switch (stateToChange) {
    case ColorState::ActiveOn:
      activeOnColor = newColor;
      return true;
    case ColorState::ActiveOff:
      activeOffColor = newColor;
      return true;
    case ColorState::InactiveOn:
      inactiveOnColor = newColor;
      return true;
    case ColorState::InactiveOff:
      inactiveOffColor = newColor;
      return true;
  }
  // Reached when a number outside the enumeration was cast to ColorState; no colour has changed
  // then.
  KVXLogger::LogErrorFormat("Unable to update colors for graphic. State {0} is unknown.",
                            static_cast<int32_t>(stateToChange));
  return false;
}

eng::Color KVXToggleColorTarget::GetColor(ColorState state) const {
  switch (state) {
    case ColorState::ActiveOn:
      return activeOnColor;
    case ColorState::ActiveOff:
      return activeOffColor;
    case ColorState::InactiveOn:
      return inactiveOnColor;
    case ColorState::InactiveOff:
      return inactiveOffColor;
  }
  KVXLogger::LogErrorFormat("Unable to get the correct color for graphic. State {0} is unknown.",
                            static_cast<int32_t>(state));
  return activeOnColor;
}

void KVXToggle::SetIsOn(bool argIsOn) {
  // Setting the value can run listeners that destroy this toggle, hence the check before the
  // repaint.
  eng::ObjPtr<KVXToggle> self(this);
  eng::Toggle::SetIsOn(argIsOn);
  if (self) UpdateColorTargets();
}

void KVXToggle::InitializeDynamicToggle(const std::string& optionTxt, eng::SpritePtr argIconOn,
                                        eng::SpritePtr argIconOff) {
  if (eng::Label* text = label.Get()) text->SetText(optionTxt);
  iconOn = std::move(argIconOn);
  iconOff = std::move(argIconOff);
  UpdateColorTargets();
}

void KVXToggle::UpdateColorTargets() {
  // The icon changes only when both sprites are set; with one missing, the present sprite stays
  // for both values.
  if (eng::Image* icon = targetIcon.Get(); icon != nullptr && iconOff && iconOn) {
    icon->SetSprite(IsOn() ? iconOn : iconOff);
  }
  for (KVXToggleColorTarget& target : colorTargets) target.SetColorForState(Interactable(), IsOn());
}

void KVXToggle::OnCreate() {
  eng::Toggle::OnCreate();
  OnValueChanged().AddListener(rt::Bind(this, &KVXToggle::OnToggleValueChanged));
}

void KVXToggle::DoStateTransition(eng::SelectionState state, bool instant) {
  // The engine's own transition goes first, then the targets take the colours for the new state.
  eng::Toggle::DoStateTransition(state, instant);
  UpdateColorTargets();
}

void KVXToggle::RemapReferences(const eng::ObjectRemap& remap) {
  eng::Toggle::RemapReferences(remap);
  remap.Remap(targetIcon);
  remap.Remap(label);
  // Without this, a copied toggle would go on colouring the original's graphics.
  for (KVXToggleColorTarget& target : colorTargets) remap.Remap(target.graphic);
}

// The listener may destroy this toggle (a group's selection handler closing its screen).
void KVXToggle::OnToggleValueChanged(bool argValue) {
  eng::ObjPtr<KVXToggle> self(this);
  // The listener goes before the repaint, so the colours take in an interactable change it makes,
  // as a toggle group does.
  if (onToggleValueChanged) onToggleValueChanged.Invoke(this, argValue);
  if (self) UpdateColorTargets();
}

}  // namespace KVX
