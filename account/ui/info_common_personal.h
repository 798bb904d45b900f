// The form in which a member gives the personal data prize payments need: names, postal
// address, city, state, zip code and country, and optionally an address for payment mails.
// It loads the stored member information, tells its owner after every change whether all
// required fields are filled, and saves the whole record in one request.
//
//   form->OnValidationCheck.AddListener([](bool valid) { confirm->SetInteractable(valid); });
//   form->Init("");
//   form->Save([](bool saved) { ... });
//
// What the player types is never logged; the record is held by the client data in memory.
// Pending loads, lists and saves are dropped when the form goes; a listener may destroy it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/ui/location_input.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/delegate.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_event.h"
#include "net/protocol/account_records.h"
#include "ui/kit/widgets/input_validation.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Component {
class E_Advanced_Input_Field_P_2;
class Link_UI_Text_Mesh_Pro;
class Scroll_UI_Move;
enum class eTextLinkType : int32_t;
namespace InputField {
class Check_Email_Validation;
class Check_Personal_Info_Validation;
class ITextCheck_Input_Validation;
}  // namespace InputField
}  // namespace Corvel::UI::Component

namespace Corvel::UI {

class Info_Common_Personal : public eng::Cloneable<Info_Common_Personal>,
                             public Code_UI_Country::IEventListener,
                             public Code_UI_State::IEventListener {
 public:
  // One text field with its small title (shown over a filled field) and its changed mark.
  class InputFieldSet {
   public:
    eng::ObjPtr<eng::SceneObject> TitleRoot;
    eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> InputField;
    eng::ObjPtr<eng::SceneObject> UpdateTag;

    void Initialise(const std::string& initialValue,
                    ::Corvel::UI::Component::InputField::ITextCheck_Input_Validation* validator,
                    Info_Common_Personal* owner, bool required);
    void UpdateInitialText(const std::string& text);
    void SetText(const std::string& text);
    void OnTextChanged(const std::string& text);
    std::string Text() const;
    bool IsValid() const;
    bool Required() const { return _required; }
    const std::string& InitialValue() const { return _initialValue; }

   private:
    bool _required = false;
    std::string _initialValue;
    // Made once, so that a second set-up removes it before adding it again.
    rt::Delegate<void(const std::string&)> _textListener;
    // The form this set belongs to: a field's listener may destroy it, set and all.
    eng::ObjPtr<Info_Common_Personal> _owner;
  };

  Info_Common_Personal();
  Info_Common_Personal(const Info_Common_Personal& other);
  ~Info_Common_Personal() override;

  bool UseEmail = false;
  eng::ObjPtr<eng::SceneObject> EmailRoot;
  eng::ObjPtr<::Corvel::UI::Component::E_Advanced_Input_Field_P_2> EmailInput;
  eng::ObjPtr<eng::SceneObject> EmailInputBgRoot;
  eng::ObjPtr<::Corvel::UI::Component::Link_UI_Text_Mesh_Pro> EmailInputTextLink;
  InputFieldSet FirstNameInput, LastNameInput, AddressInput, OptionalAddressInput, CityInput,
      StateInput, ZipCodeInput;
  eng::ObjPtr<Code_UI_Country> CountryCode;
  eng::ObjPtr<Code_UI_State> StateCode;
  eng::ObjPtr<eng::Button> StateCodeButton;
  eng::ObjPtr<::Corvel::UI::Component::Scroll_UI_Move> MoveScroll;

  // Whether all required fields are valid, after every change.
  eng::UIEvent<bool> OnValidationCheck;

  void Init(const std::string& initialEmail);
  // The answer goes to the callback (when given); nothing while a save is out.
  void Save(std::function<void(bool)> callback);
  bool IsValid() const;
  bool IsChanged() const;
  bool IsChangedFromNotEmpty() const;
  std::string GetReceiveByAnotherEmail() const;
  bool IsSavePending() const { return _saving; }

  // The widgets' taps.
  void OnSelect(Code_UI_Country::Record country) override;
  void OnSelect(Code_UI_State::Record state) override;
  // The state list's answer (or none): the state widget and the state text (its localized name).
  void SetState(Code_UI_State::Record state);
  // Each field's result: the validity event.
  void OnFieldResult(const std::string& text, bool valid,
                     ::Corvel::UI::Component::InputValidationResult result);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Load(eng::ObjPtr<Info_Common_Personal> self, uint64_t generation);
  static eng::task::Task<void> SaveRoutine(eng::ObjPtr<Info_Common_Personal> self,
                                           rt::Ref<Shared::MemberInfo> record,
                                           std::function<void(bool)> callback);
  static eng::task::Task<void> PickCountry(eng::ObjPtr<Info_Common_Personal> self,
                                           Code_UI_Country::Record current);
  static eng::task::Task<void> PickState(eng::ObjPtr<Info_Common_Personal> self,
                                         Code_UI_Country::Record country,
                                         Code_UI_State::Record current);
  static Code_UI_Country::Record DefaultCountry();

  void SetUpCountry(Code_UI_Country::Record country, const std::string& stateText);
  void UpdateCountry(Code_UI_Country::Record country);
  void Fill();
  void RaiseValidity();
  void LockEmail(bool on);
  void OnEmailEndEdit(const std::string& text);
  void OnLink(::Corvel::UI::Component::eTextLinkType type);
  std::string CountryCodeText() const;
  bool WalkChanges(bool skipEmptyStored) const;

  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Personal_Info_Validation>
      _validationCheck;
  std::unique_ptr<::Corvel::UI::Component::InputField::Check_Email_Validation> _emailCheck;
  uint64_t _generation = 0;
  bool _saving = false;
};

}  // namespace Corvel::UI
