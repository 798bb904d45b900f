/*
 * Turns one product into the visible state of a card. Both SetData overloads end in SetUI, which
 * rewrites the amounts, bonus slots, badges, picture and deposit ribbon from the stored product.
 * Later changes come from three sides: the lobby event refresh redoes the ribbon alone, a delayed
 * routine sets the animator's integer, and a press hands the product to the listener. Work that
 * may run after the card is gone holds an ObjPtr and checks it before use.
 */
#include "shop/tab/product_ui_shop.h"

#include <algorithm>
#include <utility>

#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_image.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/manager_lobby_event.h"
#include "shop/tab/shop_product_extension.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::LobbyTab::Shop {

namespace product_ui_shop_detail {

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

// Without a cashback container the rate counts as 0, so ExtraRate then consists of the bonus part
// alone.
rt::Decimal CashbackRate(const Shared::dashboard_product& product) {
  const auto& container = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  if (!container) return rt::Decimal(0);
  return container->GetCashbackRate(product.product_id, product.deposit);
}

// The card is looked up after the wait, since it may be destroyed meanwhile. The banner type is
// read just as late, so a card refilled during the wait gets the value of its newer product. A
// delay of 0 or less marks at once.
eng::task::Task<void> WaitThenMark(eng::ObjPtr<Product_UI_Shop> card, float delay) {
  if (delay > 0.0f) co_await eng::task::Delay(static_cast<double>(delay));
  Product_UI_Shop* shown = card.Get();
  if (!shown || !shown->animator || !shown->HasProduct()) co_return;
  shown->animator->SetInteger(shown->animMostPopular, shown->Product().banner_type);
}

void MoveButtonY(eng::LayoutRect* button, float y) {
  if (button) button->SetAnchoredPosition(eng::Vector2(button->AnchoredPosition().x, y));
}

}  // namespace product_ui_shop_detail

// The product, its flag and the index have to be stored before SetUI runs, because SetUI reads
// them and picks the picture by Index(). The listener is a raw pointer the card does not own, so
// it must stay valid for as long as the card can be pressed.
void Product_UI_Shop::SetData(const Shared::dashboard_product& product, ILobbyTab_Shop* listener,
                              int32_t index, int32_t count) {
  if (!animator) animator = GetComponent<eng::Animator>();
  _product = product;
  _hasProduct = true;
  _listener = listener;
  SetIndex(index);
  _count = count;
  // Named after its product, so that a script or a reader tells the cards apart.
  GetSceneObject()->SetName(rt::Format("{0}_{1}", NamePrefix, product.product_id));
  SetUI();
}

void Product_UI_Shop::SetData(const CellDatas& datas) {
  if (datas.empty() || !datas[0].Is<Shared::dashboard_product>()) return;
  ILobbyTab_Shop* listener = datas.size() > 1 && datas[1].Is<ILobbyTab_Shop*>()
                                 ? datas[1].Get<ILobbyTab_Shop*>()
                                 : nullptr;
  // Controller_UI_Shop_Infinity_Product passes two entries, the product and the tab, so its cells
  // take this fallback: the cell's own index, with a negative one raised to 0, and a count of 0.
  const int32_t index =
      datas.size() > 2 && datas[2].Is<int32_t>() ? datas[2].Get<int32_t>() : std::max(0, Index());
  const int32_t count = datas.size() > 3 && datas[3].Is<int32_t>() ? datas[3].Get<int32_t>() : 0;
  SetData(datas[0].Get<Shared::dashboard_product>(), listener, index, count);
}

void Product_UI_Shop::SetUI() {
  product_ui_shop_detail::Show(goMostPopularLabel, false);
  if (ButtonDeposit) ButtonDeposit->SetInteractable(true);
  if (UIKit::Amount_UI_Currency* amount = DepositCurrencyAmount.Get()) {
    amount->Set(Shared::REWARD_TYPE::REAL_CASH, _product.deposit);
    amount->GetSceneObject()->SetActive(true);
  }
  if (ButtonDepositText)
    ButtonDepositText->SetText(Util::Extension::ToCashText(_product.deposit, true));
  SetBonusReward();
  SetExtraText();
  SetProductImage(Index() + 1);
  SetDepositButtonExtraInfo(_product);
  ListenToEventRefresh();
}

void Product_UI_Shop::SetDepositButtonExtraInfo(const Shared::dashboard_product& product) {
  using Extra = Info_UI_Deposit_Button_Extra;
  if (Extension::GetProductExtraInfoType(&product) != eProductExtraInfoType::None) {
    if (Extra* shown = _depositExtraInfo.Get()) {
      // An attached ribbon is updated in place, which keeps a refill or an event refresh from
      // adding a second one to the button.
      shown->RefreshProduct(product);
    } else if (ButtonDepositRect) {
      if (Extra* extra = Extra::AttachDepositButtonExtraInfo(ButtonDepositRect->GetSceneObject())) {
        _depositExtraInfo = extra;
        extra->Init(ButtonDepositRect.Get(), product, Extra::ParentType::NormalProductList, false);
      }
    }
    product_ui_shop_detail::MoveButtonY(ButtonDepositRect.Get(), EnableCashbackButtonPosY);
    return;
  }
  Extra* shown = _depositExtraInfo.Get();
  // With no ribbon attached there is nothing to undo, and the button keeps its present height.
  if (!shown) return;
  // The ribbon leaves the button before it is destroyed, so the button no longer has it as a child
  // whenever the destruction takes effect.
  shown->GetSceneObject()->SetParent(nullptr, false);
  eng::Destroy(shown->GetSceneObject());
  _depositExtraInfo = nullptr;
  product_ui_shop_detail::MoveButtonY(ButtonDepositRect.Get(), BaseButtonPosY);
}

void Product_UI_Shop::RefreshDepositButtonExtraInfo() {
  if (_hasProduct) SetDepositButtonExtraInfo(_product);
}

Info_UI_Deposit_Button_Extra* Product_UI_Shop::DepositExtraInfo() const {
  return _depositExtraInfo.Get();
}

// The handler is built once and kept, because removing it later needs the same handler that was
// added. Taking it off before adding it keeps a single registration: a card filled three times
// still refreshes its ribbon once per event.
void Product_UI_Shop::ListenToEventRefresh() {
  if (_onRefreshEventInfo.IsNull()) {
    // A card destroyed by an earlier listener of the same refresh is skipped.
    const eng::ObjPtr<Product_UI_Shop> self(this);
    _onRefreshEventInfo = rt::Event<>::Handler([self] {
      if (Product_UI_Shop* card = self.Get()) card->RefreshDepositButtonExtraInfo();
    });
  }
  auto& refreshed = Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo();
  refreshed -= _onRefreshEventInfo;
  refreshed += _onRefreshEventInfo;
}

// The manager may already be gone when the card is destroyed, so Instance() is called only after
// IsValidInstance().
void Product_UI_Shop::OnDestroy() {
  _mostPopular.Stop();
  if (_onRefreshEventInfo.IsNull() || !Outgame::LobbyEvent::Manager_Lobby_Event::IsValidInstance())
    return;
  Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventInfo() -= _onRefreshEventInfo;
}

void Product_UI_Shop::SetBonusReward() {
  std::vector<std::pair<Shared::REWARD_TYPE, rt::Decimal>> bonuses;
  if (_hasProduct) {
    if (_product.bonus_cash > rt::Decimal(0))
      bonuses.emplace_back(Shared::REWARD_TYPE::CASH, _product.bonus_cash);
    if (_product.bonus_reward_gem >= 1)
      bonuses.emplace_back(Shared::REWARD_TYPE::GEM, rt::Decimal(_product.bonus_reward_gem));
    if (_product.bonus_reward_ticket > 0)
      bonuses.emplace_back(Shared::REWARD_TYPE::TICKET, rt::Decimal(_product.bonus_reward_ticket));
    if (_product.bonus_reward_exp > 0)
      bonuses.emplace_back(Shared::REWARD_TYPE::EXP, rt::Decimal(_product.bonus_reward_exp));
    if (_product.bonus_reward_expper > 0)
      bonuses.emplace_back(Shared::REWARD_TYPE::EXP_PER, rt::Decimal(_product.bonus_reward_expper));
  }
  // Bonuses fill the slots without gaps, in the order they were collected. With no cash, 5 gems
  // and 10 exp, slot 0 shows the gems and slot 1 the exp. Slots beyond the number of bonuses are
  // switched off, and bonuses beyond the number of slots are not shown.
  const std::size_t filled = bonuses.size();
  for (std::size_t k = 0; k < BonusCurrencyAmounts.size(); ++k) {
    UIKit::Amount_UI_Currency* slot = BonusCurrencyAmounts[k].Get();
    if (!slot) continue;
    slot->SetCurrencyEnable(k < filled);
    if (k < filled) slot->Set(bonuses[k].first, bonuses[k].second);
  }
  for (std::size_t k = 0; k < PlusObjects.size(); ++k)
    product_ui_shop_detail::Show(PlusObjects[k], k < filled);
  product_ui_shop_detail::Show(BonusRoot_Currency, filled > 0);
}

// A deposit of 30 with 10 bonus cash gives 40 / 30 - 1 = 0.333, truncated to 33; a cashback rate
// of 5 makes it 38. The cashback is added after the truncation, so its fraction survives. The
// price test also keeps a deposit of 0 out of the division.
rt::Decimal Product_UI_Shop::ExtraRate(const Shared::dashboard_product& product) {
  rt::Decimal rate(0);
  const rt::Decimal total = product.deposit + product.bonus_cash;
  if (product.deposit > rt::Decimal(1)) {
    rate = rt::Decimal::Truncate((total / product.deposit - rt::Decimal(1)) * rt::Decimal(100));
  }
  return rate + product_ui_shop_detail::CashbackRate(product);
}

void Product_UI_Shop::SetExtraText() {
  const rt::Decimal rate = ExtraRate(_product);
  for (Extra_UI_Shop_Product& extra : ContentExtras) {
    // The lower bound is excluded and the upper one included, so with bands 0 to 50 and 50 to 100
    // a rate of 50 lights just the first. A rate of 0 lights no band that starts at 0. The text
    // keeps at most one decimal: 12.5 shows as 12.5%, 30 as 30%.
    const bool applies = rt::Decimal(extra.MinRate) < rate && rate <= rt::Decimal(extra.MaxRate);
    product_ui_shop_detail::Show(extra.Root, applies);
    if (applies && extra.RateText) extra.RateText->SetText(rt::Format("{0:0.#}%", rate));
  }
}

// Position 2 gives number 3 and "Shop_icon_Money_03"; position 9 gives 10, which is clamped to 6.
std::string Product_UI_Shop::ProductImageName(int32_t index) {
  const int32_t number = std::clamp(index + 1, ProductIconMin, ProductIconMax);
  return rt::Format(ProductIconName, number);
}

void Product_UI_Shop::SetProductImage(int32_t number) {
  // The name is recorded even when the card has no image to show it.
  _shownImage = ProductImageName(number - 1);
  if (imgProduct) Util::Extension::SetSprite(imgProduct.Get(), _shownImage);
}

void Product_UI_Shop::MostPopular(float delay) {
  if (!IsActiveAndEnabled()) return;
  // Stopping the earlier wait lets the latest call alone decide when the mark is set.
  _mostPopular.Stop();
  const eng::ObjPtr<Product_UI_Shop> self(this);
  _mostPopular = eng::task::StartRoutine(
      this, [self, delay] { return product_ui_shop_detail::WaitThenMark(self, delay); });
}

void Product_UI_Shop::Default() {
  // The wait is stopped before the reset; otherwise it could end later and set the banner type
  // again.
  _mostPopular.Stop();
  if (animator) animator->SetInteger(animMostPopular, 0);
}

void Product_UI_Shop::OnClick() {
  if (!_listener || !_hasProduct) return;
  // The listener gets a local copy because it may refill or destroy the card during the call,
  // which would change or free _product while it is still being read.
  const Shared::dashboard_product product = _product;
  _listener->OnClickProduct(product);
}

void Product_UI_Shop::StartMostPopularEffect() {
  eng::ParticleSystem* effect = effectMostPopular.Get();
  if (!effect) return;
  effect->GetSceneObject()->SetActive(true);
  // Clearing removes particles left from an earlier run, so Play starts from an empty effect.
  effect->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  effect->Play();
}

void Product_UI_Shop::OnAnimationEvent(const eng::AnimationEvent& event) {
  if (event.functionName == "StartMostPopularEffect") StartMostPopularEffect();
}

// Each object reference set on the template needs its line here, including those nested in the
// badge entries; one left out would keep pointing at the original's objects in a copy. Clearing
// the handler matters too: it captured the original card, and a null one makes
// ListenToEventRefresh build a handler for the copy.
void Product_UI_Shop::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(DepositCurrencyAmount);
  remap.Remap(ButtonDeposit);
  remap.Remap(ButtonDepositText);
  remap.Remap(BonusRoot_Currency);
  for (auto& slot : BonusCurrencyAmounts) remap.Remap(slot);
  for (auto& plus : PlusObjects) remap.Remap(plus);
  remap.Remap(imgProduct);
  for (Extra_UI_Shop_Product& extra : ContentExtras) {
    remap.Remap(extra.Root);
    remap.Remap(extra.RateText);
  }
  remap.Remap(goMostPopularLabel);
  remap.Remap(animator);
  remap.Remap(effectMostPopular);
  remap.Remap(ButtonDepositRect);
  // A copy has no ribbon and no registration of its own yet.
  _depositExtraInfo = nullptr;
  _onRefreshEventInfo = nullptr;
}

}  // namespace Corvel::UI::LobbyTab::Shop
