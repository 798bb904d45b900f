/*
 * Builds and configures the system layer's message boxes and bridges them, with the touch-blocking
 * indicator, to the network layer. A box request picks a template GUID, opens the box through
 * MessageBoxOpening, sets its close button and returns the box for the caller to fill in. The
 * error boxes add a shared title, button and callback set-up, then take their message from an
 * error code, a localisation key or an exception. The help popup goes through a replaceable opener
 * held in one static slot. The network port at the end turns plain request data into these same
 * calls and keeps the indicator entries by number.
 */
#include "ui/kit/manager_ui_popup.h"

#include <map>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/static_reset.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "net/wire/rpc_exception.h"
#include "netclient/wrapper/network_ports.h"
#include "services/open_url.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UIKit {

namespace {

struct HelpOpener {
  std::shared_ptr<IHelpPopupPort> port;
};

// The second static registers the reset once, on the first call, so an opener that was never
// touched needs no reset. The reset assigns a fresh value to the same object, so the returned
// reference stays valid across it.
HelpOpener& Help() {
  static HelpOpener help;
  static const bool registered = rt::StaticReset::Register([] { help = HelpOpener{}; });
  (void)registered;
  return help;
}

// The store's page of this application.
std::string StorePage() {
  return "https://play.google.com/store/apps/details?id=" + eng::Application::identifier();
}

// A message box the window stack could not open from its template (the catalogue names none, or
// the resources do not know it) opens off the stack: told while a stack is up.
template <class Box>
Box* Told(Box* box, const std::string& guid) {
  // The box is read without a null check, so Open has to have returned one. It is handed back
  // unchanged, which lets callers wrap the opening call in place.
  if (box->IsOffStack() && UIManager::IsValidInstance()) {
    eng::Log::Warning("[Manager_UI_Popup] No template \"" + guid +
                      "\" for the window stack: the box opens off the stack");
  }
  return box;
}

// The member pointer lets one lookup serve every template field. A missing catalogue and an empty
// field end the same way: the template's own name stands in for the GUID.
std::string CatalogueGuid(std::string App::Path_System_Resource::*field, const char* name) {
  if (const auto paths = App::Path_System_Resource::Instance()) {
    if (!((*paths).*field).empty()) return (*paths).*field;
  }
  return name;
}

}  // namespace

std::string Manager_UI_Popup::OkTemplateGuid() {
  return CatalogueGuid(&App::Path_System_Resource::Box_UI_MessageOk2,
                       Box_UI_Message2Core::OkTemplate);
}

std::string Manager_UI_Popup::OkNoTemplateGuid() {
  return CatalogueGuid(&App::Path_System_Resource::Box_UI_MessageOkNo2,
                       Box_UI_Message2Core::OkNoTemplate);
}

Ok_UI_Message_Box_2* Manager_UI_Popup::GetMessageBox2_Ok(bool useClose, TipType tip) {
  Ok_UI_Message_Box_2* box = GetMessageBox2_Ok(OkTemplateGuid(), eUILayer::SYSTEM, useClose);
  // For other tips the OK action is left unset here, so a caller can add its own; a later SetOnOk
  // on a ForceUpdate box concerns the same action as the store link.
  if (tip == TipType::ForceUpdate) box->SetOnOk([] { Plugins::OpenUrl::Open(StorePage()); });
  return box;
}

Ok_UI_Message_Box_2* Manager_UI_Popup::GetMessageBox2_Ok(const std::string& guid, eUILayer layer,
                                                         bool useClose) {
  Ok_UI_Message_Box_2* box = Told(MessageBoxOpening::Open<Ok_UI_Message_Box_2>(guid, layer), guid);
  box->SetEnableCloseButton(useClose);
  return box;
}

No_UI_Message_Box_2_Ok* Manager_UI_Popup::GetMessageBox2_OkNo(bool useClose) {
  return GetMessageBox2_OkNo(OkNoTemplateGuid(), eUILayer::SYSTEM, useClose);
}

No_UI_Message_Box_2_Ok* Manager_UI_Popup::GetMessageBox2_OkNo(const std::string& guid,
                                                              eUILayer layer, bool useClose) {
  No_UI_Message_Box_2_Ok* box =
      Told(MessageBoxOpening::Open<No_UI_Message_Box_2_Ok>(guid, layer), guid);
  box->SetEnableCloseButton(useClose);
  return box;
}

Popup_UI_Common_Checkbox* Manager_UI_Popup::GetCheckboxPopup(bool useClose) {
  // The out-game catalogue's template (its name while the catalogue names none).
  std::string guid = Popup_UI_Common_Checkbox::CheckboxTemplate;
  if (const auto paths = App::Path_Outgame_Prefab::Instance()) {
    if (!paths->Popup_UI_Common_Checkbox.empty()) guid = paths->Popup_UI_Common_Checkbox;
  }
  auto* box = MessageBoxOpening::Open<Popup_UI_Common_Checkbox>(guid, eUILayer::SYSTEM);
  box->SetEnableCloseButton(useClose);
  return box;
}

No_UI_Message_Box_2_Ok* Manager_UI_Popup::GetMessageBox2_OkHelp(bool useClose) {
  const std::string guid = OkNoTemplateGuid();
  No_UI_Message_Box_2_Ok* box =
      Told(MessageBoxOpening::Open<No_UI_Message_Box_2_Ok>(guid, eUILayer::SYSTEM), guid);
  // The false second argument is the only difference from the box GetMessageBox2_OkNo(useClose)
  // builds.
  box->SetEnableCloseButton(useClose, false);
  return box;
}

std::string Manager_UI_Popup::GetErrorMessageKey(Shared::ErrorCode errorCode) {
  return rt::ToString(errorCode);
}

// Example for a code named SERVER_MAINTENANCE: a lookup that gives "@SERVER_MAINTENANCE" or
// nothing counts as no text, and outside Live the result is the Unknown_Error text followed by
// "(SERVER_MAINTENANCE)". Any other text is returned as it is.
std::string Manager_UI_Popup::GetErrorMessage(Shared::ErrorCode errorCode, BuildType build) {
  const std::string key = GetErrorMessageKey(errorCode);
  std::string text = Util::FoundationPorts::GetString(key);
  // The localisation shows "@" and the key for a key without text.
  if (!text.empty() && text != "@" + key) return text;
  const std::string code = build == BuildType::Live
                               ? std::to_string(static_cast<int32_t>(errorCode))
                               : rt::ToString(errorCode);
  return rt::Format("{0}({1})", Util::FoundationPorts::GetString("Unknown_Error"), code);
}

Manager_UI_Popup::ExceptionText Manager_UI_Popup::GetExceptionMessage(
    const std::exception& exception, BuildType build) {
  std::string text = Util::FoundationPorts::GetString("Unknown_Error");
  // The pointer form of dynamic_cast gives null for other exception types instead of throwing, so
  // they fall through to the general text below. For a remote failure with status 14, Live shows
  // the Unknown_Error text followed by "(14)"; other builds show the status name there.
  if (const auto* rpc = dynamic_cast<const Wire::RpcException*>(&exception)) {
    const auto status = static_cast<Shared::ServiceStatusCode>(rpc->StatusCode());
    const std::string code =
        build == BuildType::Live ? std::to_string(rpc->StatusCode()) : rt::ToString(status);
    return {"System_Network_Error_Title", rt::Format("{0}({1})", text, code)};
  }
  // Live leaves out the exception's own message, so players see only the general text.
  if (build != BuildType::Live) text += "(" + std::string(exception.what()) + ")";
  return {"error_popup_title", text};
}

namespace {

// The part shared by the three error boxes. It passes TipType::None, so OK never gets the store
// link here; each caller sets the message afterwards.
Ok_UI_Message_Box_2* ErrorBox(std::string titleKey, bool useClose, std::function<void()> back,
                              std::function<void()> dim) {
  Ok_UI_Message_Box_2* box = Manager_UI_Popup::GetMessageBox2_Ok(useClose, TipType::None);
  box->SetTitleLocalizeKey(std::move(titleKey));
  box->SetOkButtonLocalizeKey("error_popup_button")
      .SetOnBackButton(std::move(back))
      .SetOnDim(std::move(dim));
  return box;
}

}  // namespace

Ok_UI_Message_Box_2* Manager_UI_Popup::GetErrorMessageBox_OK(
    Shared::ErrorCode errorCode, eUILayer, std::function<void()> onBackButtonCallback,
    std::function<void()> dimCallback, bool useClose) {
  Ok_UI_Message_Box_2* box = ErrorBox("error_popup_title", useClose,
                                      std::move(onBackButtonCallback), std::move(dimCallback));
  // GetErrorMessage returns finished text, so it goes in through SetMessage; the overload taking a
  // localisation key uses SetMessageLocalizeKey instead.
  box->SetMessage(GetErrorMessage(errorCode));
  return box;
}

Ok_UI_Message_Box_2* Manager_UI_Popup::GetErrorMessageBox_OK(
    std::string messageLocalizeKey, std::string, eUILayer,
    std::function<void()> onBackButtonCallback, std::function<void()> dimCallback, bool useClose) {
  Ok_UI_Message_Box_2* box = ErrorBox("error_popup_title", useClose,
                                      std::move(onBackButtonCallback), std::move(dimCallback));
  box->SetMessageLocalizeKey(std::move(messageLocalizeKey));
  return box;
}

Ok_UI_Message_Box_2* Manager_UI_Popup::GetErrorMessageBox_OK(
    const std::exception& exception, std::string, eUILayer,
    std::function<void()> onBackButtonCallback, std::function<void()> dimCallback, bool useClose,
    BuildType build) {
  // Not const, so that both strings can be moved out; moving the title key leaves the message
  // intact for the later step.
  ExceptionText text = GetExceptionMessage(exception, build);
  Ok_UI_Message_Box_2* box = ErrorBox(std::move(text.titleKey), useClose,
                                      std::move(onBackButtonCallback), std::move(dimCallback));
  box->SetMessage(std::move(text.message));
  return box;
}

UICorvelPopup* Manager_UI_Popup::GetHelpPopup(const std::string& categoryKey,
                                              const std::string& questionKey) {
  // A copy of the pointer, so the opener outlives the call even if SetHelpPopupPort or a reset
  // replaces it meanwhile.
  const std::shared_ptr<IHelpPopupPort> port = Help().port;
  if (!port) return nullptr;
  if (categoryKey.empty() && questionKey.empty())
    return port->OpenHelpPopup(eUILayer::BASE, nullptr);
  // Lives only until this function returns, so an opener must copy whatever it keeps beyond the
  // call.
  UIParams param;
  if (!categoryKey.empty()) param.Set(HelpCategoryKey, rt::Box(categoryKey));
  if (!questionKey.empty()) param.Set(HelpQuestionKey, rt::Box(questionKey));
  return port->OpenHelpPopup(eUILayer::BASE, &param);
}

void Manager_UI_Popup::SetHelpPopupPort(std::shared_ptr<IHelpPopupPort> port) {
  Help().port = std::move(port);
}

void Manager_UI_Popup::AbandonAll() {
  Help() = HelpOpener{};
  MessageBoxOpening::ForgetAll();
}

void Manager_UI_Popup::CloseAll() {
  // Each by its liveness handle: a removal may close or destroy the others.
  std::vector<eng::ObjPtr<Box_UI_Message2Core>> boxes;
  for (Box_UI_Message2Core* box : OpenBoxes()) boxes.emplace_back(box);
  for (const auto& box : boxes) {
    // The handle is tested first, since a box destroyed by an earlier removal must not be asked
    // whether it is open.
    if (box && box->IsOpened()) box->Remove();
  }
}

namespace {

// Turns a task with an answer into one without: the network layer learns only that the box was
// answered. The task is taken by value so that the coroutine's frame owns it while it waits.
eng::task::Task<void> AwaitAnswer(eng::task::Task<PopupResult> answer) {
  co_await std::move(answer);
}

class UiKitNetworkPort final : public Client::Network::IUiKitPort {
 public:
  // Not a coroutine itself: the box is opened and filled during the call, and only the wait for
  // its answer is left to the returned task. The box pointer is not used after Result() is called.
  eng::task::Task<void> ShowMessageBox(Client::Network::MessageBox request) override {
    Ok_UI_Message_Box_2* box = Manager_UI_Popup::GetMessageBox2_Ok(
        request.closeButton, request.forceUpdateTip ? TipType::ForceUpdate : TipType::None);
    // A server error code without a text of its own shows the code's message.
    std::string message = request.message;
    // A message in the request wins over the code, and code 0 counts as no error; with neither,
    // the box shows an empty message.
    if (message.empty() && request.errorCode != 0)
      message =
          Manager_UI_Popup::GetErrorMessage(static_cast<Shared::ErrorCode>(request.errorCode));
    box->SetTitleLocalizeKey(request.titleKey).SetMessage(std::move(message));
    box->SetOkButtonLocalizeKey(request.buttonKey);
    return AwaitAnswer(box->Result());
  }
  int AddIndicator(Client::Network::IndicatorOption option, std::string caller) override {
    // Numbers rise and are not reused after a removal, so a late second removal cannot hit a newer
    // entry.
    const int id = _nextIndicator++;
    switch (option) {
      case Client::Network::IndicatorOption::Clean:
        _indicators[id] = Manager_Indicator::Add(IndicatorOption::Clean(), std::move(caller));
        break;
      case Client::Network::IndicatorOption::Dim:
        _indicators[id] = Manager_Indicator::Add(IndicatorOption::Dim(), std::move(caller));
        break;
      default:
        _indicators[id] = Manager_Indicator::Add(IndicatorOption::Default(), std::move(caller));
        break;
    }
    return id;
  }
  void RemoveIndicator(int id) override {
    auto it = _indicators.find(id);
    if (it == _indicators.end()) return;
    // The entry leaves the map before Remove runs, so a nested call with the same number finds
    // nothing, and the local pointer keeps the entry alive until Remove returns.
    const std::shared_ptr<Disabler_Touch> entry = std::move(it->second);
    _indicators.erase(it);
    Manager_Indicator::Remove(entry);
  }

 private:
  // The network layer knows its indicator entries by number; the entries stay here meanwhile.
  std::map<int, std::shared_ptr<Disabler_Touch>> _indicators;
  int _nextIndicator = 1;
};

}  // namespace

// Each call makes a port with an empty entry map and numbering from 1, so indicator numbers given
// out by one port mean nothing to the next.
void RegisterNetworkPorts() {
  Client::Network::NetworkPorts::SetUiKit(std::make_shared<UiKitNetworkPort>());
}

}  // namespace Corvel::UIKit
