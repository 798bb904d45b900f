// The two input fields of the account forms. The authentication-code field lights one
// indicator per typed character; the password field starts hidden, with a toggle that hides
// the typed characters while on and shows them while off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace eng {
class Toggle;
}

namespace Corvel::UI::Component {

class Field_UI_Auth_Code_Input
    : public eng::Cloneable<Field_UI_Auth_Code_Input, E_Advanced_Input_Field_P_2> {
 public:
  // In order: the indicator at i is on once the text has i + 1 characters.
  std::vector<eng::ObjPtr<eng::Toggle>> m_IndicatorToggles;

  void OnTextValueChanged(const std::string& text) override;
  void Reset(const std::string& text, bool withValidationCheck) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetIndicators(const std::string& text);
};

class Field_UI_Password_Input
    : public eng::Cloneable<Field_UI_Password_Input, E_Advanced_Input_Field_P_2> {
 public:
  // Optional: on hides the typed characters.
  eng::ObjPtr<eng::Toggle> m_Toggle;

  void HideText() { SetPasswordVisible(false); }
  void ShowText() { SetPasswordVisible(true); }

 protected:
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnToggleChanged(bool isOn) { SetPasswordVisible(!isOn); }
};

}  // namespace Corvel::UI::Component
