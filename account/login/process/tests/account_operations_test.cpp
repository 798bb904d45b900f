// The account operations against the recording loopback game server: each operation's call
// and arguments as the call table sends them, the client data after a success and after a
// failure, the ban boxes (a banned sign-in ends false and incomplete), the per-code reactions
// after the error box has closed.
#include "account/login/process/tests/account_server_fixture.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_withdraw.h"
#include "data/info_user_account.h"

namespace account_operations_test {

using namespace account_server_fixture;
using AccountOperationsTest = AccountServerTest;

// Runs a table of operations one after another on the same `manage_` and the same client data, so
// the order of the rows matters: the cancelled unregistration in the first row signs the player
// in, and the last row, the signed-in e-mail check, depends on that. A row added before the first
// would run signed out.
TEST_F(AccountOperationsTest, EachOperationSendsItsCallWithItsArguments) {
  Answer("IAccountService/CancelAccount_Unreg", Reply(SignedIn()));
  Answer("IAccountService/EmailPasswordChange", Code(ErrorCode::SUCCESS));
  for (const char* path :
       {"IAccountService/Request_Auth_CodeForAuth", "IAccountService/Request_Auth_CodeForSignup",
        "IAccountService/Request_Auth_Code"}) {
    Answer(path, Code<S::Request_Auth_Code>(ErrorCode::SUCCESS));
  }
  for (const char* path :
       {"IAccountService/Verify_EmailSignup", "IAccountService/Verify_EmailForPassword",
        "IAccountService/Verify_Email"}) {
    Answer(path, Code<S::Verify_Email>(ErrorCode::SUCCESS));
  }
  Answer("IAccountService/Platform_AddCheckEmail", Code(ErrorCode::SUCCESS));
  Answer("IAccountService/CheckEmail", Code(ErrorCode::SUCCESS));

  struct Case {
    const char* name;
    std::function<eng::task::Task<void>()> run;
    const char* path;
    // The expected leading arguments in text form: a string keeps its quotes and a number has
    // none, so "2" in quotes and a bare 2 would not compare equal.
    std::vector<std::string> args;
  };
  auto code = [](A::Request_Auth_CodeType kind) {
    auto param = std::make_shared<AuthCodeParam>();
    param->kind = kind;
    return param;
  };
  auto verify = [](A::Verify_EmailType kind) {
    auto param = std::make_shared<VerifyParam>();
    param->kind = kind;
    return param;
  };
  // The operations end in different result types, which one `std::function` field cannot hold, so
  // this wraps each of them as a task without a result. The inner task is taken by value: it then
  // lives in the coroutine's own frame and is still there when the lambda that made it has
  // returned.
  auto drop = [](auto task) -> eng::task::Task<void> { co_await std::move(task); };
  const Case cases[] = {
      {"UnregistCancel",
       [&] { return drop(manage_.UnregistCancel(P::GUEST, "ulid-5")); },
       "IAccountService/CancelAccount_Unreg",
       {R"("device-0001")", R"("ulid-5")"}},
      {"ChangePassword",
       [&] { return drop(manage_.ChangePassword(std::make_shared<PasswordParam>())); },
       "IAccountService/EmailPasswordChange",
       {R"("device-0001")", R"("new@x.io")", R"("verify-1")", R"("old-pw")", R"("new-pw")"}},
      {"RequestAuthCode Auth",
       [&] { return drop(manage_.RequestAuthCode(code(A::Request_Auth_CodeType::Auth))); },
       "IAccountService/Request_Auth_CodeForAuth",
       {R"("device-0001")", "2", R"("me@x.io")"}},
      {"RequestAuthCode SignUp",
       [&] { return drop(manage_.RequestAuthCode(code(A::Request_Auth_CodeType::SignUp))); },
       "IAccountService/Request_Auth_CodeForSignup",
       {R"("device-0001")", "2", R"("me@x.io")"}},
      {"RequestAuthCode Default",
       [&] { return drop(manage_.RequestAuthCode(code(A::Request_Auth_CodeType::Default))); },
       "IAccountService/Request_Auth_Code",
       {R"("device-0001")", "2", R"("me@x.io")"}},
      {"VerifyEmail SignUp",
       [&] { return drop(manage_.VerifyEmail(verify(A::Verify_EmailType::SignUp))); },
       "IAccountService/Verify_EmailSignup",
       {R"("device-0001")", R"("me@x.io")", R"("9876")"}},
      {"VerifyEmail Password",
       [&] { return drop(manage_.VerifyEmail(verify(A::Verify_EmailType::Password))); },
       "IAccountService/Verify_EmailForPassword",
       {R"("device-0001")", R"("me@x.io")", R"("9876")"}},
      {"VerifyEmail VerifyOnly",
       [&] { return drop(manage_.VerifyEmail(verify(A::Verify_EmailType::VerifyOnly))); },
       "IAccountService/Verify_Email",
       {R"("device-0001")", R"("me@x.io")", R"("9876")"}},
      {"CheckEmail signed in",
       [&] { return drop(manage_.CheckEmail("me@x.io")); },
       "IAccountService/Platform_AddCheckEmail",
       {R"("me@x.io")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = c.run();
    Run(task);
    auto request = Last(c.path);
    // Stops the test when the call was never sent, since the next step reads the request out of
    // the optional.
    ASSERT_TRUE(request.has_value());
    const std::vector<std::string> args = Args(*request);
    // Has to come before the comparison, which copies as many arguments as the row names and would
    // run past the end of a shorter list. Only this leading part is compared: a row with one
    // expected argument also passes when the call sends more after it.
    ASSERT_GE(args.size(), c.args.size());
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + c.args.size()), c.args);
  }
  // The cancel signed the player in; the password change moved the e-mail everywhere.
  EXPECT_TRUE(HeldSession());
  EXPECT_TRUE(manage_.IsSignInComplete());
  auto& info = Corvel::Data::Manager_Client_Info::Instance();
  EXPECT_EQ(info.Info_User_Login_Account().GetLogin_PlatformKey(P::EMAIL), "new@x.io");
  EXPECT_EQ(info.Able_User_Withdraw().InformEmail, "new@x.io");

  // Signed out, the e-mail check asks the other call.
  info.Info_User_Local().SignOut();
  Corvel::Data::Manager_Client_Info::Instance().Reset();
  // The address is the same as in the signed-in row, so the change of call comes from the client
  // data cleared just above and not from the input.
  auto check = manage_.CheckEmail("me@x.io");
  Run(check);
  EXPECT_TRUE(Last("IAccountService/CheckEmail").has_value());
}

// Gives each operation a state that a wrongly applied change would alter: the held record says Ada
// while Grace is sent, and the e-mail key is empty while a new address is asked for. After the two
// refusals both must read as before.
TEST_F(AccountOperationsTest, AFailedOperationAnswersFalseAndLeavesTheClientDataAsItWas) {
  SignInAsGuest();
  auto member = rt::New<S::MemberInfo>();
  member->FirstName = rt::NStr("Ada");
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Apply(member);
  Answer("IAccountService/SetMemberInfo", Code(ErrorCode::NOT_FOUND_ACCOUNT));
  Answer("IAccountService/EmailPasswordChange", Code(ErrorCode::INVALID_PASSWORD));
  auto sent = rt::New<S::MemberInfo>();
  sent->FirstName = rt::NStr("Grace");
  auto set = manage_.SetMemberInfo(sent);
  // A failed operation waits for its error box, so the box is closed between starting the
  // operation and running it to its end. The same three steps recur wherever an error code is
  // answered below.
  CloseErrorBox();
  Run(set);
  EXPECT_FALSE(set.GetResult());
  EXPECT_EQ(
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Get()->FirstName.Value(),
      "Ada");

  auto param = std::make_shared<PasswordParam>();
  param->log = &moves_;
  auto change = manage_.ChangePassword(param);
  CloseErrorBox();
  Run(change);
  EXPECT_FALSE(change.GetResult());
  EXPECT_EQ(
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Login_Account().GetLogin_PlatformKey(
          P::EMAIL),
      "");
  // Only the last entry is compared because closing the error box puts an entry of its own in the
  // list before the callback's.
  EXPECT_EQ(moves_.back(), "OnPasswordError");

  // A success applies the record that was sent, not the answer.
  Answer("IAccountService/SetMemberInfo", Code(ErrorCode::SUCCESS));
  auto ok = manage_.SetMemberInfo(sent);
  Run(ok);
  EXPECT_TRUE(ok.GetResult());
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Get(), sent);
}

// The request count covers the whole test, so nothing may be sent before the check, not even a
// sign-in; zero then shows that the empty address was turned down on the device.
TEST_F(AccountOperationsTest, AnEmptyAddressIsNotChecked) {
  auto check = manage_.CheckEmail("");
  Run(check);
  EXPECT_FALSE(check.GetResult());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AccountOperationsTest, ALostSignInAnswerIsNotSentAgain) {
  Answer("IAccountService/Signin", RpcReply{14, "unavailable", {}});
  auto param = std::make_shared<SignInParam>();
  auto signIn = manage_.SignIn(param);
  Run(signIn, 30);
  EXPECT_FALSE(signIn.GetResult());
  // Compares the complete list of calls, so a second attempt at the sign-in, or any step that
  // should only follow a successful one, would show up as an extra path and fail here.
  EXPECT_EQ(Paths(), std::vector<std::string>{"/IAccountService/Signin"});
  EXPECT_FALSE(HeldSession());
  EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());  // the wrapper told the player
}

// Sends every block type through both the silent sign-in and the player's own, because both must
// apply the ban. The box is examined after the second one; the first is checked by its result, the
// completion flag and the session.
TEST_F(AccountOperationsTest, ABanShowsItsBoxAndEndsTheSignInFalseAndIncomplete) {
  struct Case {
    int blockType;
    bool banned;
    const char* title;
    std::string message;
  };
  // Type 1 names only the end of the ban, with the time of day. Type 4 names its start and its end
  // as plain dates. Types 2 and 3 sign in as usual, so a block type alone does not mean a ban.
  const Case cases[] = {
      {1, true, "loginban_popup_title", "<loginban_popup_text>\n\nUntil 11-12-2027 13:14:15"},
      {4, true, "responsible_gaming_login_popup_title",
       "<responsible_gaming_login_popup_text>\n\nFrom 03-04-2026 to 11-12-2027"},
      {2, false, "", ""},
      {3, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockType);
    // Each row begins with fresh client data and an empty move list, as `moves_` is compared as a
    // whole further down and an entry from an earlier row would spoil it.
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    moves_.clear();
    Answer("IAccountService/SigninLastDevice", Reply(SignedIn(c.blockType)));
    Answer("IAccountService/Signin", Reply(SignedIn(c.blockType)));
    auto autoSignIn = manage_.AutoSignIn(P::GUEST, "");
    Run(autoSignIn);
    EXPECT_EQ(autoSignIn.GetResult(), !c.banned);
    EXPECT_EQ(manage_.IsSignInComplete(), !c.banned);
    EXPECT_EQ(HeldSession(), !c.banned);
    auto param = std::make_shared<SignInParam>();
    // Asks for the lobby reload on banned rows too; without it the missing reload after a ban
    // would prove nothing.
    param->reload = true;
    // Taken after the silent sign-in has ended and before the next one starts, so the difference
    // counts the second sign-in alone. A ban must add exactly one request; a terms query would
    // make it two.
    const std::size_t before = server.RequestCount();
    auto signIn = manage_.SignIn(param);
    if (!c.banned) {
      // The terms step runs before the lobby reloads.
      Answer("IAccountService/GetTOUNPP", Code<S::Response_TOU_And_PP>(ErrorCode::SUCCESS));
    }
    Run(signIn);
    EXPECT_EQ(signIn.GetResult(), !c.banned);
    if (!c.banned) {
      EXPECT_EQ(moves_, std::vector<std::string>{"reload lobby"});
      EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
      continue;
    }
    EXPECT_EQ(server.RequestCount(), before + 1);  // no terms step
    EXPECT_TRUE(moves_.empty());                   // no reload
    auto boxes = K::Manager_UI_Popup::OpenBoxes();
    ASSERT_FALSE(boxes.empty());
    auto box = boxes.front();
    EXPECT_EQ(box->TitleKey(), c.title);
    EXPECT_EQ(box->MessageText(), c.message);
    EXPECT_FALSE(box->UseClose());
    // Type 4 has a second button, and it is pressed before OK because the box must still be open
    // to take the OK that follows.
    if (c.blockType == 4) {
      EXPECT_EQ(box->OkKey(), "responsible_gaming_login_popup_button");
      EXPECT_EQ(box->NoKey(), "responsible_gaming_login_popup_help");
      box->PressNo();  // help: the box stays
      EXPECT_TRUE(box->IsOpen());
      EXPECT_EQ(moves_, std::vector<std::string>{"help"});
    }
    box->PressOk();
    // Looks at the last move only, since a type 4 row already has the help entry in front of it.
    EXPECT_EQ(moves_.back(), "quit");
    // Later rows expect no open box at all, or read the first one in the list, so nothing may be
    // left over from this row.
    K::Manager_UI_Popup::CloseAll();
  }
}

// Checks the whole list of moves for each code, so an additional move fails as surely as a missing
// one. The closed account is the row without a box: it goes directly to the logout.
TEST_F(AccountOperationsTest, TheSilentSignInAnswersEachCode) {
  struct Case {
    ErrorCode code;
    std::vector<std::string> moves;
    // Whether an error box has to be closed before the task can end; with false the task is run
    // straight through.
    bool boxFirst;
  };
  const Case cases[] = {
      {ErrorCode::NOT_FOUND_ACCOUNT,
       {"box error_popup_title: <NOT_FOUND_ACCOUNT>", "logout"},
       true},
      {ErrorCode::SERVER_MAINTENANCE,
       {"box error_popup_title: <SERVER_MAINTENANCE>", "restart"},
       true},
      {ErrorCode::UNREG_ACCOUNT, {"logout"}, false},  // no cancel window: the account stays closed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.code));
    moves_.clear();
    Answer("IAccountService/SigninLastDevice", Code<S::Response_Login>(c.code));
    auto task = manage_.AutoSignIn(P::GUEST, "");
    if (c.boxFirst) {
      // Gives the answer time to arrive before the list is checked, so that an empty list speaks
      // for the waiting box and not for a reply still on its way.
      driver.Tick(5);
      EXPECT_TRUE(moves_.empty());  // nothing moves while the box is up
      CloseErrorBox();
    }
    Run(task);
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(moves_, c.moves);
    EXPECT_FALSE(HeldSession());
  }
  // Welcome back: the welcome-back query runs and the sign-in answers false.
  moves_.clear();
  Answer("IAccountService/SigninLastDevice", Code<S::Response_Login>(ErrorCode::WELCOME_BACK));
  S::Back_Welcome welcome;
  welcome.errorCode = ErrorCode::WELCOME_BACK;
  welcome.lastLoginType = P::GUEST;
  welcome.lastLoginKey = rt::NStr("guest-77");
  Answer("IAccountService/CheckBack_Welcome", Reply(welcome));
  auto back = manage_.AutoSignIn(P::GUEST, "");
  Run(back);
  // False although the query was sent: this attempt itself signed nobody in, and a caller must not
  // take the welcome-back step for a finished sign-in.
  EXPECT_FALSE(back.GetResult());
  EXPECT_TRUE(Last("IAccountService/CheckBack_Welcome").has_value());
}

TEST_F(AccountOperationsTest, AWelcomeBackGuestSignsInSilentlyAndAnotherCodeRestarts) {
  S::Back_Welcome welcome;
  welcome.errorCode = ErrorCode::WELCOME_BACK;
  welcome.lastLoginType = P::GUEST;
  welcome.lastLoginKey = rt::NStr("guest-77");
  Answer("IAccountService/CheckBack_Welcome", Reply(welcome));
  Answer("IAccountService/SigninLastDevice", Reply(SignedIn()));
  // The welcome screen is allowed here, yet a last login of type guest needs no answer from the
  // player, so no box may open.
  auto task = manage_.Back_Welcome(true);
  Run(task);
  // The query's task ends once it has started the sign-in, which then runs by itself. The
  // completion flag therefore needs its own wait; checked right after `Run` it could still be
  // false.
  ASSERT_TRUE(driver.TickUntilWithin([&] { return manage_.IsSignInComplete(); }, 10));
  auto request = Last("IAccountService/SigninLastDevice");
  ASSERT_TRUE(request.has_value());
  const auto args = Args(*request);
  // Follows the key through both calls: guest-77 comes from the server's welcome record and goes
  // back as the third argument, after the device and the guest type, which is sent as 0.
  EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 3),
            (std::vector<std::string>{R"("device-0001")", "0", R"("guest-77")"}));
  EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());

  moves_.clear();
  // Even SUCCESS counts as another code here: the query goes on only with WELCOME_BACK, and this
  // answer leads to an error box and then the restart.
  welcome.errorCode = ErrorCode::SUCCESS;
  Answer("IAccountService/CheckBack_Welcome", Reply(welcome));
  auto other = manage_.Back_Welcome(true);
  CloseErrorBox();
  Run(other);
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(moves_[1], "restart");
}

TEST_F(AccountOperationsTest, PerCodeReactionsRunAfterTheErrorBoxHasClosed) {
  // Sign-up with a provider user that exists: provider logout, box, then the callback.
  google_->SetSignedInUser("g-user");
  Answer("IAccountService/GetRandomNickName", Reply(rt::NStr("Rnd")));
  Answer("IAccountService/Signup", Code<S::Response_Login>(ErrorCode::EXIST_PLATFORM_USER));
  auto signUp = std::make_shared<SignUpParam>();
  signUp->log = &moves_;
  auto up = manage_.SignUp(signUp);
  // Waits for the box without closing it, because the next two checks belong to that moment: the
  // provider is already logged out, while the callback has not run yet.
  ASSERT_TRUE(driver.TickUntilWithin([] { return !K::Manager_UI_Popup::OpenBoxes().empty(); }, 10));
  EXPECT_FALSE(google_->IsLoggedIn());
  EXPECT_TRUE(moves_.empty());
  CloseErrorBox();
  Run(up);
  EXPECT_FALSE(up.GetResult());
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(moves_[1], "OnExistLoginKeyError GOOGLE");

  // The same password: only the new-password callback.
  moves_.clear();
  Answer("IAccountService/EmailPasswordChange", Code(ErrorCode::SAME_PASSWORD));
  auto password = std::make_shared<PasswordParam>();
  password->log = &moves_;
  auto change = manage_.ChangePassword(password);
  CloseErrorBox();
  Run(change);
  // Two entries are the closed box and one callback. The count rules out that `OnPasswordError`,
  // the reaction to INVALID_PASSWORD, is called as well.
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(moves_[1], "OnNewPasswordError");

  // A guest account on the device already: the guest callback, and nothing signed in.
  moves_.clear();
  // Replaces the answer set for the sign-up above, since the guest registration goes out through
  // the same call.
  Answer("IAccountService/Signup", Code<S::Response_Login>(ErrorCode::EXIST_DEVICE_GUEST_ACCOUNT));
  auto reg = std::make_shared<RegisterParam>();
  reg->log = &moves_;
  auto registering = manage_.Register(reg);
  CloseErrorBox();
  Run(registering);
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(moves_[1], "OnExistGuestError");
  EXPECT_FALSE(HeldSession());
  // A refused registration must not count as a first launch; only the successful one in the later
  // guest registration test sets the mark.
  EXPECT_FALSE(manage_.IsFirstLaunch());
}

// Callers may drop the account object while an operation is under way. Here it has a single owner,
// so the operation cannot keep it alive by sharing it: whatever is needed after the answer arrives
// has to be held apart from the object.
TEST_F(AccountOperationsTest, AnOperationOutlivesTheObjectThatStartedIt) {
  Answer("IAccountService/SigninLastDevice",
         RpcReply{0, "", eng::MessagePackSerializer::Serialize(SignedIn()), 300});
  auto owner = std::make_unique<A::ManageAccount>();
  auto task = owner->AutoSignIn(P::GUEST, "");
  // Destroyed after the start and before `Run`, so the rest of the operation, including storing
  // the session, happens without the object.
  owner.reset();
  Run(task);
  EXPECT_TRUE(task.GetResult());
  EXPECT_TRUE(HeldSession());
}

}  // namespace account_operations_test

namespace account_operations_test {

struct ProfileParam final : A::IAccountProfile {
  std::string Nickname() const override { return "Renamed"; }
  Corvel::Item::ProfileData ProfileData() const override {
    // The two values that are checked differ from each other and from the zeros around them, so
    // the argument list shows where each went: 11 is sent second and 5 fourth.
    return Corvel::Item::ProfileData::Create(11, 0, 0, 5, 0, nullptr, "");
  }
};

// Two different indexes, so a call that swapped them would be noticed.
struct CeremonyParam final : A::ICeremonyProfile {
  int32_t CeremonyIndex() const override { return 21; }
  int32_t CeremonySpecialIndex() const override { return 22; }
};

struct AddParam final : A::IPlatform_Account_Add {
  P LoginPlatformType() const override { return P::EMAIL; }
  std::string Param1() const override { return "me@x.io"; }
  std::string Param2() const override { return "pw-secret"; }
  std::string AuthCode() const override { return "5555"; }
  // An empty function, as the add that uses these parameters succeeds and has no existing key to
  // report.
  std::function<void(P)> OnExistLoginKeyError() const override { return {}; }
};

// Covers two sources of new client data. The profile and ceremony changes are answered with a bare
// code, so the held profile must take its values from the parameters. The platform add and the
// member query are answered with a record, and that record must reach the client data.
TEST_F(AccountOperationsTest, ASuccessAppliesWhatTheOperationChanged) {
  SignInAsGuest();
  auto& info = Corvel::Data::Manager_Client_Info::Instance();
  Answer("IAccountService/ChangeProfile", Code(ErrorCode::SUCCESS));
  Answer("IAccountService/ChangeCeremony", Code(ErrorCode::SUCCESS));
  S::Platform_Add added;
  added.accountInfo = Account("me@x.io");
  Answer("IAccountService/Platform_Add", Reply(added));
  auto member = rt::New<S::MemberInfo>();
  member->City = rt::NStr("Lyon");
  Answer("IAccountService/GetMemberInfo", Reply(*member));

  auto profile = manage_.ChangeProfile(std::make_shared<ProfileParam>());
  Run(profile);
  EXPECT_TRUE(profile.GetResult());
  EXPECT_EQ(Args(*Last("IAccountService/ChangeProfile")),
            (std::vector<std::string>{R"("Renamed")", "11", "nil", "5"}));
  EXPECT_EQ(info.Info_User_Profile().Get()->nickname.Value(), "Renamed");
  EXPECT_EQ(info.Info_User_Profile().Get()->photoIndex, 11);

  auto ceremony = manage_.ChangeCeremony(std::make_shared<CeremonyParam>());
  Run(ceremony);
  EXPECT_TRUE(ceremony.GetResult());
  EXPECT_EQ(Args(*Last("IAccountService/ChangeCeremony")), (std::vector<std::string>{"21", "22"}));
  EXPECT_EQ(info.Info_User_Profile().Get()->ceremoneyIndex, 21);

  auto add = manage_.Platform_Add(std::make_shared<AddParam>());
  Run(add);
  EXPECT_TRUE(add.GetResult());
  EXPECT_EQ(Args(*Last("IAccountService/Platform_Add")),
            (std::vector<std::string>{R"("device-0001")", "2", R"("me@x.io")", R"("pw-secret")",
                                      R"("5555")"}));
  // The test started as a guest, so the membership comes from the account record in the add's
  // answer.
  EXPECT_TRUE(info.Info_User_Account()->IsMember());
  EXPECT_EQ(info.Info_User_Login_Account().GetLogin_PlatformKey(P::EMAIL), "me@x.io");

  auto read = manage_.GetMemberInfo();
  Run(read);
  EXPECT_TRUE(read.GetResult());
  EXPECT_EQ(info.Info_User_Member().Get()->City.Value(), "Lyon");
}

TEST_F(AccountOperationsTest, AGuestRegistrationSignsInAndMarksTheFirstLaunch) {
  Answer("IAccountService/Signup", Reply(SignedIn()));
  auto reg = manage_.Register(std::make_shared<RegisterParam>());
  Run(reg);
  const auto args = Args(*Last("IAccountService/Signup"));
  // Guards the slice below, which takes the second to the eighth argument and leaves out the first
  // and anything after them.
  ASSERT_GE(args.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(args.begin() + 1, args.begin() + 8),
            (std::vector<std::string>{"0", R"("")", R"("")", R"("")", R"("Newbie")", "7", "nil"}));
  EXPECT_TRUE(manage_.IsSignInComplete());
  // The counterpart of the refused registration: both flags are set once the server has accepted
  // the guest.
  EXPECT_TRUE(manage_.IsFirstLaunch());
  EXPECT_EQ(
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->nickname.Value(),
      "Newbie");
}

TEST_F(AccountOperationsTest, AnUnregistrationSignsOutShowsTheDateAndLogsOut) {
  SignInAsGuest();
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().Apply(SignedIn(), P::GUEST);
  // Makes sure that the local record really is signed in beforehand; otherwise the false expected
  // after the unregistration would hold even if nothing had been done.
  ASSERT_TRUE(Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().HasSignedIn());
  S::Account_Unreg unreg;
  unreg.unregDate = rt::DateTime(2027, 2, 3);
  Answer("ILobbyService/Account_Unreg", Reply(unreg));
  auto task = manage_.Unregist("me@x.io");
  Run(task);
  // The address is the only argument, without the device id that many account calls put first, and
  // the call goes to the lobby service.
  EXPECT_EQ(Args(*Last("ILobbyService/Account_Unreg")), std::vector<std::string>{R"("me@x.io")"});
  EXPECT_FALSE(Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().HasSignedIn());
  // The full list again: a single logout, with no restart and no second logout.
  EXPECT_EQ(moves_, std::vector<std::string>{"logout"});
}

}  // namespace account_operations_test
