/*
 * Runs the profile form of a guest: nickname, avatar and ceremony are edited here, and the confirm
 * button either registers an account or changes the profile, as the IsChangeProfile parameter
 * says. The avatar widget doubles as the store of the choices: what the editors return is written
 * into its profile, and both confirm paths send a copy of that. Requests run as forgotten tasks
 * that hold the popup by ObjPtr, and _pending keeps a second confirm from starting before the
 * first has answered. OnEnter sets up the listeners and resets this state.
 */
#include "account/ui/popup_ui_common_guest_login.h"

#include <utility>

#include "account/login/process/process_login.h"
#include "account/profile/editors/popup_ui_common_avatar_select.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/ui_avatar.h"
#include "account/ui/input_validation_rules.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "services/plugins_provider.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

namespace guest_login {

using ::Corvel::Account::Process_Login;
using ::Corvel::UI::Component::InputValidationResult;

void AddEvent(const std::string& name) {
  ::Corvel::Plugins::PluginsProvider::Instance()->AddEvent(name, "", "");
}

// Waits for the call and hands its result to done only if the popup still exists, which is why the
// callbacks given to it use self without a test of their own. The parameters are taken by value so
// that they live in the coroutine across the wait; references could dangle once the click handler
// has returned.
eng::task::Task<void> Run(eng::ObjPtr<Popup_UI_Common_Guest_Login> popup,
                          eng::task::Task<bool> call, std::function<void(bool)> done) {
  const bool ok = co_await std::move(call);
  if (popup) done(ok);
}

struct CeremonyPair final : ::Corvel::Account::ICeremonyProfile {
  int32_t basic = 0;
  int32_t special = 0;
  int32_t CeremonyIndex() const override { return basic; }
  int32_t CeremonySpecialIndex() const override { return special; }
};

eng::task::Task<void> SignInFromLink(eng::ObjPtr<Popup_UI_Common_Guest_Login> popup) {
  const bool signedIn = co_await Process_Login::Instance().OpenSignIn(false, false, true, nullptr);
  // The popup may have gone during the wait, so it is tested again. A sign-in that did not succeed
  // leaves the form open.
  if (popup && signedIn) popup->Remove();
}

}  // namespace guest_login

void Popup_UI_Common_Guest_Login::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(Avatar);
  UserNameInput.Remap(remap);
  remap.Remap(CeremonyMessage);
  remap.Remap(SignInLinkTextRoot);
  remap.Remap(ConfirmButton);
}

std::string Popup_UI_Common_Guest_Login::Nickname() const {
  return UserNameInput.GetComponent() ? UserNameInput.GetText() : std::string();
}

void Popup_UI_Common_Guest_Login::OnEnter() {
  UICorvelPopup::OnEnter();
  // State left from an earlier showing is dropped first: a _pending still true would block the
  // confirm button, and an old special ceremony would be sent with the next registration.
  _pending = false;
  _chosenSpecial = 0;
  guest_login::AddEvent("Edit_Profile");
  const auto profile = Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  if (UserNameInput.GetComponent())
    UserNameInput.SetText(profile ? profile->nickname.Value() : std::string());
  const eng::ObjPtr<Popup_UI_Common_Guest_Login> self(this);
  if (Avatar) {
    Avatar->SetListener([self](::Corvel::Account::UIAvatar* avatar) {
      if (self) self->OnClick(avatar);
    });
    Avatar->SetUser();
  }
  ShowCeremony(profile ? profile->ceremoneyIndex : 0, 0);
  _isChangeProfile = GetParam<bool>("IsChangeProfile");
  if (eng::Button* confirm = ConfirmButton.Get()) {
    // Both handlers are taken off before one is added, so entering again neither doubles a handler
    // nor leaves the other mode's in place. This relies on two bindings of the same object and
    // method counting as equal.
    confirm->OnClick().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Guest_Login::OnClicked_Register));
    confirm->OnClick().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Guest_Login::OnClicked_ChangeProfile));
    confirm->OnClick().AddListener(
        rt::Bind(this, _isChangeProfile ? &Popup_UI_Common_Guest_Login::OnClicked_ChangeProfile
                                        : &Popup_UI_Common_Guest_Login::OnClicked_Register));
  }
  // The sign-in link is answered only while registering. Removing before adding keeps a single
  // callback when the popup is entered again.
  if (!_isChangeProfile) {
    RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Guest_Login::OnTextLink));
    AddTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Guest_Login::OnTextLink));
  }
}

void Popup_UI_Common_Guest_Login::OnExit() {
  UICorvelPopup::OnExit();
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Guest_Login::OnTextLink));
}

void Popup_UI_Common_Guest_Login::ShowCeremony(int32_t basic, int32_t special) {
  if (!CeremonyMessage) return;
  const auto& table = Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
  CeremonyMessage->SetMessage(
      table ? table->GetMigration(basic, Data::eCeremonyType::Ceremony) : nullptr,
      table ? table->GetMigration(special, Data::eCeremonyType::SpecialAll) : nullptr, true);
  // The ceremony stays out of this screen.
  CeremonyMessage->GetSceneObject()->SetActive(false);
}

bool Popup_UI_Common_Guest_Login::CheckNickname(const std::string& nickname) const {
  using guest_login::InputValidationResult;
  ::Corvel::UI::Component::InputField::Check_Nickname_Validation check;
  // Valid is the only result that lets a request start. The three length results share one
  // message, and a result not listed is refused without a message.
  switch (check.GetResult(nickname)) {
    case InputValidationResult::Valid:
      return true;
    case InputValidationResult::InvalidFormat:
      eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(
          "error_popup_bad_nickname_text", "", eUILayer::SYSTEM));
      return false;
    case InputValidationResult::InvalidChar:
      eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(
          Shared::ErrorCode::INVALID_NICKNAME_CHAR));
      return false;
    case InputValidationResult::Empty:
    case InputValidationResult::TooShort:
    case InputValidationResult::TooLong:
      eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(
          Shared::ErrorCode::INVALID_NICKNAME_LENGTH));
      return false;
    default:
      return false;
  }
}

void Popup_UI_Common_Guest_Login::OnClicked_Register() {
  if (_pending) return;
  const std::string nickname = Nickname();
  if (!CheckNickname(nickname)) return;
  const eng::ObjPtr<Popup_UI_Common_Guest_Login> self(this);
  // The form closes before the sign-in opens. Opening it does not depend on the popup, so it
  // happens even if the popup has already gone.
  auto onExist = [self] {
    if (self) self->Remove();
    eng::task::Forget(
        guest_login::Process_Login::Instance().OpenSignIn(false, true, false, nullptr));
  };
  // The record gets its own copy of the shown profile; without an avatar widget an empty profile
  // is sent.
  const Item::ProfileData profile = Avatar ? Avatar->ShownProfile().Copy() : Item::ProfileData();
  // The registration carries the basic ceremony only: a special element chosen in the editor
  // follows it, saved with the pair once the account exists.
  std::shared_ptr<const guest_login::CeremonyPair> special;
  // With basic 3 and special 7 chosen, the pair is {3, 7}. With no special the pointer stays null,
  // and the registration is the only request.
  if (_chosenSpecial != 0) {
    auto pair = std::make_shared<guest_login::CeremonyPair>();
    pair->basic = profile.GetCeremony();
    pair->special = _chosenSpecial;
    special = std::move(pair);
  }
  auto record = std::make_shared<const AccountRegister>(nickname, profile, std::move(onExist));
  // Set after the checks, so a refused nickname leaves the button usable, and before the task
  // starts: a call that finishes at once clears the flag in its callback, and setting it
  // afterwards would leave it stuck at true.
  _pending = true;
  eng::task::Forget(guest_login::Run(
      self, guest_login::Process_Login::Instance().Register(std::move(record)),
      [self, special](bool signedIn) {
        // Cleared on failure as well, so that the player can correct the form and confirm again.
        self->_pending = false;
        if (!signedIn) return;
        // The popup closes without waiting for this save, and its result is not looked at here.
        if (special)
          eng::task::Forget(guest_login::Process_Login::Instance().ChangeCeremony(special));
        self->Remove();
      }));
}

void Popup_UI_Common_Guest_Login::OnClicked_ChangeProfile() {
  if (_pending) return;
  const std::string nickname = Nickname();
  if (!CheckNickname(nickname)) return;
  const eng::ObjPtr<Popup_UI_Common_Guest_Login> self(this);
  // The empty function stands where registration passes its switch to the sign-in screen; this
  // path has no such step. It also sends no separate ceremony request.
  auto record = std::make_shared<const AccountRegister>(
      nickname, Avatar ? Avatar->ShownProfile().Copy() : Item::ProfileData(),
      std::function<void()>());
  _pending = true;
  eng::task::Forget(guest_login::Run(
      self, guest_login::Process_Login::Instance().ChangeProfile(std::move(record)),
      [self](bool changed) {
        self->_pending = false;
        if (changed) self->Remove();
      }));
}

void Popup_UI_Common_Guest_Login::OnClicked_RefreshName() {
  const eng::ObjPtr<Popup_UI_Common_Guest_Login> self(this);
  // The name arrives through a callback, perhaps after the popup has closed, so the popup and its
  // input are tested then and not at the click. The event is sent only for a name that is really
  // put in.
  UIKit::OutgameDriverPort::Get().GetRandomName([self](std::string name) {
    if (!self || !self->UserNameInput.GetComponent()) return;
    guest_login::AddEvent("Edit_Random_nickname");
    self->UserNameInput.SetText(name);
  });
}

void Popup_UI_Common_Guest_Login::OnEndEdit_NickName() {
  guest_login::AddEvent("Edit_nickname");
}

void Popup_UI_Common_Guest_Login::OnClick(::Corvel::Account::UIAvatar* /*avatar*/) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (!prefabs || !Avatar || !UIManager::IsValidInstance()) return;
  const eng::ObjPtr<Popup_UI_Common_Guest_Login> self(this);
  UIParams params;
  // The editor receives a copy, and a choice comes back through the listener to OnChanged, which
  // updates the avatar.
  params.Set("ProfileData", rt::Box(Avatar->ShownProfile().Copy()));
  params.Set(
      "Listener",
      rt::Box(Popup_UI_Common_Avatar_Select::Listener([self](const Item::ProfileData& profile) {
        if (self) self->OnChanged(profile);
      })));
  UIManager::Instance()->Add<Popup_UI_Common_Avatar_Select>(
      prefabs->Account().Popup_UI_Common_Avatar_Select, eUILayer::BASE, &params);
}

void Popup_UI_Common_Guest_Login::OnChanged(const Item::ProfileData& profile) {
  if (!Avatar) return;
  // Unlike a ceremony choice, an avatar choice goes into the client's profile data at once, before
  // the confirm button is pressed. Without an avatar widget neither is updated.
  Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(std::string(), profile);
  Avatar->Set(profile);
}

void Popup_UI_Common_Guest_Login::OnClicked_EditCeremony() {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (!prefabs || !Avatar || !UIManager::IsValidInstance()) return;
  using Edit = ::Corvel::Account::Popup_UI_Ceremony_Edit;
  UIParams params;
  params.Set(Edit::SELECTED_LISTENER, rt::Box(Edit::SelectedListener::Of(this)));
  params.Set(Edit::PROFILE_DATA, rt::Box(Avatar->ShownProfile().Copy()));
  UIManager::Instance()->Add<Edit>(prefabs->Popup_UI_Ceremony_Edit, eUILayer::BASE, &params);
}

void Popup_UI_Common_Guest_Login::OnSelect(const ::Corvel::Account::CeremonyRef& basic,
                                           const ::Corvel::Account::CeremonyRef& special) {
  // An absent reference becomes 0, which stands for no ceremony in the rest of this method.
  const int32_t basicIndex = basic ? basic->Index : 0;
  const int32_t specialIndex = special ? special->Index : 0;
  ShowCeremony(basicIndex, specialIndex);
  // Kept apart from the avatar's profile because OnClicked_Register reads it from here. Choosing
  // no special sets it back to 0, which also cancels the request that would follow the
  // registration.
  _chosenSpecial = specialIndex;
  // The registration and the profile change send the avatar's profile: the chosen pair goes
  // with it (a player signed in has had it saved by the editor already).
  if (!Avatar) return;
  Item::ProfileData profile = Avatar->ShownProfile().Copy();
  // A profile without items may have no container yet, and the loop writes through this pointer.
  if (!profile.ItemContainer) profile.ItemContainer = std::make_shared<Item::ProfileData::Slots>();
  // A slot holds a positive index or is absent, never 0. With basic 3 and no special, CEREMONY is
  // set to 3 and CEREMONY_SPECIAL is removed, so an earlier choice does not linger.
  for (const auto& [slot, index] : {std::pair{Shared::INVENTORY::CEREMONY, basicIndex},
                                    std::pair{Shared::INVENTORY::CEREMONY_SPECIAL, specialIndex}}) {
    if (index > 0) {
      (*profile.ItemContainer)[slot] = index;
    } else {
      profile.RemoveItem(slot);
    }
  }
  // The edits were made on a copy, so the avatar takes them up only through this call.
  Avatar->Set(profile);
}

void Popup_UI_Common_Guest_Login::OnTextLink(::Corvel::UI::Component::eTextLinkType type) {
  // The sound plays for every link type, but only OpenSignIn leads anywhere from this form.
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  if (type != ::Corvel::UI::Component::eTextLinkType::OpenSignIn) return;
  eng::task::Forget(guest_login::SignInFromLink(eng::ObjPtr<Popup_UI_Common_Guest_Login>(this)));
}

}  // namespace Corvel::UI
