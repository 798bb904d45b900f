#include "engine/sdk/web_view_sdk.h"

#include <utility>

namespace eng::sdk {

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
}

void WebViewObject::Fire(Callback Callbacks::*which, const std::string& message) {
  if (!_initialized) return;
  // A copy: the callback may destroy this component, and with it the stored callbacks.
  const Callback callback = _callbacks.*which;
  const std::string text = message;
  if (callback) callback(text);
}

}  // namespace eng::sdk
