// The native web view's stand-in: a component that the platform's web view would be. It keeps
// what the application asked of it (its options, visibility, text zoom, pixel margins and every
// address it was told to load, newest last) and lets tests play the page's side: each of the
// six callbacks is fired with a message, and whether the history allows going back or forward
// is scripted. Nothing is drawn.
//
// Pages are fetched only once LoadPages(true) is set (a headless run does; unit tests play the
// page themselves): each address loaded is then fetched for real, https (plain http only to
// loopback) or a file:// page on disk, and answers as a native view would: "started" and then
// "loaded" with the address the page ended on (after the redirects the fetch followed, which
// is then the current address), "http error" with the status of an answer of 400 or more,
// "error" with the reason when nothing arrived. No page script runs here: what a page's script
// would post once it has loaded (the player's doing on the page) is scripted with ScriptPageMessage
// and posted as a script call after the next page that loads.
//
//   auto* view = object->AddComponent<eng::sdk::WebViewObject>();
//   view->Init(callbacks, options);
//   view->LoadURL("https://pay.example.com/start");
//   view->FireLoaded("https://pay.example.com/start");   // test side
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace eng {
class IHttpClient;
}

namespace eng::sdk {

class WebViewObject : public Cloneable<WebViewObject, Component> {
 public:
  using Callback = std::function<void(const std::string&)>;
  struct Callbacks {
    Callback onJSCall, onError, onHttpError, onLoaded, onStarted, onHooked;
  };
  struct Options {
    bool transparent = false;
    bool zoom = true;
    std::string userAgent;
    int32_t androidForceDarkMode = 0;
    bool enableWKWebView = true;
    int32_t wkContentMode = 0;
    bool wkAllowsLinkPreview = true;
    bool separated = false;
  };
  struct Margins {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool relative = false;
    friend bool operator==(const Margins&, const Margins&) = default;
  };

  // The largest page fetched; a longer answer is an error.
  static constexpr uint64_t MaxPageBytes = 4ull * 1024 * 1024;
  // Whether addresses loaded are fetched (off at start and after a static reset).
  static void LoadPages(bool load);
  // The client pages go through; null returns to the default (a libcurl client on the frame
  // loop, made at first use).
  static void SetHttpClient(std::shared_ptr<IHttpClient> client);
  // The page's script posts message once the next page has loaded (each message once, in the
  // order scripted).
  static void ScriptPageMessage(std::string message);

  void Init(Callbacks callbacks, Options options);
  bool IsInitialized() const { return _initialized; }
  const Options& GetOptions() const { return _options; }

  void SetVisibility(bool visible) { _visible = visible; }
  bool GetVisibility() const { return _visible; }
  void SetTextZoom(int32_t percent) { _textZoom = percent; }
  int32_t TextZoom() const { return _textZoom; }
  void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom, bool relative = false);
  const Margins& GetMargins() const { return _margins; }
  // How many times the margins were set.
  int32_t MarginUpdates() const { return _marginUpdates; }

  // Starts loading the address (recorded); the history moves on, and the page shown is now
  // that address. With pages loaded, a later load replaces an earlier one still on its way,
  // whose answer is then dropped.
  void LoadURL(const std::string& url);
  // The address of the page shown: the last one loaded or navigated to, or where a fetched
  // page's redirects led; "" before any.
  const std::string& CurrentUrl() const { return _currentUrl; }
  const std::vector<std::string>& LoadedUrls() const { return _loadedUrls; }
  void Reload() { ++_reloads; }
  int32_t Reloads() const { return _reloads; }

  bool CanGoBack() const { return _canGoBack; }
  bool CanGoForward() const { return _canGoForward; }
  // Navigation asked of the page; only recorded (the test scripts what the history allows).
  void GoBack() { ++_backs; }
  void GoForward() { ++_forwards; }
  int32_t Backs() const { return _backs; }
  int32_t Forwards() const { return _forwards; }

  // The page's side. The page went elsewhere by itself (a link or a redirect).
  void Navigate(const std::string& url) { _currentUrl = url; }
  void ScriptHistory(bool canGoBack, bool canGoForward) {
    _canGoBack = canGoBack;
    _canGoForward = canGoForward;
  }
  // Each runs the callback given to Init (nothing before Init or without one). A callback
  // may destroy this component or its object.
  void FireJSCall(const std::string& message) { Fire(&Callbacks::onJSCall, message); }
  void FireError(const std::string& message) { Fire(&Callbacks::onError, message); }
  void FireHttpError(const std::string& message) { Fire(&Callbacks::onHttpError, message); }
  void FireLoaded(const std::string& message) { Fire(&Callbacks::onLoaded, message); }
  void FireStarted(const std::string& message) { Fire(&Callbacks::onStarted, message); }
  void FireHooked(const std::string& message) { Fire(&Callbacks::onHooked, message); }

 private:
  void Fire(Callback Callbacks::*which, const std::string& message);
  void Fetch(const std::string& url);
  void Answer(int32_t load, const std::string& url, long status, const std::string& error);

  bool _initialized = false;
  Callbacks _callbacks;
  Options _options;
  bool _visible = false;
  int32_t _textZoom = 100;
  Margins _margins;
  int32_t _marginUpdates = 0;
  std::vector<std::string> _loadedUrls;
  std::string _currentUrl;
  int32_t _reloads = 0, _backs = 0, _forwards = 0;
  bool _canGoBack = false, _canGoForward = false;
  // Counts the loads started, so that only the newest one's answer is heard.
  int32_t _loads = 0;
};

}  // namespace eng::sdk
