/*
 * Forwards the loading screen's privacy calls to the shared flag handler and its language question
 * to the localization code, so the screen needs to know just the port.
 * InstallLoadingScreenServicesPort has to run before the screen uses the port.
 */
#include "framework/services/privacy/kvx_loading_screen_services.h"

#include <memory>

#include "framework/services/localization/kvx_localization.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"

namespace KVX::UserDataRights {

namespace {

class LoadingScreenServices final : public KVXLoadingScreenServicesPort {
 public:
  void PerformGDPRConsentLogicMigration() override {
    KVXUserDataRightsFlagHandler::instance().PerformGDPRConsentLogicMigration();
  }
  // Kept in memory, not stored. Set it before SetIABUSPrivacyString, which builds its string from
  // the designation: 2 (CCPA) gives an opt-out string, 0 or 1 gives "1---".
  void SetCurrentUserDataRightsDesignation(int32_t designation) override {
    KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
        static_cast<UserDataRightsDesignation>(designation);
  }
  void SetIABUSPrivacyString(bool argSavePlayerPrefs) override {
    KVXUserDataRightsFlagHandler::instance().SetIABUSPrivacyString(argSavePlayerPrefs);
  }
  bool IsLanguageEnglish() const override {
    return Localization::KVXLocalization::IsLanguageEnglish();
  }
};

}  // namespace

void InstallLoadingScreenServicesPort() {
  KVXLoadingScreenServicesPort::Install(std::make_shared<LoadingScreenServices>());
}

}  // namespace KVX::UserDataRights
