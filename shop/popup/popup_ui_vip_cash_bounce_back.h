// The VIP cash bounce-back popups, each opened with the pot record: the free pot's provision
// (its only button closes it), the offer to top the pot up (true: the player pays, false: the
// player claims the pot as it is) and the claim check (true: claim, false: back to the
// offer). Also the VIP lounge screen.
#pragma once

#include "engine/runtime/ref.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Shared {
struct Info_Res_Vip_Cash_Bounce_Back_Pot;
}

namespace Corvel::Shop::Popup {

using PotRef = rt::Ref<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot>;

class Popup_UI_Vip_Cash_Bounce_Back_Provision : public UIKit::UICorvelPopup {
 public:
  // On the base layer from the VIP paths; none when the template cannot be opened.
  static Popup_UI_Vip_Cash_Bounce_Back_Provision* Open(PotRef pot);
  PotRef Pot;
  void OnClickClaim() { Remove(); }
};

class Popup_UI_Vip_Cash_Bounce_Back_Offer : public UIKit::UICorvelPopupT<bool> {
 public:
  static Popup_UI_Vip_Cash_Bounce_Back_Offer* Open(PotRef pot);
  PotRef Pot;
  // The payment of the pot's product; the popup closes once the purchase completes.
  void OnClickPayment() {
    SetResult(true);
    Remove();
  }
  void OnClickClaim() {
    SetResult(false);
    Remove();
  }
};

class Popup_UI_Vip_Cash_Bounce_Back_Check : public UIKit::UICorvelPopupT<bool> {
 public:
  static Popup_UI_Vip_Cash_Bounce_Back_Check* Open(PotRef pot);
  PotRef Pot;
  void OnClickClaim() {
    SetResult(true);
    Remove();
  }
  void OnClickGoBack() {
    SetResult(false);
    Remove();
  }
};

// The VIP lounge.
class UIVIPMain : public UIKit::UICorvel {};

}  // namespace Corvel::Shop::Popup
