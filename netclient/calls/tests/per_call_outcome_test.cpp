// What a per-call method's caller receives: the record whatever its error code, an empty result
// only when no answer came, the nickname's empty text after a failure; failures inside the
// request operation (no connection, no attendance record) logged and nothing sent; the sign-in
// calls' push-token step before the request; the wrapper going away while a call waits.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/net/message_pack_serializer.h"
#include "netclient/calls/tests/calls_fixture.h"

namespace {

using namespace calls_testing;
using Ind = N::Block_IndicatorType;
using S::LOGIN_PLATFORM_TYPE;

// Encodes a MessagePack short string by hand: the lead byte is 0xA0 with the length in its low
// five bits, so the text may have at most 31 bytes. "Lucky Fox" has 9 bytes and starts with 0xA9;
// an empty text is the single byte 0xA0.
std::vector<uint8_t> Text(const std::string& text) {
  std::vector<uint8_t> body(text.size() + 1);
  body[0] = static_cast<uint8_t>(0xA0 | text.size());
  std::copy(text.begin(), text.end(), body.begin() + 1);
  return body;
}

// A serialized record with nothing set but its error code. Tests also pass SUCCESS to get a plain,
// non-nil answer.
template <class R>
std::vector<uint8_t> Refused(S::ErrorCode code) {
  R record;
  record.errorCode = code;
  return eng::MessagePackSerializer::Serialize(record);
}

// One call and the number of requests it should cause in all, the first one included: 1 means it
// is not sent again.
struct RepeatCase {
  const char* path;
  std::function<eng::task::Task<bool>(W&)> call;
  std::size_t attempts;
};

class PerCallOutcomeTest : public CallsFixture {
 protected:
  // Each case's call against its method failing with a status the retry filter retries: the
  // attempts the server receives.
  void ExpectAttempts(W& wrapper, const std::vector<RepeatCase>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.path);
      Fail(c.path, 13);
      // The server's count runs on from case to case, so each case is measured as a difference.
      const std::size_t before = server.RequestCount();
      // True says only that the call ended; the wrappers around the calls drop the result.
      EXPECT_TRUE(Await(c.call(wrapper)));
      EXPECT_EQ(server.RequestCount() - before, c.attempts);
    }
  }
};

// The code is written as a number beside a body built from the enumerator, so the pair also pins
// the wire value: UNKNOWN must arrive as 4. The last three fields count the reactions the refusal
// should set off.
struct RefusalCase {
  const char* path;
  int32_t code;
  std::function<eng::task::Task<rt::Ref<S::Base_Response>>(W&)> call;
  std::vector<uint8_t> body;
  int quits, relogins;
  std::size_t boxes;
};

// Turns a method without parameters into a call that yields the base record, so that different
// response types fit one table. The coroutine reads the method pointer from the closure, which
// must therefore outlive the call; the test's case list sees to that.
template <class R, class T>
std::function<eng::task::Task<rt::Ref<S::Base_Response>>(W&)> AsBase(T (W::*method)()) {
  return [method](W& w) -> eng::task::Task<rt::Ref<S::Base_Response>> {
    co_return co_await (w.*method)();
  };
}

TEST_F(PerCallOutcomeTest, ARefusalReturnsTheRecordWithItsCodeAlsoAfterTheCommonReactions) {
  const std::vector<RefusalCase> cases = {
      {"IAccountService/GetMemberInfo", 4, AsBase<S::MemberInfo>(&W::GetMemberInfo),
       Refused<S::MemberInfo>(S::ErrorCode::UNKNOWN), 0, 0, 0},
      {"ICashService/GetInfo_Withdrawal", 40, AsBase<S::Info_Withdrawal>(&W::Info_Withdrawal),
       Refused<S::Info_Withdrawal>(S::ErrorCode::SERVICE_NOT_RUNNING), 1, 0, 1},
      {"ILobbyService/VipInfo", 110, AsBase<S::VipInfo>(&W::VipInfo),
       Refused<S::VipInfo>(S::ErrorCode::INVALID_SESSION_KEY), 0, 1, 1},
      {"IShopService/GetProduct_ShopList", 130,
       AsBase<S::dashboard_shop_product_list>(&W::GetProduct_ShopList),
       Refused<S::dashboard_shop_product_list>(S::ErrorCode::KICK_USER), 0, 1, 1},
  };
  auto* wrapper = Connected();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The fakes live for the whole test, so the counts of the case before must go first.
    app->quits = app->relogins = 0;
    ui->boxes.clear();
    Answer(c.path, c.body);
    auto record = Await(c.call(*wrapper));
    // The refusal still hands the caller its record, even when the reaction was to quit or to log
    // in again.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(static_cast<int32_t>(record->errorCode), c.code);
    // An UNKNOWN refusal sets nothing off. SERVICE_NOT_RUNNING quits behind one box, and the
    // session and kick codes each log in again behind one box.
    EXPECT_EQ(app->quits, c.quits);
    EXPECT_EQ(app->relogins, c.relogins);
    EXPECT_EQ(ui->boxes.size(), c.boxes);
  }
}

TEST_F(PerCallOutcomeTest, OnlyAMissingAnswerGivesAnEmptyResult) {
  auto* wrapper = Connected();
  Answer("ILobbyService/CollectAll", Refused<S::Collect>(S::ErrorCode::SUCCESS));
  auto answered = Await(wrapper->CollectAll());
  ASSERT_NE(answered, nullptr);
  EXPECT_EQ(answered->errorCode, S::ErrorCode::SUCCESS);

  // A nil body is an answer without a record, so the caller gets null although the call itself
  // succeeded.
  Answer("ILobbyService/CollectAll", {0xC0});
  EXPECT_EQ(Await(wrapper->CollectAll()), nullptr);

  Fail("ILobbyService/CollectAll", 13);
  EXPECT_EQ(Await(wrapper->CollectAll()), nullptr);
  // One request for each of the three calls: CollectAll is not marked as repeatable, so the failed
  // one is not sent again.
  EXPECT_EQ(server.RequestCount(), 3u);
}

// The reply is given as status, message and body; boxes is the number of message boxes the player
// should see.
struct NicknameCase {
  const char* name;
  testing_support::RpcReply reply;
  std::string expected;
  std::size_t boxes;
};

TEST_F(PerCallOutcomeTest, TheRandomNicknameIsTheTextReceivedOrEmptyAfterAFailure) {
  const std::vector<NicknameCase> cases = {
      {"a name", {0, "", Text("Lucky Fox")}, "Lucky Fox", 0},
      {"an empty name", {0, "", Text("")}, "", 0},
      {"a nil answer", {0, "", {0xC0}}, "", 0},
      // Not sent again after Unauthenticated: the failure reaches the method's own handler.
      {"a refused call", {16, "refused", {}}, "", 1},
  };
  auto* wrapper = Connected();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui->boxes.clear();
    // Cleared so that the size check below counts this case alone. The previous call has ended by
    // now, so no open indicator loses its entry.
    ui->indicators.clear();
    server.Handle("/IAccountService/GetRandomNickName",
                  [reply = c.reply](const testing_support::RpcRequest&) { return reply; });
    eng::LogCapture log;
    EXPECT_EQ(Await(wrapper->GetRandomNickName()), c.expected);
    // Only the refused call shows a box, which comes from the method's own handler; a nil or empty
    // name is no failure.
    EXPECT_EQ(ui->boxes.size(), c.boxes);
    ASSERT_EQ(ui->indicators.size(), 1u);
    EXPECT_EQ(ui->indicators[0].option, N::IndicatorOption::Clean);
    EXPECT_EQ(ui->indicators[0].caller, "GetRandomNickName");
    // The refused call must take its indicator down too.
    EXPECT_TRUE(ui->indicators[0].removed);
    // The nickname call writes no request line.
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "]Req GetRandomNickName"));
  }
}

// Waits for a call and drops its result, so that calls of different types share one table. The
// task is taken by value and lives in this coroutine's frame until it ends; a failure would pass
// through to the caller.
template <class T>
eng::task::Task<bool> Ended(eng::task::Task<T> task) {
  (void)co_await std::move(task);
  co_return true;
}

TEST_F(PerCallOutcomeTest, OnlyReadsAreSentAgainAfterAFailedAttempt) {
  // The same failing status meets every call, so the difference between 3 and 1 comes from the
  // table's flags alone.
  const std::vector<RepeatCase> cases = {
      {"ILobbyService/GetMyWallet", [](W& w) { return Ended(w.GetMyWallet()); }, 3},
      {"IAccountService/GetRandomNickName", [](W& w) { return Ended(w.GetRandomNickName()); }, 3},
      {"ILobbyService/CollectAll", [](W& w) { return Ended(w.CollectAll()); }, 1},
      {"IAccountService/Signin",
       [](W& w) { return Ended(w.SignIn(LOGIN_PLATFORM_TYPE::GUEST, "p1", "p2")); }, 1},
      {"ICashService/Withdraw", [](W& w) { return Ended(w.Withdraw(rt::Decimal(5))); }, 1},
      // The VIP exchange and the cash bounce-back: the exchange and the claim move money, the
      // rest only read.
      {"ILobbyService/ExchangeReq", [](W& w) { return Ended(w.ExchangeReq(rt::Decimal(3), 90)); },
       1},
      {"ILobbyService/CashBounceBackClaim",
       [](W& w) { return Ended(w.CashBounceBackClaim("2026-12-30")); }, 1},
      {"ILobbyService/GetInfo_Exchange", [](W& w) { return Ended(w.GetInfo_Exchange()); }, 3},
      {"ILobbyService/GetCashBounceBackInfo", [](W& w) { return Ended(w.GetCashBounceBackInfo()); },
       3},
      {"ILobbyService/CashBounceBackPotInfo", [](W& w) { return Ended(w.CashBounceBackPotInfo()); },
       3},
      {"ILobbyService/CashBounceBackNextPotInfo",
       [](W& w) { return Ended(w.CashBounceBackNextPotInfo()); }, 3},
  };
  ExpectAttempts(*Connected(), cases);
  // The marks of the whole table at once, for calls sent past the methods.
  N::CallSafety::Clear();
  // With the marks cleared just before, what the checks below find can come only from the table,
  // not from the calls made above.
  W::MarkSafeCalls();
  EXPECT_TRUE(N::CallSafety::IsSafeToRepeat("ILobbyService/LobbyEnter"));
  EXPECT_TRUE(N::CallSafety::IsSafeToRepeat("IShopService/GetSpecialProductList"));
  // GameEnd and CardPurchase change something on the server, so a repeat could carry them out
  // twice.
  EXPECT_FALSE(N::CallSafety::IsSafeToRepeat("ILobbyService/GameEnd"));
  EXPECT_FALSE(N::CallSafety::IsSafeToRepeat("ICashService/CardPurchase"));
}

// Like Ended, but it swallows a failure as well. A raw client call has no Request around it to
// turn the failure into an empty result, so it would otherwise throw out of Await.
template <class T>
eng::task::Task<bool> Settled(eng::task::Task<T> task) {
  try {
    (void)co_await std::move(task);
  } catch (...) {
  }
  co_return true;
}

// Calls sent past the per-call methods, straight through a service client, by a wrapper just
// made: a read the table marks is sent again after a failure the retry filter retries, at
// most three times in all; any other call once.
TEST_F(PerCallOutcomeTest, AFreshWrapperRetriesARawCallToAMarkedReadBeforeAnyPerCallMethodRan) {
  // These lambdas go to the service client directly, so no per-call method runs here that could
  // set a mark; the expected three attempts need the marks to be there already.
  const std::vector<RepeatCase> cases = {
      {"ICashService/GetHistory_Transaction",
       [](W& w) { return Settled(w.GetCashService()->GetHistory_Transaction(1)); }, 3},
      {"ILobbyService/GetMyWallet",
       [](W& w) { return Settled(w.GetLobbyService()->GetMyWallet()); }, 3},
      {"ICashService/Withdraw",
       [](W& w) { return Settled(w.GetCashService()->Withdraw(rt::Decimal(5))); }, 1},
  };
  ExpectAttempts(*Connected(), cases);
}

// Adds what the player sees to the attempt count. The number of restarts is 1 only where the
// retries are used up.
struct UndecodableCase {
  const char* path;
  std::function<eng::task::Task<bool>(W&)> call;
  std::size_t attempts;
  std::size_t errorBoxes;
  int restarts;
};

// True when the call gave no record, which is what an undecodable answer must come to for the
// caller.
template <class T>
eng::task::Task<bool> EmptyResult(eng::task::Task<rt::Ref<T>> task) {
  co_return (co_await std::move(task)) == nullptr;
}

// An answer that does not decode may follow an operation the server carried out: the player
// is told by the error box, once per attempt, and only a read is sent again.
TEST_F(PerCallOutcomeTest, AnAnswerThatDoesNotDecodeShowsTheErrorBoxAndOnlyAReadIsSentAgain) {
  using Secret = Corvel::Wire::SecretText;
  const std::vector<UndecodableCase> cases = {
      {"ICashService/CardPurchase",
       [](W& w) {
         return EmptyResult(w.CardPurchase(S::PURCHASE_TYPE::CARD, Secret("4111111111111111"),
                                           Secret("12/30"), Secret("123"), Secret(""), 7, 0,
                                           false));
       },
       1, 1, 0},
      {"ICashService/Withdraw", [](W& w) { return EmptyResult(w.Withdraw(rt::Decimal(5))); }, 1, 1,
       0},
      {"ICashService/GetHistory_Transaction",
       [](W& w) { return EmptyResult(w.GetHistory_Transaction(1)); }, 3, 3, 1},
  };
  auto* wrapper = Connected();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ui->boxes.clear();
    app->restarts = 0;
    // 0xC1 is a lead byte that MessagePack never assigns, so decoding fails at the first byte
    // whatever type is expected.
    Answer(c.path, {0xC1, 0xFF, 0x00});
    const std::size_t before = server.RequestCount();
    EXPECT_TRUE(Await(c.call(*wrapper)));
    EXPECT_EQ(server.RequestCount() - before, c.attempts);
    std::size_t errorBoxes = 0;
    for (const auto& box : ui->boxes) {
      // Told apart by title and message start, because the box that ends the retries also lands in
      // this list. For the history read that makes 3 error boxes and 1 final box, 4 in all; for
      // Withdraw it is 1 and no more.
      if (box.titleKey == "error_popup_title" && box.message.starts_with("<Unknown_Error>"))
        ++errorBoxes;
    }
    EXPECT_EQ(errorBoxes, c.errorBoxes);
    // After the last attempt of a read, the box that the retries are over.
    EXPECT_EQ(ui->boxes.size(), c.errorBoxes + (c.restarts > 0 ? 1 : 0));
    EXPECT_EQ(app->restarts, c.restarts);
  }
}

TEST_F(PerCallOutcomeTest, ACallBeforeConnectLogsItsFailureSendsNothingAndYieldsEmpty) {
  // Instance() alone makes no connection, so getting the service client fails inside the request
  // operation.
  auto* wrapper = W::Instance();
  eng::LogCapture log;
  EXPECT_EQ(Await(wrapper->LobbyEnter(S::LOBBY_CLASSIFICATION_TYPE::ALL)), nullptr);
  EXPECT_EQ(Await(wrapper->GetSpecialProductList(Ind::Clean)), nullptr);
  EXPECT_EQ(Await(wrapper->Info_Withdrawal()), nullptr);
  EXPECT_EQ(Await(wrapper->SignIn(LOGIN_PLATFORM_TYPE::GUEST, "p1", "p2")), nullptr);
  // One error line for each of the four calls above. No box is shown for them, unlike the nickname
  // call below, which does not go through Request.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 4u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "The game server is not connected."));
  EXPECT_TRUE(ui->boxes.empty());
  // The nickname's own handler reports the missing connection.
  EXPECT_EQ(Await(wrapper->GetRandomNickName()), "");
  EXPECT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(server.RequestCount(), 0u);
  // A call that fails before anything is sent must still take its indicator down.
  for (const auto& entry : ui->indicators) EXPECT_TRUE(entry.removed);
}

TEST_F(PerCallOutcomeTest, AttendanceRewardWithoutARecordLogsAndSendsNothing) {
  auto* wrapper = Connected();
  eng::LogCapture log;
  // The null record is met only when the operation runs, so the failure is logged there and the
  // caller gets null, not an exception.
  EXPECT_EQ(Await(wrapper->GetReward_Attendance(nullptr, false, true)), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Object reference not set"));
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(PerCallOutcomeTest, SignUpTakesTheAttributionAtTheCallAndTheDeviceDataAfterThePushToken) {
  auto* wrapper = Connected();
  // Holds the sign-up inside its push-token step for one second, which leaves time to change the
  // ports between the call and the request.
  plugins->pushDelay = 1.0;
  auto task = wrapper->SignUp(LOGIN_PLATFORM_TYPE::EMAIL, "p1", "p2", "code", "nick", 1, {}, 2);
  // The step waits: the indicator is up and nothing has gone out.
  driver.TickFor(0.5);
  EXPECT_FALSE(task.IsCompleted());
  ASSERT_EQ(ui->indicators.size(), 1u);
  EXPECT_FALSE(ui->indicators[0].removed);
  EXPECT_EQ(server.RequestCount(), 0u);
  // Both values change halfway through the wait. The body below holds "attr-1", taken when SignUp
  // was called, but "dev-2" and "push-1", read when the operation ran after the step.
  plugins->attribution = "attr-2";
  data->deviceId = "dev-2";
  EXPECT_EQ(Await(std::move(task)), nullptr);  // nil answer
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(
      Render(server.Requests()[0].body),
      R"(["dev-2",2,"p1","p2","code","nick",1,nil,[0,0,nil,nil,nil,nil,nil,nil,nil,nil,nil,"push-1",false,nil],"attr-1",2])");
  EXPECT_EQ(plugins->pushSteps, 1);

  // With a token held the step completes at once and keeps it.
  plugins->nextToken = "push-2";
  // The fake finds "push-1" still held and returns before it looks at the delay or at nextToken,
  // so "push-2" never shows up in the request.
  EXPECT_EQ(Await(wrapper->SigninLastDevice(LOGIN_PLATFORM_TYPE::GUEST, "p1")), nullptr);
  EXPECT_NE(Render(server.Requests()[1].body).find("\"push-1\""), std::string::npos);
}

TEST_F(PerCallOutcomeTest, AFailedPushTokenStepFailsTheCallAndSendsNothing) {
  auto* wrapper = Connected();
  plugins->pushFails = true;
  // A failure in the step before the request is treated differently from one inside the operation:
  // it is not turned into an empty result but reaches whoever awaits the call.
  auto task = wrapper->CancelAccount_Unreg("01ULID");
  EXPECT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 5.0));
  // The task is run to its end first and its result read separately, so the expected throw can
  // come only from the call.
  EXPECT_THROW((void)task.GetResult(), std::runtime_error);
  EXPECT_EQ(server.RequestCount(), 0u);
  ASSERT_EQ(ui->indicators.size(), 1u);
  // The indicator went up before the step, so it must come down when the step throws.
  EXPECT_TRUE(ui->indicators[0].removed);
}

TEST_F(PerCallOutcomeTest, AConnectWhileThePushTokenStepWaitsSendsOverTheNewConnection) {
  auto* wrapper = Connected();
  // The reconnect falls at 0.5 s of a 1 s wait. The operation asks the wrapper for its service
  // client only when it runs, so it finds the new connection; a client fetched at the call would
  // belong to the old one.
  plugins->pushDelay = 1.0;
  Answer("IAccountService/Signin", Refused<S::Response_Login>(S::ErrorCode::SUCCESS));
  auto task = wrapper->SignIn(LOGIN_PLATFORM_TYPE::GUEST, "p1", "p2");
  driver.TickFor(0.5);
  auto old = wrapper->Connector();
  wrapper->Connect();
  ASSERT_NE(wrapper->Connector(), old);
  // The old connection refuses to send; an answer means the new one carried the call.
  EXPECT_NE(Await(std::move(task)), nullptr);
  // Exactly one request: the call was neither lost nor sent over both connections.
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(PerCallOutcomeTest, CallerChosenIndicatorsAreShownAndNeverSent) {
  const Ind blocks[] = {Ind::None, Ind::Default, Ind::Clean, Ind::Dim};
  auto* wrapper = Connected();
  for (Ind block : blocks) {
    SCOPED_TRACE(static_cast<int>(block));
    // The list grows through the loop, so each round looks only at the entries it added.
    const std::size_t shown = ui->indicators.size();
    EXPECT_EQ(Await(wrapper->Detail_Game_Room_Result("room-1", block, 3)), nullptr);
    // The indicator choice stands between two sent arguments in the parameter list and must not
    // appear in the body.
    EXPECT_EQ(Render(server.Requests().back().body), R"(["room-1",3])");
    EXPECT_EQ(Await(wrapper->GetReady_Purchase("prod-1", block)), nullptr);
    // A single argument travels bare, not wrapped in an array as two or more are.
    EXPECT_EQ(Render(server.Requests().back().body), R"("prod-1")");
    // None adds no entry at all. Each other choice adds two, one for each of the two calls, with
    // the option of the same number.
    if (block == Ind::None) {
      EXPECT_EQ(ui->indicators.size(), shown);
    } else {
      ASSERT_EQ(ui->indicators.size(), shown + 2);
      EXPECT_EQ(static_cast<int>(ui->indicators[shown].option), static_cast<int>(block));
      EXPECT_EQ(static_cast<int>(ui->indicators[shown + 1].option), static_cast<int>(block));
    }
  }
  // Matching ignores the game type: it travels in the headers.
  for (S::GameType type : {S::GameType::SOLITAIRE, S::GameType::BUBBLE}) {
    // Both game types must give the same body, since only the other two arguments are written to
    // it.
    EXPECT_EQ(Await(wrapper->Match(type, 9, false)), nullptr);
    EXPECT_EQ(Render(server.Requests().back().body), "[9,false]");
  }
}

TEST_F(PerCallOutcomeTest, TheDeprecatedSignInFailsAtTheCall) {
  auto* wrapper = Connected();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // The overload throws before it returns a task, so the call itself is guarded and nothing is
  // awaited.
  try {
    (void)wrapper->SignIn(true);
    ADD_FAILURE() << "the deprecated sign-in did not fail";
  } catch (const rt::NotImplementedException& e) {
    EXPECT_STREQ(e.what(), "Deprecated");
  }
#pragma GCC diagnostic pop
  EXPECT_TRUE(ui->indicators.empty());
  EXPECT_EQ(plugins->pushSteps, 0);
  // A few frames give anything queued the chance to go out before the count is read.
  driver.Tick(3);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// ---- the wrapper going away while its call is under way ----

enum class Teardown { InsideThePushStep, WhileThePushStepWaits, InTheCallersContinuation };

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must differ between cases. "sent" is whether a request reaches the server, "answered"
// whether the caller gets a record.
struct TeardownCase {
  const char* name;
  Teardown when;
  bool sent;
  bool answered;
};

// Destroys the wrapper in the caller's own code, right after the sign-in resumes it. Past that
// point the pointer dangles, so only the login record, which the caller holds itself, is used.
eng::task::Task<bool> SignInThenDestroy(W* wrapper) {
  auto login = co_await wrapper->SignIn(LOGIN_PLATFORM_TYPE::GUEST, "p1", "p2");
  eng::DestroyImmediate(wrapper->GetSceneObject());
  co_return login != nullptr;
}

class PerCallTeardownTest : public CallsFixture,
                            public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(PerCallTeardownTest, TheCallEndsWithoutTouchingTheGoneWrapper) {
  const TeardownCase& c = GetParam();
  auto* wrapper = Connected();
  Answer("IAccountService/Signin", Refused<S::Response_Login>(S::ErrorCode::SUCCESS));
  eng::LogCapture log;
  bool answered = false;
  switch (c.when) {
    case Teardown::InsideThePushStep: {
      // The wrapper goes inside CreatePushToken, before the step has returned its task. The
      // operation that follows holds only a handle, finds it empty in Alive and throws, which is
      // logged and gives an empty result.
      plugins->onPushStep = [wrapper] { eng::DestroyImmediate(wrapper->GetSceneObject()); };
      answered = Await(wrapper->SignIn(LOGIN_PLATFORM_TYPE::GUEST, "p1", "p2")) != nullptr;
      break;
    }
    case Teardown::WhileThePushStepWaits: {
      plugins->pushDelay = 1.0;
      auto task = wrapper->SignIn(LOGIN_PLATFORM_TYPE::GUEST, "p1", "p2");
      // Half of the one-second step has passed, so the call is suspended when the wrapper goes and
      // resumes without it.
      driver.TickFor(0.5);
      eng::DestroyImmediate(wrapper->GetSceneObject());
      answered = Await(std::move(task)) != nullptr;
      break;
    }
    // The answer is already in the caller's hands here, so this is the one case with a request and
    // a record.
    case Teardown::InTheCallersContinuation:
      answered = Await(SignInThenDestroy(wrapper));
      break;
  }
  EXPECT_EQ(answered, c.answered);
  EXPECT_EQ(server.RequestCount(), c.sent ? 1u : 0u);
  // The message comes from Alive, which shows that the call stopped at the handle and not for some
  // other reason.
  if (!c.sent) {
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "The network wrapper is gone"));
  }
  // Asked through the class, because the local wrapper pointer no longer points to a live object
  // in any of the cases.
  EXPECT_FALSE(W::IsValidInstance());
  // The indicator must come down even though the wrapper that started the call is gone.
  for (const auto& entry : ui->indicators) EXPECT_TRUE(entry.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerCallTeardownTest,
    ::testing::Values(
        TeardownCase{"InsideThePushStep", Teardown::InsideThePushStep, false, false},
        TeardownCase{"WhileThePushStepWaits", Teardown::WhileThePushStepWaits, false, false},
        TeardownCase{"InTheCallersContinuation", Teardown::InTheCallersContinuation, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
