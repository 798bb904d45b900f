// The popups of a bundle offer, opened with the bundle's id under "EventIndex"; each element
// of the bundle goes, in list order, to the slot of the same place (extra elements are not
// shown, extra slots keep their layout state).
//
// Pick-one: every choice shows its child offer's prizes, sale percentage, price and cashback
// ribbon; buying one sends that child with the bundle's id and closes the popup.
//
// Sequential: the steps show the server's purchase statuses (bought, buyable, locked). Only the
// step that can be bought now has a usable button; after its purchase the popup plays the
// collect effects and the cash-back popups, then, behind a blocker, the unlock of the newly
// buyable step, and lays the steps out anew from the re-read bundle, staying open (it closes
// itself when the bundle is gone). Leaving after a purchase queues the level-up check first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/shop_products.h"
#include "shop/offers/popups/offer_popup_steps.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace eng {
class Animator;
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Shared {
struct Reward_Product;
}

namespace Corvel::Data {
class Info_Special_Product;
class Info_Special_Bundle_Offer;
}  // namespace Corvel::Data

namespace Corvel::UI {
class Info_UI_Deposit_Button_Extra;
}

namespace Corvel::UI::Popup {

class Prize_UI_Special_Product_Common;

// One choice of the pick-one popup.
class Product_UI_Popup_Pickone {
 public:
  static constexpr const char* DefaultBuyButtonLocalizeKey =
      OfferPopupSteps::DefaultBuyButtonLocalizeKey;
  using BuyCallback = std::function<void(const std::shared_ptr<Data::Info_Special_Product>&)>;

  // Set in the template.
  eng::ObjPtr<eng::SceneObject> SaleTagRoot;
  eng::ObjPtr<eng::Label> SaleValueText;
  eng::ObjPtr<Prize_UI_Special_Product_Common> Prize;
  eng::ObjPtr<eng::Button> BuyButton;
  eng::ObjPtr<eng::Label> BuyButtonText;
  std::string BuyButtonLocalizeKey;

  Product_UI_Popup_Pickone() = default;
  Product_UI_Popup_Pickone(const Product_UI_Popup_Pickone& other);
  Product_UI_Popup_Pickone& operator=(const Product_UI_Popup_Pickone& other);

  // The component whose life bounds the choice's refresh listening (the popup holding it).
  void SetOwner(eng::Component* owner) { _owner = owner; }
  // Fills the choice with the child and listens to the lobby events' refresh (once).
  void Set(std::shared_ptr<Data::Info_Special_Product> productInfo, BuyCallback onClickBuy);
  void SetSaleTag();
  void SetBuyButton();
  void SetBuyButtonExtraInfo();
  // 0 without a child; else its bonus share plus the personal cashback rate.
  rt::Decimal GetSaleValue(const Data::Info_Special_Product* productInfo) const;
  void RefreshBuyButtonExtraInfo() { SetBuyButtonExtraInfo(); }
  // Stops listening to the refresh.
  void ResetPickoneProduct();

  const std::shared_ptr<Data::Info_Special_Product>& ProductInfo() const { return _productInfo; }
  Info_UI_Deposit_Button_Extra* DepositExtraInfo() const { return _depositExtraInfo.Get(); }
  bool IsListening() const { return _refreshListener.IsListening(); }
  void RemapReferences(const eng::ObjectRemap& remap);

 private:
  std::shared_ptr<Data::Info_Special_Product> _productInfo;
  eng::ObjPtr<Info_UI_Deposit_Button_Extra> _depositExtraInfo;
  BuyCallback _onClickBuy;
  eng::ObjPtr<eng::Component> _owner;
  OfferEventRefreshListener _refreshListener;
};

class Popup_UI_Special_Pickone_Product
    : public eng::Cloneable<Popup_UI_Special_Pickone_Product, Popup_UI_Base_Event> {
 public:
  static constexpr const char* DefaultBuyButtonLocalizeKey =
      OfferPopupSteps::DefaultBuyButtonLocalizeKey;

  std::vector<Product_UI_Popup_Pickone> PrizeList;
  eng::ObjPtr<eng::Label> AvailableText;

  void Init(int32_t eventIndex) override;
  void OnExit() override;
  void SetBundleProduct(const Data::Info_Special_Bundle_Offer& bundle);
  void SetAvailableDescText(const Data::Info_Special_Bundle_Offer& bundle);
  static std::shared_ptr<Data::Info_Special_Product> GetChildProductInfo(int32_t productId);
  // None for an index outside the list.
  Product_UI_Popup_Pickone* GetProductComponent(int32_t index);
  // The child with the bundle's id; a successful purchase closes the popup.
  void OnClickBuy(const std::shared_ptr<Data::Info_Special_Product>& productInfo);
  // Every choice stops listening.
  void ResetPrizeList();
  int32_t BundleOfferProductId() const { return _bundleOfferProductId; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

  int32_t _bundleOfferProductId = 0;
};

// One step of the sequential popup, with its state animations.
class Product_UI_Sequential : public eng::Cloneable<Product_UI_Sequential> {
 public:
  using BuyAction = std::function<void()>;

  // Set in the template; the limit line, animator, locked button and sale badge may be absent.
  eng::ObjPtr<Prize_UI_Special_Product_Common> Prize;
  eng::ObjPtr<eng::Button> BuyButton;
  eng::ObjPtr<eng::Label> BuyButtonText;
  eng::ObjPtr<eng::Label> AvailableText;
  eng::ObjPtr<eng::Animator> ProductAnimator;
  std::string CanNotPurchasableAnimation;
  std::string PurchasableAnimation;
  std::string PurchasedAnimation;
  std::string LockedAnimation;
  std::string UnlockAnimation;
  std::string LockedSoundCode;
  std::string UnlockedSoundCode;
  std::string BuyButtonStringKey;
  eng::ObjPtr<eng::Button> LockedButton;
  eng::ObjPtr<eng::SceneObject> SaleValueRoot;
  eng::ObjPtr<eng::Label> SaleValueText;

  const std::shared_ptr<Data::Info_Special_Product>& ProductInfo() const { return _productInfo; }
  Info_UI_Deposit_Button_Extra* DepositExtraInfo() const { return _depositExtraInfo.Get(); }
  bool IsListening() const { return _refreshListener.IsListening(); }

  // Fills the step and listens to the lobby events' refresh (once).
  void SetProductInfo(std::shared_ptr<Data::Info_Special_Product> productInfo, bool isTargetProduct,
                      BuyAction onClickBuy, Shared::PURCHASE_STATUS status);
  void SetBuyButtonStatus(bool isTargetProduct, Shared::PURCHASE_STATUS status);
  void SetAvailableDescText(const Data::Info_Special_Product& productInfo);
  void SetSaleValue(Shared::PURCHASE_STATUS status, int32_t productId, const rt::Decimal& deposit,
                    const rt::Decimal& bonusCash);
  void SetBuyButtonText(const Data::Info_Special_Product& productInfo);
  void SetBuyButtonExtraInfo(const Data::Info_Special_Product& productInfo);
  void RefreshBuyButtonExtraInfo();
  // Resets the animator and plays the state; nothing without an animator or a name.
  void PlayStateAnimation(const std::string& stateName);
  void RebindAnimator();
  // The locked step's tap: its sound and locked state.
  void OnClickLocked();
  // The unlock state with its sound, then a wait of the clip's length rounded up to whole
  // seconds (game time) and one frame more; at once without an animator.
  eng::task::Task<void> PlayUnlockAnimation();
  // Stops listening and resets the animator.
  void ResetSequentialProduct();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Data::Info_Special_Product> _productInfo;
  eng::ObjPtr<Info_UI_Deposit_Button_Extra> _depositExtraInfo;
  BuyAction _onClickBuy;
  OfferEventRefreshListener _refreshListener;
};

class Popup_UI_Special_Sequential_Product
    : public eng::Cloneable<Popup_UI_Special_Sequential_Product, Popup_UI_Base_Event> {
 public:
  static constexpr const char* PurchaseBlockerName = "OnPurchase";

  std::vector<eng::ObjPtr<Product_UI_Sequential>> ProductList;
  eng::ObjPtr<eng::Label> AvailableText;

  void Init(int32_t eventIndex) override;
  // Leaves, lets every step go and, after a purchase, queues the level-up check first.
  void OnExit() override;
  void SetBundleProduct(const Data::Info_Special_Bundle_Offer* bundle);
  void SetAvailableDescText(const Data::Info_Special_Bundle_Offer& bundle);
  void SetProduct(int32_t index, std::shared_ptr<Data::Info_Special_Product> productInfo,
                  Shared::PURCHASE_STATUS status);
  // The first step showing that product; none when no step does.
  Product_UI_Sequential* GetTargetProductUi(int32_t productId);
  // Buys the step that can be bought now, with the bundle's id.
  void OnClickBuy();
  // A successful answer marks the purchase and starts the after-purchase sequence (not awaited).
  void OnComplete(const std::shared_ptr<Shared::Reward_Product>& response);
  // The collect effects, the cash-back popups, then behind the "OnPurchase" blocker the unlock
  // of the newly buyable step and the new layout. Runs on after the popup has closed to finish
  // its collect effects and popups, then ends without a new layout.
  static eng::task::Task<void> OnPurchase(eng::ObjPtr<Popup_UI_Special_Sequential_Product> popup,
                                          std::shared_ptr<Shared::Reward_Product> response);
  void ResetProductList();

  const std::shared_ptr<Data::Info_Special_Product>& TargetProductInfo() const {
    return _targetProductInfo;
  }
  bool IsPurchased() const { return _purchaseProduct; }
  int32_t BundleOfferProductId() const { return _bundleOfferProductId; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

  bool _purchaseProduct = false;
  int32_t _bundleOfferProductId = 0;
  std::shared_ptr<Data::Info_Special_Product> _targetProductInfo;
  // The product of the last buyable element of the laid-out bundle (0 before a layout).
  int32_t _targetProductId = 0;
};

}  // namespace Corvel::UI::Popup
