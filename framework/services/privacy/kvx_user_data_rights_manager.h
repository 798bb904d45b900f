// The player's data-rights requests: the identifier providers that say who the player is to
// the consent server, the consent call that tells the server the player has consented
// (Initialize), the portability request with its claim code and status, revocation and
// deletion, and the reachability check. Every server call carries the identifiers as a JSON
// body and the app token (KVXNetworkingManager); the consent call and the reachability check
// go through the consentServer and availabilityServer ports, which the manager fills with its
// REST calls when it is made. Without identifiers a call is not sent and reports failure.
//
// The identifiers leave the device only in these calls: after consent (Initialize grants only
// then) or in a request the player starts. None of them, nor a claim code, is logged.
//
// onConsentAcknowledged listeners and the response callback may destroy the manager: nothing
// of it is touched after they run. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/dictionary.h"
#include "framework/core/base/kvx_platform_scheme_strings.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/services/kvx_networking_manager.h"

namespace KVX::UserDataRights {

enum class KVXPortabilityRequestStatuses : int32_t {
  Unknown = 0,
  Received = 1,
  Opened = 2,
  InProgress = 3,
  Completed = 4
};

class KVXUserDataRightsManager : public KVXSingletonManagerBehaviour<KVXUserDataRightsManager> {
 public:
  struct PortabilityRequestStatusResponse {
    std::string claimCode;
    std::string requestStatus;
    // "Completed", "In Progress" and "Opened" exactly as written; anything else is Received.
    KVXPortabilityRequestStatuses GetPortabilityStatus() const;
  };
  using StatusCallback = std::function<void(bool success, KVXPortabilityRequestStatuses status)>;
  using ServerAnswer = std::function<void(const Networking::KVXRESTResponse* response)>;

  // Fills consentServer and availabilityServer with the REST calls.
  KVXUserDataRightsManager();

  static constexpr std::string_view PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE =
      "PortabilityRequestClaimCode";
  static constexpr std::string_view PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME =
      "PortabilityRequestDateTime";
  static constexpr double PORTABILITY_REQUEST_VALID_DAYS = 365.0;

  using Identifiers = rt::Dictionary<std::string, std::string>;
  // Adds the identifiers it knows (type -> value) to the dictionary.
  using IdentifierProvider = rt::Delegate<void(Identifiers&)>;
  using ResponseCallback = std::function<void(bool success)>;
  // Sends the consent call with the identifiers and answers whether the server took it.
  using ConsentServer =
      std::function<void(const Identifiers& identifiers, ResponseCallback answer)>;

  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVXIStorageReader* argReader) override;

  // Appended unless the same provider is registered already.
  void RegisterUserDataIdentifierProvider(const IdentifierProvider& provider);
  // When the player has consented and the server has not acknowledged it yet, sends the
  // consent call (DoGrantConsent) with the callback; otherwise nothing happens and the
  // callback is not called.
  void Initialize(ResponseCallback onServerResponse);
  // The consent call. On success, when consent was not acknowledged before,
  // onConsentAcknowledged hears whether the player first denied consent; then consent is
  // marked acknowledged. The callback (which may be none) hears the success.
  void DoGrantConsent(ResponseCallback callback);
  // Clears the cached identifiers and asks every provider in registration order; a provider
  // that throws is logged and the next one runs.
  const Identifiers& RebuildUserDataIdentifiers();

  // Answers whether the consent server is reachable; false at once without internet or
  // without the availabilityServer port.
  void DoCheckForGDPRAvailability(ResponseCallback callback);

  // POST portabilityURL; on success the claim code of the answer and now are kept.
  void DoMakePortabilityRequest(StatusCallback callback);
  // GET portabilityStatusURL with the (encoded) claim code; (true, the status) on success.
  void DoFetchUsersPortabilityStatus(StatusCallback callback);
  // POST revokeURL; on success consent is revoked (local data deleted, flags cleared).
  void DoRevokeUserConsent(ResponseCallback callback);
  // The same request as DoRevokeUserConsent.
  void DoDeleteMyData(ResponseCallback callback);
  // publicPortabilityStatusURL with the (encoded) claim code, in the browser; nothing without one.
  void GoToPortabilityResultsWebSite() const;

  // Rebuilds the identifiers and sends them to GDPRBaseURL + path with the country, the regime
  // and, under CCPA when asked, the opt-out; the handler gets null when nothing was sent.
  void MakeGDPRServerAPICall(Networking::KVXRESTMethod method, const std::string& path,
                             ServerAnswer handler, bool addOptOut);
  // {"identifiers":[{"value":...,"type":...},...]} in the dictionary's order, no white space.
  static std::string BuildIdentifiersBody(const Identifiers& identifiers);

  // The legal pages on legalPagesHost in the system browser; nothing (logged) without a host.
  static void ShowPrivacyPolicy();
  static void ShowTermsOfService();
  static constexpr std::string_view PRIVACY_POLICY_PATH = "/rollmere/Privacy_Policy.html";
  static constexpr std::string_view TERMS_OF_SERVICE_PATH = "/rollmere/Terms_and_Conditions.html";
  // The web host of the legal pages, a deployment setting ("legal.example").
  static std::string legalPagesHost;

  // A claim code that is set and at most 365 days old.
  bool HasValidPortabilityRequest() const;
  const std::string& GetPortabilityRequestCode() const { return portabilityRequestClaimCode; }

  // Deployment settings: the consent server's base address, its request paths, and the public
  // status page ("{0}" takes the claim code in the status path and the page).
  KVXPlatformSchemeStrings GDPRBaseURL;
  KVXPlatformSchemeStrings consentURL;
  KVXPlatformSchemeStrings portabilityStatusURL;
  KVXPlatformSchemeStrings portabilityURL;
  KVXPlatformSchemeStrings publicPortabilityStatusURL;
  KVXPlatformSchemeStrings revokeURL;
  KVXPlatformSchemeStrings versionURL;

  KVXEvent<bool> onConsentAcknowledged;
  Identifiers cachedUserDataIdentifiers;
  std::vector<IdentifierProvider> userDataIdentifierProviders;
  std::string portabilityRequestClaimCode;
  rt::DateTime portabilityRequestDateTime;
  ConsentServer consentServer;
  // Asks the consent server's version path and answers whether it replied with status 200.
  std::function<void(ResponseCallback answer)> availabilityServer;

 private:
  void SendToConsentServer(Networking::KVXRESTMethod method, const std::string& path,
                           const Identifiers& identifiers, ServerAnswer handler, bool addOptOut);
  void RevokeRequest(ResponseCallback callback);
};

}  // namespace KVX::UserDataRights

namespace ZVM::UserDataRights {

// The meta-game's data-rights manager, on the framework's: the player's flows, started from
// the shell's data-rights settings. Each flow first asks whether the consent server is
// reachable and shows the error box when it is not (English ZVM_GDPR_ERROR_HEADER and
// ZVM_GDPR_ERROR_BODY, ZVM_OK in blue). Reachable, the deletion and revocation flows ask the
// player to go back or continue; the confirmation and result screens after that step are the
// Continue... hooks, empty here.
class Manager_ZVM_User_Data_Rights : public KVX::UserDataRights::KVXUserDataRightsManager {
 public:
  // The framework's data-rights manager when it is this one, else null.
  static Manager_ZVM_User_Data_Rights* zvmInstance();

  virtual void BeginPortabilityRequestFlow();
  virtual void BeginDeleteMyDataFlow();
  virtual void BeginRevocationRequestFlow();
  // Removes the loading indicator, then the error box.
  void ShowErrorPopup();
  // The shell's loading indicator over the flows: asked for only while none is shown here;
  // dismissing gives back the one shown.
  void ShowLoadingIndicator();
  void DismissLoadingIndicator();
  // The California opt-out screen.
  void ShowCaliforniaRightsPopup();
  // The opt-out screen changed the setting: the server is told again, the player is told it
  // applies at the next launch.
  void OnCaliforniaRightsSettingChanged();

  // The button colour of the flows' continue buttons (blue by default).
  eng::Color affirmativeButtonColor{0.0f, 0.0f, 1.0f, 1.0f};
  KVX::KVXEvent<> onRevocationPromptShown;
  KVX::KVXEvent<> onPortabilityRequestPromptShow;
  KVX::KVXEvent<> onPortabilityRequestSubmitted;
  KVX::KVXEvent<> onDeleteMyDataPromptShown;
  KVX::KVXEvent<> onCaliforniaRightsSettingChanged;

 protected:
  // The steps after a reachable server: the status of a valid request, else the confirmation
  // screen and the request; for revocation and deletion the confirmation screen, the consent
  // call, the request and the revoked screen.
  virtual void ContinuePortabilityRequestFlow();
  virtual void ContinueDeleteMyDataFlow();
  virtual void ContinueRevocationRequestFlow();
  void OnLatestPortabilityStatusFetched(bool success,
                                        KVX::UserDataRights::KVXPortabilityRequestStatuses status);

 private:
  uint32_t lastLoadingOperation = 0;
  // Runs next when the server is reachable, else shows the error box.
  void WhenAvailable(void (Manager_ZVM_User_Data_Rights::*next)());
  void ShowGoBackOrContinue(const char* titleKey, const char* bodyKey,
                            void (Manager_ZVM_User_Data_Rights::*next)());
  void PromptDeleteMyData();
  void PromptRevocation();
  // After the typed confirmation: the consent call, then the revoke request (deletion and
  // revocation send the same one), then the revoked screen with the title and final text.
  void ConfirmRevocation(const char* titleKey, const char* finalBodyKey, bool deleteLocalData);
};

}  // namespace ZVM::UserDataRights
