// The VIP benefits side by side: the benefit grid popup (one column per tier of the server's
// benefit table, one row per benefit the VIP settings list and keep on, each cell that tier's
// value, the player's own tier selected and scrolled to) and the lounge's benefit tab.
#pragma once

#include <string>
#include <vector>

#include "data/vip/vip_benefits.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/ref.h"
#include "net/protocol/vip_records.h"
#include "shop/vip/lounge/vip_main_element.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/widgets/base_scroll_grid_item.h"
#include "ui/kit/widgets/scroll_grid.h"

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}

namespace Corvel::UI::Popup::VIP {
class List_UIVIP_Benefit;
}

namespace Corvel::UI::VIP {

class VipScrollColumAttribute : public UI::Scroll::ScrollColumAttribute {};

class Grid_Vip_ScrollAttribute : public UI::Scroll::ScrollGridAttribute {
 public:
  explicit Grid_Vip_ScrollAttribute(Corvel::VIP::VIPBenefitType type) : benefitType(type) {}
  Shared::VIP_TIER tier = Shared::VIP_TIER::NONE;
  Corvel::VIP::VIPBenefitType benefitType;
};

namespace benefit_ui_vip_detail {
inline const VipScrollColumAttribute kTier;
inline const Grid_Vip_ScrollAttribute kAttendanceBookLv{
    Corvel::VIP::VIPBenefitType::AttendanceBookLv};
inline const Grid_Vip_ScrollAttribute kRakeBackBonus{Corvel::VIP::VIPBenefitType::RakeBackBonus};
inline const Grid_Vip_ScrollAttribute kFreerollMore{Corvel::VIP::VIPBenefitType::FreerollMore};
inline const Grid_Vip_ScrollAttribute kAdsFreeMore{Corvel::VIP::VIPBenefitType::AdsFreeMore};
inline const Grid_Vip_ScrollAttribute kMinigameTicketEveryday{
    Corvel::VIP::VIPBenefitType::MinigameTicketEveryday};
inline const Grid_Vip_ScrollAttribute kSpecialOffer{Corvel::VIP::VIPBenefitType::SpecialOffer};
inline const Grid_Vip_ScrollAttribute kExchangeCount{Corvel::VIP::VIPBenefitType::ExchangeCount};
inline const Grid_Vip_ScrollAttribute kExclusiveBadge{Corvel::VIP::VIPBenefitType::ExclusiveBadge};
inline const Grid_Vip_ScrollAttribute kExclusiveAvatar{
    Corvel::VIP::VIPBenefitType::ExclusiveAvatar};
inline const Grid_Vip_ScrollAttribute kBounceBackMultiply{
    Corvel::VIP::VIPBenefitType::VIPBounceBackMultiply};
inline const Grid_Vip_ScrollAttribute kBounceBackRate{
    Corvel::VIP::VIPBenefitType::VIPBounceBackRate};
inline const Grid_Vip_ScrollAttribute kAmbassador{Corvel::VIP::VIPBenefitType::VIPAmbassador};
}  // namespace benefit_ui_vip_detail

// One tier's benefits as a column of the grid.
struct Data_Vip_Grid {
  Shared::VIP_TIER tier = Shared::VIP_TIER::NONE;
  int32_t attendanceBookLv = 0;
  rt::Decimal rakebackBonus;
  int32_t freerollMore = 0;
  int32_t adsFreeMore = 0;
  int32_t minigameTicketEveryday = 0;
  int32_t specialOffer = 0;
  int32_t exchangeCount = 0;
  int32_t exclusiveBadgeCount = 0;
  int32_t exclusiveAvatarCount = 0;
  rt::Decimal vipBounceBackMultifly;
  rt::Decimal vipBounceBackRate;
  bool vipAmbassador = false;

  static Data_Vip_Grid Create(Shared::VIP_TIER tier, const Shared::Benefits_Vip& benefits);

  template <class V>
  static void Describe(V& v) {
    namespace d = benefit_ui_vip_detail;
    using R = Data_Vip_Grid;
    v.Type(rt::RecordType("Corvel.UI.VIP.Data_Vip_Grid"));
    v.Member(rt::Field("tier", &R::tier).Attribute(d::kTier));
    v.Member(rt::Field("attendanceBookLv", &R::attendanceBookLv).Attribute(d::kAttendanceBookLv));
    v.Member(rt::Field("rakebackBonus", &R::rakebackBonus).Attribute(d::kRakeBackBonus));
    v.Member(rt::Field("freerollMore", &R::freerollMore).Attribute(d::kFreerollMore));
    v.Member(rt::Field("adsFreeMore", &R::adsFreeMore).Attribute(d::kAdsFreeMore));
    v.Member(rt::Field("minigameTicketEveryday", &R::minigameTicketEveryday)
                 .Attribute(d::kMinigameTicketEveryday));
    v.Member(rt::Field("specialOffer", &R::specialOffer).Attribute(d::kSpecialOffer));
    v.Member(rt::Field("exchangeCount", &R::exchangeCount).Attribute(d::kExchangeCount));
    v.Member(
        rt::Field("exclusiveBadgeCount", &R::exclusiveBadgeCount).Attribute(d::kExclusiveBadge));
    v.Member(
        rt::Field("exclusiveAvatarCount", &R::exclusiveAvatarCount).Attribute(d::kExclusiveAvatar));
    v.Member(rt::Field("vipBounceBackMultifly", &R::vipBounceBackMultifly)
                 .Attribute(d::kBounceBackMultiply));
    v.Member(rt::Field("vipBounceBackRate", &R::vipBounceBackRate).Attribute(d::kBounceBackRate));
    v.Member(rt::Field("vipAmbassador", &R::vipAmbassador).Attribute(d::kAmbassador));
  }
};

// Column header: the tier's name and decoration.
class Rank_Benefit_UI_VIP_Category
    : public eng::Cloneable<Rank_Benefit_UI_VIP_Category, Base_Scroll_Grid_Item> {
 public:
  struct TierTrans {
    Shared::VIP_TIER Tier = Shared::VIP_TIER::NONE;
    eng::ObjPtr<eng::SceneObject> Transform;
  };
  Shared::VIP_TIER Tier = Shared::VIP_TIER::NONE;
  eng::ObjPtr<eng::Label> Text;
  std::vector<TierTrans> TierTransList;
  eng::ObjPtr<eng::SceneObject> Select;

  void Init(const std::vector<rt::Box>& value) override;
  void SetSelect(bool selected);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Row header: the benefit's title, its badge and its info button.
class Benefit_Benefit_UI_VIP_Category
    : public eng::Cloneable<Benefit_Benefit_UI_VIP_Category, Base_Scroll_Grid_Item> {
 public:
  const Grid_Vip_ScrollAttribute* Attr = nullptr;
  eng::ObjPtr<eng::SceneObject> IsLimited;
  eng::ObjPtr<eng::Label> Text;
  eng::ObjPtr<eng::LayoutRect> Button;

  void Init(const std::vector<rt::Box>& value) override;
  void Release() override;
  // Bound in the template: the benefit's info tooltip; the one of another row closes first.
  void OnClickInfo();

  // The info tooltip all row headers share, or none.
  static UI::Popup_UI_Tool_Tip* ToolTipPopup();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Cell_Benefit_UI_VIP_Value
    : public eng::Cloneable<Cell_Benefit_UI_VIP_Value, Base_Scroll_Grid_Item> {
 public:
  Shared::VIP_TIER VIP_TIER = Shared::VIP_TIER::NONE;
  Corvel::VIP::VIPBenefitType BenefitType = Corvel::VIP::VIPBenefitType::AttendanceBookLv;
  eng::ObjPtr<eng::Label> Text;
  eng::ObjPtr<eng::SceneObject> Select;

  void Init(const std::vector<rt::Box>& value) override;
  // Shows the kept value again (after VIP_TIER changed).
  void Set();
  void SetSelect(bool selected);
  // "-" for 0 (a flag counts 1 or 0); a bounce-back rate is shown in percent.
  static std::string ValueText(Corvel::VIP::VIPBenefitType type,
                               const std::string& valueLocalizeKey,
                               const Corvel::VIP::BenefitValue& value);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::vector<rt::Box> _param;
};

class Grid_Vip_Scroll : public UI::Scroll::ScrollGrid {
 public:
  std::vector<eng::ObjPtr<Rank_Benefit_UI_VIP_Category>> Cols;
  std::vector<eng::ObjPtr<Benefit_Benefit_UI_VIP_Category>> Rows;
  std::vector<eng::ObjPtr<Cell_Benefit_UI_VIP_Value>> Cells;

  void OnCreateColumItem(Base_Scroll_Grid_Item* item) override;
  void OnCreateRowItem(Base_Scroll_Grid_Item* item) override;
  void OnCreateGridItem(Base_Scroll_Grid_Item* item) override;
  int CalcOrder(const UI::Scroll::ScrollGridAttribute& attribute) override;
  bool IsOff(const UI::Scroll::ScrollGridAttribute& attribute) override;
  void OnInit() override;
  void Release() override;
  // Selects the tier's column and scrolls its header to the start; nothing without one.
  void SetFocus(Shared::VIP_TIER tier);
  // The cells of column c: cells go column by column, as many per column as there are rows.
  std::vector<Cell_Benefit_UI_VIP_Value*> GetCells(int32_t column) const;
};

class Benefit_UI_VIP : public UIKit::UICorvelPopup {
 public:
  Grid_Vip_Scroll ScrollGrid;

  void OnEnter() override;
  void OnExit() override;
};

class Benefit_UIVIP_Main : public eng::Cloneable<Benefit_UIVIP_Main>, public IVIPMainElement {
 public:
  std::vector<eng::ObjPtr<Popup::VIP::List_UIVIP_Benefit>> _benefitLists;

  void OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo, IVipMainListener* mainListener) override;
  void OnExit() override {}
  void OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) override;
  void OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetLists();
  IVipMainListener* _mainListener = nullptr;
  rt::Ref<Shared::VipInfo> _currentInfo;
};

}  // namespace Corvel::UI::VIP
