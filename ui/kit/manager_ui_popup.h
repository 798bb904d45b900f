// Message boxes of the system layer: the OK box and the error boxes, with their title and
// message keys or texts, their buttons' actions, and a result awaited until answered. So far
// the boxes record what they show (no popup screen draws them yet), are listed while open and
// close when a button is pressed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace Corvel::UIKit {

enum class TipType : int32_t { None = 0, ForceUpdate = 1 };
enum class PopupResult : int32_t { Ok = 0, Close = 1, No = 2 };
// The answer of a two-button box as the game sessions read it.
enum class eBox_UI_Message2_Result : int32_t { None = 0, Ok = 1, No = 2, Close = 3 };

class Box_UI_Message2 : public std::enable_shared_from_this<Box_UI_Message2> {
 public:
  Box_UI_Message2(bool useClose, TipType tip) : useClose_(useClose), tip_(tip) {}

  Box_UI_Message2& SetTitleLocalizeKey(std::string key);
  // The message as shown, or its key (the one set last wins).
  Box_UI_Message2& SetMessage(std::string text);
  Box_UI_Message2& SetMessageLocalizeKey(std::string key);
  Box_UI_Message2& SetOkLocalizeKey(std::string key);
  Box_UI_Message2& SetOkAction(std::function<void()> action);
  // The second button of a two-button box.
  Box_UI_Message2& SetNoLocalizeKey(std::string key);
  Box_UI_Message2& SetNoAction(std::function<void()> action);
  Box_UI_Message2& SetCloseAction(std::function<void()> action);
  Box_UI_Message2& SetDimAction(std::function<void()> action);
  // The server error code whose message the box shows, as "(code)" until the code texts load.
  Box_UI_Message2& SetErrorCode(int32_t code);

  const std::string& TitleKey() const { return titleKey_; }
  // The message text, localised from its key when one was set.
  std::string MessageText() const;
  const std::string& OkKey() const { return okKey_; }
  const std::string& NoKey() const { return noKey_; }
  bool HasNoButton() const { return hasNo_; }
  bool UseClose() const { return useClose_; }
  TipType Tip() const { return tip_; }
  bool IsOpen() const { return open_; }

  // The player's answers: the box closes, its action runs, the awaited result completes. A
  // closed box ignores further presses; the close button is ignored when hidden.
  void PressOk();
  void PressClose();
  // Ignored on a box without the second button.
  void PressNo();
  // A click on the dimmed background: answered as Close.
  void PressDim();
  // Completes when the box is answered.
  eng::task::Task<PopupResult> Result() const { return result_.Task(); }

  // The builder steps under the names the game sessions use.
  Box_UI_Message2& SetOkButtonLocalizeKey(std::string key) { return SetOkLocalizeKey(std::move(key)); }
  Box_UI_Message2& SetNoButtonLocalizeKey(std::string key) { return SetNoLocalizeKey(std::move(key)); }
  Box_UI_Message2& SetOnOk(std::function<void()> action) { return SetOkAction(std::move(action)); }
  // The button pressed; the box is kept alive until then.
  eng::task::Task<eBox_UI_Message2_Result> GetResultAsync();

 private:
  friend class Manager_UI_Popup;
  void Answer(PopupResult result, std::function<void()> Box_UI_Message2::*action);

  bool useClose_;
  TipType tip_;
  bool open_ = true;
  bool hasNo_ = false;
  std::string titleKey_, message_, messageKey_, okKey_, noKey_;
  int32_t errorCode_ = 0;
  std::function<void()> okAction_, noAction_, closeAction_, dimAction_;
  eng::task::TaskCompletionSource<PopupResult> result_;
};

class Manager_UI_Popup {
 public:
  Manager_UI_Popup() = delete;
  // Opens the OK box on the system layer.
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_Ok(bool useClose, TipType tip = TipType::None);
  // Opens the two-button (OK and No) box on the system layer.
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_OkNo(bool useClose);
  // The error box of a message key: title "error_popup_title", OK "error_popup_button".
  static std::shared_ptr<Box_UI_Message2> GetErrorMessageBox_OK(std::string messageKey,
                                                                std::function<void()> backAction = {},
                                                                std::function<void()> dimAction = {},
                                                                bool useClose = true);
  // The open boxes, oldest first.
  static std::vector<std::shared_ptr<Box_UI_Message2>> OpenBoxes();
  // Closes every box unanswered (a scene change); their awaited results end as Close.
  static void CloseAll();
};

// Fills the network wrapper's UI-kit port with these boxes and the indicator; called once at
// start-up.
void RegisterNetworkPorts();

}  // namespace Corvel::UIKit
