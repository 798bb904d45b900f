#include "appcore/ui/component_ui_haptic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"

namespace Game {

void Component_UI_Haptic::OnCreate() {
  eng::SceneObject* object = GetSceneObject();
  if (auto* button = object->GetComponent<eng::Button>()) {
    _hapticUIType = eHapticUIType::BUTTON;
    auto& onClick = button->OnClick();
    onClick.RemoveListener(rt::Bind(this, &Component_UI_Haptic::PlayHaptic));
    onClick.AddListener(rt::Bind(this, &Component_UI_Haptic::PlayHaptic));
  } else if (object->GetComponent<eng::Toggle>() != nullptr) {
    _hapticUIType = eHapticUIType::TOGGLE;
  } else {
    _hapticUIType = eHapticUIType::NONE;
  }
}

// A component made again on the same button finds no registration of the gone one.
void Component_UI_Haptic::OnDestroy() {
  if (_hapticUIType != eHapticUIType::BUTTON) return;
  if (auto* button = GetSceneObject()->GetComponent<eng::Button>()) {
    button->OnClick().RemoveListener(rt::Bind(this, &Component_UI_Haptic::PlayHaptic));
  }
}

void Component_UI_Haptic::OnPointerClick(eng::PointerEventData& /*data*/) {
  if (_hapticUIType == eHapticUIType::TOGGLE) PlayHaptic();
}

void Component_UI_Haptic::PlayHaptic() {
  if (HapticKey.empty()) HapticKey = DefaultHapticKey;
  // The play may destroy this component (a listener tearing down the screen): pass a copy
  // and touch nothing of this afterwards.
  const std::string key = HapticKey;
  Manager_Haptic::Instance().PlayHapticData(key);
}

}  // namespace Game
