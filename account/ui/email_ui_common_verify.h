// The account screens' two popups. The e-mail verification popup verifies the account's
// address with a code sent by mail and closes once the form completes; its home button shows
// only when it was opened with owners. The personal-information screen edits the member's
// name and postal address; its confirm button is on exactly while a field differs from the
// stored member information, which it follows while open.
#pragma once

#include <memory>

#include "account/ui/email_common_verify.h"
#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
}
namespace Corvel::Data {
class IObserver;
}

namespace Corvel::UI {

class Info_Common_Personal;
class UIButton;

class Email_UI_Common_Verify : public UIKit::UICorvelPopup {
 public:
  eng::ObjPtr<eng::Button> HomeButton;
  eng::ObjPtr<UIButton> ConfirmButton;
  eng::ObjPtr<Email_Common_Verify> VerifyEmail;

  void OnEnter() override;
  void OnClicked_ConfirmButton();
  bool IsVerified() const { return _isVerified; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnVerificationChanged(bool valid, const std::string& email, const std::string& code);
  void OnVerifySuccess(const std::string& verifyId, const std::string& email,
                       const std::string& code, Email_Common_Verify::CompleteType type);
  void OnComplete();

  bool _isVerified = false;
};

class Info_UI_Common_Personal : public UIKit::UICorvelPopup {
 public:
  eng::ObjPtr<Info_Common_Personal> PersonalInfo;
  eng::ObjPtr<eng::Button> ConfirmButton;

  void OnEnter() override;
  void OnExit() override;
  void OnClicked_ConfirmButton();
  void UpdateConfirmButton();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnValidation(bool valid);

  std::shared_ptr<Data::IObserver> _observer;
};

}  // namespace Corvel::UI
