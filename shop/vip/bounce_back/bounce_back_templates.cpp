/*
 * Builds the object trees for the lobby button and its four popups in code. Each function creates
 * a root, adds the component that runs it, and stores the child texts and nodes in that
 * component's handles; the texts get their contents later, when the component's own methods run.
 * Button callbacks capture an ObjPtr to the popup and forward to one of its methods. The popup
 * builders create their root without a parent and return it, while the lobby button is attached to
 * the parent it is given.
 */
#include "shop/vip/bounce_back/bounce_back_templates.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "shop/vip/bounce_back/back_ui_vip_cash_bounce.h"
#include "shop/vip/bounce_back/popup_ui_vip_cash_bounce_back.h"

namespace Corvel::UI::VIP::Templates {

using eng::UiBuilder;

eng::SceneObject* AddBounceBackButton(eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(LobbyBounceBackButtonName, parent);
  // A 160 by 160 button at the page's right edge, below its top.
  object->AddComponent<eng::LayoutRect>()->SetLayout({1, 1}, {1, 1}, {1, 1}, {-20, -220},
                                                     {160, 160});
  // The component sits on the outer object and Init switches only the child Root, so hiding the
  // button does not deactivate the object that must later show it again. SeasonalDecoRoot is not
  // set here, and Init skips it when it is empty.
  auto* button = object->AddComponent<Back_UI_Vip_Cash_Bounce>();
  eng::SceneObject* root = UiBuilder::Panel(object, "Root");
  button->Root = root;
  // The clickable part is on Root, so it disappears together with the picture when the bounce-back
  // is not active.
  button->ClickButton = root->AddComponent<eng::Button>();
  auto controller = std::make_shared<eng::AnimatorController>(LobbyBounceBackButtonName);
  // PlayAnimAsync plays its state by name, so the collect state is registered under the same
  // CollectState constant. Each state gets a clip that carries its own name.
  for (const char* state : {"Idle", Back_UI_Vip_Cash_Bounce::CollectState}) {
    controller->AddState(state, std::make_shared<eng::AnimationClip>(state), false);
  }
  auto* animator = object->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  button->Animator = animator;
  return object;
}

eng::SceneObject* InfoPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, InfoPopupName);
  auto* popup = root->AddComponent<Popup_UI_Vip_Cash_Bounce_Back_Info>();
  popup->AccumCash = UiBuilder::Text(root, "Text_Bounce_Back_Accum", {0, 600}, {600, 60});
  popup->TimeRemain = UiBuilder::Text(root, "Text_Bounce_Back_Time", {0, 520}, {600, 60});
  popup->InfoText = UiBuilder::Text(root, "Text_Bounce_Back_Info", {0, 440}, {600, 60});
  // Rows go down in steps of 100 from 300: bronze at 300, silver at 200, and so on to white
  // diamond at -200. At a height of 90 this leaves 10 between neighbours.
  float y = 300;
  for (Shared::VIP_TIER tier :
       {Shared::VIP_TIER::BRONZE, Shared::VIP_TIER::SILVER, Shared::VIP_TIER::GOLD,
        Shared::VIP_TIER::PLATINUM, Shared::VIP_TIER::DIAMOND, Shared::VIP_TIER::WHITE_DIA}) {
    eng::SceneObject* object =
        UiBuilder::Node(root, "Row_Bounce_Back_" + rt::ToString(tier), {0, y}, {900, 90});
    auto* row = object->AddComponent<Info_UI_Vip_Cash_Bounce_Back>();
    // Tier has to be set before the popup is entered: the row's Init looks up both the rank name
    // and the rate by it, and OnEnter compares it with the player's tier to switch Selected.
    row->Tier = tier;
    row->TierTexts.emplace_back(UiBuilder::Text(object, "Tier", {-250, 0}, {600, 60}));
    row->ValueTexts.emplace_back(UiBuilder::Text(object, "Rate", {250, 0}, {600, 60}));
    row->Selected = UiBuilder::Node(object, "Selected", {-420, 0}, {40, 40});
    y -= 100;
  }
  // The callback holds a handle and tests it, so a tap that comes after the popup is destroyed is
  // ignored.
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Info> held(popup);
  UiBuilder::Button(root, InfoCloseButtonName, {0, -700}, {300, 100}, [held] {
    if (held) held->Remove();
  });
  return root;
}

eng::SceneObject* ProvisionPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, ProvisionPopupName);
  auto* popup = root->AddComponent<Popup_UI_Vip_Cash_Bounce_Back_Provision>();
  popup->Pot = UiBuilder::Text(root, "Text_Bounce_Back_Pot", {0, 200}, {600, 60});
  // Rewritten on every OnUpdate of the popup, unlike the pot amount, which is written once on
  // entering.
  popup->RemainTimeText = UiBuilder::Text(root, "Text_Bounce_Back_Time", {0, 100}, {600, 60});
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Provision> held(popup);
  UiBuilder::Button(root, ProvisionClaimButtonName, {0, -300}, {300, 100}, [held] {
    if (held) held->OnClickClaim();
  });
  return root;
}

eng::SceneObject* OfferPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, OfferPopupName);
  auto* popup = root->AddComponent<Popup_UI_Vip_Cash_Bounce_Back_Offer>();
  popup->CurrenctPot = UiBuilder::Text(root, "Text_Bounce_Back_Pot", {0, 400}, {600, 60});
  // This text, BonusRatio and Deposit are filled from the pot's product, so they keep their built
  // state when the pot carries none.
  popup->MaxPot = UiBuilder::Text(root, "Text_Bounce_Back_Max_Pot", {0, 320}, {600, 60});
  popup->BonusRatio = UiBuilder::Text(root, "Text_Bounce_Back_Ratio", {0, 240}, {600, 60});
  popup->RemainTime = UiBuilder::Text(root, "Text_Bounce_Back_Time", {0, 160}, {600, 60});
  popup->Deposit = UiBuilder::Text(root, "Text_Bounce_Back_Deposit", {0, -150}, {600, 60});
  popup->Claim = UiBuilder::Text(root, "Text_Bounce_Back_Claim", {0, -350}, {600, 60});
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Offer> held(popup);
  // Does not close the popup by itself: OnClickPayment opens the payment, and the offer goes away
  // only once that reports success. The claim button below closes it at once.
  UiBuilder::Button(root, OfferDepositButtonName, {0, -220}, {300, 100}, [held] {
    if (held) held->OnClickPayment();
  });
  UiBuilder::Button(root, OfferClaimButtonName, {0, -420}, {300, 100}, [held] {
    if (held) held->OnClickClaim();
  });
  return root;
}

eng::SceneObject* CheckPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CheckPopupName);
  auto* popup = root->AddComponent<Popup_UI_Vip_Cash_Bounce_Back_Check>();
  popup->Info = UiBuilder::Text(root, "Text_Bounce_Back_Check", {0, 200}, {600, 60});
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Check> held(popup);
  // The two buttons are 400 apart and 300 wide, which leaves 100 between them. Both close the
  // popup and differ only in the result they set.
  UiBuilder::Button(root, CheckClaimButtonName, {-200, -300}, {300, 100}, [held] {
    if (held) held->OnClickClaim();
  });
  UiBuilder::Button(root, CheckGoBackButtonName, {200, -300}, {300, 100}, [held] {
    if (held) held->OnClickGoBack();
  });
  return root;
}

}  // namespace Corvel::UI::VIP::Templates
