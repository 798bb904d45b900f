/*
 * Leads the player through the privacy popups, in either a GDPR or a CCPA flow chosen once in
 * Init. Init has to come first: it fixes the flow and the device class, creates the matching
 * popups and shows the consent popup. Button callbacks then record the answer in the shared flag
 * handler and move between popups, and ConsentApproved is the one exit that runs the caller's
 * continuation. Each kind of popup has a portrait, a landscape and a tablet slot; Show picks among
 * them, and the isShowing flags tell the orientation callbacks what to lay out again.
 */
#include "framework/services/privacy/handler_zvm_user_data_rights_consent.h"

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/screen.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/popups_zvm_user_data_rights.h"
#include "framework/ui/views/kvx_screen_fitting.h"

namespace ZVM::UserDataRights {

namespace {

using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
using KVX::UserDataRights::UserDataRightsDesignation;

// Set when a revoked popup is shown and left set when it is hidden, so it records that one has
// appeared, for all handlers, until a static reset.
bool& RevokeShown() {
  static bool shown = false;
  static const bool registered = rt::StaticReset::Register([] { shown = false; });
  (void)registered;
  return shown;
}

}  // namespace

bool Handler_ZVM_User_Data_Rights_Consent::didShowInitialRevokePopup() {
  return RevokeShown();
}

void Handler_ZVM_User_Data_Rights_Consent::Init(const std::string& argAppName,
                                                rt::Delegate<void()> argConsentConfirmedAction) {
  const KVX::KVXAppScreenManager* screens = KVX::KVXAppScreenManager::instance().Get();
  // Without a screen manager the device counts as a phone.
  deviceIsTablet = screens != nullptr && screens->isTablet();
  useFlowForGDPR = KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation ==
                   UserDataRightsDesignation::GDPR;
  consentApproveAction = std::move(argConsentConfirmedAction);
  appName = argAppName;
  // The image is loaded before CreatePopups, which hands it to the CCPA popups as they are
  // initialised. An image already held is not loaded again, and an empty name leaves the popups
  // with a null texture.
  if (!CCPA_GetBackgroundTexture() && !ccpaBackgroundTextureName.empty()) {
    ccpaBackgroundTexture =
        KVX::AssetManagement::KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>(
            ccpaBackgroundTextureName, true);
  }
  CreatePopups();
  ShowConsentPopup();
  // The second popup of the flow starts hidden with its flag cleared. In the CCPA flow this call
  // also shows the consent popup once more, which changes nothing in the flags.
  if (useFlowForGDPR) {
    HideRevokedPopup();
  } else {
    CCPA_HideOptOutPopup();
  }
}

void Handler_ZVM_User_Data_Rights_Consent::CreatePopups() {
  eng::SceneObject* parent = GetSceneObject();
  const eng::ObjPtr<Handler_ZVM_User_Data_Rights_Consent> self(this);
  // Wraps a member function as a button callback that does nothing once the handler is gone, since
  // a popup may outlive it.
  const auto handler = [self](void (Handler_ZVM_User_Data_Rights_Consent::*step)()) {
    return [self, step] {
      if (self) (self.Get()->*step)();
    };
  };
  using H = Handler_ZVM_User_Data_Rights_Consent;
  const char* suffixes[] = {"Portrait", "Landscape", "Tablet"};
  for (int i = 0; i < 3; ++i) {
    const bool tabletInstance = i == 2;
    // A tablet gets only index 2, a phone indexes 0 and 1. In the GDPR flow a phone thus creates
    // GDPRConsentPortrait, GDPRRevokedPortrait and their two Landscape counterparts, while a
    // tablet creates GDPRConsentTablet and GDPRRevokedTablet.
    if (tabletInstance != deviceIsTablet) continue;
    const std::string suffix = suffixes[i];
    if (useFlowForGDPR) {
      auto* consent = Popup_ZVM_User_Data_Rights_GDPR_Consent::CreateDefault(
          parent, ("GDPRConsent" + suffix).c_str());
      consent->Init(appName, handler(&H::ConsentApproved), handler(&H::ConsentRevoked));
      auto* revoked = Popup_ZVM_User_Data_Rights_Consent_Revoked::CreateDefault(
          parent, ("GDPRRevoked" + suffix).c_str());
      revoked->Init(handler(&H::HideRevokedPopup), true);
      (i == 0   ? gdprConsentPopupPortrait
       : i == 1 ? gdprConsentPopupLandscape
                : gdprConsentPopupTablet) =
          eng::ObjPtr<Popup_ZVM_User_Data_Rights_GDPR_Consent>(consent);
      (i == 0   ? gdprRevokedPopupPortrait
       : i == 1 ? gdprRevokedPopupLandscape
                : gdprRevokedPopupTablet) =
          eng::ObjPtr<Popup_ZVM_User_Data_Rights_Consent_Revoked>(revoked);
    } else {
      auto* consent = Popup_ZVM_User_Data_Rights_CCPA_Consent::CreateDefault(
          parent, ("CCPAConsent" + suffix).c_str());
      consent->Init(appName, handler(&H::CCPA_ConsentAndOptIn), handler(&H::CCPA_ShowOptOutPopup),
                    CCPA_GetBackgroundTexture());
      auto* optOut = Popup_ZVM_User_Data_Rights_Opt_Out::CreateDefault(
          parent, ("CCPAOptOut" + suffix).c_str());
      optOut->Init(handler(&H::CCPA_HideOptOutPopup), handler(&H::CCPA_ConsentAndOptOut),
                   CCPA_GetBackgroundTexture());
      (i == 0   ? ccpaConsentPopupPortrait
       : i == 1 ? ccpaConsentPopupLandscape
                : ccpaConsentPopupTablet) =
          eng::ObjPtr<Popup_ZVM_User_Data_Rights_CCPA_Consent>(consent);
      (i == 0   ? ccpaOptOutPopupPortrait
       : i == 1 ? ccpaOptOutPopupLandscape
                : ccpaOptOutPopupTablet) = eng::ObjPtr<Popup_ZVM_User_Data_Rights_Opt_Out>(optOut);
    }
  }
}

// Collects the raw pointers for immediate use only. Slots that were not filled for this device are
// null, which Show and Hide check for.
Handler_ZVM_User_Data_Rights_Consent::Kind Handler_ZVM_User_Data_Rights_Consent::ConsentKind()
    const {
  if (useFlowForGDPR)
    return {gdprConsentPopupPortrait.Get(), gdprConsentPopupLandscape.Get(),
            gdprConsentPopupTablet.Get()};
  return {ccpaConsentPopupPortrait.Get(), ccpaConsentPopupLandscape.Get(),
          ccpaConsentPopupTablet.Get()};
}

Handler_ZVM_User_Data_Rights_Consent::Kind Handler_ZVM_User_Data_Rights_Consent::RevokedKind()
    const {
  return {gdprRevokedPopupPortrait.Get(), gdprRevokedPopupLandscape.Get(),
          gdprRevokedPopupTablet.Get()};
}

Handler_ZVM_User_Data_Rights_Consent::Kind Handler_ZVM_User_Data_Rights_Consent::OptOutKind()
    const {
  return {ccpaOptOutPopupPortrait.Get(), ccpaOptOutPopupLandscape.Get(),
          ccpaOptOutPopupTablet.Get()};
}

bool Handler_ZVM_User_Data_Rights_Consent::IsPortrait() const {
  // The orientation reference, when set, takes precedence over the screen. Any value other than
  // the two portrait ones counts as landscape.
  const eng::ScreenOrientation orientation = orientationReference
                                                 ? orientationReference->currentScreenOrientation()
                                                 : eng::Screen::orientation();
  return orientation == eng::ScreenOrientation::Portrait ||
         orientation == eng::ScreenOrientation::PortraitUpsideDown;
}

// On a phone it shows one layout and hides the other, so calling it again after a rotation swaps
// them. It leaves the isShowing flags to its callers.
void Handler_ZVM_User_Data_Rights_Consent::Show(const Kind& kind) const {
  if (deviceIsTablet) {
    if (kind.tablet) kind.tablet->ShowPopup();
    return;
  }
  const bool portrait = IsPortrait();
  Popup_ZVM_User_Data_Rights_Base* shown = portrait ? kind.portrait : kind.landscape;
  Popup_ZVM_User_Data_Rights_Base* hidden = portrait ? kind.landscape : kind.portrait;
  if (shown) shown->ShowPopup();
  if (hidden) hidden->HidePopup();
}

void Handler_ZVM_User_Data_Rights_Consent::Hide(const Kind& kind) {
  // Goes through all the slots whatever the orientation, so no layout stays visible after a turn.
  for (Popup_ZVM_User_Data_Rights_Base* popup : {kind.portrait, kind.landscape, kind.tablet}) {
    if (popup) popup->HidePopup();
  }
}

void Handler_ZVM_User_Data_Rights_Consent::ShowConsentPopup() {
  Show(ConsentKind());
  isShowingConsentPopup = true;
}

void Handler_ZVM_User_Data_Rights_Consent::HideConsentPopup() {
  Hide(ConsentKind());
  isShowingConsentPopup = false;
}

// The layout comes from IsPortrait, not from which of the two callbacks ran, so the orientation
// source must already report the new value at this point. Only popups whose flag is set are shown
// again.
void Handler_ZVM_User_Data_Rights_Consent::SetPortraitOrientation() {
  if (deviceIsTablet) return;
  if (isShowingConsentPopup) Show(ConsentKind());
  if (useFlowForGDPR && isShowingRevokedPopup) Show(RevokedKind());
  if (!useFlowForGDPR && isShowingCCPAOptOutPopup) Show(OptOutKind());
}

void Handler_ZVM_User_Data_Rights_Consent::SetLandscapeOrientation() {
  SetPortraitOrientation();
}

void Handler_ZVM_User_Data_Rights_Consent::ShowRevokedPopup() {
  // The CCPA flow creates no revoked popups, so there neither the popup flag nor the shared record
  // is touched.
  if (!useFlowForGDPR) return;
  Show(RevokedKind());
  isShowingRevokedPopup = true;
  RevokeShown() = true;
}

void Handler_ZVM_User_Data_Rights_Consent::HideRevokedPopup() {
  if (!useFlowForGDPR) return;
  Hide(RevokedKind());
  isShowingRevokedPopup = false;
}

void Handler_ZVM_User_Data_Rights_Consent::CCPA_ShowOptOutPopup() {
  Show(OptOutKind());
  HideConsentPopup();
  isShowingCCPAOptOutPopup = true;
}

// Closing the opt-out popup leads back to the consent popup. The two CCPA answers also pass
// through here, and rely on ConsentApproved to hide the consent popup again.
void Handler_ZVM_User_Data_Rights_Consent::CCPA_HideOptOutPopup() {
  Hide(OptOutKind());
  isShowingCCPAOptOutPopup = false;
  ShowConsentPopup();
}

void Handler_ZVM_User_Data_Rights_Consent::ConsentApproved() {
  KVXUserDataRightsFlagHandler::instance().UserConsentApproved();
  const eng::ObjPtr<Handler_ZVM_User_Data_Rights_Consent> self(this);
  // Held here: the continuation may destroy the handler, and the image is unloaded either way.
  const auto background = std::move(ccpaBackgroundTexture);
  // A copy, so that the delegate being run does not go away with the handler that stores it.
  const rt::Delegate<void()> approved = consentApproveAction;
  approved.Invoke();
  if (self) HideConsentPopup();
  if (background) background->Unload();
}

std::shared_ptr<eng::Texture2D> Handler_ZVM_User_Data_Rights_Consent::CCPA_GetBackgroundTexture()
    const {
  return ccpaBackgroundTexture ? ccpaBackgroundTexture->asset() : nullptr;
}

// Refusing does not run the continuation. The consent popup is not hidden either, so once the
// revoked popup is closed the player is back at the same question.
void Handler_ZVM_User_Data_Rights_Consent::ConsentRevoked() {
  KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  flags.UserConsentRevoked();
  flags.didDenyConsentOnInitialPopup = true;
  ShowRevokedPopup();
}

void Handler_ZVM_User_Data_Rights_Consent::CCPA_ConsentAndOptIn() {
  KVXUserDataRightsFlagHandler::instance().CCPA_UserOptIn();
  // This must come before ConsentApproved: it shows the consent popup again, and the continuation
  // run there may destroy the handler.
  CCPA_HideOptOutPopup();
  ConsentApproved();
}

// Opting out still ends in ConsentApproved, so the flag handler receives both the opt-out and the
// approval, and the continuation runs as it does after opting in.
void Handler_ZVM_User_Data_Rights_Consent::CCPA_ConsentAndOptOut() {
  KVXUserDataRightsFlagHandler::instance().CCPA_UserOptOut();
  CCPA_HideOptOutPopup();
  ConsentApproved();
}

}  // namespace ZVM::UserDataRights
