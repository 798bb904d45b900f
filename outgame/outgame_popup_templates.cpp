/*
 * Builds the object trees of three popups in code: a panel as root, the popup component on it,
 * then labels and buttons whose pointers are stored in the component's fields. Those fields are
 * how the popup reaches its widgets later, so a widget left unassigned stays unknown to it. Texts
 * that do not change go through FixedText and are not stored.
 */
#include "outgame/outgame_popup_templates.h"

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "outgame/popup_ui_fan_page_bonus.h"
#include "outgame/replay_popups.h"
#include "ui/kit/popups/common_popup_templates.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Outgame::Templates {

using eng::UiBuilder;
using UI::Popup::Popup_UI_Common_Replay;
using UI::Popup::Popup_UI_Common_Winners_Tip;
using UI::Templates::BoundButton;
using UI::Templates::FixedText;

eng::SceneObject* ReplayPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, ReplayPopupName);
  // The component is added before the widgets because the fields filled below and the two button
  // bindings need it.
  auto* popup = root->AddComponent<Popup_UI_Common_Replay>();
  popup->Title = UiBuilder::Text(root, "Text_Title", {0, 420}, {700, 100});
  popup->Text = UiBuilder::Text(root, "Text_Message", {0, 280}, {760, 140});
  popup->ScoreText = UiBuilder::Text(root, "Text_Score_Caption", {0, 140}, {400, 80});
  popup->Score = UiBuilder::Text(root, "Text_Score", {0, 60}, {400, 90});
  popup->BottomText = UiBuilder::Text(root, "Text_Bottom", {0, -60}, {760, 100});
  // The button is kept in a local because its caption is created as its child.
  eng::Button* replay = BoundButton(root, "Button_Replay", {0, -220}, {500, 110}, popup,
                                    &Popup_UI_Common_Replay::OnClickReplay);
  // The caption sits at the button's own centre with the same 500 by 110 size, so it covers the
  // whole button.
  popup->ButtonTitle = UiBuilder::Text(replay->GetSceneObject(), "Text", {0, 0}, {500, 110});
  BoundButton(root, "Button_Close", {320, 500}, {110, 110}, popup,
              &Popup_UI_Common_Replay::OnClickClose);
  return root;
}

eng::SceneObject* WinnersTipPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, WinnersTipPopupName);
  auto* popup = root->AddComponent<Popup_UI_Common_Winners_Tip>();
  FixedText(root, "Text_Title", {0, 420}, {700, 100}, "Winner's tip");
  eng::SceneObject* avatar = UiBuilder::Node(root, "Avatar", {0, 260}, {180, 180});
  avatar->AddComponent<eng::Image>();
  // The avatar shares its node with the image added just before it. The field is set here because
  // the next line styles the avatar through it.
  popup->Avatar = avatar->AddComponent<Account::UIAvatar>();
  UI::Templates::AvatarLooks(popup->Avatar.Get());
  popup->NicknameText = UiBuilder::Text(root, "Text_Nickname", {0, 130}, {600, 80});
  popup->TipText = UiBuilder::Text(root, "Text_Tip", {0, -20}, {760, 200});
  popup->SubText = UiBuilder::Text(root, "Text_Sub", {0, -180}, {760, 100});
  UI::Templates::CloseButton(root, popup, {320, 500});
  return root;
}

eng::SceneObject* FanPageBonusPopup() {
  // GiftPopup has already put the popup component on the root, so it is fetched here with
  // GetComponent; adding it as the other two builders do would give the root a second one.
  eng::SceneObject* root = UI::Templates::GiftPopup<Popup_UI_Fan_Page_Bonus>(FanPageBonusPopupName);
  auto* popup = root->GetComponent<Popup_UI_Fan_Page_Bonus>();
  FixedText(root, "Text_Title", {0, 500}, {700, 100}, "Fan page bonus");
  // The popup binds its own press to the button.
  popup->CollectButton = UiBuilder::Button(root, "Button_Fan_Page_Collect", {0, -480}, {500, 110});
  // The label hangs below the button just stored in CollectButton, so that assignment has to come
  // first.
  FixedText(popup->CollectButton->GetSceneObject(), "Text", {0, 0}, {500, 110}, "Collect");
  return root;
}

}  // namespace Corvel::Outgame::Templates
