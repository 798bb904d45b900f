// The player's data-rights requests as far as the app's start needs them: the identifier
// providers that say who the player is to the consent server, the consent call that tells the
// server the player has consented (Initialize), and the claim code of the last portability
// request with its date, kept in the app save. The consent server is reached through the
// consentServer port, which the REST layer installs; without it (or without any identifier)
// the consent call reports failure and changes nothing.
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
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX::UserDataRights {

class KVXUserDataRightsManager : public KVXSingletonManagerBehaviour<KVXUserDataRightsManager> {
 public:
  static constexpr std::string_view PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE = "PortabilityRequestClaimCode";
  static constexpr std::string_view PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME = "PortabilityRequestDateTime";
  static constexpr double PORTABILITY_REQUEST_VALID_DAYS = 365.0;

  using Identifiers = rt::Dictionary<std::string, std::string>;
  // Adds the identifiers it knows (type -> value) to the dictionary.
  using IdentifierProvider = rt::Delegate<void(Identifiers&)>;
  using ResponseCallback = std::function<void(bool success)>;
  // Sends the consent call with the identifiers and answers whether the server took it.
  using ConsentServer = std::function<void(const Identifiers& identifiers, ResponseCallback answer)>;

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

  KVXEvent<bool> onConsentAcknowledged;
  Identifiers cachedUserDataIdentifiers;
  std::vector<IdentifierProvider> userDataIdentifierProviders;
  std::string portabilityRequestClaimCode;
  rt::DateTime portabilityRequestDateTime;
  ConsentServer consentServer;
  // Asks the consent server's version path and answers whether it replied with status 200.
  std::function<void(ResponseCallback answer)> availabilityServer;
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
  void ShowErrorPopup();

  // The button colour of the flows' continue buttons (blue by default).
  eng::Color affirmativeButtonColor{0.0f, 0.0f, 1.0f, 1.0f};
  KVX::KVXEvent<> onRevocationPromptShown;
  KVX::KVXEvent<> onDeleteMyDataPromptShown;

 protected:
  // The steps after a reachable server: the confirmation screens.
  virtual void ContinuePortabilityRequestFlow() {}
  virtual void ContinueDeleteMyDataFlow() {}
  virtual void ContinueRevocationRequestFlow() {}

 private:
  // Runs next when the server is reachable, else shows the error box.
  void WhenAvailable(void (Manager_ZVM_User_Data_Rights::*next)());
  void ShowGoBackOrContinue(const char* titleKey, const char* bodyKey, void (Manager_ZVM_User_Data_Rights::*next)());
  void PromptDeleteMyData();
  void PromptRevocation();
};

}  // namespace ZVM::UserDataRights
