#include "account/ui/phone_common_verify.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/login/process/process_login.h"
#include "account/ui/input_validation_rules.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/util/extension_checks.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace Corvel::UI {

namespace phone_common_verify {

using Field = Component::E_Advanced_Input_Field_P_2;

void ShowPhoneObject(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace phone_common_verify

namespace pcv = phone_common_verify;

Phone_Common_Verify::Phone_Common_Verify() = default;

Phone_Common_Verify::Phone_Common_Verify(const Phone_Common_Verify& other)
    : Cloneable(other),
      CountryCode(other.CountryCode),
      PhoneNumberInput(other.PhoneNumberInput),
      AuthCodeSendButton(other.AuthCodeSendButton),
      SendButtonLocalizeKey(other.SendButtonLocalizeKey),
      ResendButtonLocalizeKey(other.ResendButtonLocalizeKey),
      ResendDelayLocalizeKey(other.ResendDelayLocalizeKey),
      AuthCodeRoot(other.AuthCodeRoot),
      AuthCodeWarningRoot(other.AuthCodeWarningRoot),
      AuthCodeInput(other.AuthCodeInput) {}

Phone_Common_Verify::~Phone_Common_Verify() {
  if (pcv::Field* field = PhoneNumberInput.Get(); field && _numberCheck)
    field->SetValidationCheck(nullptr);
  if (pcv::Field* field = AuthCodeInput.Get(); field && _codeCheck)
    field->SetValidationCheck(nullptr);
}

void Phone_Common_Verify::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(CountryCode);
  remap.Remap(PhoneNumberInput);
  remap.Remap(AuthCodeSendButton);
  remap.Remap(AuthCodeRoot);
  remap.Remap(AuthCodeWarningRoot);
  remap.Remap(AuthCodeInput);
}

Code_UI_Country::Record Phone_Common_Verify::InitialCountry() {
  auto& info = Data::Manager_Client_Info::Instance();
  std::string code;
  if (const auto& geo = info.Info_User_Geo().Get()) code = geo->country.Value();
  auto& tables = Data::Manager_Table_Data::Instance();
  if (code.empty()) {
    const auto& constants = tables.Container_Constant_Data();
    code = constants ? constants->GetString("Outgame_Default_Country", rt::NStr("")).Value()
                     : std::string();
  }
  const auto& countries = tables.Container_Country_Data();
  if (!countries) return nullptr;
  Code_UI_Country::Record row = countries->GetData(code);
  if (row && row->CanUseSMS()) return row;
  Code_UI_Country::Record first = countries->GetDefaultSMSData_Country();
  return first ? first : row;
}

void Phone_Common_Verify::Init(::Corvel::Account::Request_Auth_CodeType authCodeType,
                               UIKit::IUITooltipReleaser* tooltipReleaser) {
  ++_generation;
  _requesting = false;
  _tooltipReleaser = location_input_detail::ListenerRef<UIKit::IUITooltipReleaser>(tooltipReleaser);
  _authCodeType = authCodeType;
  const eng::ObjPtr<Phone_Common_Verify> self(this);
  if (Code_UI_Country* widget = CountryCode.Get()) widget->Init(InitialCountry(), this);
  if (pcv::Field* number = PhoneNumberInput.Get()) {
    number->SetContentType(eng::InputField::ContentType::IntegerNumber);
    number->SetAutofillHint("telephoneNumber");
    if (!_numberCheck)
      _numberCheck =
          std::make_unique<::Corvel::UI::Component::InputField::Check_Phone_Number_Validation>();
    number->SetValidationCheck(_numberCheck.get());
    number->OnValidationCheck().RemoveListener(
        rt::Bind(this, &Phone_Common_Verify::OnNumberResult));
    number->OnValidationCheck().AddListener(rt::Bind(this, &Phone_Common_Verify::OnNumberResult));
    number->OnValueChanged().RemoveListener(rt::Bind(this, &Phone_Common_Verify::OnNumberChanged));
    number->SetTextWithChangedEvent("");
    if (!self) return;
    number->OnValueChanged().AddListener(rt::Bind(this, &Phone_Common_Verify::OnNumberChanged));
  }
  if (UIButton* button = AuthCodeSendButton.Get()) {
    button->SetLocalizeKey(SendButtonLocalizeKey);
    button->OnClick().RemoveListener(rt::Bind(this, &Phone_Common_Verify::OnClickSend));
    button->OnClick().AddListener(rt::Bind(this, &Phone_Common_Verify::OnClickSend));
  }
  pcv::ShowPhoneObject(AuthCodeWarningRoot, true);
  pcv::ShowPhoneObject(AuthCodeRoot, false);
  if (pcv::Field* code = AuthCodeInput.Get()) {
    code->Reset("", false);
    code->SetContentType(eng::InputField::ContentType::IntegerNumber);
    code->SetAutofillHint("oneTimeCode");
    if (!_codeCheck)
      _codeCheck =
          std::make_unique<::Corvel::UI::Component::InputField::Check_Auth_Code_Validation>();
    code->SetValidationCheck(_codeCheck.get());
    code->OnValueChanged().RemoveListener(rt::Bind(this, &Phone_Common_Verify::OnCodeChanged));
    code->OnValueChanged().AddListener(rt::Bind(this, &Phone_Common_Verify::OnCodeChanged));
    code->OnCaretMoved().RemoveListener(rt::Bind(this, &Phone_Common_Verify::OnCodeCaretMoved));
    code->OnCaretMoved().AddListener(rt::Bind(this, &Phone_Common_Verify::OnCodeCaretMoved));
    code->OnSelectionChanged().RemoveListener(
        rt::Bind(this, &Phone_Common_Verify::OnCodeSelectionChanged));
    code->OnSelectionChanged().AddListener(
        rt::Bind(this, &Phone_Common_Verify::OnCodeSelectionChanged));
    code->OnBeginEdit().RemoveListener(rt::Bind(this, &Phone_Common_Verify::OnCodeBeginEdit));
    code->OnBeginEdit().AddListener(rt::Bind(this, &Phone_Common_Verify::OnCodeBeginEdit));
  }
  SetFieldsActive(true);
  _sendPhoneNumber.clear();
  StopListeningForCode();
}

void Phone_Common_Verify::SelectPhoneNumberInput() {
  if (pcv::Field* number = PhoneNumberInput.Get()) number->ManualSelect();
}

void Phone_Common_Verify::SetFieldsActive(bool active) {
  if (pcv::Field* number = PhoneNumberInput.Get()) number->GetSceneObject()->SetActive(active);
  if (pcv::Field* code = AuthCodeInput.Get()) code->GetSceneObject()->SetActive(active);
}

bool Phone_Common_Verify::IsNumberValid() const {
  const pcv::Field* number = PhoneNumberInput.Get();
  return number != nullptr && number->IsValid();
}

bool Phone_Common_Verify::IsCodeEntryShown() const {
  const eng::SceneObject* root = AuthCodeRoot.Get();
  return root != nullptr && root->ActiveSelf();
}

void Phone_Common_Verify::SetSendClickable(bool clickable) {
  if (UIButton* button = AuthCodeSendButton.Get())
    button->SetInteractable(clickable && !_requesting);
}

std::string Phone_Common_Verify::GetFullPhoneNumber() const {
  const Code_UI_Country* widget = CountryCode.Get();
  const pcv::Field* number = PhoneNumberInput.Get();
  const Code_UI_Country::Record country = widget ? widget->GetData_Country() : nullptr;
  if (!country || !number) return {};
  return Util::Extension::GetFullPhoneNumber(country.get(), number->text());
}

void Phone_Common_Verify::OnClickSend() {
  if (_requesting || !GetSceneObject()->ActiveInHierarchy()) return;
  // A number without a national part would ask a code for the dialling code alone.
  const std::string fullNumber = IsNumberValid() ? GetFullPhoneNumber() : std::string();
  const Code_UI_Country* widget = CountryCode.Get();
  const std::string dialOnly = widget && widget->GetData_Country()
                                   ? "+" + widget->GetData_Country()->Dial
                                   : std::string("+");
  // The dialling code comes from the country table: one of 1 to 4 digits, or no number is
  // asked for. "+" and the digits: nothing else reaches the request.
  const std::string dial = dialOnly.substr(1);
  const bool dialWellFormed =
      !dial.empty() && dial.size() <= 4 &&
      std::all_of(dial.begin(), dial.end(), [](char c) { return c >= '0' && c <= '9'; });
  const bool digitsOnly = fullNumber.size() > 1 && fullNumber[0] == '+' &&
                          std::all_of(fullNumber.begin() + 1, fullNumber.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
  if (!dialWellFormed || !digitsOnly || fullNumber == dialOnly ||
      fullNumber.size() - 1 > FullNumberDigitsMax) {
    eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(
        std::string("error_popup_phone_mandatory_text"), {}, eUILayer::SYSTEM));
    return;
  }
  _requesting = true;
  SetSendClickable(false);
  _sendPhoneNumber = fullNumber;
  eng::task::Forget(RequestCode(eng::ObjPtr<Phone_Common_Verify>(this), _generation));
}

eng::task::Task<void> Phone_Common_Verify::RequestCode(eng::ObjPtr<Phone_Common_Verify> self,
                                                       uint64_t generation) {
  auto param = std::make_shared<PhoneAuthCode>(self->_authCodeType, self->_sendPhoneNumber);
  auto response = co_await ::Corvel::Account::Process_Login::Instance().RequestAuthCode(param);
  if (!self || self->_generation != generation) co_return;
  self->_requesting = false;
  if (response && response->errorCode == Shared::ErrorCode::SUCCESS) {
    self->StartListeningForCode(Game::Manager_Time::Instance().GetCurrentTime() +
                                rt::TimeSpan::FromSeconds(response->remainSecond));
    co_return;
  }
  self->SetSendClickable(self->IsNumberValid());
  if (response)
    eng::task::Forget(
        UIKit::Error_Message_Box::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM));
}

void Phone_Common_Verify::StartListeningForCode(rt::DateTime endTime) {
  pcv::ShowPhoneObject(AuthCodeWarningRoot, false);
  pcv::ShowPhoneObject(AuthCodeRoot, true);
  const eng::ObjPtr<Phone_Common_Verify> self(this);
  if (pcv::Field* code = AuthCodeInput.Get()) {
    const eng::ObjPtr<pcv::Field> field(code);
    code->Reset("", false);
    code->ManualSelect();
    if (!self || !field) return;
    code->SetSelectionColor(eng::Color(0, 0, 0, 0));
    code->SetCaretColor(eng::Color(0, 0, 0, 0));
  }
  _countdown.Stop();
  _countdown = eng::task::StartRoutine(this, [self, endTime] { return Countdown(self, endTime); });
}

eng::task::Task<void> Phone_Common_Verify::Countdown(eng::ObjPtr<Phone_Common_Verify> self,
                                                     rt::DateTime endTime) {
  if (UIButton* button = self->AuthCodeSendButton.Get()) button->SetInteractable(false);
  while (true) {
    const rt::DateTime now = Game::Manager_Time::Instance().GetCurrentTime();
    if (now > endTime) break;
    const long seconds = std::lrint((endTime - now).TotalSeconds());  // halves to even
    if (UIButton* button = self->AuthCodeSendButton.Get()) {
      button->m_Text.SetLocalizeKeyFormat(self->ResendDelayLocalizeKey,
                                          static_cast<int64_t>(seconds));
    }
    co_await eng::task::Delay(1.0);
    if (!self) co_return;
  }
  if (UIButton* button = self->AuthCodeSendButton.Get())
    button->SetLocalizeKey(self->ResendButtonLocalizeKey);
  self->SetSendClickable(self->IsNumberValid());
}

void Phone_Common_Verify::StopListeningForCode() {
  _countdown.Stop();
  pcv::ShowPhoneObject(AuthCodeRoot, false);
  pcv::ShowPhoneObject(AuthCodeWarningRoot, true);
  if (UIButton* button = AuthCodeSendButton.Get()) button->SetLocalizeKey(SendButtonLocalizeKey);
  SetSendClickable(IsNumberValid());
}

void Phone_Common_Verify::OnNumberResult(const std::string&, bool valid,
                                         ::Corvel::UI::Component::InputValidationResult) {
  SetSendClickable(valid && !IsCodeEntryShown());
}

void Phone_Common_Verify::OnNumberChanged(const std::string&) {
  if (IsCodeEntryShown()) StopListeningForCode();
}

void Phone_Common_Verify::OnCodeChanged(const std::string& text) {
  pcv::Field* code = AuthCodeInput.Get();
  if (!code) return;
  const bool valid = code->IsValid();
  const std::string number = _sendPhoneNumber;
  OnVerificationChanged.Invoke(valid, number, text);
}

void Phone_Common_Verify::OnCodeCaretMoved(int) {
  pcv::Field* code = AuthCodeInput.Get();
  if (!code) return;
  const int end = static_cast<int>(rt::u16::ToUtf16(code->text()).size());
  code->SetSelection(end, end);
}

void Phone_Common_Verify::OnCodeSelectionChanged(bool) {
  OnCodeCaretMoved(0);
}

void Phone_Common_Verify::OnCodeBeginEdit() {
  pcv::Field* code = AuthCodeInput.Get();
  if (!code) return;
  const int limit = code->characterLimit();
  if (limit > 0 && static_cast<int>(rt::u16::ToUtf16(code->text()).size()) >= limit)
    code->ClearText();
}

void Phone_Common_Verify::OnSelect(Code_UI_Country::Record country) {
  const eng::ObjPtr<Phone_Common_Verify> self(this);
  if (UIKit::IUITooltipReleaser* releaser = _tooltipReleaser.Get()) releaser->Release();
  if (!self) return;
  eng::task::Forget(PickCountry(self, std::move(country)));
}

eng::task::Task<void> Phone_Common_Verify::PickCountry(eng::ObjPtr<Phone_Common_Verify> self,
                                                       Code_UI_Country::Record current) {
  Select_UI_Common_Country* list = OpenCountryList(
      std::move(current), static_cast<int32_t>(Select_UI_Common_Country::PopupType::SMS));
  if (!list) co_return;
  Code_UI_Country::Record chosen = co_await list->GetResultAsync();
  if (!self || !chosen) co_return;
  if (Code_UI_Country* widget = self->CountryCode.Get()) widget->SetData_Country(std::move(chosen));
}

}  // namespace Corvel::UI
