// The popups of one special offer, opened with the offer's id under "EventIndex": the prizes it
// grants, its sale percentage, the purchase-limit line, the buy button with the price, the
// terms link and the remaining time. The buy button starts the purchase through the out-game
// driver; a successful purchase sets PurchasedProduct and closes the popup, so the opener's
// WaitForPurchasedResult yields true. An id the client data does not hold closes it at once.
//
// Popup_UI_Special_Product picks, among prepared layouts, those with as many slots as the
// offer has prizes; Popup_UI_Special_Product_Common has one prize row, a cashback ribbon on the
// buy button and hides the timer of a gem-shortage offer. The VIP offer clears its badge when
// shown; the secret pack asks before it is closed and then turns the offer down for good.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shop/offers/popups/offer_popup_steps.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace eng {
class Button;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {
class Info_Special_Product;
}

namespace Corvel::UI {
class Info_UI_Deposit_Button_Extra;
}

namespace Corvel::UI::Popup {

class Component_UI_Special_Product_Prize;
class Prize_UI_Special_Product_Common;

// One prepared prize layout of Popup_UI_Special_Product: its slots, filled in the prize order.
struct Prize_UI_Special_Product {
  eng::ObjPtr<eng::LayoutRect> Root;
  std::vector<eng::ObjPtr<Component_UI_Special_Product_Prize>> PrizeComponentList;

  int32_t PrizeCount() const { return static_cast<int32_t>(PrizeComponentList.size()); }
  // Shows or hides the root.
  void SetVisible(bool visible);
  // Fills the slots from the first (prizes of 0 or less skipped, prizes beyond the last slot
  // dropped), then rebuilds the root's layout at the end of the frame.
  void SetPrizeInfo(const Data::Info_Special_Product& product);
  void RemapReferences(const eng::ObjectRemap& remap);

 private:
  int32_t _currentPrizeComponentIndex = 0;
};

class Popup_UI_Special_Product
    : public eng::Cloneable<Popup_UI_Special_Product, Popup_UI_Base_Event> {
 public:
  static constexpr const char* DefaultBuyButtonLocalizeKey =
      OfferPopupSteps::DefaultBuyButtonLocalizeKey;
  static constexpr int32_t EmptyBundleOfferId = 0;

  // Set in the template; the sale badge and the limit line may be absent.
  eng::ObjPtr<eng::SceneObject> SaleValueRoot;
  eng::ObjPtr<eng::Label> SaleValueText;
  std::vector<Prize_UI_Special_Product> PrizeList;
  eng::ObjPtr<eng::Button> BuyButton;
  eng::ObjPtr<eng::Label> BuyButtonText;
  std::string BuyButtonLocalizeKey;
  eng::ObjPtr<eng::Label> AvailableText;

  void Init(int32_t eventIndex) override;
  void OnClickBuy();
  const std::shared_ptr<Data::Info_Special_Product>& ProductInfo() const { return _productInfo; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

  std::shared_ptr<Data::Info_Special_Product> _productInfo;
};

class Popup_UI_Special_VIP_Product
    : public eng::Cloneable<Popup_UI_Special_VIP_Product, Popup_UI_Special_Product> {
 public:
  // The base's entry (which lays the popup out), then the VIP offer's badge is cleared.
  void OnEnter() override;
};

class Popup_UI_Special_Product_Common
    : public eng::Cloneable<Popup_UI_Special_Product_Common, Popup_UI_Base_Event> {
 public:
  static constexpr const char* DefaultBuyButtonLocalizeKey =
      OfferPopupSteps::DefaultBuyButtonLocalizeKey;
  static constexpr int32_t EmptyBundleOfferId = 0;

  // Set in the template; the sale badge and the limit line may be absent.
  eng::ObjPtr<eng::SceneObject> SaleValueRoot;
  eng::ObjPtr<eng::Label> SaleValueText;
  eng::ObjPtr<Prize_UI_Special_Product_Common> Prize;
  eng::ObjPtr<eng::Label> AvailableText;
  eng::ObjPtr<eng::Button> BuyButton;
  eng::ObjPtr<eng::Label> BuyButtonText;
  std::string BuyButtonLocalizeKey;
  // The buy button's rectangle, parent of the cashback ribbon, and its height without and
  // with the ribbon.
  eng::ObjPtr<eng::LayoutRect> BuyButtonRect;
  float BaseButtonPosY = 0.0f;
  float EnableCashbackButtonPosY = 0.0f;

  void Init(int32_t eventIndex) override;
  // Leaves and stops listening to the lobby events' refresh.
  void OnExit() override;
  // A gem-shortage offer has no timer.
  bool IsExistRemainTime() const override;
  bool IsGemShortageProductBanner() const;
  // The cashback-ribbon step again, for the shown offer.
  void RefreshBuyButtonExtraInfo();
  void OnClickBuy();

  const std::shared_ptr<Data::Info_Special_Product>& ProductInfo() const { return _productInfo; }
  Info_UI_Deposit_Button_Extra* DepositExtraInfo() const { return _depositExtraInfo.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;
  void SetBuyButtonExtraInfo(const Data::Info_Special_Product& product);

  std::shared_ptr<Data::Info_Special_Product> _productInfo;
  eng::ObjPtr<Info_UI_Deposit_Button_Extra> _depositExtraInfo;
  OfferEventRefreshListener _refreshListener;
};

class Popup_UI_Special_Product_Secret_Pack
    : public eng::Cloneable<Popup_UI_Special_Product_Secret_Pack, Popup_UI_Special_Product_Common> {
 public:
  static constexpr const char* NoticeTitleKey = "System_Data_Title";
  static constexpr const char* NoticeMessageKey = "offer_secretpack_notice_desc_text";
  static constexpr const char* NoticeOkKey = "offer_secretpack_notice_close_button";
  static constexpr const char* NoticeNoKey = "offer_secretpack_notice_cancel_button";

  // The close button: asks (not awaited); OK turns the offer down for good and closes, No or
  // the box's close keeps the popup.
  void OnClickClose();
};

}  // namespace Corvel::UI::Popup
