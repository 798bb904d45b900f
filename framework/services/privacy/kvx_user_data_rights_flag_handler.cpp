/*
 * Keeps the player's consent state as integers in the stored settings and picks the GDPR or the
 * CCPA set of them by the current designation. Approval sets accepted to 1 and acknowledged to 0,
 * which marks the consent as still to be reported; the manager reports it and then sets
 * acknowledged to 1. Revoking clears both. Opt-out changes also rebuild the US privacy string,
 * which depends on the designation and the opt-out flag, so both must be up to date before the
 * string is written.
 */
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"

#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_android_platform.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/util/kvx_util_android.h"

namespace KVX::UserDataRights {

namespace {

eng::StoredSettings& Store() {
  return eng::StoredSettings::Shared();
}
// Any stored value other than 1 reads as false. The absent argument decides what a key that was
// not written yet means.
bool IsOne(std::string_view key, int32_t absent = 0) {
  return Store().GetInt(key, absent) == 1;
}
void Write(std::string_view key, int32_t value) {
  Store().SetInt(key, value);
}
void Save() {
  eng::StoredSettings::SaveShared();
}

}  // namespace

KVXUserDataRightsFlagHandler& KVXUserDataRightsFlagHandler::instance() {
  static KVXUserDataRightsFlagHandler handler;
  // The static's initializer runs once, so the reset is registered a single time however often
  // instance() is called. The reset touches the two in-memory fields and leaves the stored flags
  // alone.
  static const bool registered = rt::StaticReset::Register([] {
    handler.currentUserDataRightsDesignation = UserDataRightsDesignation::None;
    handler.didDenyConsentOnInitialPopup = false;
  });
  (void)registered;
  return handler;
}

// Turns the old pair of flags into the one accepted flag, once: the migration key is written with
// the result and stops later runs. Ever accepted 1 and revoked 0 gives 1. With neither key stored
// the defaults are 0 and 1, which gives 0, so a new player does not count as having consented.
void KVXUserDataRightsFlagHandler::PerformGDPRConsentLogicMigration() {
  if (Store().GetInt(GDPR_MIGRATION_KEY, 0) != 0) return;
  const int32_t everAccepted = Store().GetInt(EVER_ACCEPTED_KEY, 0);
  const int32_t revoked = Store().GetInt(REVOKED_KEY, 1);
  Write(GDPR_ACCEPTED_KEY, revoked != 1 && everAccepted == 1 ? 1 : 0);
  Write(GDPR_MIGRATION_KEY, 1);
  Save();
}

bool KVXUserDataRightsFlagHandler::HasUserConsented() const {
  return currentUserDataRightsDesignation == UserDataRightsDesignation::GDPR
             ? GDPR_HasUserConsented()
             : CCPA_HasUserConsented();
}
bool KVXUserDataRightsFlagHandler::HasUserConsentBeenAcknowledged() const {
  return currentUserDataRightsDesignation == UserDataRightsDesignation::GDPR
             ? GDPR_HasUserConsentBeenAcknowledged()
             : CCPA_HasUserConsentBeenAcknowledged();
}
void KVXUserDataRightsFlagHandler::UserConsentApproved() {
  if (currentUserDataRightsDesignation == UserDataRightsDesignation::GDPR) {
    GDPR_UserConsentApproved();
  } else {
    CCPA_UserConsentApproved();
  }
}
void KVXUserDataRightsFlagHandler::UserConsentRevoked() {
  if (currentUserDataRightsDesignation == UserDataRightsDesignation::GDPR) {
    GDPR_UserConsentRevoked();
  } else {
    CCPA_UserConsentRevoked();
  }
}
void KVXUserDataRightsFlagHandler::UserConsentAcknowledged() {
  if (currentUserDataRightsDesignation == UserDataRightsDesignation::GDPR) {
    GDPR_UserConsentAcknowledged();
  } else {
    CCPA_UserConsentAcknowledged();
  }
}

bool KVXUserDataRightsFlagHandler::GDPR_HasUserConsented() const {
  return IsOne(GDPR_ACCEPTED_KEY);
}
bool KVXUserDataRightsFlagHandler::CCPA_HasUserConsented() const {
  return IsOne(CCPA_ACCEPTED_KEY);
}
bool KVXUserDataRightsFlagHandler::GDPR_HasUserConsentBeenAcknowledged() const {
  return IsOne(GDPR_ACKNOWLEDGED_KEY);
}
bool KVXUserDataRightsFlagHandler::CCPA_HasUserConsentBeenAcknowledged() const {
  return IsOne(CCPA_ACKNOWLEDGED_KEY);
}

void KVXUserDataRightsFlagHandler::GDPR_UserConsentApproved() {
  Write(GDPR_ACCEPTED_KEY, 1);
  // A new approval has not reached the server yet; 0 here lets the manager's Initialize send it.
  Write(GDPR_ACKNOWLEDGED_KEY, 0);
  // Passes false because the Save below stores everything in one go.
  SetIABUSPrivacyString(false);
  Save();
}

void KVXUserDataRightsFlagHandler::CCPA_UserConsentApproved() {
  Write(CCPA_ACCEPTED_KEY, 1);
  Write(CCPA_ACKNOWLEDGED_KEY, 0);
  Save();
}

void KVXUserDataRightsFlagHandler::Revoke(std::string_view acceptedKey,
                                          std::string_view acknowledgedKey) {
  // Local data goes first, so the zeros written below stand whatever the deletion does to the
  // stored settings.
  if (KVXAppManager* app = KVXAppManager::instance().Get()) app->DeleteLocalData(false);
  Write(acceptedKey, 0);
  Write(acknowledgedKey, 0);
  Save();
}

void KVXUserDataRightsFlagHandler::GDPR_UserConsentRevoked() {
  Revoke(GDPR_ACCEPTED_KEY, GDPR_ACKNOWLEDGED_KEY);
}
void KVXUserDataRightsFlagHandler::CCPA_UserConsentRevoked() {
  Revoke(CCPA_ACCEPTED_KEY, CCPA_ACKNOWLEDGED_KEY);
}

void KVXUserDataRightsFlagHandler::GDPR_UserConsentAcknowledged() {
  Write(GDPR_ACKNOWLEDGED_KEY, 1);
  Save();
}
void KVXUserDataRightsFlagHandler::CCPA_UserConsentAcknowledged() {
  Write(CCPA_ACKNOWLEDGED_KEY, 1);
  Save();
}

// Under CCPA a missing key counts as opted out, so a player who has not chosen gets "1YYN". Under
// another designation the answer is false even if 1 is stored.
bool KVXUserDataRightsFlagHandler::CCPA_HasUserOptedOut() const {
  return currentUserDataRightsDesignation == UserDataRightsDesignation::CCPA &&
         IsOne(CCPA_OPT_OUT_KEY, 1);
}

void KVXUserDataRightsFlagHandler::CCPA_UserOptOut() {
  // The flag must be written before the string is rebuilt, since USPrivacyString reads it back
  // from the settings.
  Write(CCPA_OPT_OUT_KEY, 1);
  SetIABUSPrivacyString(false);
  Save();
}

void KVXUserDataRightsFlagHandler::CCPA_UserOptIn() {
  Write(CCPA_OPT_OUT_KEY, 0);
  SetIABUSPrivacyString(false);
  Save();
}

// Makes the consent count as unreported again, so the manager sends it anew with the changed
// opt-out choice. The accepted flag stays as it is.
void KVXUserDataRightsFlagHandler::CCPA_ResetServerConsentAcknowledgement() {
  Write(CCPA_ACKNOWLEDGED_KEY, 0);
  Save();
}

std::string KVXUserDataRightsFlagHandler::USPrivacyString() const {
  if (currentUserDataRightsDesignation != UserDataRightsDesignation::CCPA)
    return std::string(IAB_NOT_APPLICABLE);
  return std::string(CCPA_HasUserOptedOut() ? IAB_OPTED_OUT : IAB_NOT_OPTED_OUT);
}

void KVXUserDataRightsFlagHandler::SetIABUSPrivacyString(bool argSavePlayerPrefs) {
  // The default shared preferences are Android's; elsewhere there is no place for the string.
  if (kvx_android_platform::IsAndroid()) {
    KVXUtil::SetAndroidDefaultSharedPreferencesString(std::string(IAB_US_PRIVACY_STRING_KEY),
                                                      USPrivacyString());
  }
  if (argSavePlayerPrefs) Save();
}

}  // namespace KVX::UserDataRights
