/*
 * Installs a callback that passes a refusal's error code unchanged to the kit's popup manager,
 * which shows the box.
 */
#include "app/root/location_refusal_notice.h"

#include "appcore/location/manager_location.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::App {

void RegisterLocationRefusalNotice() {
  Util::Location::Manager_Location::SetRefusalNotice(
      [](Shared::ErrorCode code) { UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code); });
}

}  // namespace Corvel::App
