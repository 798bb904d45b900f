/*
 * Builds the two tool tip templates in code. One shared helper makes the root, the background
 * image, the description and the arrow; in between it calls a function that adds the concrete tip
 * component with its own children. That function returns the tip as its base type, through which
 * the helper fills the fields both tips share.
 */
#include "ui/kit/popups/tool_tip_templates.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/tip_ui_currency_tool.h"
#include "ui/kit/popups/tooltip_ui_button.h"

namespace Corvel::UIKit::Templates {

namespace tool_tip_templates {

using eng::UiBuilder;

// The bubble: its description and the arrow under it.
eng::SceneObject* Bubble(const char* name, eng::Vector2 size,
                         UI::Popup_UI_Tool_Tip* (*add)(eng::SceneObject*)) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                   size);
  root->AddComponent<eng::Image>();
  // Runs before the description and the arrow exist, so the function passed in cannot use Desc or
  // _direction yet.
  UI::Popup_UI_Tool_Tip* tip = add(root);
  // For the currency tip of 400 by 320 the text gets y = 80 and a width of 380, and the arrow y =
  // -160.
  tip->Desc = UiBuilder::Text(root, "Text_Tooltip_Desc", {0, size.y / 4}, {size.x - 20, 60});
  eng::SceneObject* arrow = UiBuilder::Node(root, "Arrow", {0, -size.y / 2}, {20, 10});
  tip->_direction = arrow->AddComponent<eng::Image>();
  return root;
}

}  // namespace tool_tip_templates

using namespace tool_tip_templates;

eng::SceneObject* CurrencyTooltip() {
  return Bubble(CurrencyTooltipName, {400, 320}, [](eng::SceneObject* root) {
    auto* tip = root->AddComponent<::UI::Popup::Tip_UI_Currency_Tool>();
    // The amounts shown stand one under the other, centred in the bubble; the entry lays them
    // out once it has hidden the displays it does not use.
    eng::SceneObject* rewards =
        UiBuilder::Node(root, "Rewards", {0, -15}, {360, 50.0f * CurrencyTooltipAmounts});
    auto* group = rewards->AddComponent<eng::VerticalLayoutGroup>();
    group->SetChildAlignment(eng::TextAnchor::MiddleCenter);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetEnabled(false);
    tip->rewardLayoutGroup = group;
    for (int i = 0; i < CurrencyTooltipAmounts; ++i) {
      // The four rows get y = 75, 25, -25 and -75, an even spread in the 200 high holder. The 75
      // fits four rows only, so a change of CurrencyTooltipAmounts needs another start value.
      eng::SceneObject* amount = UiBuilder::Node(rewards, "Amount_Tooltip_" + std::to_string(i),
                                                 {0, 75.0f - 50 * i}, {360, 50});
      auto* widget = amount->AddComponent<Amount_UI_Currency>();
      widget->Text = UiBuilder::Text(amount, "Text_Amount", {30, 0}, {300, 50});
      tip->_amounts.emplace_back(widget);
    }
    // The helper takes a plain function pointer, so the lambda may capture nothing and must return
    // exactly the base pointer type; hence the cast.
    return static_cast<UI::Popup_UI_Tool_Tip*>(tip);
  });
}

eng::SceneObject* ButtonTooltip() {
  return Bubble(ButtonTooltipName, {400, 220}, [](eng::SceneObject* root) {
    auto* tip = root->AddComponent<UI::Tooltip_UI_Button>();
    tip->Button = UiBuilder::Button(root, ButtonTooltipButtonName, {0, -40}, {240, 70});
    tip->ButtonText.SetComponent(
        UiBuilder::Text(tip->Button->GetSceneObject(), "Label", {0, 0}, {240, 60}));
    return static_cast<UI::Popup_UI_Tool_Tip*>(tip);
  });
}

}  // namespace Corvel::UIKit::Templates
