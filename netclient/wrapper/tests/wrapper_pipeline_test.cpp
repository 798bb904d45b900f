/*
 * Runs calls through the network wrapper against a loopback server and checks both ends: the
 * requests the server saw, and the boxes, indicators, relogins and restarts the fakes recorded. A
 * typical test connects, scripts an answer for one method, drives a call to its end on the fake
 * clock and reads the counters. Other tests take the authentication filter, the safe-to-repeat
 * table, the plain-text rule and the network settings by themselves. Many of the expected numbers
 * follow from one rule: a retryable failure gets three attempts when the operation is marked safe
 * to repeat and one otherwise.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/object.h"
#include "engine/platform/run_config.h"
#include "netclient/filters/filter_authentication.h"
#include "netclient/weblog/gateway_records.h"
#include "netclient/wrapper/filter_post_request.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/temp_data_folder.h"

namespace {

using namespace wrapper_testing;
using testing_support::RpcReply;

// Expected texts and the plain-text rule differ by build type, so the tests ask for it and hold in
// either kind of build.
bool LiveBuild() {
  return ::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live;
}
// The generic box shows the status by number in live builds and by name elsewhere.
std::string Generic(int status, const char* name) {
  // Generic(21, "BadRequest") gives <Unknown_Error>(21) in a live build and
  // <Unknown_Error>(BadRequest) elsewhere. The angle brackets come from EchoStrings.
  return "<Unknown_Error>(" + (LiveBuild() ? std::to_string(status) : std::string(name)) + ")";
}

class WrapperPipelineTest : public WrapperFixture {};

TEST_F(WrapperPipelineTest, HeadersArriveLowerCaseOnceWithAnEmptySessionKeyBeforeSignIn) {
  Answer(kSpecialOffers, RpcReply{0, "", OffersBody()});
  Connected();
  eng::LogCapture log;
  ASSERT_NE(CallOffers(), nullptr);
  // The request line names the caller in the send colour.
  bool logged = false;
  for (const auto& entry : log.Entries()) {
    // The colour is what FakeAppState::SendColor returns. Only the start and the end of the line
    // are compared; what stands between the brackets is left open.
    logged |= entry.message.starts_with("<color=#00ff00>[Request] [") &&
              entry.message.ends_with("]Req GetSpecialProductList </color>");
  }
  EXPECT_TRUE(logged);
  data->sessionKey = "key-42";
  // Key and version both change after Connect, and the second request must carry them, so the
  // headers are built for each call and not fixed with the channel. The first request, sent before
  // this assignment, carries the application's own version.
  N::Settings_Network::Instance()->appVersion = "9.9.9";
  ASSERT_NE(CallOffers(), nullptr);

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& request : requests) {
    int sessionKeys = 0;
    for (const auto& [key, value] : request.metadata) {
      for (char c : key) EXPECT_FALSE(c >= 'A' && c <= 'Z') << key;
      // Counted over all entries, because a lookup by name would not reveal a duplicate.
      sessionKeys += key == "sessionkey";
    }
    EXPECT_EQ(sessionKeys, 1);
    EXPECT_EQ(request.Header("game_type"), "SOLITAIRE");
    EXPECT_EQ(request.Header("app_bundle_id"), "com.corvel.test");
  }
  EXPECT_EQ(requests[0].Header("sessionkey"), "");
  EXPECT_EQ(requests[0].Header("clientversion"), eng::Application::version());
  EXPECT_EQ(requests[1].Header("sessionkey"), "key-42");
  EXPECT_EQ(requests[1].Header("clientversion"), "9.9.9");
}

TEST(FilterAuthenticationTest, ReplaceEntryKeepsOneEntryWithTheNewestValue) {
  eng::RpcMetadata header = {{"sessionKey", "old"}, {"other", "x"}, {"sessionkey", "older"}};
  // Matching ignores case: both spellings of the session key go, the unrelated entry stays, and
  // one entry with the lower-case key is appended at the end.
  N::Filter_Authentication::ReplaceEntry(header, "sessionKey", "new");
  EXPECT_EQ(header, (eng::RpcMetadata{{"other", "x"}, {"sessionkey", "new"}}));
  // A key that was absent is added, and an empty value still makes an entry. The session key
  // before sign-in relies on this to arrive as an empty header.
  N::Filter_Authentication::ReplaceEntry(header, "game_type", "");
  EXPECT_EQ(header.back(), (std::pair<std::string, std::string>{"game_type", ""}));
}

TEST_F(WrapperPipelineTest, ServerTimeIsAppliedOnlyWhenBothTimesAreGiven) {
  Connected();
  Answer(kSpecialOffers, RpcReply{0, "", OffersBody()});
  auto offers = CallOffers();
  ASSERT_NE(offers, nullptr);
  ASSERT_EQ(app->stamps.size(), 1u);
  EXPECT_EQ(app->stamps[0].first, rt::DateTime(2026, 12, 30, 10, 0, 0));
  EXPECT_EQ(app->stamps[0].second, rt::DateTime(2026, 12, 30, 2, 0, 0));
  EXPECT_EQ(data->resetTimes, std::vector<int32_t>{120});

  Answer(kSpecialOffers, RpcReply{0, "", OffersBody(S::ErrorCode::SUCCESS, /*withTimes=*/false)});
  ASSERT_NE(CallOffers(), nullptr);
  EXPECT_EQ(app->stamps.size(), 1u);  // the PST time was empty
  // Alarms were applied for both calls, so a missing server time skips only the time stamps and
  // not the rest of the common data.
  EXPECT_EQ(data->alarmsApplied, 2);
  EXPECT_EQ(ui->Open(), 0);  // every call's indicator was released
}

TEST_F(WrapperPipelineTest,
       UnavailableThreeTimesWhileOnlineWaitsTenSecondsBetweenAttemptsThenRestarts) {
  Connected();
  // Status 14 is gRPC's UNAVAILABLE. The fixture reports a local network, so the client counts as
  // online and pauses between attempts instead of checking the connection.
  Fail(kSpecialOffers, 14);
  eng::LogCapture log;
  EXPECT_EQ(CallOffers(), nullptr);
  EXPECT_EQ(server.RequestCount(), 3u);
  std::vector<double> waits;
  for (const auto& span : ui->indicators) {
    // The first span opens before any attempt has failed, so it cannot be a pause; it is left out
    // by address because its caller name alone may not tell it apart.
    if (span.caller == "GetServiceBlock_Indicator" && &span != &ui->indicators.front()) {
      waits.push_back(span.removed - span.added);
    }
  }
  ASSERT_EQ(waits.size(), 3u);  // one pause after each failed attempt
  // The clock moves in 0.1 s frames, so a pause can end up to one frame late, at 10.1 s; 0.11
  // allows for that and for rounding.
  for (double wait : waits) EXPECT_NEAR(wait, 10.0, 0.11);
  // The failed attempts themselves show nothing while online; the single box belongs to the final
  // failure and comes with the restart.
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, "<System_Network_Error_Text04>");
  EXPECT_EQ(app->restarts, 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Retry failed"));
}

TEST_F(WrapperPipelineTest, UnauthenticatedEndsAfterOneAttemptAndRelogsOnlyWithASessionKey) {
  Connected();
  // Status 16 is gRPC's UNAUTHENTICATED. The offers are marked safe to repeat, yet one attempt is
  // expected, since this status ends the call whatever the table says.
  Fail(kSpecialOffers, 16);
  data->sessionKey = "key-42";
  EXPECT_EQ(CallOffers(), nullptr);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(data->resets, 1);
  EXPECT_EQ(app->relogins, 1);

  // With no session key there is no session to renew: the second failure leaves resets and
  // relogins at 1 and ends in a warning. The empty box list covers both calls.
  data->sessionKey.clear();
  eng::LogCapture log;
  EXPECT_EQ(CallOffers(), nullptr);
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_TRUE(ui->boxes.empty());
  EXPECT_EQ(data->resets, 1);
  EXPECT_EQ(app->relogins, 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Request InvalidOperationException"));
}

TEST_F(WrapperPipelineTest, ErrorCode110WithoutAKeyShowsTheBoxAndReturnsTheRecord) {
  Connected();
  // The transport succeeds with status 0 and the error travels inside the record, which is why the
  // caller still gets the record back, unlike a refused call.
  Answer(kSpecialOffers, RpcReply{0, "", OffersBody(S::ErrorCode::INVALID_SESSION_KEY)});
  auto offers = CallOffers();
  ASSERT_NE(offers, nullptr);
  EXPECT_EQ(offers->errorCode, S::ErrorCode::INVALID_SESSION_KEY);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].titleKey, "error_popup_title");
  EXPECT_EQ(ui->boxes[0].errorCode, 110);
  EXPECT_EQ(data->resets, 0);
  EXPECT_EQ(app->relogins, 0);
  // The crash-report key holds the full type name of the decoded record.
  EXPECT_NE(std::find(plugins->keys.begin(), plugins->keys.end(),
                      std::pair<std::string, std::string>{"response",
                                                          "Corvel.Shared.special_product_list"}),
            plugins->keys.end());
}

// One row holds the status and game type going in, then the expected attempts, first box and fake
// counters.
struct ServiceCodeCase {
  int status;
  S::GameType gameType;
  size_t attempts;
  std::string title;
  std::string message;
  bool closeButton;
  bool forceUpdate;
  int resets, relogins, restarts, quits;
};

TEST_F(WrapperPipelineTest, ServiceCodesShowTheirPopupsAndRetryOnlyWhereTheyMay) {
  // Status 20 resets the client data and signs in again, 21 is retried and ends in a restart, and
  // 22 asks for an update and quits. For 22 the text depends on the game: SOLITAIRE and BUBBLE
  // have their own, while ROZED gets the common one.
  const std::vector<ServiceCodeCase> cases = {
      {20, S::GameType::SOLITAIRE, 1, "kickban_popup_title", "<kickban_popup_Text>", false, false,
       1, 1, 0, 0},
      {21, S::GameType::SOLITAIRE, 3, "System_Network_Error_Title", Generic(21, "BadRequest"), true,
       false, 0, 0, 1, 0},
      {22, S::GameType::SOLITAIRE, 1, "System_Network_Error_Title",
       "<server_version_error_text_pentroll>", false, true, 0, 0, 0, 1},
      {22, S::GameType::BUBBLE, 1, "System_Network_Error_Title",
       "<server_version_error_text_bubble>", false, true, 0, 0, 0, 1},
      {22, S::GameType::ROZED, 1, "System_Network_Error_Title", "<server_version_error_text>",
       false, true, 0, 0, 0, 1},
  };
  Connected();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + rt::ToString(c.gameType));
    *data = FakeClientData{};
    // The fake was overwritten in place, so the wrapper's port still points at this object. The
    // overwrite also cleared the session key, and it is set again so that each row runs as a
    // signed-in client.
    data->sessionKey = "key-42";
    data->gameType = c.gameType;
    app->relogins = app->restarts = app->quits = 0;
    ui->boxes.clear();
    // The server counts requests over the whole test, so each row compares the difference.
    const size_t before = server.RequestCount();
    Fail(kSpecialOffers, c.status);
    EXPECT_EQ(CallOffers(), nullptr);
    EXPECT_EQ(server.RequestCount() - before, c.attempts);
    // A lower bound, because a retried status can show more boxes than one; only the first is
    // compared.
    ASSERT_GE(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].titleKey, c.title);
    EXPECT_EQ(ui->boxes[0].message, c.message);
    EXPECT_EQ(ui->boxes[0].closeButton, c.closeButton);
    EXPECT_EQ(ui->boxes[0].forceUpdateTip, c.forceUpdate);
    EXPECT_EQ(data->resets, c.resets);
    EXPECT_EQ(app->relogins, c.relogins);
    EXPECT_EQ(app->restarts, c.restarts);
    EXPECT_EQ(app->quits, c.quits);
  }
}

TEST_F(WrapperPipelineTest, AnOperationNotMarkedSafeIsSentOnceWithItsPopupAndNoRestart) {
  Connected();
  // Statuses 21 and 14 give the offers three attempts and a restart. For an unmarked withdrawal
  // the same failures end after one request, since repeating it could move money twice.
  for (int status : {21, 14, 13}) {
    SCOPED_TRACE(status);
    ui->boxes.clear();
    const size_t before = server.RequestCount();
    Fail(kWithdraw, status);
    EXPECT_EQ(CallWithdraw(), nullptr);
    EXPECT_EQ(server.RequestCount() - before, 1u);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].titleKey, "System_Network_Error_Title");
    EXPECT_EQ(app->restarts, 0);
  }
  // Marking it lets the same failure be retried.
  N::CallSafety::MarkSafeToRepeat(kWithdraw);
  // The server still refuses with 13, the last status of the loop, so only the mark has changed:
  // three requests instead of one, then the restart.
  const size_t before = server.RequestCount();
  EXPECT_EQ(CallWithdraw(), nullptr);
  EXPECT_EQ(server.RequestCount() - before, 3u);
  EXPECT_EQ(app->restarts, 1);
}

// A failure that carries no status (one raised inside the chain): the error box after each
// attempt; only an operation safe to repeat is sent again, ending with the restart.
TEST_F(WrapperPipelineTest, AFailureWithoutAStatusShowsTheErrorBoxAndRetriesOnlyASafeOperation) {
  struct Case {
    const char* path;
    int attempts;
    size_t boxes;
    int restarts;
    const char* failure;
  };
  // The unmarked operation shows one box for its one attempt. The safe one shows three, one per
  // attempt, and a fourth for the final failure that precedes the restart.
  for (const Case& c :
       {Case{kWithdraw, 1, 1, 0, "socket gone"}, Case{kSpecialOffers, 3, 4, 1, "Retry failed"}}) {
    SCOPED_TRACE(c.path);
    ui->boxes.clear();
    app->restarts = 0;
    // The filter is driven directly, with a callback as the next step of the chain, so neither a
    // server nor a connection takes part and the failure carries no status.
    N::Filter_Post_Request filter;
    Corvel::Wire::RequestContext context;
    context.MethodPath = c.path;
    int attempts = 0;
    auto task = filter.SendAsync(context, [&](Corvel::Wire::RequestContext) {
      ++attempts;
      return eng::task::Task<Corvel::Wire::ResponseContext>::FromException(
          std::runtime_error("socket gone"));
    });
    ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 5.0));
    EXPECT_EQ(attempts, c.attempts);
    ASSERT_EQ(ui->boxes.size(), c.boxes);
    // Only the boxes of the attempts are compared; for the safe operation the fourth box is the
    // closing one and has another text.
    for (size_t i = 0; i < static_cast<size_t>(c.attempts); ++i) {
      EXPECT_EQ(ui->boxes[i].titleKey, "error_popup_title");
      // The failure's message is added outside live builds.
      EXPECT_EQ(ui->boxes[i].message,
                LiveBuild() ? "<Unknown_Error>" : "<Unknown_Error>(socket gone)");
    }
    EXPECT_EQ(app->restarts, c.restarts);
    // A single attempt passes on the original failure, while used-up retries end in one that says
    // Retry failed. ADD_FAILURE records and does not throw by default, so the handler below does
    // not swallow it.
    try {
      task.GetResult();
      ADD_FAILURE() << "the call should have failed";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.failure), std::string::npos) << e.what();
    }
  }
}

// An answer that does not decode is a failed attempt like one without a status: the error
// box, and a resend only for an operation safe to repeat; nothing of it is applied or recorded.
TEST_F(WrapperPipelineTest, AnAnswerThatFailsToDecodeShowsTheErrorBoxAndIsSentAgainOnlyWhenSafe) {
  Connected();
  // Sent with status 0, so the transport succeeds and the failure first arises when the body is
  // decoded.
  const std::vector<uint8_t> garbage = {0xC1, 0xFF, 0x00};
  Answer(kSpecialOffers, RpcReply{0, "", garbage});
  Answer(kWithdraw, RpcReply{0, "", garbage});
  eng::LogCapture log;
  EXPECT_EQ(CallWithdraw(), nullptr);
  EXPECT_EQ(server.RequestCount(), 1u);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].titleKey, "error_popup_title");
  EXPECT_EQ(app->restarts, 0);
  EXPECT_EQ(CallOffers(), nullptr);
  // The total covers both calls: one request for the withdrawal and three for the offers.
  EXPECT_EQ(server.RequestCount(), 4u);
  // One box for the withdrawal, three for the attempts at the offers, and the closing box at index
  // 4.
  ASSERT_EQ(ui->boxes.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(ui->boxes[i].titleKey, "error_popup_title");
  EXPECT_EQ(ui->boxes[4].message, "<System_Network_Error_Text04>");
  EXPECT_EQ(app->restarts, 1);
  // Each call's end is logged as an error.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
  EXPECT_EQ(ui->Open(), 0);
  // Common data is applied only from a decoded record, so neither alarms nor time stamps may have
  // reached the fakes.
  EXPECT_EQ(data->alarmsApplied, 0);
  EXPECT_TRUE(app->stamps.empty());
  for (const auto& [key, value] : plugins->keys)
    EXPECT_TRUE(key != "response" && key != "response_error") << key;
}

// Applying the answer's common data fails: logged, and the record still reaches the caller
// through the error-code handling.
TEST_F(WrapperPipelineTest, AFailureWhileApplyingTheCommonDataStillReturnsTheRecord) {
  Connected();
  data->alarmsFail = true;
  // The record carries an error code as well, which shows that error handling still runs after the
  // alarm step has thrown.
  Answer(kSpecialOffers, RpcReply{0, "", OffersBody(S::ErrorCode::SERVICE_NOT_RUNNING)});
  eng::LogCapture log;
  auto offers = CallOffers();
  ASSERT_NE(offers, nullptr);
  EXPECT_EQ(offers->errorCode, S::ErrorCode::SERVICE_NOT_RUNNING);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "alarm list rejected"));
  ASSERT_EQ(ui->boxes.size(), 1u);
  // 40 is the number of SERVICE_NOT_RUNNING, and this code also makes the application quit.
  EXPECT_EQ(ui->boxes[0].errorCode, 40);
  EXPECT_EQ(app->quits, 1);
  // A failure after decoding is not a failed attempt: the offers are safe to repeat and are still
  // sent once.
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(CallSafetyTest, DefaultIsNotSafe) {
  // The table is static, so marks from earlier tests have to go before the default can be seen.
  N::CallSafety::Clear();
  EXPECT_FALSE(N::CallSafety::IsSafeToRepeat(""));
  EXPECT_FALSE(N::CallSafety::IsSafeToRepeat("ICashService/Withdraw"));
  N::CallSafety::MarkSafeToRepeat("IShopService/GetProduct_ShopList");
  EXPECT_TRUE(N::CallSafety::IsSafeToRepeat("IShopService/GetProduct_ShopList"));
  // Names are compared exactly. The form with a leading slash, as the server sees it, is a
  // different name and stays unsafe.
  EXPECT_FALSE(N::CallSafety::IsSafeToRepeat("/IShopService/GetProduct_ShopList"));
  // Marking the empty name has no effect, so a call without a method path can never become
  // repeatable.
  N::CallSafety::MarkSafeToRepeat("");
  EXPECT_FALSE(N::CallSafety::IsSafeToRepeat(""));
}

TEST_F(WrapperPipelineTest, AHungCallEndsAtTheClientDeadlineWithDeadlineExceeded) {
  N::Settings_Network::Instance()->_callTimeoutSeconds = 0.3;
  Connected();
  RpcReply hung;
  // The server takes the request and stays silent, so only the client's own limit of 0.3 s can end
  // the call.
  hung.never_answer = true;
  Answer(kWithdraw, hung);
  EXPECT_EQ(CallWithdraw(), nullptr);
  // After a deadline the client cannot know whether the server carried the withdrawal out, so it
  // is not sent again.
  EXPECT_EQ(server.RequestCount(), 1u);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, Generic(4, "DeadlineExceeded"));  // the "any other status" row
}

// The lobby client runs on the same channel and filters: its calls carry the headers, come
// back through the pipeline, and are sent again only when marked safe to repeat.
TEST_F(WrapperPipelineTest, LobbyCallsCarryTheHeadersAndAreRetriedOnlyWhenMarked) {
  auto* wrapper = Connected();
  data->sessionKey = "key-7";
  S::NoticeList notices;
  notices.nextMidnightRemainSec = 60;
  Answer("ILobbyService/GetNotice",
         RpcReply{0, "", eng::MessagePackSerializer::Serialize(notices)});
  auto answer = Call<S::NoticeList>([wrapper] { return wrapper->GetLobbyService()->GetNotice(); });
  ASSERT_NE(answer, nullptr);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "/ILobbyService/GetNotice");
  EXPECT_EQ(server.Requests()[0].Header("sessionkey"), "key-7");
  EXPECT_EQ(server.Requests()[0].Header("game_type"), "SOLITAIRE");
  // The 60 seconds from the notices reached the client data, so lobby answers pass through the
  // same common-data step as shop answers.
  EXPECT_EQ(data->resetTimes, std::vector<int32_t>{60});

  // The wrapper marks the table's reads when it is made: the notices (a read) are sent again
  // before any per-call method has run, a reward claim once.
  struct Case {
    const char* path;
    size_t attempts;
    int restarts;
  };
  for (const Case& c :
       {Case{"ILobbyService/ReceivePushReward", 1, 0}, Case{"ILobbyService/GetNotice", 3, 1}}) {
    SCOPED_TRACE(c.path);
    app->restarts = 0;
    Fail(c.path, 14);
    const size_t before = server.RequestCount();
    // Each record type needs its own instantiation of Call, hence the branch. The path is turned
    // into a string first because comparing two char pointers would compare addresses.
    if (std::string(c.path) == "ILobbyService/ReceivePushReward") {
      EXPECT_EQ(Call<S::PushReward>(
                    [wrapper] { return wrapper->GetLobbyService()->ReceivePushReward(false); }),
                nullptr);
    } else {
      EXPECT_EQ(Call<S::NoticeList>([wrapper] { return wrapper->GetLobbyService()->GetNotice(); }),
                nullptr);
    }
    EXPECT_EQ(server.RequestCount() - before, c.attempts);
    EXPECT_EQ(app->restarts, c.restarts);
  }
}

TEST_F(WrapperPipelineTest, CallsBeforeConnectEndEmptyWithAnError) {
  eng::LogCapture log;
  // Nothing has connected, so fetching the shop service fails inside the request; the caller sees
  // an empty result and no exception.
  EXPECT_EQ(CallOffers(), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not connected"));
  EXPECT_FALSE(N::Wrapper_Magic_Onion_Service::Instance()->IsValid());
}

TEST_F(WrapperPipelineTest, ReconnectBuildsANewChannelAndClients) {
  auto* wrapper = Connected();
  // The old channel and clients are kept for comparison. All of them must change together: a
  // client left over from before would go on calling over the old channel.
  auto channel = wrapper->GetChannel();
  auto shop = wrapper->GetShopService();
  auto lobby = wrapper->GetLobbyService();
  auto account = wrapper->GetAccountService();
  auto cash = wrapper->GetCashService();
  wrapper->Connect();
  EXPECT_TRUE(wrapper->IsValid());
  EXPECT_NE(wrapper->GetChannel(), channel);
  EXPECT_NE(wrapper->GetShopService(), shop);
  EXPECT_NE(wrapper->GetLobbyService(), lobby);
  EXPECT_NE(wrapper->GetAccountService(), account);
  EXPECT_NE(wrapper->GetCashService(), cash);
  Answer(kSpecialOffers, RpcReply{0, "", OffersBody()});
  // A full call proves that the new clients really work over the new channel, beyond being
  // different objects.
  EXPECT_NE(CallOffers(), nullptr);
}

TEST(PlainTextTest, LiveBuildsRefusePlainTextToAnyHostButLoopback) {
  using B = ::Util::Runtime::Util::eBuildType;
  struct Case {
    const char* host;
    B build;
    bool allowed;
  };
  for (const Case& c : std::vector<Case>{{"127.0.0.1", B::Live, true},
                                         {"localhost", B::Live, true},
                                         {"::1", B::Live, true},
                                         {"127.0.0.1.evil.com", B::Live, false},
                                         // Names to look up, not the loopback address.
                                         {"127.0.0.999", B::Live, false},
                                         {"127.0.0.0001", B::Live, false},
                                         {"[::1]", B::Live, true},
                                         {"game.example.com", B::Live, false},
                                         {"", B::Live, false},
                                         {"game.example.com", B::QA, true},
                                         {"game.example.com", B::Development, true}}) {
    EXPECT_EQ(N::PlainTextAllowed(c.host, c.build), c.allowed) << c.host;
  }
}

TEST_F(WrapperPipelineTest, PlainTextToARemoteHostIsRefusedInLiveBuildsAndWarnedOtherwise) {
  // Changed before the first Connect, which is where the wrapper reads the host and applies the
  // plain-text rule.
  environment->host = "game.example.com";
  eng::LogCapture log;
  auto* wrapper = N::Wrapper_Magic_Onion_Service::Instance();
  wrapper->Connect();
  if (LiveBuild()) {
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Plain text refused for game.example.com"));
    EXPECT_FALSE(wrapper->IsValid());
    EXPECT_EQ(wrapper->GetChannel(), nullptr);
    EXPECT_EQ(CallOffers(), nullptr);  // the call cannot start: logged, empty result
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not connected"));
  } else {
    // No call is made in this branch, because the channel now points at a remote host.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "unencrypted"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Connect To Server] URL: game.example.com:"));
  }
  // Loopback stays allowed in every build, without a warning.
  environment->host = "127.0.0.1";
  // A fresh capture, so the warning from the first connection is not counted against the loopback
  // one.
  eng::LogCapture loopback;
  wrapper->Connect();
  EXPECT_TRUE(wrapper->IsValid());
  EXPECT_EQ(loopback.Count(eng::LogLevel::Warning), 0u);
  EXPECT_TRUE(loopback.Contains(eng::LogLevel::Info, "SSL: False"));
}

// A forced server that applies until it is switched off; the flag lets a test see whether Assign
// has used it up.
struct Forced final : N::IForcedConnection {
  bool on = true;
  bool ForcedConnection() override { return on; }
  std::string ServerIP() override { return "10.0.0.5"; }
  int32_t ServerPort() override { return 7777; }
  void SwitchOff() override { on = false; }
};

TEST_F(WrapperPipelineTest, AssignTakesTheGatewayAndTheForcedServerOutsideLiveBuildsOnly) {
  auto forced = std::make_shared<Forced>();
  N::Settings_Network::SetForcedConnection(forced);
  // A local object, so the assignments below leave the shared settings instance alone. The forced
  // connection, in contrast, is set for the whole class.
  N::Settings_Network settings;
  EXPECT_EQ(settings._networkCheckWaitingTime, 10);
  EXPECT_EQ(settings._internetCheckWaitingTime, 5);

  N::Data_Gateway empty;
  settings._patchURL = "https://patch.old";
  // The empty record carries no patch address, so the earlier one is kept instead of being
  // blanked.
  settings.Assign(&empty, ::Util::Runtime::Util::eBuildType::Live);
  EXPECT_EQ(settings._gameServerAddr, "127.0.0.1");
  EXPECT_EQ(settings._patchURL, "https://patch.old");
  EXPECT_TRUE(forced->on);  // a live build never reads the panel

  N::Data_Gateway gateway;
  gateway.Addr = "game.example.com";
  gateway.Port = 443;
  gateway.patch_url = "https://patch.new";
  // Outside live builds the forced server replaces the gateway's address and port, while the patch
  // address still comes from the gateway. Assign then switches the panel off.
  settings.Assign(&gateway, ::Util::Runtime::Util::eBuildType::QA);
  EXPECT_EQ(settings._gameServerAddr, "10.0.0.5");
  EXPECT_EQ(settings._gameServerPort, 7777);
  EXPECT_EQ(settings._patchURL, "https://patch.new");
  EXPECT_FALSE(forced->on);
  // The same record again, now with the panel off: the gateway's own host is used, so a forced
  // server lasts for one assignment.
  settings.Assign(&gateway, ::Util::Runtime::Util::eBuildType::QA);
  EXPECT_EQ(settings._gameServerAddr, "game.example.com");
}

}  // namespace

namespace {

TEST(SettingsNetworkAssetTest, TheContentFolderOverridesTheDefaults) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = (folder.Path() / "content").string();
  std::filesystem::create_directories(config.content_folder + "/Settings");
  eng::Application::Configure(config);
  // The stream is a temporary and closes at the end of this statement, so the file is complete on
  // disk before the settings are asked for below.
  std::ofstream(folder.Path() / "content/Settings/Settings_Network.json")
      << R"({"appVersion": "2.0.1", "_callTimeoutSeconds": 12, "_eventLogDataUrl": "https://log.example.com/event"})";
  auto settings = Corvel::Client::Network::Settings_Network::Instance();
  EXPECT_EQ(settings->appVersion, "2.0.1");
  EXPECT_EQ(settings->_callTimeoutSeconds, 12);
  EXPECT_EQ(settings->GetEventLogURL(), "https://log.example.com/event");
  EXPECT_EQ(settings->_networkCheckWaitingTime, 10);  // not named: the default
}

}  // namespace

namespace {

class WrapperOfflineTest : public wrapper_testing::WrapperFixture {};

TEST_F(WrapperOfflineTest, UnavailableWhileOfflineTellsTheUserAndWaitsForTheNetworkThenRetries) {
  namespace N = Corvel::Client::Network;
  Connected();
  // The fake starts in LobbyScene; the relogin expected at the end depends on this change.
  app->scene = "LogoScene";
  int attempts = 0;
  server.Handle(
      "/IShopService/GetSpecialProductList", [&attempts](const testing_support::RpcRequest&) {
        // The first attempt gets status 14, every later one a good answer. The handler refers to a
        // local counter, so no call may still be running when the test body ends.
        return ++attempts == 1 ? testing_support::RpcReply{14, "down", {}}
                               : testing_support::RpcReply{0, "", wrapper_testing::OffersBody()};
      });
  // Set after connecting, so only the call itself meets the missing network.
  eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
  int checks = 0;
  ui->onBox = [&](const N::MessageBox& box) {
    // Only the boxes of the network check are counted, because the text is compared before the
    // counter rises. The second one brings the network back.
    if (box.message == "<System_Network_Error_Text01>" && ++checks == 2) {
      eng::Application::SetInternetReachability(
          eng::NetworkReachability::ReachableViaCarrierDataNetwork);
    }
  };
  EXPECT_NE(CallOffers(), nullptr);
  EXPECT_EQ(attempts, 2);
  // The order is the notice with the status number, the first check, which finds no network, and
  // the second, during which the network returns. After its 5 s wait the call is sent again and
  // succeeds.
  ASSERT_EQ(ui->boxes.size(), 3u);
  EXPECT_EQ(ui->boxes[0].message, "<System_Network_Error_Text07>(14)");
  EXPECT_EQ(ui->boxes[1].message, "<System_Network_Error_Text01>");
  EXPECT_EQ(ui->boxes[2].message, "<System_Network_Error_Text01>");
  // Each failed check holds an indicator for the 5 s between checks.
  int checkIndicators = 0;
  for (const auto& span : ui->indicators) {
    if (span.caller != "NetworkCheck") continue;
    ++checkIndicators;
    EXPECT_NEAR(span.removed - span.added, 5.0, 0.11);
  }
  EXPECT_EQ(checkIndicators, 2);
  EXPECT_EQ(app->relogins, 1);  // on the start-up scene the client also signs in again
  EXPECT_EQ(app->restarts, 0);
}

}  // namespace

namespace {

using namespace wrapper_testing;

// An answer larger than the channel takes is never decoded: the call ends with the client's
// own error box for the status, and an operation not safe to repeat is not sent again.
TEST_F(WrapperPipelineTest, AnAnswerPastTheChannelsLimitEndsWithTheErrorBoxUndecoded) {
  Connected();
  // One byte over the limit is the smallest answer that must be refused. The filler value does not
  // matter, since the body is never decoded.
  std::vector<uint8_t> huge(N::ServiceConnector::kMaxAnswerBytes + 1, 0xC0);
  Answer(kWithdraw, RpcReply{0, "", std::move(huge)});
  EXPECT_EQ(CallWithdraw(), nullptr);
  EXPECT_EQ(server.RequestCount(), 1u);
  ASSERT_EQ(ui->boxes.size(), 1u);
  // This title belongs to failures with a status. An answer that had reached the decoder and
  // failed there would show error_popup_title instead.
  EXPECT_EQ(ui->boxes[0].titleKey, "System_Network_Error_Title");
  // Status 8 is gRPC's RESOURCE_EXHAUSTED. The client raises it itself, as the server answered
  // with status 0.
  EXPECT_EQ(ui->boxes[0].message, Generic(8, "ResourceExhausted"));
  EXPECT_EQ(app->restarts, 0);
  EXPECT_EQ(data->alarmsApplied, 0);
}

}  // namespace
