// The two popups of the legal texts: one text with its title in a scroll view that opens at
// the top each time, and the consent notice for the terms of use and the privacy policy,
// worded for a first consent or for an update, whose in-text links open the two documents.
#pragma once

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class ScrollView;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Component {
enum class eTextLinkType : int32_t;
}

namespace Corvel::UI {

// Parameters "TitleLocalizeKey" (a localization key) and "ContentText" (the text).
class Popup_UI_Common_Terms : public UIKit::UICorvelPopup {
 public:
  UIText TitleText;
  UIText ContentText;
  eng::ObjPtr<eng::ScrollView> ScrollView;

  void OnEnter() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Parameters "FirstOpen", "TermsOfUse", "PrivacyPolicy" (bools; missing counts as false). Its
// result is true only when the player agreed; closed any other way it is false.
class Popup_UI_Common_Terms_Agree : public UIKit::UICorvelPopupT<bool> {
 public:
  UIText TitleText;
  eng::ObjPtr<eng::SceneObject> TermsOfUse;
  eng::ObjPtr<eng::SceneObject> PrivacyPolicy;

  // The analytics event "Terms_Policy", the title, the parts, the link callback.
  void OnEnter() override;
  void OnExit() override;
  // The agree button: the result becomes true and the notice closes.
  void OnClicked_Agree();
  // The privacy policy or the terms page; other links are ignored.
  void OnTextLink(::Corvel::UI::Component::eTextLinkType type);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool Flag(const char* key) const { return GetParam<bool>(key); }
};

}  // namespace Corvel::UI
