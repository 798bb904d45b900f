#include "ui/kit/manager_ui_popup.h"

#include <algorithm>
#include <map>

#include "engine/platform/application.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/static_reset.h"
#include "foundation/util/foundation_ports.h"
#include "net/wire/rpc_exception.h"
#include "net/wrapper/network_ports.h"
#include "services/open_url.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UIKit {

namespace {

struct BoxLists {
  std::vector<std::shared_ptr<Box_UI_Message2>> open;
  // Closed boxes kept per template, opened again by a later builder.
  std::map<std::string, std::vector<std::shared_ptr<Box_UI_Message2>>> kept;
  std::shared_ptr<IHelpPopupPort> help;
};

BoxLists& Lists() {
  static BoxLists lists;
  static const bool registered = rt::StaticReset::Register([] { Manager_UI_Popup::AbandonAll(); });
  (void)registered;
  return lists;
}

std::string Localized(const std::string& key, const std::string& text) {
  return key.empty() ? text : Util::FoundationPorts::GetString(key);
}

// The store's page of this application.
std::string StorePage() {
  return "https://play.google.com/store/apps/details?id=" + eng::Application::identifier();
}

}  // namespace

Box_UI_Message2::Box_UI_Message2(std::string templateGuid, bool twoButtons, eUILayer layer)
    : templateGuid_(std::move(templateGuid)), layer_(layer), hasNo_(twoButtons) {}

Box_UI_Message2::Box_UI_Message2(bool useClose, TipType tip) : Box_UI_Message2(OkTemplate, false, eUILayer::SYSTEM) {
  OnEnter();
  useClose_ = useClose;
  tip_ = tip;
}

void Box_UI_Message2::OnEnter() {
  open_ = true;
  result_ = eBox_UI_Message2_Result::None;
  useClose_ = true;
  allowBack_ = true;
  noButtonCloses_ = true;
  okInteractable_ = true;
  tip_ = TipType::None;
  dimAction_ = nullptr;
  backAction_ = nullptr;
  closeAction_ = nullptr;
  // The texts of the template again: a reopened box never shows its previous showing.
  titleKey_.clear();
  title_.clear();
  message_.clear();
  messageKey_.clear();
  okKey_.clear();
  okText_.clear();
  noKey_.clear();
  noText_.clear();
  errorCode_ = 0;
  source_ = eng::task::TaskCompletionSource<PopupResult>();
}

Box_UI_Message2& Box_UI_Message2::SetTitle(std::string title) {
  title_ = std::move(title);
  titleKey_.clear();
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetTitleLocalizeKey(std::string key) {
  titleKey_ = std::move(key);
  title_.clear();
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetMessage(std::string text) {
  message_ = std::move(text);
  messageKey_.clear();
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetMessageLocalizeKey(std::string key) {
  messageKey_ = std::move(key);
  message_.clear();
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOkButtonText(std::string text) {
  if (text.empty()) return *this;
  okText_ = std::move(text);
  okKey_.clear();
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOkButtonLocalizeKey(std::string key) {
  if (key.empty() || Util::FoundationPorts::GetString(key).empty()) return *this;
  okKey_ = std::move(key);
  okText_.clear();
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetNoButtonText(std::string text) {
  noText_ = std::move(text);
  noKey_.clear();
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetNoButtonLocalizeKey(std::string key) {
  noKey_ = std::move(key);
  noText_.clear();
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetErrorCode(int32_t code) {
  errorCode_ = code;
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOnOk(std::function<void()> action) {
  okAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOnNo(std::function<void()> action) {
  noAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOnClose(std::function<void()> action) {
  closeAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOnBackButton(std::function<void()> action) {
  backAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOnDim(std::function<void()> action) {
  dimAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetEnableCloseButton(bool enable) {
  useClose_ = enable;
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetEnableCloseButton(bool enable, bool noButtonCloses) {
  noButtonCloses_ = noButtonCloses;
  return SetEnableCloseButton(enable);
}
Box_UI_Message2& Box_UI_Message2::SetAllowBackButton(bool allow) {
  allowBack_ = allow;
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOkButtonInteractable(bool interactable) {
  okInteractable_ = interactable;
  return *this;
}

std::string Box_UI_Message2::TitleText() const { return Localized(titleKey_, title_); }

std::string Box_UI_Message2::MessageText() const {
  std::string text = Localized(messageKey_, message_);
  if (errorCode_ != 0 && text.empty()) text = "(" + std::to_string(errorCode_) + ")";
  return text;
}

std::string Box_UI_Message2::OkText() const { return Localized(okKey_, okText_); }
std::string Box_UI_Message2::NoText() const { return Localized(noKey_, noText_); }

void Box_UI_Message2::PressOk() {
  if (okInteractable_) Close(eBox_UI_Message2_Result::Ok, okAction_);
}
void Box_UI_Message2::PressClose() {
  if (useClose_) Close(eBox_UI_Message2_Result::Close, closeAction_);
}
void Box_UI_Message2::PressNo() {
  if (!open_ || !hasNo_) return;
  if (noButtonCloses_) {
    Close(eBox_UI_Message2_Result::No, noAction_);
    return;
  }
  // The help button: the box stays open; the callback may release it.
  auto self = shared_from_this();
  if (auto run = noAction_) run();
}
bool Box_UI_Message2::PressBack() {
  if (!open_ || !allowBack_) return false;
  auto self = shared_from_this();
  Manager_Sound::Instance().PlaySound(BackSound, 1.0f);
  Close(eBox_UI_Message2_Result::Close, backAction_);
  return true;
}

void Box_UI_Message2::Close(eBox_UI_Message2_Result result, std::function<void()> callback) {
  if (!open_) return;
  open_ = false;
  result_ = result;
  // The box may be released by its own callback (or by leaving the open list below): hold it
  // and copy what runs after.
  auto self = shared_from_this();
  auto source = source_;
  BoxLists& lists = Lists();
  std::erase(lists.open, self);
  lists.kept[templateGuid_].push_back(self);
  if (callback) callback();
  // The exit clears the OK and No callbacks; a callback that reopened the box keeps its new ones.
  if (!open_) {
    okAction_ = nullptr;
    noAction_ = nullptr;
  }
  source.TrySetResult(result == eBox_UI_Message2_Result::Ok   ? PopupResult::Ok
                      : result == eBox_UI_Message2_Result::No ? PopupResult::No
                                                              : PopupResult::Close);
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::Open(const std::string& guid, bool twoButtons, eUILayer layer,
                                                        bool checkbox) {
  BoxLists& lists = Lists();
  std::shared_ptr<Box_UI_Message2> box;
  auto& kept = lists.kept[guid];
  // A kept box nobody else holds is opened again; one a caller still holds stays theirs.
  auto free = std::find_if(kept.begin(), kept.end(), [](const auto& b) { return b.use_count() == 1 && !b->open_; });
  if (free != kept.end()) {
    box = *free;
    kept.erase(free);
    box->layer_ = layer;
    box->hasNo_ = twoButtons;
  } else {
    box = checkbox ? std::make_shared<Popup_UI_Common_Checkbox>(guid, twoButtons, layer)
                   : std::make_shared<Box_UI_Message2>(guid, twoButtons, layer);
  }
  box->OnEnter();
  lists.open.push_back(box);
  return box;
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetMessageBox2_Ok(bool useClose, TipType tip) {
  auto box = Open(Box_UI_Message2::OkTemplate, false, eUILayer::SYSTEM);
  box->SetEnableCloseButton(useClose);
  box->tip_ = tip;
  if (tip == TipType::ForceUpdate) box->SetOnOk([] { Plugins::OpenUrl::Open(StorePage()); });
  return box;
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetMessageBox2_Ok(const std::string& guid, eUILayer layer,
                                                                     bool useClose) {
  auto box = Open(guid, false, layer);
  box->SetEnableCloseButton(useClose);
  return box;
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetMessageBox2_OkNo(bool useClose) {
  return GetMessageBox2_OkNo(Box_UI_Message2::OkNoTemplate, eUILayer::SYSTEM, useClose);
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetMessageBox2_OkNo(const std::string& guid, eUILayer layer,
                                                                       bool useClose) {
  auto box = Open(guid, true, layer);
  box->SetEnableCloseButton(useClose);
  return box;
}

Popup_UI_Common_Checkbox& Popup_UI_Common_Checkbox::SetCheckBoxText(std::string text) {
  _checkText = std::move(text);
  _checkKey.clear();
  return *this;
}
Popup_UI_Common_Checkbox& Popup_UI_Common_Checkbox::SetCheckBoxLocalizeKey(std::string key) {
  _checkKey = std::move(key);
  _checkText.clear();
  return *this;
}
Popup_UI_Common_Checkbox& Popup_UI_Common_Checkbox::SetCheckBox(bool isOn) {
  if (isOn == _isOn) return *this;
  _isOn = isOn;
  SetOkButtonInteractable(isOn);
  return *this;
}
std::string Popup_UI_Common_Checkbox::CheckBoxText() const { return Localized(_checkKey, _checkText); }

std::shared_ptr<Popup_UI_Common_Checkbox> Manager_UI_Popup::GetCheckboxPopup(bool useClose) {
  // The template names the class: a kept box of it is a check-box popup.
  auto box = std::static_pointer_cast<Popup_UI_Common_Checkbox>(
      Open(Popup_UI_Common_Checkbox::CheckboxTemplate, false, eUILayer::SYSTEM, true));
  box->SetEnableCloseButton(useClose);
  return box;
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetMessageBox2_OkHelp(bool useClose) {
  auto box = Open(Box_UI_Message2::OkNoTemplate, true, eUILayer::SYSTEM);
  box->SetEnableCloseButton(useClose, false);
  return box;
}

std::string Manager_UI_Popup::GetErrorMessageKey(Shared::ErrorCode errorCode) { return rt::ToString(errorCode); }

std::string Manager_UI_Popup::GetErrorMessage(Shared::ErrorCode errorCode, BuildType build) {
  const std::string key = GetErrorMessageKey(errorCode);
  std::string text = Util::FoundationPorts::GetString(key);
  // The localisation shows "@" and the key for a key without text.
  if (!text.empty() && text != "@" + key) return text;
  const std::string code =
      build == BuildType::Live ? std::to_string(static_cast<int32_t>(errorCode)) : rt::ToString(errorCode);
  return rt::Format("{0}({1})", Util::FoundationPorts::GetString("Unknown_Error"), code);
}

Manager_UI_Popup::ExceptionText Manager_UI_Popup::GetExceptionMessage(const std::exception& exception,
                                                                      BuildType build) {
  std::string text = Util::FoundationPorts::GetString("Unknown_Error");
  if (const auto* rpc = dynamic_cast<const Wire::RpcException*>(&exception)) {
    const auto status = static_cast<Shared::ServiceStatusCode>(rpc->StatusCode());
    const std::string code = build == BuildType::Live ? std::to_string(rpc->StatusCode()) : rt::ToString(status);
    return {"System_Network_Error_Title", rt::Format("{0}({1})", text, code)};
  }
  if (build != BuildType::Live) text += "(" + std::string(exception.what()) + ")";
  return {"error_popup_title", text};
}

namespace {

std::shared_ptr<Box_UI_Message2> ErrorBox(std::string titleKey, bool useClose, std::function<void()> back,
                                          std::function<void()> dim) {
  auto box = Manager_UI_Popup::GetMessageBox2_Ok(useClose, TipType::None);
  box->SetTitleLocalizeKey(std::move(titleKey));
  box->SetOkButtonLocalizeKey("error_popup_button").SetOnBackButton(std::move(back)).SetOnDim(std::move(dim));
  return box;
}

}  // namespace

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetErrorMessageBox_OK(Shared::ErrorCode errorCode, eUILayer,
                                                                         std::function<void()> onBackButtonCallback,
                                                                         std::function<void()> dimCallback,
                                                                         bool useClose) {
  auto box = ErrorBox("error_popup_title", useClose, std::move(onBackButtonCallback), std::move(dimCallback));
  box->SetMessage(GetErrorMessage(errorCode));
  return box;
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetErrorMessageBox_OK(std::string messageLocalizeKey,
                                                                         std::string, eUILayer,
                                                                         std::function<void()> onBackButtonCallback,
                                                                         std::function<void()> dimCallback,
                                                                         bool useClose) {
  auto box = ErrorBox("error_popup_title", useClose, std::move(onBackButtonCallback), std::move(dimCallback));
  box->SetMessageLocalizeKey(std::move(messageLocalizeKey));
  return box;
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetErrorMessageBox_OK(const std::exception& exception,
                                                                         std::string, eUILayer,
                                                                         std::function<void()> onBackButtonCallback,
                                                                         std::function<void()> dimCallback,
                                                                         bool useClose, BuildType build) {
  ExceptionText text = GetExceptionMessage(exception, build);
  auto box = ErrorBox(std::move(text.titleKey), useClose, std::move(onBackButtonCallback), std::move(dimCallback));
  box->SetMessage(std::move(text.message));
  return box;
}

UICorvelPopup* Manager_UI_Popup::GetHelpPopup(const std::string& categoryKey, const std::string& questionKey) {
  const std::shared_ptr<IHelpPopupPort> port = Lists().help;
  if (!port) return nullptr;
  if (categoryKey.empty() && questionKey.empty()) return port->OpenHelpPopup(eUILayer::BASE, nullptr);
  UIParams param;
  if (!categoryKey.empty()) param.Set(HelpCategoryKey, rt::Box(categoryKey));
  if (!questionKey.empty()) param.Set(HelpQuestionKey, rt::Box(questionKey));
  return port->OpenHelpPopup(eUILayer::BASE, &param);
}

void Manager_UI_Popup::SetHelpPopupPort(std::shared_ptr<IHelpPopupPort> port) { Lists().help = std::move(port); }

std::vector<std::shared_ptr<Box_UI_Message2>> Manager_UI_Popup::OpenBoxes() { return Lists().open; }

void Manager_UI_Popup::AbandonAll() {
  BoxLists old = std::move(Lists());
  Lists() = BoxLists{};
  // A routine awaiting an open box holds the box, and the box holds the routine's
  // continuation: dropping the pending answer ends that wait as abandoned, which frees both.
  for (auto& box : old.open) box->source_ = eng::task::TaskCompletionSource<PopupResult>();
}

void Manager_UI_Popup::CloseAll() {
  auto boxes = Lists().open;  // a copy: each close edits the list
  for (auto& box : boxes) box->Close(eBox_UI_Message2_Result::Close, box->closeAction_);
}

namespace {

eng::task::Task<void> AwaitAnswer(std::shared_ptr<Box_UI_Message2> box) { co_await box->Result(); }

class UiKitNetworkPort final : public Client::Network::IUiKitPort {
 public:
  eng::task::Task<void> ShowMessageBox(Client::Network::MessageBox request) override {
    auto box = Manager_UI_Popup::GetMessageBox2_Ok(request.closeButton,
                                                   request.forceUpdateTip ? TipType::ForceUpdate : TipType::None);
    box->SetTitleLocalizeKey(request.titleKey).SetMessage(request.message).SetErrorCode(request.errorCode);
    box->SetOkButtonLocalizeKey(request.buttonKey);
    return AwaitAnswer(std::move(box));
  }
  int AddIndicator(Client::Network::IndicatorOption option, std::string caller) override {
    switch (option) {
      case Client::Network::IndicatorOption::Clean: return Manager_Indicator::Add(IndicatorOption::Clean(), std::move(caller));
      case Client::Network::IndicatorOption::Dim: return Manager_Indicator::Add(IndicatorOption::Dim(), std::move(caller));
      default: return Manager_Indicator::Add(IndicatorOption::Default(), std::move(caller));
    }
  }
  void RemoveIndicator(int id) override { Manager_Indicator::Remove(id); }
};

eng::task::Task<eBox_UI_Message2_Result> AwaitButton(std::shared_ptr<Box_UI_Message2> box) {
  const PopupResult result = co_await box->Result();
  switch (result) {
    case PopupResult::Ok:
      co_return eBox_UI_Message2_Result::Ok;
    case PopupResult::No:
      co_return eBox_UI_Message2_Result::No;
    case PopupResult::Close:
      co_return eBox_UI_Message2_Result::Close;
  }
  co_return eBox_UI_Message2_Result::None;
}

}  // namespace

void RegisterNetworkPorts() { Client::Network::NetworkPorts::SetUiKit(std::make_shared<UiKitNetworkPort>()); }

eng::task::Task<eBox_UI_Message2_Result> Box_UI_Message2::GetResultAsync() { return AwaitButton(shared_from_this()); }

}  // namespace Corvel::UIKit
