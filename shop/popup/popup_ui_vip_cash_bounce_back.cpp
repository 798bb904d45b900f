/*
 * Opens the VIP cash bounce-back popups through one shared template helper, so the checks and the
 * hand-over of the pot are written once. The public Open methods differ in nothing but the popup
 * type and the prefab path they name, and they pass on the helper's null when a popup cannot be
 * made.
 */
#include "shop/popup/popup_ui_vip_cash_bounce_back.h"

#include <string>
#include <utility>

#include "app/scenes/path_outgame_prefab.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::Shop::Popup {

namespace bounce_back_popups {

template <class T>
T* OpenWithPot(std::string App::UIVip::*path, PotRef pot) {
  // The path is a pointer to member, so it can be read only once prefabs is known to exist.
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  T* popup = ui->Add<T>(prefabs->m_VIP.*path, eUILayer::BASE);
  // The pot arrives after Add has returned, so anything the popup runs during Add still finds Pot
  // unset.
  if (popup) popup->Pot = std::move(pot);
  return popup;
}

}  // namespace bounce_back_popups

Popup_UI_Vip_Cash_Bounce_Back_Provision* Popup_UI_Vip_Cash_Bounce_Back_Provision::Open(PotRef pot) {
  return bounce_back_popups::OpenWithPot<Popup_UI_Vip_Cash_Bounce_Back_Provision>(
      &App::UIVip::UIVIPCashBounceBackProvisionPopup, std::move(pot));
}

Popup_UI_Vip_Cash_Bounce_Back_Offer* Popup_UI_Vip_Cash_Bounce_Back_Offer::Open(PotRef pot) {
  return bounce_back_popups::OpenWithPot<Popup_UI_Vip_Cash_Bounce_Back_Offer>(&App::UIVip::UIVIPCashBounceBackOfferPopup,
                                                                             std::move(pot));
}

Popup_UI_Vip_Cash_Bounce_Back_Check* Popup_UI_Vip_Cash_Bounce_Back_Check::Open(PotRef pot) {
  return bounce_back_popups::OpenWithPot<Popup_UI_Vip_Cash_Bounce_Back_Check>(&App::UIVip::UIVIPCashBounceBackCheckPopup,
                                                                             std::move(pot));
}

}  // namespace Corvel::Shop::Popup
