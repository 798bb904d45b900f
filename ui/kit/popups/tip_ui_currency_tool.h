// A tool tip that shows a row of currency amounts instead of a text: one amount display per
// item of "CURRENCY_ITEM", the displays past the list hidden.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace eng {
class LayoutGroup;
}
namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace UI::Popup {

class Tip_UI_Currency_Tool : public Corvel::UI::Popup_UI_Tool_Tip {
 public:
  // Holds a std::shared_ptr<CurrencyItems>.
  static constexpr const char* CURRENCY_ITEM = "CURRENCY_ITEM";
  using CurrencyItems = std::vector<Corvel::Shared::ItemTypeValue>;

  std::vector<eng::ObjPtr<Corvel::UIKit::Amount_UI_Currency>> _amounts;
  eng::ObjPtr<eng::LayoutGroup> rewardLayoutGroup;

  void OnEnter() override;
  void SetCurrencyItem(const std::vector<Corvel::Shared::ItemTypeValue>& items);
};

}  // namespace UI::Popup
