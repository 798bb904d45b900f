// The VIP exchange effect popup: its animation and looping sound run while the collect popup
// flies the exchanged gems and cash; the collect popup closes it at the end, which stops the
// loop and plays the closing sound. VipExchangeEffectPort opens it for the kit
// (RegisterVipExchangeEffectPorts at start-up).
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UIKit {
class Player_Sound;
}

namespace Corvel::UI::Popup::VIP {

class Popup_UIVIP_Exchange_Effect : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* OpenSound = "S_VIP_EXCHANGE";
  static constexpr const char* CloseSound = "S_VIP_EXCHANGE_FIN";

  bool IsBackButton() const override { return false; }
  // Once open: the exchange sound, kept until the exit.
  void OnOpen() override;
  // The base exit, then the exchange sound released and the closing sound.
  void OnExit() override;

 private:
  std::shared_ptr<UIKit::Player_Sound> _soundPlayer;
};

class VipExchangeEffectPort final : public UIKit::IVipExchangeEffect {
 public:
  eng::ObjPtr<UIKit::UICorvelPopup> Open(const std::string& guid) override;
};

void RegisterVipExchangeEffectPorts();

}  // namespace Corvel::UI::Popup::VIP
