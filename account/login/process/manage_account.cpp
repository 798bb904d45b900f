#include "account/login/process/manage_account.h"

#include "account/login/process/login_ports.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "foundation/util/foundation_ports.h"
#include "net/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::Account {

namespace manage_account {

using Shared::ErrorCode;
using Shared::LOGIN_PLATFORM_TYPE;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Util::FoundationPorts;

// The error box of a server code on the system layer, awaited until closed.
eng::task::Task<void> ShowErrorBox(ErrorCode code) {
  auto box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK("");
  box->SetErrorCode(static_cast<int32_t>(code));
  co_await box->Result();
}

std::string NameOf(LOGIN_PLATFORM_TYPE type) { return rt::ToString(type); }

}  // namespace manage_account

using namespace manage_account;

ManageAccount::ManageAccount() = default;

bool ManageAccount::IsSignInComplete() const {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return _state->isSignInComplete && account && account->IsSignIn();
}

eng::task::Task<bool> ManageAccount::AutoSignIn(LOGIN_PLATFORM_TYPE loginPlatformType, std::string loginParam) {
  return RunAutoSignIn(_state, loginPlatformType, std::move(loginParam));
}

eng::task::Task<void> ManageAccount::Back_Welcome(bool openBack_Welcome) { return RunBack_Welcome(_state, openBack_Welcome); }

eng::task::Task<bool> ManageAccount::RunAutoSignIn(std::shared_ptr<State> state, LOGIN_PLATFORM_TYPE type,
                                                   std::string loginParam) {
  auto response = co_await Wrapper::Instance()->SigninLastDevice(type, rt::NStr(loginParam));
  if (!response) co_return false;
  switch (response->errorCode) {
    case ErrorCode::SUCCESS:
      OnSignInSuccess(response, type);
      state->isSignInComplete = true;
      co_return true;
    case ErrorCode::NOT_FOUND_ACCOUNT:
      co_await ShowErrorBox(response->errorCode);
      LoginPorts::Logout();
      break;
    case ErrorCode::UNREG_ACCOUNT:
      // The unregistration-cancel window is not part of this client yet: the account stays
      // closed, as when the player declines.
      eng::Log::Write(eng::LogLevel::Warning, "ManageAccount.AutoSignIn UNREG_ACCOUNT: the account stays closed");
      LoginPorts::Logout();
      break;
    case ErrorCode::WELCOME_BACK:
      co_await RunBack_Welcome(state, true);
      break;
    default:
      co_await ShowErrorBox(response->errorCode);
      LoginPorts::Restart();
      break;
  }
  co_return false;
}

eng::task::Task<void> ManageAccount::RunBack_Welcome(std::shared_ptr<State> state, bool openBack_Welcome) {
  auto response = co_await Wrapper::Instance()->CheckBack_Welcome();
  if (!response) co_return;
  switch (response->errorCode) {
    case ErrorCode::WELCOME_BACK:
      if (response->lastLoginType == LOGIN_PLATFORM_TYPE::GUEST) {
        eng::task::Forget(RunAutoSignIn(state, LOGIN_PLATFORM_TYPE::GUEST, response->lastLoginKey.Value()));
      } else {
        // The welcome-back and sign-in windows are not part of this client yet.
        eng::Log::Write(eng::LogLevel::Warning,
                        std::string("ManageAccount.Back_Welcome: no window for the last login ") +
                            NameOf(response->lastLoginType) + (openBack_Welcome ? " (welcome back)" : " (sign in)"));
      }
      break;
    case ErrorCode::WELCOME_BACK_NOT_FOUND_ACCOUNT:
    case ErrorCode::WELCOME_BACK_HAVE_GUEST_ACCOUNT:
      eng::Log::Write(eng::LogLevel::Warning, "ManageAccount.Back_Welcome: no registration or sign-in window");
      break;
    default:
      co_await ShowErrorBox(response->errorCode);
      LoginPorts::Restart();
      break;
  }
}

void ManageAccount::OnSignInSuccess(const rt::Ref<Shared::Response_Login>& response, LOGIN_PLATFORM_TYPE type) {
  if (CheckBanUser(*response)) return;
  auto& info = Data::Manager_Client_Info::Instance();
  info.ResetLobbyInfo();
  info.Apply(response, type);
}

bool ManageAccount::CheckBanUser(const Shared::Response_Login& response) {
  if (!response.blockInfo) return false;
  Data::Manager_Client_Info::Instance().Apply(response.blockInfo);
  const Shared::BlockInfo& block = *response.blockInfo;
  if (block.blockType == 1) {
    const std::string message = FoundationPorts::GetString("loginban_popup_text") + "\n\n" +
                                FoundationPorts::GetStringFormat("loginban_popup_date",
                                                                 block.endDate.ToString("MM-dd-yyyy HH:mm:ss"));
    auto box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(false);
    box->SetTitleLocalizeKey("loginban_popup_title").SetMessage(message).SetOkAction([] { LoginPorts::ApplicationQuit(); });
    return true;
  }
  if (block.blockType == 4) {
    const std::string message =
        FoundationPorts::GetString("responsible_gaming_login_popup_text") + "\n\n" +
        FoundationPorts::GetStringFormat("responsible_gaming_login_popup_date", block.startDate.ToString("MM-dd-yyyy"),
                                         block.endDate.ToString("MM-dd-yyyy"));
    // The help button of this box is not part of the UI kit yet: OK quits.
    auto box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(false);
    box->SetTitleLocalizeKey("responsible_gaming_login_popup_title")
        .SetMessage(message)
        .SetOkLocalizeKey("responsible_gaming_login_popup_button")
        .SetOkAction([] { LoginPorts::ApplicationQuit(); });
    return true;
  }
  return false;
}

}  // namespace Corvel::Account
