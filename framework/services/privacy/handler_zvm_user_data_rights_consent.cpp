#include "framework/services/privacy/handler_zvm_user_data_rights_consent.h"

#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"

namespace ZVM::UserDataRights {

namespace {

using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
using KVX::UserDataRights::UserDataRightsDesignation;

bool& RevokeShown() {
  static bool shown = false;
  static const bool registered = rt::StaticReset::Register([] { shown = false; });
  (void)registered;
  return shown;
}

}  // namespace

bool Handler_ZVM_User_Data_Rights_Consent::didShowInitialRevokePopup() { return RevokeShown(); }

void Handler_ZVM_User_Data_Rights_Consent::Init(const std::string& argAppName,
                                                rt::Delegate<void()> argConsentConfirmedAction) {
  const KVX::KVXAppScreenManager* screens = KVX::KVXAppScreenManager::instance().Get();
  deviceIsTablet = screens != nullptr && screens->isTablet();
  useFlowForGDPR = KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation ==
                   UserDataRightsDesignation::GDPR;
  consentApproveAction = std::move(argConsentConfirmedAction);
  appName = argAppName;
  ShowConsentPopup();
  if (useFlowForGDPR) {
    HideRevokedPopup();
  } else {
    CCPA_HideOptOutPopup();
  }
}

void Handler_ZVM_User_Data_Rights_Consent::ShowRevokedPopup() {
  if (!useFlowForGDPR) return;
  isShowingRevokedPopup = true;
  RevokeShown() = true;
}

void Handler_ZVM_User_Data_Rights_Consent::HideRevokedPopup() {
  if (useFlowForGDPR) isShowingRevokedPopup = false;
}

void Handler_ZVM_User_Data_Rights_Consent::CCPA_ShowOptOutPopup() {
  isShowingCCPAOptOutPopup = true;
  HideConsentPopup();
}

void Handler_ZVM_User_Data_Rights_Consent::CCPA_HideOptOutPopup() {
  isShowingCCPAOptOutPopup = false;
  ShowConsentPopup();
}

void Handler_ZVM_User_Data_Rights_Consent::ConsentApproved() {
  KVXUserDataRightsFlagHandler::instance().UserConsentApproved();
  const eng::ObjPtr<Handler_ZVM_User_Data_Rights_Consent> self(this);
  const rt::Delegate<void()> approved = consentApproveAction;
  approved.Invoke();
  if (!self) return;
  HideConsentPopup();
}

void Handler_ZVM_User_Data_Rights_Consent::ConsentRevoked() {
  KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  flags.UserConsentRevoked();
  flags.didDenyConsentOnInitialPopup = true;
  ShowRevokedPopup();
}

void Handler_ZVM_User_Data_Rights_Consent::CCPA_ConsentAndOptIn() {
  KVXUserDataRightsFlagHandler::instance().CCPA_UserOptIn();
  CCPA_HideOptOutPopup();
  ConsentApproved();
}

void Handler_ZVM_User_Data_Rights_Consent::CCPA_ConsentAndOptOut() {
  KVXUserDataRightsFlagHandler::instance().CCPA_UserOptOut();
  CCPA_HideOptOutPopup();
  ConsentApproved();
}

}  // namespace ZVM::UserDataRights
