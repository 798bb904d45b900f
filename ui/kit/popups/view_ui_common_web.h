// The web view popup: shows a page in its web view component and hands the page's load and
// script messages to the code that opened it, as they come. Its template is named by the
// settings asset Setting_Web_View.
//
//   auto* popup = UI::Popup::View_UI_Common_Web::Open(url, {{"order", "17"}},
//       [](const std::string& loaded) { ... }, [](const std::string& message) { ... });
#pragma once

#include <functional>
#include <map>
#include <string>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/core/object.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::UI::Component {
class UIWebView;
}  // namespace Corvel::UI::Component

namespace UI::Popup {

struct Setting_Web_View : Corvel::Object_Singleton_Scriptable<Setting_Web_View> {
  static constexpr Corvel::CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  // The asset GUID of the popup's template.
  std::string _webViewGuid;

  // Lets the asset load from the bundles and the packed resources (at start-up).
  static void Register();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("UI.Popup.Setting_Web_View"));
    v.Member(rt::Field("_webViewGuid", &Setting_Web_View::_webViewGuid));
  }
};
RT_JSON_DECLARE(Setting_Web_View)

class View_UI_Common_Web : public Corvel::UIKit::UICorvelPopup {
 public:
  using Callback = std::function<void(const std::string&)>;

  // Set on the template.
  eng::ObjPtr<Corvel::UI::Component::UIWebView> _webView;

  // Opens the template of Setting_Web_View on the base layer and shows the page; null when
  // the settings or the template are missing. errorCallback hears a page that cannot load:
  // the web view's error (the reason) and its HTTP error (the status).
  static View_UI_Common_Web* Open(const std::string& url,
                                  const std::map<std::string, std::string>& query,
                                  Callback loadedCallback, Callback webCallback,
                                  Callback errorCallback = {});
  // The url with its query part replaced by the entries, "key=value" joined by "&" in the
  // map's order (none for an empty map); the url itself when it is not absolute.
  static std::string BuildUri(const std::string& url,
                              const std::map<std::string, std::string>& query);

  // Keeps the address and the callbacks, then opens the page.
  void Init(const std::string& url, const std::map<std::string, std::string>& query,
            Callback loadedCallback, Callback webCallback, Callback errorCallback = {});
  void OpenWebView();
  void CloseWebView();
  void OnLoaded(std::string message);
  void OnWebCall(std::string message);
  void OnLoadError(std::string message);
  void OnExit() override;

  const std::string& Uri() const { return _uri; }

 private:
  Callback _loadedCallback;
  Callback _webCallback;
  Callback _errorCallback;
  std::string _uri;
};

}  // namespace UI::Popup
