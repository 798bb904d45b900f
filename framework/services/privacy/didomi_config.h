// The consent-management service's settings asset: whether consent is asked by default on each
// store platform, the service's keys and notice ids, its remote configuration and the language
// it speaks. Every text reads through the sanitiser: a blank one is none, others lose their
// surrounding blanks. Nothing here is logged: the API key is a credential of the service account.
#pragma once

#include <optional>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "framework/services/privacy/consent_management_handler.h"

namespace Libraries::ConsentManagement {

class DidomiConfig final : public ConsentManagementConfig {
 public:
  bool iOSEnabledByDefault = false;
  bool androidEnabledByDefault = false;
  std::string apiKey;
  std::string remoteConfigurationURL;
  std::string providerId;
  bool disableDidomiRemoteConfig = false;
  std::string languageCode;
  std::string noticeId;
  std::string debugNoticeId;
  bool editorDisableMockUI = false;

  bool GetiOSEnabledByDefault() const { return iOSEnabledByDefault; }
  bool GetAndroidEnabledByDefault() const { return androidEnabledByDefault; }
  std::optional<std::string> GetApiKey() const { return SanitizeInputString(apiKey); }
  std::optional<std::string> GetRemoteConfigUrl() const {
    return SanitizeInputString(remoteConfigurationURL);
  }
  std::optional<std::string> GetProviderId() const { return SanitizeInputString(providerId); }
  bool GetDisableDidomiRemoteConfig() const { return disableDidomiRemoteConfig; }
  std::optional<std::string> GetLanguageCode() const { return SanitizeInputString(languageCode); }
  std::optional<std::string> GetNoticeId() const { return SanitizeInputString(noticeId); }
  std::optional<std::string> GetDebugNoticeId() const { return SanitizeInputString(debugNoticeId); }
  bool GetEditorDisableMockUI() const { return editorDisableMockUI; }

  template <class V>
  static void Describe(V& v) {
    using C = DidomiConfig;
    v.Type(rt::RecordType("Libraries.ConsentManagement.DidomiConfig"));
    v.Member(rt::Field("iOSEnabledByDefault", &C::iOSEnabledByDefault));
    v.Member(rt::Field("androidEnabledByDefault", &C::androidEnabledByDefault));
    v.Member(rt::Field("apiKey", &C::apiKey));
    v.Member(rt::Field("remoteConfigurationURL", &C::remoteConfigurationURL));
    v.Member(rt::Field("providerId", &C::providerId));
    v.Member(rt::Field("disableDidomiRemoteConfig", &C::disableDidomiRemoteConfig));
    v.Member(rt::Field("languageCode", &C::languageCode));
    v.Member(rt::Field("noticeId", &C::noticeId));
    v.Member(rt::Field("debugNoticeId", &C::debugNoticeId));
    v.Member(rt::Field("editorDisableMockUI", &C::editorDisableMockUI));
  }
};
RT_JSON_DECLARE(DidomiConfig)

}  // namespace Libraries::ConsentManagement
