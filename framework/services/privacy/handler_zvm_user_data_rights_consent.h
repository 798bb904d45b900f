// The first-run consent flow the loading screen may run before loading goes on: a GDPR notice
// (accept, or decline to a revoked notice and back) or, outside the GDPR regime, a notice
// with an opt-out choice. Whether it runs is ShouldShowUserDataRightsConsent, false in this
// build, so the loading screen goes straight to the consent-service check.
//
// This holds the flow's state and its flag changes; the popups themselves (templates set in
// the scene) are not built yet, so showing a kind of popup only marks it as showing.
// Main thread only.
#pragma once

#include <string>

#include "engine/runtime/delegate.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"

namespace ZVM::UserDataRights {

class Handler_ZVM_User_Data_Rights_Consent
    : public eng::Cloneable<Handler_ZVM_User_Data_Rights_Consent, KVX::KVXIUserDataRightsConsent> {
 public:
  static bool didShowInitialRevokePopup();

  bool ShouldShowUserDataRightsConsent() override { return false; }
  void Init(const std::string& argAppName, rt::Delegate<void()> argConsentConfirmedAction) override;

  void ShowConsentPopup() { isShowingConsentPopup = true; }
  void HideConsentPopup() { isShowingConsentPopup = false; }
  void ShowRevokedPopup();
  void HideRevokedPopup();
  void CCPA_ShowOptOutPopup();
  void CCPA_HideOptOutPopup();

  // Button handlers.
  void ConsentApproved();
  void ConsentRevoked();
  void CCPA_ConsentAndOptIn();
  void CCPA_ConsentAndOptOut();

  std::string appName;
  bool deviceIsTablet = false;
  bool useFlowForGDPR = false;
  bool isShowingConsentPopup = false;
  bool isShowingRevokedPopup = false;
  bool isShowingCCPAOptOutPopup = false;

 private:
  rt::Delegate<void()> consentApproveAction;
};

}  // namespace ZVM::UserDataRights
