// What the analytics see of the sign-ins, through real sign-ins against the recording loopback
// game server: each completed sign-in reports the login (with whether this run registered the
// guest) and the signed-in account's id; a guest registration reports itself before its login;
// a banned, refused or lost sign-in reports nothing; a sign-in that reloads the lobby resets the
// attribution's conversion data after the terms and before the reload.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/process/tests/account_server_fixture.h"
#include "engine/sdk/analytics_sdk.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "services/manager_analytics.h"

namespace login_analytics_test {

using namespace account_server_fixture;
namespace An = Corvel::Plugins;

// Every event as "name k=v ...", a conversion or attribution event marked "conversion".
struct RecordingSink final : An::IAnalyticsSink {
  std::vector<std::string> events;
  void Send(const An::AnalyticsEvent& event) override {
    // An attribution event named login without parameters becomes "conversion login", while a
    // plain one with a parameter becomes "login first_login=False". The prefix keeps two events of
    // the same name apart.
    std::string line = (event.attribution ? "conversion " : "") + event.name;
    for (const auto& [key, value] : event.parameters) line += " " + key + "=" + value;
    events.push_back(line);
  }
};

// Writes each reset of the conversion data into the moves.
struct Attribution final : An::IAttributionPlugin {
  // Points at the fixture's moves, so a reset can be ordered against a lobby reload recorded by
  // the application port.
  std::vector<std::string>* log;
  explicit Attribution(std::vector<std::string>* out) : log(out) {}
  std::string GetDeviceID() override { return ""; }
  std::string GetMediaSource() override { return ""; }
  std::string GetCampaign() override { return ""; }
  std::string GetAdgroupID() override { return ""; }
  bool IsOrganic() override { return true; }
  void ResetData() override { log->push_back("reset conversion"); }
};

// SignedIn creates a new account record on every call, so writing the id here cannot change
// another case's answer.
S::Response_Login SignedInAs(const std::string& ulid, int blockType = 0) {
  S::Response_Login login = SignedIn(blockType);
  login.accountInfo->accountUlid = rt::NStr(ulid);
  return login;
}

// The events of one completed sign-in in a run that registered no guest, in the order they are
// sent.
const std::vector<std::string> kLogin = {"conversion launch_app", "conversion login",
                                         "login first_login=False"};

class LoginAnalyticsTest : public AccountServerTest {
 protected:
  void SetUp() override {
    AccountServerTest::SetUp();
    auto& flags = KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance();
    // The designation and the consent are set before Initialize, so analytics starts with the
    // player's approval already in place.
    flags.currentUserDataRightsDesignation = KVX::UserDataRights::UserDataRightsDesignation::GDPR;
    flags.UserConsentApproved();
    An::Manager_Analytics::SetSink(sink_);
    An::Manager_Analytics::Initialize();
  }
  void TearDown() override {
    // The sink is installed through a static call and would otherwise stay in place after the
    // test; it comes off before the base class closes the popups.
    An::Manager_Analytics::SetSink(nullptr);
    AccountServerTest::TearDown();
  }
  // The events recorded since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> events;
    events.swap(sink_->events);
    return events;
  }
  static std::vector<std::string> UserIds() { return eng::sdk::AnalyticsSdk::UserIds(); }

  std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
};

TEST_F(LoginAnalyticsTest,
       EachCompletedSignInReportsTheLoginAndTheAccountAndNoOtherReportsAnything) {
  enum class Op { SignIn, AutoSignIn, UnregistCancel };
  struct Case {
    const char* name;
    Op op;
    RpcReply reply;
    bool errorBox;
    std::vector<std::string> events;
    std::vector<std::string> userIds;
  };
  const Case cases[] = {
      {"a sign-in", Op::SignIn, Reply(SignedInAs("ACC-1")), false, kLogin, {"ACC-1"}},
      {"a silent sign-in", Op::AutoSignIn, Reply(SignedInAs("ACC-2")), false, kLogin, {"ACC-2"}},
      {"an unregistration cancel",
       Op::UnregistCancel,
       Reply(SignedInAs("ACC-3")),
       false,
       kLogin,
       {"ACC-3"}},
      {"a login ban", Op::SignIn, Reply(SignedInAs("ACC-4", 1)), false, {}, {}},
      {"a responsible-gaming block", Op::AutoSignIn, Reply(SignedInAs("ACC-5", 4)), false, {}, {}},
      {"a refused sign-in",
       Op::SignIn,
       Code<S::Response_Login>(ErrorCode::INVALID_PASSWORD),
       true,
       {},
       {}},
      {"a lost answer", Op::SignIn, RpcReply{14, "unavailable", {}}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the session left by the previous case, so a refused sign-in cannot pass for a
    // completed one.
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    const std::size_t idsBefore = UserIds().size();
    // Throws away events recorded before this case's operation starts.
    Take();
    // A new object per case keeps the sign-in and first-launch state of one case out of the next.
    A::ManageAccount manage;
    eng::task::Task<bool> task;
    switch (c.op) {
      case Op::SignIn:
        Answer("IAccountService/Signin", c.reply);
        task = manage.SignIn(std::make_shared<SignInParam>());
        break;
      case Op::AutoSignIn:
        Answer("IAccountService/SigninLastDevice", c.reply);
        task = manage.AutoSignIn(P::GUEST, "");
        break;
      case Op::UnregistCancel:
        Answer("IAccountService/CancelAccount_Unreg", c.reply);
        task = manage.UnregistCancel(P::GUEST, "ulid-5");
        break;
    }
    // Only the refused sign-in is marked as needing its error box closed; waiting for a box in the
    // other cases would fail after ten seconds.
    if (c.errorBox) CloseErrorBox();
    Run(task, 30);
    // The table lists events exactly for the sign-ins that complete, so an empty list doubles as
    // the expected result false.
    EXPECT_EQ(task.GetResult(), !c.events.empty());
    EXPECT_EQ(Take(), c.events);
    // The list of ids grows over the cases, so only the part past idsBefore belongs to this one.
    // In the third case that tail is {"ACC-3"}, and for a ban it is empty.
    const std::vector<std::string> ids = UserIds();
    ASSERT_GE(ids.size(), idsBefore);
    EXPECT_EQ(
        std::vector<std::string>(ids.begin() + static_cast<std::ptrdiff_t>(idsBefore), ids.end()),
        c.userIds);
    // CloseErrorBox takes the front box, so a popup left over here could be mistaken for the next
    // case's.
    K::Manager_UI_Popup::CloseAll();
  }
}

TEST_F(LoginAnalyticsTest,
       AGuestRegistrationReportsItselfThenAFirstLoginAndTheRunKeepsReportingFirstLogins) {
  Answer("IAccountService/Signup", Reply(SignedInAs("ACC-NEW")));
  auto reg = manage_.Register(std::make_shared<RegisterParam>());
  Run(reg);
  ASSERT_TRUE(manage_.IsSignInComplete());
  // The registration's own events come first. Compared with the later sign-in below, "register",
  // "first_launch" and "conversion register" are the once-only part.
  EXPECT_EQ(Take(), (std::vector<std::string>{"register", "first_launch", "conversion register",
                                              "conversion launch_app", "conversion login",
                                              "login first_login=True"}));
  EXPECT_EQ(UserIds(), std::vector<std::string>{"ACC-NEW"});

  // A later sign-in of the same run is still a first launch; the once-only reports stay sent.
  Answer("IAccountService/Signin", Reply(SignedInAs("ACC-NEW")));
  auto again = manage_.SignIn(std::make_shared<SignInParam>());
  Run(again);
  EXPECT_EQ(Take(), (std::vector<std::string>{"conversion launch_app", "conversion login",
                                              "login first_login=True"}));

  // A failed registration reports nothing.
  Answer("IAccountService/Signup", Code<S::Response_Login>(ErrorCode::EXIST_DEVICE_GUEST_ACCOUNT));
  // manage_ has already registered a guest, so a separate object is needed to show that a refused
  // registration does not mark a first launch.
  A::ManageAccount other;
  auto param = std::make_shared<RegisterParam>();
  param->log = &moves_;
  auto refused = other.Register(param);
  CloseErrorBox();
  Run(refused);
  EXPECT_FALSE(other.IsFirstLaunch());
  // CloseErrorBox has already added its own entry, so finding the callback last shows that it ran
  // after the box was closed.
  EXPECT_EQ(moves_.back(), "OnExistGuestError");
  EXPECT_TRUE(Take().empty());
}

TEST_F(LoginAnalyticsTest,
       ASignInThatReloadsTheLobbyResetsTheConversionDataAfterTheTermsAndBeforeTheReload) {
  Corvel::Plugins::PluginsProvider::Instance()->SetAttributionPlugin(
      std::make_shared<Attribution>(&moves_));
  Answer("IAccountService/Signin", Reply(SignedInAs("ACC-7")));
  Answer("IAccountService/GetTOUNPP", Code<S::Response_TOU_And_PP>(ErrorCode::SUCCESS));
  // The plain sign-in runs first and must make no moves at all; the second differs only in the
  // reload flag, so the reset and the reload both come from that flag.
  for (const bool reload : {false, true}) {
    SCOPED_TRACE(reload);
    moves_.clear();
    auto param = std::make_shared<SignInParam>();
    param->reload = reload;
    auto signIn = manage_.SignIn(param);
    Run(signIn);
    ASSERT_TRUE(signIn.GetResult());
    if (reload) {
      EXPECT_EQ(moves_, (std::vector<std::string>{"reset conversion", "reload lobby"}));
      // The terms are the last request sent, while the reset and the reload are recorded as moves.
      EXPECT_EQ(Paths().back(), "/IAccountService/GetTOUNPP");
    } else {
      EXPECT_TRUE(moves_.empty());
    }
  }
}

}  // namespace login_analytics_test
