/*
 * Keeps the exchange sound's player from the opening to the exit, and gives the UI kit a port
 * through which it opens this popup by guid.
 */
#include "shop/vip/exchange/popup_uivip_exchange_effect.h"

#include <memory>

#include "foundation/ui/ui_manager.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::Popup::VIP {

void Popup_UIVIP_Exchange_Effect::OnOpen() {
  UICorvelPopup::OnOpen();
  _soundPlayer = UIKit::Manager_Sound::Instance().PlaySound(OpenSound);
}

void Popup_UIVIP_Exchange_Effect::OnExit() {
  UICorvelPopup::OnExit();
  // The move empties the member, so the player is released once at most, and an exit without one
  // skips this.
  if (auto player = std::move(_soundPlayer)) player->Release();
  UIKit::Manager_Sound::Instance().PlaySound(CloseSound);
}

eng::ObjPtr<UIKit::UICorvelPopup> VipExchangeEffectPort::Open(const std::string& guid) {
  UIManager* manager = UIManager::Instance();
  if (!manager || guid.empty()) return nullptr;
  return manager->Add<Popup_UIVIP_Exchange_Effect>(guid, eUILayer::BASE);
}

void RegisterVipExchangeEffectPorts() {
  UIKit::CurrencyEffectPorts::SetVipExchangeEffect(std::make_shared<VipExchangeEffectPort>());
}

}  // namespace Corvel::UI::Popup::VIP
