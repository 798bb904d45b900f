#include "framework/services/privacy/kvx_user_data_rights_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/object.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"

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

bool KVXUserDataRightsManager::HasValidPortabilityRequest() const {
  if (portabilityRequestClaimCode.empty()) return false;
  return (KVXDateTime::Now() - portabilityRequestDateTime).TotalDays() <= PORTABILITY_REQUEST_VALID_DAYS;
}

}  // namespace KVX::UserDataRights

namespace ZVM::UserDataRights {

Manager_ZVM_User_Data_Rights* Manager_ZVM_User_Data_Rights::zvmInstance() {
  return dynamic_cast<Manager_ZVM_User_Data_Rights*>(instance().Get());
}

}  // namespace ZVM::UserDataRights
