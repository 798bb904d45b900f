/*
 * Lets the UI kit open the exchange effect popup through a port object, which has to be registered
 * before the kit first asks for the effect.
 */
#include "shop/popup/popup_uivip_exchange_effect.h"

#include <memory>

#include "foundation/ui/ui_manager.h"

namespace Corvel::UI::Popup {

eng::ObjPtr<UIKit::UICorvelPopup> VipExchangeEffectPort::Open(const std::string& guid) {
  UIManager* manager = UIManager::Instance();
  if (!manager || guid.empty()) return nullptr;
  return manager->Add<Popup_UIVIP_Exchange_Effect>(guid, eUILayer::BASE);
}

void RegisterVipExchangeEffectPorts() {
  // The kit shares ownership of the port.
  UIKit::CurrencyEffectPorts::SetVipExchangeEffect(std::make_shared<VipExchangeEffectPort>());
}

}  // namespace Corvel::UI::Popup
