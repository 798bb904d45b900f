/*
 * Plays a button's haptic pattern on click, by key, through the shared haptic manager.
 */
#include "app/ui/component_ui_haptic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"

namespace Corvel::App {

void Component_UI_Haptic::PlayHaptic() {
  Manager_Haptic::Instance().PlayHaptic(HapticKey.empty() ? kDefaultHapticKey : HapticKey);
}

void Component_UI_Haptic::Start() {
  // Without a button nothing is registered, and PlayHaptic runs only when called directly.
  if (auto* button = GetSceneObject()->GetComponent<eng::Button>()) {
    button->OnClick().AddListener(rt::Bind(this, &Component_UI_Haptic::PlayHaptic));
  }
}

}  // namespace Corvel::App
