// The rate-us popups. The store prompt sends the player to the store page and tells its
// opener through the callback set with SetOnOpenStore; the customer-service form tells its
// opener that it was sent through the callback set with SetOnSubmit. Both close on their
// close button and the back key.
#pragma once

#include <functional>

#include "ui/kit/ui_corvel.h"

namespace Corvel::Account {

using UICorvelPopupCallback = std::function<void()>;

class Popup_UI_Rate_Us_Open : public UIKit::UICorvelPopup {
 public:
  void SetOnOpenStore(UICorvelPopupCallback onOpenStore) { _onOpenStore = std::move(onOpenStore); }
  // The store button: tells the opener, then closes.
  void OnClickOpenStore();
  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }

 private:
  UICorvelPopupCallback _onOpenStore;
};

class Popup_UI_Rate_Us_CS : public UIKit::UICorvelPopup {
 public:
  void SetOnSubmit(UICorvelPopupCallback onSubmitComplete) { _onSubmit = std::move(onSubmitComplete); }
  // The send button: tells the opener, then closes.
  void OnClickSubmit();
  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }

 private:
  UICorvelPopupCallback _onSubmit;
};

}  // namespace Corvel::Account
