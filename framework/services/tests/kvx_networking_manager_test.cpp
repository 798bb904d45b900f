/*
 * Sends requests through the networking manager to a loopback server and checks both what the
 * server received and what the caller was told. Transfers complete on the frame loop, so a test
 * starts a call and then polls frames through the fixture until its handler has run. Calls that
 * need the application token fetch it from the fixture's identity route, whose status, delay and
 * expiry are fixture fields; issued tokens are numbered, so "tok-2" reveals a second fetch. Tests
 * without the server cover URL encoding, signatures, query replacement and the port through which
 * core code reads the services.
 */
#include "framework/services/kvx_networking_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/net/http_client.h"
#include "engine/runtime/utf16.h"
#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/kvx_framework_services_registration.h"
#include "framework/services/localization/kvx_localization.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace kvx_networking_manager_test {

using KVX::Networking::KVXHttpStatusCode;
using KVX::Networking::KVXNetworkAppToken;
using KVX::Networking::KVXNetworkingManager;
using KVX::Networking::KVXResponseStatus;
using KVX::Networking::KVXRESTMethod;
using KVX::Networking::KVXRESTParameter;
using KVX::Networking::KVXRESTResponse;
using Type = KVX::Networking::KVXRESTParameter::KVXParameterType;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

// The query parameter of a recorded request target, still encoded; "" when absent.
std::string Query(const std::string& target, const std::string& name) {
  // Walks the pieces between the "&" signs and returns the first one with the wanted name: for
  // "/t?nonce=a&signature=b", asking for "signature" gives "b".
  const std::size_t query = target.find('?');
  if (query == std::string::npos) return "";
  std::size_t at = query + 1;
  while (at < target.size()) {
    std::size_t end = target.find('&', at);
    // The last parameter has no "&" behind it and runs to the end of the target; the step past it
    // then ends the loop.
    if (end == std::string::npos) end = target.size();
    const std::string piece = target.substr(at, end - at);
    // Searching backwards from position 0 can match only at the start of the piece, so asking for
    // "id" does not hit "appid=1".
    if (piece.rfind(name + "=", 0) == 0) return piece.substr(name.size() + 1);
    at = end + 1;
  }
  return "";
}

class NetworkingTest : public ::testing::Test {
 protected:
  // Registers the routes shared by the tests. Replies repeat what was received where that matters,
  // so a test can read from the content what reached the server.
  NetworkingTest() {
    server.Handle("GET", "/echo", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.body = "echo";
      return reply;
    });
    server.Handle("POST", "/echo", [](const HttpServerRequest& request) {
      HttpServerReply reply;
      reply.body = "got " + request.body;
      return reply;
    });
    server.Handle("GET", "/missing", [](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = 404;
      reply.body = "no such page";
      return reply;
    });
    // Returns the token header in the body, so "data for tok-1" proves which token was sent, and
    // "data for " with nothing behind it that none was.
    server.Handle("GET", "/api/data", [](const HttpServerRequest& request) {
      HttpServerReply reply;
      reply.body = "data for " + request.Header("ApplicationToken");
      return reply;
    });
    // Reads the fixture fields at each request, so a test can change status or delay between
    // calls. The number rises on error replies too, and their body still holds a token, so a
    // client that ignored the status would pick it up.
    server.Handle("GET", "/identity/token", [this](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = tokenStatus;
      reply.delay_ms = tokenDelayMs;
      reply.body = "{\"token\":\"tok-" + std::to_string(++tokensIssued) + "\",\"expiresAt\":\"" +
                   expiresAt + "\"}";
      return reply;
    });
  }

  // The transfers still running end first, then the client's kept-alive connections go
  // before the server, which would wait for them.
  ~NetworkingTest() override {
    auto curl =
        std::dynamic_pointer_cast<eng::CurlHttpClient>(KVX::KVXNetworkingManager::HttpClient());
    RunUntil([&curl] { return curl->ActiveTransfers() == 0; });
    // One more frame for completions of transfers that ended after the last tick of the wait.
    driver.Tick();
    // The local pointer still holds the client after this line. It lets go at the end of this
    // body, which comes before the server member is destroyed, so the order described above is
    // kept.
    KVX::KVXNetworkingManager::SetHttpClient(nullptr);
  }

  // Polls the frames until done holds (transfers run in the background and complete on
  // the frame loop); at most ten seconds.
  bool RunUntil(const std::function<bool()>& done) {
    // A steady clock keeps the limit at ten seconds even if the system time is changed meanwhile.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first tick, so one that already holds runs no frame.
    // Running out of time returns false and fails nothing by itself; callers have to assert the
    // result where they depend on it.
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      driver.Tick();
      // Gives the background transfers time to run instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Builds a token source that points at the fixture's identity route. It can be used alone,
  // through GetTokenAsync, or be handed to a manager.
  std::shared_ptr<KVXNetworkAppToken> MakeToken() {
    auto token = std::make_shared<KVXNetworkAppToken>();
    token->identityIDs.paidIdentifiers.appID = "app-1";
    token->identityIDs.paidIdentifiers.semanticVersion = "1.2.3";
    token->identityIDs.paidIdentifiers.appSharedKey = "shared";
    // Kept as UTF-16LE bytes and in mixed case on purpose: the key is lower-cased when read, so
    // the expected signatures are computed with "secretkey".
    token->identityIDs.paidIdentifiers.secretKeyArray = rt::u16::ToUtf16LeBytes("SecretKey");
    // The server's address is known only at run time, so it is written into the first entry that a
    // new setting already has. Base and request join to /identity/token.
    token->appIdentityBaseUrl.platformSchemeStrings[0].value = server.BaseUrl() + "/identity/";
    token->appIdentityAppTokenRequest.platformSchemeStrings[0].value = "token";
    return token;
  }

  // The static request calls find the manager through its instance, so creating one here is enough
  // to set them up. The returned handle lets a test destroy it again.
  eng::ObjPtr<KVXNetworkingManager> MakeManager() {
    auto manager = eng::SceneObject::Create("Networking")->AddComponent<KVXNetworkingManager>();
    manager->corvelgamesNetworkAppToken = MakeToken();
    return manager;
  }

  // Selects by path, which leaves the query out, so the size of the result is the number of token
  // fetches.
  std::vector<HttpServerRequest> TokenRequests() const {
    std::vector<HttpServerRequest> found;
    for (const HttpServerRequest& request : server.Requests()) {
      if (request.path == "/identity/token") found.push_back(request);
    }
    return found;
  }

  // Members are destroyed in reverse order: the folder, the server, then the frame driver. The
  // destructor body has released the client before that begins.
  testing_support::FrameDriver driver;
  testing_support::LoopbackHttpServer server;
  testing_support::TempDataFolder folder;
  int tokenStatus = 200;
  // A delay holds the token call open long enough for a test to cancel it or to start further
  // calls in the meantime.
  int tokenDelayMs = 0;
  int tokensIssued = 0;
  // Tests that pass their own time to GetTokenAsync are written against this ten o'clock expiry.
  std::string expiresAt = "2030-01-01T10:00:00";
};

TEST(KVXNetworkingManagerTest, EncodesAsUriDataString) {
  struct Case {
    rt::NStr in;
    std::string out;
  };
  // Null and empty both give an empty text. Letters, digits and "-._~" stay as they are; other
  // characters become one escape per UTF-8 byte, so "é" with its two bytes gives %C3%A9.
  const Case cases[] = {
      {rt::NStr(), ""},
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b&c=d/e?f#g", "a%20b%26c%3Dd%2Fe%3Ff%23g"},
      {"1.0.0+build", "1.0.0%2Bbuild"},
      {"\xC3\xA9\xE2\x82\xAC", "%C3%A9%E2%82%AC"},  // é €
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.Value());
    EXPECT_EQ(KVX::KVXNetworkingManager::UrlEncode(c.in), c.out);
  }
}

TEST(KVXNetworkingManagerTest, LongTextsEncodeInPiecesWithTheSameResult) {
  std::string text(40000, ' ');
  text[32765] = '\xC3';  // a two-byte sequence across the piece boundary stays whole
  text[32766] = '\xA9';
  const std::string encoded = KVX::KVXNetworkingManager::UrlEncode(text);
  // The 39998 spaces take three characters each, 119994 in all, and the two bytes of the "é" add
  // six: 120000.
  EXPECT_EQ(encoded.size(), (40000 - 2) * 3 + 6);
  // Each of the 32765 spaces in front became three characters, so the pair starts at 98295.
  // Finding both escapes side by side there shows the cut did not fall between them.
  EXPECT_EQ(encoded.substr(32765 * 3, 6), "%C3%A9");
}

TEST(KVXFrameworkServicesRegistrationTest, CoreReadsTheServicesThroughThePort) {
  // These two checks need a process in which the services are not installed yet, so they must stay
  // ahead of the install call. Without services, encoding throws while translating gives an empty
  // text.
  EXPECT_THROW(KVX::KVXFrameworkServicesPort::EncodeUrl("a b"), rt::InvalidOperationException);
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::TranslateText(12345), "");
  KVX::InstallFrameworkServicesPort();
  // A stored number outside the catalogue reads as the invalid key, shown with its marker.
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::TranslateText(12345), "$$$_INVALID_KEY_$$$");
  KVX::Localization::KVXLocalization::SetCurrentLoadedLanguage("de");
  KVX::Localization::KVXLocalization::SetCurrentCulture(rt::Culture::Get("de-DE"));
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::EncodeUrl("a b"), "a%20b");
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::CurrentLoadedLanguage().Value(), "de");
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::CurrentCulture()->Name(), "de-DE");
  // Setting null clears the choice, and the port then falls back to the current culture of the
  // process.
  KVX::Localization::KVXLocalization::SetCurrentCulture(nullptr);
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::CurrentCulture()->Name(), rt::Culture::Current().Name());
}

TEST_F(NetworkingTest, BaseAndPathJoinWithOneSlash) {
  struct Case {
    std::string base;
    std::string request;
    std::string target;
  };
  // One slash must result whether both sides, one side or neither brings one. An empty request
  // adds nothing, so a base that is already the full path stays unchanged.
  const Case cases[] = {
      {server.BaseUrl() + "/", "/echo", "/echo"},
      {server.BaseUrl(), "echo", "/echo"},
      {server.BaseUrl() + "/", "echo", "/echo"},
      {server.BaseUrl() + "/echo", "", "/echo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base + " + " + c.request);
    // Filled by the handler on a later frame. The handler holds a reference to it, so the test
    // waits for the answer before this goes out of scope.
    std::optional<KVXRESTResponse> got;
    KVXNetworkingManager::ExecuteAsyncRESTRequest(KVXRESTMethod::GET, c.base, c.request,
                                                  [&got](const KVXRESTResponse& r) { got = r; });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->targetUrl, server.BaseUrl() + c.target);
    EXPECT_EQ(got->responseStatus, KVXResponseStatus::Completed);
    EXPECT_EQ(got->statusCode, KVXHttpStatusCode::OK);
    EXPECT_EQ(got->content, "echo");
    // Compares with the server's own record, so the path is checked as sent and not just as
    // reported back in targetUrl.
    EXPECT_EQ(server.Requests().back().target, c.target);
  }
}

TEST_F(NetworkingTest, QueryParametersAreEncodedAfterAQuestionMarkThenAmpersands) {
  std::optional<KVXRESTResponse> got;
  // The header stands between the two query parameters to show that the separator depends on the
  // query parameters already written, not on the position in the list: "and" still gets the "&".
  KVXNetworkingManager::ExecuteAsyncRESTRequest(KVXRESTMethod::GET, server.BaseUrl(), "echo",
                                                [&got](const KVXRESTResponse& r) { got = r; },
                                                {{"q", "a b", Type::QueryString},
                                                 {"X-Extra", "yes", Type::HttpHeader},
                                                 {"and", "x&y", Type::QueryString}});
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  const HttpServerRequest sent = server.Requests().back();
  EXPECT_EQ(sent.target, "/echo?q=a%20b&and=x%26y");
  EXPECT_EQ(sent.Header("X-Extra"), "yes");
  // The response keeps all three parameters, the header included, in the order given and with
  // their values not encoded.
  ASSERT_EQ(got->requestedParameters().size(), 3u);
  EXPECT_EQ(got->requestedParameters()[2].value, "x&y");
}

TEST_F(NetworkingTest, AMapOfParametersBecomesQueryParametersInItsOrder) {
  std::optional<KVXRESTResponse> got;
  // "z" comes before "a" to show that the given order is kept and not sorted.
  KVXNetworkingManager::ExecuteAsyncRESTRequest(
      KVXRESTMethod::GET, server.BaseUrl(), "echo", [&got](const KVXRESTResponse& r) { got = r; },
      KVX::Networking::KVXRESTParameterMap{{"z", "1"}, {"a", "2"}});
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  EXPECT_EQ(server.Requests().back().target, "/echo?z=1&a=2");
  EXPECT_TRUE(KVXNetworkingManager::DictionaryToRestParameters({}).empty());
}

TEST_F(NetworkingTest, UploadDataIsTheBodyOfAPostOnly) {
  struct Case {
    KVXRESTMethod method;
    std::string body;
    std::string content;
  };
  // A GET drops the upload data and gets the plain echo. For a POST the later of two upload
  // entries replaces the earlier one, and its name becomes the content type.
  for (const Case& c :
       {Case{KVXRESTMethod::GET, "", "echo"}, Case{KVXRESTMethod::POST, "second", "got second"}}) {
    SCOPED_TRACE(static_cast<int>(c.method));
    std::optional<KVXRESTResponse> got;
    KVXNetworkingManager::ExecuteAsyncRESTRequest(
        c.method, server.BaseUrl(), "echo", [&got](const KVXRESTResponse& r) { got = r; },
        {{"text/plain", "first", Type::UploadData},
         {"application/json", "second", Type::UploadData}});
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    const HttpServerRequest sent = server.Requests().back();
    EXPECT_EQ(sent.body, c.body);
    EXPECT_EQ(got->content, c.content);
    if (c.method == KVXRESTMethod::POST) {
      EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    }
  }
}

TEST_F(NetworkingTest, AnHttpErrorArrivesOnceAsAnErrorWithItsCodeAndBody) {
  int calls = 0;
  std::optional<KVXRESTResponse> got;
  auto request = KVXNetworkingManager::ExecuteAsyncRESTRequest(
      KVXRESTMethod::GET, server.BaseUrl(), "missing", [&](const KVXRESTResponse& r) {
        ++calls;
        got = r;
      });
  // Still pending even if the server has answered by now, because completion is delivered on a
  // frame and none has run since the call.
  EXPECT_TRUE(request->IsPending());
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  // Further frames would bring out a second report, which the count below would show.
  driver.Tick(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(request->IsPending());
  EXPECT_EQ(got->responseStatus, KVXResponseStatus::Error);
  EXPECT_EQ(got->statusCode, KVXHttpStatusCode::NotFound);
  EXPECT_EQ(got->content, "no such page");
  EXPECT_FALSE(got->errorMessage.IsNullOrEmpty());
  // The wording of the error is the client's, so it is taken from the response; what is compared
  // is the layout around it and the names of the two codes.
  EXPECT_EQ(got->ToString(), "[Response]:Error\n[Status]:NotFound\n[URL]:" + server.BaseUrl() +
                                 "/missing\n[Error]:" + got->errorMessage.Value() +
                                 "\n[Content]:no such page");
  EXPECT_EQ(server.RequestCount(), 1u);  // nothing is retried
}

TEST_F(NetworkingTest, AnAnswerPastTheLimitIsRefusedWithItsLimitAndNoContent) {
  struct Case {
    const char* path;
    // The body: whole with its length announced, or streamed in pieces.
    std::size_t bytes;
    bool streamed;
    bool accepted;
  };
  // The limit is inclusive: 1024 bytes pass and 1025 do not. The streamed cases have no announced
  // length to refuse by, so the bytes must be counted as they arrive; the last one would send
  // 1048576.
  const std::vector<Case> cases = {
      {"/at-limit", 1024, false, true},
      {"/over-limit", 1025, false, false},
      {"/streamed-at-limit", 1024, true, true},
      {"/streamed-far-over", 1 << 20, true, false},
  };
  for (const Case& c : cases) {
    // Captures the case by copy, since the route is called long after this pass of the loop has
    // ended.
    server.Handle("GET", c.path, [c](const HttpServerRequest&) {
      HttpServerReply reply;
      if (c.streamed) {
        reply.stream_length = c.bytes;
        reply.stream_fill = [](uint64_t, std::span<uint8_t> out) {
          std::fill(out.begin(), out.end(), static_cast<uint8_t>('x'));
        };
      } else {
        reply.body.assign(c.bytes, 'x');
      }
      return reply;
    });
  }
  // The limit is static and would carry over into later tests, which is why it is set back at the
  // end.
  KVXNetworkingManager::SetMaxResponseBytes(1024);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::optional<KVXRESTResponse> got;
    // The + 1 moves past the leading slash of the literal, turning "/at-limit" into the request
    // "at-limit".
    KVXNetworkingManager::ExecuteAsyncRESTRequest(KVXRESTMethod::GET, server.BaseUrl(), c.path + 1,
                                                  [&](const KVXRESTResponse& r) { got = r; });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    if (c.accepted) {
      EXPECT_EQ(got->responseStatus, KVXResponseStatus::Completed);
      EXPECT_EQ(got->content, std::string(c.bytes, 'x'));
    } else {
      EXPECT_EQ(got->responseStatus, KVXResponseStatus::Error);
      EXPECT_EQ(got->errorMessage.Value(), "Response body exceeds the size limit of 1024 bytes");
      EXPECT_EQ(got->content, "") << "nothing of a cut-off answer is handed on";
    }
  }
  // Zero selects the default limit; it means neither "no limit" nor "no bytes".
  KVXNetworkingManager::SetMaxResponseBytes(0);
  EXPECT_EQ(KVXNetworkingManager::MaxResponseBytes(),
            KVXNetworkingManager::DEFAULT_MAX_RESPONSE_BYTES);
}

TEST_F(NetworkingTest, HandlersMayCancelOrDropTheirRequest) {
  enum class Inside { CancelOwnRequest, DropLastReference, StartAnother };
  for (Inside inside :
       {Inside::CancelOwnRequest, Inside::DropLastReference, Inside::StartAnother}) {
    SCOPED_TRACE(static_cast<int>(inside));
    // The handler uses this variable by reference although it is assigned only when the call
    // returns. That works because the handler runs on a later frame.
    std::shared_ptr<KVX::Networking::KVXRESTRequest> request;
    int calls = 0;
    bool second = false;
    request = KVXNetworkingManager::ExecuteAsyncRESTRequest(
        KVXRESTMethod::GET, server.BaseUrl(), "echo", [&](const KVXRESTResponse&) {
          ++calls;
          if (inside == Inside::CancelOwnRequest) request->Cancel();
          // Gives up the test's reference while the request's own handler is still running, so the
          // request has to be kept alive from elsewhere until the handler returns.
          if (inside == Inside::DropLastReference) request.reset();
          if (inside == Inside::StartAnother) {
            // The returned request is not stored, so the call must complete without its caller
            // holding on to it.
            KVXNetworkingManager::ExecuteAsyncRESTRequest(
                KVXRESTMethod::GET, server.BaseUrl(), "echo",
                [&second](const KVXRESTResponse&) { second = true; });
          }
        });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    if (inside == Inside::StartAnother) {
      EXPECT_TRUE(RunUntil([&] { return second; }));
    }
    // Extra frames make sure that cancelling, dropping or nesting did not lead to a second report.
    driver.Tick(2);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(NetworkingTest, ACancelledRequestDoesNotReport) {
  int calls = 0;
  // Keeps the reply back so that the cancel below meets a transfer that is still under way.
  tokenDelayMs = 200;
  auto request = KVXNetworkingManager::ExecuteAsyncRESTRequest(
      KVXRESTMethod::GET, server.BaseUrl(), "identity/token",
      [&calls](const KVXRESTResponse&) { ++calls; });
  request->Cancel();
  EXPECT_FALSE(request->IsPending());
  // The transfer ends (cut or answered) before the verdict.
  auto curl =
      std::dynamic_pointer_cast<eng::CurlHttpClient>(KVX::KVXNetworkingManager::HttpClient());
  ASSERT_NE(curl, nullptr);
  // No handler will announce the end here, so the test watches the client's transfer count. The
  // frames after it give a completion that was wrongly kept the chance to report.
  EXPECT_TRUE(RunUntil([&curl] { return curl->ActiveTransfers() == 0; }));
  driver.Tick(5);
  EXPECT_EQ(calls, 0);
}

// Addresses from remote configuration (trackers, images) may name any scheme and host: a
// request goes out over https only (plain http to loopback alone), and the application token
// goes to the service's own hosts only. Here the loopback server is the service under its
// address and a foreign host under "localhost".
TEST_F(NetworkingTest, TheTokenGoesToTheServicesOwnHostsOnlyAndNoRequestLeavesByAnotherScheme) {
  auto manager = MakeManager();
  const std::string own = server.BaseUrl();
  const std::string foreignLoopback = "http://localhost:" + std::to_string(server.Port());
  struct Case {
    std::string base;
    bool reaches;
    std::string token;
  };
  // The foreign loopback address sets the two rules apart: its request does arrive, but with an
  // empty token header. Only the service's own address gets both the request and the token.
  const std::vector<Case> cases = {
      {"file:///etc", false, ""},
      {"ftp://127.0.0.1:" + std::to_string(server.Port()), false, ""},
      {"http://tracker.example.com:" + std::to_string(server.Port()), false, ""},
      {foreignLoopback, true, ""},
      // Read by a check as the service's host, by the HTTP stack as the host after the "@": no
      // token and no request go out.
      {own + "\\@localhost:" + std::to_string(server.Port()), false, ""},
      {"http://ada@127.0.0.1:" + std::to_string(server.Port()), false, ""},
      {own, true, "tok-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    // The server's record grows over all cases, so only entries from this index on belong to the
    // current one. The path filter below then leaves out the token calls.
    const std::size_t before = server.Requests().size();
    std::optional<KVXRESTResponse> got;
    KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
        KVXRESTMethod::GET, c.base, "api/data", [&got](const KVXRESTResponse& r) { got = r; });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    std::vector<HttpServerRequest> data;
    for (std::size_t i = before; i < server.Requests().size(); ++i) {
      if (server.Requests()[i].path == "/api/data") data.push_back(server.Requests()[i]);
    }
    if (!c.reaches) {
      // A refused request still reports to its handler, as an error; otherwise the wait above
      // would run out.
      EXPECT_EQ(got->responseStatus, KVXResponseStatus::Error);
      EXPECT_TRUE(data.empty());
      continue;
    }
    EXPECT_EQ(got->responseStatus, KVXResponseStatus::Completed);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].Header("ApplicationToken"), c.token);
  }

  // The image downloads likewise: nothing but https, or plain http to loopback.
  server.Handle("GET", "/img.png", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "not an image";
    return reply;
  });
  // One address names a local file, the other a host that is not loopback over plain http. Each
  // goes through both downloads, to a file and to a texture.
  for (const std::string& url :
       {std::string("file:///etc/hostname"),
        "http://images.example.com:" + std::to_string(server.Port()) + "/img.png"}) {
    SCOPED_TRACE(url);
    const std::size_t before = server.Requests().size();
    std::optional<bool> saved;
    KVXNetworkingManager::DownloadImageUrlToFile(url, (folder.Path() / "img.png").string(),
                                                 [&saved](bool ok) { saved = ok; });
    // A refused texture download answers with null, which is also the starting value below, so a
    // separate flag is needed to tell "answered" from "not yet".
    bool textured = false;
    std::shared_ptr<eng::Texture2D> texture;
    KVXNetworkingManager::DownloadImageUrlToTexture(url, false,
                                                    [&](std::shared_ptr<eng::Texture2D> t) {
                                                      texture = std::move(t);
                                                      textured = true;
                                                    });
    ASSERT_TRUE(RunUntil([&] { return saved.has_value() && textured; }));
    EXPECT_FALSE(*saved);
    EXPECT_EQ(texture, nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "img.png"));
    // Compares the number of all recorded requests, not just those for the image, so it also rules
    // out any other call for these addresses.
    EXPECT_EQ(server.Requests().size(), before);
  }
}

// A service host that redirects elsewhere: the request with the token stops at the redirect, so
// the token never travels to the host it names; a request without the token follows it.
TEST_F(NetworkingTest, ARequestCarryingTheTokenDoesNotFollowARedirectToAnotherHost) {
  auto manager = MakeManager();
  // The same server under another host name, so a redirect that was followed would show up in its
  // own record.
  const std::string elsewhere =
      "http://localhost:" + std::to_string(server.Port()) + "/api/landing";
  server.Handle("GET", "/api/moved", [elsewhere](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.status = 302;
    reply.headers.emplace_back("Location", elsewhere);
    return reply;
  });
  server.Handle("GET", "/api/landing", [](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.body = "landed";
    return reply;
  });
  // Counts afresh from the server's record on each call, so it can be asked both before and after
  // the second request.
  const auto landings = [this] {
    std::size_t count = 0;
    for (const HttpServerRequest& request : server.Requests())
      count += request.path == "/api/landing" ? 1 : 0;
    return count;
  };
  std::optional<KVXRESTResponse> got;
  KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
      KVXRESTMethod::GET, server.BaseUrl(), "api/moved",
      [&got](const KVXRESTResponse& r) { got = r; });
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  EXPECT_NE(got->content, "landed");
  EXPECT_EQ(landings(), 0u) << "the redirect was not followed with the token";

  // Without the reset the next wait would end at once on the first response.
  got.reset();
  // The counterpart without a token: it follows the same redirect and lands, which shows that the
  // route works and that the zero above came from stopping.
  KVXNetworkingManager::ExecuteAsyncRESTRequest(KVXRESTMethod::GET, server.BaseUrl(), "api/moved",
                                                [&got](const KVXRESTResponse& r) { got = r; });
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  EXPECT_EQ(got->content, "landed");
  ASSERT_EQ(landings(), 1u);
  // The earlier call did send a token to the service, so every recorded landing is checked for an
  // empty header.
  for (const HttpServerRequest& request : server.Requests()) {
    if (request.path == "/api/landing") {
      EXPECT_EQ(request.Header("ApplicationToken"), "");
    }
  }
}

TEST_F(NetworkingTest, TheTokenCallCarriesTheSignedIdentity) {
  auto manager = MakeManager();
  std::optional<KVXRESTResponse> got;
  KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
      KVXRESTMethod::GET, server.BaseUrl(), "api/data",
      [&got](const KVXRESTResponse& r) { got = r; });
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  EXPECT_EQ(got->content, "data for tok-1");
  EXPECT_EQ(server.Requests().back().Header("ApplicationToken"), "tok-1");
  const std::vector<HttpServerRequest> tokens = TokenRequests();
  ASSERT_EQ(tokens.size(), 1u);
  const std::string& target = tokens[0].target;
  // Everything before the nonce is fixed and can be compared literally. The nonce differs per
  // call, so it is checked by its shape and then used to recompute the signature.
  EXPECT_EQ(target.substr(0, target.find("&nonce=")),
            "/identity/token?applicationId=app-1&semanticVersion=1.2.3&sharedKey=shared");
  const std::string nonce = Query(target, "nonce");
  EXPECT_TRUE(std::regex_match(
      nonce, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
      << nonce;
  // Query returns the value as it was sent, still encoded, so the expected signature is encoded as
  // well; the "+", "/" and "=" of Base64 would not match otherwise.
  EXPECT_EQ(Query(target, "signature"),
            KVXNetworkingManager::UrlEncode(KVXNetworkAppToken::GenerateIdentitySignature(
                "secretkey", {"app-1", "1.2.3", "shared", nonce})));
  // The signature must be the last parameter: its start, its name and its value together reach
  // exactly to the end of the target.
  EXPECT_EQ(target.rfind("&signature="),
            target.size() - std::string("&signature=").size() - Query(target, "signature").size());
}

TEST(KVXNetworkAppTokenTest, TheSignatureIsHmacSha256OverUtf16) {
  // Computed apart: HMAC-SHA256, key and text as UTF-16LE, standard Base64.
  const std::string signature = KVXNetworkAppToken::GenerateIdentitySignature(
      "secretkey", {"app-1", "1.2.3", "shared", "00000000-0000-4000-8000-000000000000"});
  EXPECT_EQ(signature, "YfdkjNN+n53Iz1lxmz/fkNqVNT2IpQp2I+2o77O7LXI=");
  // The 32 bytes of a SHA-256 result give 44 Base64 characters, padding included.
  EXPECT_EQ(signature.size(), 44u);
  // Only the last digit of the nonce differs, which must be enough to change the signature.
  EXPECT_NE(KVXNetworkAppToken::GenerateIdentitySignature(
                "secretkey", {"app-1", "1.2.3", "shared", "00000000-0000-4000-8000-000000000001"}),
            signature);
  KVX::Networking::KVXNetworkAppTokenAppIdentityIDs ids;
  ids.paidIdentifiers.secretKeyArray = rt::u16::ToUtf16LeBytes("SecretKey");
  // The stored bytes spell "SecretKey"; reading them lower-cases the text, and that form is the
  // signing key.
  EXPECT_EQ(ids.secretKey(), "secretkey");
}

TEST_F(NetworkingTest, ATokenIsReusedUntilAMinuteBeforeItsExpiry) {
  auto token = MakeToken();
  std::vector<std::string> answers;
  // Passes the time of day in, so expiry is tested without waiting. It also waits for the answer,
  // because a fetched token arrives on a later frame.
  const auto ask = [&](int hour, int minute, int second) {
    const std::size_t before = answers.size();
    token->GetTokenAsync(rt::DateTime(2030, 1, 1, hour, minute, second),
                         [&answers](const std::string& value) { answers.push_back(value); });
    EXPECT_TRUE(RunUntil([&] { return answers.size() > before; }));
  };
  // With the expiry at 10:00:00, a call at 9:58:59 has 61 seconds left and reuses the token. At
  // 9:59:00 exactly 60 remain, and that already fetches a new one.
  ask(9, 0, 0);
  ask(9, 58, 59);
  EXPECT_EQ(TokenRequests().size(), 1u);
  ask(9, 59, 0);
  EXPECT_EQ(TokenRequests().size(), 2u);
  EXPECT_EQ(answers, (std::vector<std::string>{"tok-1", "tok-1", "tok-2"}));
  // Every refresh signs a new nonce.
  const auto tokens = TokenRequests();
  EXPECT_NE(Query(tokens[0].target, "nonce"), Query(tokens[1].target, "nonce"));
  EXPECT_NE(Query(tokens[0].target, "signature"), Query(tokens[1].target, "signature"));
}

TEST_F(NetworkingTest, CallsDuringARefreshShareIt) {
  auto manager = MakeManager();
  // Holds the first token call open while the other two requests are started, so that they meet a
  // fetch in progress.
  tokenDelayMs = 150;
  std::vector<std::string> contents;
  for (int i = 0; i < 3; ++i) {
    KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
        KVXRESTMethod::GET, server.BaseUrl(), "api/data",
        [&contents](const KVXRESTResponse& r) { contents.push_back(r.content); });
  }
  ASSERT_TRUE(RunUntil([&] { return contents.size() == 3; }));
  EXPECT_EQ(TokenRequests().size(), 1u);
  // All three callers are answered, each with the token of the one shared fetch.
  EXPECT_EQ(contents, (std::vector<std::string>(3, "data for tok-1")));
}

TEST_F(NetworkingTest, AFailedRefreshFailsTheCallWithTheInvalidTokenErrorAndSendsNoStaleToken) {
  struct Case {
    const char* name;
    std::string previous;
    std::string content;
    KVXResponseStatus status;
    KVXHttpStatusCode code;
  };
  // An old token and none at all must end alike: the call is refused as unauthorized, and "old" is
  // not sent in the hope that it still works.
  const Case cases[] = {
      {"expired token", "old", "", KVXResponseStatus::Error, KVXHttpStatusCode::Unauthorized},
      {"no token", "", "", KVXResponseStatus::Error, KVXHttpStatusCode::Unauthorized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto manager = MakeManager();
    manager->corvelgamesNetworkAppToken->currentToken =
        c.previous;  // expired: tokenExpiration is the zero time
    // The route still puts a token into the body of this error reply, so the refusal has to come
    // from the status.
    tokenStatus = 500;
    std::optional<KVXRESTResponse> got;
    KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
        KVXRESTMethod::GET, server.BaseUrl(), "api/data",
        [&got](const KVXRESTResponse& r) { got = r; });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->content, c.content);
    EXPECT_EQ(got->responseStatus, c.status);
    EXPECT_EQ(got->statusCode, c.code);
    EXPECT_EQ(got->errorMessage.Value(), "Corvelgames AppToken is invalid and cannot be refreshed");
    // The record covers both cases so far; equal counts mean that no data request went out in
    // either.
    EXPECT_EQ(server.RequestCount(), TokenRequests().size()) << "only the token was asked for";
    // Removes this case's manager so that the next case starts with its own as the instance.
    eng::DestroyImmediate(manager->GetSceneObject());
  }
}

TEST_F(NetworkingTest, WithoutAManagerTheMakersServicesAnswerLocally) {
  struct Case {
    const char* name;
    bool manager;
  };
  // Two ways of not being set up, without a manager or with one that has no token, must give the
  // same answer.
  for (const Case c : {Case{"no manager", false}, Case{"no token", true}}) {
    SCOPED_TRACE(c.name);
    eng::ObjPtr<KVXNetworkingManager> manager;
    if (c.manager)
      manager = eng::SceneObject::Create("Networking")->AddComponent<KVXNetworkingManager>();
    std::optional<KVXRESTResponse> got;
    KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
        KVXRESTMethod::GET, server.BaseUrl(), "api/data",
        [&got](const KVXRESTResponse& r) { got = r; });
    // No frame has run since the call, so the answer must have been given inside it.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->errorMessage.Value(), "KVXNetworkingManager is not initialized");
    EXPECT_EQ(got->statusCode, KVXHttpStatusCode::Unauthorized);
    EXPECT_EQ(got->responseStatus, KVXResponseStatus::Error);
    EXPECT_EQ(got->content, "");
    EXPECT_EQ(server.RequestCount(), 0u);
    if (manager) eng::DestroyImmediate(manager->GetSceneObject());
  }
}

TEST_F(NetworkingTest, ACallerMayDestroyTheManagerWhileOthersWaitForTheToken) {
  auto manager = MakeManager();
  // Makes both calls wait for the same token, so the second is still unfinished when the first
  // handler destroys the manager.
  tokenDelayMs = 100;
  std::vector<std::string> contents;
  KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
      KVXRESTMethod::GET, server.BaseUrl(), "api/data", [&](const KVXRESTResponse& r) {
        contents.push_back(r.content);
        // Destroys the manager from inside a request's handler. The second caller must still get
        // its data, so its request may not depend on the manager living on.
        if (manager) eng::DestroyImmediate(manager->GetSceneObject());
      });
  KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
      KVXRESTMethod::GET, server.BaseUrl(), "api/data",
      [&](const KVXRESTResponse& r) { contents.push_back(r.content); });
  ASSERT_TRUE(RunUntil([&] { return contents.size() == 2; }));
  EXPECT_EQ(contents, (std::vector<std::string>(2, "data for tok-1")));
  EXPECT_FALSE(KVXNetworkingManager::instance());
}

TEST(KVXNetworkingUtilTest, SetQueryParameterReplacesOrAdds) {
  struct Case {
    std::string url;
    std::string expected;
  };
  // A present key is replaced where it stands; a new one is added with "?" or "&" depending on
  // whether a query exists, and ahead of any "#" part. The value is encoded in each case.
  const Case cases[] = {
      {"https://h/p", "https://h/p?k=v%201"},
      {"https://h/p?a=1", "https://h/p?a=1&k=v%201"},
      {"https://h/p?k=old&a=1", "https://h/p?k=v%201&a=1"},
      {"https://h/p?a=1#top", "https://h/p?a=1&k=v%201#top"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KVX::Networking::KVXNetworkingUtil::SetQueryParameter(c.url, "k", "v 1"), c.expected)
        << c.url;
  }
}

TEST(KVXNetworkingManagerTest, ServerSignatureSortsKeysAndLeavesOutNulls) {
  // The keys are out of order and one value is null, so sorting and skipping both show in the
  // result.
  const std::vector<std::pair<std::string, rt::NStr>> dict = {
      {"b", "2 2"}, {"a", "1"}, {"c", rt::NStr()}};
  // With the flag set, the hashed text is made of encoded key and value pairs joined by "&", with
  // the salt put directly behind: "a=1&b=2%202salt".
  EXPECT_EQ(KVXNetworkingManager::CalcServerSignatureFromDictionary(dict, true, "salt"),
            KVX::KVXUtil::CalcMD5("a=1&b=2%202salt"));
  // Without the flag only the values are joined, with nothing between them but still in key order:
  // "1" and "2%202" make "12%202".
  EXPECT_EQ(KVXNetworkingManager::CalcServerSignatureFromDictionary(dict, false),
            KVX::KVXUtil::CalcMD5("12%202"));
}

}  // namespace kvx_networking_manager_test
