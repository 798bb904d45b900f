// The payment settings of the build: whether purchases go through the web-view payment page
// instead of the store's in-app purchase, and the address of that page.
#pragma once

#include <string>
#include <utility>

namespace Corvel::Shop {

class Setting_Payments {
 public:
  Setting_Payments() = delete;
  static bool IsWebView() { return webView_; }
  static void SetWebView(bool value) { webView_ = value; }
  // The payment page.
  static const std::string& Url() { return url_; }
  static void SetUrl(std::string url) { url_ = std::move(url); }

 private:
  static inline bool webView_ = false;
  static inline std::string url_;
};

}  // namespace Corvel::Shop
