// The screens of the data-rights flows, each a multi-layout screen (a controller and one
// elements view per layout; every setter reaches every layout):
//   - confirmation: the player types a word, or a generated 8-digit code, to unlock confirm;
//   - request status: the status and claim code of a portability request;
//   - revoked: the final message after revocation or deletion, with no way to close it;
//   - opt-out: the California opt-out of the sale of personal data.
// Each is made from its built-in template (Create) and shown through the UI manager. The back
// button leaves every one of them open. After dismissal a screen destroys its own object.
//
// A confirm, cancel or done action may destroy the screen: nothing of it is touched after.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Button;
class InputField;
class Label;
class SceneObject;
}  // namespace eng

namespace ZVM::UserDataRights {

// What the four controllers share: shown and dismissed by the UI manager, dimming behind them,
// the back button and the dimmer ignored.
template <class Elements>
class User_Data_Rights_Screen
    : public eng::Cloneable<User_Data_Rights_Screen<Elements>, KVX::KVXMultiLayoutUI<Elements>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override { eng::Destroy(this->GetSceneObject()); }
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    Elements* shown = this->currentlyDisplayedElement();
    return shown != nullptr ? shown->GetPresentationParams() : nullptr;
  }
  eng::Transform* GetPresentationTarget() override {
    Elements* shown = this->currentlyDisplayedElement();
    return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
  }
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override {
    return KVX::KVXMultiLayoutUI<Elements>::ShouldDoSafeAreaDim();
  }
  // Through the UI manager; at once without one.
  void Dismiss();
};

class Controller_ZVM_User_Data_Rights_Confirmation;

class Elements_ZVM_User_Data_Rights_Confirmation
    : public eng::Cloneable<Elements_ZVM_User_Data_Rights_Confirmation,
                            KVX::KVXMultiLayoutElementBase> {
 public:
  using Action = std::function<void()>;

  void SetTitleText(const std::string& text);
  void SetMainText(const std::string& text);
  // The input takes integers only for a numeric code, any text otherwise, at most the code's
  // length; both code texts show it.
  void SetConfirmationCode(const std::string& code, bool isNumeric);
  void SetCopyConfirmButton(Action confirm);
  void SetDeleteConfirmButton(const std::string& label, Action confirm);
  void SetCancelAction(Action cancel);
  void SetParentController(Controller_ZVM_User_Data_Rights_Confirmation* parent) {
    parentConfirmationController = parent;
  }
  // Confirm unlocks exactly when the input equals the code, letter case ignored.
  void OnInputUpdated(const std::string& input);
  void UpdateInputText(const std::string& input);
  void OnConfirmationButtonClicked();
  void OnCancelButtonClicked();
  void ShowCodeOnTop(bool top);
  // Listens to the input field and the buttons (once, when the screen is made).
  void Wire();

  eng::ObjPtr<eng::Label> titleText;
  eng::ObjPtr<eng::Label> mainText;
  eng::ObjPtr<eng::Label> confirmationCodeTextTop;
  eng::ObjPtr<eng::Label> confirmationCodeTextBottom;
  std::string generatedConfirmationCode;
  eng::ObjPtr<eng::InputField> confirmationInputField;
  eng::ObjPtr<eng::Button> confirmCopyButton;
  eng::ObjPtr<eng::Button> confirmDeleteButton;
  eng::ObjPtr<eng::Label> confirmDeleteButtonText;
  eng::ObjPtr<eng::Button> cancelButton;
  Action confirmAction;
  Action cancelAction;
  eng::ObjPtr<Controller_ZVM_User_Data_Rights_Confirmation> parentConfirmationController;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void UpdateButtons(const std::string& input);
};

class Controller_ZVM_User_Data_Rights_Confirmation
    : public eng::Cloneable<Controller_ZVM_User_Data_Rights_Confirmation,
                            User_Data_Rights_Screen<Elements_ZVM_User_Data_Rights_Confirmation>> {
 public:
  using Action = std::function<void()>;
  static constexpr int32_t CONFIRMATION_CODE_LENGTH = 8;

  // A confirmation screen from the built-in template under parent, its layouts made.
  static Controller_ZVM_User_Data_Rights_Confirmation* Create(eng::SceneObject* parent);

  Controller_ZVM_User_Data_Rights_Confirmation& SetTitleText(const std::string& text);
  Controller_ZVM_User_Data_Rights_Confirmation& SetMainText(const std::string& text);
  // The word to type; without one a code is drawn when the screen is shown.
  Controller_ZVM_User_Data_Rights_Confirmation& SetConfirmationCode(const std::string& word);
  Controller_ZVM_User_Data_Rights_Confirmation& SetCopyConfirmButton(Action confirm);
  Controller_ZVM_User_Data_Rights_Confirmation& SetDeleteConfirmButton(const std::string& label,
                                                                       Action confirm);
  Controller_ZVM_User_Data_Rights_Confirmation& SetCancelAction(Action cancel);
  // A uniform whole number from 10000000 to 99999999, as text.
  static std::string GenerateConfirmationCode();
  // Copies the typed text into the layouts not on screen.
  void UpdateInputBoxes(const std::string& input);
  void ViewWillBeShown() override;
  void Update() override;

  bool useGeneratedCode = true;
  bool isKeyboardShowing = false;
  // Whether the on-screen keyboard shows (the platform's answer; tests set it).
  static bool keyboardVisible;
};

class Elements_ZVM_User_Data_Rights_Request_Status
    : public eng::Cloneable<Elements_ZVM_User_Data_Rights_Request_Status,
                            KVX::KVXMultiLayoutElementBase> {
 public:
  using Action = std::function<void()>;
  void SetButtonActions(Action done, Action openUrl);
  void SetStatusText(const std::string& text);
  void SetClaimCodeText(const std::string& text);
  void OnURLButtonClicked();
  void OnDoneButtonClicked();

  eng::ObjPtr<eng::Label> statusText;
  eng::ObjPtr<eng::Label> claimCodeText;
  eng::ObjPtr<eng::Button> urlButton;
  eng::ObjPtr<eng::Button> doneButton;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Action done_;
  Action openUrl_;
};

class Controller_ZVM_User_Data_Rights_Request_Status
    : public eng::Cloneable<Controller_ZVM_User_Data_Rights_Request_Status,
                            User_Data_Rights_Screen<Elements_ZVM_User_Data_Rights_Request_Status>> {
 public:
  static Controller_ZVM_User_Data_Rights_Request_Status* Create(eng::SceneObject* parent);
  Controller_ZVM_User_Data_Rights_Request_Status& SetStatusText(const std::string& text);
  Controller_ZVM_User_Data_Rights_Request_Status& SetClaimCode(const std::string& code);
  // Done dismisses; the address button opens the public status page of the claim code.
  void ViewWillBeShown() override;
};

class Elements_ZVM_User_Data_Rights_Revoked
    : public eng::Cloneable<Elements_ZVM_User_Data_Rights_Revoked, KVX::KVXMultiLayoutElementBase> {
 public:
  void SetTitleText(const std::string& text);
  void SetMainText(const std::string& text);
  eng::ObjPtr<eng::Label> titleText;
  eng::ObjPtr<eng::Label> mainText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_User_Data_Rights_Revoked
    : public eng::Cloneable<Controller_ZVM_User_Data_Rights_Revoked,
                            User_Data_Rights_Screen<Elements_ZVM_User_Data_Rights_Revoked>> {
 public:
  static Controller_ZVM_User_Data_Rights_Revoked* Create(eng::SceneObject* parent);
  Controller_ZVM_User_Data_Rights_Revoked& SetTitleText(const std::string& text);
  Controller_ZVM_User_Data_Rights_Revoked& SetMainText(const std::string& text);
};

class Elements_ZVM_User_Data_Rights_Opt_Out
    : public eng::Cloneable<Elements_ZVM_User_Data_Rights_Opt_Out, KVX::KVXMultiLayoutElementBase> {
 public:
  using Action = std::function<void()>;
  static constexpr const char* TEXT_LINK_TOS = "TOS";
  static constexpr const char* TEXT_LINK_PP = "PP";
  void Init(Action toggle, bool optedOut, Action done);
  // The check mark shows exactly when opted out.
  void HandleOptOutStatus(bool optedOut);
  void OnOptOutClicked();
  void OnDoneButtonClicked();
  // A tap on a link word of the body: "TOS" the terms, "PP" the privacy policy.
  void OnLinkClicked(const std::string& linkId);

  eng::ObjPtr<eng::Button> optOutButton;
  eng::ObjPtr<eng::SceneObject> optOutButtonFill;
  eng::ObjPtr<eng::Button> doneButton;
  eng::ObjPtr<eng::Label> bodyText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Action onOptOutStatusButtonClicked_;
  Action done_;
};

class Controller_ZVM_User_Data_Rights_Opt_Out
    : public eng::Cloneable<Controller_ZVM_User_Data_Rights_Opt_Out,
                            User_Data_Rights_Screen<Elements_ZVM_User_Data_Rights_Opt_Out>> {
 public:
  static Controller_ZVM_User_Data_Rights_Opt_Out* Create(eng::SceneObject* parent);
  void ViewWillBeShown() override;
  void OnOptOutStatusChanged();
  // Stores a changed choice and tells the data-rights manager, then dismisses.
  void OnDone();

  bool initiallyOptedOut = false;
  bool currentlyOptedOut = false;
};

}  // namespace ZVM::UserDataRights
