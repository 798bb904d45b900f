// The payment settings of the build: whether purchases go through the web-view payment page
// instead of the store's in-app purchase.
#pragma once

namespace Corvel::Shop {

class Setting_Payments {
 public:
  Setting_Payments() = delete;
  static bool IsWebView() { return webView_; }
  static void SetWebView(bool value) { webView_ = value; }

 private:
  static inline bool webView_ = false;
};

}  // namespace Corvel::Shop
