// The application-update box on the system layer, over the message box records: OK and No
// with a close button for an optional update; OK alone, without a close button, for an update
// that must be installed. The back key never closes it.
//
//   auto box = Corvel::UI::Poup_UI_Update().SetRequired(true).Open(paths.UIUpdatePopup);
//   auto answer = co_await box->GetResultAsync();
#pragma once

#include <memory>
#include <string>

#include "ui/kit/manager_ui_popup.h"

namespace Corvel::UI {

class Poup_UI_Update {
 public:
  // Whether the update must be installed; returns the box for chaining.
  Poup_UI_Update& SetRequired(bool isRequired) {
    _isRequired = isRequired;
    return *this;
  }
  bool IsRequired() const { return _isRequired; }

  // Opens the box of the template on the system layer.
  std::shared_ptr<UIKit::Box_UI_Message2> Open(const std::string& templateGuid) const;

 private:
  bool _isRequired = false;
};

}  // namespace Corvel::UI
