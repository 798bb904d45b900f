// The start-up sign-in and the terms step over the loopback game server: which call the
// stored login leads to, the provider's sign-in first, the logout input when there is no
// usable login, and the terms versions stored, accepted and fetched.
#include "account/login/process/tests/account_server_fixture.h"
#include "data/client/info_user_local.h"
#include "data/info_user_account.h"
#include "data/tables/item_version_data.h"
#include "data/tables/manager_version_data.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"

namespace login_startup_test {

using namespace account_server_fixture;

// Start-up runs against scripted server answers. A test puts a login state on the device, queues
// replies with Answer, starts a Process_Login step with Run and ticks the driver until requests or
// moves appear. The checks then read the requests the server recorded, the moves taken and the
// client data left behind. State lives in singletons shared by the steps, so it must be in place
// before the step starts.
class LoginStartupTest : public AccountServerTest {
 protected:
  // A device holding a session whose last login is `type`.
  static void StoreSession(P type, const std::vector<std::string>& keys) {
    auto& local = Corvel::Data::Manager_Client_Info::Instance().Info_User_Local();
    local.Apply(SignedIn(), type);
    std::vector<rt::NStr> status;
    for (const std::string& key : keys) status.push_back(rt::NStr(key));
    // The keys are positional, indexed by platform type: slot 0 is GUEST and slot 4 is GOOGLE.
    // Apply gets only the response and the type, so the keys need this second call.
    local.SetLoginPlatform(type, rt::NList<rt::NStr>(status));
  }
  // The settings source yields null, yet the Google case below still signs in silently: a stored
  // login is followed without a settings entry for its platform.
  A::Process_Login process_{[] { return std::shared_ptr<Corvel::Settings_Login>(); }};
  eng::LogCapture log_;
};

TEST_F(LoginStartupTest, TheStoredLoginDecidesTheSilentSignIn) {
  struct Case {
    const char* name;
    bool session;
    P stored;
    std::vector<std::string> keys;
    bool googleUser;
    std::vector<std::string> calls;
    // Held as JSON text, so a string keeps its quotes: R"("")" is an empty key.
    std::vector<std::string> sent;  // the type and key of the silent sign-in
    std::vector<std::string> moves;
  };
  const std::vector<std::string> none{"", "", "", "", "", ""};
  // With Google stored, the key sent is the provider's current user, g-user-3, and not the stored
  // g-key. If the provider gives no user, nothing is sent and the logout move follows. A guest
  // sends type 0 with an empty key, although guest-key is stored.
  const Case cases[] = {
      {"fresh device",
       false,
       P::GUEST,
       none,
       false,
       {"/IAccountService/CheckBack_Welcome"},
       {},
       {}},
      {"guest",
       true,
       P::GUEST,
       {"guest-key", "", "", "", "", ""},
       false,
       {"/IAccountService/SigninLastDevice"},
       {"0", R"("")"},
       {}},
      {"google with a user",
       true,
       P::GOOGLE,
       {"", "", "", "", "g-key", ""},
       true,
       {"/IAccountService/SigninLastDevice"},
       {"4", R"("g-user-3")"},
       {}},
      {"google without a user",
       true,
       P::GOOGLE,
       {"", "", "", "", "g-key", ""},
       false,
       {},
       {},
       {"logout"}},
      {"no record", true, P::MAX, none, false, {}, {}, {"logout"}},
  };
  S::Back_Welcome welcome;
  // The sign-in popup would open next: no further call.
  welcome.errorCode = ErrorCode::WELCOME_BACK_HAVE_GUEST_ACCOUNT;
  Answer("IAccountService/CheckBack_Welcome", Reply(welcome));
  // The silent sign-in is refused, so a case needs no full login response and is judged by the
  // call it made.
  Answer("IAccountService/SigninLastDevice",
         Code<S::Response_Login>(ErrorCode::SERVER_MAINTENANCE));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    moves_.clear();
    // The cases share one client-data singleton; without this the fresh device would inherit an
    // earlier session.
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().SignOut();
    if (c.session) StoreSession(c.stored, c.keys);
    // Clears the user left by the previous case, so only the outcome scripted next decides whether
    // Google has one.
    google_->SetSignedInUser("");
    google_->ScriptLogin(
        c.googleUser ? eng::sdk::SignInSdk::Outcome::Succeed : eng::sdk::SignInSdk::Outcome::Fail,
        "g-user-3");
    // The server keeps the requests of earlier cases, so this case's calls are those from this
    // index on.
    const std::size_t before = server.RequestCount();
    auto login = process_.Login(true);
    Run(login);
    // Logout cases send no request, so a move must also end the wait. A timeout is not checked
    // here; it shows up as a mismatch in the lists compared below.
    driver.TickUntilWithin([&] { return server.RequestCount() > before || !moves_.empty(); }, 3);
    std::vector<std::string> calls;
    const auto requests = server.Requests();
    for (std::size_t i = before; i < requests.size(); ++i) calls.push_back(requests[i].method);
    EXPECT_EQ(calls, c.calls);
    if (!c.sent.empty() && !calls.empty()) {
      const auto args = Args(requests[before]);
      // Guards the iterator range that follows: argument 0 is skipped, 1 is the type and 2 the
      // key.
      ASSERT_GE(args.size(), 3u);
      EXPECT_EQ(std::vector<std::string>(args.begin() + 1, args.begin() + 3), c.sent);
    }
    // Compares only as many moves as the case lists. The min keeps the range inside moves_ when
    // fewer arrived, and the shorter list then fails the check.
    EXPECT_EQ(std::vector<std::string>(moves_.begin(),
                                       moves_.begin() + std::min(moves_.size(), c.moves.size())),
              c.moves);
    // Popups opened by this case must not stay up for the next one.
    K::Manager_UI_Popup::CloseAll();
    driver.Tick(3);
  }
  // The provider's user id is never written to the log.
  for (const auto& entry : log_.Entries())
    EXPECT_EQ(entry.message.find("g-user-3"), std::string::npos);
}

class TermsTest : public LoginStartupTest {
 protected:
  // The baseline for the terms tests is an account that has accepted terms of use 2 and privacy
  // policy 5. It is applied directly, without a sign-in request.
  void SetUp() override {
    LoginStartupTest::SetUp();
    auto login = rt::New<S::Response_Login>(SignedIn());
    login->TOUVersion = 2;
    login->PPVersion = 5;
    Corvel::Data::Manager_Client_Info::Instance().Apply(login, P::GUEST);
  }
  // Version 0 with an empty text means the server has nothing newer. That differs from leaving the
  // policy unset, which makes the answer invalid.
  static rt::Ref<S::Policy> PolicyOf(int32_t version, const std::string& text) {
    auto policy = rt::New<S::Policy>();
    policy->version = version;
    policy->text = rt::NStr(text);
    return policy;
  }
  static const rt::Ref<S::Response_Login>& Held() {
    return Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->Get();
  }
  // The texts stored on the device carry their own versions, separate from those the account
  // accepted, so the two can disagree.
  static Corvel::Data::Manager_Version_Data& Versions() {
    return Corvel::Data::Manager_Version_Data::Instance();
  }
  // Checks that a call was not sent mean something only after this wait.
  void Settle() {
    EXPECT_TRUE(driver.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }))
        << "the calls on their way came back";
  }
};

TEST_F(TermsTest, ANewerTermsOfUseIsStoredAcceptedAndSetAlone) {
  S::Response_TOU_And_PP answer;
  answer.TOU = PolicyOf(3, "Terms v3");
  answer.PP = PolicyOf(0, "");
  Answer("IAccountService/GetTOUNPP", Reply(answer));
  Answer("IAccountService/AcceptTOUNPP", Code(ErrorCode::SUCCESS));
  // Stored version 5 equals the account's PPVersion, so the privacy policy is current on both
  // sides.
  Versions().Container_PP_Data()->Save(5, rt::NStr("PP v5"));
  auto terms = process_.TermsOfAgreeProcess();
  Run(terms);
  Settle();
  EXPECT_EQ(Versions().Container_TOU_Data()->Version(), 3);
  EXPECT_EQ(Versions().Container_TOU_Data()->SaveData().Data.Value(), "Terms v3");
  auto accept = Last("IAccountService/AcceptTOUNPP");
  ASSERT_TRUE(accept.has_value());
  // The unchanged document is sent as 0. That 0 must not reach the held account, whose PPVersion
  // stays 5.
  EXPECT_EQ(Args(*accept), (std::vector<std::string>{"3", "0"}));
  EXPECT_EQ(Held()->TOUVersion, 3);
  EXPECT_EQ(Held()->PPVersion, 5);
  EXPECT_FALSE(Last("LobbyService/GetTOUORPP").has_value());
}

// Both documents newer: both texts are stored and accepted on the player's behalf, with no
// popup asking first, and the held account records both versions.
TEST_F(TermsTest, BothNewerVersionsAreAcceptedOnThePlayersBehalf) {
  S::Response_TOU_And_PP answer;
  answer.TOU = PolicyOf(3, "Terms v3");
  answer.PP = PolicyOf(6, "PP v6");
  Answer("IAccountService/GetTOUNPP", Reply(answer));
  Answer("IAccountService/AcceptTOUNPP", Code(ErrorCode::SUCCESS));
  auto terms = process_.TermsOfAgreeProcess();
  Run(terms);
  Settle();
  EXPECT_EQ(Versions().Container_TOU_Data()->SaveData().Data.Value(), "Terms v3");
  EXPECT_EQ(Versions().Container_PP_Data()->SaveData().Data.Value(), "PP v6");
  auto accept = Last("IAccountService/AcceptTOUNPP");
  ASSERT_TRUE(accept.has_value());
  // One call accepts both documents, terms of use first.
  EXPECT_EQ(Args(*accept), (std::vector<std::string>{"3", "6"}));
  EXPECT_EQ(Held()->TOUVersion, 3);
  EXPECT_EQ(Held()->PPVersion, 6);
}

// An account that never accepted any version accepts the first versions the server names.
TEST_F(TermsTest, AnAccountThatNeverAcceptedAcceptsTheFirstVersions) {
  auto login = rt::New<S::Response_Login>(SignedIn());
  // Replaces the account from SetUp, which already held versions 2 and 5.
  Corvel::Data::Manager_Client_Info::Instance().Apply(login, P::GUEST);
  S::Response_TOU_And_PP answer;
  answer.TOU = PolicyOf(1, "Terms v1");
  answer.PP = PolicyOf(1, "PP v1");
  Answer("IAccountService/GetTOUNPP", Reply(answer));
  Answer("IAccountService/AcceptTOUNPP", Code(ErrorCode::SUCCESS));
  auto terms = process_.TermsOfAgreeProcess();
  Run(terms);
  Settle();
  auto accept = Last("IAccountService/AcceptTOUNPP");
  ASSERT_TRUE(accept.has_value());
  EXPECT_EQ(Args(*accept), (std::vector<std::string>{"1", "1"}));
}

// The answer names nothing newer, but the stored terms are version 1 while the account accepted 2,
// so the text of version 2 is fetched. The privacy policy is 5 in both places.
TEST_F(TermsTest, NoNewerVersionFetchesAStoredTextOfAnotherVersionAndAcceptsNothing) {
  S::Response_TOU_And_PP answer;
  answer.TOU = PolicyOf(0, "");
  answer.PP = PolicyOf(0, "");
  Answer("IAccountService/GetTOUNPP", Reply(answer));
  Answer("ILobbyService/GetTOUORPP", Reply(*PolicyOf(2, "Terms v2")));
  Versions().Container_TOU_Data()->Save(1, rt::NStr("Terms v1"));
  Versions().Container_PP_Data()->Save(5, rt::NStr("PP v5"));
  auto terms = process_.TermsOfAgreeProcess();
  Run(terms);
  // Waits for the stored version itself, since the text arrives through a second call after the
  // first answer.
  ASSERT_TRUE(
      driver.TickUntilWithin([&] { return Versions().Container_TOU_Data()->Version() == 2; }, 5));
  EXPECT_EQ(Versions().Container_TOU_Data()->SaveData().Data.Value(), "Terms v2");
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "Process_Login.UpdatePolicyTOU : 1 -> 2"));
  auto fetch = Last("ILobbyService/GetTOUORPP");
  ASSERT_TRUE(fetch.has_value());
  EXPECT_EQ(Args(*fetch), std::vector<std::string>{"true"});
  Settle();
  EXPECT_FALSE(Last("IAccountService/AcceptTOUNPP").has_value());
  EXPECT_EQ(Held()->TOUVersion, 2);
}

TEST_F(TermsTest, AnAnswerWithoutThePrivacyPolicyIsInvalid) {
  S::Response_TOU_And_PP answer;
  // PP is left unset. Version 4 is newer than the held 2, yet the whole answer is dropped: nothing
  // is accepted and the account keeps 2.
  answer.TOU = PolicyOf(4, "Terms v4");
  Answer("IAccountService/GetTOUNPP", Reply(answer));
  auto terms = process_.TermsOfAgreeProcess();
  Run(terms);
  Settle();
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Error,
                            "Process_Login.TermsOfAgreeProcess TOUNPP response invalid"));
  EXPECT_FALSE(Last("IAccountService/AcceptTOUNPP").has_value());
  EXPECT_EQ(Held()->TOUVersion, 2);
}

}  // namespace login_startup_test
