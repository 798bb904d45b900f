/*
 * Decides from two version strings whether to offer the terms prompt, builds its message box and
 * stores the accepted version. Accepting copies the latest version over the current one, which
 * makes ShouldShow answer false. LoadMyData and SaveMyData carry only the current version between
 * sessions.
 */
#include "meta/shell/ui/prompt_zvm_terms_of_service_update.h"

#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

// Returns the ShouldShow decision; Show can still return without a box when the UI manager or the
// box is unavailable.
bool Prompt_ZVM_Terms_Of_Service_Update::AttemptToShow() {
  const bool show = ShouldShow();
  if (show) Show();
  return show;
}

bool Prompt_ZVM_Terms_Of_Service_Update::ShouldShow() const {
  // Tested first, so a current version of "FreshInstall" refuses the prompt whatever the latest
  // version is.
  if (currentUpdatePromptVersion == FRESH_INSTALL_UPDATE_PROMPT_VERSION) return false;
  if (latestUpdatePromptVersion == currentUpdatePromptVersion) return false;
  // A latest version of "CCPA_2020" is never offered, even when the current one differs from it.
  return latestUpdatePromptVersion != DEFAULT_UPDATE_PROMPT_VERSION;
}

std::map<std::string, Prompt_ZVM_Terms_Of_Service_Update::Action>
Prompt_ZVM_Terms_Of_Service_Update::GetTextLinkActions() {
  // The closures share the cell that holds the prompt's address. The destructor writes null into
  // it, and the cell outlives the prompt as long as a closure holds it.
  const std::shared_ptr<Prompt_ZVM_Terms_Of_Service_Update*> self = self_;
  return {{TEXT_LINK_TOS,
           [self] {
             if (*self != nullptr) (*self)->OnTermsOfServiceClicked();
           }},
          {TEXT_LINK_PP, [self] {
             if (*self != nullptr) (*self)->OnPrivacyPolicyClicked();
           }}};
}

void Prompt_ZVM_Terms_Of_Service_Update::OnTermsOfServiceClicked() {
  KVX::UserDataRights::KVXUserDataRightsManager::ShowTermsOfService();
}

void Prompt_ZVM_Terms_Of_Service_Update::OnPrivacyPolicyClicked() {
  KVX::UserDataRights::KVXUserDataRightsManager::ShowPrivacyPolicy();
}

void Prompt_ZVM_Terms_Of_Service_Update::Show() {
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  if (ui == nullptr) return;
  Controller_ZVM_Message_Box* box = ui->CreateMessageBox();
  if (box == nullptr) return;
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  const std::shared_ptr<Prompt_ZVM_Terms_Of_Service_Update*> self = self_;
  box->SetTitle(app != nullptr ? app->GetAppTitle() : std::string())
      .SetMainText(GetMainText())
      .SetImage(std::string("Vevu_img_messagebox_happy"))
      .SetCancelable(false);
  // With cancelling also off, accept is the one button left to answer the box.
  box->SetButton2Active(false);
  box->EnableTouchOnTextLinks(GetTextLinkActions());
  box->SetButton1(
      KVX::Localization::KVXLocalization::GetTranslatedValue(
          KVX::Localization::LocKeyFromName("ZVM_ACCEPT")),
      [self] {
        // Changes only the field in memory; it reaches storage when SaveMyData next runs.
        if (*self != nullptr)
          (*self)->currentUpdatePromptVersion = (*self)->latestUpdatePromptVersion;
      },
      ButtonColor::Blue);
  ui->ShowView(box);
}

void Prompt_ZVM_Terms_Of_Service_Update::LoadMyData(KVX::KVXIStorageReader* reader) {
  // The default version is handed to the reader as the fallback for a player with no stored value.
  currentUpdatePromptVersion =
      reader->GetString(CURRENT_UPDATE_PROMPT_VERSION, rt::NStr(DEFAULT_UPDATE_PROMPT_VERSION))
          .Value();
}

void Prompt_ZVM_Terms_Of_Service_Update::SaveMyData(KVX::KVXIStorageWriter* writer) const {
  writer->SetString(CURRENT_UPDATE_PROMPT_VERSION, rt::NStr(currentUpdatePromptVersion));
}

}  // namespace ZVM::Shell
