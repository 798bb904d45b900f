#include "ui/kit/widgets/disabler_ui.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace Corvel::UIKit {

void Disabler_UI::OnCreate() {
  eng::SceneObject* object = GetSceneObject();
  for (eng::Image* image : object->GetComponentsInChildren<eng::Image>(true)) {
    _images.push_back({image, image->GetColor()});
    image->SetColor(kGrey);
  }
  for (eng::Selectable* button : object->GetComponentsInChildren<eng::Selectable>(true)) {
    _buttons.push_back({button, button->Interactable()});
    button->SetInteractable(false);
  }
}

void Disabler_UI::OnDestroy() {
  for (const ImageColor& entry : _images) {
    if (entry.image) entry.image->SetColor(entry.color);
  }
  for (const ButtonState& entry : _buttons) {
    if (entry.button) entry.button->SetInteractable(entry.interactable);
  }
  _images.clear();
  _buttons.clear();
}

}  // namespace Corvel::UIKit
