// The one holder of the player's privacy consent flags: which regime applies (GDPR, CCPA or
// none), the persisted flags in the engine's stored settings (0 or 1, saved at once by every
// writer), the one-time migration of older versions' flags, and the IAB US Privacy String
// for advertising and analytics libraries ("IABUSPrivacy_String" in the application's
// default shared preferences on Android).
//
// The designation lives in memory only; the loading screen sets it on every start. Without
// GDPR the non-GDPR ("CCPA_") flags answer. Main thread only; rt::StaticReset forgets the
// designation and the decline mark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KVX::UserDataRights {

enum class UserDataRightsDesignation : int32_t { None = 0, GDPR = 1, CCPA = 2 };

class KVXUserDataRightsFlagHandler {
 public:
  static constexpr std::string_view GDPR_MIGRATION_KEY = "UserDataRightsConsentGDPRMigration";
  static constexpr std::string_view EVER_ACCEPTED_KEY = "UserDataRightsConsentEverAccepted";
  static constexpr std::string_view REVOKED_KEY = "UserDataRightsConsentRevoked";
  static constexpr std::string_view GDPR_ACCEPTED_KEY = "UserDataRightsConsentAccepted";
  static constexpr std::string_view GDPR_ACKNOWLEDGED_KEY = "UserDataRightsConsentAcknowledged";
  static constexpr std::string_view CCPA_ACCEPTED_KEY = "CCPA_UserDataRightsConsentAccepted";
  static constexpr std::string_view CCPA_ACKNOWLEDGED_KEY =
      "CCPA_UserDataRightsConsentAcknowledged";
  static constexpr std::string_view CCPA_OPT_OUT_KEY = "CCPA_UserDataRightsOptOut";
  static constexpr std::string_view IAB_US_PRIVACY_STRING_KEY = "IABUSPrivacy_String";
  static constexpr std::string_view IAB_NOT_APPLICABLE = "1---";
  static constexpr std::string_view IAB_NOT_OPTED_OUT = "1YNN";
  static constexpr std::string_view IAB_OPTED_OUT = "1YYN";

  static KVXUserDataRightsFlagHandler& instance();

  UserDataRightsDesignation currentUserDataRightsDesignation = UserDataRightsDesignation::None;
  bool didDenyConsentOnInitialPopup = false;

  void PerformGDPRConsentLogicMigration();

  bool HasUserConsented() const;
  bool HasUserConsentBeenAcknowledged() const;
  void UserConsentApproved();
  void UserConsentRevoked();
  void UserConsentAcknowledged();

  bool GDPR_HasUserConsented() const;
  bool CCPA_HasUserConsented() const;
  bool GDPR_HasUserConsentBeenAcknowledged() const;
  bool CCPA_HasUserConsentBeenAcknowledged() const;
  void GDPR_UserConsentApproved();
  void CCPA_UserConsentApproved();
  void GDPR_UserConsentRevoked();
  void CCPA_UserConsentRevoked();
  void GDPR_UserConsentAcknowledged();
  void CCPA_UserConsentAcknowledged();
  bool CCPA_HasUserOptedOut() const;
  void CCPA_UserOptOut();
  void CCPA_UserOptIn();
  void CCPA_ResetServerConsentAcknowledgement();

  // "1---" unless the designation is CCPA; then "1YYN" when opted out, else "1YNN".
  std::string USPrivacyString() const;
  void SetIABUSPrivacyString(bool argSavePlayerPrefs);

 private:
  KVXUserDataRightsFlagHandler() = default;
  void Revoke(std::string_view acceptedKey, std::string_view acknowledgedKey);
};

}  // namespace KVX::UserDataRights
