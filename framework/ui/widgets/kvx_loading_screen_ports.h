// What the loading screen needs of the layers above the framework UI, which it cannot include:
//
// - Scene components it holds by reference: the update dialog (KVXIUpdateCheck, the
//   application's update checker), the first-run consent popups (KVXIUserDataRightsConsent)
//   and the consent-service check (KVXIConsentManagement), both of the framework services.
// - Two ports filled at start-up: the framework services' data-rights flags and language
//   (KVXLoadingScreenServicesPort) and the app's meta-game manager, its header and the game
//   UI (KVXLoadingScreenAppPort). Tests fill them with stand-ins.
//
// An empty port answers neutrally: no migration, no designation, no privacy string, the
// language English when the loaded language is "EN" (the framework services port), no wait
// for advertising parameters, no tracking prompt, no sign-in, no header, no game UI.
// rt::StaticReset empties both. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/runtime/delegate.h"
#include "engine/tasks/task.h"

namespace KVX {

// The update dialog of the loading scene.
class KVXIUpdateCheck : public eng::Behaviour {
 public:
  using UpdateCheckCallback = rt::Delegate<void(bool needUpdate)>;
  // A routine the caller runs to its end; calls back false when loading may go on, and not at
  // all while a forced update keeps its dialog up.
  virtual eng::task::Task<void> CheckForUpdates(UpdateCheckCallback callback) = 0;
};

// The first-run consent popups.
class KVXIUserDataRightsConsent : public eng::Behaviour {
 public:
  virtual bool ShouldShowUserDataRightsConsent() = 0;
  virtual void Init(const std::string& argAppName,
                    rt::Delegate<void()> argConsentConfirmedAction) = 0;
};

// The consent-service check; calls argOnComplete once when the check ends.
class KVXIConsentManagement : public eng::Behaviour {
 public:
  virtual void CheckConsentManagement(rt::Delegate<void()> argOnComplete) = 0;
};

class KVXLoadingScreenServicesPort {
 public:
  virtual ~KVXLoadingScreenServicesPort() = default;

  // KVXUserDataRightsFlagHandler.
  virtual void PerformGDPRConsentLogicMigration() = 0;
  // UserDataRightsDesignation's value: None 0, GDPR 1, CCPA 2.
  virtual void SetCurrentUserDataRightsDesignation(int32_t designation) = 0;
  virtual void SetIABUSPrivacyString(bool argSavePlayerPrefs) = 0;
  // KVXLocalization.
  virtual bool IsLanguageEnglish() const = 0;

  static void Install(std::shared_ptr<KVXLoadingScreenServicesPort> port);
  static KVXLoadingScreenServicesPort* Installed();
  static bool LanguageIsEnglish();
};

class KVXLoadingScreenAppPort {
 public:
  virtual ~KVXLoadingScreenAppPort() = default;

  // Manager_ZVM_Standard_App.
  virtual bool ShouldWaitForAdParamsToDismissLoadingScreen() = 0;
  virtual bool AttemptToShowUserTrackingPopup(rt::Delegate<void()> onPopupDismissed,
                                              bool shouldShowPrePopup) = 0;
  virtual void AuthenticateUserIfScheduled(bool authenticateFromLaunch, float argDelay) = 0;
  // The meta-game UI header's UpdateBannerAdVisibility, when there is a header.
  virtual void UpdateHeaderBannerAdVisibility() = 0;
  // Shows or hides the game's UI root (the dice game UI manager's SetActive).
  virtual void SetGameUIActive(bool hasShow) = 0;

  // The slot answers the port now (nullptr when there is none), so an owner that goes away
  // leaves no dangling pointer behind.
  using Getter = std::function<KVXLoadingScreenAppPort*()>;
  static void Fill(Getter getter);
  static KVXLoadingScreenAppPort* Current();
};

}  // namespace KVX
