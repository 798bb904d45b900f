/*
 * Builds the popup's object tree in code: a stretched root carrying the popup component and one
 * equally stretched child, wired into the component before the root is returned.
 */
#include "ui/kit/popups/collect_ui_currency_templates.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/popups/collect_ui_currency.h"

namespace Corvel::UIKit::Templates {

eng::SceneObject* CollectPopup() {
  eng::SceneObject* root = eng::SceneObject::Create(CollectPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* popup = root->AddComponent<Collect_UI_Currency>();
  eng::SceneObject* active = eng::SceneObject::Create("ActiveTransformRoot", root);
  active->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Of looks up the child's LayoutRect, so that component has to be added before this line.
  popup->ActiveTransformRoot = eng::LayoutRect::Of(active);
  return root;
}

}  // namespace Corvel::UIKit::Templates
