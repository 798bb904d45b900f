// A form's new-password and confirmation fields: both emptied, each given its validator (made
// once per form; the confirmation's compares with the password field) and its validation
// listener, added once however often the form is set up.
#pragma once

#include <memory>

#include "account/ui/input_validation_rules.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace Corvel::UI {

class Password_Field_Pair {
 public:
  using Field = ::Corvel::UI::Component::E_Advanced_Input_Field_P_2;
  using Listener = Field::ValidationEvent::Listener;

  // Either field may be missing.
  void Attach(Field* password, Field* confirm, const Listener& onPassword,
              const Listener& onConfirm);
  // Removes the listeners Attach added.
  static void Detach(Field* password, Field* confirm, const Listener& onPassword,
                     const Listener& onConfirm);

 private:
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Passsword_Validation> _passwordCheck;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Confirm_Password_Validation>
      _confirmCheck;
};

}  // namespace Corvel::UI
