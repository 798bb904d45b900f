/*
 * Fills the amount displays from the item list given as a parameter before the base entry runs,
 * and switches the layout group on last, when each display is already shown or hidden.
 */
#include "ui/kit/popups/tip_ui_currency_tool.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_group.h"
#include "ui/kit/amount_ui_currency.h"

namespace UI::Popup {

void Tip_UI_Currency_Tool::OnEnter() {
  std::shared_ptr<CurrencyItems> items;
  if (TryGetParam(CURRENCY_ITEM, items) && items) SetCurrencyItem(*items);
  Popup_UI_Tool_Tip::OnEnter();
  if (eng::LayoutGroup* group = rewardLayoutGroup.Get()) group->SetEnabled(true);
}

void Tip_UI_Currency_Tool::SetCurrencyItem(
    const std::vector<Corvel::Shared::ItemTypeValue>& items) {
  for (size_t i = 0; i < _amounts.size(); ++i) {
    Corvel::UIKit::Amount_UI_Currency* amount = _amounts[i].Get();
    if (!amount) continue;
    // With two items and four displays, 0 and 1 are filled and 2 and 3 hidden.
    if (i < items.size()) {
      amount->Set(items[i].type, items[i].value);
      amount->GetSceneObject()->SetActive(true);
    } else {
      amount->GetSceneObject()->SetActive(false);
    }
  }
}

}  // namespace UI::Popup
