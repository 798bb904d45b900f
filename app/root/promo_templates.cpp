/*
 * Passes the promotion popup's builder on as a function, without calling it here.
 */
#include "app/root/promo_templates.h"

#include "app/root/prefab_template.h"
#include "ui/kit/popups/popup_ui_promo_template.h"

namespace Corvel::App {

void RegisterPromoTemplates() {
  RegisterPrefabTemplate(UI::Templates::PromoPopupName, &UI::Templates::PromoPopup);
}

}  // namespace Corvel::App
