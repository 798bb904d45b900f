/*
 * Builds the VIP exchange popup and its effect popup as scene trees in code. ExchangePopup makes a
 * root panel without a parent, adds the popup component and then stores each part it creates in
 * one of the component's fields, so the popup can reach its parts without searching by name. The
 * money figures all come from one helper that pairs an icon with a text. Both button listeners
 * hold the popup through a handle that is checked on each click, so a click after the popup is
 * destroyed does nothing.
 */
#include "shop/vip/exchange/exchange_templates.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "shop/vip/exchange/popup_uivip_exchange.h"
#include "shop/vip/exchange/popup_uivip_exchange_effect.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup::VIP::Templates {

namespace exchange_templates {

using eng::UiBuilder;

UIKit::Amount_UI_Currency* AmountView(eng::SceneObject* parent, const std::string& name,
                                      eng::Vector2 at) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {300, 60});
  auto* view = object->AddComponent<UIKit::Amount_UI_Currency>();
  view->Icon = UiBuilder::Node(object, "Icon", {-120, 0}, {50, 50})->AddComponent<eng::Image>();
  view->Text = UiBuilder::Text(object, "Text", {40, 0}, {400, 60});
  return view;
}

}  // namespace exchange_templates

using namespace exchange_templates;

// The index is also the cell's place in the popup's _amounts, so index 0 gives
// "Amount_VIP_Exchange_0" for the first entry.
std::string AmountName(int index) {
  return "Amount_VIP_Exchange_" + std::to_string(index);
}

eng::SceneObject* ExchangePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, ExchangePopupName);
  auto* popup = root->AddComponent<Popup_UIVIP_Exchange>();
  eng::SceneObject* amounts = UiBuilder::Node(root, "Amounts", {0, 300}, {900, 200});
  auto* group = amounts->AddComponent<eng::ToggleGroup>();
  // Lets the last chosen toggle be turned off again, so the popup must cope with no amount being
  // selected.
  group->SetAllowSwitchOff(true);
  popup->_toggleGroup = group;
  for (int i = 0; i < AmountCount; ++i) {
    // Cells stand 300 apart: index 0 at x = -300, index 1 at 0, index 2 at 300. With a width of
    // 260 that leaves a gap of 40.
    eng::SceneObject* cell = UiBuilder::Node(
        amounts, AmountName(i), {-300.0f + 300.0f * static_cast<float>(i), 0}, {260, 180});
    cell->AddComponent<eng::Image>();
    auto* toggle = cell->AddComponent<eng::Toggle>();
    toggle->SetGroup(group);
    auto* amount = cell->AddComponent<Amount_UIVIP_Exchange>();
    amount->_toggle = toggle;
    amount->_currencyAmount = AmountView(cell, "Cash", {0, 0});
    popup->_amounts.emplace_back(amount);
  }
  eng::SceneObject* rate = UiBuilder::Node(root, "Rate", {0, 120}, {700, 60});
  // The rect is fetched, not added, so this relies on Node having given the object one.
  popup->_Rate = rate->GetComponent<eng::LayoutRect>();
  popup->_RatePrevAmount = AmountView(rate, "Prev", {-200, 0});
  popup->_RateAfterAmount = AmountView(rate, "After", {200, 0});
  popup->_CurrentGemAmount = AmountView(root, "CurrentGem", {-250, 0});
  popup->_CurrentCashAmount = AmountView(root, "CurrentCash", {-250, -80});
  popup->_NextGemAmount = AmountView(root, "NextGem", {250, 0});
  popup->_NextCashAmount = AmountView(root, "NextCash", {250, -80});
  popup->_GemDown = UiBuilder::Node(root, "GemDown", {400, 0}, {40, 40});
  popup->_CashUp = UiBuilder::Node(root, "CashUp", {400, -80}, {40, 40});
  // The dash labels sit exactly where the next gem and cash amounts do, for example both at {250,
  // 0}, so the two would overlap if shown together.
  popup->_NextGemAmountEmpty = UiBuilder::Text(root, "NextGemEmpty", {250, 0}, {400, 60});
  popup->_NextCashAmountEmpty = UiBuilder::Text(root, "NextCashEmpty", {250, -80}, {400, 60});
  popup->_NextGemAmountEmpty->SetText("-");
  popup->_NextCashAmountEmpty->SetText("-");
  popup->_GemsRequired = AmountView(root, GemsRequiredName, {0, -200});
  // Shares its place with the required gems amount, as an alternative text for the same spot.
  popup->_GemsRequiredDisable = UiBuilder::Text(root, "GemsRequiredDisable", {0, -200}, {400, 60});
  popup->requireWarning = UiBuilder::Node(root, "RequireWarning", {0, -260}, {600, 50});
  eng::SceneObject* confirm = UiBuilder::Node(root, ConfirmButtonName, {0, -380}, {400, 120});
  confirm->AddComponent<eng::Image>();
  popup->_ExchangeBtn = confirm->AddComponent<eng::Button>();
  popup->_ExchangeBtn->OnClick().AddListener([held = eng::ObjPtr<Popup_UIVIP_Exchange>(popup)] {
    if (Popup_UIVIP_Exchange* live = held.Get()) live->OnExchange();
  });
  eng::SceneObject* close = UiBuilder::Node(root, CloseButtonName, {400, 500}, {100, 100});
  close->AddComponent<eng::Image>();
  close->AddComponent<eng::Button>()->OnClick().AddListener(
      [held = eng::ObjPtr<Popup_UIVIP_Exchange>(popup)] {
        if (Popup_UIVIP_Exchange* live = held.Get()) live->Remove();
      });
  return root;
}

// The component is added with none of its fields set and no children built.
eng::SceneObject* ExchangeEffect() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, ExchangeEffectName);
  root->AddComponent<Popup_UIVIP_Exchange_Effect>();
  return root;
}

}  // namespace Corvel::UI::Popup::VIP::Templates
