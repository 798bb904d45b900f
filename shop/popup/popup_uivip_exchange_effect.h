// The VIP exchange effect popup: its animation and sound run while the collect popup flies
// the exchanged gems and cash; the collect popup closes it at the end.
// VipExchangeEffectPort opens it for the kit (RegisterVipExchangeEffectPorts at start-up).
#pragma once

#include <string>

#include "engine/core/object.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UI::Popup {

class Popup_UIVIP_Exchange_Effect : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* OpenSound = "S_VIP_EXCHANGE";
  static constexpr const char* CloseSound = "S_VIP_EXCHANGE_FIN";

  Popup_UIVIP_Exchange_Effect() {
    OpenSoundCode = {OpenSound};
    CloseSoundCode = {CloseSound};
    PlayCloseSoundOnRemove = true;
  }
  bool IsBackButton() const override { return false; }
};

class VipExchangeEffectPort final : public UIKit::IVipExchangeEffect {
 public:
  eng::ObjPtr<UIKit::UICorvelPopup> Open(const std::string& guid) override;
};

void RegisterVipExchangeEffectPorts();

}  // namespace Corvel::UI::Popup
