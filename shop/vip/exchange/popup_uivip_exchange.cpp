/*
 * Runs one exchange from the opening to the server's answer. Entering takes the exchange record
 * and fills the amounts, the rate line and the balances; a toggle's change then goes through its
 * amount to the popup, which recomputes the discounted price and redraws. The button sends the
 * price kept from that selection, and a coroutine that may outlive the popup handles the answer.
 * The selection and the required gems are the shared state, and leaving resets both, so that a
 * reused popup starts empty.
 */
#include "shop/vip/exchange/popup_uivip_exchange.h"

#include <utility>

#include "cash/withdraw/formula_shared.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "quests/reddot/helper_red_dot.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/collect_ui_currency.h"

namespace Corvel::UI::Popup::VIP {

namespace popup_uivip_exchange {

using Shared::ErrorCode;
using Shared::REWARD_TYPE;

int32_t Discounted(int32_t gems, const rt::Ref<Shared::Info_Exchange>& info) {
  return Corvel_Shared::Formula_Shared::ExchangeDiscount(gems, info ? info->exchangeDiscount : 0);
}

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

template <class T>
void ShowOf(const eng::ObjPtr<T>& component, bool show) {
  if (component) component->GetSceneObject()->SetActive(show);
}

void SetAmount(const eng::ObjPtr<UIKit::Amount_UI_Currency>& view, REWARD_TYPE type,
               const rt::Decimal& value) {
  if (view) view->Set(type, value);
}

}  // namespace popup_uivip_exchange

// --- one amount ---

void Amount_UIVIP_Exchange::Set(ExchangePair exchange, IVipExchangeToggleListener* listener) {
  _exchangeToggleListener = Corvel::UI::VIP::VipListenerRef<IVipExchangeToggleListener>(listener);
  _Exchange = std::move(exchange);
  if (_currencyAmount) _currencyAmount->Set(ExchangeType, std::get<0>(_Exchange));
  if (eng::Toggle* toggle = _toggle.Get()) {
    // Set runs again at each opening of a reused popup. Removing the equal binding first keeps a
    // single registration; adding alone would make each change be reported twice from the second
    // opening on.
    const eng::UIEvent<bool>::Listener changed =
        rt::Bind(this, &Amount_UIVIP_Exchange::OnValueChange);
    toggle->OnValueChanged().RemoveListener(changed);
    toggle->OnValueChanged().AddListener(changed);
  }
}

void Amount_UIVIP_Exchange::OnValueChange(bool value) {
  // The listener may destroy this amount during its call, so a handle is taken first and tested
  // before any member is read again.
  const eng::ObjPtr<Amount_UIVIP_Exchange> self(this);
  if (auto* listener = _exchangeToggleListener.Get()) listener->OnValueChange(this);
  if (!self) return;
  // Runs for the old selection too, although the popup ignores its report: that is how the amount
  // switched off becomes pressable again.
  if (eng::Toggle* toggle = _toggle.Get()) toggle->SetInteractable(!value);
}

eng::Toggle* Amount_UIVIP_Exchange::Toggle() const {
  return _toggle.Get();
}

void Amount_UIVIP_Exchange::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_toggle);
  remap.Remap(_currencyAmount);
}

// --- the popup ---

void Popup_UIVIP_Exchange::OnEnter() {
  UICorvelPopup::OnEnter();
  rt::Ref<Shared::Info_Exchange> info;
  if (TryGetParam(ParamKey, info) && info) {
    _exchangeInfo = std::move(info);
    Init();
  }
  RedDot::Helper_Red_Dot::ClearRedDot(Shared::RedDotType::VIP_EXCHANGE);
}

std::optional<int32_t> Popup_UIVIP_Exchange::RatePrice(const Shared::Info_Exchange& info) {
  if (info.exchangeList.IsNull() || info.exchangeList.Items().empty()) return std::nullopt;
  const auto& [cash, gems] = info.exchangeList.Items().front();
  // A first exchange without cash has no rate: it would divide by zero.
  if (cash == rt::Decimal()) return std::nullopt;
  // Truncated before the discount is applied: 100 gems for 3 cash gives 33, and 10 percent off
  // makes 29.7, shown as 30.
  const int32_t base = rt::Decimal::ToInt32(rt::Decimal::Truncate(rt::Decimal(gems) / cash));
  return Corvel_Shared::Formula_Shared::ExchangeDiscount(base, info.exchangeDiscount);
}

void Popup_UIVIP_Exchange::Init() {
  using namespace popup_uivip_exchange;
  if (!_exchangeInfo) return;
  const auto& list = _exchangeInfo->exchangeList;
  if (!list.IsNull()) {
    const auto& items = list.Items();
    // Offers and amounts pair by position up to the shorter list, so extra offers are not shown
    // and extra amounts keep what they had.
    for (std::size_t i = 0; i < items.size() && i < _amounts.size(); ++i) {
      if (Amount_UIVIP_Exchange* amount = _amounts[i].Get()) amount->Set(items[i], this);
    }
  }
  const std::optional<int32_t> rate = RatePrice(*_exchangeInfo);
  ShowOf(_Rate, rate.has_value());
  if (rate) {
    SetAmount(_RatePrevAmount, Prev, rt::Decimal(*rate));
    SetAmount(_RateAfterAmount, After, rt::Decimal(1));
    if (_Rate) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_Rate.Get());
  }
  SetCurrentAmount();
  SetExchangeAmount();
}

void Popup_UIVIP_Exchange::SetCurrentAmount() {
  using namespace popup_uivip_exchange;
  auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  SetAmount(_CurrentGemAmount, REWARD_TYPE::GEM, rt::Decimal(currency.Gem()));
  SetAmount(_CurrentCashAmount, REWARD_TYPE::CASH, currency.Cash());
}

bool Popup_UIVIP_Exchange::IsShort() const {
  // The subtraction is done in 64 bits. Having exactly the price is enough: 243 gems against 243
  // leave 0, which is not short.
  return Data::Manager_Client_Info::Instance().Info_User_Currency().Gem() -
             static_cast<int64_t>(_required) <
         0;
}

void Popup_UIVIP_Exchange::SetExchangeAmount() {
  using namespace popup_uivip_exchange;
  Amount_UIVIP_Exchange* selected = _currentExchangeAmount.Get();
  if (!selected) {
    // No price without a selection. A required 0 alone would not count as short, which is why
    // OnExchange also tests the selection.
    _required = 0;
    Show(requireWarning, false);
    if (_ExchangeBtn) _ExchangeBtn->SetInteractable(false);
    SetAmount(_GemsRequired, Prev, rt::Decimal(0));
    ShowOf(_GemsRequired, true);
    ShowOf(_GemsRequiredDisable, false);
    ShowOf(_NextGemAmount, false);
    ShowOf(_NextCashAmount, false);
    Show(_GemDown, false);
    Show(_CashUp, false);
    ShowOf(_NextGemAmountEmpty, true);
    ShowOf(_NextCashAmountEmpty, true);
    return;
  }
  const auto& [cash, gems] = selected->Exchange();
  // Stored before IsShort is called, because IsShort reads it from the member; OnExchange later
  // sends this same number.
  _required = Discounted(gems, _exchangeInfo);
  auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  const bool isShort = IsShort();
  ShowOf(_NextGemAmountEmpty, isShort);
  ShowOf(_NextCashAmountEmpty, isShort);
  Show(_GemDown, !isShort);
  Show(_CashUp, !isShort);
  ShowOf(_NextGemAmount, !isShort);
  ShowOf(_NextCashAmount, !isShort);
  SetAmount(_NextGemAmount, REWARD_TYPE::GEM,
            rt::Decimal(currency.Gem() - static_cast<int64_t>(_required)));
  SetAmount(_NextCashAmount, REWARD_TYPE::CASH, currency.Cash() + cash);
  SetAmount(_GemsRequired, Prev, rt::Decimal(_required));
  ShowOf(_GemsRequired, !isShort);
  if (_GemsRequiredDisable) {
    // Copies the text that _GemsRequired has just formatted, so the greyed price reads the same;
    // it must therefore come after that SetAmount. Without the view or its label the plain number
    // is used.
    eng::Label* shown = _GemsRequired ? _GemsRequired->AmountText() : nullptr;
    _GemsRequiredDisable->SetText(shown ? shown->Text() : std::to_string(_required));
  }
  ShowOf(_GemsRequiredDisable, isShort);
  if (_ExchangeBtn) _ExchangeBtn->SetInteractable(!isShort);
  Show(requireWarning, isShort);
}

// The toggle's on or off state is not looked at: a report from any amount but the selected one
// makes it the selection.
void Popup_UIVIP_Exchange::OnValueChange(Amount_UIVIP_Exchange* amount) {
  if (!amount) return;
  // The old selection reports its switch-off while it is still the selection: ignored.
  if (_currentExchangeAmount && _currentExchangeAmount.Get() == amount) return;
  if (eng::Toggle* toggle = amount->Toggle()) toggle->SetIsOn(true);
  _currentExchangeAmount = amount;
  UIKit::Manager_Sound::Instance().PlaySound(SelectSound);
  SetExchangeAmount();
}

void Popup_UIVIP_Exchange::OnExchange() {
  Amount_UIVIP_Exchange* selected = _currentExchangeAmount.Get();
  if (!selected || IsShort() || _requesting) return;
  // Raised before the coroutine starts, so a second press in the same frame already stops at the
  // test above.
  _requesting = true;
  eng::task::Forget(SendExchange(eng::ObjPtr<Popup_UIVIP_Exchange>(this),
                                 std::get<0>(selected->Exchange()), _required));
}

// Static, with a handle in place of this: the popup may be destroyed while the request is awaited,
// so each use of it afterwards tests the handle.
eng::task::Task<void> Popup_UIVIP_Exchange::SendExchange(eng::ObjPtr<Popup_UIVIP_Exchange> self,
                                                         rt::Decimal cash, int32_t gems) {
  using popup_uivip_exchange::ErrorCode;
  auto response =
      co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->ExchangeReq(cash, gems);
  // Lowered ahead of every return, so the button works again after a refusal or a lost answer too.
  if (self) self->_requesting = false;
  if (!response) co_return;
  if (response->errorCode == ErrorCode::SUCCESS) {
    // The server has exchanged: the balances follow even when the popup is gone meanwhile.
    Data::Manager_Client_Info::Instance().Apply(response);
    if (self) self->Remove();
    eng::task::Forget(UIKit::Collect_UI_Currency::ExchangeCurrency(response, 0.0f));
    co_return;
  }
  std::function<void()> onBack;
  // Of the refusals only EXCHANGE_EXHAUSTED has its own message; the incorrect rate also shows
  // UNKNOWN but adds a back handler that closes the popup.
  ErrorCode shown = ErrorCode::UNKNOWN;
  if (response->errorCode == ErrorCode::EXCHANGE_EXHAUSTED) {
    shown = ErrorCode::EXCHANGE_EXHAUSTED;
  } else if (response->errorCode == ErrorCode::EXCHANGE_INCORRECT_RATE) {
    onBack = [self] {
      if (self) self->Remove();
    };
  }
  UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(shown, eUILayer::SYSTEM, std::move(onBack), {},
                                                 true);
}

void Popup_UIVIP_Exchange::OnExit() {
  UICorvelPopup::OnExit();
  for (const auto& amount : _amounts) {
    if (Amount_UIVIP_Exchange* view = amount.Get()) {
      // The switch-off below does not rely on the toggles' reports, so the selected amount's
      // toggle, locked while on, is unlocked here.
      if (eng::Toggle* toggle = view->Toggle()) toggle->SetInteractable(true);
    }
  }
  _currentExchangeAmount.Reset();
  // The selection is already empty here, so a switch-off reported to OnValueChange would be taken
  // as a new pick; false keeps the toggles from reporting.
  if (_toggleGroup) _toggleGroup->SetAllTogglesOff(false);
  _required = 0;
}

void Popup_UIVIP_Exchange::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  for (auto& amount : _amounts) remap.Remap(amount);
  remap.Remap(requireWarning);
  remap.Remap(_GemsRequired);
  remap.Remap(_GemsRequiredDisable);
  remap.Remap(_RatePrevAmount);
  remap.Remap(_RateAfterAmount);
  remap.Remap(_CurrentGemAmount);
  remap.Remap(_CurrentCashAmount);
  remap.Remap(_NextGemAmount);
  remap.Remap(_NextCashAmount);
  remap.Remap(_GemDown);
  remap.Remap(_CashUp);
  remap.Remap(_NextGemAmountEmpty);
  remap.Remap(_NextCashAmountEmpty);
  remap.Remap(_toggleGroup);
  remap.Remap(_Rate);
  remap.Remap(_ExchangeBtn);
}

}  // namespace Corvel::UI::Popup::VIP
