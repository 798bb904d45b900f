// The web view stand-in (what the application asked of it, the page's six callbacks, a
// callback that destroys the view), its pages fetched from a real loopback server or from
// disk, and the address builder's query replacement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/net/http_client.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/uri_builder.h"
#include "engine/sdk/web_view_sdk.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace web_view_sdk_test {

using eng::sdk::UriBuilder;
using eng::sdk::WebViewObject;

// Turns each callback into a line "name:message", so that one list shows both what was said and in
// which order. The callbacks point back at this object, so it has to stay in place and outlive the
// view's last call.
struct Heard {
  std::vector<std::string> lines;
  WebViewObject::Callbacks Callbacks() {
    auto say = [this](const char* name) {
      // Takes name by value, since it is a parameter of say and gone once say returns; the text it
      // points to is a literal and stays.
      return [this, name](const std::string& m) { lines.push_back(std::string(name) + ":" + m); };
    };
    // The order has to match the fields of Callbacks, where loaded comes before started although a
    // page reports them the other way round. A swap would compile and mislabel the lines.
    return {say("js"), say("error"), say("http"), say("loaded"), say("started"), say("hooked")};
  }
};

TEST(WebViewSdkTest, EachCallbackCarriesItsMessageAndTheViewKeepsWhatItWasAsked) {
  testing_support::FrameDriver driver;
  auto* view = eng::SceneObject::Create("Web")->AddComponent<WebViewObject>();
  Heard heard;
  // There are no callbacks yet, so this message is lost, and the expected list below starts with
  // the js line.
  view->FireLoaded("before init");
  WebViewObject::Options options;
  options.transparent = true;
  options.userAgent = "Corvel";
  options.androidForceDarkMode = 2;
  view->Init(heard.Callbacks(), options);
  view->FireJSCall("success");
  view->FireError("e1");
  view->FireHttpError("404");
  view->FireLoaded("https://a.example/");
  view->FireStarted("https://a.example/");
  view->FireHooked("h");
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"js:success", "error:e1", "http:404",
                                                   "loaded:https://a.example/",
                                                   "started:https://a.example/", "hooked:h"}));
  EXPECT_TRUE(view->GetOptions().transparent);
  EXPECT_EQ(view->GetOptions().userAgent, "Corvel");
  EXPECT_EQ(view->GetOptions().androidForceDarkMode, 2);
  view->SetVisibility(true);
  view->SetTextZoom(100);
  view->SetMargins(1, 2, 3, 4);
  view->LoadURL("https://a.example/");
  view->LoadURL("file:///data/help/index.html");
  EXPECT_EQ(view->CurrentUrl(), "file:///data/help/index.html");
  // Moves the current address only; LoadedUrls keeps just the two addresses passed to LoadURL.
  view->Navigate("https://elsewhere.example/pay");  // the page moved by itself
  EXPECT_EQ(view->CurrentUrl(), "https://elsewhere.example/pay");
  EXPECT_EQ(view->LoadedUrls().size(), 2u) << "nothing asked of the view";
  EXPECT_TRUE(view->GetVisibility());
  EXPECT_EQ(view->TextZoom(), 100);
  EXPECT_EQ(view->GetMargins(), (WebViewObject::Margins{1, 2, 3, 4, false}));
  EXPECT_EQ(view->LoadedUrls(),
            (std::vector<std::string>{"https://a.example/", "file:///data/help/index.html"}));
  EXPECT_FALSE(view->CanGoBack());
  // History is what the test scripts: the two loads and the navigation above did not make
  // CanGoBack true.
  view->ScriptHistory(true, false);
  EXPECT_TRUE(view->CanGoBack());
  EXPECT_FALSE(view->CanGoForward());
}

// Runs twice: once destroying only the component and once the whole object, each from inside the
// view's own callback.
TEST(WebViewSdkTest, ACallbackMayDestroyTheViewThatCallsIt) {
  for (const bool wholeObject : {false, true}) {
    testing_support::FrameDriver driver;
    eng::SceneObject* object = eng::SceneObject::Create("Web");
    auto* view = object->AddComponent<WebViewObject>();
    // Tells whether the view is still alive without touching it; the raw pointer must not be used
    // once the callback has run.
    const eng::ObjPtr<WebViewObject> handle(view);
    std::string heard;
    WebViewObject::Callbacks callbacks;
    callbacks.onJSCall = [&, object, view](const std::string& message) {
      if (wholeObject) {
        eng::DestroyImmediate(object);
      } else {
        eng::DestroyImmediate(view);
      }
      // Written after the view is destroyed, so the message and the running callback must not live
      // in storage that goes away with the view.
      heard = message;
    };
    view->Init(std::move(callbacks), {});
    view->FireJSCall("cancel");
    EXPECT_EQ(heard, "cancel");
    EXPECT_FALSE(handle.IsAlive());
    // One more frame shows that the loop copes with the view having gone.
    driver.Tick();
  }
}

// The frame loop's libcurl client, counting the answers it has handed back: a verdict on
// what a view heard waits until every answer it was sent has arrived.
class CountingClient final : public eng::IHttpClient {
 public:
  // Member initialisers run before this body, so curl_ already exists when it is attached.
  CountingClient() { curl_->AttachToFrameLoop(); }
  std::shared_ptr<eng::HttpOperation> Send(eng::HttpRequest request,
                                           std::function<void(eng::HttpOperation&)> done) override {
    // The wrapper holds its own share of the counter and not a pointer to this client, so an
    // answer can be counted even after the client is gone.
    auto delivered = delivered_;
    return curl_->Send(std::move(request), [delivered, done](eng::HttpOperation& op) {
      // The view's handler runs before the count goes up, so once Delivered reaches n, the
      // callbacks that those n answers caused inside their handlers have already been made.
      if (done) done(op);
      ++*delivered;
    });
  }
  void Poll() override { curl_->Poll(); }
  int Delivered() const { return *delivered_; }

 private:
  std::shared_ptr<eng::CurlHttpClient> curl_ = std::make_shared<eng::CurlHttpClient>();
  std::shared_ptr<int> delivered_ = std::make_shared<int>(0);
};

// Gives views real pages to load: a loopback server with one good page, one that answers 410 and
// one that answers 410 late, a second server to redirect to, and a folder for page files.
class WebViewPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Page loading and the client are static settings shared by all views; the reset in TearDown
    // clears them while the client and servers still exist.
    WebViewObject::LoadPages(true);
    WebViewObject::SetHttpClient(client_);
    server_.Handle("GET", "/pay/start", [](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.content_type = "text/html";
      reply.body = "<html><body>Pay</body></html>";
      return reply;
    });
    server_.Handle("GET", "/pay/gone", [](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.status = 410;
      return reply;
    });
    // Answers after the page asked for next has answered.
    server_.Handle("GET", "/pay/gone-late", [](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.status = 410;
      // The wait of 300 ms keeps this answer behind that of /pay/start, even though it is asked
      // for first.
      reply.delay_ms = 300;
      return reply;
    });
  }
  void TearDown() override { rt::StaticReset::ResetAll(); }
  // A view loading url, heard until it has answered one way or another.
  std::vector<std::string> Load(const std::string& url) {
    // A new view for each load, so the returned lines belong to this address alone.
    auto* view = eng::SceneObject::Create("Web")->AddComponent<WebViewObject>();
    Heard heard;
    view->Init(heard.Callbacks(), {});
    view->LoadURL(url);
    // Checked before any tick: callbacks have to come on a later frame, not while the caller is
    // still inside LoadURL.
    EXPECT_TRUE(heard.lines.empty()) << "answered inside LoadURL";
    EXPECT_TRUE(TickUntil([&] { return Answered(heard); })) << url;
    // The extra frames also give a scripted js line, which follows loaded, time to arrive.
    for (int i = 0; i < 3; ++i) driver_.Tick();  // nothing more comes
    return heard.lines;
  }
  // Loaded, error or http ends a load; started does not, since loaded is still to come after it.
  // Calling rfind with position 0 tests for a prefix.
  static bool Answered(const Heard& heard) {
    for (const std::string& line : heard.lines)
      if (line.rfind("loaded:", 0) == 0 || line.rfind("error:", 0) == 0 ||
          line.rfind("http:", 0) == 0)
        return true;
    return false;
  }
  bool TickUntil(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(condition, 30.0);
  }

  testing_support::FrameDriver driver_;
  testing_support::LoopbackHttpServer server_;
  testing_support::LoopbackHttpServer elsewhere_;
  // Closed before the servers, so that no kept-alive connection holds their close up.
  std::shared_ptr<CountingClient> client_ = std::make_shared<CountingClient>();
  testing_support::TempDataFolder dir_;
};

TEST_F(WebViewPagesTest, EachPageAnswersAsANativeViewWouldAndTheScriptedMessageFollowsTheLoad) {
  const std::string start = server_.BaseUrl() + "/pay/start";
  // Without scripting, a page loads and says nothing more.
  EXPECT_EQ(Load(start), (std::vector<std::string>{"started:" + start, "loaded:" + start}));
  // Scripted before a page that fails: the 410 does not use the message up, the next good load
  // posts it, and the one after that has none left.
  WebViewObject::ScriptPageMessage("success");
  EXPECT_EQ(Load(server_.BaseUrl() + "/pay/gone"), (std::vector<std::string>{"http:410"}))
      << "a page that did not load posts nothing";
  EXPECT_EQ(Load(start),
            (std::vector<std::string>{"started:" + start, "loaded:" + start, "js:success"}));
  EXPECT_EQ(Load(start), (std::vector<std::string>{"started:" + start, "loaded:" + start}))
      << "each scripted message is posted once";

  const std::vector<std::string> refused = Load("http://pay.example.test/start");
  // Stops the test on an empty list, which must not be indexed below.
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].rfind("error:", 0), 0u) << "plain http off this device is not fetched";
  std::string closedUrl;
  {
    // This server lives only for the block. Its address is copied out and then it closes, which
    // leaves an address where nothing answers.
    testing_support::LoopbackHttpServer closed;
    closedUrl = closed.BaseUrl() + "/pay/start";
  }
  const std::vector<std::string> unreachable = Load(closedUrl);
  ASSERT_EQ(unreachable.size(), 1u);
  EXPECT_EQ(unreachable[0].rfind("error:", 0), 0u) << unreachable[0];

  const std::filesystem::path page = dir_.Path() / "help" / "index.html";
  std::filesystem::create_directories(page.parent_path());
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // page is loaded.
  std::ofstream(page) << "<html></html>";
  const std::string file = "file://" + page.string();
  EXPECT_EQ(Load(file), (std::vector<std::string>{"started:" + file, "loaded:" + file}));
  EXPECT_EQ(Load(file + ".missing"),
            (std::vector<std::string>{"error:The page file is not there"}));
}

TEST_F(WebViewPagesTest, OnlyTheNewestLoadIsHeardAndAViewGoneMeanwhileHearsNothing) {
  const std::string start = server_.BaseUrl() + "/pay/start";
  auto* view = eng::SceneObject::Create("Web")->AddComponent<WebViewObject>();
  Heard heard;
  view->Init(heard.Callbacks(), {});
  // The stale page answers last, after the newest one has been heard; the verdict waits for
  // both answers to have arrived.
  view->LoadURL(server_.BaseUrl() + "/pay/gone-late");
  view->LoadURL(start);
  // Waits for both answers and not for the lines: the newest page is heard first, and a check at
  // that point would pass before the stale 410 had its chance to be reported.
  ASSERT_TRUE(TickUntil([&] { return client_->Delivered() == 2; }));
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"started:" + start, "loaded:" + start}));

  // Destroyed while its page is on the way, or by its own callbacks between the answers.
  eng::SceneObject* gone = eng::SceneObject::Create("Gone");
  auto* early = gone->AddComponent<WebViewObject>();
  Heard unheard;
  early->Init(unheard.Callbacks(), {});
  early->LoadURL(start);
  // No frame has been ticked since LoadURL, so the answer comes back for a view that no longer
  // exists; the client still counts it as the third.
  eng::DestroyImmediate(gone);
  ASSERT_TRUE(TickUntil([&] { return client_->Delivered() == 3; }));
  for (const char* destroyAt : {"started", "loaded"}) {
    // Makes a js line due after loaded, so that there is something left to call wrongly even when
    // the view is destroyed at loaded.
    WebViewObject::ScriptPageMessage("success");
    eng::SceneObject* object = eng::SceneObject::Create("Web");
    auto* doomed = object->AddComponent<WebViewObject>();
    std::vector<std::string> lines;
    // Builds a callback that notes its name and destroys the object when that name is the chosen
    // one. The object and name are copied, as name is a parameter that ends with this call.
    auto destroyIf = [&, object](const char* name) {
      return [&, object, name](const std::string&) {
        lines.push_back(name);
        if (std::string(name) == destroyAt) eng::DestroyImmediate(object);
      };
    };
    // In the same field order as in Heard: js, error, http, loaded, started, hooked.
    doomed->Init({destroyIf("js"), destroyIf("error"), destroyIf("http"), destroyIf("loaded"),
                  destroyIf("started"), destroyIf("hooked")},
                 {});
    // The count runs on from the loads above, so each round waits for one more: from 3 to 4, then
    // from 4 to 5.
    const int before = client_->Delivered();
    doomed->LoadURL(start);
    ASSERT_TRUE(TickUntil([&] { return client_->Delivered() == before + 1; }));
    // Leaves room for a late callback, which would add a line and so change the last one.
    for (int i = 0; i < 5; ++i) driver_.Tick();
    // Destroyed at started, the list is just started; destroyed at loaded, it is started and then
    // loaded, with no js after it.
    EXPECT_EQ(lines.back(), destroyAt) << "nothing is called on a destroyed view";
  }
  // Every answer has arrived, the one for the view destroyed on its way too.
  EXPECT_EQ(client_->Delivered(), 5);
  EXPECT_TRUE(unheard.lines.empty());
}

// A page that redirects elsewhere is shown, and reported, at the address it ended on: what
// judges the page by its address judges the page that speaks.
TEST_F(WebViewPagesTest, APageThatRedirectsIsShownAtTheAddressItEndedOn) {
  // On a second server, so the final address differs from the requested one in more than its path.
  const std::string landed = elsewhere_.BaseUrl() + "/other";
  elsewhere_.Handle("GET", "/other", [](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.content_type = "text/html";
    reply.body = "<html></html>";
    return reply;
  });
  server_.Handle("GET", "/pay/away", [landed](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.status = 302;
    reply.headers = {{"Location", landed}};
    return reply;
  });
  auto* view = eng::SceneObject::Create("Web")->AddComponent<WebViewObject>();
  Heard heard;
  view->Init(heard.Callbacks(), {});
  view->LoadURL(server_.BaseUrl() + "/pay/away");
  // The redirect is followed within one request, so the two servers' replies count as a single
  // answer.
  ASSERT_TRUE(TickUntil([&] { return client_->Delivered() == 1; }));
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"started:" + landed, "loaded:" + landed}));
  // The two records part here: the current address is where the page landed, while LoadedUrls
  // keeps what was asked for.
  EXPECT_EQ(view->CurrentUrl(), landed);
  EXPECT_EQ(view->LoadedUrls(), std::vector<std::string>{server_.BaseUrl() + "/pay/away"});
}

TEST(UriBuilderTest, TheQueryPartIsReplacedAndTheRestKept) {
  struct Case {
    const char* uri;
    const char* query;
    // No value means that the address was refused: one without a scheme, an empty one, or a scheme
    // with nothing after it.
    std::optional<std::string> built;
  };
  const Case cases[] = {
      {"https://pay.example.com/start", "a=1&b=2", "https://pay.example.com/start?a=1&b=2"},
      {"https://pay.example.com/start?old=1", "", "https://pay.example.com/start"},
      {"https://pay.example.com/start?old=1#top", "a=1", "https://pay.example.com/start?a=1#top"},
      {"https://pay.example.com", "a=1", "https://pay.example.com/?a=1"},
      {"https://pay.example.com?x=1", "", "https://pay.example.com/"},
      {"mailto:help@example.com?subject=x", "", "mailto:help@example.com"},
      {"pay/start?x=1", "a=1", std::nullopt},
      {"", "a=1", std::nullopt},
      {"https:", "a=1", std::nullopt},
  };
  // For "/start?old=1#top" with "a=1", the old query goes and the fragment stays:
  // "/start?a=1#top". An empty query removes the question mark too. A bare host gains a "/" path,
  // while a mailto address does not.
  for (const Case& c : cases) EXPECT_EQ(UriBuilder::WithQuery(c.uri, c.query), c.built) << c.uri;
}

}  // namespace web_view_sdk_test
