/*
 * Fills the popup from the client's stored profile on entry and sends the edited nickname and the
 * shown avatar to the login process on apply. The level rewards and the save run as forgotten
 * tasks that can outlive the popup, so they hold it by a pointer they test after waiting. Stored
 * changes come back through an observer, which OnEnter adds and OnExit must take off. The saving
 * flag spans the time from a valid apply to its answer and keeps a second save from starting.
 */
#include "account/profile/editors/up_ui_common_change_profile_pop.h"

#include <optional>
#include <utility>
#include <vector>

#include "account/login/process/account_params.h"
#include "account/login/process/process_login.h"
#include "account/profile/editors/popup_ui_ceremony_edit.h"
#include "account/profile/editors/popup_ui_common_decoration_select.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/ui_avatar.h"
#include "account/profile/ui_level.h"
#include "account/ui/input_validation_rules.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::UI {

namespace change_profile {

using Component::InputValidationResult;

// The profile change as the save call reads it, fixed when apply was pressed.
struct ChangeProfile final : ::Corvel::Account::IAccountProfile {
  ChangeProfile(std::string nickname, Item::ProfileData profile)
      : _nickname(std::move(nickname)), _profile(std::move(profile)) {}
  std::string Nickname() const override { return _nickname; }
  Item::ProfileData ProfileData() const override { return _profile; }

 private:
  std::string _nickname;
  Item::ProfileData _profile;
};

// Tells the popup of the stored profile's changes while it lives.
struct ProfileObserver final : Data::IObserverGeneric<rt::Ref<Shared::Profile_User>> {
  eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> popup;
  // The value passed in is not used: the popup reads the store again.
  void OnChanged(const rt::Ref<Shared::Profile_User>& /*changeValue*/) override {
    if (popup) popup->OnProfileChanged();
  }
};

Data::Info_User_Profile& Profiles() {
  return Data::Manager_Client_Info::Instance().Info_User_Profile();
}

// The arguments are taken by value because the caller has returned by the time the driver answers;
// the level record in particular must last until the second setting.
eng::task::Task<void> ShowLevelRewards(eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> popup,
                                       eng::ObjPtr<::Corvel::Account::UILevel> level,
                                       rt::Ref<Shared::InfoLevel> info) {
  std::optional<std::vector<Shared::ItemTypeValue>> rewards =
      co_await UIKit::OutgameDriverPort::Get().CheckReward_Level_Up();
  // Dropped with the popup.
  if (!popup || !level || !rewards || rewards->empty()) co_return;
  level->Set(info.get(), *rewards);
}

// The callback runs only while the popup exists, which is why it can use its own pointer without a
// test.
eng::task::Task<void> Save(eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> popup,
                           std::shared_ptr<ChangeProfile> change, std::function<void(bool)> done) {
  const bool saved =
      co_await ::Corvel::Account::Process_Login::Instance().ChangeProfile(std::move(change));
  if (popup) done(saved);
}

}  // namespace change_profile

void Up_UI_Common_Change_Profile_Pop::OnEnter() {
  UICorvelPopup::OnEnter();
  // An entered popup starts free to save, whatever its last showing left behind.
  _saving = false;
  const eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> self(this);
  if (Avatar) {
    Avatar->SetListener([self](::Corvel::Account::UIAvatar* avatar) {
      if (self) self->OnClick(avatar);
    });
    Avatar->SetUser();
  }
  const auto profile = change_profile::Profiles().Get();
  if (UserNameInput.GetComponent())
    UserNameInput.SetText(profile ? profile->nickname.Value() : std::string());
  ShowCeremony(profile ? profile->ceremoneyIndex : 0, profile ? profile->ceremoneySpecial : 0);

  const rt::Ref<Shared::InfoLevel> level =
      Data::Manager_Client_Info::Instance().Info_User_Level().Get();
  if (Level) {
    // Shown at once without rewards, so the level does not wait for the driver's answer.
    Level->Set(level.get(), {});
    eng::task::Forget(change_profile::ShowLevelRewards(self, Level, level));
  }
  auto observer = std::make_shared<change_profile::ProfileObserver>();
  observer->popup = self;
  // Entering again without an exit would otherwise leave the earlier observer registered, and each
  // change would be handled twice.
  if (_observer) change_profile::Profiles().RemoveObserver(_observer);
  _observer = observer;
  change_profile::Profiles().AddObserver(_observer);
}

void Up_UI_Common_Change_Profile_Pop::OnExit() {
  // The popup may exit when the client info is already gone; then there is no store to take the
  // observer from.
  if (_observer && Data::Manager_Client_Info::IsValidInstance())
    change_profile::Profiles().RemoveObserver(_observer);
  _observer = nullptr;
  UICorvelPopup::OnExit();
}

// Index 0 stands for no stored profile here; without a loaded table both messages are passed as
// null.
void Up_UI_Common_Change_Profile_Pop::ShowCeremony(int32_t basic, int32_t special) {
  if (!CeremonyMessage) return;
  const auto& table = Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
  CeremonyMessage->SetMessage(
      table ? table->GetMigration(basic, Data::eCeremonyType::Ceremony) : nullptr,
      table ? table->GetMigration(special, Data::eCeremonyType::SpecialAll) : nullptr, true);
}

// The nickname field is left alone, so a stored change does not wipe out what the player is
// typing. Without a profile the ceremony on show stays.
void Up_UI_Common_Change_Profile_Pop::OnProfileChanged() {
  if (Avatar) Avatar->SetUser();
  const auto profile = change_profile::Profiles().Get();
  if (CeremonyMessage && profile) ShowCeremony(profile->ceremoneyIndex, profile->ceremoneySpecial);
}

void Up_UI_Common_Change_Profile_Pop::OnClick(::Corvel::Account::UIAvatar* /*avatar*/) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (!prefabs || !UIManager::IsValidInstance()) return;
  UIManager::Instance()->Add<Decoration::Popup_UI_Common_Decoration_Select>(
      prefabs->Decoration().Popup_UI_Common_Decoration_Select, eUILayer::BASE, nullptr);
}

void Up_UI_Common_Change_Profile_Pop::OnClicked_EditCeremony() {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (!Avatar || !prefabs || !UIManager::IsValidInstance()) return;
  UIParams params;
  // The editor works on a copy, so its changes do not reach the profile this avatar is showing.
  params.Set(::Corvel::Account::Popup_UI_Ceremony_Edit::PROFILE_DATA,
             rt::Box(Avatar->ShownProfile().Copy()));
  params.Set(::Corvel::Account::Popup_UI_Ceremony_Edit::TAB,
             rt::Box(::Corvel::Account::Popup_UI_Ceremony_Edit::GetStartTab()));
  UIManager::Instance()->Add<::Corvel::Account::Popup_UI_Ceremony_Edit>(
      prefabs->Popup_UI_Ceremony_Edit, eUILayer::BASE, &params);
}

void Up_UI_Common_Change_Profile_Pop::OnClicked_Apply() {
  using change_profile::InputValidationResult;
  // The avatar supplies the profile data of the save, so nothing can be sent without it.
  if (!Avatar || _saving) return;
  // A missing input component counts as an empty nickname and ends in the length box.
  const std::string nickname =
      UserNameInput.GetComponent() ? UserNameInput.GetText() : std::string();
  UI::Component::InputField::Check_Nickname_Validation check;
  switch (check.GetResult(nickname)) {
    case InputValidationResult::Valid:
      break;
    case InputValidationResult::InvalidFormat:
      eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(
          "error_popup_bad_nickname_text", "", eUILayer::SYSTEM));
      return;
    case InputValidationResult::InvalidChar:
      eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(
          Shared::ErrorCode::INVALID_NICKNAME_CHAR));
      return;
    // These three share one box: with a minimum of 3, both an empty text and "ab" end here.
    case InputValidationResult::Empty:
    case InputValidationResult::TooShort:
    case InputValidationResult::TooLong:
      eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(
          Shared::ErrorCode::INVALID_NICKNAME_LENGTH));
      return;
    // A result without a case of its own stops the save without a box.
    default:
      return;
  }
  // Set before the task starts: if it were set afterwards, a save that finished at once would
  // leave the flag on and block every later apply.
  _saving = true;
  const eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> self(this);
  auto change =
      std::make_shared<change_profile::ChangeProfile>(nickname, Avatar->ShownProfile().Copy());
  // Nickname and profile are copied before this, so typing on while the save is out does not
  // change what is sent.
  eng::task::Forget(change_profile::Save(self, std::move(change), [self](bool saved) {
    // Cleared for both outcomes, so the player can apply again after a refusal.
    self->_saving = false;
    if (saved) self->Remove();
  }));
}

// A new reference that is set on the template needs its own line here. The observer needs none,
// since OnEnter creates it.
void Up_UI_Common_Change_Profile_Pop::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(Avatar);
  UserNameInput.Remap(remap);
  remap.Remap(CeremonyMessage);
  remap.Remap(Level);
}

}  // namespace Corvel::UI
