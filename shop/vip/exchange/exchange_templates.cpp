#include "shop/vip/exchange/exchange_templates.h"

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "shop/vip/exchange/popup_uivip_exchange.h"
#include "shop/vip/exchange/popup_uivip_exchange_effect.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup::VIP::Templates {

namespace exchange_templates {

eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                       eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  return Node(parent, name, at, {400, 60})->AddComponent<eng::Label>();
}

UIKit::Amount_UI_Currency* AmountView(eng::SceneObject* parent, const std::string& name,
                                      eng::Vector2 at) {
  eng::SceneObject* object = Node(parent, name, at, {300, 60});
  auto* view = object->AddComponent<UIKit::Amount_UI_Currency>();
  view->Icon = Node(object, "Icon", {-120, 0}, {50, 50})->AddComponent<eng::Image>();
  view->Text = Text(object, "Text", {40, 0});
  return view;
}

eng::SceneObject* Stretched(const std::string& name) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  return root;
}

}  // namespace exchange_templates

using namespace exchange_templates;

std::string AmountName(int index) {
  return "Amount_VIP_Exchange_" + std::to_string(index);
}

eng::SceneObject* ExchangePopup() {
  eng::SceneObject* root = Stretched(ExchangePopupName);
  auto* popup = root->AddComponent<Popup_UIVIP_Exchange>();
  eng::SceneObject* amounts = Node(root, "Amounts", {0, 300}, {900, 200});
  auto* group = amounts->AddComponent<eng::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  popup->_toggleGroup = group;
  for (int i = 0; i < AmountCount; ++i) {
    eng::SceneObject* cell =
        Node(amounts, AmountName(i), {-300.0f + 300.0f * static_cast<float>(i), 0}, {260, 180});
    cell->AddComponent<eng::Image>();
    auto* toggle = cell->AddComponent<eng::Toggle>();
    toggle->SetGroup(group);
    auto* amount = cell->AddComponent<Amount_UIVIP_Exchange>();
    amount->_toggle = toggle;
    amount->_currencyAmount = AmountView(cell, "Cash", {0, 0});
    popup->_amounts.emplace_back(amount);
  }
  eng::SceneObject* rate = Node(root, "Rate", {0, 120}, {700, 60});
  popup->_Rate = rate->GetComponent<eng::LayoutRect>();
  popup->_RatePrevAmount = AmountView(rate, "Prev", {-200, 0});
  popup->_RateAfterAmount = AmountView(rate, "After", {200, 0});
  popup->_CurrentGemAmount = AmountView(root, "CurrentGem", {-250, 0});
  popup->_CurrentCashAmount = AmountView(root, "CurrentCash", {-250, -80});
  popup->_NextGemAmount = AmountView(root, "NextGem", {250, 0});
  popup->_NextCashAmount = AmountView(root, "NextCash", {250, -80});
  popup->_GemDown = Node(root, "GemDown", {400, 0}, {40, 40});
  popup->_CashUp = Node(root, "CashUp", {400, -80}, {40, 40});
  popup->_NextGemAmountEmpty = Text(root, "NextGemEmpty", {250, 0});
  popup->_NextCashAmountEmpty = Text(root, "NextCashEmpty", {250, -80});
  popup->_NextGemAmountEmpty->SetText("-");
  popup->_NextCashAmountEmpty->SetText("-");
  popup->_GemsRequired = AmountView(root, GemsRequiredName, {0, -200});
  popup->_GemsRequiredDisable = Text(root, "GemsRequiredDisable", {0, -200});
  popup->requireWarning = Node(root, "RequireWarning", {0, -260}, {600, 50});
  eng::SceneObject* confirm = Node(root, ConfirmButtonName, {0, -380}, {400, 120});
  confirm->AddComponent<eng::Image>();
  popup->_ExchangeBtn = confirm->AddComponent<eng::Button>();
  popup->_ExchangeBtn->OnClick().AddListener([held = eng::ObjPtr<Popup_UIVIP_Exchange>(popup)] {
    if (Popup_UIVIP_Exchange* live = held.Get()) live->OnExchange();
  });
  eng::SceneObject* close = Node(root, CloseButtonName, {400, 500}, {100, 100});
  close->AddComponent<eng::Image>();
  close->AddComponent<eng::Button>()->OnClick().AddListener(
      [held = eng::ObjPtr<Popup_UIVIP_Exchange>(popup)] {
        if (Popup_UIVIP_Exchange* live = held.Get()) live->Remove();
      });
  return root;
}

eng::SceneObject* ExchangeEffect() {
  eng::SceneObject* root = Stretched(ExchangeEffectName);
  root->AddComponent<Popup_UIVIP_Exchange_Effect>();
  return root;
}

}  // namespace Corvel::UI::Popup::VIP::Templates
