/*
 * Builds the object trees of the invite and fan page popups in code and returns each root, created
 * with no parent, to the caller. Each builder adds the popup component to the root first, because
 * the buttons made afterwards are bound to it. The invite builder also stores the widgets that
 * change at run time in the component's fields, while fixed captions are created and not kept.
 */
#include "account/ui/invite_popup_templates.h"

#include <string>
#include <tuple>

#include "account/login/process/login_ports.h"
#include "account/ui/popup_ui_invite.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UI::Templates {

using ::Corvel::Account::Popup_UI_Invite;
using eng::UiBuilder;

eng::SceneObject* InvitePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, InvitePopupName);
  auto* popup = root->AddComponent<Popup_UI_Invite>();
  FixedText(root, "Text_Title", {0, 600}, {700, 100}, "Invite friends");
  FixedText(root, "Text_Desc", {0, 480}, {760, 120},
            "Share your code. When a friend signs up with it, you both get:");
  for (int i = 0; i < 2; ++i) {
    // The two amounts sit evenly about the centre: i = 0 gives x = -180 and i = 1 gives 180. With
    // a width of 320 that leaves a gap of 40.
    eng::SceneObject* object =
        UiBuilder::Node(root, "Amount" + std::to_string(i + 1), {(i - 0.5f) * 360, 340}, {320, 90});
    auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
    amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-120, 0}, {80, 80});
    amount->Text = UiBuilder::Text(object, "Text", {40, 0}, {240, 90});
    // The order of insertion fixes the indices: entry 0 is Amount1 on the left, entry 1 is Amount2
    // on the right.
    popup->_uiCurrencyAmounts.emplace_back(amount);
  }
  FixedText(root, "Text_Code_Caption", {0, 200}, {600, 70}, "Your code");
  popup->_textInviteCode =
      UIText(UiBuilder::Text(root, "Text_Invite_Code", {-80, 110}, {440, 100}));
  CaptionedButton(root, "Button_Invite_Copy", {240, 110}, {200, 100}, "Copy", popup,
                  &Popup_UI_Invite::OnClicked_Copy);
  popup->_copiedText =
      FixedText(root, "Text_Copied", {0, 20}, {400, 60}, "Copied")->GetSceneObject();
  // Same place, size and caption as Text_Copied, so the two overlap exactly. This one is kept as a
  // text, the other as its scene object.
  popup->_copiedTextEffect =
      UIText(FixedText(root, "Text_Copied_Effect", {0, 20}, {400, 60}, "Copied"));
  popup->_textMaxInviteCountDescription =
      UIText(UiBuilder::Text(root, "Text_Invite_Limit", {0, -80}, {700, 80}));
  CaptionedButton(root, "Button_Invite_Share", {0, -230}, {500, 110}, "Share", popup,
                  &Popup_UI_Invite::OnClicked_Invite);
  CaptionedButton(root, "Button_Invite_Messenger", {0, -360}, {500, 110}, "Send by messenger",
                  popup, &Popup_UI_Invite::OnClicked_InviteFB);
  BoundButton(root, "Button_Close", {420, 620}, {110, 110}, popup, &Popup_UI_Invite::OnClickClose);
  return root;
}

eng::SceneObject* FanPagePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, FanPagePopupName);
  auto* popup = root->AddComponent<UIKit::UICorvelPopup>();
  FixedText(root, "Text_Title", {0, 400}, {700, 100}, "Our fan page");
  FixedText(root, "Text_Desc", {0, 150}, {760, 300},
            "Follow our fan page for news, events and a gift from time to time.");
  // Each page's address is the server's, under its key in the external links.
  for (const auto& [name, key, caption, at] :
       {std::tuple{"Button_Fan_Page_Facebook", "facebook", "Facebook", eng::Vector2{0, -120}},
        std::tuple{"Button_Fan_Page_Instagram", "instagram", "Instagram", eng::Vector2{0, -260}}}) {
    // The handler outlives this loop pass, so it captures its own copy of the key by value. The
    // key is handed to OpenExternalLink at the tap, and the popup argument is ignored, so the
    // handler itself does not close the popup.
    const std::string linkKey = key;
    CaptionedButton(root, name, at, {500, 110}, caption, popup, [linkKey](UIKit::UICorvelPopup&) {
      Corvel::Account::LoginPorts::OpenExternalLink(linkKey);
    });
  }
  RemovingCloseButton(root, popup, {320, 480});
  return root;
}

}  // namespace Corvel::UI::Templates
