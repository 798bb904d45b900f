// The account forms' validators: each turns the text of one input field into a validation
// result, and the advanced input field that holds it shows the mark and message for it.
// Lengths count UTF-16 code units of the text as typed; the limits come from the constant
// table (0 for a missing key). Validators never fail and never write what they check anywhere.
//
//   Check_Email_Validation email;
//   email.GetResult("a.b-c@d.e.co");  // Valid
//   field->SetValidationCheck(&email);
#pragma once

#include <memory>
#include <string>

#include "account/ui/formatter_date.h"
#include "engine/core/object.h"
#include "ui/kit/widgets/input_validation.h"

namespace Corvel::UI::Component {
class E_Advanced_Input_Field_P_2;
}

namespace Corvel::UI::Component::InputField {

// The base of every validator: IsValid of a text is IsValid of its result, and only Valid
// passes unless a validator says otherwise.
class Check_Input_Validation : public ITextCheck_Input_Validation {
 public:
  InputValidationResult GetResult(const std::string& value) override = 0;
  bool IsValid(const std::string& value) override { return IsValid(GetResult(value)); }
  bool IsValid(InputValidationResult result) override {
    return result == InputValidationResult::Valid;
  }
};

// Empty; a whole-text match of "^[\w.\-]+@([\w-]+\.)+[\w-]{2,4}$" (Unicode \w): Valid; else
// InvalidFormat.
class Check_Email_Validation : public Check_Input_Validation {
 public:
  InputValidationResult GetResult(const std::string& value) override;
  static bool IsValidEmail(const std::string& email);
};

// The e-mail rule, then NotEquals when an unverified address is given and the text differs
// from it; NotEquals still counts as valid.
class Check_Verify_Email_Validation : public Check_Email_Validation {
 public:
  explicit Check_Verify_Email_Validation(std::string unverifiedEmail)
      : _unverifiedEmail(std::move(unverifiedEmail)) {}
  InputValidationResult GetResult(const std::string& value) override;
  using Check_Email_Validation::IsValid;
  bool IsValid(InputValidationResult result) override {
    return result == InputValidationResult::Valid || result == InputValidationResult::NotEquals;
  }

 private:
  std::string _unverifiedEmail;
};

// Letters A-Z, a-z and digits only (InvalidChar), then "Outgame_Nickname_Length_Min" (TooShort)
// and "Outgame_Nickname_Length_Max" (TooLong), then the "NicknameFilter" words of the word table
// (InvalidFormat). The filter is built by the first validator created while the list exists.
class Check_Nickname_Validation : public Check_Input_Validation {
 public:
  Check_Nickname_Validation();
  InputValidationResult GetResult(const std::string& value) override;
};

// InvalidLength for an empty text or a length outside "Outgame_Password_Length_Min" ..
// "Outgame_Password_Length_Max"; no character classes.
class Check_Passsword_Validation : public Check_Input_Validation {
 public:
  InputValidationResult GetResult(const std::string& value) override;
};

// The password rule on the confirmation, then InvalidFormat unless it equals the first
// field's text; Valid when there is no first field.
class Check_Confirm_Password_Validation : public Check_Passsword_Validation {
 public:
  explicit Check_Confirm_Password_Validation(E_Advanced_Input_Field_P_2* srcInputField);
  InputValidationResult GetResult(const std::string& value) override;

 private:
  eng::ObjPtr<E_Advanced_Input_Field_P_2> _srcInputField;
};

// TooShort while the birth date plus "Outgame_Age_Min" years is today or later (local date);
// the field's text is not read.
class Check_Birthday_Validation : public Check_Input_Validation {
 public:
  explicit Check_Birthday_Validation(std::shared_ptr<const Formatter_Date> date)
      : _date(std::move(date)) {}
  InputValidationResult GetResult(const std::string& value) override;

 private:
  std::shared_ptr<const Formatter_Date> _date;
};

// Valid exactly at the length "Outgame_AuthCode_Length"; else InvalidFormat.
class Check_Auth_Code_Validation : public Check_Input_Validation {
 public:
  InputValidationResult GetResult(const std::string& value) override;
};

// Empty or Valid.
class Check_Personal_Info_Validation : public Check_Input_Validation {
 public:
  InputValidationResult GetResult(const std::string& value) override;
};

// Empty; Valid with a digit 1 to 9 anywhere; else InvalidFormat.
class Check_Phone_Number_Validation : public Check_Input_Validation {
 public:
  InputValidationResult GetResult(const std::string& value) override;
};

}  // namespace Corvel::UI::Component::InputField
