// The bases of the screens and popups a tutorial opens: each tells its opener once when it has
// entered and once when it has closed.
#pragma once

#include <functional>

#include "ui/kit/ui_corvel.h"

namespace Corvel::Data {

class Base_UI_Tutorial : public UIKit::UICorvel {
 public:
  std::function<void()> OnEnterCallback;
  std::function<void()> OnExitCallback;

  void OnEnter() override;
  void OnExit() override;
};

class Base_UI_Tutorial_Popup : public Base_UI_Tutorial {
 public:
  bool IsPopup() const override { return true; }
};

}  // namespace Corvel::Data
