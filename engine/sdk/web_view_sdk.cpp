#include "engine/sdk/web_view_sdk.h"

#include <deque>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/object.h"
#include "engine/net/http_client.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_scheduler.h"

namespace eng::sdk {

namespace web_view_detail {

struct Statics {
  bool loadPages = false;
  std::shared_ptr<IHttpClient> client;
  std::deque<std::string> pageMessages;
};

Statics& Get() {
  static Statics statics;
  static const bool registered = rt::StaticReset::Register([] { statics = Statics{}; });
  (void)registered;
  return statics;
}

std::shared_ptr<IHttpClient> Client() {
  return ClientOrFrameLoopCurl(Get().client);
}

constexpr std::string_view kFileScheme = "file://";

}  // namespace web_view_detail

void WebViewObject::LoadPages(bool load) {
  web_view_detail::Get().loadPages = load;
}

void WebViewObject::SetHttpClient(std::shared_ptr<IHttpClient> client) {
  web_view_detail::Get().client = std::move(client);
}

void WebViewObject::ScriptPageMessage(std::string message) {
  web_view_detail::Get().pageMessages.push_back(std::move(message));
}

void WebViewObject::Init(Callbacks callbacks, Options options) {
  _callbacks = std::move(callbacks);
  _options = std::move(options);
  _initialized = true;
}

void WebViewObject::SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom,
                               bool relative) {
  _margins = {left, top, right, bottom, relative};
  ++_marginUpdates;
}

void WebViewObject::LoadURL(const std::string& url) {
  _loadedUrls.push_back(url);
  _currentUrl = url;
  ++_loads;
  if (web_view_detail::Get().loadPages) Fetch(url);
}

void WebViewObject::Fetch(const std::string& url) {
  using web_view_detail::kFileScheme;
  const int32_t load = _loads;
  if (url.compare(0, kFileScheme.size(), kFileScheme) == 0) {
    // A page copied out of the application's files: it loads when it is there. Answered from
    // the frame loop as a fetch is, never inside the caller's LoadURL.
    std::error_code error;
    const bool there = std::filesystem::is_regular_file(url.substr(kFileScheme.size()), error);
    ObjPtr<WebViewObject> self(this);
    task::FrameScheduler::Post(FramePhase::TaskUpdate, [self, load, url, there] {
      if (WebViewObject* view = self.Get()) {
        view->Answer(load, url, there ? 200 : 0, there ? "" : "The page file is not there");
      }
    });
    return;
  }
  HttpRequest request;
  request.url = url;
  // The addresses may come from a server's records: https only, plain http to loopback alone.
  request.allowed_schemes = FetchSchemesFor(url);
  request.max_body_bytes = MaxPageBytes;
  request.timeout_seconds = 60;
  request.stall_seconds = 20;
  ObjPtr<WebViewObject> self(this);
  web_view_detail::Client()->Send(std::move(request), [self, load, url](HttpOperation& done) {
    WebViewObject* view = self.Get();
    if (!view) return;
    const long status = done.ResponseCode();
    const bool answered = status > 0 && done.Result() != HttpResult::ConnectionError &&
                          done.Result() != HttpResult::DataProcessingError;
    // The page shown is the one the redirects ended on, not the one asked for.
    const std::string landed = done.EffectiveUrl().empty() ? url : done.EffectiveUrl();
    view->Answer(load, landed, answered ? status : 0, answered ? "" : done.Error());
  });
}

void WebViewObject::Answer(int32_t load, const std::string& url, long status,
                           const std::string& error) {
  // An older load's answer: the page shown is another one by now.
  if (load != _loads) return;
  ObjPtr<WebViewObject> self(this);
  if (status == 0) {
    FireError(error.empty() ? "The page could not be loaded" : error);
    return;
  }
  if (status >= 400) {
    FireHttpError(std::to_string(status));
    return;
  }
  _currentUrl = url;
  FireStarted(url);
  if (!self || load != _loads) return;
  FireLoaded(url);
  auto& messages = web_view_detail::Get().pageMessages;
  if (!self || load != _loads || messages.empty()) return;
  const std::string message = std::move(messages.front());
  messages.pop_front();
  FireJSCall(message);
}

void WebViewObject::Fire(Callback Callbacks::*which, const std::string& message) {
  if (!_initialized) return;
  // A copy: the callback may destroy this component, and with it the stored callbacks.
  const Callback callback = _callbacks.*which;
  const std::string text = message;
  if (callback) callback(text);
}

}  // namespace eng::sdk
