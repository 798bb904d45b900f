/*
 * Implements the labelled button, the two-label tab and the clearing of a tab group. Text setters
 * that replace a localised label drop its key before writing, and cloning passes each label
 * through the remap by hand because the labels are plain members.
 */
#include "ui/kit/ui_button.h"

#include "foundation/util/extension_components.h"

namespace Corvel::UI {

void UIButton::SetText(const std::string& value) {
  m_Text.ClearLocalizeKey();
  m_Text.SetText("");
  m_Text.SetText(value);
}

void UIButton::SetInteractable(bool value, bool immediately) {
  Util::Extension::SetButtonEnable(this, value, immediately);
}

void UIButton::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  m_Text.Remap(remap);
}

void Button_UI_Tab::ClearKeys() {
  m_OnText.ClearLocalizeKey();
  m_OffText.ClearLocalizeKey();
}

void Button_UI_Tab::SetOnText(const std::string& value) {
  ClearKeys();
  m_OnText.SetText("");
  m_OnText.SetText(value);
}

void Button_UI_Tab::SetOffText(const std::string& value) {
  ClearKeys();
  m_OffText.SetText("");
  m_OffText.SetText(value);
}

void Button_UI_Tab::SetLocalizeKey(const std::string& localizeKey) {
  m_OnText.SetLocalizeKey(localizeKey);
  m_OffText.SetLocalizeKey(localizeKey);
}

// Leaves the keys of both labels alone, unlike SetOnText and SetOffText.
void Button_UI_Tab::SetText(const std::string& text) {
  m_OnText.SetText(text);
  m_OffText.SetText(text);
}

void Button_UI_Tab::SetValueChangedCallback(std::function<void(bool)> callback) {
  // Comes before the null test, so passing an empty callback simply removes the earlier one.
  OnValueChanged().RemoveAllListeners();
  if (callback) OnValueChanged().AddListener(eng::UIEvent<bool>::Listener(std::move(callback)));
}

void Button_UI_Tab::SetButtonTextVisible(bool isOn) {
  m_OnText.SetActive(isOn);
  m_OffText.SetActive(!isOn);
}

void Button_UI_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  // The base call does not name these members; another label added to the class needs its own line
  // here.
  m_OnText.Remap(remap);
  m_OffText.Remap(remap);
}

void Group_UI_Tab_Button::Clear() {
  // Iterates over a copy, since unregistering may change the list that Toggles() refers to.
  const std::vector<eng::ObjPtr<eng::Toggle>> toggles = Toggles();
  for (const eng::ObjPtr<eng::Toggle>& toggle : toggles) {
    if (toggle) UnregisterToggle(toggle.Get());
  }
}

}  // namespace Corvel::UI
