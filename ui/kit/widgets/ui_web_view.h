// A web page inside a rectangle of the UI. The page is drawn by the platform's web view (a
// layer over the whole screen, engine/sdk/web_view_sdk.h) made on this component's object;
// the component keeps its margins matched to the rectangle's screen area, loads a remote
// https page or a page shipped in the application's package (copied out to the persistent
// data folder first), relays the web view's six callbacks as events and offers reload and
// back and forward navigation. Disabling the component destroys the web view.
//
//   webView->EventOnLoaded().AddListener(rt::Bind(this, &MyPopup::OnLoaded));
//   webView->Create("https://pay.example.com/start?a=1");
//   webView->Create("help/index.html");   // the packaged help/index.{jpg,js,html}
//
// Only https addresses are loaded from the web; any other address with a scheme is refused
// and logged. A packaged page name must be a relative path inside the package (no "..", no
// leading "/").
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/sdk/web_view_sdk.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui_event.h"

namespace eng {
class LayoutRect;
}  // namespace eng

namespace Corvel::UI::Component {

class UIWebView : public eng::Cloneable<UIWebView, eng::Behaviour> {
 public:
  enum class DarkMode : int32_t { FollowSystemSetting = 0, ForceDarkOff = 1, ForceDarkOn = 2 };
  enum class ContentMode : int32_t { Recommended = 0, Mobile = 1, Desktop = 2 };
  using StringEvent = eng::UIEvent<std::string>;

  // Set on the template.
  bool _transparent = false;
  bool _zoom = false;
  std::string _userAgent;
  DarkMode _darkMode = DarkMode::FollowSystemSetting;
  ContentMode _contentMode = ContentMode::Recommended;

  StringEvent& EventOnJSCall() { return _onJSCall; }
  StringEvent& EventOnError() { return _onError; }
  StringEvent& EventOnHttpError() { return _onHttpError; }
  StringEvent& EventOnStarted() { return _onStarted; }
  StringEvent& EventOnHooked() { return _onHooked; }
  StringEvent& EventOnLoaded() { return _onLoaded; }

  // Same as Init.
  void Create(const std::string& url) { Init(url); }
  // Replaces any web view by a new one (visible, text zoom 100 %) and starts loading the url.
  void Init(const std::string& url);
  void Reload();
  // Navigates and answers true when the web view exists and its history allows it.
  bool GoBack();
  bool GoForward();
  bool IsWebViewActive() const { return static_cast<bool>(_webViewObject); }
  // Destroys the web view (nothing when there is none).
  void Destroy();
  // The web view now shown, or null.
  eng::sdk::WebViewObject* WebView() const { return _webViewObject.Get(); }

  // The url with every space written as "%20".
  static std::string ToEncodedBlank(const std::string& url);
  // Whether the web view may load the address from the web: an https address (plain http only to
  // the loopback host) whose host every reader agrees on (no user-info, backslash or encoded
  // host; eng::ReadLink).
  static bool IsLoadableRemoteUrl(const std::string& url);
  // Whether the name can be a page of the package: relative, without ".." segments or "\".
  static bool IsPackagedPageName(const std::string& url);

 protected:
  void Update() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::task::Task<void> LoadUrl(std::string url);
  void UpdateMargins();
  eng::LayoutRect* OwnRect();
  void Relay(const char* name, StringEvent UIWebView::*event, const std::string& message);

  StringEvent _onJSCall, _onError, _onHttpError, _onStarted, _onHooked, _onLoaded;
  eng::ObjPtr<eng::sdk::WebViewObject> _webViewObject;
  // The loading of the current page; stopped with its web view, so an earlier page never
  // lands in a newer view.
  std::shared_ptr<eng::task::Routine> _loading;
  eng::ObjPtr<eng::LayoutRect> _rectTransform;
  bool _isTransformChanged = false;
  eng::Vector2 _lastSize;
};

}  // namespace Corvel::UI::Component
