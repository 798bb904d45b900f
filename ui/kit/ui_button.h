// The engine's button and toggle with UIText labels, and the toggle group of a row of tabs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/format.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UI {

class UIButton : public eng::Cloneable<UIButton, eng::Button> {
 public:
  UIText m_Text;

  // The label's text, "" without one.
  std::string Text() const { return m_Text.GetText(); }
  // Clears the label's key first, so a language change does not replace the written text.
  void SetText(const std::string& value);
  void SetLocalizeKey(const std::string& localizeKey) { m_Text.SetLocalizeKey(localizeKey); }
  void SetLocalizeKey(const std::string& localizeKey, std::span<const rt::FormatArg> args) {
    m_Text.SetLocalizeKey(localizeKey, args);
  }
  // The interactable flag at once; with immediately, an animator on the button jumps to the
  // end of "Normal" or "Disabled" once out of its transition instead of blending there.
  void SetInteractable(bool value, bool immediately);
  using eng::Selectable::SetInteractable;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Button_UI_Tab : public eng::Cloneable<Button_UI_Tab, eng::Toggle> {
 public:
  UIText m_OnText;
  UIText m_OffText;

  std::string OnText() const { return m_OnText.GetText(); }
  std::string OffText() const { return m_OffText.GetText(); }
  // Both write after clearing the key of both labels.
  void SetOnText(const std::string& value);
  void SetOffText(const std::string& value);
  // Both labels get the key.
  void SetLocalizeKey(const std::string& localizeKey);
  // Both labels get the text.
  void SetText(const std::string& text);
  // Drops every listener code added to the value-changed event (the template's stay), then
  // adds the callback: a tab has one listener from code.
  void SetValueChangedCallback(std::function<void(bool)> callback);
  void SetToggleGroup(eng::ToggleGroup* group) { SetGroup(group); }
  // The on label shows while isOn, the off label otherwise.
  void SetButtonTextVisible(bool isOn);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ClearKeys();
};

class Group_UI_Tab_Button : public eng::Cloneable<Group_UI_Tab_Button, eng::ToggleGroup> {
 public:
  bool CanSwitchOff = false;

  const std::vector<eng::ObjPtr<eng::Toggle>>& TabButtonList() const { return Toggles(); }
  void Init() { SetAllowSwitchOff(CanSwitchOff); }
  // Unregisters every registered toggle; slots of destroyed toggles are skipped.
  void Clear();
};

}  // namespace Corvel::UI
