/*
 * Hangs a ribbon on a buy button that shows the cash a purchase gives back, and fills the two text
 * lines of the rakeback pig. A caller attaches an instance first and then calls one of the Init
 * overloads, which fit the ribbon to the button and its place before they write the amount. For a
 * bundle the amount comes from one product picked out of the offer data, so the shown text depends
 * on what the client containers hold at that moment. VIP points are set apart from Init. Missing
 * labels, rects or data are skipped, which leaves what was shown before.
 */
#include "lobby/info_ui_deposit_button_extra.h"

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_format.h"
#include "net/protocol/shop_products.h"

namespace Corvel::UI {

namespace deposit_extra_detail {

// The smallest amount a ribbon shows: a cent.
rt::Decimal MinimumAmount() {
  // Dividing two decimals gives exactly 0.01, which a binary float can't hold.
  return rt::Decimal(1) / rt::Decimal(100);
}

// A null label is accepted, so SetSize can pass its references on without checking them.
void ApplyFont(eng::Label* label, bool autoSize, int32_t base, int32_t min, int32_t max) {
  if (!label) return;
  label->SetEnableAutoSizing(autoSize);
  label->SetFontSize(static_cast<float>(base));
  label->SetFontSizeMax(static_cast<float>(max));
  label->SetFontSizeMin(static_cast<float>(min));
}

}  // namespace deposit_extra_detail

Info_UI_Deposit_Button_Extra* Info_UI_Deposit_Button_Extra::AttachDepositButtonExtraInfo(
    eng::SceneObject* parentTm) {
  if (!parentTm) return nullptr;
  return AddExtraInfo(parentTm);
}

// Returns null without the path table, the loader or a prefab path, so callers must check the
// result before calling Init.
Info_UI_Deposit_Button_Extra* Info_UI_Deposit_Button_Extra::AddExtraInfo(
    eng::SceneObject* parentTm) {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!paths || !loader || paths->Info_UI_Deposit_Button_Extra.empty()) return nullptr;
  return loader->Instantiate<Info_UI_Deposit_Button_Extra>(paths->Info_UI_Deposit_Button_Extra,
                                                           GetTargetRoot(parentTm));
}

eng::SceneObject* Info_UI_Deposit_Button_Extra::GetTargetRoot(eng::SceneObject* parentTm) {
  if (!parentTm) return nullptr;
  // Under "Btn_Scale" the ribbon inherits whatever scaling that child gets; a button without such
  // a child takes the ribbon directly.
  eng::SceneObject* scaled = parentTm->FindChild("Btn_Scale");
  return scaled ? scaled : parentTm;
}

void Info_UI_Deposit_Button_Extra::Init(eng::LayoutRect* parentTm,
                                        const Shared::dashboard_product& product,
                                        ParentType parentType, bool expandRibbonHeight) {
  SetSize(parentTm, expandRibbonHeight, parentType);
  SetCashbackValue(product);
}

void Info_UI_Deposit_Button_Extra::Init(eng::SceneObject* parentTm,
                                        const Shared::dashboard_product& product,
                                        ParentType parentType, bool expandRibbonHeight) {
  // An object without a LayoutRect ends the call here, so neither the size nor the amount is set.
  eng::LayoutRect* rect = parentTm ? parentTm->GetComponent<eng::LayoutRect>() : nullptr;
  if (!rect) return;
  Init(rect, product, parentType, expandRibbonHeight);
}

void Info_UI_Deposit_Button_Extra::Init(eng::LayoutRect* parentTm,
                                        const Shared::dashboard_product_bundle& bundle,
                                        ParentType parentType, bool expandRibbonHeight) {
  SetSize(parentTm, expandRibbonHeight, parentType);
  RefreshBundleProduct(bundle);
}

void Info_UI_Deposit_Button_Extra::Init(eng::SceneObject* parentTm,
                                        const Shared::dashboard_product_bundle& bundle,
                                        ParentType parentType, bool expandRibbonHeight) {
  eng::LayoutRect* rect = parentTm ? parentTm->GetComponent<eng::LayoutRect>() : nullptr;
  if (!rect) return;
  Init(rect, bundle, parentType, expandRibbonHeight);
}

// Fits the root to the button, picks the ribbon height and applies the font setting of the
// button's place. Each part stands alone: a missing root or ribbon doesn't keep the fonts from
// being set.
void Info_UI_Deposit_Button_Extra::SetSize(eng::LayoutRect* parentRect, bool expandRibbonHeight,
                                           ParentType parentType) {
  if (eng::LayoutRect* root = Root.Get(); root && parentRect) {
    const eng::Vector2 size = parentRect->Size();
    root->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, size.x);
    root->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical, size.y);
  }
  if (eng::LayoutRect* ribbon = CashbackRibbon.Get()) {
    ribbon->SetSizeWithCurrentAnchors(
        eng::LayoutRect::Axis::Vertical,
        expandRibbonHeight ? PopupCashBackRibbonHeight : BaseCashBackRibbonHeight);
  }
  // The first setting with the asked type wins, so a later duplicate has no effect. Without one
  // the first Default entry is used, and without that the labels keep their fonts.
  const Setting_UI_Cashback_Font_Size* chosen = nullptr;
  for (const auto& setting : CashbackFontSizeSettingList) {
    if (setting.ParentType == parentType) {
      chosen = &setting;
      break;
    }
  }
  if (!chosen) {
    for (const auto& setting : CashbackFontSizeSettingList) {
      if (setting.ParentType == ParentType::Default) {
        chosen = &setting;
        break;
      }
    }
  }
  if (!chosen) return;
  deposit_extra_detail::ApplyFont(CashbackLabelText.Get(), chosen->UseAutoSize,
                                  chosen->BaseLabelFontSize, chosen->MinLabelFontSize,
                                  chosen->MaxLabelFontSize);
  deposit_extra_detail::ApplyFont(CashbackValueText.Get(), chosen->UseAutoSize,
                                  chosen->BaseValueFontSize, chosen->MinValueFontSize,
                                  chosen->MaxValueFontSize);
}

// The rate is a percentage of the deposit: a deposit of 20 at rate 5 gives 20 * 5 / 100 = 1.00. A
// deposit of 0.50 at rate 1 gives 0.005 and is raised to 0.01. With no cashback container the rate
// is zero, which also ends at 0.01.
rt::Decimal Info_UI_Deposit_Button_Extra::CashbackAmount(const Shared::dashboard_product& product) {
  const auto& cashbacks = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  const rt::Decimal rate =
      cashbacks ? cashbacks->GetCashbackRate(product.product_id, product.deposit) : rt::Decimal();
  return rt::Decimal::Max(product.deposit * rate / rt::Decimal(100),
                          deposit_extra_detail::MinimumAmount());
}

void Info_UI_Deposit_Button_Extra::SetCashbackValue(const Shared::dashboard_product& product) {
  if (eng::Label* value = CashbackValueText.Get())
    value->SetText(Util::Extension::ToCashText(CashbackAmount(product), true));
}

// Works from the offer held by the client, found by the bundle's id, and not from the elements of
// the bundle passed in. When the containers, the offer or its elements are missing, the text stays
// as it is.
void Info_UI_Deposit_Button_Extra::RefreshBundleProduct(
    const Shared::dashboard_product_bundle& bundle) {
  auto& client = Data::Manager_Client_Info::Instance();
  const auto& offers = client.Container_Special_Bundle_Offer_Info();
  const auto& products = client.Container_Special_Bundle_Product_Info();
  if (!offers || !products) return;
  const auto offer = offers->GetData(bundle.bundle_id);
  if (!offer || offer->bundleElement.IsNull() || offer->bundleElement.empty()) return;
  std::shared_ptr<Data::Info_Special_Product> picked;
  if (offer->bundle_type == Shared::PRODUCT_BUNDLE_TYPE::PICKONE) {
    // Starts at zero, and CashbackAmount returns at least 0.01, so the first product found is
    // always taken. The strict comparison below then keeps the earlier of two equal amounts: 1.00,
    // 2.00, 2.00 picks the second.
    rt::Decimal best;
    for (const auto& element : offer->bundleElement) {
      if (element.sequential_status != Shared::PURCHASE_STATUS::PURCHASABLE) continue;
      auto product = products->GetData(element.product_id);
      if (!product) continue;
      const rt::Decimal amount = CashbackAmount(*product);
      if (amount > best) {
        best = amount;
        picked = product;
      }
    }
  } else {
    // The search ends at the first purchasable element, even if its product isn't in the
    // container; picked is then null and the old text stays.
    for (const auto& element : offer->bundleElement) {
      if (element.sequential_status != Shared::PURCHASE_STATUS::PURCHASABLE) continue;
      picked = products->GetData(element.product_id);
      break;
    }
  }
  if (picked) SetCashbackValue(*picked);
}

// Zero or a negative count hides the badge and leaves its text alone, since nobody sees it.
void Info_UI_Deposit_Button_Extra::SetVipPoint(int32_t vipPoint) {
  if (VipPointRoot) VipPointRoot->SetActive(vipPoint >= 1);
  if (vipPoint >= 1 && VipPointValueText) VipPointValueText->SetText(std::to_string(vipPoint));
}

// Covers each object reference the class declares; a new reference field needs its own line here.
void Info_UI_Deposit_Button_Extra::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(CashbackRoot);
  remap.Remap(CashbackLabelText);
  remap.Remap(CashbackValueText);
  remap.Remap(CashbackRibbon);
  remap.Remap(VipPointRoot);
  remap.Remap(VipPointValueText);
}

// --- the rakeback pig ---

void UIPiggy::Init(const Shared::rakeback_product* rakeback_Product) {
  // A null product leaves both lines as they were.
  if (!rakeback_Product) return;
  const auto& localize = Manager_Localize::Instance();
  if (eng::Label* first = Desc1.Get()) {
    first->SetText(
        localize.GetStringFormat("offer_rakeback_text_01", rakeback_Product->accum_percentage));
  }
  if (eng::Label* second = Desc2.Get()) {
    // A free offer has no price to name, so the second line is emptied rather than left with the
    // text of an earlier product.
    second->SetText(rakeback_Product->is_free == 1
                        ? std::string()
                        : localize.GetStringFormat(
                              "offer_rakeback_text_02",
                              Util::Extension::ToCashText(rakeback_Product->deposit, true)));
  }
}

void UIPiggy::Play(const std::string& state) {
  if (eng::Animator* animator = PigAnimator.Get()) animator->Play(state);
}

void UIPiggy::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(PigAnimator);
  remap.Remap(Desc1);
  remap.Remap(Desc2);
}

}  // namespace Corvel::UI
