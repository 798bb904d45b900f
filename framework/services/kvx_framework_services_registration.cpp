/*
 * Connects the framework's core to its services: the installed port forwards culture, language,
 * URL-encoding and translation requests to the localization and networking classes. Asset
 * registration is a separate call.
 */
#include "framework/services/kvx_framework_services_registration.h"

#include <memory>

#include "engine/audio/audio_assets.h"
#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/services/kvx_networking_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/localization_assets.h"
#include "framework/services/privacy/kvx_loading_screen_services.h"

namespace KVX {

namespace kvx_framework_services_registration_detail {

// Holds no state and caches nothing; each request asks the service again at that moment.
class ServicesPort final : public KVXFrameworkServicesPort {
 public:
  std::shared_ptr<const rt::Culture> currentCulture() const override {
    return Localization::KVXLocalization::currentCulture();
  }
  rt::NStr currentLoadedLanguage() const override {
    return Localization::KVXLocalization::currentLoadedLanguage();
  }
  std::string UrlEncode(const rt::NStr& text) const override {
    return KVXNetworkingManager::UrlEncode(text);
  }
  std::string TranslatedText(int32_t serializedLocId) const override {
    // The stored integer has to become a localization key first, because the lookup works on keys.
    return Localization::KVXLocalization::GetTranslatedValue(
        Localization::LocString::IntToLocKey(serializedLocId));
  }
};

}  // namespace kvx_framework_services_registration_detail

void InstallFrameworkServicesPort() {
  // Ownership is passed as a shared pointer, so the adapter needs no global object here.
  KVXFrameworkServicesPort::Install(
      std::make_shared<kvx_framework_services_registration_detail::ServicesPort>());
  UserDataRights::InstallLoadingScreenServicesPort();
}

void RegisterFrameworkServicesAssets() {
  eng::RegisterAudioAssets();
  Localization::RegisterLocalizationAssets();
}

}  // namespace KVX
