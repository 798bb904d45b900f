#include "shop/vip/lounge/lounge_templates.h"

#include <string>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/vip/vip_benefits.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/ui_manager.h"
#include "shop/vip/lounge/benefit_ui_vip.h"
#include "shop/vip/lounge/button_uivip_content.h"
#include "shop/vip/lounge/rank_uivip_main.h"
#include "shop/vip/lounge/ui_vip_main.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/popups/slider_ui_common.h"
#include "ui/kit/template_buttons.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace Corvel::UI::VIP::Templates {

namespace lounge_templates {

using eng::UiBuilder;
using UI::Templates::FixedText;

// A plain button whose click runs the lounge's handler while the lounge lives.
eng::Button* LoungeButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                          UIVIPMain* lounge, void (UIVIPMain::*handler)()) {
  return UiBuilder::Button(parent, name, at, {220, 120},
                           [held = eng::ObjPtr<UIVIPMain>(lounge), handler] {
                             if (UIVIPMain* live = held.Get()) (live->*handler)();
                           });
}

// A content button: locked, enabled or counting down by the player's benefit of its type; its
// enabled click runs the lounge's handler, its disabled click explains the lock.
Component::Button_UIVIP_Content* ContentButton(eng::SceneObject* parent, const std::string& name,
                                               eng::Vector2 at, Corvel::VIP::VIPBenefitType type,
                                               UIVIPMain* lounge, void (UIVIPMain::*handler)()) {
  eng::SceneObject* object = UiBuilder::Button(parent, name, at, {220, 220})->GetSceneObject();
  auto* content = object->AddComponent<Component::Button_UIVIP_Content>();
  content->Type = type;
  content->_LockIcon = UiBuilder::Node(object, "Lock", {0, 0}, {60, 60});
  // The countdown to when the content opens again, shown while the button waits.
  eng::SceneObject* time = UiBuilder::Node(object, "Time", {0, -90}, {200, 40});
  content->_TimeObj = time;
  auto* timer = time->AddComponent<Component_Corvel_Timer>();
  timer->_RemainTime = UiBuilder::Text(time, ContentTimeTextName, {0, 0}, {200, 40});
  content->_Timer = timer;
  time->SetActive(false);
  content->_DiscountRoot = UiBuilder::Node(object, "Discount", {70, 90}, {100, 40});
  content->_DiscountText =
      UiBuilder::Text(content->_DiscountRoot.Get(), "DiscountText", {0, 0}, {600, 60});
  content->OnClickEnabled().AddListener([held = eng::ObjPtr<UIVIPMain>(lounge), handler] {
    if (UIVIPMain* live = held.Get()) (live->*handler)();
  });
  content->OnClickDiabled().AddListener(
      [held = eng::ObjPtr<Component::Button_UIVIP_Content>(content)] {
        if (Component::Button_UIVIP_Content* live = held.Get()) live->ShowDisabledTooltip();
      });
  return content;
}

// A tier's icon: one mark per tier (NONE to RAINBOW), each with its tier's number, of which the
// icon shows one.
Component::Icon_UIVIP_Rank* TierIcon(eng::SceneObject* parent, const std::string& name,
                                     eng::Vector2 at, eng::Vector2 size) {
  auto* icon = UiBuilder::Node(parent, name, at, size)->AddComponent<Component::Icon_UIVIP_Rank>();
  for (int tier = 0; tier <= 9; ++tier) {
    eng::SceneObject* mark =
        UiBuilder::Node(icon->GetSceneObject(), "Rank_" + std::to_string(tier), {0, 0}, size);
    mark->AddComponent<eng::Image>();
    UiBuilder::Text(mark, "Text_Tier", {0, 0}, size)->SetText("Tier " + std::to_string(tier));
    mark->SetActive(false);
    icon->_RankObjects.emplace_back(mark);
  }
  return icon;
}

// A gauge: its slider and, over it, its text.
::UI::Component::Slider_UI_Common* Gauge(eng::SceneObject* parent, const std::string& name,
                                         eng::Vector2 at, eng::Vector2 size) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, size);
  auto* gauge = object->AddComponent<::UI::Component::Slider_UI_Common>();
  gauge->_Slider = object->AddComponent<eng::Slider>();
  gauge->_SliderText = UiBuilder::Text(object, "Text", {0, 0}, size);
  return gauge;
}

// The ranks' guide on the base layer.
void OpenRankGuide() {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIManager::Instance()->Add<Popup::VIP::Popup_UIVIP_Rank_Guide>(
      paths->m_VIP.Popup_UIVIP_Rank_Guide, eUILayer::BASE);
}

// A row that lays its children out side by side, each as wide as its text, centred.
eng::LayoutRect* AmountRow(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                           eng::Vector2 size) {
  eng::SceneObject* row = UiBuilder::Node(parent, name, at, size);
  auto* group = row->AddComponent<eng::HorizontalLayoutGroup>();
  group->SetChildAlignment(eng::TextAnchor::MiddleCenter);
  group->SetChildControlWidth(true);
  group->SetChildForceExpandWidth(false);
  return eng::LayoutRect::Of(row);
}

}  // namespace lounge_templates

using namespace lounge_templates;

eng::SceneObject* Lounge() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, LoungeName);
  auto* lounge = root->AddComponent<UIVIPMain>();

  // The rank card: the tier's icon and name, the points still missing to the next tier, the
  // next tier's icon, the points a dollar of cash entry fees earns, the warning.
  eng::SceneObject* card = UiBuilder::Node(root, "Rank_UIVIP_Main", {0, 500}, {900, 400});
  auto* rank = card->AddComponent<Rank_UIVIP_Main>();
  auto* badge =
      UiBuilder::Node(card, "UIVIPRank", {0, 80}, {600, 120})->AddComponent<Component::UIVIPRank>();
  badge->_uivipRankIcon = TierIcon(badge->GetSceneObject(), TierIconName, {-240, 0}, {100, 100});
  badge->RankText = UiBuilder::Text(badge->GetSceneObject(), TierTextName, {0, 0}, {600, 60});
  rank->_vipRank = badge;
  rank->_nextTierIcon = TierIcon(card, NextTierIconName, {360, -40}, {80, 80});
  rank->_EntryFeePerPoint = UiBuilder::Text(card, EntryFeePerPointTextName, {0, 120}, {800, 40});
  // The amounts still missing, each followed by its caption in one row that the card lays out
  // again whenever the amount changes.
  rank->_vipHorizontal = AmountRow(card, PointRowName, {0, -40}, {900, 60});
  rank->_vipPoint =
      UiBuilder::Text(rank->_vipHorizontal->GetSceneObject(), PointTextName, {0, 0}, {0, 60});
  FixedText(rank->_vipHorizontal->GetSceneObject(), PointCaptionName, {0, 0}, {0, 60},
            " points to the next rank");
  rank->_vipGaugeSlider = Gauge(card, PointGaugeName, {0, -90}, {600, 30});
  rank->_purchaseHorizontal = AmountRow(card, PurchaseRowName, {0, 165}, {900, 40});
  rank->_purchasePoint = UiBuilder::Text(rank->_purchaseHorizontal->GetSceneObject(),
                                         PurchaseTextName, {0, 0}, {0, 40});
  FixedText(rank->_purchaseHorizontal->GetSceneObject(), PurchaseCaptionName, {0, 0}, {0, 40},
            " to the next rank");
  auto* purchase = Gauge(card, PurchaseGaugeName, {300, -185}, {280, 24});
  purchase->Slider()->OnValueChanged().AddListener(
      [held = eng::ObjPtr<Rank_UIVIP_Main>(rank)](float) {
        if (Rank_UIVIP_Main* live = held.Get()) live->OnPurchaseValueChanged();
      });
  rank->_purchaseSlider = purchase;
  rank->_warning = UiBuilder::Node(card, "Warning", {0, -140}, {600, 60});
  rank->_warning->SetActive(false);
  // The benefit grid of every rank, and the ranks' guide.
  UiBuilder::Button(card, BenefitsButtonName, {-300, -140}, {260, 90},
                    [held = eng::ObjPtr<Rank_UIVIP_Main>(rank)] {
                      if (Rank_UIVIP_Main* live = held.Get()) live->OnVIPBenefit();
                    });
  UiBuilder::Button(card, RankGuideButtonName, {360, 80}, {90, 90}, [] { OpenRankGuide(); });
  lounge->Rank = rank;

  // The content row.
  using Corvel::VIP::VIPBenefitType;
  lounge->_VipContentButtons = {
      ContentButton(root, AttendanceButtonName, {-390, 0}, VIPBenefitType::AttendanceBookLv, lounge,
                    &UIVIPMain::OnVipAttendance),
      ContentButton(root, VipOfferButtonName, {-130, 0}, VIPBenefitType::SpecialOffer, lounge,
                    &UIVIPMain::OnVIPOffer),
      ContentButton(root, ExchangeButtonName, {130, 0}, VIPBenefitType::ExchangeCount, lounge,
                    &UIVIPMain::OnExchangePopup),
      ContentButton(root, BounceBackButtonName, {390, 0}, VIPBenefitType::VIPBounceBackRate, lounge,
                    &UIVIPMain::OnVIPCashBoundBack),
  };
  // The benefit tab: the tier's attendance book, exchanges a day and bounce-back rate.
  eng::SceneObject* tab = UiBuilder::Node(root, "Benefit_UIVIP_Main", {0, -400}, {900, 400});
  auto* benefits = tab->AddComponent<Benefit_UIVIP_Main>();
  float y = 120;
  for (VIPBenefitType type : {VIPBenefitType::AttendanceBookLv, VIPBenefitType::ExchangeCount,
                              VIPBenefitType::VIPBounceBackRate}) {
    eng::SceneObject* row = UiBuilder::Node(tab, std::string(BenefitRowPrefix) + rt::ToString(type),
                                            {0, y}, {900, 100});
    auto* list = row->AddComponent<Popup::VIP::List_UIVIP_Benefit>();
    list->type = type;
    list->_Icon = UiBuilder::Node(row, "Icon", {-380, 0}, {80, 80})->AddComponent<eng::Image>();
    list->_title.SetComponent(UiBuilder::Text(row, "Title", {-100, 0}, {600, 60}));
    list->_value.SetComponent(UiBuilder::Text(row, "Value", {300, 0}, {600, 60}));
    list->_Disable = UiBuilder::Node(row, "Disable", {0, 0}, {900, 100});
    benefits->_benefitLists.emplace_back(list);
    y -= 120;
  }
  lounge->Benfit = benefits;
  LoungeButton(root, CloseButtonName, {400, 850}, lounge, &UIVIPMain::Remove);
  return root;
}

}  // namespace Corvel::UI::VIP::Templates
