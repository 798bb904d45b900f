/*
 * Builds in code the object trees of the league popups and of the reward list's row, adding each
 * popup component and wiring its fields to the children it later shows, fills or hides. Each
 * builder returns a root without a parent, leaving its placement to the caller. The reward and
 * free-roll popups share one filling function, which must run before the free-roll parts that hang
 * below its buttons. Texts that change at run time are kept in the popup's fields, while captions
 * that never change are just placed.
 */
#include "tournaments/league_popups/league_popup_templates.h"

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "tournaments/league_popups/friend_room_popups.h"
#include "tournaments/league_popups/popup_ui_league_reward.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/text_ui_currency.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

// Each amount label sits below its own currency root, so hiding the gem, cash or exp root hides
// the amount with it.
eng::SceneObject* RewardRow() {
  eng::SceneObject* root = eng::SceneObject::Create(RewardRowName);
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 80});
  auto* unit = root->AddComponent<Unit_UI_League_Reward>();
  unit->_textRank = UiBuilder::Child<eng::Label>(root, "Rank", {0, 0}, {200, 60});
  unit->_gemRoot = UiBuilder::Child<eng::LayoutRect>(root, "Gem", {0, 0}, {200, 60});
  unit->_cashRoot = UiBuilder::Child<eng::LayoutRect>(root, "Cash", {0, 0}, {200, 60});
  unit->_expRoot = UiBuilder::Child<eng::LayoutRect>(root, "Exp", {0, 0}, {200, 60});
  unit->_textGem =
      UiBuilder::Child<eng::Label>(unit->_gemRoot->GetSceneObject(), "GemText", {0, 0}, {200, 60});
  unit->_textCash = UiBuilder::Child<eng::Label>(unit->_cashRoot->GetSceneObject(), "CashText",
                                                 {0, 0}, {200, 60});
  unit->_textExp =
      UiBuilder::Child<eng::Label>(unit->_expRoot->GetSceneObject(), "ExpText", {0, 0}, {200, 60});
  return root;
}

// Fills the parts common to both reward popups. p must already be a component of root, and its
// fields are overwritten without a check. The free-roll popup passes itself here as its base type
// and adds its own parts afterwards.
void FillRewardPopup(eng::SceneObject* root, Popup_UI_League_Reward* p,
                     const std::string& rowGuid) {
  eng::SceneObject* scroll = UiBuilder::Node(root, "Scroll", {0, 0}, {200, 60});
  // Node is given the common 200 by 60 size, and the scroll area is then enlarged to 400 by 300.
  scroll->GetComponent<eng::LayoutRect>()->SetSizeDelta({400, 300});
  auto* view = scroll->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = UiBuilder::Node(scroll, "Content", {0, 0}, {200, 60});
  // The content node is a child of the scroll node and must be set as the view's content, since
  // being a child alone doesn't tell the view which rect to move.
  view->SetContent(content->GetComponent<eng::LayoutRect>());
  p->_scroll = view;
  // Only the row's identifier is kept here; no row is created while the template is built.
  p->_guidRewardUnit = rowGuid;
  p->_capacity2PRoot = UiBuilder::Node(root, "TwoPlayers", {0, 0}, {200, 60});
  p->_capacityMultiPlayerRoot =
      UiBuilder::Child<eng::LayoutRect>(root, "MultiPlayers", {0, 0}, {200, 60});
  // The capacity text hangs below the multi-player root, so switching to the two-player mark hides
  // the number too.
  p->_textCapacity = UiBuilder::Child<eng::Label>(p->_capacityMultiPlayerRoot->GetSceneObject(),
                                                  "Capacity", {0, 0}, {200, 60});
  // The fee with its currency's icon beside it, or the free-entry text in their place.
  eng::SceneObject* fee = UiBuilder::Node(root, "EntryFee", {0, 0}, {200, 60});
  // The label goes on before the currency component, so the object already has a text to show when
  // that component is added.
  fee->AddComponent<eng::Label>();
  p->_entryFeeText = fee->AddComponent<UIKit::Text_UI_Currency>();
  p->_entryFeeIconRoot = UiBuilder::Node(root, "EntryFeeIcon", {0, 0}, {60, 60});
  p->_entryFeeIconRoot->AddComponent<eng::Image>();
  p->_entryFeeFreeText = UiBuilder::Child<eng::Label>(root, "FeeFree", {0, 0}, {200, 60});
  p->_entryFeeSaleRoot = UiBuilder::Node(root, "Sale", {0, 0}, {200, 60});
  p->_textEntryFeeSaleTag =
      UiBuilder::Child<eng::Label>(p->_entryFeeSaleRoot.Get(), "SaleTag", {0, 0}, {200, 60});
  // Cash, gem and free entry each get a root that holds its play text, button and timer. Showing
  // one root and hiding the others therefore swaps the whole set at once.
  p->_enterButtonCash = UiBuilder::Node(root, "EnterCash", {0, 0}, {200, 60});
  p->_enterButtonGem = UiBuilder::Node(root, "EnterGem", {0, 0}, {200, 60});
  p->_enterButtonFree = UiBuilder::Node(root, "EnterFree", {0, 0}, {200, 60});
  p->_enterButtonCashPlayText =
      UiBuilder::Child<eng::Label>(p->_enterButtonCash.Get(), "CashPlay", {0, 0}, {200, 60});
  p->_enterButtonGemPlayText =
      UiBuilder::Child<eng::Label>(p->_enterButtonGem.Get(), "GemPlay", {0, 0}, {200, 60});
  p->_enterButtonFreePlayText =
      UiBuilder::Child<eng::Label>(p->_enterButtonFree.Get(), "FreePlay", {0, 0}, {200, 60});
  p->_cashButton = UiBuilder::Child<eng::Button>(p->_enterButtonCash.Get(), "Button_Enter_Cash",
                                                 {0, 0}, {200, 60});
  p->_cashTimer = UiBuilder::Child<Component_Corvel_Timer>(p->_enterButtonCash.Get(), "CashTimer",
                                                           {0, 0}, {200, 60});
  p->_gemButton = UiBuilder::Child<eng::Button>(p->_enterButtonGem.Get(), "Button_Enter_Gem",
                                                {0, 0}, {200, 60});
  p->_gemTimer = UiBuilder::Child<Component_Corvel_Timer>(p->_enterButtonGem.Get(), "GemTimer",
                                                          {0, 0}, {200, 60});
  p->_freeButton = UiBuilder::Child<eng::Button>(p->_enterButtonFree.Get(), "Button_Enter_Free",
                                                 {0, 0}, {200, 60});
  p->_freeTimer = UiBuilder::Child<Component_Corvel_Timer>(p->_enterButtonFree.Get(), "FreeTimer",
                                                           {0, 0}, {200, 60});
  p->_adsPlayRoot = UiBuilder::Node(root, "AdsPlay", {0, 0}, {200, 60});
  p->_adsPlayIcon = UiBuilder::Node(root, "AdsIcon", {0, 0}, {200, 60});
  // The VIP mark of a free entry the player's rank grants.
  p->_vipBenefitRoot = UiBuilder::Node(root, "VipBenefit", {0, 0}, {200, 60});
  // The pending marks are children of the popup root, not of the enter buttons, so they can stay
  // visible while the button they stand for is hidden.
  p->GemPendingButtonRoot = UiBuilder::Node(root, "GemPending", {0, 0}, {200, 60});
  p->CashPendingButtonRoot = UiBuilder::Node(root, "CashPending", {0, 0}, {200, 60});
}

eng::SceneObject* RewardPopup(const std::string& rowGuid) {
  eng::SceneObject* root = eng::SceneObject::Create(RewardPopupName);
  root->AddComponent<eng::LayoutRect>();
  FillRewardPopup(root, root->AddComponent<Popup_UI_League_Reward>(), rowGuid);
  return root;
}

// Builds the reward popup's parts on a panel and adds a title, a player count and three more
// timers.
eng::SceneObject* FreeRollPopup(const std::string& rowGuid) {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, FreeRollPopupName);
  auto* popup = root->AddComponent<Popup_UI_League_Free_Roll_Reward>();
  FillRewardPopup(root, popup, rowGuid);
  FixedText(root, "Text_Title", {0, 560}, {700, 100}, "Free roll");
  popup->_PlayerText = UiBuilder::Text(root, "Text_Players", {0, 400}, {600, 80});
  // These timers hang below the enter roots made by FillRewardPopup, so that call has to come
  // first. They are separate from the CashTimer, GemTimer and FreeTimer objects already under the
  // same roots, and each shows only with its root.
  popup->_enterButtonCashTimer = UiBuilder::Child<Component_Corvel_Timer>(
      popup->_enterButtonCash.Get(), "FreeRollTimer", {0, 0}, {200, 60});
  popup->_enterButtonGemTimer = UiBuilder::Child<Component_Corvel_Timer>(
      popup->_enterButtonGem.Get(), "FreeRollTimer", {0, 0}, {200, 60});
  popup->_enterButtonFreeTimer = UiBuilder::Child<Component_Corvel_Timer>(
      popup->_enterButtonFree.Get(), "FreeRollTimer", {0, 0}, {200, 60});
  CloseButton(root, popup);
  return root;
}

// Builds one rules popup for both friend battles and practice. It carries the text keys of both,
// so the rule type passed on opening can decide which pair is used.
eng::SceneObject* RulesPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RulesPopupName);
  auto* popup = root->AddComponent<Popup_UI_League_Rules>();
  FixedText(root, "Text_Title", {0, 560}, {700, 100}, "Rules");
  popup->textMainText = UiBuilder::Text(root, "Text_Main", {0, 150}, {760, 600});
  popup->textSubText = UiBuilder::Text(root, "Text_Sub", {0, -250}, {760, 120});
  popup->friendsBattleRuleKey = FriendsRuleKey;
  popup->practiceRuleKey = PracticeRuleKey;
  popup->friendsBattleSubTextKey = FriendsRuleSubKey;
  popup->practiceSubTextKey = PracticeRuleSubKey;
  // OK goes through the same handler as the back button, so both ways of closing behave alike. The
  // lambda drops the result, which a button has no use for.
  CaptionedButton(root, "Button_Rules_OK", {0, -450}, {400, 110}, "OK", popup,
                  [](Popup_UI_League_Rules& live) { live.OnBackButton(); });
  CloseButton(root, popup);
  return root;
}

// Builds the host's popup, including both the player choice and the notice that replaces it.
// Popup_UI_League_Create_Room::Init decides on entry which of the two is visible.
eng::SceneObject* CreateRoomPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CreateRoomPopupName);
  auto* popup = root->AddComponent<Popup_UI_League_Create_Room>();
  using P = Popup_UI_League_Create_Room;
  FixedText(root, "Text_Title", {0, 600}, {700, 100}, "Create a room");
  // The popup switches this title on and off as an object and never changes its text, so the scene
  // object is kept and not the label.
  popup->_SelectPlayerAreaTitle =
      FixedText(root, "Text_Select_Players", {0, 450}, {700, 80}, "Players")->GetSceneObject();
  popup->_SelectPlayerArea = UiBuilder::Node(root, "SelectPlayers", {0, 330}, {800, 120});
  // Makes the buttons for 2, 3 and 4 players at x = -260, 0 and 260. The three lists grow in step,
  // so index i means i + 2 players in each, as OnClickedSelectPlayer expects. Another button would
  // need the row's 800 width and the centring by (i - 1) changed as well.
  for (int i = 0; i < 3; ++i) {
    eng::Button* button = BoundButton(
        popup->_SelectPlayerArea.Get(), "Button_Players_" + std::to_string(i + 2),
        {(i - 1) * 260.0f, 0}, {240, 110}, popup, [i](P& live) { live.OnClickedSelectPlayer(i); });
    eng::SceneObject* object = button->GetSceneObject();
    // The highlight has a label of its own below it, which appears and disappears with it. The off
    // label is a child of the button itself, so it isn't touched when the highlight is switched.
    eng::SceneObject* on = UiBuilder::Node(object, "On", {0, 0}, {240, 110});
    popup->listSelectPlayerOn.emplace_back(on);
    popup->listOnText.emplace_back(UiBuilder::Text(on, "Text", {0, 0}, {240, 110}));
    popup->listOffText.emplace_back(UiBuilder::Text(object, "Text_Off", {0, 0}, {240, 110}));
  }
  // Placed at the same spot as the player buttons, y = 330, because only one of the two is shown
  // at a time.
  popup->_SelectPlayerInvalid = FixedText(root, "Text_Select_Invalid", {0, 330}, {700, 120},
                                          "Rooms can't be created right now")
                                    ->GetSceneObject();
  popup->_createTimer =
      UiBuilder::Child<Component_Corvel_Timer>(root, "CreateTimer", {0, 230}, {400, 60});
  FixedText(root, "Text_Use_Gem_Title", {-200, 150}, {300, 80}, "Gems to play");
  popup->textUseGem = UiBuilder::Text(root, "Text_Use_Gem", {150, 150}, {400, 80});
  FixedText(root, "Text_Invite_Code_Title", {0, 90}, {700, 60}, "Your invitation code");
  popup->textInviteCode = UiBuilder::Text(root, "Text_Invite_Code", {-100, 20}, {400, 100});
  CaptionedButton(root, "Button_Copy_Code", {220, 20}, {200, 100}, "Copy", popup,
                  &P::OnClickedCopyCode);
  // The copied label and its fading effect, shown in turn.
  popup->_copiedText =
      FixedText(root, "Text_Copied", {0, -80}, {400, 60}, "Copied")->GetSceneObject();
  // Both labels share position, size and wording, so switching from one to the other doesn't move
  // the text.
  popup->_copiedTextEffect = FixedText(root, "Text_Copied_Effect", {0, -80}, {400, 60}, "Copied");
  // Popup_UI_League_Create_Room::Init takes this colour as the end of the fade, so its alpha has
  // to be 1 for the text to finish fully visible.
  popup->_copiedTextEffect->SetColor(eng::Color(1, 1, 1, 1));
  CaptionedButton(root, "Button_Share_Code", {0, -200}, {400, 110}, "Share", popup,
                  &P::OnClickedShare);
  CaptionedButton(root, "Button_Create_Room_Rules", {-250, -350}, {240, 110}, "Rules", popup,
                  &P::OnClickedRules);
  eng::Button* play = CaptionedButton(root, "Button_Create_Room_Play", {150, -350}, {400, 110},
                                      "Play", popup, &P::OnClickedEnterGame);
  // The play button pulses while a room can be made.
  eng::SceneObject* playObject = play->GetSceneObject();
  // Both axes use the same curve, from 1 at 0 seconds to 1.05 at 0.5, so the button grows evenly:
  // halfway, at 0.25 seconds, the scale is 1.025 in width and height.
  auto pulse = std::make_shared<eng::AnimationClip>("Pulse");
  pulse->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                  eng::AnimationCurve::Linear(0, 1, 0.5f, 1.05f));
  pulse->SetCurve("", eng::AnimatedProperty::LocalScaleY,
                  eng::AnimationCurve::Linear(0, 1, 0.5f, 1.05f));
  auto looks = std::make_shared<eng::AnimatorController>("Button_Create_Room_Play");
  looks->AddState("Pulse", pulse, true);
  // The animator sits on the play button itself, and the popup keeps it so that Init can enable it
  // when a room can be made and disable it during the wait.
  popup->_playButtonAnimator = playObject->AddComponent<eng::Animator>();
  popup->_playButtonAnimator->SetRuntimeAnimatorController(looks);
  CloseButton(root, popup);
  return root;
}

// Builds the guest's popup: one field for the code and a play button that follows it.
eng::SceneObject* JoinRoomPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, JoinRoomPopupName);
  auto* popup = root->AddComponent<Popup_UI_League_Join_Room>();
  using P = Popup_UI_League_Join_Room;
  FixedText(root, "Text_Title", {0, 400}, {700, 100}, "Join a room");
  FixedText(root, "Text_Desc", {0, 260}, {700, 100}, "Enter the invitation code");
  auto* input =
      UiBuilder::InputField<eng::InputField>(root, "Input_Join_Code", {0, 100}, {600, 110});
  // The input component has to be set first, because the wrapper passes the character limit on to
  // it.
  popup->inputJoinCode.SetComponent(input);
  popup->inputJoinCode.SetCharacterLimit(P::MaxCodeLength);
  // The listener belongs to the input field, so it holds a handle to the popup and does nothing
  // once the popup is gone. This is the link that enables the play button as the guest types.
  input->OnValueChanged().AddListener([held = eng::ObjPtr<P>(popup)](const std::string& text) {
    if (P* live = held.Get()) live->OnValueChanged(text);
  });
  // Kept in a field because the popup disables the button on entry and enables it again once there
  // is text.
  popup->playButton = CaptionedButton(root, "Button_Join_Room_Play", {0, -100}, {400, 110}, "Play",
                                      popup, &P::OnClickedEnterGame);
  CloseButton(root, popup);
  return root;
}

}  // namespace Corvel::UI::Templates
