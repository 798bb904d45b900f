#include "ui/kit/manager_ui_popup.h"

#include <algorithm>

#include "engine/runtime/static_reset.h"
#include "foundation/util/foundation_ports.h"
#include "net/wrapper/network_ports.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::UIKit {

namespace {

std::vector<std::shared_ptr<Box_UI_Message2>>& Open() {
  static std::vector<std::shared_ptr<Box_UI_Message2>> boxes;
  static const bool registered = rt::StaticReset::Register([] { Open().clear(); });
  (void)registered;
  return boxes;
}

}  // namespace

Box_UI_Message2& Box_UI_Message2::SetTitleLocalizeKey(std::string key) {
  titleKey_ = std::move(key);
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
Box_UI_Message2& Box_UI_Message2::SetOkLocalizeKey(std::string key) {
  okKey_ = std::move(key);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetOkAction(std::function<void()> action) {
  okAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetNoLocalizeKey(std::string key) {
  noKey_ = std::move(key);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetNoAction(std::function<void()> action) {
  noAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetCloseAction(std::function<void()> action) {
  closeAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetDimAction(std::function<void()> action) {
  dimAction_ = std::move(action);
  return *this;
}
Box_UI_Message2& Box_UI_Message2::SetErrorCode(int32_t code) {
  errorCode_ = code;
  return *this;
}

std::string Box_UI_Message2::MessageText() const {
  std::string text = messageKey_.empty() ? message_ : Util::FoundationPorts::GetString(messageKey_);
  if (errorCode_ != 0 && text.empty()) text = "(" + std::to_string(errorCode_) + ")";
  return text;
}

void Box_UI_Message2::PressOk() { Answer(PopupResult::Ok, &Box_UI_Message2::okAction_); }
void Box_UI_Message2::PressClose() {
  if (useClose_) Answer(PopupResult::Close, &Box_UI_Message2::closeAction_);
}
void Box_UI_Message2::PressNo() {
  if (hasNo_) Answer(PopupResult::No, &Box_UI_Message2::noAction_);
}
void Box_UI_Message2::PressDim() { Answer(PopupResult::Close, &Box_UI_Message2::dimAction_); }

void Box_UI_Message2::Answer(PopupResult result, std::function<void()> Box_UI_Message2::*action) {
  if (!open_) return;
  open_ = false;
  // The box may be released by its own action (or by leaving the open list below): hold it
  // and copy what runs after.
  auto self = shared_from_this();
  auto run = this->*action;
  auto source = result_;
  std::erase(Open(), self);
  if (run) run();
  source.TrySetResult(result);
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetMessageBox2_Ok(bool useClose, TipType tip) {
  auto box = std::make_shared<Box_UI_Message2>(useClose, tip);
  Open().push_back(box);
  return box;
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetMessageBox2_OkNo(bool useClose) {
  auto box = GetMessageBox2_Ok(useClose);
  box->hasNo_ = true;
  return box;
}

std::shared_ptr<Box_UI_Message2> Manager_UI_Popup::GetErrorMessageBox_OK(std::string messageKey,
                                                                         std::function<void()> backAction,
                                                                         std::function<void()> dimAction,
                                                                         bool useClose) {
  auto box = GetMessageBox2_Ok(useClose);
  box->SetTitleLocalizeKey("error_popup_title")
      .SetMessageLocalizeKey(std::move(messageKey))
      .SetOkLocalizeKey("error_popup_button")
      .SetCloseAction(std::move(backAction))
      .SetDimAction(std::move(dimAction));
  return box;
}

std::vector<std::shared_ptr<Box_UI_Message2>> Manager_UI_Popup::OpenBoxes() { return Open(); }

void Manager_UI_Popup::CloseAll() {
  auto boxes = Open();  // a copy: each answer edits the list
  for (auto& box : boxes) box->Answer(PopupResult::Close, &Box_UI_Message2::closeAction_);
}

namespace {

eng::task::Task<void> AwaitAnswer(std::shared_ptr<Box_UI_Message2> box) { co_await box->Result(); }

class UiKitNetworkPort final : public Client::Network::IUiKitPort {
 public:
  eng::task::Task<void> ShowMessageBox(Client::Network::MessageBox request) override {
    auto box = Manager_UI_Popup::GetMessageBox2_Ok(request.closeButton,
                                                   request.forceUpdateTip ? TipType::ForceUpdate : TipType::None);
    box->SetTitleLocalizeKey(request.titleKey).SetMessage(request.message).SetErrorCode(request.errorCode);
    box->SetOkLocalizeKey(request.buttonKey);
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

}  // namespace

void RegisterNetworkPorts() { Client::Network::NetworkPorts::SetUiKit(std::make_shared<UiKitNetworkPort>()); }

namespace {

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

eng::task::Task<eBox_UI_Message2_Result> Box_UI_Message2::GetResultAsync() { return AwaitButton(shared_from_this()); }

}  // namespace Corvel::UIKit
