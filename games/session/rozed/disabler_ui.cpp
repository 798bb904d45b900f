/*
 * Start hands the component's own object to the static Disable, which can also be called directly
 * for another object.
 */
#include "games/session/rozed/disabler_ui.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace Corvel::Game::Rozed::UI {

void Disabler_UI::Disable(eng::SceneObject& object) {
  // SetColor replaces the whole colour, alpha included, so a translucent image turns opaque.
  for (eng::Image* image : object.GetComponentsInChildren<eng::Image>(true)) image->SetColor(eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
  for (eng::Selectable* control : object.GetComponentsInChildren<eng::Selectable>(true)) control->SetInteractable(false);
}

void Disabler_UI::Start() {
  if (eng::SceneObject* object = GetSceneObject()) Disable(*object);
}

}  // namespace Corvel::Game::Rozed::UI
