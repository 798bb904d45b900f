#include "shop/ads/popup_ui_waiting_advertisement.h"

namespace Corvel::Shop {

void Popup_UI_Waiting_Advertisement::OnEnter() {
  UICorvelPopupT<bool>::OnEnter();
  _placement = GetParam<int32_t>(PLACEMENT);
}

void Popup_UI_Waiting_Advertisement::OnWatched() {
  SetResult(true);
  Remove();
}

}  // namespace Corvel::Shop
