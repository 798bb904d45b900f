/*
 * Opens a web page in a popup and passes the web view's events on to the opener's callbacks. Open
 * finds the template through the settings and adds the popup, then Init builds the address, stores
 * the callbacks and starts the page. The listeners live from OpenWebView until OnExit takes them
 * off.
 */
#include "ui/kit/popups/view_ui_common_web.h"

#include <utility>

#include "engine/assets/settings_asset.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/sdk/uri_builder.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/widgets/ui_web_view.h"

namespace UI::Popup {

RT_JSON_DEFINE(Setting_Web_View)

void Setting_Web_View::Register() {
  // The built-in store names the resources path after "Assets/Resources/", in lower case.
  eng::RegisterSettingsAsset<Setting_Web_View>("common/scriptableobject/setting_web_view");
}

View_UI_Common_Web* View_UI_Common_Web::Open(const std::string& url,
                                             const std::map<std::string, std::string>& query,
                                             Callback loadedCallback, Callback webCallback,
                                             Callback errorCallback) {
  const auto settings = Setting_Web_View::Instance();
  // On either null return the callbacks are dropped without being called, so the caller has to
  // check the result to learn that nothing opened.
  if (!settings) return nullptr;
  UIManager* manager = UIManager::Instance();
  View_UI_Common_Web* popup =
      manager->Add<View_UI_Common_Web>(settings->_webViewGuid, eUILayer::BASE);
  if (!popup) return nullptr;
  popup->Init(url, query, std::move(loadedCallback), std::move(webCallback),
              std::move(errorCallback));
  return popup;
}

std::string View_UI_Common_Web::BuildUri(const std::string& url,
                                         const std::map<std::string, std::string>& query) {
  std::string text;
  // The map sorts by key, so {"order", "17"} and {"lang", "en"} give "lang=en&order=17" whatever
  // order they were written in.
  for (const auto& [key, value] : query) {
    if (!text.empty()) text += '&';
    text += key + "=" + value;
  }
  return eng::sdk::UriBuilder::WithQuery(url, text).value_or(url);
}

void View_UI_Common_Web::Init(const std::string& url,
                              const std::map<std::string, std::string>& query,
                              Callback loadedCallback, Callback webCallback,
                              Callback errorCallback) {
  _uri = BuildUri(url, query);
  _loadedCallback = std::move(loadedCallback);
  _webCallback = std::move(webCallback);
  _errorCallback = std::move(errorCallback);
  // Comes last because it reads _uri, and because an event may arrive as soon as the view is
  // created; the callbacks must be in place by then.
  OpenWebView();
}

void View_UI_Common_Web::OpenWebView() {
  Corvel::UI::Component::UIWebView* view = _webView.Get();
  if (!view) return;
  view->GetSceneObject()->SetActive(true);
  // The listeners go on before Create, so that an event raised during creation is not lost. Both
  // error events share one handler, and the opener cannot tell from the callback which of them it
  // was.
  view->EventOnLoaded().AddListener(rt::Bind(this, &View_UI_Common_Web::OnLoaded));
  view->EventOnJSCall().AddListener(rt::Bind(this, &View_UI_Common_Web::OnWebCall));
  view->EventOnError().AddListener(rt::Bind(this, &View_UI_Common_Web::OnLoadError));
  view->EventOnHttpError().AddListener(rt::Bind(this, &View_UI_Common_Web::OnLoadError));
  view->Create(_uri);
}

void View_UI_Common_Web::CloseWebView() {
  Corvel::UI::Component::UIWebView* view = _webView.Get();
  if (!view) return;
  // Takes off the same four bindings that OpenWebView added; a listener added there needs its
  // counterpart here.
  view->EventOnLoaded().RemoveListener(rt::Bind(this, &View_UI_Common_Web::OnLoaded));
  view->EventOnJSCall().RemoveListener(rt::Bind(this, &View_UI_Common_Web::OnWebCall));
  view->EventOnError().RemoveListener(rt::Bind(this, &View_UI_Common_Web::OnLoadError));
  view->EventOnHttpError().RemoveListener(rt::Bind(this, &View_UI_Common_Web::OnLoadError));
}

void View_UI_Common_Web::OnLoaded(std::string message) {
  // A copy: the callback may close or destroy this popup.
  if (const Callback callback = _loadedCallback) callback(message);
}

void View_UI_Common_Web::OnWebCall(std::string message) {
  if (const Callback callback = _webCallback) callback(message);
}

void View_UI_Common_Web::OnLoadError(std::string message) {
  if (const Callback callback = _errorCallback) callback(message);
}

void View_UI_Common_Web::OnExit() {
  // Detaching comes before the base exit, so no web event reaches the callbacks while the popup is
  // being taken down.
  CloseWebView();
  UICorvelPopup::OnExit();
}

}  // namespace UI::Popup
