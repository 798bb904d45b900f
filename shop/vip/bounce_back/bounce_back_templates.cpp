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
#include "shop/vip/bounce_back/back_ui_vip_cash_bounce.h"
#include "shop/vip/bounce_back/popup_ui_vip_cash_bounce_back.h"

namespace Corvel::UI::VIP::Templates {

eng::SceneObject* AddBounceBackButton(eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(LobbyBounceBackButtonName, parent);
  // A 160 by 160 button at the page's right edge, below its top.
  object->AddComponent<eng::LayoutRect>()->SetLayout({1, 1}, {1, 1}, {1, 1}, {-20, -220},
                                                     {160, 160});
  auto* button = object->AddComponent<Back_UI_Vip_Cash_Bounce>();
  eng::SceneObject* root = eng::SceneObject::Create("Root", object);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  button->Root = root;
  button->ClickButton = root->AddComponent<eng::Button>();
  auto controller = std::make_shared<eng::AnimatorController>(LobbyBounceBackButtonName);
  for (const char* state : {"Idle", Back_UI_Vip_Cash_Bounce::CollectState}) {
    controller->AddState(state, std::make_shared<eng::AnimationClip>(state), false);
  }
  auto* animator = object->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  button->Animator = animator;
  return object;
}

namespace bounce_back_templates {

eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                       eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  return Node(parent, name, at, {600, 60})->AddComponent<eng::Label>();
}

template <class Handler>
void Button(eng::SceneObject* parent, const std::string& name, eng::Vector2 at, Handler handler) {
  eng::SceneObject* object = Node(parent, name, at, {300, 100});
  object->AddComponent<eng::Image>();
  object->AddComponent<eng::Button>()->OnClick().AddListener(std::move(handler));
}

eng::SceneObject* Stretched(const std::string& name) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  return root;
}

}  // namespace bounce_back_templates

using namespace bounce_back_templates;

eng::SceneObject* InfoPopup() {
  eng::SceneObject* root = Stretched(InfoPopupName);
  auto* popup = root->AddComponent<Popup_UI_Vip_Cash_Bounce_Back_Info>();
  popup->AccumCash = Text(root, "Text_Bounce_Back_Accum", {0, 600});
  popup->TimeRemain = Text(root, "Text_Bounce_Back_Time", {0, 520});
  popup->InfoText = Text(root, "Text_Bounce_Back_Info", {0, 440});
  float y = 300;
  for (Shared::VIP_TIER tier :
       {Shared::VIP_TIER::BRONZE, Shared::VIP_TIER::SILVER, Shared::VIP_TIER::GOLD,
        Shared::VIP_TIER::PLATINUM, Shared::VIP_TIER::DIAMOND, Shared::VIP_TIER::WHITE_DIA}) {
    eng::SceneObject* object =
        Node(root, "Row_Bounce_Back_" + rt::ToString(tier), {0, y}, {900, 90});
    auto* row = object->AddComponent<Info_UI_Vip_Cash_Bounce_Back>();
    row->Tier = tier;
    row->TierTexts.emplace_back(Text(object, "Tier", {-250, 0}));
    row->ValueTexts.emplace_back(Text(object, "Rate", {250, 0}));
    row->Selected = Node(object, "Selected", {-420, 0}, {40, 40});
    y -= 100;
  }
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Info> held(popup);
  Button(root, InfoCloseButtonName, {0, -700}, [held] {
    if (held) held->Remove();
  });
  return root;
}

eng::SceneObject* ProvisionPopup() {
  eng::SceneObject* root = Stretched(ProvisionPopupName);
  auto* popup = root->AddComponent<Popup_UI_Vip_Cash_Bounce_Back_Provision>();
  popup->Pot = Text(root, "Text_Bounce_Back_Pot", {0, 200});
  popup->RemainTimeText = Text(root, "Text_Bounce_Back_Time", {0, 100});
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Provision> held(popup);
  Button(root, ProvisionClaimButtonName, {0, -300}, [held] {
    if (held) held->OnClickClaim();
  });
  return root;
}

eng::SceneObject* OfferPopup() {
  eng::SceneObject* root = Stretched(OfferPopupName);
  auto* popup = root->AddComponent<Popup_UI_Vip_Cash_Bounce_Back_Offer>();
  popup->CurrenctPot = Text(root, "Text_Bounce_Back_Pot", {0, 400});
  popup->MaxPot = Text(root, "Text_Bounce_Back_Max_Pot", {0, 320});
  popup->BonusRatio = Text(root, "Text_Bounce_Back_Ratio", {0, 240});
  popup->RemainTime = Text(root, "Text_Bounce_Back_Time", {0, 160});
  popup->Deposit = Text(root, "Text_Bounce_Back_Deposit", {0, -150});
  popup->Claim = Text(root, "Text_Bounce_Back_Claim", {0, -350});
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Offer> held(popup);
  Button(root, OfferDepositButtonName, {0, -220}, [held] {
    if (held) held->OnClickPayment();
  });
  Button(root, OfferClaimButtonName, {0, -420}, [held] {
    if (held) held->OnClickClaim();
  });
  return root;
}

eng::SceneObject* CheckPopup() {
  eng::SceneObject* root = Stretched(CheckPopupName);
  auto* popup = root->AddComponent<Popup_UI_Vip_Cash_Bounce_Back_Check>();
  popup->Info = Text(root, "Text_Bounce_Back_Check", {0, 200});
  const eng::ObjPtr<Popup_UI_Vip_Cash_Bounce_Back_Check> held(popup);
  Button(root, CheckClaimButtonName, {-200, -300}, [held] {
    if (held) held->OnClickClaim();
  });
  Button(root, CheckGoBackButtonName, {200, -300}, [held] {
    if (held) held->OnClickGoBack();
  });
  return root;
}

}  // namespace Corvel::UI::VIP::Templates
