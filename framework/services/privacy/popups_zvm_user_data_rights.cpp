/*
 * Builds the data-rights popups and routes their clicks. A CreateDefault makes a hidden tree of
 * widgets, Init then stores the caller's actions, wires the buttons and sets up the content, and
 * ShowPopup makes the result visible. Button clicks run the stored action, while clicks on the
 * legal text go through OnPointerClick to OnLink, which picks a handler by link id. Pressing a
 * button does not hide the popup by itself: the click handlers only run the action, so closing is
 * left to whoever supplied it.
 */
#include "framework/services/privacy/popups_zvm_user_data_rights.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_utility.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/extensions/scroll_rect_extensions.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"

namespace ZVM::UserDataRights {

using eng::UiBuilder;

namespace popups_zvm_user_data_rights_detail {

// Reads the English wording whatever the player's language; the GDPR notice and the revoked notice
// take their texts from here, while the CCPA notice uses Translated.
std::string English(const char* key) {
  return KVX::Localization::KVXLocalization::GetEnglishString(
      KVX::Localization::LocKeyFromName(key));
}

std::string Translated(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// Replaces each "{0}" with the name. With the text "Play {0} now" and the name "Zed", the match at
// 5 gives "Play Zed now" and the search goes on from 8, just past the inserted name. Resuming
// there matters: a name that itself contains "{0}" would otherwise be expanded again without end.
// An empty name simply removes the placeholder.
std::string WithName(std::string text, const std::string& name) {
  for (std::size_t at = text.find("{0}"); at != std::string::npos;
       at = text.find("{0}", at + name.size())) {
    text.replace(at, 3, name);
  }
  return text;
}

// The legal text's scrolling area under the popup's root: a vertical scroll view whose content
// holds the text.
eng::SceneObject* LegalInfo(eng::SceneObject* root, eng::ObjPtr<eng::Label>& text) {
  // The node serves as its own viewport, so the rect that callers take from the returned object
  // for scrollViewportArea is the same one the scroll view uses. The label comes back through the
  // text parameter, because callers need it both for the wording and for finding links.
  eng::SceneObject* legal = UiBuilder::Node(root, "LegalInfo", {0, 100}, {900, 800});
  auto* scroll = legal->AddComponent<eng::ScrollView>();
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  scroll->SetViewport(legal->GetComponent<eng::LayoutRect>());
  eng::SceneObject* content = UiBuilder::Node(legal, "Content", {0, 0}, {900, 800});
  scroll->SetContent(content->GetComponent<eng::LayoutRect>());
  text = UiBuilder::Text(content, "Body", {0, 0}, {880, 780});
  return legal;
}

// A popup shown afresh starts at the top of its legal text.
void ScrollToTop(const eng::ObjPtr<eng::SceneObject>& legal) {
  // Does nothing when the area is unset or gone, or when it carries no scroll view, so a popup
  // laid out without one can still be shown.
  eng::SceneObject* area = legal.Get();
  eng::ScrollView* scroll = area != nullptr ? area->GetComponent<eng::ScrollView>() : nullptr;
  if (scroll != nullptr) KVX::ScrollRectExtensions::ResetToTop(*scroll);
}

// The popup's root, filling its parent, hidden until shown.
template <class Popup>
Popup* Root(eng::SceneObject* parent, const char* name) {
  // The popup component sits on the root object itself, so the popup's GetSceneObject() is the
  // root: switching that one object shows or hides the whole tree, and CreateDefault hangs its
  // widgets under it.
  eng::SceneObject* root =
      UiBuilder::Panel(parent, name);  // its image takes the clicks on the popup
  Popup* popup = root->AddComponent<Popup>();
  root->SetActive(false);
  return popup;
}

}  // namespace popups_zvm_user_data_rights_detail

namespace pd = popups_zvm_user_data_rights_detail;

void Popup_ZVM_User_Data_Rights_Base::ShowPopup() {
  GetSceneObject()->SetActive(true);
}
void Popup_ZVM_User_Data_Rights_Base::HidePopup() {
  GetSceneObject()->SetActive(false);
}
// Reads the flag that ShowPopup and HidePopup set on the popup's own object; it does not tell
// whether a parent is hidden.
bool Popup_ZVM_User_Data_Rights_Base::IsShowing() const {
  return GetSceneObject()->ActiveSelf();
}

void Popup_ZVM_User_Data_Rights_Base::OnPointerClick(eng::PointerEventData& data) {
  // Legal text can be scrolled beyond the visible area, so a click outside the viewport is dropped
  // before links are looked up; otherwise a link that is scrolled out of sight could still react.
  // A popup without a viewport, such as the revoked notice, skips this test and has its links
  // looked up directly.
  if (scrollViewportArea && !eng::RectUtility::RectangleContainsScreenPoint(
                                *scrollViewportArea, data.position, nullptr)) {
    return;
  }
  if (!linkText) return;
  const std::string link =
      eng::TextUtility::FindIntersectingLink(*linkText, data.position, nullptr);
  // An empty id means no link was hit. OnLink is overridden by the CCPA notice, which handles its
  // opt-out link before the shared ones.
  if (!link.empty()) OnLink(link);
}

// An id that matches neither constant is ignored, so a new link in the texts needs a branch here
// or in an override.
void Popup_ZVM_User_Data_Rights_Base::OnLink(const std::string& linkId) {
  if (linkId == TEXT_LINK_TOS) OnTermsOfServiceClicked();
  if (linkId == TEXT_LINK_PP) OnPrivacyPolicyClicked();
}

// The page opens through a static call, so no manager instance is needed, and the popup stays open
// with the player's choice still pending.
void Popup_ZVM_User_Data_Rights_Base::OnTermsOfServiceClicked() {
  KVX::UserDataRights::KVXUserDataRightsManager::ShowTermsOfService();
}

void Popup_ZVM_User_Data_Rights_Base::OnPrivacyPolicyClicked() {
  KVX::UserDataRights::KVXUserDataRightsManager::ShowPrivacyPolicy();
}

void Popup_ZVM_User_Data_Rights_Base::Wire(const eng::ObjPtr<eng::Button>& button, Action action) {
  // Old listeners are removed first, so calling Init again replaces the handler rather than adding
  // a second one that would run the action twice per click. This also drops listeners added
  // elsewhere. A missing button is skipped, which lets a layout leave one out.
  if (!button) return;
  button->OnClick().RemoveAllListeners();
  button->OnClick().AddListener([action = std::move(action)] {
    if (action) action();
  });
}

// GDPR notice.

Popup_ZVM_User_Data_Rights_GDPR_Consent* Popup_ZVM_User_Data_Rights_GDPR_Consent::CreateDefault(
    eng::SceneObject* parent, const char* name) {
  auto* popup = pd::Root<Popup_ZVM_User_Data_Rights_GDPR_Consent>(parent, name);
  eng::SceneObject* root = popup->GetSceneObject();
  popup->popupHeader = UiBuilder::Text(root, "Header", {0, 600}, {900, 120});
  eng::SceneObject* legal = pd::LegalInfo(root, popup->gdprBody);
  popup->gdprScrollRectLegalInfo = legal;
  popup->scrollViewportArea = legal->GetComponent<eng::LayoutRect>();
  popup->linkText = popup->gdprBody;
  popup->consentApprovedButton = UiBuilder::Button(root, "Accept", {200, -500}, {350, 130});
  popup->consentRevokedButton = UiBuilder::Button(root, "Decline", {-200, -500}, {350, 130});
  // The legal area stays hidden until Init switches it on and fills in the text.
  legal->SetActive(false);
  return popup;
}

void Popup_ZVM_User_Data_Rights_GDPR_Consent::Init(const std::string& appName,
                                                   Action consentApproved, Action consentRevoked) {
  consentApprovedAction = std::move(consentApproved);
  consentRevokedAction = std::move(consentRevoked);
  // The listeners hold an object handle instead of a bare this and test it at click time, so a
  // click that arrives after the popup is gone does nothing.
  const eng::ObjPtr<Popup_ZVM_User_Data_Rights_GDPR_Consent> self(this);
  Wire(consentApprovedButton, [self] {
    if (self) self->OnAcceptClicked();
  });
  Wire(consentRevokedButton, [self] {
    if (self) self->OnDeclineClicked();
  });
  if (popupHeader) popupHeader->SetText(pd::English("ZVM_GDPR_CONSENT_TITLE"));
  if (gdprScrollRectLegalInfo) gdprScrollRectLegalInfo->SetActive(true);
  if (gdprBody) gdprBody->SetText(pd::WithName(pd::English("ZVM_GDPR_CONSENT_BODY"), appName));
}

void Popup_ZVM_User_Data_Rights_GDPR_Consent::OnAcceptClicked() {
  // The action is copied to a local before it runs, because it may destroy this popup or call Init
  // again, and either would destroy the stored function while it is still executing. The other
  // click handlers that run a stored action copy it for the same reason. An empty action makes the
  // click do nothing.
  const Action action = consentApprovedAction;
  if (action) action();
}

void Popup_ZVM_User_Data_Rights_GDPR_Consent::OnDeclineClicked() {
  const Action action = consentRevokedAction;
  if (action) action();
}

// Revoked notice.

Popup_ZVM_User_Data_Rights_Consent_Revoked*
Popup_ZVM_User_Data_Rights_Consent_Revoked::CreateDefault(eng::SceneObject* parent,
                                                          const char* name) {
  auto* popup = pd::Root<Popup_ZVM_User_Data_Rights_Consent_Revoked>(parent, name);
  eng::SceneObject* root = popup->GetSceneObject();
  popup->headerText = UiBuilder::Text(root, "Header", {0, 500}, {900, 120});
  popup->bodyText = UiBuilder::Text(root, "Body", {0, 100}, {900, 600});
  popup->linkText = popup->bodyText;
  popup->goBackButton = UiBuilder::Button(root, "GoBack", {0, -500}, {400, 130});
  return popup;
}

void Popup_ZVM_User_Data_Rights_Consent_Revoked::Init(Action goBack, bool gdprFlow) {
  goBackAction = std::move(goBack);
  consentFlowForGDPR = gdprFlow;
  const eng::ObjPtr<Popup_ZVM_User_Data_Rights_Consent_Revoked> self(this);
  Wire(goBackButton, [self] {
    if (self) self->OnGoBackClicked();
  });
  // The designation is read once, here, so if it changes later the texts stay as they are until
  // Init runs again. Every value other than GDPR gets the CCPA wording.
  const bool gdpr =
      KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance()
          .currentUserDataRightsDesignation == KVX::UserDataRights::UserDataRightsDesignation::GDPR;
  if (headerText)
    headerText->SetText(
        pd::English(gdpr ? "ZVM_GDPR_CONSENT_TITLE" : "ZVM_CCPA_CONSENT_REVOKED_TITLE"));
  if (bodyText)
    bodyText->SetText(
        pd::English(gdpr ? "ZVM_GDPR_CONSENT_REVOKED_BODY" : "ZVM_CCPA_CONSENT_REVOKED_BODY"));
}

void Popup_ZVM_User_Data_Rights_Consent_Revoked::OnGoBackClicked() {
  const Action action = goBackAction;
  if (action) action();
}

// Non-GDPR notice.

Popup_ZVM_User_Data_Rights_CCPA_Consent* Popup_ZVM_User_Data_Rights_CCPA_Consent::CreateDefault(
    eng::SceneObject* parent, const char* name) {
  auto* popup = pd::Root<Popup_ZVM_User_Data_Rights_CCPA_Consent>(parent, name);
  eng::SceneObject* root = popup->GetSceneObject();
  popup->ccpaBackground =
      UiBuilder::Node(root, "Background", {0, 0}, {1080, 1920})->AddComponent<eng::RawImage>();
  popup->ccpaSimpleBodyTextContainer = UiBuilder::Node(root, "SimpleBody", {0, 100}, {900, 800});
  eng::SceneObject* legal = pd::LegalInfo(root, popup->ccpaScrollViewText);
  popup->ccpaScrollRectLegalInfo = legal;
  popup->scrollViewportArea = legal->GetComponent<eng::LayoutRect>();
  popup->linkText = popup->ccpaScrollViewText;
  popup->termsOfServiceButton = UiBuilder::Button(root, "TermsOfService", {-250, -350}, {300, 90});
  popup->privacyPolicyButton = UiBuilder::Button(root, "PrivacyPolicy", {250, -350}, {300, 90});
  popup->consentApprovedButton = UiBuilder::Button(root, "Accept", {0, -500}, {400, 130});
  return popup;
}

void Popup_ZVM_User_Data_Rights_CCPA_Consent::Init(const std::string& appName,
                                                   Action consentApproved, Action optOut,
                                                   std::shared_ptr<eng::Texture2D> background) {
  // The texture is set even when the caller passes none, so a null background clears the earlier
  // one; the opt-out popup's Init keeps it instead.
  if (eng::RawImage* image = ccpaBackground.Get()) image->SetTexture(std::move(background));
  consentApprovedAction = std::move(consentApproved);
  ccpaOptOutAction = std::move(optOut);
  const eng::ObjPtr<Popup_ZVM_User_Data_Rights_CCPA_Consent> self(this);
  Wire(termsOfServiceButton, [self] {
    if (self) self->OnTermsOfServiceClicked();
  });
  Wire(privacyPolicyButton, [self] {
    if (self) self->OnPrivacyPolicyClicked();
  });
  // Both buttons are wired but hidden; the terms and privacy links in the body text reach the same
  // two handlers through OnLink.
  if (termsOfServiceButton) termsOfServiceButton->GetSceneObject()->SetActive(false);
  if (privacyPolicyButton) privacyPolicyButton->GetSceneObject()->SetActive(false);
  Wire(consentApprovedButton, [self] {
    if (self) self->OnAcceptClicked();
  });
  if (ccpaScrollRectLegalInfo) ccpaScrollRectLegalInfo->SetActive(true);
  // The simple container and the scrolling area are alternatives at the same position and size, so
  // one is switched off as the other is switched on.
  if (ccpaSimpleBodyTextContainer) ccpaSimpleBodyTextContainer->SetActive(false);
  if (ccpaScrollViewText)
    ccpaScrollViewText->SetText(
        pd::WithName(pd::Translated("ZVM_CCPA_NEW_DISCLOSURE_BODY_B"), appName));
}

void Popup_ZVM_User_Data_Rights_CCPA_Consent::OnAcceptClicked() {
  const Action action = consentApprovedAction;
  if (action) action();
}

void Popup_ZVM_User_Data_Rights_GDPR_Consent::ShowPopup() {
  // The base call activates the root before the scroll position is reset. Keep it in any override,
  // since it is what makes the popup visible.
  Popup_ZVM_User_Data_Rights_Base::ShowPopup();
  pd::ScrollToTop(gdprScrollRectLegalInfo);
}

void Popup_ZVM_User_Data_Rights_CCPA_Consent::ShowPopup() {
  Popup_ZVM_User_Data_Rights_Base::ShowPopup();
  pd::ScrollToTop(ccpaScrollRectLegalInfo);
}

void Popup_ZVM_User_Data_Rights_Opt_Out::ShowPopup() {
  Popup_ZVM_User_Data_Rights_Base::ShowPopup();
  pd::ScrollToTop(scrollRectLegalInfo);
}

// Reached from the text link handled in OnLink; CreateDefault makes no button for opting out.
void Popup_ZVM_User_Data_Rights_CCPA_Consent::OnCCPAOptOutClicked() {
  const Action action = ccpaOptOutAction;
  if (action) action();
}

void Popup_ZVM_User_Data_Rights_CCPA_Consent::OnLink(const std::string& linkId) {
  // The opt-out link is handled completely here; other ids go on to the base, so the terms and
  // privacy links keep working.
  if (linkId == TEXT_LINK_CCPA) {
    OnCCPAOptOutClicked();
    return;
  }
  Popup_ZVM_User_Data_Rights_Base::OnLink(linkId);
}

// Opt-out choice.

Popup_ZVM_User_Data_Rights_Opt_Out* Popup_ZVM_User_Data_Rights_Opt_Out::CreateDefault(
    eng::SceneObject* parent, const char* name) {
  auto* popup = pd::Root<Popup_ZVM_User_Data_Rights_Opt_Out>(parent, name);
  eng::SceneObject* root = popup->GetSceneObject();
  popup->ccpaBackground =
      UiBuilder::Node(root, "Background", {0, 0}, {1080, 1920})->AddComponent<eng::RawImage>();
  eng::SceneObject* legal = pd::LegalInfo(root, popup->ccpaBody);
  popup->scrollRectLegalInfo = legal;
  popup->scrollViewportArea = legal->GetComponent<eng::LayoutRect>();
  popup->linkText = popup->ccpaBody;
  popup->goBackButton = UiBuilder::Button(root, "GoBack", {-200, -500}, {350, 130});
  popup->acceptButton = UiBuilder::Button(root, "Accept", {200, -500}, {350, 130});
  return popup;
}

void Popup_ZVM_User_Data_Rights_Opt_Out::Init(Action goBack, Action accept,
                                              std::shared_ptr<eng::Texture2D> background) {
  // The texture is replaced only when a new one is given, so passing null leaves the present
  // background in place.
  if (eng::RawImage* image = ccpaBackground.Get(); image && background)
    image->SetTexture(std::move(background));
  goBackAction = std::move(goBack);
  acceptAction = std::move(accept);
  const eng::ObjPtr<Popup_ZVM_User_Data_Rights_Opt_Out> self(this);
  Wire(goBackButton, [self] {
    if (self) self->OnGoBackClicked();
  });
  Wire(acceptButton, [self] {
    if (self) self->OnAcceptClicked();
  });
}

void Popup_ZVM_User_Data_Rights_Opt_Out::OnGoBackClicked() {
  const Action action = goBackAction;
  if (action) action();
}

void Popup_ZVM_User_Data_Rights_Opt_Out::OnAcceptClicked() {
  const Action action = acceptAction;
  if (action) action();
}

}  // namespace ZVM::UserDataRights
