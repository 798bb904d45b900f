// The VIP exchange popup: the server's fixed gem-to-cash exchanges (a cash amount and its gem
// price), the player's rank discount on the price, the balances before and after, and the
// exchange request. Opened on the base layer with the exchange record under "Info_Exchange"
// (by the VIP lounge and by the money-shortage gem exchange) and awaited.
//
// The discounted price (Formula_Shared::ExchangeDiscount, shared with the server) is what is
// shown and sent. A selected amount cannot be pressed again; a player short of gems cannot
// send; a press while the request is out sends nothing. Gems and cash change only after an
// answer with error code 0, which closes the popup and plays the exchange effect; a refusal
// shows its box and leaves the popup open (1215's box closed by the back key closes the
// popup too); a lost answer changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "shop/vip/vip_listener_ref.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Label;
class LayoutRect;
class SceneObject;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace Corvel::Shared {
struct Info_Exchange;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Popup::VIP {

class Amount_UIVIP_Exchange;

// Told of every value change of an amount's toggle.
class IVipExchangeToggleListener {
 public:
  virtual ~IVipExchangeToggleListener() = default;
  virtual void OnValueChange(Amount_UIVIP_Exchange* amount) = 0;
};

// One offered exchange: the cash amount received and the listed gem price.
using ExchangePair = std::tuple<rt::Decimal, int32_t>;

class Amount_UIVIP_Exchange : public eng::Cloneable<Amount_UIVIP_Exchange> {
 public:
  // Set on the template.
  eng::ObjPtr<eng::Toggle> _toggle;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _currencyAmount;
  Shared::REWARD_TYPE ExchangeType = Shared::REWARD_TYPE::CASH;

  // Shows the pair's cash and listens to the toggle once, however often it is set.
  void Set(ExchangePair exchange, IVipExchangeToggleListener* listener);
  // The listener hears of every change; then the toggle can be pressed exactly while off.
  void OnValueChange(bool value);

  eng::Toggle* Toggle() const;
  const ExchangePair& Exchange() const { return _Exchange; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Corvel::UI::VIP::VipListenerRef<IVipExchangeToggleListener> _exchangeToggleListener;
  ExchangePair _Exchange{rt::Decimal(), 0};
};

class Popup_UIVIP_Exchange : public eng::Cloneable<Popup_UIVIP_Exchange, UIKit::UICorvelPopup>,
                             public IVipExchangeToggleListener {
 public:
  enum class Param : int32_t { Info_Exchange = 0 };
  static constexpr const char* ParamKey = "Info_Exchange";
  static constexpr const char* SelectSound = "UI_BUTTON_POSITIVE";

  // Set on the template.
  std::vector<eng::ObjPtr<Amount_UIVIP_Exchange>> _amounts;
  eng::ObjPtr<eng::SceneObject> requireWarning;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _GemsRequired;
  eng::ObjPtr<eng::Label> _GemsRequiredDisable;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _RatePrevAmount;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _RateAfterAmount;
  Shared::REWARD_TYPE Prev = Shared::REWARD_TYPE::GEM;
  Shared::REWARD_TYPE After = Shared::REWARD_TYPE::CASH;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _CurrentGemAmount;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _CurrentCashAmount;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _NextGemAmount;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _NextCashAmount;
  eng::ObjPtr<eng::SceneObject> _GemDown;
  eng::ObjPtr<eng::SceneObject> _CashUp;
  eng::ObjPtr<eng::Label> _NextGemAmountEmpty;
  eng::ObjPtr<eng::Label> _NextCashAmountEmpty;
  eng::ObjPtr<eng::ToggleGroup> _toggleGroup;
  eng::ObjPtr<eng::LayoutRect> _Rate;
  eng::ObjPtr<eng::Button> _ExchangeBtn;

  // The base entry, then the record under "Info_Exchange" (Init), then the exchange red dot
  // cleared.
  void OnEnter() override;
  void OnExit() override;

  void Init();
  void SetCurrentAmount();
  void SetExchangeAmount();
  void OnValueChange(Amount_UIVIP_Exchange* amount) override;
  // The exchange button's handler.
  void OnExchange();

  const rt::Ref<Shared::Info_Exchange>& ExchangeInfo() const { return _exchangeInfo; }
  Amount_UIVIP_Exchange* CurrentExchangeAmount() const { return _currentExchangeAmount.Get(); }
  int32_t Required() const { return _required; }
  // The price of one cash unit at the first exchange, discounted; none when that exchange
  // gives no cash (the rate line is hidden then).
  static std::optional<int32_t> RatePrice(const Shared::Info_Exchange& info);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> SendExchange(eng::ObjPtr<Popup_UIVIP_Exchange> self,
                                            rt::Decimal cash, int32_t gems);
  bool IsShort() const;

  rt::Ref<Shared::Info_Exchange> _exchangeInfo;
  eng::ObjPtr<Amount_UIVIP_Exchange> _currentExchangeAmount;
  int32_t _required = 0;
  bool _requesting = false;
};

}  // namespace Corvel::UI::Popup::VIP
