// The small VIP views and popups that draw on the VIP settings: a benefit row, a benefit cell
// of scrolling lists, a rank cell of a snapping rank strip, the point-maintenance popup with
// its cells, the rank-unlock popup and the rank guide popup.
#pragma once

#include <string>
#include <vector>

#include "data/vip/vip_benefits.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Image;
class LayoutRect;
class SceneObject;
class SnapPageView;
}  // namespace eng

namespace Corvel::UIKit {
class Meta_Corvel_Image;
}

namespace Corvel::VIP {
struct Localize_Benefit;
}

namespace Corvel::UI::VIP::Component {
class UIVIPRank;
}

namespace Corvel::UI::Popup::VIP {

// "-" for a value of 0, else the value key's text with the value.
std::string BenefitValueLocalText(const std::string& valueLocalizeKey,
                                  const Corvel::VIP::BenefitValue& value);

// One benefit of the player's tier: greyed with "-" until the tier's value is read.
class List_UIVIP_Benefit : public eng::Cloneable<List_UIVIP_Benefit> {
 public:
  Corvel::VIP::VIPBenefitType type = Corvel::VIP::VIPBenefitType::AttendanceBookLv;
  eng::ObjPtr<eng::Image> _Icon;
  UI::UIText _title;
  UI::UIText _value;
  eng::Color _enableIcon = eng::Color::White();
  eng::Color _disableIcon = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);
  eng::Color _enableText = eng::Color::White();
  eng::Color _disableText = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);
  eng::ObjPtr<eng::SceneObject> _Disable;

  void Set(const rt::Ref<Shared::VipInfo>& vipInfo);
  void SetDisable(const Corvel::VIP::Localize_Benefit& localize);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetTitleColor(const eng::Color& color);
};

class View_UIVIP_Benefit_Cell : public eng::Cloneable<View_UIVIP_Benefit_Cell, InfinityCell> {
 public:
  enum class eBenefitLabelType : int32_t { NONE = 0, UP = 1, NEW = 2 };
  struct LabelInfo {
    eng::Color TextColor = eng::Color::White();
    eng::Color BgColor = eng::Color::White();
    std::string IconSpriteName;
  };
  struct TextInfo {
    Corvel::VIP::VIPBenefitType BenefitType = Corvel::VIP::VIPBenefitType::AttendanceBookLv;
    std::string Localize_BenefitKey;
    std::string ValueLocalizeKey;
  };
  // The row record of a benefit list.
  struct Data_Benefit {
    Corvel::VIP::VIPBenefitType benefitType = Corvel::VIP::VIPBenefitType::AttendanceBookLv;
    Corvel::VIP::BenefitValue value;
    eBenefitLabelType labelType = eBenefitLabelType::NONE;
  };

  eng::ObjPtr<eng::Image> _IconImage;
  eng::ObjPtr<eng::SceneObject> _IconRoot;
  eng::ObjPtr<eng::Image> _LabelBgImage;
  UI::UIText _BenefitText;
  UI::UIText _ValueText;
  LabelInfo UpLabelInfo;
  LabelInfo NewLabelInfo;
  LabelInfo NormalLabelInfo;
  std::vector<TextInfo> TextInfos;

  void SetData(const CellDatas& datas) override;
  void SetRectCalculator(const CellDatas& datas) override;
  const LabelInfo& GetLabelInfo(eBenefitLabelType labelType) const;
  TextInfo GetTextInfo(Corvel::VIP::VIPBenefitType benefitType) const;
  void SetLabel(const LabelInfo& label, const Corvel::VIP::BenefitValue& value);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Apply(const CellDatas& datas);

  eng::ObjPtr<UIKit::Meta_Corvel_Image> _iconImageMeta;
  eng::ObjPtr<eng::LayoutRect> _rectTransform;
};

class Cell_UIVIP_Benefit_Rank : public eng::Cloneable<Cell_UIVIP_Benefit_Rank> {
 public:
  eng::ObjPtr<Corvel::UI::VIP::Component::UIVIPRank> _uivipRank;
  eng::ObjPtr<eng::SceneObject> _myRank;
  int32_t _idx = 0;
  eng::ObjPtr<eng::SnapPageView> _simpleScrollSnap;

  void SetScrollSnap(eng::SnapPageView* snap);
  void SetRankCell(Shared::VIP_TIER tier, const std::string& point, int32_t idx, bool isMyRank);
  void OnClick();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Cell_UIVIP_Point_Maintenance : public eng::Cloneable<Cell_UIVIP_Point_Maintenance> {
 public:
  UI::UIText _VIPTier;
  UI::UIText _RequiredCost;
  std::string _NoneText;
  bool UseApplyFont = false;
  std::string variant;

  void Set(Corvel::VIP::VIPRankType rankType, const rt::Decimal& requiredCost);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Opened by the lounge's warning tutorial and its rank-guide link.
class Maintenance_UIVIP_Point : public UIKit::UICorvelPopupT<bool> {
 public:
  struct PointCell {
    Shared::VIP_TIER type = Shared::VIP_TIER::NONE;
    eng::ObjPtr<Cell_UIVIP_Point_Maintenance> cell;
  };
  std::vector<PointCell> _pointMaintenanceCells;
  eng::ObjPtr<eng::SceneObject> _RemainCostObj;
  UI::UIText _RemainCost;

  void OnEnter() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The lounge has just opened for the player: the rank now held.
class Popup_UIVIP_Unlock : public UIKit::UICorvelPopupT<bool> {
 public:
  UI::UIText _TierText;
  bool UseNameFont = false;
  std::string variant;

  void OnEnter() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Its content is all in the template.
class Popup_UIVIP_Rank_Guide : public UIKit::UICorvelPopup {};

}  // namespace Corvel::UI::Popup::VIP
