/*
 * Passes the button's state on to extra graphics and turns pointer events into paired press and
 * release events. Each override calls the base version first and then adds its own step. The
 * pointer handlers share one flag: down sets it, while up and exit both clear it through the same
 * method.
 */
#include "framework/ui/widgets/kvx_button.h"

#include "engine/core/scene_object.h"

namespace KVX {

eng::Color KVXTMPButton::ColorForState(const eng::ColorBlock& colors, eng::SelectionState state) {
  switch (state) {
    case eng::SelectionState::Normal:
      return colors.normalColor;
    case eng::SelectionState::Highlighted:
      return colors.highlightedColor;
    case eng::SelectionState::Pressed:
      return colors.pressedColor;
    case eng::SelectionState::Selected:
      return colors.selectedColor;
    case eng::SelectionState::Disabled:
      return colors.disabledColor;
  }
  return eng::Color::Black();
}

void KVXTMPButton::DoStateTransition(eng::SelectionState state, bool instant) {
  eng::Button::DoStateTransition(state, instant);
  for (const TransitionTarget& target : additionalTransitionTargets) {
    eng::Graphic* graphic = target.graphic.Get();
    // An entry whose graphic is unset or gone is skipped, so the entries after it still get their
    // colours.
    if (graphic == nullptr) continue;
    const eng::Color color = ColorForState(target.colors, state) * target.colors.colorMultiplier;
    if (!graphic->GetSceneObject()->ActiveInHierarchy()) continue;
    graphic->CrossFadeColor(color, instant ? 0.0f : target.colors.fadeDuration, true, true);
  }
}

void KVXTMPButton::RemapReferences(const eng::ObjectRemap& remap) {
  eng::Button::RemapReferences(remap);
  remap.Remap(label);
  // Taken by reference: with copies, the stored entries would keep their old graphics.
  for (TransitionTarget& target : additionalTransitionTargets) remap.Remap(target.graphic);
}

void KVXPressReleaseTMPButton::OnPointerDown(eng::PointerEventData& data) {
  KVXTMPButton::OnPointerDown(data);
  // Set before the event, so an onPress listener already reads isPressed() as true.
  isPressed_ = true;
  onPress.Invoke();
}

void KVXPressReleaseTMPButton::OnPointerUp(eng::PointerEventData& data) {
  KVXTMPButton::OnPointerUp(data);
  Release();
}

void KVXPressReleaseTMPButton::OnPointerExit(eng::PointerEventData& data) {
  KVXTMPButton::OnPointerExit(data);
  Release();
}

// The mark is cleared before the event: a listener may destroy the button.
void KVXPressReleaseTMPButton::Release() {
  // A pointer that leaves without having pressed stops here and raises no onRelease.
  if (!isPressed_) return;
  isPressed_ = false;
  onRelease.Invoke();
}

}  // namespace KVX
