/*
 * Runs two popups: one shows a titled text passed in by its opener, the other asks the player to
 * agree to the terms and yields true once Agree is tapped. The agreement popup listens for text
 * links only between OnEnter and OnExit and opens the matching document through the login ports.
 */
#include "account/ui/terms_popups.h"

#include <string>

#include "account/login/process/login_ports.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/scroll_view.h"
#include "services/plugins_provider.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

void Popup_UI_Common_Terms::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  std::string title;
  // A missing parameter leaves the label as it was.
  if (TryGetParam("TitleLocalizeKey", title)) TitleText.SetLocalizeKey(title);
  std::string content;
  if (TryGetParam("ContentText", content)) ContentText.SetText(content);
  // Set after the text, so the position applies to the new content.
  if (eng::ScrollView* scroll = ScrollView.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void Popup_UI_Common_Terms::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  TitleText.Remap(remap);
  ContentText.Remap(remap);
  remap.Remap(ScrollView);
}

void Popup_UI_Common_Terms_Agree::OnEnter() {
  UIKit::UICorvelPopupT<bool>::OnEnter();
  Plugins::PluginsProvider::Instance()->AddEvent("Terms_Policy", "", "");
  TitleText.SetLocalizeKey(Flag("FirstOpen") ? "accept_popup_title" : "accept_popup_update_title");
  // The two sections are switched independently, so the popup can ask for one document or for
  // both.
  if (eng::SceneObject* part = TermsOfUse.Get()) part->SetActive(Flag("TermsOfUse"));
  if (eng::SceneObject* part = PrivacyPolicy.Get()) part->SetActive(Flag("PrivacyPolicy"));
  // Removed first, so that a second entry leaves one subscription.
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Terms_Agree::OnTextLink));
  AddTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Terms_Agree::OnTextLink));
}

void Popup_UI_Common_Terms_Agree::OnExit() {
  // Removal works through a freshly bound delegate, so it relies on two bindings of the same
  // object and method comparing equal.
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Terms_Agree::OnTextLink));
  UIKit::UICorvelPopupT<bool>::OnExit();
}

void Popup_UI_Common_Terms_Agree::OnClicked_Agree() {
  // The result is stored before Remove, so it is already in place when the popup goes.
  SetResult(true);
  Remove();
}

void Popup_UI_Common_Terms_Agree::OnTextLink(::Corvel::UI::Component::eTextLinkType type) {
  switch (type) {
    case ::Corvel::UI::Component::eTextLinkType::OpenPrivacyPolicy:
      ::Corvel::Account::LoginPorts::OpenTermsPPPopup();
      break;
    case ::Corvel::UI::Component::eTextLinkType::OpenTermsAndConditions:
      ::Corvel::Account::LoginPorts::OpenTermsTOUPopup();
      break;
    // Other link types are ignored here.
    default:
      break;
  }
}

void Popup_UI_Common_Terms_Agree::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopupT<bool>::RemapReferences(remap);
  TitleText.Remap(remap);
  remap.Remap(TermsOfUse);
  remap.Remap(PrivacyPolicy);
}

}  // namespace Corvel::UI
