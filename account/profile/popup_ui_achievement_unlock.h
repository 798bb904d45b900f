// The unlock popup of newly gained items: parameter "ADD_ITEMS" (the gained items, a list of
// shared ChangeItem records) and "SKIP_SHORTCUT" (true hides the button that leads to the inventory). Closes
// on its close button and the back key.
#pragma once

#include <memory>
#include <vector>

#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Account {

class Popup_UI_Achievement_Unlock : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* ADD_ITEMS = "ADD_ITEMS";
  static constexpr const char* SKIP_SHORTCUT = "SKIP_SHORTCUT";

  void OnEnter() override;
  const std::vector<std::shared_ptr<Shared::ChangeItem>>& Items() const { return _items; }
  bool SkipShortcut() const { return _skipShortcut; }
  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }

 private:
  std::vector<std::shared_ptr<Shared::ChangeItem>> _items;
  bool _skipShortcut = false;
};

}  // namespace Corvel::Account
