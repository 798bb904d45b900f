// The web view component and the web view popup: what is loaded (remote https pages with
// encoded blanks, packaged pages copied out first, refused addresses), the margins following
// the rectangle, navigation, the six callbacks relayed as events, owners destroyed from inside
// a callback, and the popup's address, callbacks and unsubscription.
#include "ui/kit/widgets/ui_web_view.h"
#include "engine/net/net_activity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "testing/servers/loopback_http_server.h"
#include "ui/kit/popups/view_ui_common_web.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace ui_web_view_test {

using Corvel::UI::Component::UIWebView;
using UI::Popup::View_UI_Common_Web;
using WebViewObject = eng::sdk::WebViewObject;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class UIWebViewTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    UI::Popup::Setting_Web_View::Register();
    Settings<UI::Popup::Setting_Web_View>(R"({"_webViewGuid": "g-web"})");
    Template("g-web", "View_UI_Common_Web", [] {
      eng::SceneObject* root = eng::SceneObject::Create("View_UI_Common_Web");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<View_UI_Common_Web>();
      eng::SceneObject* web = eng::SceneObject::Create("Web", root);
      web->AddComponent<eng::LayoutRect>();
      popup->_webView = web->AddComponent<UIWebView>();
      web->SetActive(false);
      return root;
    });
    Start();
  }

  // A web view rectangle on the base layer's canvas, placed from its bottom-left corner.
  UIWebView* MakeView(eng::Vector2 bottomLeft, eng::Vector2 size) {
    eng::Canvas* canvas = UIManager::Instance()->GetCanvas(eUILayer::BASE);
    eng::SceneObject* object = eng::SceneObject::Create("Web", canvas->GetSceneObject());
    rect_ = object->AddComponent<eng::LayoutRect>();
    rect_->SetAnchorMin({0, 0});
    rect_->SetAnchorMax({0, 0});
    rect_->SetPivot({0, 0});
    rect_->SetSizeDelta(size);
    rect_->SetAnchoredPosition(bottomLeft);
    return object->AddComponent<UIWebView>();
  }

  void WritePackaged(const std::string& name, const std::string& text) {
    fs::create_directories((PackageFolder() / name).parent_path());
    std::ofstream((PackageFolder() / name).string(), std::ios::binary) << text;
  }

  // Ticks until the condition holds (web requests need real time), at most 30 s.
  bool TickUntil(const std::function<bool()>& condition) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      driver_.Tick();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  eng::LayoutRect* rect_ = nullptr;
  eng::LogCapture log_;
};

TEST_F(UIWebViewTest, ARemoteHttpsAddressLoadsWithItsBlanksEncodedAndOtherSchemesAreRefused) {
  struct Case {
    std::string url;
    std::vector<std::string> loaded;
  };
  const std::vector<Case> cases = {
      {"https://pay.example.com/pay now?item=a b",
       {"https://pay.example.com/pay%20now?item=a%20b"}},
      {"HTTPS://pay.example.com/", {"HTTPS://pay.example.com/"}},
      {"http://pay.example.com/", {}},
      {"http://127.0.0.1:8080/pay", {"http://127.0.0.1:8080/pay"}},
      {"http://127.0.0.1.example.com/pay", {}},
      {"https://pay.example.com\\@evil.example/", {}},
      {"https://ada:s3cr3t@pay.example.com/", {}},
      {"httpx://pay.example.com/", {}},
      {"javascript:alert(1)", {}},
      {"file:///etc/passwd", {}},
      {"../secret/index.html", {}},
      {"/etc/index.html", {}},
  };
  UIWebView* view = MakeView({0, 0}, {100, 100});
  view->_transparent = true;
  view->_userAgent = "Corvel";
  view->_darkMode = UIWebView::DarkMode::ForceDarkOn;
  view->_contentMode = UIWebView::ContentMode::Desktop;
  for (const Case& c : cases) {
    view->Init(c.url);
    driver_.Tick(2);
    ASSERT_TRUE(view->IsWebViewActive()) << c.url;
    EXPECT_EQ(view->WebView()->LoadedUrls(), c.loaded) << c.url;
  }
  const WebViewObject* web = view->WebView();
  EXPECT_TRUE(web->GetVisibility());
  EXPECT_EQ(web->TextZoom(), 100);
  EXPECT_TRUE(web->GetOptions().transparent);
  EXPECT_FALSE(web->GetOptions().zoom);
  EXPECT_EQ(web->GetOptions().userAgent, "Corvel");
  EXPECT_EQ(web->GetOptions().androidForceDarkMode, 2);
  EXPECT_EQ(web->GetOptions().wkContentMode, 2);
  EXPECT_TRUE(web->GetOptions().enableWKWebView);
  EXPECT_TRUE(web->GetOptions().wkAllowsLinkPreview);
  EXPECT_FALSE(web->GetOptions().separated);
  EXPECT_EQ(view->GetSceneObject()->GetComponents<WebViewObject>().size(), 1u)
      << "a new Init replaces the view";
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Warning, "not https : http://pay.example.com"));
  EXPECT_FALSE(log_.Contains(eng::LogLevel::Warning, "s3cr3t"));
}

TEST_F(UIWebViewTest, APackagedPageIsCopiedOutAndOpenedFromTheCopy) {
  WritePackaged("help/index.jpg", "jpg");
  WritePackaged("help/index.js", "js");
  WritePackaged("help/index.html", "<html>help</html>");
  fs::create_directories(DataFolder() / "help");
  std::ofstream((DataFolder() / "help/index.html").string()) << "an older copy that is much longer";
  UIWebView* view = MakeView({0, 0}, {100, 100});
  view->Init("help/index.html");
  ASSERT_TRUE(TickUntil([&] { return !view->WebView()->LoadedUrls().empty(); }));
  const std::string copy = (DataFolder() / "help/index.html").generic_string();
  EXPECT_EQ(view->WebView()->LoadedUrls(), std::vector<std::string>{"file://" + copy});
  EXPECT_EQ(ReadText(DataFolder() / "help/index.jpg"), "jpg");
  EXPECT_EQ(ReadText(DataFolder() / "help/index.js"), "js");
  EXPECT_EQ(ReadText(DataFolder() / "help/index.html"), "<html>help</html>");
}

TEST_F(UIWebViewTest, AnAddressedPackageIsFetchedInOrderAndAFailedFetchOpensNothing) {
  testing_support::LoopbackHttpServer package;
  std::map<std::string, std::string> files = {{"/pkg/my help/index.jpg", "jpg"},
                                              {"/pkg/my help/index.js", "js"},
                                              {"/pkg/my help/index.html", "page"}};
  for (const auto& [path, body] : files) {
    package.Handle("GET", path, [body](const testing_support::HttpServerRequest&) {
      testing_support::HttpServerReply reply;
      reply.body = body;
      return reply;
    });
  }
  eng::RunConfig config;
  config.data_folder = DataFolder().string();
  config.content_folder = package.BaseUrl() + "/pkg";
  eng::Application::Configure(config);
  UIWebView* view = MakeView({0, 0}, {100, 100});
  view->Init("my help/index.html");
  ASSERT_TRUE(TickUntil([&] { return !view->WebView()->LoadedUrls().empty(); }));
  std::vector<std::string> asked;
  for (const auto& request : package.Requests()) asked.push_back(request.path);
  EXPECT_EQ(asked, (std::vector<std::string>{"/pkg/my help/index.jpg", "/pkg/my help/index.js",
                                             "/pkg/my help/index.html"}));
  EXPECT_EQ(view->WebView()->LoadedUrls(),
            std::vector<std::string>{"file://" +
                                     (DataFolder() / "my%20help/index.html").generic_string()});
  EXPECT_EQ(ReadText(DataFolder() / "my help/index.html"), "page");

  // A page whose script is missing: logged with its source, nothing opened.
  view->Init("other/index.html");
  const std::string source = package.BaseUrl() + "/pkg/other/index.jpg";
  ASSERT_TRUE(TickUntil([&] {
    return log_.Contains(eng::LogLevel::Error, "An error has occured when trying to access ");
  }));
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Error,
                            "An error has occured when trying to access " + source + ": "));
  driver_.Tick(3);
  EXPECT_TRUE(view->WebView()->LoadedUrls().empty());
}

TEST_F(UIWebViewTest, ALoadCutShortByANewPageOrTheViewsEndOpensNothingOfIt) {
  testing_support::LoopbackHttpServer package;
  for (const char* name : {"index.jpg", "index.js", "index.html"}) {
    package.Handle("GET", std::string("/pkg/slow/") + name,
                   [name](const testing_support::HttpServerRequest&) {
                     testing_support::HttpServerReply reply;
                     reply.body = name;
                     reply.delay_ms = std::string(name) == "index.jpg" ? 300 : 0;
                     return reply;
                   });
  }
  eng::RunConfig config;
  config.data_folder = DataFolder().string();
  config.content_folder = package.BaseUrl() + "/pkg";
  eng::Application::Configure(config);
  struct Case {
    const char* name;
    std::function<void(UIWebView*)> act;
    std::vector<std::string> loaded;
  };
  const std::vector<Case> cases = {
      {"a new page",
       [](UIWebView* v) { v->Init("https://pay.example.com/next"); },
       {"https://pay.example.com/next"}},
      {"disabled", [](UIWebView* v) { v->SetEnabled(false); }, {}},
      {"destroyed", [](UIWebView* v) { eng::DestroyImmediate(v->GetSceneObject()); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIWebView* view = MakeView({0, 0}, {100, 100});
    const eng::ObjPtr<UIWebView> handle(view);
    view->Init("slow/index.html");
    driver_.Tick();
    c.act(view);
    // The slow piece's transfer ends, and whatever a load not cut would fetch next with it.
    EXPECT_TRUE(
        driver_.TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }, 10, 30.0));
    if (handle && handle->WebView()) {
      EXPECT_EQ(handle->WebView()->LoadedUrls(), c.loaded);
    } else {
      EXPECT_TRUE(c.loaded.empty());
    }
    EXPECT_FALSE(fs::exists(DataFolder() / "slow/index.js"))
        << "the cut load copied no further file";
  }
}

TEST_F(UIWebViewTest, TheMarginsFollowTheRectangleOnTheScreen) {
  UIWebView* view = MakeView({100, 200}, {600, 800});
  driver_.Tick();
  view->Init("https://pay.example.com/");
  driver_.Tick();
  // 1080 x 1920 screen: left = 100, top = 1920 - 1000, right = 1080 - 700, bottom = 200.
  EXPECT_EQ(view->WebView()->GetMargins(), (WebViewObject::Margins{100, 920, 380, 200, false}));
  rect_->SetAnchoredPosition({150.7f, 250.2f});
  driver_.Tick();
  EXPECT_EQ(view->WebView()->GetMargins(), (WebViewObject::Margins{150, 869, 329, 250, false}));
  rect_->SetSizeDelta({500, 800});
  driver_.Tick();
  EXPECT_EQ(view->WebView()->GetMargins().right, 429);
  const int updates = view->WebView()->MarginUpdates();
  driver_.Tick(3);
  EXPECT_EQ(view->WebView()->MarginUpdates(), updates) << "unchanged rectangle, margins left alone";
}

TEST_F(UIWebViewTest, NavigationNeedsAViewAndItsHistoryAndDisablingRemovesTheView) {
  UIWebView* view = MakeView({0, 0}, {100, 100});
  EXPECT_FALSE(view->GoBack());
  EXPECT_FALSE(view->GoForward());
  view->Reload();
  view->Destroy();
  view->Init("https://pay.example.com/");
  EXPECT_FALSE(view->GoBack()) << "the first page";
  EXPECT_EQ(view->WebView()->Backs(), 0);
  view->WebView()->ScriptHistory(true, true);
  EXPECT_TRUE(view->GoBack());
  EXPECT_TRUE(view->GoForward());
  view->Reload();
  EXPECT_EQ(view->WebView()->Backs(), 1);
  EXPECT_EQ(view->WebView()->Forwards(), 1);
  EXPECT_EQ(view->WebView()->Reloads(), 1);
  const eng::ObjPtr<WebViewObject> web(view->WebView());
  view->SetEnabled(false);
  EXPECT_FALSE(view->IsWebViewActive());
  EXPECT_FALSE(web.IsAlive());
  view->SetEnabled(true);
  EXPECT_FALSE(view->IsWebViewActive()) << "a re-enabled view needs a new Init";
}

TEST_F(UIWebViewTest, EachCallbackIsLoggedAndRaisedAsItsEvent) {
  using Fire = void (WebViewObject::*)(const std::string&);
  struct Case {
    const char* name;
    Fire fire;
    UIWebView::StringEvent& (UIWebView::*event)();
  };
  const Case cases[] = {
      {"OnJSCall", &WebViewObject::FireJSCall, &UIWebView::EventOnJSCall},
      {"OnError", &WebViewObject::FireError, &UIWebView::EventOnError},
      {"OnHttpError", &WebViewObject::FireHttpError, &UIWebView::EventOnHttpError},
      {"OnLoaded", &WebViewObject::FireLoaded, &UIWebView::EventOnLoaded},
      {"OnStarted", &WebViewObject::FireStarted, &UIWebView::EventOnStarted},
      {"OnHooked", &WebViewObject::FireHooked, &UIWebView::EventOnHooked},
  };
  UIWebView* view = MakeView({0, 0}, {100, 100});
  std::vector<std::string> heard;
  for (const Case& c : cases) {
    (view->*c.event)().AddListener(rt::Delegate<void(std::string)>(
        [&heard, name = c.name](std::string m) { heard.push_back(std::string(name) + "=" + m); }));
  }
  view->Init("https://pay.example.com/");
  // What the payment page posts and the addresses it passes hold card numbers and tokens.
  const std::string posted = R"({"card":"4111111111111111","cvv":"123"})";
  const std::string address = "https://pay.example.com/done?token=tok-4111111111111111";
  for (const Case& c : cases) {
    const bool addressed = std::string(c.name) == "OnLoaded" || std::string(c.name) == "OnStarted";
    (view->WebView()->*c.fire)(addressed ? address : posted);
  }
  ASSERT_EQ(heard.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const bool addressed = i == 3 || i == 4;
    EXPECT_EQ(heard[i], std::string(cases[i].name) + "=" + (addressed ? address : posted))
        << "the listeners hear the message whole";
    EXPECT_TRUE(log_.Contains(
        eng::LogLevel::Info,
        std::string("[UIWebView] ") + cases[i].name + " : " +
            (addressed ? std::string("https://pay.example.com")
                       : "a message of " + std::to_string(posted.size()) + " bytes")));
  }
  for (const eng::LogEntry& entry : log_.Entries())
    EXPECT_EQ(entry.message.find("4111"), std::string::npos)
        << "reached the log: " << entry.message;
}

TEST_F(UIWebViewTest, AListenerMayDestroyOrReplaceTheViewFromInsideItsCallback) {
  struct Case {
    const char* name;
    std::function<void(UIWebView*)> act;
  };
  const std::vector<Case> cases = {
      {"destroys the component", [](UIWebView* v) { eng::DestroyImmediate(v); }},
      {"destroys the object", [](UIWebView* v) { eng::DestroyImmediate(v->GetSceneObject()); }},
      {"destroys the web view", [](UIWebView* v) { v->Destroy(); }},
      {"loads anew", [](UIWebView* v) { v->Init("https://pay.example.com/again"); }},
      {"disables the component", [](UIWebView* v) { v->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIWebView* view = MakeView({0, 0}, {100, 100});
    int heard = 0;
    view->EventOnJSCall().AddListener(rt::Delegate<void(std::string)>([&, view](std::string) {
      ++heard;
      c.act(view);
    }));
    view->Init("https://pay.example.com/");
    view->WebView()->FireJSCall("cancel");
    EXPECT_EQ(heard, 1);
    driver_.Tick(2);
  }
}

class WebViewPopupTest : public UIWebViewTest {
 protected:
  static View_UI_Common_Web* Shown() {
    return UIManager::Instance()->GetUIBase<View_UI_Common_Web>(eUILayer::BASE);
  }
};

TEST_F(WebViewPopupTest, TheAddressTakesTheQueryInTheDictionarysOrder) {
  struct Case {
    std::string url;
    std::map<std::string, std::string> query;
    std::string loaded;
  };
  const std::vector<Case> cases = {
      {"https://pay.example.com/start?old=1", {}, "https://pay.example.com/start"},
      {"https://pay.example.com/start",
       {{"b", "2"}, {"a", "1"}},
       "https://pay.example.com/start?a=1&b=2"},
  };
  ASSERT_NE(UI::Popup::Setting_Web_View::Instance(), nullptr);
  EXPECT_EQ(UI::Popup::Setting_Web_View::Instance()->_webViewGuid, "g-web");
  for (const Case& c : cases) {
    View_UI_Common_Web* popup = View_UI_Common_Web::Open(c.url, c.query, {}, {});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(), popup);
    EXPECT_EQ(popup->Uri(), c.loaded);
    driver_.Tick(2);
    ASSERT_NE(popup->_webView->WebView(), nullptr);
    EXPECT_EQ(popup->_webView->WebView()->LoadedUrls(), std::vector<std::string>{c.loaded});
    UIManager::Instance()->Remove(popup, true);
    driver_.Tick(2);
  }
}

TEST_F(WebViewPopupTest, MessagesReachTheCallbacksWhileOpenAndAreIgnoredWithoutThem) {
  std::vector<std::string> loaded, calls;
  View_UI_Common_Web* popup = View_UI_Common_Web::Open(
      "https://pay.example.com/start", {}, [&](const std::string& m) { loaded.push_back(m); },
      [&](const std::string& m) { calls.push_back(m); });
  ASSERT_NE(popup, nullptr);
  WebViewObject* web = popup->_webView->WebView();
  web->FireLoaded("https://pay.example.com/start");
  web->FireJSCall("success");
  web->FireJSCall("cancel");
  web->FireError("ignored by the popup");
  EXPECT_EQ(loaded, std::vector<std::string>{"https://pay.example.com/start"});
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "cancel"}));
  // After the exit nothing reaches the callbacks.
  popup->OnExit();
  web->FireJSCall("late");
  EXPECT_EQ(calls.size(), 2u);
  UIManager::Instance()->Remove(popup, true);
  driver_.Tick(2);

  View_UI_Common_Web* bare = View_UI_Common_Web::Open("https://pay.example.com/start", {}, {}, {});
  ASSERT_NE(bare, nullptr);
  bare->_webView->WebView()->FireLoaded("x");
  bare->_webView->WebView()->FireJSCall("y");
  EXPECT_EQ(Shown(), bare);
}

TEST_F(WebViewPopupTest, ACallbackMayCloseOrDestroyThePopup) {
  struct Case {
    const char* name;
    std::function<void(View_UI_Common_Web*)> act;
  };
  const std::vector<Case> cases = {
      {"closes it", [](View_UI_Common_Web* p) { p->Remove(); }},
      {"removes it at once", [](View_UI_Common_Web* p) { UIManager::Instance()->Remove(p, true); }},
      {"destroys its object",
       [](View_UI_Common_Web* p) { eng::DestroyImmediate(p->GetSceneObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View_UI_Common_Web* popup = nullptr;
    int heard = 0;
    popup =
        View_UI_Common_Web::Open("https://pay.example.com/start", {}, {}, [&](const std::string&) {
          ++heard;
          c.act(popup);
        });
    ASSERT_NE(popup, nullptr);
    popup->_webView->WebView()->FireJSCall("success");
    EXPECT_EQ(heard, 1);
    driver_.Tick(3);
    EXPECT_EQ(Shown(), nullptr);
  }
}

}  // namespace ui_web_view_test
