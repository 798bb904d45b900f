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

  // A claim code that is set and at most 365 days old.
  bool HasValidPortabilityRequest() const;
  const std::string& GetPortabilityRequestCode() const { return portabilityRequestClaimCode; }

  KVXEvent<bool> onConsentAcknowledged;
  Identifiers cachedUserDataIdentifiers;
  std::vector<IdentifierProvider> userDataIdentifierProviders;
  std::string portabilityRequestClaimCode;
  rt::DateTime portabilityRequestDateTime;
  ConsentServer consentServer;
};

}  // namespace KVX::UserDataRights

namespace ZVM::UserDataRights {

// The meta-game's data-rights manager, on the framework's.
class Manager_ZVM_User_Data_Rights : public KVX::UserDataRights::KVXUserDataRightsManager {
 public:
  // The framework's data-rights manager when it is this one, else null.
  static Manager_ZVM_User_Data_Rights* zvmInstance();
};

}  // namespace ZVM::UserDataRights
