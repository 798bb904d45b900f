// The withdrawal wizard's port, filled by the composition root, against the recording loopback
// server: the new password of a verified e-mail login and the added e-mail login go out once
// each with what the step collected (never logged), a refusal answers false, and the
// achievement check is queued once however often the wizard asks.
#include "app/root/withdraw_wizard_ports.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"

#include "account/login/process/tests/account_server_fixture.h"
#include "app/root/location_refusal_notice.h"
#include "appcore/location/tests/location_script.h"
#include "cash/withdraw/withdraw_ui_common.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"

namespace withdraw_wizard_ports_test {

using namespace account_server_fixture;
namespace Ev = Corvel::Outgame::Event;
using ::UI::Popup::Withdraw::IWithdrawWizardPort;
using ::UI::Popup::Withdraw::Withdraw_UI_Common;

// Fixture that calls the port directly, without any wizard screens. Requests go to the recording
// server of the base fixture, and each test reads them back through CountOf, Args and Last.
class WithdrawWizardPortsTest : public AccountServerTest {
 protected:
  void SetUp() override {
    AccountServerTest::SetUp();
    Corvel::App::RegisterWithdrawWizardPort();
    // Without the notice registered, the location test below would have no box to find on a
    // refusal.
    Corvel::App::RegisterLocationRefusalNotice();
    // Fetched from where the registration put it, so the tests also cover that the port was really
    // filled in.
    port_ = Withdraw_UI_Common::WizardPort();
  }
  // The port slot and the event manager outlive a single test. Destroying the manager's scene
  // object at once keeps stored events out of the next one.
  void TearDown() override {
    Withdraw_UI_Common::SetWizardPort(nullptr);
    if (auto* events = Ev::Manager_Event::Instance())
      eng::DestroyImmediate(events->GetSceneObject());
    AccountServerTest::TearDown();
  }
  // Searches inside each line, because a secret would most likely appear as part of a longer
  // message.
  bool Logged(const std::string& text) const {
    for (const auto& entry : log_.Entries()) {
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Recorded paths begin with a slash while the callers pass them without, so it is added here.
  std::size_t CountOf(const std::string& path) const {
    std::size_t n = 0;
    for (const std::string& sent : Paths()) n += sent == "/" + path ? 1 : 0;
    return n;
  }

  std::shared_ptr<IWithdrawWizardPort> port_;
  // A member of the fixture, so it exists before SetUp runs and starts fresh for each test.
  eng::LogCapture log_;
};

TEST_F(WithdrawWizardPortsTest,
       TheEmailOperationsSendOnceWithWhatTheStepCollectedAndAnswerTheServersVerdict) {
  ASSERT_NE(port_, nullptr);
  SignInAsGuest();
  struct Case {
    const char* name;
    ErrorCode code;
    bool expected;
  };
  for (const Case c : {Case{"accepted", ErrorCode::SUCCESS, true},
                       Case{"refused", ErrorCode::INVALID_PASSWORD, false}}) {
    SCOPED_TRACE(c.name);
    Answer("IAccountService/EmailPasswordChange", Code(c.code));
    // The recorded paths are not cleared between the cases, so the check is on the difference:
    // from 0 to 1 for the first, from 1 to 2 for the second.
    const std::size_t before = CountOf("IAccountService/EmailPasswordChange");
    auto change = port_->ChangePassword("me@x.io", "verify-7", "pw-secret-1");
    if (!c.expected) CloseErrorBox();
    Run(change);
    EXPECT_EQ(change.GetResult(), c.expected);
    EXPECT_EQ(CountOf("IAccountService/EmailPasswordChange"), before + 1);
    // No old password: the address was just verified.
    EXPECT_EQ(Args(*Last("IAccountService/EmailPasswordChange")),
              (std::vector<std::string>{R"("device-0001")", R"("me@x.io")", R"("verify-7")",
                                        R"("")", R"("pw-secret-1")"}));
  }

  S::Platform_Add added;
  added.accountInfo = Account("me@x.io");
  Answer("IAccountService/Platform_Add", Reply(added));
  auto add = port_->PlatformAddEmail("me@x.io", "pw-secret-2", "5555");
  Run(add);
  EXPECT_TRUE(add.GetResult());
  EXPECT_EQ(CountOf("IAccountService/Platform_Add"), 1u);
  EXPECT_EQ(Args(*Last("IAccountService/Platform_Add")),
            (std::vector<std::string>{R"("device-0001")", "2", R"("me@x.io")", R"("pw-secret-2")",
                                      R"("5555")"}));
  // After the answer the client's own login data must know the address as well, without a new
  // sign-in.
  EXPECT_EQ(
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Login_Account().GetLogin_PlatformKey(
          P::EMAIL),
      "me@x.io");
  // Both passwords start with this text, so one search covers the accepted change, the refused one
  // and the added login.
  EXPECT_FALSE(Logged("pw-secret"));
  EXPECT_FALSE(Logged("5555"));
}

TEST_F(WithdrawWizardPortsTest, TheAchievementCheckIsQueuedOnceHoweverOftenTheWizardAsks) {
  ASSERT_NE(port_, nullptr);
  auto& events = *Ev::Manager_Event::Instance();
  events.Init();
  // The queue for this event type is set up before the port is asked, so that a queued check has a
  // place to be stored and counted.
  events.RegisterEventQueue(Ev::Complete_Achieve().Type());
  events.SetCanRaiseEvent(true);  // no frame runs: the event stays stored
  auto queuedChecks = [&] {
    int queued = 0;
    events.ForEach([&](const std::shared_ptr<Ev::IEvent>& event) {
      // The cast gives null for other event types, so only achievement checks are counted.
      queued += dynamic_cast<const Ev::Complete_Achieve*>(event.get()) ? 1 : 0;
    });
    return queued;
  };
  port_->CompleteAchieve();
  EXPECT_EQ(queuedChecks(), 0) << "no finished achievement on the server: nothing to check";
  Corvel::Shared::RedDotInfo finished;
  finished.reddotType = Corvel::Shared::RedDotType::ACHIEVE_COMPLETE;
  // Two finished achievements and two requests still make a single check.
  finished.reddot = 2;
  Corvel::Data::Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(
      std::vector<Corvel::Shared::RedDotInfo>{finished});
  port_->CompleteAchieve();
  port_->CompleteAchieve();
  int queued = 0;
  events.ForEach([&](const std::shared_ptr<Ev::IEvent>& event) {
    queued += dynamic_cast<const Ev::Complete_Achieve*>(event.get()) ? 1 : 0;
  });
  EXPECT_EQ(queued, 1);
}

// The withdrawal's cash step reads the device's location: without a location service or with
// the permission refused it is refused behind the location box, at an allowed place it goes on.
TEST_F(WithdrawWizardPortsTest, TheWithdrawalIsAllowedOnlyWhereTheDevicesLocationAllowsIt) {
  using Status = eng::DeviceLocationReading::Status;
  struct Case {
    const char* name;
    std::function<void()> device;
    bool allowed;
  };
  // The allowed place comes last, which also shows that earlier refusals are not remembered: the
  // device is read again for each request.
  const Case cases[] = {
      {"no location service", [] { eng::DeviceLocation::SetProvider(nullptr); }, false},
      {"permission refused",
       [] { location_testing::ScriptDeviceWithoutReading(Status::PermissionDenied); }, false},
      {"an allowed place", [] { location_testing::ScriptAllowedDevice(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.device();
    auto allowed = port_->AllowCashContents();
    Run(allowed);
    EXPECT_EQ(allowed.GetResult(), c.allowed);
    EXPECT_EQ(Boxes(), c.allowed ? std::vector<std::string>{}
                                 : std::vector<std::string>{"error_popup_title"});
    // Closes the box so that the next case starts with none. Otherwise the second refusal would
    // find two titles where one is expected.
    if (!c.allowed) CloseErrorBox();
  }
}

}  // namespace withdraw_wizard_ports_test
