// The guest-login popup, a new player's first screen: a proposed nickname and avatar, both
// changeable, registered as a guest account; in change-profile mode (right after a sign-up)
// the same choice is applied to the new member account. The nickname is checked before
// anything is sent; one call at a time. A device that already holds a guest account hands over
// to the sign-in popup. A ceremony pair chosen in the editor goes with the avatar's profile: its
// basic ceremony in the registration (or the profile change), its special element, which the
// registration cannot carry, saved with the pair right after it. Parameter "IsChangeProfile"
// (bool; register mode when absent).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "account/login/process/account_params.h"
#include "account/profile/editors/popup_ui_ceremony_edit.h"
#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/field_ui_input.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace Corvel::Account {
class Message_UI_Ceremony;
class UIAvatar;
}  // namespace Corvel::Account
namespace Corvel::UI::Component {
enum class eTextLinkType : int32_t;
}

namespace Corvel::UI {

class Popup_UI_Common_Guest_Login
    : public UIKit::UICorvelPopup,
      public ::Corvel::Account::Popup_UI_Ceremony_Edit::ISelectedListener {
 public:
  class AccountRegister final : public ::Corvel::Account::IAccountRegister {
   public:
    AccountRegister(std::string nickname, Item::ProfileData profile,
                    std::function<void()> onExistGuestError)
        : _nickname(std::move(nickname)),
          _profile(std::move(profile)),
          _onExist(std::move(onExistGuestError)) {}
    std::string Nickname() const override { return _nickname; }
    Item::ProfileData ProfileData() const override { return _profile; }
    std::function<void()> OnExistGuestError() const override { return _onExist; }

   private:
    std::string _nickname;
    Item::ProfileData _profile;
    std::function<void()> _onExist;
  };

  // Set on the template.
  eng::ObjPtr<::Corvel::Account::UIAvatar> Avatar;
  Field_UI_Input UserNameInput;
  eng::ObjPtr<::Corvel::Account::Message_UI_Ceremony> CeremonyMessage;
  eng::ObjPtr<eng::SceneObject> SignInLinkTextRoot;
  eng::ObjPtr<eng::Button> ConfirmButton;

  void OnEnter() override;
  void OnExit() override;

  void OnClicked_Register();
  void OnClicked_ChangeProfile();
  void OnClicked_RefreshName();
  void OnClicked_EditCeremony();
  void OnEndEdit_NickName();
  // The avatar widget was tapped: the avatar selection opens.
  void OnClick(::Corvel::Account::UIAvatar* avatar);
  // The avatar selection's result.
  void OnChanged(const Item::ProfileData& profile);
  void OnSelect(const ::Corvel::Account::CeremonyRef& basic,
                const ::Corvel::Account::CeremonyRef& special) override;
  void OnTextLink(::Corvel::UI::Component::eTextLinkType type);

  bool IsChangeProfileMode() const { return _isChangeProfile; }
  bool IsCallPending() const { return _pending; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool CheckNickname(const std::string& nickname) const;
  void ShowCeremony(int32_t basic, int32_t special);
  std::string Nickname() const;

  bool _isChangeProfile = false;
  bool _pending = false;
  // The special element chosen in the ceremony editor; 0 while none was.
  int32_t _chosenSpecial = 0;
};

}  // namespace Corvel::UI
