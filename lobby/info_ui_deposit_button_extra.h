// Extras put on buy buttons and offer pictures: the cashback ribbon over a buy button, showing
// the cash the personal cashback returns on that purchase (sized and set in fonts by where the
// button sits), and the rakeback offer's pig with its two description lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"

namespace eng {
class Animator;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Shared {
struct dashboard_product;
struct dashboard_product_bundle;
struct rakeback_product;
}  // namespace Corvel::Shared

namespace Corvel::UI {

class Info_UI_Deposit_Button_Extra : public eng::Cloneable<Info_UI_Deposit_Button_Extra> {
 public:
  enum class ParentType : int32_t {
    None = 0,
    Default = 1,
    NormalProductList = 2,
    SpecialProductBanner = 3,
    SpecialProductPopup = 4
  };

  struct Setting_UI_Cashback_Font_Size {
    Info_UI_Deposit_Button_Extra::ParentType ParentType =
        Info_UI_Deposit_Button_Extra::ParentType::Default;
    bool UseAutoSize = false;
    int32_t BaseLabelFontSize = 0;
    int32_t MinLabelFontSize = 0;
    int32_t MaxLabelFontSize = 0;
    int32_t BaseValueFontSize = 0;
    int32_t MinValueFontSize = 0;
    int32_t MaxValueFontSize = 0;
  };

  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::SceneObject> CashbackRoot;
  eng::ObjPtr<eng::Label> CashbackLabelText;
  eng::ObjPtr<eng::Label> CashbackValueText;
  eng::ObjPtr<eng::LayoutRect> CashbackRibbon;
  float BaseCashBackRibbonHeight = 78.0f;
  float PopupCashBackRibbonHeight = 98.0f;
  std::vector<Setting_UI_Cashback_Font_Size> CashbackFontSizeSettingList;
  eng::ObjPtr<eng::SceneObject> VipPointRoot;
  eng::ObjPtr<eng::Label> VipPointValueText;

  // A new ribbon on the button (under its "Btn_Scale" child when it has one); none for a
  // missing button or template.
  static Info_UI_Deposit_Button_Extra* AttachDepositButtonExtraInfo(eng::SceneObject* parentTm);
  static Info_UI_Deposit_Button_Extra* AddExtraInfo(eng::SceneObject* parentTm);
  static eng::SceneObject* GetTargetRoot(eng::SceneObject* parentTm);

  void Init(eng::LayoutRect* parentTm, const Shared::dashboard_product& product,
            ParentType parentType, bool expandRibbonHeight);
  void Init(eng::SceneObject* parentTm, const Shared::dashboard_product& product,
            ParentType parentType, bool expandRibbonHeight);
  void Init(eng::LayoutRect* parentTm, const Shared::dashboard_product_bundle& bundle,
            ParentType parentType, bool expandRibbonHeight);
  void Init(eng::SceneObject* parentTm, const Shared::dashboard_product_bundle& bundle,
            ParentType parentType, bool expandRibbonHeight);
  void RefreshProduct(const Shared::dashboard_product& product) { SetCashbackValue(product); }
  // Shows the cashback of the bundle's product: for a pick-one bundle the purchasable one
  // returning most (the first of equals), else the first purchasable one.
  void RefreshBundleProduct(const Shared::dashboard_product_bundle& bundle);
  void SetSize(eng::LayoutRect* parentRect, bool expandRibbonHeight, ParentType parentType);
  void SetCashbackValue(const Shared::dashboard_product& product);
  void SetVipPoint(int32_t vipPoint);

  // The cash the personal cashback returns on the product, at least 0.01.
  static rt::Decimal CashbackAmount(const Shared::dashboard_product& product);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class UIPiggy : public eng::Cloneable<UIPiggy> {
 public:
  eng::ObjPtr<eng::Animator> PigAnimator;
  eng::ObjPtr<eng::Label> Desc1;
  eng::ObjPtr<eng::Label> Desc2;

  void Init(const Shared::rakeback_product* rakeback_Product);
  void Play(const std::string& state);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI
