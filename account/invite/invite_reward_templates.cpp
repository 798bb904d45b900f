/*
 * Builds the reward popup as one tree: a root panel with the popup component, a title, two role
 * texts, an amount row and two buttons. The component goes onto the root first, because the later
 * steps store their objects in its fields or bind its methods to the buttons. The finished root
 * has no parent and is returned to the caller.
 */
#include "account/invite/invite_reward_templates.h"

#include "account/invite/popup_ui_invite_reward.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Account::Templates {

using eng::UiBuilder;
using UI::Templates::CaptionedButton;
using UI::Templates::FixedText;

eng::SceneObject* InviteRewardPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, InviteRewardPopupName);
  auto* popup = root->AddComponent<Popup_UI_Invite_Reward>();
  FixedText(root, "Text_Title", {0, 420}, {700, 100}, "Invitation reward");
  // Both role texts share one position and size, so they are meant to be shown one at a time;
  // OnEnter picks one by the "IsInviter" parameter.
  popup->_inviterText =
      FixedText(root, "Text_Inviter", {0, 280}, {760, 120}, "A friend joined with your code!")
          ->GetSceneObject();
  popup->_inviteeText = FixedText(root, "Text_Invitee", {0, 280}, {760, 120},
                                  "Welcome! Here is your invitation gift.")
                            ->GetSceneObject();
  eng::SceneObject* object = UiBuilder::Node(root, "Amount", {0, 100}, {400, 100});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-150, 0}, {80, 80});
  amount->Text = UiBuilder::Text(object, "Text", {40, 0}, {300, 100});
  // Without this reference OnEnter leaves the amount unset.
  popup->_uiCurrencyAmount = amount;
  CaptionedButton(root, "Button_Invite_Reward_Claim", {0, -120}, {500, 110}, "Claim", popup,
                  &Popup_UI_Invite_Reward::OnClickClaim);
  CaptionedButton(root, "Button_Invite_Reward_Give_Up", {0, -260}, {500, 100}, "Not now", popup,
                  &Popup_UI_Invite_Reward::OnClickGiveUp);
  return root;
}

}  // namespace Corvel::Account::Templates
