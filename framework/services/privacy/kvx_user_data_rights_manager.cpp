#include "framework/services/privacy/kvx_user_data_rights_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/object.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "engine/platform/application.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX::UserDataRights {

void KVXUserDataRightsManager::SaveMyData(KVXIStorageWriter* argWriter) {
  argWriter->SetString(PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE, portabilityRequestClaimCode);
  argWriter->SetDateTime(PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME, portabilityRequestDateTime);
}

void KVXUserDataRightsManager::LoadMyData(KVXIStorageReader* argReader) {
  portabilityRequestClaimCode = argReader->GetString(PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE, "").Value();
  portabilityRequestDateTime = argReader->GetDateTime(PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME, rt::DateTime());
}

void KVXUserDataRightsManager::RegisterUserDataIdentifierProvider(const IdentifierProvider& provider) {
  if (provider == nullptr) return;
  if (std::find(userDataIdentifierProviders.begin(), userDataIdentifierProviders.end(), provider) !=
      userDataIdentifierProviders.end()) {
    return;
  }
  userDataIdentifierProviders.push_back(provider);
}

void KVXUserDataRightsManager::Initialize(ResponseCallback onServerResponse) {
  const KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  if (!flags.HasUserConsented() || flags.HasUserConsentBeenAcknowledged()) return;
  DoGrantConsent(std::move(onServerResponse));
}

const KVXUserDataRightsManager::Identifiers& KVXUserDataRightsManager::RebuildUserDataIdentifiers() {
  cachedUserDataIdentifiers.Clear();
  // A copy: a provider may register another one.
  const std::vector<IdentifierProvider> providers = userDataIdentifierProviders;
  for (const IdentifierProvider& provider : providers) {
    try {
      provider(cachedUserDataIdentifiers);
    } catch (const std::exception& error) {
      KVXLogger::LogError(std::string("User data identifier provider failed: ") + error.what());
    } catch (...) {
      KVXLogger::LogError("User data identifier provider failed.");
    }
  }
  return cachedUserDataIdentifiers;
}

void KVXUserDataRightsManager::DoGrantConsent(ResponseCallback callback) {
  const Identifiers& identifiers = RebuildUserDataIdentifiers();
  if (identifiers.Count() == 0 || !consentServer) {
    if (callback) callback(false);
    return;
  }
  const eng::ObjPtr<KVXUserDataRightsManager> self(this);
  // Held for the call: the server may answer at once and the answer may drop this manager.
  const ConsentServer server = consentServer;
  server(identifiers, [self, callback = std::move(callback)](bool success) {
    if (success) {
      KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
      if (!flags.HasUserConsentBeenAcknowledged() && self) {
        self->onConsentAcknowledged.Trigger(flags.didDenyConsentOnInitialPopup);
      }
      flags.UserConsentAcknowledged();
    }
    if (callback) callback(success);
  });
}

std::string KVXUserDataRightsManager::legalPagesHost;

void KVXUserDataRightsManager::DoCheckForGDPRAvailability(ResponseCallback callback) {
  if (eng::Application::internetReachability() == eng::NetworkReachability::NotReachable || !availabilityServer) {
    if (callback) callback(false);
    return;
  }
  // Held for the call: the answer may drop this manager.
  const auto server = availabilityServer;
  server([callback = std::move(callback)](bool available) {
    if (callback) callback(available);
  });
}

namespace user_data_rights_manager {

void OpenLegalPage(std::string_view path) {
  if (KVXUserDataRightsManager::legalPagesHost.empty()) {
    KVXLogger::LogError("No host is set for the legal pages.");
    return;
  }
  eng::Application::OpenURL("https://" + KVXUserDataRightsManager::legalPagesHost + std::string(path));
}

}  // namespace user_data_rights_manager

void KVXUserDataRightsManager::ShowPrivacyPolicy() { user_data_rights_manager::OpenLegalPage(PRIVACY_POLICY_PATH); }
void KVXUserDataRightsManager::ShowTermsOfService() { user_data_rights_manager::OpenLegalPage(TERMS_OF_SERVICE_PATH); }

bool KVXUserDataRightsManager::HasValidPortabilityRequest() const {
  if (portabilityRequestClaimCode.empty()) return false;
  return (KVXDateTime::Now() - portabilityRequestDateTime).TotalDays() <= PORTABILITY_REQUEST_VALID_DAYS;
}

}  // namespace KVX::UserDataRights

namespace ZVM::UserDataRights {

Manager_ZVM_User_Data_Rights* Manager_ZVM_User_Data_Rights::zvmInstance() {
  return dynamic_cast<Manager_ZVM_User_Data_Rights*>(instance().Get());
}

namespace user_data_rights_flows {

// The flows' texts are English whatever the player's language.
std::string English(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetEnglishString(KVX::Localization::LocKeyFromName(key));
}

const eng::Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
const eng::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace user_data_rights_flows

void Manager_ZVM_User_Data_Rights::ShowErrorPopup() {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return;
  KVX::KVXMessageBoxConfig config;
  config.headerText = user_data_rights_flows::English("ZVM_GDPR_ERROR_HEADER");
  config.bodyText = user_data_rights_flows::English("ZVM_GDPR_ERROR_BODY");
  config.button1Text = user_data_rights_flows::English("ZVM_OK");
  config.button1Color = user_data_rights_flows::BLUE;
  ui->ShowMessageBox(config);
}

void Manager_ZVM_User_Data_Rights::WhenAvailable(void (Manager_ZVM_User_Data_Rights::*next)()) {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  DoCheckForGDPRAvailability([self, next](bool available) {
    if (!self) return;
    if (available) {
      (self.Get()->*next)();
    } else {
      self->ShowErrorPopup();
    }
  });
}

void Manager_ZVM_User_Data_Rights::ShowGoBackOrContinue(const char* titleKey, const char* bodyKey,
                                                         void (Manager_ZVM_User_Data_Rights::*next)()) {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  KVX::KVXMessageBoxConfig config;
  config.headerText = user_data_rights_flows::English(titleKey);
  config.bodyText = user_data_rights_flows::English(bodyKey);
  config.button1Text = user_data_rights_flows::English("ZVM_GDPR_RTBF_GO_BACK");
  config.button1Color = user_data_rights_flows::GREY;
  config.button2Text = user_data_rights_flows::English("ZVM_GDPR_RTBF_CONTINUE");
  config.button2Color = affirmativeButtonColor;
  config.button2Action = [self, next] {
    if (self) (self.Get()->*next)();
  };
  ui->ShowMessageBox(config);
}

void Manager_ZVM_User_Data_Rights::BeginPortabilityRequestFlow() {
  WhenAvailable(&Manager_ZVM_User_Data_Rights::ContinuePortabilityRequestFlow);
}

void Manager_ZVM_User_Data_Rights::BeginDeleteMyDataFlow() {
  WhenAvailable(&Manager_ZVM_User_Data_Rights::PromptDeleteMyData);
}

void Manager_ZVM_User_Data_Rights::BeginRevocationRequestFlow() {
  WhenAvailable(&Manager_ZVM_User_Data_Rights::PromptRevocation);
}

void Manager_ZVM_User_Data_Rights::PromptDeleteMyData() {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  ShowGoBackOrContinue("ZVM_GDPR_RTBF_HEADER", "ZVM_GDPR_RTBF_BODY", &Manager_ZVM_User_Data_Rights::ContinueDeleteMyDataFlow);
  if (self) onDeleteMyDataPromptShown.Trigger();
}

void Manager_ZVM_User_Data_Rights::PromptRevocation() {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  ShowGoBackOrContinue("ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE", "ZVM_GDPR_REVOKE_WARNING_BODY",
                       &Manager_ZVM_User_Data_Rights::ContinueRevocationRequestFlow);
  if (self) onRevocationPromptShown.Trigger();
}

}  // namespace ZVM::UserDataRights
