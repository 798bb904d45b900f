/*
 * Builds the language button's tree and wires its component to the label, the mark and the tap.
 * The component sits on the root, while the press is taken by a child.
 */
#include "cash/missions/language_button_template.h"

#include "cash/missions/small_components.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"

namespace Corvel::Templates {

// The root is created without a parent; placing it is up to the caller.
eng::SceneObject* LanguageButton() {
  eng::SceneObject* root = eng::UiBuilder::Node(nullptr, LanguageButtonName, {0, 0}, {400, 90});
  auto* button = root->AddComponent<Botton_SelectLanguage>();
  eng::Button* tap = eng::UiBuilder::Button(root, "Button_Language", {0, 0}, {400, 90},
                                            [held = eng::ObjPtr<Botton_SelectLanguage>(button)] {
                                              // The handle is empty once the component is gone,
                                              // and a late tap then does nothing.
                                              if (Botton_SelectLanguage* live = held.Get())
                                                live->OnClick();
                                            });
  button->text.emplace_back(eng::UiBuilder::Text(tap->GetSceneObject(), "Text", {0, 0}, {320, 80}));
  button->select = eng::UiBuilder::Node(root, "Selected", {180, 0}, {40, 40});
  return root;
}

}  // namespace Corvel::Templates
