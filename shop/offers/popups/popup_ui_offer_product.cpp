/*
 * Fills and drives the windows that sell one offer. Each Init resolves the offer from its id, ends
 * early when there is none, and otherwise goes through prizes, the shared SetOfferDetails and the
 * terms link. The offer stays in _productInfo, which the buy click, the refresh and the close
 * question read later. A click reaches OnClickBuy, which hands the offer to
 * OfferPopupSteps::Purchase with CloseAsBought as the step to take on success. Whatever runs later
 * (click, layout rebuild, answer, refresh) holds an ObjPtr and resolves it again, because the
 * popup may be gone by then.
 */
#include "shop/offers/popups/popup_ui_offer_product.h"

#include <utility>

#include "data/client/manager_client_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/popups/multi_event_themes.h"
#include "foundation/util/extension_components.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shop_products.h"
#include "outgame/process_outgame.h"
#include "quests/reddot/helper_red_dot.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace Corvel::UI::Popup {

namespace popup_ui_offer_product_detail {

using Shared::REWARD_TYPE;

// A missing root also leaves the text untouched. With a root, the text is written even when the
// badge ends up hidden, so a sale of zero shows nothing but still replaces the old text.
void SetSaleValue(eng::SceneObject* root, eng::Label* text,
                  const Shared::dashboard_product& product) {
  if (!root) return;
  const rt::Decimal sale =
      OfferPopupSteps::GetSaleValue(product.product_id, product.deposit, product.bonus_cash);
  root->SetActive(sale > rt::Decimal());
  if (text) text->SetText(OfferPopupSteps::SaleValueText(sale));
}

// Interactable while purchases are left; only then does the button buy.
template <class Popup>
void SetBuyButtonStatus(Popup* popup, const Shared::dashboard_product& product) {
  eng::Button* button = popup->BuyButton.Get();
  if (!button) return;
  const bool buyable =
      OfferPopupSteps::CanPurchase(product.purchase_limit_count, product.purchase_count);
  // Set in both cases, so a button that was enabled for an earlier offer is turned off once the
  // limit is used up.
  button->SetInteractable(buyable);
  if (!buyable) return;
  // The listener can outlive the popup, so it captures a handle instead of the raw pointer; a late
  // click then finds null and does nothing.
  const eng::ObjPtr<Popup> self(popup);
  Util::Extension::SetOnClickListener(button, [self] {
    if (Popup* shown = self.Get()) shown->OnClickBuy();
  });
}

// The steps both offer popups take after their prizes: sale badge, limit line, buy button and
// its label, then (after the caller's own step) the terms link.
template <class Popup>
void SetOfferDetails(Popup* popup, const Data::Info_Special_Product& product) {
  // A template because the two popup classes declare these members separately, under the same
  // names. A popup type passed here needs all of them, plus OnClickBuy for the button's listener.
  SetSaleValue(popup->SaleValueRoot.Get(), popup->SaleValueText.Get(), product);
  OfferPopupSteps::SetAvailableDescText(popup->AvailableText.Get(), product.purchase_limit_count,
                                        product.purchase_count);
  SetBuyButtonStatus(popup, product);
  if (popup->BuyButtonText) {
    popup->BuyButtonText->SetText(
        OfferPopupSteps::BuyButtonText(product, popup->BuyButtonLocalizeKey));
  }
}

// The handle is taken by value so that it lives in the coroutine itself; the caller has long
// returned when the frame ends, and the root may have been destroyed in between.
eng::task::Task<void> RebuildAtEndOfFrame(eng::ObjPtr<eng::LayoutRect> root) {
  co_await eng::task::WaitForEndOfFrame();
  if (eng::LayoutRect* live = root.Get()) Util::Extension::ForceRebuildLayoutImmediate(live);
}

eng::task::Task<void> AskBeforeClosing(eng::ObjPtr<Popup_UI_Special_Product_Secret_Pack> popup) {
  // Without a box there is nobody to ask, so the popup simply stays open.
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  if (!box) co_return;
  using Pack = Popup_UI_Special_Product_Secret_Pack;
  box->SetTitleLocalizeKey(Pack::NoticeTitleKey);
  box->SetMessageLocalizeKey(Pack::NoticeMessageKey);
  box->SetOkButtonLocalizeKey(Pack::NoticeOkKey);
  box->SetNoButtonLocalizeKey(Pack::NoticeNoKey);
  const UIKit::eBox_UI_Message2_Result answer = co_await box->GetResultAsync();
  if (answer != UIKit::eBox_UI_Message2_Result::Ok) co_return;
  // The answer can take any length of time, so the popup is looked up again after the wait and
  // nothing is done if it has gone.
  Pack* shown = popup.Get();
  if (!shown) co_return;
  // The offer is null when Init found none; the popup is then removed without turning anything
  // down. The id is read before Remove, while the popup still holds its offer.
  if (const auto& offer = shown->ProductInfo())
    Outgame::Process_Outgame::ProductDenyPopUp(offer->product_id);
  shown->Remove();
}

}  // namespace popup_ui_offer_product_detail

// --- The older popup's prize layouts ---

void Prize_UI_Special_Product::SetVisible(bool visible) {
  if (eng::LayoutRect* root = Root.Get()) root->GetSceneObject()->SetActive(visible);
}

void Prize_UI_Special_Product::SetPrizeInfo(const Data::Info_Special_Product& product) {
  // Filling starts over at the first slot, so a layout can be filled again for another offer.
  _currentPrizeComponentIndex = 0;
  auto add = [this](Shared::REWARD_TYPE type, const rt::Decimal& amount) {
    // A skipped prize uses up no slot. With two slots and a deposit of 10, no bonus, 30 gems and 1
    // ticket, cash takes slot 0, gems take slot 1 and the ticket is dropped.
    if (amount <= rt::Decimal() || _currentPrizeComponentIndex >= PrizeCount()) return;
    // The index moves on even if this slot's handle is empty; that prize is then not shown, and
    // the next one goes to the following slot.
    Component_UI_Special_Product_Prize* slot =
        PrizeComponentList[static_cast<std::size_t>(_currentPrizeComponentIndex++)].Get();
    if (slot) slot->SetPrizeInfo(type, amount);
  };
  add(Shared::REWARD_TYPE::REAL_CASH, product.deposit);
  add(Shared::REWARD_TYPE::CASH, product.bonus_cash);
  add(Shared::REWARD_TYPE::GEM, rt::Decimal(product.bonus_reward_gem));
  // The two experience prizes exclude each other: a flat amount of 1 or more wins, otherwise the
  // percentage is tried, and add skips it when it is 0. At most five slots are therefore filled.
  if (product.bonus_reward_exp >= 1) {
    add(Shared::REWARD_TYPE::EXP, rt::Decimal(product.bonus_reward_exp));
  } else {
    add(Shared::REWARD_TYPE::EXP_PER, rt::Decimal(product.bonus_reward_expper));
  }
  add(Shared::REWARD_TYPE::TICKET, rt::Decimal(product.bonus_reward_ticket));
  eng::task::Forget(popup_ui_offer_product_detail::RebuildAtEndOfFrame(Root));
}

void Prize_UI_Special_Product::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  for (auto& slot : PrizeComponentList) remap.Remap(slot);
}

// --- Popup_UI_Special_Product ---

void Popup_UI_Special_Product::Init(int32_t eventIndex) {
  _productInfo = OfferPopupSteps::TakeOrClose(*this, OfferPopupSteps::FindOffer(eventIndex));
  if (!_productInfo) return;
  const Data::Info_Special_Product& product = *_productInfo;
  // Layouts are matched on the exact count: an offer of 3 prizes shows a layout of 3 slots and
  // hides those of 2 and 4. If no layout has that count, they are all hidden and the rest of the
  // popup is still filled.
  const int32_t prizes = Prize_UI_Special_Product_Common::GetProductPrizeCount(product);
  for (Prize_UI_Special_Product& layout : PrizeList) {
    const bool fits = layout.PrizeCount() == prizes;
    layout.SetVisible(fits);
    if (fits) layout.SetPrizeInfo(product);
  }
  popup_ui_offer_product_detail::SetOfferDetails(this, product);
  SetTermsLink(product.terms_text.Value(), product.terms_url.Value());
}

void Popup_UI_Special_Product::OnClickBuy() {
  // The bundle id of 0 marks a purchase that belongs to no bundle.
  OfferPopupSteps::Purchase(this, _productInfo, EmptyBundleOfferId, true,
                            &OfferPopupSteps::CloseAsBought);
}

// The base's handles are remapped first, then this class's own. A handle field added to the class
// has to be added here too, or a copy would keep pointing at the source's objects. The offer is
// plain shared data and needs no remapping.
void Popup_UI_Special_Product::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(SaleValueRoot);
  remap.Remap(SaleValueText);
  for (Prize_UI_Special_Product& layout : PrizeList) layout.RemapReferences(remap);
  remap.Remap(BuyButton);
  remap.Remap(BuyButtonText);
  remap.Remap(AvailableText);
}

void Popup_UI_Special_VIP_Product::OnEnter() {
  Popup_UI_Special_Product::OnEnter();
  RedDot::Helper_Red_Dot::ClearRedDot(Shared::RedDotType::VIP_OFFER_COUNT);
}

// --- Popup_UI_Special_Product_Common ---

void Popup_UI_Special_Product_Common::Init(int32_t eventIndex) {
  _productInfo = OfferPopupSteps::TakeOrClose(*this, OfferPopupSteps::FindOffer(eventIndex));
  if (!_productInfo) return;
  const Data::Info_Special_Product& product = *_productInfo;
  if (Prize) Prize->SetPrizeInfo(product);
  popup_ui_offer_product_detail::SetOfferDetails(this, product);
  SetBuyButtonExtraInfo(product);
  SetTermsLink(product.terms_text.Value(), product.terms_url.Value());
  ShowRemainTimeRoot(true);
  // A popup destroyed by an earlier listener of the same refresh is skipped.
  const eng::ObjPtr<Popup_UI_Special_Product_Common> self(this);
  // Reached only with an offer, so a popup that closed itself for want of one never listens.
  _refreshListener.Listen([self] {
    if (Popup_UI_Special_Product_Common* shown = self.Get()) shown->RefreshBuyButtonExtraInfo();
  });
}

void Popup_UI_Special_Product_Common::OnExit() {
  Popup_UI_Base_Event::OnExit();
  _refreshListener.Stop();
}

// Covers a popup destroyed without leaving first. After a normal exit Stop is reached a second
// time, and without an offer it runs on a listener that was never started.
void Popup_UI_Special_Product_Common::OnDestroy() {
  _refreshListener.Stop();
  Popup_UI_Base_Event::OnDestroy();
}

// Answers from _productInfo, so before Init has stored an offer it reports a timer.
bool Popup_UI_Special_Product_Common::IsExistRemainTime() const {
  return !IsGemShortageProductBanner();
}

bool Popup_UI_Special_Product_Common::IsGemShortageProductBanner() const {
  return _productInfo &&
         _productInfo->product_type == static_cast<int32_t>(Shared::PRODUCT_TYPE::GEM_SHORTAGE);
}

void Popup_UI_Special_Product_Common::RefreshBuyButtonExtraInfo() {
  if (_productInfo) SetBuyButtonExtraInfo(*_productInfo);
}

void Popup_UI_Special_Product_Common::SetBuyButtonExtraInfo(
    const Data::Info_Special_Product& product) {
  // Read before the ribbon step, which is handed the same handle and may change it.
  const bool hadRibbon = _depositExtraInfo.Get() != nullptr;
  eng::SceneObject* button = BuyButtonRect ? BuyButtonRect->GetSceneObject() : nullptr;
  if (OfferPopupSteps::SetCashbackRibbon(_depositExtraInfo, button, BuyButtonRect.Get(), product,
                                         true)) {
    OfferPopupSteps::MoveButtonY(BuyButtonRect.Get(), EnableCashbackButtonPosY);
  } else if (hadRibbon) {
    // The button moves back only if a ribbon was there: one that never had a ribbon keeps its
    // template position, while one whose cashback ends at a refresh returns from
    // EnableCashbackButtonPosY to BaseButtonPosY.
    OfferPopupSteps::MoveButtonY(BuyButtonRect.Get(), BaseButtonPosY);
  }
}

void Popup_UI_Special_Product_Common::OnClickBuy() {
  OfferPopupSteps::Purchase(this, _productInfo, EmptyBundleOfferId, true,
                            &OfferPopupSteps::CloseAsBought);
}

void Popup_UI_Special_Product_Common::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(SaleValueRoot);
  remap.Remap(SaleValueText);
  remap.Remap(Prize);
  remap.Remap(AvailableText);
  remap.Remap(BuyButton);
  remap.Remap(BuyButtonText);
  remap.Remap(BuyButtonRect);
  // A copy has no ribbon and no registration of its own.
  _depositExtraInfo = nullptr;
  _refreshListener.Forget();
}

void Popup_UI_Special_Product_Secret_Pack::OnClickClose() {
  eng::task::Forget(popup_ui_offer_product_detail::AskBeforeClosing(
      eng::ObjPtr<Popup_UI_Special_Product_Secret_Pack>(this)));
}

}  // namespace Corvel::UI::Popup
