// The lounge's rank tab (the rank card, the purchase and VIP-point gauges towards the next
// tier and the next tier's icon) and the rank-up popup (the new rank, its benefits).
#pragma once

#include <string>
#include <vector>

#include "data/vip/vip_benefits.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "net/protocol/vip_records.h"
#include "shop/vip/lounge/vip_main_element.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Animator;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace UI::Component {
class Slider_UI_Common;
}

namespace Corvel::UI::VIP::Component {
class Icon_UIVIP_Rank;
class UIVIPRank;
}  // namespace Corvel::UI::VIP::Component

namespace Corvel::UI::Popup::VIP {
class List_UIVIP_Benefit;
}

namespace Corvel::UI::VIP {

class Rank_UIVIP_Main : public eng::Cloneable<Rank_UIVIP_Main>, public IVIPMainElement {
 public:
  struct RankCard {
    Corvel::VIP::VIPRankType rankType = Corvel::VIP::VIPRankType::Normal;
    std::string animationClip;
  };

  // Set on the template; each may be missing.
  eng::ObjPtr<eng::Animator> _rankCardAnimator;
  std::vector<RankCard> _RankCardAnimation;
  eng::ObjPtr<VIP::Component::UIVIPRank> _vipRank;
  eng::ObjPtr<eng::SceneObject> _warning;
  eng::ObjPtr<eng::LayoutRect> _purchaseHorizontal;
  eng::ObjPtr<eng::Label> _purchasePoint;
  eng::ObjPtr<::UI::Component::Slider_UI_Common> _purchaseSlider;
  eng::ObjPtr<eng::LayoutRect> _vipHorizontal;
  eng::ObjPtr<eng::Label> _vipPoint;
  eng::ObjPtr<::UI::Component::Slider_UI_Common> _vipGaugeSlider;
  eng::ObjPtr<VIP::Component::Icon_UIVIP_Rank> _nextTierIcon;
  eng::ObjPtr<eng::Label> _EntryFeePerPoint;

  void OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo, IVipMainListener* mainListener) override;
  void OnExit() override {}
  void OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) override;
  void OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) override { (void)vipInfo; }
  // Bound in the template: the benefit grid popup.
  void OnVIPBenefit();
  // Bound to the purchase gauge's value changes.
  void OnPurchaseValueChanged();

  const rt::Ref<Shared::VipInfo>& CurrentInfo() const { return _currentInfo; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetWarning(const rt::Ref<Shared::VipInfo>& vipInfo);
  void SetRankCard();
  void SetGauges();
  void SetNextTierIcon();

  rt::Ref<Shared::VipInfo> _currentInfo;
  IVipMainListener* _mainListener = nullptr;
};

class Up_UIVIP_Rank : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t { VipInfo = 0 };
  struct Data_Benefit_Button {
    Corvel::VIP::VIPBenefitType BenefitType = Corvel::VIP::VIPBenefitType::AttendanceBookLv;
    eng::ObjPtr<eng::SceneObject> BenefitButton;
    eng::ObjPtr<eng::Label> LocalText;
  };

  eng::ObjPtr<VIP::Component::UIVIPRank> VIPRank;
  std::vector<Data_Benefit_Button> BenefitLocalText;
  std::vector<eng::ObjPtr<Popup::VIP::List_UIVIP_Benefit>> BenefitLists;

  void OnEnter() override;
};

}  // namespace Corvel::UI::VIP
