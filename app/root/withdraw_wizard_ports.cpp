/*
 * Gives the withdrawal wizard its way into the login process, the location manager and the lobby.
 * The port holds no data; for the two e-mail operations it packs the wizard's strings into small
 * parameter objects and passes those to the login process. Calls whose result matters return their
 * task to the wizard, while the step after a saved account is started and let go.
 */
#include "app/root/withdraw_wizard_ports.h"

#include <functional>
#include <string>
#include <utility>

#include "account/login/process/account_params.h"
#include "account/login/process/process_login.h"
#include "appcore/location/manager_location.h"
#include "appcore/scenes/activities_ports.h"
#include "cash/withdraw/withdraw_ui_common.h"
#include "data/tables/location_tables.h"
#include "engine/tasks/task.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "net/protocol/reward_records.h"
#include "outgame/process_outgame.h"

namespace Corvel::App {

namespace withdraw_wizard_ports {

// A new password for a verified e-mail login: no old password.
class PasswordForVerifiedEmail final : public Account::IAccountChangePassword {
 public:
  // The strings are taken by value and moved in, so the object owns its copies and does not depend
  // on the wizard's input fields staying alive while the change is under way.
  PasswordForVerifiedEmail(std::string email, std::string verifyId, std::string password)
      : _email(std::move(email)), _verifyId(std::move(verifyId)), _password(std::move(password)) {}
  std::string Email() const override { return _email; }
  std::string VerifyId() const override { return _verifyId; }
  std::string OldPassword() const override { return {}; }
  std::string NewPassword() const override { return _password; }
  // Both error handlers are empty functions. Calling an empty std::function throws, so whoever
  // uses them has to test them first.
  std::function<void()> OnPasswordError() const override { return {}; }
  std::function<void()> OnNewPasswordError() const override { return {}; }

 private:
  std::string _email, _verifyId, _password;
};

// An e-mail login added with the verified address, its password and the code.
class EmailLogin final : public Account::IPlatform_Account_Add {
 public:
  // All three arguments are strings, so the compiler cannot catch a swap: the order is address,
  // password, code.
  EmailLogin(std::string email, std::string password, std::string authCode)
      : _email(std::move(email)), _password(std::move(password)), _authCode(std::move(authCode)) {}
  Shared::LOGIN_PLATFORM_TYPE LoginPlatformType() const override {
    return Shared::LOGIN_PLATFORM_TYPE::EMAIL;
  }
  // The generic parameters get their meaning from the platform type: for EMAIL, the first is the
  // address and the second the password.
  std::string Param1() const override { return _email; }
  std::string Param2() const override { return _password; }
  std::string AuthCode() const override { return _authCode; }
  // No handler is given for a login key that already exists, so the wizard hears of the outcome
  // only through the task's bool.
  std::function<void(Shared::LOGIN_PLATFORM_TYPE)> OnExistLoginKeyError() const override {
    return {};
  }

 private:
  std::string _email, _password, _authCode;
};

class Port final : public ::UI::Popup::Withdraw::IWithdrawWizardPort {
 public:
  eng::task::Task<bool> AllowCashContents() override {
    return Util::Location::Manager_Location::Instance().GetLocationAllowanceProcessAsync(
        Shared::GPS_CERT_LOCATION::WALLET, Data::AllowLocationContentsType::Cash);
  }
  eng::task::Task<void> OpenSaveAccount() override {
    // The activities' opener reads the account templates' paths and opens nothing for a member.
    const auto& ports = ActivityPorts::Current();
    // Without an opener the caller gets a task that is already complete, so a wizard awaiting it
    // carries on at once instead of hanging.
    if (!ports.openSaveAccount) return eng::task::Task<void>::CompletedTask();
    return ports.openSaveAccount(true);
  }
  void AfterSaveAccountProcess() override {
    // The interface returns nothing here, so the task is let go and the wizard cannot wait for the
    // process or see its outcome.
    eng::task::Forget(Account::Process_Login::Instance().AfterSaveAccountProcess());
  }
  void CompleteAchieve() override { Outgame::Process_Outgame::Complete_Achieve(); }
  eng::task::Task<bool> ChangePassword(std::string email, std::string verifyId,
                                       std::string password) override {
    // Shared ownership lets the login process keep the parameters after this function has
    // returned, which an asynchronous change needs.
    return Account::Process_Login::Instance().ChangePassword(
        std::make_shared<PasswordForVerifiedEmail>(std::move(email), std::move(verifyId),
                                                   std::move(password)));
  }
  eng::task::Task<bool> PlatformAddEmail(std::string email, std::string password,
                                         std::string authCode) override {
    return Account::Process_Login::Instance().Platform_Add(
        std::make_shared<EmailLogin>(std::move(email), std::move(password), std::move(authCode)));
  }
};

}  // namespace withdraw_wizard_ports

std::shared_ptr<::UI::Popup::Withdraw::IWithdrawWizardPort> MakeWithdrawWizardPort() {
  // A new port for each call costs little and shares nothing, because all lasting state sits in
  // the managers it calls.
  return std::make_shared<withdraw_wizard_ports::Port>();
}

void RegisterWithdrawWizardPort() {
  ::UI::Popup::Withdraw::Withdraw_UI_Common::SetWizardPort(MakeWithdrawWizardPort());
}

}  // namespace Corvel::App
