// The web view stand-in (what the application asked of it, the page's six callbacks, a
// callback that destroys the view) and the address builder's query replacement.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/sdk/uri_builder.h"
#include "engine/sdk/web_view_sdk.h"
#include "testing/frame_driver.h"

namespace web_view_sdk_test {

using eng::sdk::UriBuilder;
using eng::sdk::WebViewObject;

struct Heard {
  std::vector<std::string> lines;
  WebViewObject::Callbacks Callbacks() {
    auto say = [this](const char* name) {
      return [this, name](const std::string& m) { lines.push_back(std::string(name) + ":" + m); };
    };
    return {say("js"), say("error"), say("http"), say("loaded"), say("started"), say("hooked")};
  }
};

TEST(WebViewSdkTest, EachCallbackCarriesItsMessageAndTheViewKeepsWhatItWasAsked) {
  testing_support::FrameDriver driver;
  auto* view = eng::SceneObject::Create("Web")->AddComponent<WebViewObject>();
  Heard heard;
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
  view->Navigate("https://elsewhere.example/pay");  // the page moved by itself
  EXPECT_EQ(view->CurrentUrl(), "https://elsewhere.example/pay");
  EXPECT_EQ(view->LoadedUrls().size(), 2u) << "nothing asked of the view";
  EXPECT_TRUE(view->GetVisibility());
  EXPECT_EQ(view->TextZoom(), 100);
  EXPECT_EQ(view->GetMargins(), (WebViewObject::Margins{1, 2, 3, 4, false}));
  EXPECT_EQ(view->LoadedUrls(),
            (std::vector<std::string>{"https://a.example/", "file:///data/help/index.html"}));
  EXPECT_FALSE(view->CanGoBack());
  view->ScriptHistory(true, false);
  EXPECT_TRUE(view->CanGoBack());
  EXPECT_FALSE(view->CanGoForward());
}

TEST(WebViewSdkTest, ACallbackMayDestroyTheViewThatCallsIt) {
  for (const bool wholeObject : {false, true}) {
    testing_support::FrameDriver driver;
    eng::SceneObject* object = eng::SceneObject::Create("Web");
    auto* view = object->AddComponent<WebViewObject>();
    const eng::ObjPtr<WebViewObject> handle(view);
    std::string heard;
    WebViewObject::Callbacks callbacks;
    callbacks.onJSCall = [&, object, view](const std::string& message) {
      if (wholeObject) {
        eng::DestroyImmediate(object);
      } else {
        eng::DestroyImmediate(view);
      }
      heard = message;
    };
    view->Init(std::move(callbacks), {});
    view->FireJSCall("cancel");
    EXPECT_EQ(heard, "cancel");
    EXPECT_FALSE(handle.IsAlive());
    driver.Tick();
  }
}

TEST(UriBuilderTest, TheQueryPartIsReplacedAndTheRestKept) {
  struct Case {
    const char* uri;
    const char* query;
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
  for (const Case& c : cases) EXPECT_EQ(UriBuilder::WithQuery(c.uri, c.query), c.built) << c.uri;
}

}  // namespace web_view_sdk_test
