// The first-run consent popups: the GDPR notice (accept, decline), the revoked notice shown
// over it after a decline (go back only), the notice for everyone outside the GDPR regime
// (accept, a link to the opt-out choice) and the opt-out choice (go back, accept). Each is a
// component on its popup's root, made from its built-in template (CreateDefault), shown and
// hidden by the consent handler.
//
// A click on a popup is tested against the link words of its text ("TOS" the terms of
// service, "PP" the privacy policy, and on the non-GDPR notice "CCPA" the opt-out choice);
// the notices with a scrolling legal text ignore clicks outside its viewport. Legal texts are
// English whatever the player's language, except the non-GDPR notice's, which is the
// player's. A button action may destroy the popup.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class Button;
class Label;
class LayoutRect;
class RawImage;
class SceneObject;
class Texture2D;
}  // namespace eng

namespace ZVM::UserDataRights {

class Popup_ZVM_User_Data_Rights_Base
    : public eng::Cloneable<Popup_ZVM_User_Data_Rights_Base, eng::Behaviour>,
      public eng::IPointerClickHandler {
 public:
  using Action = std::function<void()>;
  static constexpr const char* TEXT_LINK_TOS = "TOS";
  static constexpr const char* TEXT_LINK_PP = "PP";
  static constexpr const char* TEXT_LINK_CCPA = "CCPA";

  virtual void ShowPopup();
  void HidePopup();
  bool IsShowing() const;
  void OnPointerClick(eng::PointerEventData& data) override;
  void OnTermsOfServiceClicked();
  void OnPrivacyPolicyClicked();

  // The text whose link words a click is tested against.
  eng::ObjPtr<eng::Label> linkText;
  // Clicks outside it are ignored; none: every click counts.
  eng::ObjPtr<eng::LayoutRect> scrollViewportArea;

 protected:
  virtual void OnLink(const std::string& linkId);
  static void Wire(const eng::ObjPtr<eng::Button>& button, Action action);
};

class Popup_ZVM_User_Data_Rights_GDPR_Consent
    : public eng::Cloneable<Popup_ZVM_User_Data_Rights_GDPR_Consent,
                            Popup_ZVM_User_Data_Rights_Base> {
 public:
  static Popup_ZVM_User_Data_Rights_GDPR_Consent* CreateDefault(eng::SceneObject* parent,
                                                                const char* name);
  void Init(const std::string& appName, Action consentApproved, Action consentRevoked);
  // Shows the popup with its legal text scrolled to the top.
  void ShowPopup() override;
  void OnAcceptClicked();
  void OnDeclineClicked();

  eng::ObjPtr<eng::Label> popupHeader;
  eng::ObjPtr<eng::Label> gdprBody;
  eng::ObjPtr<eng::Button> consentApprovedButton;
  eng::ObjPtr<eng::Button> consentRevokedButton;
  eng::ObjPtr<eng::SceneObject> gdprScrollRectLegalInfo;
  Action consentApprovedAction;
  Action consentRevokedAction;
};

class Popup_ZVM_User_Data_Rights_Consent_Revoked
    : public eng::Cloneable<Popup_ZVM_User_Data_Rights_Consent_Revoked,
                            Popup_ZVM_User_Data_Rights_Base> {
 public:
  static Popup_ZVM_User_Data_Rights_Consent_Revoked* CreateDefault(eng::SceneObject* parent,
                                                                   const char* name);
  void Init(Action goBack, bool gdprFlow);
  void OnGoBackClicked();

  eng::ObjPtr<eng::Label> headerText;
  eng::ObjPtr<eng::Label> bodyText;
  eng::ObjPtr<eng::Button> goBackButton;
  bool consentFlowForGDPR = true;
  Action goBackAction;
};

class Popup_ZVM_User_Data_Rights_CCPA_Consent
    : public eng::Cloneable<Popup_ZVM_User_Data_Rights_CCPA_Consent,
                            Popup_ZVM_User_Data_Rights_Base> {
 public:
  static Popup_ZVM_User_Data_Rights_CCPA_Consent* CreateDefault(eng::SceneObject* parent,
                                                                const char* name);
  // The background is set to the image given (none clears it).
  void Init(const std::string& appName, Action consentApproved, Action optOut,
            std::shared_ptr<eng::Texture2D> background = nullptr);
  // Shows the popup with its legal text scrolled to the top.
  void ShowPopup() override;
  void OnAcceptClicked();
  void OnCCPAOptOutClicked();

  eng::ObjPtr<eng::Button> termsOfServiceButton;
  eng::ObjPtr<eng::Button> privacyPolicyButton;
  eng::ObjPtr<eng::Button> consentApprovedButton;
  eng::ObjPtr<eng::SceneObject> ccpaSimpleBodyTextContainer;
  eng::ObjPtr<eng::SceneObject> ccpaScrollRectLegalInfo;
  eng::ObjPtr<eng::Label> ccpaScrollViewText;
  eng::ObjPtr<eng::RawImage> ccpaBackground;
  Action consentApprovedAction;
  Action ccpaOptOutAction;

 protected:
  void OnLink(const std::string& linkId) override;
};

class Popup_ZVM_User_Data_Rights_Opt_Out
    : public eng::Cloneable<Popup_ZVM_User_Data_Rights_Opt_Out, Popup_ZVM_User_Data_Rights_Base> {
 public:
  static Popup_ZVM_User_Data_Rights_Opt_Out* CreateDefault(eng::SceneObject* parent,
                                                           const char* name);
  // The background is set only when an image is given.
  void Init(Action goBack, Action accept, std::shared_ptr<eng::Texture2D> background = nullptr);
  // Shows the popup with its legal text scrolled to the top.
  void ShowPopup() override;
  void OnGoBackClicked();
  void OnAcceptClicked();

  eng::ObjPtr<eng::Button> goBackButton;
  eng::ObjPtr<eng::Button> acceptButton;
  eng::ObjPtr<eng::SceneObject> scrollRectLegalInfo;
  eng::ObjPtr<eng::Label> ccpaBody;
  eng::ObjPtr<eng::RawImage> ccpaBackground;
  Action goBackAction;
  Action acceptAction;
};

}  // namespace ZVM::UserDataRights
