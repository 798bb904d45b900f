/*
 * Runs one platform web view at a time for this component. Init removes the old view, makes a new
 * one and starts LoadUrl as a routine, which sends the url either to the web or through a copy of
 * the packaged files. Update moves the view's margins when the rectangle changes, and the view's
 * callbacks come back through Relay to the events. An empty _webViewObject means there is no view,
 * and navigation, margins and loading then do nothing.
 */
#include "ui/kit/widgets/ui_web_view.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/net/package_file.h"
#include "engine/platform/application.h"
#include "engine/platform/link_address.h"
#include "engine/platform/screen.h"
#include "engine/tasks/routine.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_layout.h"
#include "framework/core/base/debug_log.h"

namespace Corvel::UI::Component {

namespace ui_web_view_detail {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// A scheme is a letter followed by letters, digits, '+', '-' or '.' up to the first colon.
// "mailto:x" has one; "help/a:b" has none, because the slash comes before the colon.
bool HasScheme(const std::string& url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return std::isalpha(static_cast<unsigned char>(url[0])) != 0;
}

// Replaces the first match only and returns the text unchanged when there is none.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// A folder that is itself an address, with "://" in it, is joined as plain text with one slash;
// other folders go through the filesystem's path rules.
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.find("://") != std::string::npos)
    return folder.back() == '/' ? folder + name : folder + "/" + name;
  return (std::filesystem::path(folder) / name).generic_string();
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& data) {
  // An error here needs no handling of its own: if the folder is missing, opening the file below
  // fails and false is returned.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(out);
}

// "scheme://host" for an address, else the message's size.
std::string KindOf(const std::string& message) {
  if (!eng::LinkScheme(message).empty() && message.find("//") != std::string::npos)
    return eng::LinkSchemeAndHost(message);
  return "a message of " + std::to_string(message.size()) + " bytes";
}

}  // namespace ui_web_view_detail

// Touches nothing but spaces, so a url that already holds "%20" passes unchanged and encoding
// twice does no harm.
std::string UIWebView::ToEncodedBlank(const std::string& url) {
  std::string out;
  out.reserve(url.size());
  for (char c : url) {
    if (c == ' ') {
      out += "%20";
    } else {
      out += c;
    }
  }
  return out;
}

bool UIWebView::IsLoadableRemoteUrl(const std::string& url) {
  // Read as the address the view is given, blanks encoded.
  const std::optional<eng::LinkAddress> address = eng::ReadLink(ToEncodedBlank(url));
  if (!address) return false;
  // Plain http only to this device's own loopback, where the text never leaves the device.
  return address->scheme == "https" ||
         (address->scheme == "http" && eng::IsLoopbackLinkHost(address->host));
}

bool UIWebView::IsPackagedPageName(const std::string& url) {
  if (url.empty() || url.front() == '/' || url.find('\\') != std::string::npos) return false;
  if (ui_web_view_detail::HasScheme(url)) return false;
  std::size_t start = 0;
  // Compares whole segments, so "help/../x.html" is refused while "a..b/x.html" passes. For
  // "help/index.html" (15 characters) the segments are 0 to 4 and 5 to 15; start then becomes 16
  // and the loop ends.
  while (start <= url.size()) {
    const std::size_t end = std::min(url.find('/', start), url.size());
    if (url.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

void UIWebView::Init(const std::string& url) {
  // Stops the earlier load and removes its view before the new one is added to the same object.
  Destroy();
  // The callbacks hold a checked handle instead of a bare this, because the view may call back
  // after the component has gone.
  const eng::ObjPtr<UIWebView> self(this);
  auto relay = [self](const char* name, StringEvent UIWebView::*event) {
    return [self, name, event](const std::string& message) {
      if (self) self->Relay(name, event, message);
    };
  };
  // Filled by position: the order must match the fields of Callbacks, or a message reaches the
  // wrong event.
  eng::sdk::WebViewObject::Callbacks callbacks{
      relay("OnJSCall", &UIWebView::_onJSCall),       relay("OnError", &UIWebView::_onError),
      relay("OnHttpError", &UIWebView::_onHttpError), relay("OnLoaded", &UIWebView::_onLoaded),
      relay("OnStarted", &UIWebView::_onStarted),     relay("OnHooked", &UIWebView::_onHooked)};
  eng::sdk::WebViewObject::Options options;
  options.transparent = _transparent;
  options.zoom = _zoom;
  options.userAgent = _userAgent;
  options.androidForceDarkMode = static_cast<int32_t>(_darkMode);
  options.enableWKWebView = true;
  options.wkContentMode = static_cast<int32_t>(_contentMode);
  options.wkAllowsLinkPreview = true;
  options.separated = false;
  auto* view = GetSceneObject()->AddComponent<eng::sdk::WebViewObject>();
  _webViewObject = view;
  view->Init(std::move(callbacks), std::move(options));
  view->SetVisibility(true);
  view->SetTextZoom(100);
  // A new view has no margins yet, so the next Update must set them even if the rectangle hasn't
  // moved.
  _isTransformChanged = true;
  // Started last because LoadUrl gives up when there is no view. The url is captured by value, as
  // loading may outlast this call.
  _loading = std::make_shared<eng::task::Routine>(
      eng::task::StartRoutine(this, [this, url] { return LoadUrl(url); }));
}

void UIWebView::Relay(const char* name, StringEvent UIWebView::*event, const std::string& message) {
  // A page's messages carry what the player typed into it (the payment page's among them) and
  // its addresses carry tokens: the log names the callback and the message's kind only, an
  // address by its scheme and host.
  DebugLog::Log(std::string("[UIWebView] ") + name + " : " + ui_web_view_detail::KindOf(message));
  // Invoke works on a snapshot of the listeners: one may destroy this component.
  (this->*event).Invoke(message);
}

void UIWebView::Reload() {
  if (_webViewObject) _webViewObject->Reload();
}

bool UIWebView::GoBack() {
  if (!_webViewObject || !_webViewObject->CanGoBack()) return false;
  _webViewObject->GoBack();
  return true;
}

bool UIWebView::GoForward() {
  if (!_webViewObject || !_webViewObject->CanGoForward()) return false;
  _webViewObject->GoForward();
  return true;
}

void UIWebView::Destroy() {
  // The load is stopped first so that it can't resume against a view that is being removed.
  if (_loading) {
    _loading->Stop();
    _loading.reset();
  }
  if (!_webViewObject) return;
  eng::sdk::WebViewObject* view = _webViewObject.Get();
  // Cleared before the view is destroyed, so a nested call to Destroy finds nothing left to do.
  _webViewObject = {};
  eng::DestroyImmediate(view);
}

eng::LayoutRect* UIWebView::OwnRect() {
  if (!_rectTransform) _rectTransform = eng::LayoutRect::Of(GetSceneObject());
  return _rectTransform.Get();
}

void UIWebView::Update() {
  eng::Transform* transform = GetTransform();
  // Two sources can mark the margins stale: the transform's own change flag, which stays set until
  // cleared here, and a rectangle size that differs from the last one seen.
  if (transform && transform->HasChanged()) {
    _isTransformChanged = true;
    transform->SetHasChanged(false);
  }
  if (eng::LayoutRect* rect = OwnRect()) {
    const eng::Vector2 size(rect->GetRect().width, rect->GetRect().height);
    if (!(size == _lastSize)) {
      _lastSize = size;
      _isTransformChanged = true;
    }
  }
  if (!_isTransformChanged) return;
  // Cleared even when there is no view to adjust; Init sets it again for the next view.
  _isTransformChanged = false;
  UpdateMargins();
}

void UIWebView::UpdateMargins() {
  eng::LayoutRect* rect = OwnRect();
  if (!_webViewObject || !rect) return;
  const auto corners = Util::Extension::GetScreenPosition(rect);
  const auto& bottomLeft = corners[0];
  const auto& topRight = corners[2];
  const auto width = static_cast<float>(eng::Screen::width());
  const auto height = static_cast<float>(eng::Screen::height());
  // Margins are distances from the screen's left, top, right and bottom, while the corners are
  // measured from the bottom left. On a 1920 x 1080 screen, a rectangle from (100, 50) to (1820,
  // 980) gives 100, 100, 100 and 50.
  _webViewObject->SetMargins(
      static_cast<int32_t>(bottomLeft.x), static_cast<int32_t>(height - topRight.y),
      static_cast<int32_t>(width - topRight.x), static_cast<int32_t>(bottomLeft.y), false);
}

// Enabling again doesn't bring the page back; the owner has to call Init once more.
void UIWebView::OnDisable() {
  Destroy();
}

void UIWebView::RemapReferences(const eng::ObjectRemap& remap) {
  // A copy makes its own web view and finds its own rectangle.
  (void)remap;
  _webViewObject = {};
  _rectTransform = {};
  _loading.reset();
}

eng::task::Task<void> UIWebView::LoadUrl(std::string url) {
  // Runs as a routine of this component: dropped when the component goes.
  if (!_webViewObject) co_return;
  // Covers both http and https in any letter case; IsLoadableRemoteUrl then decides which may
  // load.
  if (ui_web_view_detail::StartsWithNoCase(url, "http")) {
    if (!IsLoadableRemoteUrl(url)) {
      eng::Log::Warning("[UIWebView] Refused a web address that is not https : " +
                        eng::LinkSchemeAndHost(url));
      co_return;
    }
    _webViewObject->LoadURL(ToEncodedBlank(url));
    co_return;
  }
  // Addresses with other schemes end up here too and are refused, since a page name can't have a
  // scheme.
  if (!IsPackagedPageName(url)) {
    eng::Log::Warning("[UIWebView] Refused a page name outside the package : " +
                      (ui_web_view_detail::HasScheme(url) ? eng::LinkSchemeAndHost(url) : url));
    co_return;
  }
  std::string destination;
  // The .html comes last so that destination is left holding the page itself, with its .jpg and
  // .js already beside it. "help/index.html" copies help/index.jpg, help/index.js and then
  // help/index.html. All three must be readable and writable, or nothing is loaded.
  for (const char* extension : {".jpg", ".js", ".html"}) {
    const std::string name = ui_web_view_detail::Replace(url, ".html", extension);
    const std::string source =
        ui_web_view_detail::JoinPath(eng::Application::streamingAssetsPath(), name);
    destination = ui_web_view_detail::JoinPath(eng::Application::persistentDataPath(), name);
    const eng::PackageFileRead read = co_await eng::PackageFiles::ReadAsync(source);
    if (!read.ok) {
      eng::Log::Error("An error has occured when trying to access " + source + ": " + read.error);
      co_return;
    }
    if (!ui_web_view_detail::WriteFile(destination, read.data)) co_return;
  }
  // The reads above suspend this routine, so the view is checked again before it is used.
  if (!_webViewObject) co_return;
  _webViewObject->LoadURL("file://" + ToEncodedBlank(destination));
}

}  // namespace Corvel::UI::Component
