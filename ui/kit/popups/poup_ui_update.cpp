#include "ui/kit/popups/poup_ui_update.h"

namespace Corvel::UI {

std::shared_ptr<UIKit::Box_UI_Message2> Poup_UI_Update::Open(const std::string& templateGuid) const {
  std::shared_ptr<UIKit::Box_UI_Message2> box =
      _isRequired ? UIKit::Manager_UI_Popup::GetMessageBox2_Ok(templateGuid, eUILayer::SYSTEM, false)
                  : UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(templateGuid, eUILayer::SYSTEM, true);
  box->SetAllowBackButton(false);
  return box;
}

}  // namespace Corvel::UI
