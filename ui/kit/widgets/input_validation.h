// What a form's validator offers the input fields: the result of checking one value, and the
// interfaces a validator implements. The validators themselves belong to the account forms;
// an input field holds one as ITextCheck_Input_Validation.
//
//   class Check_Not_Empty : public ITextCheck_Input_Validation {
//     InputValidationResult GetResult(const std::string& v) override {
//       return v.empty() ? InputValidationResult::Empty : InputValidationResult::Valid;
//     }
//     ...
//   };
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/named_enum.h"

namespace Corvel::UI::Component {

RT_ENUM(InputValidationResult, int32_t,
        (Valid, 0)(Empty, 1)(InvalidFormat, 2)(TooShort, 3)(TooLong, 4)(InvalidChar, 5)(
            InvalidLength, 6)(NotEquals, 7)(Duplicated, 8))

}  // namespace Corvel::UI::Component

namespace Corvel::UI::Component::InputField {

// Whether a value, or a result already computed, passes the check.
template <class T>
class IValidationCheck {
 public:
  virtual ~IValidationCheck() = default;
  virtual bool IsValid(const T& value) = 0;
  virtual bool IsValid(InputValidationResult result) = 0;
};

// The result of checking a value.
template <class T>
class ICheck_Input_Validation {
 public:
  virtual ~ICheck_Input_Validation() = default;
  virtual InputValidationResult GetResult(const T& value) = 0;
};

// A validator of text, as the input fields hold it.
class ITextCheck_Input_Validation : public ICheck_Input_Validation<std::string>,
                                    public IValidationCheck<std::string> {
 public:
  using IValidationCheck<std::string>::IsValid;
};

}  // namespace Corvel::UI::Component::InputField
