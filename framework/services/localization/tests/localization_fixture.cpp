/*
 * Starts the application on a temporary data folder and the shipped content, then sets the device
 * language and a fake Java class that reports the country.
 */
#include "framework/services/localization/tests/localization_fixture.h"

namespace localization_test_support {

LocalizationRun::LocalizationRun() = default;
LocalizationRun::~LocalizationRun() = default;

void LocalizationRun::SetUp() {
  Configure();
}

void LocalizationRun::SetDevice(eng::SystemLanguage language, const char* country) {
  language_ = language;
  country_ = country;
  ApplyDevice();
}

void LocalizationRun::Restart() {
  // Must come before the reset, which forgets settings held only in memory; Configure then uses
  // the same data folder again.
  eng::StoredSettings::SaveShared();
  rt::StaticReset::ResetAll();
  Configure();
}

eng::StoredSettings& LocalizationRun::Stored() {
  return eng::StoredSettings::Shared();
}

void LocalizationRun::Configure() {
  eng::RunConfig config;
  config.data_folder = (folder_.Path() / "data").string();
  config.content_folder = CORVEL_CONTENT_DIR;
  eng::Application::Configure(config);
  KVX::Localization::RegisterLocalizationAssets();
  ApplyDevice();
}

void LocalizationRun::ApplyDevice() {
  eng::Application::SetSystemLanguage(language_);
  // The lambda captures this copy of the pointer rather than the fixture, so a later SetDevice
  // takes effect only by registering again.
  const char* country = country_;
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
          .OnStaticCall("GetUserCountryCode", [country](const eng::JavaArgs&) -> eng::JavaValue {
            if (country == nullptr) return nullptr;
            return country;
          }));
}

}  // namespace localization_test_support
