/*
 * Keeps the code field's indicators and the password field's visibility in step with what the user
 * does. The overrides run the base class's work first and then their own, except OnDestroy, which
 * unhooks the toggle before the base tears down. Text changes and resets both end in
 * SetIndicators.
 */
#include "account/ui/account_input_fields.h"

#include "engine/runtime/delegate.h"
#include "engine/runtime/utf16.h"
#include "engine/ui/toggle.h"

namespace Corvel::UI::Component {

void Field_UI_Auth_Code_Input::OnTextValueChanged(const std::string& text) {
  const eng::ObjPtr<Field_UI_Auth_Code_Input> self(this);
  E_Advanced_Input_Field_P_2::OnTextValueChanged(text);
  // A listener of the base's events may have destroyed the field.
  if (self.IsAlive()) SetIndicators(this->text());
}

void Field_UI_Auth_Code_Input::Reset(const std::string& text, bool withValidationCheck) {
  const eng::ObjPtr<Field_UI_Auth_Code_Input> self(this);
  E_Advanced_Input_Field_P_2::Reset(text, withValidationCheck);
  if (self.IsAlive()) SetIndicators(this->text());
}

// With six toggles and the text "123", the first three are set on and the other three off; an
// empty text sets them all off. A toggle that is gone is skipped without shifting the others.
void Field_UI_Auth_Code_Input::SetIndicators(const std::string& text) {
  const std::size_t length = rt::u16::Length(text);
  for (std::size_t i = 0; i < m_IndicatorToggles.size(); ++i) {
    if (eng::Toggle* toggle = m_IndicatorToggles[i].Get()) toggle->SetIsOn(length >= i + 1);
  }
}

void Field_UI_Auth_Code_Input::RemapReferences(const eng::ObjectRemap& remap) {
  E_Advanced_Input_Field_P_2::RemapReferences(remap);
  for (auto& toggle : m_IndicatorToggles) remap.Remap(toggle);
}

void Field_UI_Password_Input::Start() {
  E_Advanced_Input_Field_P_2::Start();
  if (eng::Toggle* toggle = m_Toggle.Get()) {
    // Removing first keeps a repeated Start from registering the handler twice.
    toggle->OnValueChanged().RemoveListener(
        rt::Bind(this, &Field_UI_Password_Input::OnToggleChanged));
    toggle->OnValueChanged().AddListener(rt::Bind(this, &Field_UI_Password_Input::OnToggleChanged));
    toggle->SetIsOn(true);
  }
  SetContentType(ContentType::Password);
  // Needed for a field without a toggle too.
  SetPasswordVisible(false);
}

void Field_UI_Password_Input::OnDestroy() {
  if (eng::Toggle* toggle = m_Toggle.Get()) {
    toggle->OnValueChanged().RemoveListener(
        rt::Bind(this, &Field_UI_Password_Input::OnToggleChanged));
  }
  E_Advanced_Input_Field_P_2::OnDestroy();
}

void Field_UI_Password_Input::RemapReferences(const eng::ObjectRemap& remap) {
  E_Advanced_Input_Field_P_2::RemapReferences(remap);
  remap.Remap(m_Toggle);
}

}  // namespace Corvel::UI::Component
