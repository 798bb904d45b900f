// The first-run consent flow the loading screen may run before loading goes on: a GDPR notice
// (accept, or decline to a revoked notice and back) or, outside the GDPR regime, a notice
// with an opt-out choice. Whether it runs is ShouldShowUserDataRightsConsent, false in this
// build, so the loading screen goes straight to the consent-service check.
//
// Init loads the non-GDPR popups' background image (unloaded again once consent is approved)
// and builds the popups of the flow under the handler's object, from their built-in
// templates: on a tablet one of each kind, on a phone a portrait and a landscape one, of which
// the one of the current orientation shows. They stay under the handler once the flow ends,
// hidden. A button that runs the continuation may destroy the handler. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/delegate.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"

namespace eng {
class Texture2D;
}  // namespace eng

namespace KVX {
class KVXOrientationChangeEvent;
namespace AssetManagement {
template <class T>
class KVXResourcesAsset;
}  // namespace AssetManagement
}  // namespace KVX

namespace ZVM::UserDataRights {

class Popup_ZVM_User_Data_Rights_Base;
class Popup_ZVM_User_Data_Rights_GDPR_Consent;
class Popup_ZVM_User_Data_Rights_Consent_Revoked;
class Popup_ZVM_User_Data_Rights_CCPA_Consent;
class Popup_ZVM_User_Data_Rights_Opt_Out;

class Handler_ZVM_User_Data_Rights_Consent
    : public eng::Cloneable<Handler_ZVM_User_Data_Rights_Consent, KVX::KVXIUserDataRightsConsent> {
 public:
  static bool didShowInitialRevokePopup();

  bool ShouldShowUserDataRightsConsent() override { return false; }
  void Init(const std::string& argAppName, rt::Delegate<void()> argConsentConfirmedAction) override;

  void ShowConsentPopup();
  void HideConsentPopup();
  // Bound to the orientation component's events: on a phone each kind that shows swaps to the
  // instance of the new orientation.
  void SetPortraitOrientation();
  void SetLandscapeOrientation();
  void ShowRevokedPopup();
  void HideRevokedPopup();
  void CCPA_ShowOptOutPopup();
  void CCPA_HideOptOutPopup();

  // Button handlers.
  void ConsentApproved();
  void ConsentRevoked();
  void CCPA_ConsentAndOptIn();
  void CCPA_ConsentAndOptOut();
  // The background image of the two non-GDPR popups, loaded by Init; none without one.
  std::shared_ptr<eng::Texture2D> CCPA_GetBackgroundTexture() const;

  // The built-in resource the non-GDPR popups' background is loaded from; "" for none.
  std::string ccpaBackgroundTextureName;

  std::string appName;
  bool deviceIsTablet = false;
  bool useFlowForGDPR = false;
  bool isShowingConsentPopup = false;
  bool isShowingRevokedPopup = false;
  bool isShowingCCPAOptOutPopup = false;
  // Read for the current orientation; none: the screen's.
  eng::ObjPtr<KVX::KVXOrientationChangeEvent> orientationReference;

  eng::ObjPtr<Popup_ZVM_User_Data_Rights_GDPR_Consent> gdprConsentPopupPortrait,
      gdprConsentPopupLandscape, gdprConsentPopupTablet;
  eng::ObjPtr<Popup_ZVM_User_Data_Rights_CCPA_Consent> ccpaConsentPopupPortrait,
      ccpaConsentPopupLandscape, ccpaConsentPopupTablet;
  eng::ObjPtr<Popup_ZVM_User_Data_Rights_Consent_Revoked> gdprRevokedPopupPortrait,
      gdprRevokedPopupLandscape, gdprRevokedPopupTablet;
  eng::ObjPtr<Popup_ZVM_User_Data_Rights_Opt_Out> ccpaOptOutPopupPortrait, ccpaOptOutPopupLandscape,
      ccpaOptOutPopupTablet;

 private:
  struct Kind {
    Popup_ZVM_User_Data_Rights_Base* portrait;
    Popup_ZVM_User_Data_Rights_Base* landscape;
    Popup_ZVM_User_Data_Rights_Base* tablet;
  };
  Kind ConsentKind() const;
  Kind RevokedKind() const;
  Kind OptOutKind() const;
  bool IsPortrait() const;
  void Show(const Kind& kind) const;
  static void Hide(const Kind& kind);
  void CreatePopups();
  rt::Delegate<void()> consentApproveAction;
  std::shared_ptr<KVX::AssetManagement::KVXResourcesAsset<eng::Texture2D>> ccpaBackgroundTexture;
};

}  // namespace ZVM::UserDataRights
