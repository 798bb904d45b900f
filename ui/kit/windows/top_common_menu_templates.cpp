/*
 * Builds the bar's whole object tree in code and wires it to a Top_Common_Menu component on the
 * root. Small helpers make the repeated parts: a button whose click runs a method of the bar, an
 * amount with the place its collect effect lands on, and a counter for gained experience.
 * TopCommonMenu makes the root and the bar first, since the helpers need both, and then stores the
 * parts in the bar's fields. Clicks reach the bar through a handle, and collected amounts leave
 * the targets through their value event.
 */
#include "ui/kit/windows/top_common_menu_templates.h"

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/windows/top_common_menu.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

namespace top_common_menu_templates_detail {

// A button in a slot of the bar whose click calls the bar, while the bar lives.
eng::SceneObject* BarButton(const std::string& name, eng::SceneObject* parent, float x, float width,
                            Top_Common_Menu* bar, void (Top_Common_Menu::*action)()) {
  // The click holds a handle, not the raw pointer, so a click that comes after the bar is
  // destroyed finds null and does nothing.
  const eng::ObjPtr<Top_Common_Menu> target(bar);
  // The anchor is the point (0, 0.5), so x counts from the parent's left edge at mid height.
  return UiBuilder::Button(
             parent, name, {x, 0}, {width, 110},
             [target, action] {
               if (Top_Common_Menu* live = target.Get()) (live->*action)();
             },
             eng::UiAnchors::Point({0, 0.5f}))
      ->GetSceneObject();
}

// The bar's collect target: a collect's final value lands on the amount too, so a kind the
// client flies no pieces for still shows what the player now holds.
class Bar_UI_Currency_Target final
    : public eng::Cloneable<Bar_UI_Currency_Target, UIKit::Target_UI_Currency> {
 protected:
  // Sends the final value through the value update event, so a listener needs no second path for
  // it.
  void OnUpdateResultValueInternal(const rt::Decimal& value,
                                   const rt::Box& /*extraData*/) override {
    OnUpdateValueEvent().Invoke(value);
  }
};

// An amount on its button, with the collect target the currency effect lands on.
UIKit::Target_UI_Currency* Amount(const std::string& currency, eng::SceneObject* parent, float x,
                                  UIText& text, Top_Common_Menu* bar,
                                  void (Top_Common_Menu::*action)(),
                                  UIKit::CurrencyEffectType type) {
  eng::SceneObject* button = BarButton("Button_" + currency, parent, x, 220, bar, action);
  // The text spans the whole button and is stored through the reference in the bar's own field,
  // where the bar later writes the amount.
  text.SetComponent(
      UiBuilder::Text(button, "Text_" + currency, {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  eng::SceneObject* place = eng::SceneObject::Create(currency + "Target", button);
  // A 60 by 60 square centred 30 in from the left edge, so it covers the first 60 of the button's
  // 220.
  place->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {30, 0},
                                                    {60, 60});
  auto* target = place->AddComponent<Bar_UI_Currency_Target>();
  target->Type = type;
  target->EndPoint = place->GetTransform();
  // The amount is on screen while its button is.
  target->ActiveTransform = button->GetTransform();
  return target;
}

// An experience counter on the player's level: the experience a collect brings (a game's, or a
// reward's) rises over the level as "<amount> exp" for a second.
void ExpCounter(eng::SceneObject* level, const std::string& name, UIKit::CurrencyEffectType type) {
  eng::SceneObject* place = UiBuilder::Node(level, name, {0, 0}, {60, 110});
  auto* target = place->AddComponent<UIKit::Exp_UI_Currency_Target>();
  target->Type = type;
  target->EndPoint = place->GetTransform();
  target->ActiveTransform = level->GetTransform();
  eng::SceneObject* label = UiBuilder::Node(place, "AddExp", {0, 60}, {220, 60});
  target->AddExpRoot = label->GetTransform();
  target->AddExpText = UiBuilder::Text(label, "Text_Add_Exp", {0, 0}, {220, 60});
  // The curve finds its node by name, so "AddExp" must stay the name of the label node made above.
  // It starts at y 60, where that node is placed, and reaches 100 after one second; half way the
  // label is at 80.
  auto rise = std::make_shared<eng::AnimationClip>("Add_Exp");
  rise->SetCurve("AddExp", eng::AnimatedProperty::LocalPositionY,
                 eng::AnimationCurve::Linear(0, 60, 1.0f, 100));
  auto controller = std::make_shared<eng::AnimatorController>(name);
  // This name must equal AddExpAnimationState below, which tells the target the state to play.
  controller->AddState("Add_Exp", rise);
  target->AddExpAnimation = place->AddComponent<eng::Animator>();
  target->AddExpAnimation->SetRuntimeAnimatorController(controller);
  target->AddExpAnimationState = "Add_Exp";
  // Hidden at first, so a fresh bar shows no counter.
  label->SetActive(false);
}

}  // namespace top_common_menu_templates_detail

eng::SceneObject* TopCommonMenu(const std::string& sideMenuGuid) {
  namespace detail = top_common_menu_templates_detail;
  eng::SceneObject* root = eng::SceneObject::Create(TopCommonMenuName);
  // Anchored along the parent's top edge with the pivot on it: a size of 0 across stretched
  // anchors takes the parent's full width, and the height is 160.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160});
  auto* bar = root->AddComponent<Top_Common_Menu>();
  bar->_guidSideMenu = sideMenuGuid;

  eng::SceneObject* profile =
      detail::BarButton("Button_Profile", root, 80, 130, bar, &Top_Common_Menu::OnClickedAvatar);
  // 65 is the middle of the 130 wide profile button; the level below shares that point.
  bar->_uiAvatar = eng::LayoutRect::Of(
      UiBuilder::Node(profile, "Avatar", {65, 0}, {100, 110}, eng::UiAnchors::Point({0, 0.5f})));
  bar->_uiLevel = eng::LayoutRect::Of(
      UiBuilder::Node(profile, "Level", {65, 0}, {60, 110}, eng::UiAnchors::Point({0, 0.5f})));
  bar->_signUpTooltipTarget = profile->GetTransform();
  // Both counters hang on the level's node, so _uiLevel has to be set before this.
  detail::ExpCounter(bar->_uiLevel->GetSceneObject(), "ExpTarget", UIKit::CurrencyEffectType::Exp);
  detail::ExpCounter(bar->_uiLevel->GetSceneObject(), "GameExpTarget",
                     UIKit::CurrencyEffectType::GameExp);
  using Type = UIKit::CurrencyEffectType;
  // The amounts are 220 wide and start 230 apart (270, 500, 730), which leaves 10 between
  // neighbours; a wider button needs new x values here.
  bar->GemTarget = detail::Amount("Gem", root, 270, bar->_textGem, bar,
                                  &Top_Common_Menu::OnClicked_Gem, Type::Gem);
  bar->CashTarget = detail::Amount("Cash", root, 500, bar->_textCash, bar,
                                   &Top_Common_Menu::OnClicked_Cash, Type::Cash);
  bar->TicketTarget = detail::Amount("Ticket", root, 730, bar->_textTicket, bar,
                                     &Top_Common_Menu::OnClicked_Ticket, Type::Ticket);
  eng::SceneObject* vip =
      detail::BarButton("VIP", root, 900, 120, bar, &Top_Common_Menu::OnClicked_VIP);
  // The button's own rectangle serves as the banner's place, so there is no separate node for it.
  bar->_vipRolling = eng::LayoutRect::Of(vip);
  detail::BarButton("Button_Settings", root, 1010, 100, bar, &Top_Common_Menu::OnClicked_SideMenu);
  eng::SceneObject* mask = eng::SceneObject::Create("WithdrawMask", root);
  // Stretched over the whole bar without margins, and created last so that it follows the buttons
  // in child order.
  mask->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  mask->AddComponent<eng::Image>();
  mask->SetActive(false);
  bar->WithDrawPanelMask = mask;
  return root;
}

}  // namespace Corvel::UI::Templates
