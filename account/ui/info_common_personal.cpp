/*
 * Runs the personal-information form: Init wires and clears the fields, Load asks the login
 * process for the member record, and Fill writes the stored values in as the baselines that later
 * edits are compared with. Results from the fields, and picks from the country and state lists,
 * lead to RaiseValidity, which judges the whole form and tells the owner. Setting a text or
 * raising an event can run a listener that destroys the form, so methods keep an ObjPtr to it and
 * test that before touching members again. A generation number drops the answer of a Load started
 * by an earlier Init. Save gathers the texts into a new record and allows one request at a time.
 */
#include "account/ui/info_common_personal.h"

#include <utility>

#include "account/login/process/process_login.h"
#include "account/ui/input_validation_rules.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/ui/selectable.h"
#include "ui/kit/scroll_ui_move.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

namespace info_common_personal {

void ShowPersonalObject(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(active);
}

std::string Stored(const rt::NStr& value) {
  return value.Value();
}

}  // namespace info_common_personal

namespace icp = info_common_personal;

// ----- One field

void Info_Common_Personal::InputFieldSet::Initialise(
    const std::string& initialValue,
    ::Corvel::UI::Component::InputField::ITextCheck_Input_Validation* validator,
    Info_Common_Personal* owner, bool required) {
  // Stored first because SetText, at the end of this method, uses it to find out whether a
  // listener destroyed the form.
  _owner = owner;
  if (auto* field = InputField.Get()) {
    field->SetValidationCheck(validator);
    field->OnValidationCheck().RemoveListener(
        rt::Bind(owner, &Info_Common_Personal::OnFieldResult));
    field->OnValidationCheck().AddListener(rt::Bind(owner, &Info_Common_Personal::OnFieldResult));
    // Created once and kept, so that a later Initialise passes RemoveListener the same function
    // that was added before. It tests the form before using the set, since the input field may
    // outlive both.
    if (!_textListener) {
      const eng::ObjPtr<Info_Common_Personal> alive(owner);
      InputFieldSet* set = this;  // a member of the owner: valid while the owner is
      _textListener = [alive, set](const std::string& text) {
        if (alive) set->OnTextChanged(text);
      };
    }
    field->OnValueChanged().RemoveListener(_textListener);
    field->OnValueChanged().AddListener(_textListener);
  }
  // The baseline has to be in place before SetText, because OnTextChanged compares the new text
  // with it to decide on the update tag.
  _required = required;
  _initialValue = initialValue;
  SetText(initialValue);
}

// Moves the baseline and the text together, so the field counts as unedited: after "Oslo" is
// loaded, text and baseline are both "Oslo" and the update tag is hidden. SetText alone leaves the
// baseline as it was.
void Info_Common_Personal::InputFieldSet::UpdateInitialText(const std::string& text) {
  _initialValue = text;
  SetText(text);
}

void Info_Common_Personal::InputFieldSet::SetText(const std::string& text) {
  auto* field = InputField.Get();
  if (!field) return;
  const std::string before = field->text();
  // Copied to the stack because this set is part of the form: once a listener has destroyed the
  // form, reading _owner itself would be reading freed memory.
  const eng::ObjPtr<Info_Common_Personal> owner = _owner;
  field->SetTextWithChangedEvent(text);
  if (!owner) return;  // destroyed by a listener, this set with it
  // The field raises no change for the same text: the marks follow anyway.
  if (text == before) OnTextChanged(text);
}

// With the baseline "Paris", the text "Paris" shows the title only, "Rome" shows title and tag,
// and an empty text hides the title but shows the tag. With an empty baseline the tag stays hidden
// whatever is typed.
void Info_Common_Personal::InputFieldSet::OnTextChanged(const std::string& text) {
  icp::ShowPersonalObject(TitleRoot, !text.empty());
  icp::ShowPersonalObject(UpdateTag, !_initialValue.empty() && text != _initialValue);
}

// An absent input field reads as empty text, which is also what Save sends and WalkChanges
// compares for it.
std::string Info_Common_Personal::InputFieldSet::Text() const {
  const auto* field = InputField.Get();
  return field ? field->text() : std::string();
}

// Optional fields and fields absent from the layout count as valid, so they cannot hold the form
// back.
bool Info_Common_Personal::InputFieldSet::IsValid() const {
  const auto* field = InputField.Get();
  if (!_required || !field) return true;
  return field->IsValid();
}

// ----- The form

Info_Common_Personal::Info_Common_Personal()
    : _validationCheck(
          std::make_unique<::Corvel::UI::Component::InputField::Check_Personal_Info_Validation>()),
      _emailCheck(std::make_unique<::Corvel::UI::Component::InputField::Check_Email_Validation>()) {
}

// Copies the layout pointers and the UseEmail setting, and gives the copy validators of its own.
// Baselines, text listeners, the owner pointer and the listeners of OnValidationCheck do not carry
// over, so a copy needs its own Init before use. The field sets are copied member by member for
// that reason; a layout pointer added to InputFieldSet has to be added to the loop below.
Info_Common_Personal::Info_Common_Personal(const Info_Common_Personal& other)
    : Cloneable(other),
      UseEmail(other.UseEmail),
      EmailRoot(other.EmailRoot),
      EmailInput(other.EmailInput),
      EmailInputBgRoot(other.EmailInputBgRoot),
      EmailInputTextLink(other.EmailInputTextLink),
      CountryCode(other.CountryCode),
      StateCode(other.StateCode),
      StateCodeButton(other.StateCodeButton),
      MoveScroll(other.MoveScroll),
      _validationCheck(
          std::make_unique<::Corvel::UI::Component::InputField::Check_Personal_Info_Validation>()),
      _emailCheck(std::make_unique<::Corvel::UI::Component::InputField::Check_Email_Validation>()) {
  for (auto [mine, theirs] :
       {std::pair{&FirstNameInput, &other.FirstNameInput},
        std::pair{&LastNameInput, &other.LastNameInput},
        std::pair{&AddressInput, &other.AddressInput},
        std::pair{&OptionalAddressInput, &other.OptionalAddressInput},
        std::pair{&CityInput, &other.CityInput}, std::pair{&StateInput, &other.StateInput},
        std::pair{&ZipCodeInput, &other.ZipCodeInput}}) {
    mine->TitleRoot = theirs->TitleRoot;
    mine->InputField = theirs->InputField;
    mine->UpdateTag = theirs->UpdateTag;
  }
}

// The input fields are separate objects and may outlive the form, so the validators are detached
// here, before the unique_ptr members free them.
Info_Common_Personal::~Info_Common_Personal() {
  // The fields hold the shared validators by address.
  for (InputFieldSet* set : {&FirstNameInput, &LastNameInput, &AddressInput, &OptionalAddressInput,
                             &CityInput, &StateInput, &ZipCodeInput}) {
    if (auto* field = set->InputField.Get()) field->SetValidationCheck(nullptr);
  }
  if (auto* field = EmailInput.Get()) field->SetValidationCheck(nullptr);
}

void Info_Common_Personal::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(EmailRoot);
  remap.Remap(EmailInput);
  remap.Remap(EmailInputBgRoot);
  remap.Remap(EmailInputTextLink);
  // These are the same seven sets that the copy constructor and the destructor walk; a new field
  // set has to join all three lists.
  for (InputFieldSet* set : {&FirstNameInput, &LastNameInput, &AddressInput, &OptionalAddressInput,
                             &CityInput, &StateInput, &ZipCodeInput}) {
    remap.Remap(set->TitleRoot);
    remap.Remap(set->InputField);
    remap.Remap(set->UpdateTag);
  }
  remap.Remap(CountryCode);
  remap.Remap(StateCode);
  remap.Remap(StateCodeButton);
  remap.Remap(MoveScroll);
}

// Looks up the country named by a constant. The result is null when the country table is absent,
// and callers must cope with that: UpdateCountry treats null as a country without a state list.
Code_UI_Country::Record Info_Common_Personal::DefaultCountry() {
  auto& tables = Data::Manager_Table_Data::Instance();
  const auto& constants = tables.Container_Constant_Data();
  const std::string code =
      constants ? constants->GetString("Outgame_Default_Country", rt::NStr("")).Value()
                : std::string();
  const auto& countries = tables.Container_Country_Data();
  return countries ? countries->GetData(code) : nullptr;
}

void Info_Common_Personal::Init(const std::string& initialEmail) {
  // Makes the answer of any Load still out stale, so it cannot fill the form that is being set up
  // now.
  ++_generation;
  _saving = false;
  const eng::ObjPtr<Info_Common_Personal> self(this);
  icp::ShowPersonalObject(EmailRoot, UseEmail);
  if (UseEmail) {
    // The address starts out locked; a tap on the custom link opens it through OnLink.
    LockEmail(false);
    if (auto* field = EmailInput.Get()) {
      field->SetValidationCheck(_emailCheck.get());
      field->OnValidationCheck().RemoveListener(
          rt::Bind(this, &Info_Common_Personal::OnFieldResult));
      field->OnValidationCheck().AddListener(rt::Bind(this, &Info_Common_Personal::OnFieldResult));
      field->OnEndEdit().RemoveListener(rt::Bind(this, &Info_Common_Personal::OnEmailEndEdit));
      field->OnEndEdit().AddListener(rt::Bind(this, &Info_Common_Personal::OnEmailEndEdit));
      field->Reset(initialEmail, false);
    }
    if (auto* link = EmailInputTextLink.Get()) {
      link->OnClickLink() -= rt::Bind(this, &Info_Common_Personal::OnLink);
      link->OnClickLink() += rt::Bind(this, &Info_Common_Personal::OnLink);
    }
  }
  // The state field is missing here on purpose of order: SetUpCountry initialises it together with
  // the country. The second address line is the one field that is not required.
  for (auto [set, required] :
       {std::pair{&FirstNameInput, true}, std::pair{&LastNameInput, true},
        std::pair{&AddressInput, true}, std::pair{&OptionalAddressInput, false},
        std::pair{&CityInput, true}, std::pair{&ZipCodeInput, true}}) {
    set->Initialise("", _validationCheck.get(), this, required);
    // Initialise sets a text, and a listener of that change may have destroyed the form, which
    // would leave the remaining sets dangling.
    if (!self) return;
  }
  SetUpCountry(DefaultCountry(), "");
  if (!self) return;
  // The fields are already wired and empty at this point, so the form is usable while the request
  // runs. The task may also finish within this call, hence the test after it.
  eng::task::Forget(Load(self, _generation));
  if (!self) return;
  if (auto* scroll = MoveScroll.Get()) scroll->MoveToTop(false);
}

// Started without being awaited by Init. If one Init raises the generation to 5 and the next to 6,
// the first answer still carries 5 and is dropped. A failed request leaves the fields as Init set
// them.
eng::task::Task<void> Info_Common_Personal::Load(eng::ObjPtr<Info_Common_Personal> self,
                                                 uint64_t generation) {
  const bool loaded = co_await ::Corvel::Account::Process_Login::Instance().GetMemberInfo();
  if (!self || self->_generation != generation || !loaded) co_return;
  self->Fill();
}

// Writes the stored record into the fields as both text and baseline, so the update tags start
// hidden. Without a stored record nothing is touched.
void Info_Common_Personal::Fill() {
  const auto member = Data::Manager_Client_Info::Instance().Info_User_Member().Get();
  if (!member) return;
  const eng::ObjPtr<Info_Common_Personal> self(this);
  for (auto [set, stored] :
       {std::pair{&FirstNameInput, &member->FirstName},
        std::pair{&LastNameInput, &member->LastName}, std::pair{&AddressInput, &member->Address1},
        std::pair{&OptionalAddressInput, &member->Address2}, std::pair{&CityInput, &member->City},
        std::pair{&ZipCodeInput, &member->ZipCode}}) {
    set->UpdateInitialText(icp::Stored(*stored));
    if (!self) return;
  }
  // Stays null when the stored code is empty or the table is absent; the default country is then
  // shown instead.
  Code_UI_Country::Record country;
  const std::string code = icp::Stored(member->CountryCode);
  if (!code.empty()) {
    if (const auto& countries = Data::Manager_Table_Data::Instance().Container_Country_Data())
      country = countries->GetData(code);
  }
  SetUpCountry(country ? country : DefaultCountry(), icp::Stored(member->State));
  if (!self) return;
  // Raised explicitly at the end, when country and state are in place too, so the owner gets a
  // verdict on the completely filled form.
  RaiseValidity();
}

// Sets country and state up together. The state widget starts without a record because the stored
// state is known only as text; that text becomes the baseline of the state field. UpdateCountry
// comes last, as it decides whether the field may be typed in.
void Info_Common_Personal::SetUpCountry(Code_UI_Country::Record country,
                                        const std::string& stateText) {
  if (Code_UI_Country* widget = CountryCode.Get()) widget->Init(country, this);
  if (Code_UI_State* widget = StateCode.Get()) widget->Init(nullptr, this);
  const eng::ObjPtr<Info_Common_Personal> self(this);
  StateInput.Initialise(stateText, _validationCheck.get(), this, true);
  if (!self) return;
  UpdateCountry(std::move(country));
}

// Switches between two ways of entering the state. For a country with HasState the text field is
// locked and the list button shown; for any other country, or none, the field is typed in and the
// button hidden. The state text itself is not changed here.
void Info_Common_Personal::UpdateCountry(Code_UI_Country::Record country) {
  if (Code_UI_Country* widget = CountryCode.Get()) widget->SetData_Country(country);
  const bool fromList = country && country->HasState;
  if (auto* field = StateInput.InputField.Get()) field->SetInteractable(!fromList);
  if (eng::Button* button = StateCodeButton.Get()) button->GetSceneObject()->SetActive(fromList);
}

// Puts the localized name of the state into the text field, or clears it for null. That text is
// what validation, WalkChanges and Save read. The baseline stays, so picking "Ohio" over a stored
// "Texas" shows the update tag.
void Info_Common_Personal::SetState(Code_UI_State::Record state) {
  if (Code_UI_State* widget = StateCode.Get()) widget->SetStateData(state);
  StateInput.SetText(state ? Manager_Localize::Instance().GetString(state->LocalizeKey())
                           : std::string());
}

void Info_Common_Personal::RaiseValidity() {
  const bool valid = IsValid();
  // Kept as the last step because a listener may destroy the form; callers that go on afterwards
  // have to test it first.
  OnValidationCheck.Invoke(valid);
}

// The single field's result is ignored, since one valid field says nothing about the others; the
// whole form is judged again.
void Info_Common_Personal::OnFieldResult(const std::string&, bool,
                                         ::Corvel::UI::Component::InputValidationResult) {
  RaiseValidity();
}

// The e-mail counts only when UseEmail is set, so an address field that is not in use cannot block
// the form. The optional address line is left out because it is never required.
bool Info_Common_Personal::IsValid() const {
  if (UseEmail) {
    const auto* field = EmailInput.Get();
    if (field && !field->IsValid()) return false;
  }
  for (const InputFieldSet* set :
       {&FirstNameInput, &LastNameInput, &AddressInput, &CityInput, &StateInput, &ZipCodeInput}) {
    if (!set->IsValid()) return false;
  }
  return true;
}

void Info_Common_Personal::LockEmail(bool on) {
  // "on" is editable; a locked field drops its validation marks.
  if (auto* field = EmailInput.Get()) {
    field->SetInteractable(on);
    if (!on) field->ClearValidationCheck();
  }
  icp::ShowPersonalObject(EmailInputBgRoot, on);
}

void Info_Common_Personal::OnEmailEndEdit(const std::string&) {
  const auto* field = EmailInput.Get();
  // An address that is not valid stays editable, so the player can go on correcting it.
  if (field && field->IsValid()) LockEmail(false);
}

void Info_Common_Personal::OnLink(::Corvel::UI::Component::eTextLinkType type) {
  if (type != ::Corvel::UI::Component::eTextLinkType::Custom) return;
  // Unlocked before it is selected, so the field is already editable when it gets the focus.
  LockEmail(true);
  if (auto* field = EmailInput.Get()) field->ManualSelect();
}

void Info_Common_Personal::OnSelect(Code_UI_Country::Record country) {
  eng::task::Forget(PickCountry(eng::ObjPtr<Info_Common_Personal>(this), std::move(country)));
}

void Info_Common_Personal::OnSelect(Code_UI_State::Record state) {
  // The country is read at the moment of the tap, because it determines which states the list
  // offers; it is null when there is no country widget.
  Code_UI_Country::Record country = CountryCode ? CountryCode->GetData_Country() : nullptr;
  eng::task::Forget(
      PickState(eng::ObjPtr<Info_Common_Personal>(this), std::move(country), std::move(state)));
}

eng::task::Task<void> Info_Common_Personal::PickCountry(eng::ObjPtr<Info_Common_Personal> self,
                                                        Code_UI_Country::Record current) {
  Select_UI_Common_Country* list = OpenCountryList(current, 0);
  if (!list) co_return;
  Code_UI_Country::Record chosen = co_await list->GetResultAsync();
  // The list can stay open for any length of time, and the form may be destroyed meanwhile.
  if (!self) co_return;
  if (chosen) {
    self->UpdateCountry(chosen);
    if (!self) co_return;
    self->RaiseValidity();
    if (!self) co_return;
  }
  if (chosen != current) self->SetState(nullptr);
}

eng::task::Task<void> Info_Common_Personal::PickState(eng::ObjPtr<Info_Common_Personal> self,
                                                      Code_UI_Country::Record country,
                                                      Code_UI_State::Record current) {
  Select_UI_Common_State* list = OpenStateList(std::move(country), std::move(current));
  if (!list) co_return;
  Code_UI_State::Record chosen = co_await list->GetResultAsync();
  if (!self) co_return;
  self->SetState(std::move(chosen));
  if (!self) co_return;
  self->RaiseValidity();
}

// Falls back to the default country when none is shown, so a saved record carries a country code
// whenever a default exists.
std::string Info_Common_Personal::CountryCodeText() const {
  if (const Code_UI_Country* widget = CountryCode.Get(); widget && widget->GetData_Country()) {
    return widget->GetData_Country()->Code;
  }
  const Code_UI_Country::Record fallback = DefaultCountry();
  return fallback ? fallback->Code : std::string();
}

void Info_Common_Personal::Save(std::function<void(bool)> callback) {
  // A call made while a save is out does nothing, and its callback is not called.
  if (_saving) return;
  auto record = rt::New<Shared::MemberInfo>();
  record->FirstName = rt::NStr(FirstNameInput.Text());
  record->LastName = rt::NStr(LastNameInput.Text());
  record->Address1 = rt::NStr(AddressInput.Text());
  record->Address2 = rt::NStr(OptionalAddressInput.Text());
  record->City = rt::NStr(CityInput.Text());
  record->State = rt::NStr(StateInput.Text());
  record->ZipCode = rt::NStr(ZipCodeInput.Text());
  record->CountryCode = rt::NStr(CountryCodeText());
  // Set before the routine starts: the routine may finish within the call and clear the flag, and
  // setting it afterwards would block every later save.
  _saving = true;
  eng::task::Forget(
      SaveRoutine(eng::ObjPtr<Info_Common_Personal>(this), std::move(record), std::move(callback)));
}

eng::task::Task<void> Info_Common_Personal::SaveRoutine(eng::ObjPtr<Info_Common_Personal> self,
                                                        rt::Ref<Shared::MemberInfo> record,
                                                        std::function<void(bool)> callback) {
  const bool saved =
      co_await ::Corvel::Account::Process_Login::Instance().SetMemberInfo(std::move(record));
  // When the form has gone during the wait, the callback is dropped as well, so it may rely on the
  // form having been alive when the answer came.
  if (!self) co_return;
  // Cleared before the callback, so the callback can start another save. The callback comes last
  // because it may destroy the form.
  self->_saving = false;
  if (callback) callback(saved);
}

// Compares what is shown with the stored record and stops at the first difference. With
// skipEmptyStored, values that were never filled in are passed over: typing "Flat 4" where the
// stored second address line is empty counts as a change for IsChanged but not for
// IsChangedFromNotEmpty. Without a stored record nothing counts as changed.
bool Info_Common_Personal::WalkChanges(bool skipEmptyStored) const {
  const auto member = Data::Manager_Client_Info::Instance().Info_User_Member().Get();
  if (!member) return false;
  const std::pair<const InputFieldSet*, const rt::NStr*> walk[] = {
      {&FirstNameInput, &member->FirstName}, {&LastNameInput, &member->LastName},
      {&AddressInput, &member->Address1},    {&OptionalAddressInput, &member->Address2},
      {&CityInput, &member->City},           {&StateInput, &member->State},
      {&ZipCodeInput, &member->ZipCode}};
  for (const auto& [set, stored] : walk) {
    const bool storedEmpty = stored->IsNull() || stored->Value().empty();
    if (skipEmptyStored && storedEmpty) continue;
    // A missing stored value differs from every text, the empty one included.
    if (stored->IsNull() || set->Text() != stored->Value()) return true;
  }
  const bool countryStoredEmpty =
      member->CountryCode.IsNull() || member->CountryCode.Value().empty();
  // Reached only when no text field differed, so with no stored country to compare there is no
  // change left to find.
  if (skipEmptyStored && countryStoredEmpty) return false;
  // Takes the code actually shown, without the default that CountryCodeText falls back to; with no
  // country shown, a stored code therefore counts as changed.
  const std::string shown = CountryCode && CountryCode->GetData_Country()
                                ? CountryCode->GetData_Country()->Code
                                : std::string();
  return member->CountryCode.IsNull() || shown != member->CountryCode.Value();
}

bool Info_Common_Personal::IsChanged() const {
  return WalkChanges(false);
}
bool Info_Common_Personal::IsChangedFromNotEmpty() const {
  return WalkChanges(true);
}

// An e-mail field present in the layout wins even when its text is empty; the account's verified
// address is used only when there is no such field.
std::string Info_Common_Personal::GetReceiveByAnotherEmail() const {
  if (const auto* field = EmailInput.Get()) return field->text();
  return Data::Manager_Client_Info::Instance().Info_User_Login_Account().VerifiedEmail();
}

}  // namespace Corvel::UI
