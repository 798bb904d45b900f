/*
 * Detaches before it attaches, so setting a form up again still leaves one listener per field;
 * texts are emptied before the listener goes on, and the fields use validators this object owns,
 * so it must outlive that use.
 */
#include "account/ui/password_field_pair.h"

namespace Corvel::UI {

void Password_Field_Pair::Attach(Field* password, Field* confirm, const Listener& onPassword,
                                 const Listener& onConfirm) {
  Detach(password, confirm, onPassword, onConfirm);
  if (password) {
    password->Reset("", false);
    if (!_passwordCheck)
      _passwordCheck =
          std::make_unique<::Corvel::UI::Component::InputField::Check_Passsword_Validation>();
    password->SetValidationCheck(_passwordCheck.get());
    password->OnValidationCheck().AddListener(onPassword);
  }
  if (confirm) {
    confirm->Reset("", false);
    // Made with the password field of the first call, even a null one; later calls do not replace
    // it, so pass the same field each time.
    if (!_confirmCheck) {
      _confirmCheck =
          std::make_unique<::Corvel::UI::Component::InputField::Check_Confirm_Password_Validation>(
              password);
    }
    confirm->SetValidationCheck(_confirmCheck.get());
    confirm->OnValidationCheck().AddListener(onConfirm);
  }
}

void Password_Field_Pair::Detach(Field* password, Field* confirm, const Listener& onPassword,
                                 const Listener& onConfirm) {
  if (password) password->OnValidationCheck().RemoveListener(onPassword);
  if (confirm) confirm->OnValidationCheck().RemoveListener(onConfirm);
}

}  // namespace Corvel::UI
