#include "ui/kit/popups/collect_ui_currency_templates.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/popups/collect_ui_currency.h"

namespace Corvel::UI::Templates {

eng::SceneObject* CollectCurrency() {
  eng::SceneObject* root = eng::SceneObject::Create(CollectCurrencyName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* popup = root->AddComponent<UIKit::Collect_UI_Currency>();
  eng::SceneObject* active = eng::SceneObject::Create("ActiveTransformRoot", root);
  popup->ActiveTransformRoot = active->AddComponent<eng::LayoutRect>();
  return root;
}

}  // namespace Corvel::UI::Templates
