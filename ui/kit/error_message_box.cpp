/*
 * Neither overload is itself a coroutine: the box is requested from the popup manager during the
 * call, and only the waiting happens in the returned task. Both hand the opened box to the same
 * small coroutine, which finishes with the box's answer and drops the answer's value.
 */
#include "ui/kit/error_message_box.h"

#include <memory>

#include "ui/kit/manager_ui_popup.h"

namespace Corvel::UIKit {

namespace error_message_box {

// The window stack holds the box; the answer's task ends when it closes or is destroyed.
eng::task::Task<void> AwaitClosed(Box_UI_Message2Core* box) {
  auto answer = box->GetResultAsync();
  co_await answer;
}

}  // namespace error_message_box

eng::task::Task<void> Error_Message_Box::GetErrorMessageBox_OK(
    std::string messageLocalizeKey, std::string okBtnMsg, eUILayer layer,
    std::function<void()> onBackButtonCallback, std::function<void()> dimCallback, bool useClose) {
  (void)okBtnMsg;
  (void)layer;
  auto box = Manager_UI_Popup::GetMessageBox2_Ok(useClose, TipType::None);
  // The texts and callbacks are all set before the wait on the box begins; the two callbacks are
  // moved in, so the box owns them from here.
  box->SetTitleLocalizeKey("error_popup_title")
      .SetMessageLocalizeKey(std::move(messageLocalizeKey))
      .SetOkButtonLocalizeKey("error_popup_button")
      .SetOnBackButton(std::move(onBackButtonCallback))
      .SetOnDim(std::move(dimCallback));
  return error_message_box::AwaitClosed(std::move(box));
}

eng::task::Task<void> Error_Message_Box::GetErrorMessageBox_OK(
    Shared::ErrorCode errorCode, eUILayer layer, std::function<void()> onBackButtonCallback,
    std::function<void()> dimCallback, bool useClose) {
  // Here the layer is passed on, and the popup manager picks the texts from the code.
  return error_message_box::AwaitClosed(Manager_UI_Popup::GetErrorMessageBox_OK(
      errorCode, layer, std::move(onBackButtonCallback), std::move(dimCallback), useClose));
}

}  // namespace Corvel::UIKit
