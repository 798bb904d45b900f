/*
 * Draws a player's VIP tier and progress, in a lounge tab and in a rank-up popup, from a VIP
 * record. The tab keeps the record it draws: OnEnter and OnChanged store it first, and the card,
 * gauge and icon helpers then read it without a null check, so they must not run before a record
 * is held. Widgets are looked up at the moment of use and a missing one is skipped. The gauge
 * callbacks also write the amounts still missing, and OnPurchaseValueChanged rewrites the purchase
 * amount from the slider's position. The popup stores no record and reads what it needs on entry.
 */
#include "shop/vip/lounge/rank_uivip_main.h"

#include <cmath>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "shop/vip/lounge/benefit_ui_vip.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "shop/vip/vip_setting.h"
#include "ui/kit/popups/slider_ui_common.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace Corvel::UI::VIP {

namespace rank_uivip_main_detail {

// There is a next tier when the record's benefit table has an entry for the tier number one above
// the current one. A record without the table counts as having none, and the gauges then show
// question marks.
bool HasNextTier(const Shared::VipInfo& info) {
  const auto next = static_cast<Shared::VIP_TIER>(static_cast<int32_t>(info.VipTier) + 1);
  return info.dicBenefits && info.dicBenefits->ContainsKey(next);
}

void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* held = label.Get()) held->SetText(text);
}

void Rebuild(const eng::ObjPtr<eng::LayoutRect>& rect) {
  if (eng::LayoutRect* held = rect.Get()) Util::Extension::ForceRebuildLayoutImmediate(held);
}

}  // namespace rank_uivip_main_detail

void Rank_UIVIP_Main::OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo,
                              IVipMainListener* mainListener) {
  // Stored before the null check, so a tab entered without a record can still report a later
  // change.
  _mainListener = mainListener;
  _currentInfo = vipInfo;
  if (!_currentInfo) return;
  if (_currentInfo->warningTierDown) SetWarning(_currentInfo);
  SetRankCard();
  SetGauges();
  SetNextTierIcon();
  if (eng::Label* perPoint = _EntryFeePerPoint.Get()) {
    perPoint->SetText(Manager_Localize::Instance().GetStringFormat(
        "vip_main_rank_point_desc", _currentInfo->vippoint_per_entrycash));
  }
}

// An instant change redraws the card and gauges whatever the tier. Otherwise they are redrawn only
// when the tier rises; at the same or a lower tier the held record and its numbers stay, and the
// warning and the listener alone get the new record. A first record that is not instant is stored
// without being drawn.
void Rank_UIVIP_Main::OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) {
  if (!vipInfo) return;
  if (instant) {
    _currentInfo = vipInfo;
    SetRankCard();
    SetGauges();
  } else if (_currentInfo && vipInfo->VipTier > _currentInfo->VipTier) {
    _currentInfo = vipInfo;
    SetWarning(_currentInfo);
    SetRankCard();
    SetGauges();
    SetNextTierIcon();
  } else if (!_currentInfo) {
    _currentInfo = vipInfo;
  }
  SetWarning(vipInfo);
  // The listener may close the lounge: nothing of this tab is touched after it.
  if (_mainListener) _mainListener->OnChangedFinish(vipInfo);
}

void Rank_UIVIP_Main::SetWarning(const rt::Ref<Shared::VipInfo>& vipInfo) {
  if (eng::SceneObject* warning = _warning.Get())
    warning->SetActive(vipInfo && vipInfo->warningTierDown);
}

void Rank_UIVIP_Main::SetRankCard() {
  if (VIP::Component::UIVIPRank* rank = _vipRank.Get()) rank->Set(_currentInfo->VipTier);
  eng::Animator* animator = _rankCardAnimator.Get();
  if (!animator) return;
  const Corvel::VIP::VIPRankType rank =
      Corvel::VIP::Extension::ToVIPRankType(_currentInfo->VipTier);
  // The first entry for the rank wins. A rank without an entry plays no clip.
  for (const RankCard& card : _RankCardAnimation) {
    if (card.rankType != rank) continue;
    animator->Play(card.animationClip);
    return;
  }
}

void Rank_UIVIP_Main::SetGauges() {
  using rank_uivip_main_detail::SetText;
  const Shared::VipInfo& info = *_currentInfo;
  const bool next = rank_uivip_main_detail::HasNextTier(info);
  // A next tier that asks for nothing is reached already: the gauge shows full, "100%".
  if (auto* slider = _purchaseSlider.Get()) {
    const rt::Decimal value = info.PurchasePoint;
    const rt::Decimal max = info.NextTierPurchasePoint;
    const bool free = max <= rt::Decimal::Zero;
    // A free tier passes 1 of 1, which keeps a zero maximum out of the slider. The callback holds
    // its own copies of the numbers, so it does not depend on the local reference to the record
    // after this method returns.
    slider->SetSlider(
        free ? rt::Decimal::One : value, free ? rt::Decimal::One : max,
        [this, next, free, value, max](eng::Label* text, const rt::Decimal&, const rt::Decimal&) {
          if (!next) {
            if (text) text->SetText("???");
            SetText(_purchasePoint, "$???");
            return;
          }
          SetText(_purchasePoint, Util::Extension::ToCashText(max - value, true));
          if (!text) return;
          if (free || value >= max) {
            text->SetText("100%");
          } else {
            // The cast drops the fraction, so 199 of 200 gives 99.5 and shows 99%, and 100% is
            // kept for a goal that is met. A zero maximum has already left through the free case,
            // so the division is defined.
            const float percent = rt::Decimal::ToSingle(value / max * rt::Decimal(100));
            text->SetText(std::to_string(static_cast<int32_t>(percent)) + "%");
          }
        });
  }
  rank_uivip_main_detail::Rebuild(_purchaseHorizontal);
  if (auto* slider = _vipGaugeSlider.Get()) {
    const auto value = static_cast<float>(info.VipPoint);
    const auto max = static_cast<float>(info.NextTierVipPoint);
    const bool free = max <= 0.0f;
    slider->SetSlider(
        free ? 1.0f : value, free ? 1.0f : max,
        [this, next, free, value, max](eng::Label* text, float, float) {
          const auto whole = [](float number) {
            return std::to_string(static_cast<int32_t>(number));
          };
          if (!next) {
            if (text) text->SetText(whole(value) + "/???");
            SetText(_vipPoint, "???");
            return;
          }
          // With 100 of 400 points the texts read 300 and 100/400. A free tier reads 0 and 100%.
          SetText(_vipPoint, whole(free ? 0.0f : max - value));
          if (text) text->SetText(free ? std::string("100%") : whole(value) + "/" + whole(max));
        });
  }
  rank_uivip_main_detail::Rebuild(_vipHorizontal);
}

void Rank_UIVIP_Main::SetNextTierIcon() {
  VIP::Component::Icon_UIVIP_Rank* icon = _nextTierIcon.Get();
  if (!icon) return;
  const int32_t tier = static_cast<int32_t>(_currentInfo->VipTier);
  // Without a next tier the icon shows the current one.
  icon->Set(rank_uivip_main_detail::HasNextTier(*_currentInfo) ? tier + 1 : tier);
}

void Rank_UIVIP_Main::OnVIPBenefit() {
  if (const auto paths = App::Path_Outgame_Prefab::Instance()) {
    UIManager::Instance()->Add<Benefit_UI_VIP>(paths->m_VIP.UIVIPBenefitPopup, eUILayer::BASE,
                                               nullptr);
  }
}

// Works the missing amount back from the slider, whose value is taken as a share of the maximum:
// at 0.25 of 50, 50 - 12.5 = 37.5 is cut to 37.
void Rank_UIVIP_Main::OnPurchaseValueChanged() {
  auto* gauge = _purchaseSlider.Get();
  eng::Slider* slider = gauge ? gauge->Slider() : nullptr;
  if (!slider || !_currentInfo) return;
  const rt::Decimal max = _currentInfo->NextTierPurchasePoint;
  const rt::Decimal left = rt::Decimal::Truncate(max - max * rt::Decimal(slider->Value()));
  rank_uivip_main_detail::SetText(_purchasePoint, Util::Extension::ToCashText(left, true));
}

// Points the references at the objects given by the remap. A new object reference in this class
// needs its line here too, or a clone would keep the template's object.
void Rank_UIVIP_Main::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_rankCardAnimator);
  remap.Remap(_vipRank);
  remap.Remap(_warning);
  remap.Remap(_purchaseHorizontal);
  remap.Remap(_purchasePoint);
  remap.Remap(_purchaseSlider);
  remap.Remap(_vipHorizontal);
  remap.Remap(_vipPoint);
  remap.Remap(_vipGaugeSlider);
  remap.Remap(_nextTierIcon);
  remap.Remap(_EntryFeePerPoint);
}

void Up_UIVIP_Rank::OnEnter() {
  UICorvelPopup::OnEnter();
  rt::Ref<Shared::VipInfo> info;
  TryGetParam("VipInfo", info);
  const Data::Info_User_Vip& vip = Data::Manager_Client_Info::Instance().Info_User_Vip();
  // Without a passed record the popup shows the tier the client holds.
  if (VIP::Component::UIVIPRank* rank = VIPRank.Get()) rank->Set(info ? info->VipTier : vip.Tier);
  for (const Data_Benefit_Button& button : BenefitLocalText) {
    if (eng::SceneObject* object = button.BenefitButton.Get())
      object->SetActive(vip.IsEnabledBenefit(button.BenefitType));
    const Corvel::VIP::Localize_Benefit* localize =
        Corvel::VIP::VIPSetting::Get().GetLocalize_Benefit(button.BenefitType);
    eng::Label* text = button.LocalText.Get();
    // A benefit with no localized title keeps the text its label already has.
    if (localize && text)
      text->SetText(Manager_Localize::Instance().GetString(localize->TitleLocalizeKey));
  }
  const rt::Ref<Shared::VipInfo> shown = info ? info : vip.Get();
  for (const auto& list : BenefitLists) {
    if (Popup::VIP::List_UIVIP_Benefit* held = list.Get()) held->Set(shown);
  }
}

}  // namespace Corvel::UI::VIP
