#include "account/rate_us/rate_us_popups.h"

#include "engine/core/object.h"

namespace Corvel::Account {

void Popup_UI_Rate_Us_Open::OnClickOpenStore() {
  const eng::ObjPtr<Popup_UI_Rate_Us_Open> self(this);
  // The callback may close or destroy this popup.
  UICorvelPopupCallback callback = _onOpenStore;
  if (callback) callback();
  if (self) Remove();
}

void Popup_UI_Rate_Us_CS::OnClickSubmit() {
  const eng::ObjPtr<Popup_UI_Rate_Us_CS> self(this);
  UICorvelPopupCallback callback = _onSubmit;
  if (callback) callback();
  if (self) Remove();
}

}  // namespace Corvel::Account
