// The form that takes a phone number with its country and the code sent to it by SMS, placed
// inside an owner's layout. The owner submits the number and code itself; the form reports
// every change of the code through OnVerificationChanged and never verifies the code.
//
//   form->OnVerificationChanged.AddListener([](bool valid, const std::string& fullNumber, const
//   std::string& code) {...}); form->Init(Request_Auth_CodeType::SignUp, popup);
//
// A number whose full form has no national part (nothing left after the leading zeros, or
// fewer than two digits), or more digits with its dialling code than a phone number has
// (FullNumberDigitsMax), is refused like an invalid one: the mandatory-number box, no request.
// One tap sends one request. Numbers and codes are never logged. The countdown ends with the
// form; the answer of a request still out when the form goes (or is set up again) is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "account/login/process/account_params.h"
#include "account/ui/location_input.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_event.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/widgets/input_validation.h"

namespace eng {
class SceneObject;
}

namespace Corvel::UI::Component {
class E_Advanced_Input_Field_P_2;
namespace InputField {
class Check_Phone_Number_Validation;
class Check_Auth_Code_Validation;
}  // namespace InputField
}  // namespace Corvel::UI::Component

namespace Corvel::UI {

class Phone_Common_Verify : public eng::Cloneable<Phone_Common_Verify>,
                            public Code_UI_Country::IEventListener {
 public:
  class PhoneAuthCode final : public ::Corvel::Account::IAccountAuthCode {
   public:
    PhoneAuthCode(::Corvel::Account::Request_Auth_CodeType type, std::string number)
        : _type(type), _number(std::move(number)) {}
    ::Corvel::Account::Request_Auth_CodeType RequestType() const override { return _type; }
    Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override {
      return Shared::LOGIN_PLATFORM_TYPE::PHONE;
    }
    std::string Param() const override { return _number; }

   private:
    ::Corvel::Account::Request_Auth_CodeType _type;
    std::string _number;
  };

  // The most digits a full number holds, its dialling code included (the international
  // numbering plan's limit).
  static constexpr std::size_t FullNumberDigitsMax = 15;

  Phone_Common_Verify();
  Phone_Common_Verify(const Phone_Common_Verify& other);
  ~Phone_Common_Verify() override;

  // Layout; each may be absent.
  eng::ObjPtr<Code_UI_Country> CountryCode;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> PhoneNumberInput;
  eng::ObjPtr<UIButton> AuthCodeSendButton;
  std::string SendButtonLocalizeKey;
  std::string ResendButtonLocalizeKey;
  std::string ResendDelayLocalizeKey;
  eng::ObjPtr<eng::SceneObject> AuthCodeRoot;
  eng::ObjPtr<eng::SceneObject> AuthCodeWarningRoot;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> AuthCodeInput;

  // valid, full number last sent a code, code.
  eng::UIEvent<bool, const std::string&, const std::string&> OnVerificationChanged;

  void Init(::Corvel::Account::Request_Auth_CodeType authCodeType,
            UIKit::IUITooltipReleaser* tooltipReleaser);
  void SelectPhoneNumberInput();
  void ShowAutoFillInput() { SetFieldsActive(true); }
  void HideAutoFillInput() { SetFieldsActive(false); }

  // The send button's action.
  void OnClickSend();
  // The country widget was tapped: the SMS country list.
  void OnSelect(Code_UI_Country::Record country) override;

  // "+" dial and the national number without its leading zeros; "" without a country or field,
  // or when the number has no usable national part.
  std::string GetFullPhoneNumber() const;
  const std::string& SendPhoneNumber() const { return _sendPhoneNumber; }
  bool IsRequestPending() const { return _requesting; }
  // The located country, else the default one, kept only when it can receive SMS (else the
  // table's first SMS country).
  static Code_UI_Country::Record InitialCountry();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> RequestCode(eng::ObjPtr<Phone_Common_Verify> self,
                                           uint64_t generation);
  static eng::task::Task<void> Countdown(eng::ObjPtr<Phone_Common_Verify> self,
                                         rt::DateTime endTime);
  static eng::task::Task<void> PickCountry(eng::ObjPtr<Phone_Common_Verify> self,
                                           Code_UI_Country::Record current);

  void StartListeningForCode(rt::DateTime endTime);
  void StopListeningForCode();
  void SetFieldsActive(bool active);
  void SetSendClickable(bool clickable);
  bool IsNumberValid() const;
  bool IsCodeEntryShown() const;
  void OnNumberResult(const std::string& text, bool valid,
                      ::Corvel::UI::Component::InputValidationResult result);
  void OnNumberChanged(const std::string& text);
  void OnCodeChanged(const std::string& text);
  void OnCodeCaretMoved(int caret);
  void OnCodeSelectionChanged(bool selected);
  void OnCodeBeginEdit();

  std::string _sendPhoneNumber;
  ::Corvel::Account::Request_Auth_CodeType _authCodeType =
      ::Corvel::Account::Request_Auth_CodeType::Default;
  location_input_detail::ListenerRef<UIKit::IUITooltipReleaser> _tooltipReleaser;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Phone_Number_Validation> _numberCheck;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Auth_Code_Validation> _codeCheck;
  bool _requesting = false;
  uint64_t _generation = 0;
  eng::task::Routine _countdown;
};

}  // namespace Corvel::UI
