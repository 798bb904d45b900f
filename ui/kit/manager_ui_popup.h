// The builders of the system layer's message boxes (ui/kit/popups/box_ui_message2.h): the OK
// box, the two-button box, the OK-help box, the check-box box and the error boxes, opened
// from the templates the system-resource catalogue names ("Box_UI_MessageOk2",
// "Box_UI_MessageOkNo2"), with the error texts of server codes and failures, the help popup's
// opener and the popup opener with owners.
//
//   auto* box = Manager_UI_Popup::GetMessageBox2_OkNo();
//   box->SetTitleLocalizeKey("exit_title").SetMessageLocalizeKey("exit_text").SetOnOk([] { ... });
//   eBox_UI_Message2_Result answer = co_await box->GetResultAsync();
//
// A box belongs to the window stack: hold it no longer than its showing (until its close
// wait ends).
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/util.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/error_code.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UIKit {

using BuildType = ::Util::Runtime::Util::eBuildType;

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
  static Ok_UI_Message_Box_2* GetMessageBox2_Ok(bool useClose = true, TipType tip = TipType::None);
  static Ok_UI_Message_Box_2* GetMessageBox2_Ok(const std::string& guid,
                                                eUILayer layer = eUILayer::SYSTEM,
                                                bool useClose = true);
  static Ok_UI_Message_Box_2* GetMessageBox2_Ok(const char* guid, eUILayer layer = eUILayer::SYSTEM,
                                                bool useClose = true) {
    return GetMessageBox2_Ok(std::string(guid), layer, useClose);
  }
  // The two-button (OK and No) box on the system layer; No closes it.
  static No_UI_Message_Box_2_Ok* GetMessageBox2_OkNo(bool useClose = true);
  static No_UI_Message_Box_2_Ok* GetMessageBox2_OkNo(const std::string& guid,
                                                     eUILayer layer = eUILayer::SYSTEM,
                                                     bool useClose = true);
  static No_UI_Message_Box_2_Ok* GetMessageBox2_OkNo(const char* guid,
                                                     eUILayer layer = eUILayer::SYSTEM,
                                                     bool useClose = true) {
    return GetMessageBox2_OkNo(std::string(guid), layer, useClose);
  }
  // The OK box with a check box, on the system layer.
  static Popup_UI_Common_Checkbox* GetCheckboxPopup(bool useClose = true);
  // The two-button box whose second button runs its callback and leaves the box open.
  static No_UI_Message_Box_2_Ok* GetMessageBox2_OkHelp(bool useClose = true);

  // The error boxes: always on the system layer whatever layer says, title
  // "error_popup_title", OK "error_popup_button" (okBtnMsg does not change it).
  static Ok_UI_Message_Box_2* GetErrorMessageBox_OK(Shared::ErrorCode errorCode,
                                                    eUILayer layer = eUILayer::SYSTEM,
                                                    std::function<void()> onBackButtonCallback = {},
                                                    std::function<void()> dimCallback = {},
                                                    bool useClose = true);
  static Ok_UI_Message_Box_2* GetErrorMessageBox_OK(std::string messageLocalizeKey,
                                                    std::string okBtnMsg = {},
                                                    eUILayer layer = eUILayer::SYSTEM,
                                                    std::function<void()> onBackButtonCallback = {},
                                                    std::function<void()> dimCallback = {},
                                                    bool useClose = true);
  static Ok_UI_Message_Box_2* GetErrorMessageBox_OK(const char* messageLocalizeKey) {
    return GetErrorMessageBox_OK(std::string(messageLocalizeKey));
  }
  // A failed remote call: title "System_Network_Error_Title" and its status; another failure:
  // "error_popup_title" and, outside Live, its message.
  static Ok_UI_Message_Box_2* GetErrorMessageBox_OK(
      const std::exception& exception, std::string okBtnMsg = {}, eUILayer layer = eUILayer::SYSTEM,
      std::function<void()> onBackButtonCallback = {}, std::function<void()> dimCallback = {},
      bool useClose = true, BuildType build = ::Util::Runtime::Util::GetEnumBuildType());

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
  static ExceptionText GetExceptionMessage(
      const std::exception& exception, BuildType build = ::Util::Runtime::Util::GetEnumBuildType());

  // The help popup on the base layer: "Category" and "Question" given when not empty, no
  // parameters when both are empty. None while no opener is registered.
  static UICorvelPopup* GetHelpPopup(const std::string& categoryKey = {},
                                     const std::string& questionKey = {});
  static void SetHelpPopupPort(std::shared_ptr<IHelpPopupPort> port);

  // Opens a window through the stack; with owners, they are stored under "PARAM_OWNERS" (in
  // a copy of param, or new parameters), otherwise param is passed as given.
  template <class T = UIBase>
  static T* OpenPopup(const std::string& guid, eUILayer layer = eUILayer::BASE,
                      const UIParams* param = nullptr, const UIOwners& owners = {}) {
    UIManager* stack = UIManager::Instance();
    if (stack == nullptr) return nullptr;
    if (owners.empty()) return stack->Add<T>(guid, layer, param);
    UIParams withOwners = param != nullptr ? *param : UIParams{};
    withOwners.Set(std::string(UICorvel::PARAM_OWNERS), rt::Box(owners));
    return stack->Add<T>(guid, layer, &withOwners);
  }

  // The open boxes, oldest first.
  static std::vector<Box_UI_Message2Core*> OpenBoxes() { return MessageBoxOpening::OpenBoxes(); }
  // Removes every open box without an answer (a scene change): no callback runs, their
  // results stay None (Close for the older Result()).
  static void CloseAll();
  // Forgets every box and the help opener (the run's reset); the boxes off the stack are
  // destroyed.
  static void AbandonAll();

  // The catalogue's template of the one-button and of the two-button box (their names while
  // the catalogue names none).
  static std::string OkTemplateGuid();
  static std::string OkNoTemplateGuid();
};

// Fills the network wrapper's UI-kit port with these boxes and the indicator; called once at
// start-up.
void RegisterNetworkPorts();

}  // namespace Corvel::UIKit
