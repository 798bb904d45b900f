// The data-rights requests over real HTTP: a loopback consent server that records what it is
// sent, the app token from a loopback identity service.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/net/http_client.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/json.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/services/kvx_networking_manager.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace user_data_rights_requests_test {

using KVX::UserDataRights::KVXPortabilityRequestStatuses;
using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
using KVX::UserDataRights::KVXUserDataRightsManager;
using KVX::UserDataRights::UserDataRightsDesignation;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using Statuses = KVXPortabilityRequestStatuses;

// Sends the manager's requests through the real HTTP client to a loopback server. Answers arrive
// as frames are ticked, so a test starts a call, waits in RunUntil for its callback, then compares
// what the server recorded. The reply comes from the status and body fields.
class RequestsTest : public ::testing::Test {
 protected:
  RequestsTest() {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The token expires in 2999, so it also stays valid in the tests that fix the clock in 2031.
    server.Handle("GET", "/identity/token", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = "{\"token\":\"tok\",\"expiresAt\":\"2999-01-01T00:00:00\"}";
      return reply;
    });
    for (const char* path : {"/gdpr/consent", "/gdpr/portability", "/gdpr/revoke"}) {
      // The handler captures the fixture and reads status and body when a request arrives, so a
      // test changes the reply by assigning the fields, without registering a new handler.
      server.Handle("POST", path, [this](const HttpServerRequest&) {
        HttpServerReply reply;
        reply.status = status;
        reply.body = body;
        return reply;
      });
    }
    // The version reply takes the status but leaves the body at its default.
    server.Handle("GET", "/gdpr/version", [this](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = status;
      return reply;
    });
    networking = eng::SceneObject::Create("Networking")->AddComponent<KVX::KVXNetworkingManager>();
    networking->corvelgamesNetworkAppToken =
        std::make_shared<KVX::Networking::KVXNetworkAppToken>();
    networking->corvelgamesNetworkAppToken->appIdentityBaseUrl.platformSchemeStrings[0].value =
        server.BaseUrl();
    // A relative path, joined to the base address above to give the /identity/token that the
    // server handles.
    networking->corvelgamesNetworkAppToken->appIdentityAppTokenRequest.platformSchemeStrings[0]
        .value = "identity/token";
    MakeManager();
  }
  ~RequestsTest() override {
    auto curl =
        std::dynamic_pointer_cast<eng::CurlHttpClient>(KVX::KVXNetworkingManager::HttpClient());
    // Transfers are drained while the server, the driver and the fixture's fields still exist, as
    // members are destroyed after this body. The wait gives up after ten seconds like any other.
    RunUntil([&curl] { return curl->ActiveTransfers() == 0; });
    // One more frame, so that answers of the transfers that have just ended are delivered before
    // the client is dropped.
    driver.Tick();
    // The client is held statically, so it is reset here and not carried into the next test.
    KVX::KVXNetworkingManager::SetHttpClient(nullptr);
  }

  void MakeManager() {
    rights = eng::SceneObject::Create("Rights")->AddComponent<KVXUserDataRightsManager>();
    // The base ends in a slash and the paths below have none in front: "consent" becomes
    // /gdpr/consent.
    rights->GDPRBaseURL.platformSchemeStrings[0].value = server.BaseUrl() + "/gdpr/";
    rights->consentURL.platformSchemeStrings[0].value = "consent";
    rights->portabilityURL.platformSchemeStrings[0].value = "portability";
    // {0} is where the claim code goes: with the code A1 the request is for /gdpr/status/A1.
    rights->portabilityStatusURL.platformSchemeStrings[0].value = "status/{0}";
    // An https address, as the manager's results page is refused under the other schemes tried
    // further down.
    rights->publicPortabilityStatusURL.platformSchemeStrings[0].value =
        "https://privacy.example/requests/{0}";
    rights->revokeURL.platformSchemeStrings[0].value = "revoke";
    rights->versionURL.platformSchemeStrings[0].value = "version";
    rights->RegisterUserDataIdentifierProvider(&Identify);
  }

  // Static because the provider is registered as a plain function and has no fixture to read from.
  // A test that changes it must put "a1b2" back.
  static std::string gid;
  static void Identify(KVXUserDataRightsManager::Identifiers& ids) {
    // GAID is set before GID, and the request body lists them in this order; the tests rely on GID
    // having index 1.
    ids.Set("GAID", "ad-7");
    ids.Set("GID", gid);
  }

  bool RunUntil(const std::function<bool()>& done) {
    // Uses the steady clock, so fixing the game's date does not affect the time limit.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      // The callbacks need frames to arrive, so waiting without ticking would run into the limit.
      // The short sleep leaves time for the network.
      driver.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::vector<HttpServerRequest> ServerCalls() const {
    std::vector<HttpServerRequest> calls;
    for (const HttpServerRequest& request : server.Requests()) {
      // Leaves out the token requests, which go to the same server and would upset the counts and
      // the last entry.
      if (request.path.rfind("/gdpr/", 0) == 0) calls.push_back(request);
    }
    return calls;
  }

  // The target is the path with its query: "/gdpr/consent?c=&r=GDPR" gives "c=&r=GDPR", and a
  // target without a question mark gives an empty string.
  static std::string Query(const HttpServerRequest& request) {
    const std::size_t at = request.target.find('?');
    return at == std::string::npos ? "" : request.target.substr(at + 1);
  }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  testing_support::LoopbackHttpServer server;
  eng::ObjPtr<KVX::KVXNetworkingManager> networking;
  // Managers are destroyed by one of the tests; this pointer does not own the object.
  eng::ObjPtr<KVXUserDataRightsManager> rights;
  int status = 200;
  std::string body = "{}";
};

std::string RequestsTest::gid = "a1b2";

TEST_F(RequestsTest, TheConsentCallCarriesTheIdentifiersCountryAndRegime) {
  struct Case {
    const char* name;
    UserDataRightsDesignation designation;
    std::string query;
  };
  // With no regime set the request still says GDPR. The optOut part appears for CCPA alone, and is
  // true as long as the player has not opted in.
  const Case cases[] = {
      {"no regime", UserDataRightsDesignation::None, "c=&r=GDPR"},
      {"GDPR", UserDataRightsDesignation::GDPR, "c=&r=GDPR"},
      {"CCPA, opted out by default", UserDataRightsDesignation::CCPA, "c=&r=CCPA&optOut=true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation = c.designation;
    // The server's record grows over the rows, so each row checks for one call more than before.
    const std::size_t before = ServerCalls().size();
    // Empty until the callback runs, which keeps "no answer yet" apart from an answer of false.
    std::optional<bool> answer;
    rights->DoGrantConsent([&answer](bool success) { answer = success; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    const auto calls = ServerCalls();
    ASSERT_EQ(calls.size(), before + 1);
    const HttpServerRequest& sent = calls.back();
    EXPECT_EQ(sent.path, "/gdpr/consent");
    // Compared as text, so the order of the fields counts too: value comes before type.
    EXPECT_EQ(sent.body,
              "{\"identifiers\":[{\"value\":\"ad-7\",\"type\":\"GAID\"},{\"value\":\"a1b2\","
              "\"type\":\"GID\"}]}");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    // The "tok" handed out by the identity handler, so the token was fetched before this request
    // went out.
    EXPECT_EQ(sent.Header("ApplicationToken"), "tok");
    EXPECT_EQ(Query(sent), c.query);
  }
}

TEST_F(RequestsTest, IdentifiersWithQuotesAndBackslashesStayValidJson) {
  // The identifier itself is quote" back\slash; put into the body unescaped, its quote would end
  // the JSON string early.
  gid = "quote\" back\\slash";
  std::optional<bool> answer;
  rights->DoGrantConsent([&answer](bool success) { answer = success; });
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  // Restored at once, as the other tests compare against the usual value.
  gid = "a1b2";
  // Parsing and reading the value back shows that the escaping loses nothing.
  const rt::Json sent = rt::Json::Parse(ServerCalls().back().body);
  EXPECT_EQ(sent["identifiers"][1]["value"].AsString(), "quote\" back\\slash");
  EXPECT_EQ(sent["identifiers"][1]["type"].AsString(), "GID");
}

TEST_F(RequestsTest, OnlyTheConsentCallCarriesTheOptOut) {
  KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
      UserDataRightsDesignation::CCPA;
  // Opting in turns the flag to false, so the value expected below cannot be the default.
  KVXUserDataRightsFlagHandler::instance().CCPA_UserOptIn();
  int answers = 0;
  rights->DoGrantConsent([&answers](bool) { ++answers; });
  body = "{\"claimCode\":\"A1\"}";
  rights->DoMakePortabilityRequest([&answers](bool, Statuses) { ++answers; });
  // The status request needs the claim code that the portability answer brings, so both answers
  // must be in before it is sent.
  ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
  // No handler is set for this status path; the callback counts the answer whatever its result,
  // and just the recorded query matters.
  rights->DoFetchUsersPortabilityStatus([&answers](bool, Statuses) { ++answers; });
  rights->DoDeleteMyData([&answers](bool) { ++answers; });
  ASSERT_TRUE(RunUntil([&] { return answers == 4; }));
  // Keyed by path, since requests that run side by side may reach the server in either order.
  std::map<std::string, std::string> queries;
  for (const HttpServerRequest& call : ServerCalls()) queries[call.path] = Query(call);
  EXPECT_EQ(queries["/gdpr/consent"], "c=&r=CCPA&optOut=false");
  EXPECT_EQ(queries["/gdpr/portability"], "c=&r=CCPA");
  EXPECT_EQ(queries["/gdpr/status/A1"], "c=&r=CCPA");
  EXPECT_EQ(queries["/gdpr/revoke"], "c=&r=CCPA");
}

TEST_F(RequestsTest, TheStatusTextMapsExactlyAsWritten) {
  struct Case {
    std::string requestStatus;
    Statuses status;
  };
  // The match is on exact spelling: "In Progress" gives InProgress, while "in progress" falls back
  // to Received, as does a reply without the field.
  const Case cases[] = {
      {"Completed", Statuses::Completed}, {"In Progress", Statuses::InProgress},
      {"Opened", Statuses::Opened},       {"in progress", Statuses::Received},
      {"Received", Statuses::Received},   {"", Statuses::Received},
  };
  // Set directly, so that no portability request has to be made first.
  rights->portabilityRequestClaimCode = "A1";
  server.Handle("GET", "/gdpr/status/A1", [this](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = body;
    return reply;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requestStatus);
    // The empty row leaves requestStatus out of the reply altogether, rather than sending an empty
    // text.
    body = c.requestStatus.empty()
               ? "{\"claimCode\":\"A1\"}"
               : "{\"claimCode\":\"A1\",\"requestStatus\":\"" + c.requestStatus + "\"}";
    std::optional<std::pair<bool, Statuses>> answer;
    rights->DoFetchUsersPortabilityStatus(
        [&answer](bool ok, Statuses s) { answer = std::make_pair(ok, s); });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::make_pair(true, c.status));
  }
}

TEST_F(RequestsTest, TheClaimCodeIsKeptAndEncodedWhereverItGoes) {
  // A code with a space, slashes, dots and a question mark, each of which could alter an address
  // if it were inserted as it is.
  body = "{\"claimCode\":\"a b/../c?d\"}";
  // With the clock fixed, the stored request time can be compared for equality with the current
  // time.
  rt::DateTime::SetFixedNow(rt::DateTime(2031, 1, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  std::optional<bool> made;
  rights->DoMakePortabilityRequest([&made](bool ok, Statuses) { made = ok; });
  ASSERT_TRUE(RunUntil([&] { return made.has_value(); }));
  ASSERT_TRUE(*made);
  // The code is stored as received; it is encoded only on its way into an address.
  EXPECT_EQ(rights->GetPortabilityRequestCode(), "a b/../c?d");
  EXPECT_EQ(rights->portabilityRequestDateTime, KVX::KVXDateTime::Now());
  std::optional<bool> fetched;
  rights->DoFetchUsersPortabilityStatus([&fetched](bool ok, Statuses) { fetched = ok; });
  ASSERT_TRUE(RunUntil([&] { return fetched.has_value(); }));
  // The query is cut off first. A space becomes %20, a slash %2F and a question mark %3F, so the
  // code stays one path segment: a raw slash would start a new one, and a raw question mark would
  // begin the query.
  EXPECT_EQ(ServerCalls().back().target.substr(0, ServerCalls().back().target.find('?')),
            "/gdpr/status/a%20b%2F..%2Fc%3Fd");
  // Empties the record, so the list compared below holds just the page opened by the next call.
  eng::Application::ClearOpenedURLs();
  rights->GoToPortabilityResultsWebSite();
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://privacy.example/requests/a%20b%2F..%2Fc%3Fd"});
}

// The results page's address comes from remote configuration: a page of another scheme is
// refused, and the log names its scheme and host only, never the player's claim code.
TEST_F(RequestsTest, AResultsPageOfAnotherSchemeIsRefusedAndLoggedByHostOnly) {
  rights->portabilityRequestClaimCode = "CLAIM-SECRET";
  // Plain http is among the refused schemes, even on the host that the fixture uses with https.
  for (const char* page : {"intent://privacy/{0}#Intent;end", "file:///data/{0}",
                           "javascript:alert('{0}')", "http://privacy.example/requests/{0}"}) {
    SCOPED_TRACE(page);
    rights->publicPortabilityStatusURL.platformSchemeStrings[0].value = page;
    eng::Application::ClearOpenedURLs();
    eng::LogCapture log;
    rights->GoToPortabilityResultsWebSite();
    EXPECT_TRUE(eng::Application::openedURLs().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Application.OpenURL: refused a link to "));
    // Goes through every captured entry, since the code could slip out in another message than the
    // expected warning.
    for (const eng::LogEntry& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find("CLAIM-SECRET"), std::string::npos) << entry.message;
    }
  }
}

TEST_F(RequestsTest, AClaimCountsForExactlyAYear) {
  struct Case {
    double hoursAgo;
    bool valid;
  };
  const rt::DateTime now(2031, 6, 1, 12, 0, 0, rt::DateTimeKind::Utc);
  // A standing clock lets the rows hit the limit itself, which a running one would pass.
  rt::DateTime::SetFixedNow(now);
  rights->portabilityRequestClaimCode = "A1";
  // 365 days are 8760 hours: a claim of that age still counts, one of 8761 hours does not.
  for (const Case& c : {Case{365 * 24.0, true}, Case{365 * 24.0 + 1.0, false}, Case{1.0, true}}) {
    rights->portabilityRequestDateTime = KVX::KVXDateTime::Now().AddHours(-c.hoursAgo);
    EXPECT_EQ(rights->HasValidPortabilityRequest(), c.valid) << c.hoursAgo;
  }
  // A fresh date without a code is no request, so the date alone must not make it valid.
  rights->portabilityRequestClaimCode.clear();
  rights->portabilityRequestDateTime = KVX::KVXDateTime::Now();
  EXPECT_FALSE(rights->HasValidPortabilityRequest());
}

TEST_F(RequestsTest, RevokeAndDeleteSendTheSameRequestAndRevokeConsent) {
  KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  flags.currentUserDataRightsDesignation = UserDataRightsDesignation::GDPR;
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which == 0 ? "revoke" : "delete");
    // Given anew each round, because the first round takes it away; without this the second would
    // find no consent to revoke.
    flags.UserConsentApproved();
    ASSERT_TRUE(flags.HasUserConsented());
    std::optional<bool> answer;
    auto done = [&answer](bool ok) { answer = ok; };
    if (which == 0) {
      rights->DoRevokeUserConsent(done);
    } else {
      rights->DoDeleteMyData(done);
    }
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    // The local flag is cleared by the successful answer, for deleting as well as for revoking.
    EXPECT_FALSE(flags.HasUserConsented());
  }
  const auto calls = ServerCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].path, "/gdpr/revoke");
  // The targets include the query, so path, query and body are all the same for the two calls.
  EXPECT_EQ(calls[0].target, calls[1].target);
  EXPECT_EQ(calls[0].body, calls[1].body);
}

TEST_F(RequestsTest, AFailedAnswerChangesNothing) {
  KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  flags.currentUserDataRightsDesignation = UserDataRightsDesignation::GDPR;
  flags.UserConsentApproved();
  status = 500;
  // The failing reply still carries a new claim code, so keeping "OLD" shows that the body of a
  // failed answer is not used.
  body = "{\"claimCode\":\"NEW\"}";
  rights->portabilityRequestClaimCode = "OLD";
  int answers = 0;
  std::vector<bool> results;
  // The four calls start together and may be answered in varying order. The three results
  // collected are all expected to be false, so their order does not matter.
  rights->DoGrantConsent([&](bool ok) {
    results.push_back(ok);
    ++answers;
  });
  rights->DoMakePortabilityRequest([&](bool ok, Statuses) {
    results.push_back(ok);
    ++answers;
  });
  rights->DoRevokeUserConsent([&](bool ok) {
    results.push_back(ok);
    ++answers;
  });
  // Starts as true, so the false expected below has to come from the callback.
  bool available = true;
  rights->DoCheckForGDPRAvailability([&](bool ok) {
    available = ok;
    ++answers;
  });
  ASSERT_TRUE(RunUntil([&] { return answers == 4; }));
  EXPECT_EQ(results, std::vector<bool>(3, false));
  EXPECT_FALSE(available);
  EXPECT_EQ(rights->GetPortabilityRequestCode(), "OLD");
  // A failed revocation leaves the consent standing, so the game does not treat as revoked what
  // the server has not confirmed.
  EXPECT_TRUE(flags.HasUserConsented());
  EXPECT_FALSE(flags.HasUserConsentBeenAcknowledged());
}

TEST_F(RequestsTest, TheAvailabilityCheckAsksTheVersionPathWithoutIdentifiers) {
  std::optional<bool> available;
  rights->DoCheckForGDPRAvailability([&available](bool ok) { available = ok; });
  ASSERT_TRUE(RunUntil([&] { return available.has_value(); }));
  EXPECT_TRUE(*available);
  // Copied, because ServerCalls returns a temporary list that is gone after this statement.
  const HttpServerRequest sent = ServerCalls().back();
  // The whole target is compared, so this also shows that the check sends no query, unlike the
  // other requests.
  EXPECT_EQ(sent.target, "/gdpr/version");
  EXPECT_EQ(sent.body, "");
  EXPECT_EQ(sent.Header("ApplicationToken"), "");
}

TEST_F(RequestsTest, AManagerGoneBeforeTheAnswerOnlyReportsToItsCaller) {
  std::optional<bool> consent;
  std::optional<bool> portability;
  rights->DoGrantConsent([&consent](bool ok) { consent = ok; });
  body = "{\"claimCode\":\"A1\"}";
  rights->DoMakePortabilityRequest([&portability](bool ok, Statuses) { portability = ok; });
  // Destroyed before a frame is ticked after the calls, so both answers arrive with the manager
  // already gone.
  eng::DestroyImmediate(rights->GetSceneObject());
  ASSERT_TRUE(RunUntil([&] { return consent.has_value() && portability.has_value(); }));
  // The callbacks belong to the caller and capture locals of this test, so they are still run and
  // still report success.
  EXPECT_TRUE(*consent);
  EXPECT_TRUE(*portability);
}

}  // namespace user_data_rights_requests_test
