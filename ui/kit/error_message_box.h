// The one-call error box of a message key, awaited until the box has gone: the standard OK
// box on the system layer with the title "error_popup_title", the message of the key and the
// button "error_popup_button". The button text and the layer a caller passes change nothing;
// the close button shows as useClose says, the back-key and dim callbacks run as given.
//
//   co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK("login_failed_text");
//   co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK(response->errorCode);  // the code's
//   text
#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"
#include "foundation/ui/ui_base.h"
#include "net/protocol/error_code.h"

namespace Corvel::UIKit {

class Error_Message_Box {
 public:
  Error_Message_Box() = delete;

  static eng::task::Task<void> GetErrorMessageBox_OK(
      std::string messageLocalizeKey, std::string okBtnMsg = {}, eUILayer layer = eUILayer::SYSTEM,
      std::function<void()> onBackButtonCallback = {}, std::function<void()> dimCallback = {},
      bool useClose = true);
  static eng::task::Task<void> GetErrorMessageBox_OK(const char* messageLocalizeKey) {
    return GetErrorMessageBox_OK(std::string(messageLocalizeKey));
  }
  // The same box with the text of a server error code.
  static eng::task::Task<void> GetErrorMessageBox_OK(
      Shared::ErrorCode errorCode, eUILayer layer = eUILayer::SYSTEM,
      std::function<void()> onBackButtonCallback = {}, std::function<void()> dimCallback = {},
      bool useClose = true);
};

}  // namespace Corvel::UIKit
