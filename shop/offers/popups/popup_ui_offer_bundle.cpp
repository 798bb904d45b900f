/*
 * Fills and runs the two bundle popups, where a player either picks one of several offers or buys
 * them step by step. Init looks the bundle up by event index, and SetBundleProduct hands element i
 * of its list to slot i, which shows the product and listens for the lobby refresh. A tap on a buy
 * button comes back to the popup through a callback and goes on to OfferPopupSteps::Purchase. The
 * pick-one popup then closes, while the sequential one runs OnComplete and OnPurchase, reads the
 * bundle again and lays its steps out anew. Callbacks and coroutines can outlive a popup, so they
 * hold object handles and test them before use.
 */
#include "shop/offers/popups/popup_ui_offer_bundle.h"

#include <cmath>
#include <utility>

#include "data/client/manager_client_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "foundation/util/extension_components.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "net/protocol/cash_records.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace Corvel::UI::Popup {

namespace popup_ui_offer_bundle_detail {

using Shared::PURCHASE_STATUS;

// Takes a handle by value, so the coroutine's frame holds no bare pointer to the step across its
// waits. The raw pointer is used only before the first co_await; after it nothing of the step is
// touched, so the step may be destroyed during the wait.
eng::task::Task<void> UnlockAnimation(eng::ObjPtr<Product_UI_Sequential> step) {
  Product_UI_Sequential* shown = step.Get();
  if (!shown || !shown->ProductAnimator) co_return;
  const float length =
      Util::Extension::GetClipLength(shown->ProductAnimator.Get(), shown->UnlockAnimation);
  if (!shown->UnlockedSoundCode.empty())
    UIKit::Manager_Sound::Instance().PlaySound(shown->UnlockedSoundCode, 1.0f);
  shown->PlayStateAnimation(shown->UnlockAnimation);
  // Whole seconds, counted on the game clock: 1.2 s waits 2000 ms, 0.4 s 1000 ms.
  const int milliseconds = static_cast<int>(std::ceil(static_cast<double>(length))) * 1000;
  co_await eng::task::DelayMs(milliseconds);
  // The extra frame comes after the delay even when the clip length is 0 and the delay asks for 0
  // ms.
  co_await eng::task::NextFrame();
}

// Both tests are needed: the object may be gone, or it may still exist after the popup has closed.
bool IsShown(const eng::ObjPtr<Popup_UI_Special_Sequential_Product>& popup) {
  const Popup_UI_Special_Sequential_Product* shown = popup.Get();
  return shown && shown->IsOpened();
}

}  // namespace popup_ui_offer_bundle_detail

// --- Product_UI_Popup_Pickone ---

Product_UI_Popup_Pickone::Product_UI_Popup_Pickone(const Product_UI_Popup_Pickone& other)
    : SaleTagRoot(other.SaleTagRoot),
      SaleValueText(other.SaleValueText),
      Prize(other.Prize),
      BuyButton(other.BuyButton),
      BuyButtonText(other.BuyButtonText),
      BuyButtonLocalizeKey(other.BuyButtonLocalizeKey) {}

// Takes over only the template references. The old listening is stopped first because its callback
// would go on refreshing this choice, and product, ribbon, callback and owner are cleared, so the
// choice needs SetOwner and Set again. The self-assignment test keeps a filled choice from wiping
// itself.
Product_UI_Popup_Pickone& Product_UI_Popup_Pickone::operator=(
    const Product_UI_Popup_Pickone& other) {
  if (this == &other) return *this;
  ResetPickoneProduct();
  SaleTagRoot = other.SaleTagRoot;
  SaleValueText = other.SaleValueText;
  Prize = other.Prize;
  BuyButton = other.BuyButton;
  BuyButtonText = other.BuyButtonText;
  BuyButtonLocalizeKey = other.BuyButtonLocalizeKey;
  _productInfo = nullptr;
  _depositExtraInfo = nullptr;
  _onClickBuy = nullptr;
  _owner = nullptr;
  return *this;
}

// Call SetOwner first: the owner is copied into the refresh and tap callbacks here, and with none
// set both do nothing. The callbacks also hold this choice's own address, and the owner handle
// guards only the popup's life, so the choice has to keep its place in PrizeList while they are
// registered. The members are stored before the setters run because the setters read them.
void Product_UI_Popup_Pickone::Set(std::shared_ptr<Data::Info_Special_Product> productInfo,
                                   BuyCallback onClickBuy) {
  _productInfo = std::move(productInfo);
  _onClickBuy = std::move(onClickBuy);
  if (_productInfo && Prize) Prize->SetPrizeInfo(*_productInfo);
  SetSaleTag();
  SetBuyButton();
  SetBuyButtonExtraInfo();
  // The choice lives inside its owner: a refresh after the owner has gone does nothing.
  const eng::ObjPtr<eng::Component> owner = _owner;
  _refreshListener.Listen([this, owner] {
    if (owner) RefreshBuyButtonExtraInfo();
  });
}

rt::Decimal Product_UI_Popup_Pickone::GetSaleValue(
    const Data::Info_Special_Product* productInfo) const {
  if (!productInfo) return rt::Decimal();
  return OfferPopupSteps::GetSaleValue(productInfo->product_id, productInfo->deposit,
                                       productInfo->bonus_cash);
}

// Without a product the value is 0 and the label is still written, so it does not keep the
// percentage of an earlier product.
void Product_UI_Popup_Pickone::SetSaleTag() {
  if (SaleValueText)
    SaleValueText->SetText(OfferPopupSteps::SaleValueText(GetSaleValue(_productInfo.get())));
}

void Product_UI_Popup_Pickone::SetBuyButton() {
  if (BuyButton) {
    const eng::ObjPtr<eng::Component> owner = _owner;
    Util::Extension::SetOnClickListener(BuyButton.Get(), [this, owner] {
      // The product is read when the button is tapped, not when the listener is made, so the
      // callback gets the product the choice holds at that moment.
      if (owner && _onClickBuy) _onClickBuy(_productInfo);
    });
  }
  if (BuyButtonText && _productInfo) {
    BuyButtonText->SetText(OfferPopupSteps::BuyButtonText(*_productInfo, BuyButtonLocalizeKey));
  }
}

// Runs at layout and again on each refresh, passing the same ribbon handle every time.
void Product_UI_Popup_Pickone::SetBuyButtonExtraInfo() {
  if (!_productInfo) return;
  eng::SceneObject* button = BuyButton ? BuyButton->GetSceneObject() : nullptr;
  OfferPopupSteps::SetCashbackRibbon(_depositExtraInfo, button, nullptr, *_productInfo, true);
}

void Product_UI_Popup_Pickone::ResetPickoneProduct() {
  _refreshListener.Stop();
}

// Covers the template references only. Owner, product and ribbon need no remapping, since copying
// a choice leaves them empty.
void Product_UI_Popup_Pickone::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(SaleTagRoot);
  remap.Remap(SaleValueText);
  remap.Remap(Prize);
  remap.Remap(BuyButton);
  remap.Remap(BuyButtonText);
}

// --- Popup_UI_Special_Pickone_Product ---

void Popup_UI_Special_Pickone_Product::Init(int32_t eventIndex) {
  const auto bundle = OfferPopupSteps::TakeOrClose(*this, OfferPopupSteps::FindBundle(eventIndex));
  if (!bundle) return;
  _bundleOfferProductId = bundle->bundle_id;
  SetBundleProduct(*bundle);
  SetAvailableDescText(*bundle);
  SetTermsLink(bundle->terms_text.Value(), bundle->terms_url.Value());
}

// Slots are matched by position, not filled up in turn. If the child of element 0 is not found,
// slot 0 is left as it is and element 1 still goes to slot 1.
void Popup_UI_Special_Pickone_Product::SetBundleProduct(
    const Data::Info_Special_Bundle_Offer& bundle) {
  const auto& elements = bundle.bundleElement.Items();
  const eng::ObjPtr<Popup_UI_Special_Pickone_Product> self(this);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    auto child = GetChildProductInfo(elements[i].product_id);
    Product_UI_Popup_Pickone* slot = GetProductComponent(static_cast<int32_t>(i));
    if (!child || !slot) continue;
    // Has to come before Set, which copies the owner into its callbacks.
    slot->SetOwner(this);
    slot->Set(child, [self](const std::shared_ptr<Data::Info_Special_Product>& chosen) {
      if (Popup_UI_Special_Pickone_Product* shown = self.Get()) shown->OnClickBuy(chosen);
    });
  }
}

void Popup_UI_Special_Pickone_Product::SetAvailableDescText(
    const Data::Info_Special_Bundle_Offer& bundle) {
  OfferPopupSteps::SetAvailableDescText(AvailableText.Get(), bundle.purchase_limit_count,
                                        bundle.purchase_count);
}

std::shared_ptr<Data::Info_Special_Product> Popup_UI_Special_Pickone_Product::GetChildProductInfo(
    int32_t productId) {
  return OfferPopupSteps::FindBundleChild(productId);
}

// The pointer leads into PrizeList itself, so it holds only until the list changes size.
Product_UI_Popup_Pickone* Popup_UI_Special_Pickone_Product::GetProductComponent(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= PrizeList.size()) return nullptr;
  return &PrizeList[static_cast<std::size_t>(index)];
}

void Popup_UI_Special_Pickone_Product::OnClickBuy(
    const std::shared_ptr<Data::Info_Special_Product>& productInfo) {
  // The true leaves the collect effect to the shared purchase step; the sequential popup passes
  // false there and plays its own.
  OfferPopupSteps::Purchase(this, productInfo, _bundleOfferProductId, true,
                            &OfferPopupSteps::CloseAsBought);
}

void Popup_UI_Special_Pickone_Product::OnExit() {
  Popup_UI_Base_Event::OnExit();
  ResetPrizeList();
}

// Covers a popup destroyed without having exited. The choices are plain values without a destroy
// call of their own, so the popup must stop them.
void Popup_UI_Special_Pickone_Product::OnDestroy() {
  ResetPrizeList();
  Popup_UI_Base_Event::OnDestroy();
}

void Popup_UI_Special_Pickone_Product::ResetPrizeList() {
  for (Product_UI_Popup_Pickone& choice : PrizeList) choice.ResetPickoneProduct();
}

void Popup_UI_Special_Pickone_Product::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  // The choices are values inside the popup, not components, so their references are remapped only
  // if the popup does it here.
  for (Product_UI_Popup_Pickone& choice : PrizeList) choice.RemapReferences(remap);
  remap.Remap(AvailableText);
}

// --- Product_UI_Sequential ---

void Product_UI_Sequential::SetProductInfo(std::shared_ptr<Data::Info_Special_Product> productInfo,
                                           bool isTargetProduct, BuyAction onClickBuy,
                                           Shared::PURCHASE_STATUS status) {
  _productInfo = std::move(productInfo);
  _onClickBuy = std::move(onClickBuy);
  // Set before the product test, so a step given no product still gets its button state and
  // animation; its texts, prizes and listening are then left alone.
  SetBuyButtonStatus(isTargetProduct, status);
  if (!_productInfo) return;
  const Data::Info_Special_Product& product = *_productInfo;
  SetAvailableDescText(product);
  if (Prize) Prize->SetPrizeInfo(product);
  SetSaleValue(status, product.product_id, product.deposit, product.bonus_cash);
  SetBuyButtonText(product);
  SetBuyButtonExtraInfo(product);
  const eng::ObjPtr<Product_UI_Sequential> self(this);
  _refreshListener.Listen([self] {
    if (Product_UI_Sequential* shown = self.Get()) shown->RefreshBuyButtonExtraInfo();
  });
}

// The status alone picks the animation, while the button also needs the step to be the target.
// With two buyable steps both play the purchasable state, but only the target's button can be
// used.
void Product_UI_Sequential::SetBuyButtonStatus(bool isTargetProduct,
                                               Shared::PURCHASE_STATUS status) {
  using Shared::PURCHASE_STATUS;
  if (BuyButton)
    BuyButton->SetInteractable(isTargetProduct && status == PURCHASE_STATUS::PURCHASABLE);
  const eng::ObjPtr<Product_UI_Sequential> self(this);
  switch (status) {
    case PURCHASE_STATUS::CANNOT_PURCHASABLE:
      Util::Extension::SetOnClickListener(LockedButton.Get(), [self] {
        if (Product_UI_Sequential* shown = self.Get()) shown->OnClickLocked();
      });
      PlayStateAnimation(CanNotPurchasableAnimation);
      break;
    case PURCHASE_STATUS::PURCHASABLE:
      Util::Extension::SetOnClickListener(BuyButton.Get(), [self] {
        Product_UI_Sequential* shown = self.Get();
        if (shown && shown->_onClickBuy) shown->_onClickBuy();
      });
      PlayStateAnimation(PurchasableAnimation);
      break;
    case PURCHASE_STATUS::PURCHASED:
      PlayStateAnimation(PurchasedAnimation);
      break;
    // Any other status keeps the animation already playing; the buy button has been turned off
    // above.
    default:
      break;
  }
}

void Product_UI_Sequential::SetAvailableDescText(const Data::Info_Special_Product& productInfo) {
  OfferPopupSteps::SetAvailableDescText(AvailableText.Get(), productInfo.purchase_limit_count,
                                        productInfo.purchase_count);
}

// The badge shows only for a sale above 0 on a step not yet bought. SetActive is called in both
// cases, so when a discounted step goes from PURCHASABLE to PURCHASED, the next layout hides the
// badge it had shown.
void Product_UI_Sequential::SetSaleValue(Shared::PURCHASE_STATUS status, int32_t productId,
                                         const rt::Decimal& deposit, const rt::Decimal& bonusCash) {
  if (!SaleValueRoot) return;
  const rt::Decimal sale = OfferPopupSteps::GetSaleValue(productId, deposit, bonusCash);
  const bool open = status == Shared::PURCHASE_STATUS::PURCHASABLE ||
                    status == Shared::PURCHASE_STATUS::CANNOT_PURCHASABLE;
  const bool shown = sale > rt::Decimal() && open;
  SaleValueRoot->SetActive(shown);
  if (shown && SaleValueText) SaleValueText->SetText(OfferPopupSteps::SaleValueText(sale));
}

void Product_UI_Sequential::SetBuyButtonText(const Data::Info_Special_Product& productInfo) {
  // The step's own key has no default.
  if (BuyButtonText)
    BuyButtonText->SetText(OfferPopupSteps::PriceLabel(productInfo, BuyButtonStringKey));
}

void Product_UI_Sequential::SetBuyButtonExtraInfo(const Data::Info_Special_Product& productInfo) {
  eng::SceneObject* button = BuyButton ? BuyButton->GetSceneObject() : nullptr;
  OfferPopupSteps::SetCashbackRibbon(_depositExtraInfo, button, nullptr, productInfo, false);
}

void Product_UI_Sequential::RefreshBuyButtonExtraInfo() {
  if (_productInfo) SetBuyButtonExtraInfo(*_productInfo);
}

void Product_UI_Sequential::PlayStateAnimation(const std::string& stateName) {
  if (!ProductAnimator || stateName.empty()) return;
  // Rebind comes first so that the new state starts from a reset animator and not from what the
  // last state left behind.
  ProductAnimator->Rebind();
  ProductAnimator->Play(stateName);
}

void Product_UI_Sequential::RebindAnimator() {
  if (ProductAnimator) ProductAnimator->Rebind();
}

void Product_UI_Sequential::OnClickLocked() {
  UIKit::Manager_Sound::Instance().PlaySound(LockedSoundCode, 1.0f);
  PlayStateAnimation(LockedAnimation);
}

// Not a coroutine itself: it passes a handle on to one, so the running task does not depend on
// this pointer staying valid.
eng::task::Task<void> Product_UI_Sequential::PlayUnlockAnimation() {
  return popup_ui_offer_bundle_detail::UnlockAnimation(eng::ObjPtr<Product_UI_Sequential>(this));
}

void Product_UI_Sequential::ResetSequentialProduct() {
  _refreshListener.Stop();
  RebindAnimator();
}

// Unlike ResetSequentialProduct, this leaves the animator alone and only ends the listening.
void Product_UI_Sequential::OnDestroy() {
  _refreshListener.Stop();
}

void Product_UI_Sequential::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Prize);
  remap.Remap(BuyButton);
  remap.Remap(BuyButtonText);
  remap.Remap(AvailableText);
  remap.Remap(ProductAnimator);
  remap.Remap(LockedButton);
  remap.Remap(SaleValueRoot);
  remap.Remap(SaleValueText);
  // A copy has no product, ribbon or registration of its own.
  _productInfo = nullptr;
  _depositExtraInfo = nullptr;
  _onClickBuy = nullptr;
  // Forget and not Stop, because the registration belongs to the step that was copied. The copy
  // registers itself in SetProductInfo.
  _refreshListener.Forget();
}

// --- Popup_UI_Special_Sequential_Product ---

void Popup_UI_Special_Sequential_Product::Init(int32_t eventIndex) {
  const auto bundle = OfferPopupSteps::TakeOrClose(*this, OfferPopupSteps::FindBundle(eventIndex));
  if (!bundle) return;
  // Cleared on each opening, so a purchase made in an earlier showing does not queue the level-up
  // check again on exit.
  _purchaseProduct = false;
  // Kept because OnPurchase hands it back to FindBundle, the same lookup as above.
  _bundleOfferProductId = eventIndex;
  SetBundleProduct(bundle.get());
  SetAvailableDescText(*bundle);
  SetTermsLink(bundle->terms_text.Value(), bundle->terms_url.Value());
}

// Works in two passes, because whether a step's button is usable depends on the steps after it.
// Take products 11 PURCHASED, 12 PURCHASABLE and 13 PURCHASABLE: the first pass ends with target
// 13, so in the second pass 12 is laid out with its button off and 13 with its button on.
void Popup_UI_Special_Sequential_Product::SetBundleProduct(
    const Data::Info_Special_Bundle_Offer* bundle) {
  if (!bundle) return;
  const auto& elements = bundle->bundleElement.Items();
  // Of several buyable steps the last is the one bought, and only its button is usable.
  _targetProductInfo = nullptr;
  _targetProductId = 0;
  for (const Shared::bundle_element& element : elements) {
    // A buyable element whose child is not found cannot be the target. If 13 in a list of buyable
    // 12 and 13 has no child, 12 stays the target.
    if (element.sequential_status == Shared::PURCHASE_STATUS::PURCHASABLE &&
        OfferPopupSteps::FindBundleChild(element.product_id)) {
      _targetProductId = element.product_id;
    }
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // An element without a child is skipped and its slot keeps what it showed before; later
    // elements do not move up.
    if (auto child = OfferPopupSteps::FindBundleChild(elements[i].product_id)) {
      SetProduct(static_cast<int32_t>(i), std::move(child), elements[i].sequential_status);
    }
  }
}

void Popup_UI_Special_Sequential_Product::SetAvailableDescText(
    const Data::Info_Special_Bundle_Offer& bundle) {
  OfferPopupSteps::SetAvailableDescText(AvailableText.Get(), bundle.purchase_limit_count,
                                        bundle.purchase_count);
}

void Popup_UI_Special_Sequential_Product::SetProduct(
    int32_t index, std::shared_ptr<Data::Info_Special_Product> productInfo,
    Shared::PURCHASE_STATUS status) {
  if (index < 0 || static_cast<std::size_t>(index) >= ProductList.size()) return;
  Product_UI_Sequential* step = ProductList[static_cast<std::size_t>(index)].Get();
  if (!step) return;
  const bool purchasable = status == Shared::PURCHASE_STATUS::PURCHASABLE;
  // Overwritten by each buyable step in list order, so the last one laid out stays as the product
  // to buy. This and the target test read productInfo, so both must come before it is moved into
  // the step.
  if (purchasable) _targetProductInfo = productInfo;
  // A target id of 0 means no layout has chosen one, and then any buyable step given a product
  // counts as the target.
  const bool target = purchasable && productInfo &&
                      (_targetProductId == 0 || productInfo->product_id == _targetProductId);
  const eng::ObjPtr<Popup_UI_Special_Sequential_Product> self(this);
  step->SetProductInfo(
      std::move(productInfo), target,
      [self] {
        if (Popup_UI_Special_Sequential_Product* shown = self.Get()) shown->OnClickBuy();
      },
      status);
}

// Steps never given a product are passed over. Locked steps are filled too, so OnPurchase can find
// the next step by its product while the old layout still stands.
Product_UI_Sequential* Popup_UI_Special_Sequential_Product::GetTargetProductUi(int32_t productId) {
  for (const auto& slot : ProductList) {
    Product_UI_Sequential* step = slot.Get();
    if (step && step->ProductInfo() && step->ProductInfo()->product_id == productId) return step;
  }
  return nullptr;
}

// Buys the stored target, not a product passed by the tapped step. The two agree because only the
// target's button is interactable.
void Popup_UI_Special_Sequential_Product::OnClickBuy() {
  const eng::ObjPtr<Popup_UI_Special_Sequential_Product> self(this);
  // The popup plays the collect effect itself.
  OfferPopupSteps::Purchase(
      this, _targetProductInfo, _bundleOfferProductId, false,
      [self](Popup_UI_Base_Event&, const std::shared_ptr<Shared::Reward_Product>& answer) {
        if (Popup_UI_Special_Sequential_Product* shown = self.Get()) shown->OnComplete(answer);
      });
}

void Popup_UI_Special_Sequential_Product::OnComplete(
    const std::shared_ptr<Shared::Reward_Product>& response) {
  // A failed or empty answer changes nothing: the steps stay as they are, and leaving does not
  // queue the level-up check.
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS) return;
  _purchaseProduct = true;
  // Taken before OnPurchase starts, because its new layout replaces _targetProductInfo.
  PurchasedProduct = _targetProductInfo;
  eng::task::Forget(OnPurchase(eng::ObjPtr<Popup_UI_Special_Sequential_Product>(this), response));
}

// Static and given a handle, so it can run on after the popup is gone. The collect effects and
// cash-back popups need only the answer; the popup is used after them, and only once IsShown has
// confirmed it.
eng::task::Task<void> Popup_UI_Special_Sequential_Product::OnPurchase(
    eng::ObjPtr<Popup_UI_Special_Sequential_Product> popup,
    std::shared_ptr<Shared::Reward_Product> response) {
  if (!response) co_return;
  co_await UIKit::Collect_UI_Currency::Add(UIKit::RewardData::Create(
      response->rewards, response->changedCurrency, response->changedLevel, response->changeItem,
      nullptr, false, true));
  co_await Outgame::Process_Outgame::Instance().OpenCollect_Cash_BackPopup();
  // A popup closed meanwhile keeps what the player saw: no new layout.
  if (!popup_ui_offer_bundle_detail::IsShown(popup)) co_return;
  // Created after the collect effects and cash-back popups, so it does not cover them. It lives
  // until the coroutine ends, which keeps it up through the unlock and the new layout and drops it
  // on each early return.
  UIKit::Block_Indicator blocker(UIKit::IndicatorOption::Clean(), PurchaseBlockerName);
  // Read again to get the statuses after the purchase. The shared pointer keeps this bundle alive
  // across the wait for the animation.
  const auto bundle = OfferPopupSteps::FindBundle(popup->BundleOfferProductId());
  if (!bundle) {
    popup->Remove();
    co_return;
  }
  // Plays the unlock of the first buyable element only, then stops looking, even if no step shows
  // that product. For example, when step 1 has become PURCHASED and step 2 has gone from
  // CANNOT_PURCHASABLE to PURCHASABLE, step 2 plays its unlock while still in its locked layout,
  // and the layout below then makes its button usable.
  for (const Shared::bundle_element& element : bundle->bundleElement.Items()) {
    if (element.sequential_status != Shared::PURCHASE_STATUS::PURCHASABLE) continue;
    if (Product_UI_Sequential* step = popup->GetTargetProductUi(element.product_id))
      co_await step->PlayUnlockAnimation();
    break;
  }
  // Tested again because the popup may have closed or been destroyed while the unlock played.
  if (!popup_ui_offer_bundle_detail::IsShown(popup)) co_return;
  popup->SetBundleProduct(bundle.get());
}

void Popup_UI_Special_Sequential_Product::OnExit() {
  Popup_UI_Base_Event::OnExit();
  // Ends the refresh listening at exit rather than at destruction, and resets the animators.
  ResetProductList();
  if (_purchaseProduct)
    Outgame::Event::Manager_Event::Instance()->RaiseEventFirst(
        std::make_shared<Outgame::Event::Event_Level_Up>());
}

void Popup_UI_Special_Sequential_Product::ResetProductList() {
  for (const auto& slot : ProductList) {
    if (Product_UI_Sequential* step = slot.Get()) step->ResetSequentialProduct();
  }
}

void Popup_UI_Special_Sequential_Product::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  // Only the pointers to the steps are redirected here; each step is a component and remaps its
  // own references.
  for (auto& slot : ProductList) remap.Remap(slot);
  remap.Remap(AvailableText);
}

}  // namespace Corvel::UI::Popup
