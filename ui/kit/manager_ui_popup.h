// Message boxes of the system layer: the OK box, the two-button box, the OK-help box and the
// error boxes, with their title and message keys or texts, their buttons' actions, and a
// result awaited until answered. The boxes record what they show (no popup screen draws them
// yet), are listed while open, close when a button is pressed and are kept per template once
// closed: a later builder of the same template opens the kept box again when nobody holds it,
// and every opening resets its result, callbacks, back permission, close button and the
// No-closes flag.
//
//   auto box = Manager_UI_Popup::GetMessageBox2_OkNo();
//   box->SetTitleLocalizeKey("exit_title").SetMessageLocalizeKey("exit_text").SetOnOk([] { ... });
//   eBox_UI_Message2_Result answer = co_await box->GetResultAsync();
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/core/util.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/error_code.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UIKit {

enum class TipType : int32_t { None = 0, ForceUpdate = 1 };
enum class PopupResult : int32_t { Ok = 0, Close = 1, No = 2 };
// The answer of a box: None until a closing event sets it.
enum class eBox_UI_Message2_Result : int32_t { None = 0, Ok = 1, No = 2, Close = 3 };

using BuildType = ::Util::Runtime::Util::eBuildType;

class Box_UI_Message2 : public std::enable_shared_from_this<Box_UI_Message2> {
 public:
  // The object templates of the one-button and the two-button box.
  static constexpr const char* OkTemplate = "Box_UI_MessageOk2";
  static constexpr const char* OkNoTemplate = "Box_UI_MessageOkNo2";
  // The sound of a back key taken by the box.
  static constexpr const char* BackSound = "UI_BUTTON_NEGATIVE";

  Box_UI_Message2(std::string templateGuid, bool twoButtons, eUILayer layer);
  // Legacy form: a one-button box of the OK template on the system layer.
  Box_UI_Message2(bool useClose, TipType tip);

  // Texts. A title or message text and its key replace each other (the one set last wins).
  Box_UI_Message2& SetTitle(std::string title);
  Box_UI_Message2& SetTitleLocalizeKey(std::string key);
  Box_UI_Message2& SetMessage(std::string text);
  Box_UI_Message2& SetMessageLocalizeKey(std::string key);
  // The OK label: kept as it is for an empty text, and for a key whose text is empty.
  Box_UI_Message2& SetOkButtonText(std::string text);
  Box_UI_Message2& SetOkButtonLocalizeKey(std::string key);
  // The No label of a two-button box: any text, an empty one too.
  Box_UI_Message2& SetNoButtonText(std::string text);
  Box_UI_Message2& SetNoButtonLocalizeKey(std::string key);
  // The server error code whose message the box shows, as "(code)" until the code texts load.
  Box_UI_Message2& SetErrorCode(int32_t code);

  // Callbacks, run when the box closes that way. The dim callback is kept but a dim click
  // does nothing.
  Box_UI_Message2& SetOnOk(std::function<void()> action);
  Box_UI_Message2& SetOnNo(std::function<void()> action);
  Box_UI_Message2& SetOnClose(std::function<void()> action);
  Box_UI_Message2& SetOnBackButton(std::function<void()> action);
  Box_UI_Message2& SetOnDim(std::function<void()> action);

  // Shows or hides the close button.
  Box_UI_Message2& SetEnableCloseButton(bool enable);
  // Two-button boxes: whether the No button closes the box, then as the one-flag form.
  Box_UI_Message2& SetEnableCloseButton(bool enable, bool noButtonCloses);
  // Whether the back key closes the box.
  Box_UI_Message2& SetAllowBackButton(bool allow);
  Box_UI_Message2& SetOkButtonInteractable(bool interactable);
  // Lets the box run without anyone awaiting it (the box is listed while open).
  void Forget() {}

  // What the box shows.
  const std::string& TemplateGuid() const { return templateGuid_; }
  eUILayer Layer() const { return layer_; }
  const std::string& TitleKey() const { return titleKey_; }
  // The title text, localised from its key when one was set.
  std::string TitleText() const;
  // The message text, localised from its key when one was set.
  std::string MessageText() const;
  const std::string& OkKey() const { return okKey_; }
  std::string OkText() const;
  const std::string& NoKey() const { return noKey_; }
  std::string NoText() const;
  bool HasNoButton() const { return hasNo_; }
  // The close button is shown.
  bool UseClose() const { return useClose_; }
  bool NoButtonCloses() const { return noButtonCloses_; }
  bool IsBackButton() const { return allowBack_; }
  bool IsOkButtonInteractable() const { return okInteractable_; }
  TipType Tip() const { return tip_; }
  bool IsOpen() const { return open_; }
  eBox_UI_Message2_Result CurrentResult() const { return result_; }

  // The player's answers. A closed box ignores further presses; the close button is ignored
  // while hidden, the OK button while not interactable, No on a one-button box.
  void PressOk();
  void PressClose();
  // Closes with No, or (the No-closes flag off) runs the No callback and stays open.
  void PressNo();
  // The back key: while allowed, plays "UI_BUTTON_NEGATIVE" and closes with Close; false when
  // the box did not take the key.
  bool PressBack();
  // A click on the dimmed background: nothing happens.
  void PressDim() {}

  // Completes when the box is answered (this showing of it).
  eng::task::Task<PopupResult> Result() const { return source_.Task(); }
  // The answer once the box has closed; the box is kept alive until then.
  eng::task::Task<eBox_UI_Message2_Result> GetResultAsync();

  // The builder steps under their older names.
  Box_UI_Message2& SetOkLocalizeKey(std::string key) { return SetOkButtonLocalizeKey(std::move(key)); }
  Box_UI_Message2& SetNoLocalizeKey(std::string key) { return SetNoButtonLocalizeKey(std::move(key)); }
  Box_UI_Message2& SetOkAction(std::function<void()> action) { return SetOnOk(std::move(action)); }
  Box_UI_Message2& SetNoAction(std::function<void()> action) { return SetOnNo(std::move(action)); }
  Box_UI_Message2& SetCloseAction(std::function<void()> action) { return SetOnClose(std::move(action)); }
  Box_UI_Message2& SetDimAction(std::function<void()> action) { return SetOnDim(std::move(action)); }

 private:
  friend class Manager_UI_Popup;
  // The per-showing resets of an opening.
  void OnEnter();
  void Close(eBox_UI_Message2_Result result, std::function<void()> callback);

  std::string templateGuid_;
  eUILayer layer_ = eUILayer::SYSTEM;
  bool hasNo_ = false;
  TipType tip_ = TipType::None;
  bool open_ = false;
  eBox_UI_Message2_Result result_ = eBox_UI_Message2_Result::None;
  bool useClose_ = true;
  bool allowBack_ = true;
  bool noButtonCloses_ = true;
  bool okInteractable_ = true;
  std::string titleKey_, title_, message_, messageKey_, okKey_, okText_, noKey_, noText_;
  int32_t errorCode_ = 0;
  std::function<void()> okAction_, noAction_, closeAction_, backAction_, dimAction_;
  eng::task::TaskCompletionSource<PopupResult> source_;
};

// The OK box with a check box: each change of the check box makes OK pressable or not.
class Popup_UI_Common_Checkbox : public Box_UI_Message2 {
 public:
  static constexpr const char* CheckboxTemplate = "Popup_UI_Common_Checkbox";
  using Box_UI_Message2::Box_UI_Message2;

  Popup_UI_Common_Checkbox& SetCheckBoxText(std::string text);
  Popup_UI_Common_Checkbox& SetCheckBoxLocalizeKey(std::string key);
  // Sets the check box; a change sets whether OK can be pressed.
  Popup_UI_Common_Checkbox& SetCheckBox(bool isOn);
  // The player's tap on the check box.
  void ToggleCheckBox() { SetCheckBox(!_isOn); }

  bool IsChecked() const { return _isOn; }
  std::string CheckBoxText() const;

 private:
  bool _isOn = false;
  std::string _checkKey, _checkText;
};

// The help popup lives above the kit: its opener is filled at start-up.
class IHelpPopupPort {
 public:
  virtual ~IHelpPopupPort() = default;
  // Opens the help popup on layer with the parameters (none: without parameters).
  virtual UICorvelPopup* OpenHelpPopup(eUILayer layer, const UIParams* param) = 0;
};

class Manager_UI_Popup {
 public:
  Manager_UI_Popup() = delete;

  // The help popup's parameter keys (its parameter enumerators 0 and 1).
  static constexpr const char* HelpCategoryKey = "Category";
  static constexpr const char* HelpQuestionKey = "Question";

  // The OK box on the system layer. ForceUpdate: OK opens the application's store page.
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_Ok(bool useClose = true, TipType tip = TipType::None);
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_Ok(const std::string& guid, eUILayer layer = eUILayer::SYSTEM,
                                                            bool useClose = true);
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_Ok(const char* guid, eUILayer layer = eUILayer::SYSTEM,
                                                            bool useClose = true) {
    return GetMessageBox2_Ok(std::string(guid), layer, useClose);
  }
  // The two-button (OK and No) box on the system layer; No closes it.
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_OkNo(bool useClose = true);
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_OkNo(const std::string& guid,
                                                              eUILayer layer = eUILayer::SYSTEM, bool useClose = true);
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_OkNo(const char* guid, eUILayer layer = eUILayer::SYSTEM,
                                                              bool useClose = true) {
    return GetMessageBox2_OkNo(std::string(guid), layer, useClose);
  }
  // The OK box with a check box, on the system layer.
  static std::shared_ptr<Popup_UI_Common_Checkbox> GetCheckboxPopup(bool useClose = true);
  // The two-button box whose second button runs its callback and leaves the box open.
  static std::shared_ptr<Box_UI_Message2> GetMessageBox2_OkHelp(bool useClose = true);

  // The error boxes: always on the system layer whatever layer says, title
  // "error_popup_title", OK "error_popup_button" (okBtnMsg does not change it).
  static std::shared_ptr<Box_UI_Message2> GetErrorMessageBox_OK(Shared::ErrorCode errorCode,
                                                                eUILayer layer = eUILayer::SYSTEM,
                                                                std::function<void()> onBackButtonCallback = {},
                                                                std::function<void()> dimCallback = {},
                                                                bool useClose = true);
  static std::shared_ptr<Box_UI_Message2> GetErrorMessageBox_OK(std::string messageLocalizeKey,
                                                                std::string okBtnMsg = {},
                                                                eUILayer layer = eUILayer::SYSTEM,
                                                                std::function<void()> onBackButtonCallback = {},
                                                                std::function<void()> dimCallback = {},
                                                                bool useClose = true);
  static std::shared_ptr<Box_UI_Message2> GetErrorMessageBox_OK(const char* messageLocalizeKey) {
    return GetErrorMessageBox_OK(std::string(messageLocalizeKey));
  }
  // A failed remote call: title "System_Network_Error_Title" and its status; another failure:
  // "error_popup_title" and, outside Live, its message.
  static std::shared_ptr<Box_UI_Message2> GetErrorMessageBox_OK(const std::exception& exception,
                                                                std::string okBtnMsg = {},
                                                                eUILayer layer = eUILayer::SYSTEM,
                                                                std::function<void()> onBackButtonCallback = {},
                                                                std::function<void()> dimCallback = {},
                                                                bool useClose = true,
                                                                BuildType build = ::Util::Runtime::Util::GetEnumBuildType());

  // The code's name ("SERVER_MAINTENANCE"), or its digits for a code without a name.
  static std::string GetErrorMessageKey(Shared::ErrorCode errorCode);
  // The code's text, or "Unknown_Error"'s text with the code in brackets: its number in Live,
  // its name in the other builds.
  static std::string GetErrorMessage(Shared::ErrorCode errorCode,
                                     BuildType build = ::Util::Runtime::Util::GetEnumBuildType());
  // The text of a failure and the title key that goes with it.
  struct ExceptionText {
    std::string titleKey;
    std::string message;
  };
  static ExceptionText GetExceptionMessage(const std::exception& exception,
                                           BuildType build = ::Util::Runtime::Util::GetEnumBuildType());

  // The help popup on the base layer: "Category" and "Question" given when not empty, no
  // parameters when both are empty. None while no opener is registered.
  static UICorvelPopup* GetHelpPopup(const std::string& categoryKey = {}, const std::string& questionKey = {});
  static void SetHelpPopupPort(std::shared_ptr<IHelpPopupPort> port);

  // Opens a window through the stack; with owners, they are stored under "PARAM_OWNERS" (in
  // a copy of param, or new parameters), otherwise param is passed as given.
  template <class T = UIBase>
  static T* OpenPopup(const std::string& guid, eUILayer layer = eUILayer::BASE, const UIParams* param = nullptr,
                      const UIOwners& owners = {}) {
    UIManager* stack = UIManager::Instance();
    if (stack == nullptr) return nullptr;
    if (owners.empty()) return stack->Add<T>(guid, layer, param);
    UIParams withOwners = param != nullptr ? *param : UIParams{};
    withOwners.Set(std::string(UICorvel::PARAM_OWNERS), rt::Box(owners));
    return stack->Add<T>(guid, layer, &withOwners);
  }

  // The open boxes, oldest first.
  static std::vector<std::shared_ptr<Box_UI_Message2>> OpenBoxes();
  // Closes every box unanswered (a scene change); their awaited results end as Close.
  static void CloseAll();
  // Forgets every box and the help opener (the run's reset): the routines still awaiting an
  // open box are abandoned, their waits never resume.
  static void AbandonAll();

 private:
  static std::shared_ptr<Box_UI_Message2> Open(const std::string& guid, bool twoButtons, eUILayer layer,
                                               bool checkbox = false);
};

// Fills the network wrapper's UI-kit port with these boxes and the indicator; called once at
// start-up.
void RegisterNetworkPorts();

}  // namespace Corvel::UIKit
