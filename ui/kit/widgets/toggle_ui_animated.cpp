/*
 * Keeps the animator in step with the toggle by playing a state on enable and then from a value
 * listener that lives until disable.
 */
#include "ui/kit/widgets/toggle_ui_animated.h"

#include "engine/anim/animator.h"
#include "engine/runtime/delegate.h"

namespace Corvel::UI::Component {

void Toggle_UI_Animated::PlayAnimation() {
  if (!_animator) _animator = GetComponent<eng::Animator>();
  if (eng::Animator* animator = _animator.Get())
    animator->Play(IsOn() ? OnAnimation : OffAnimation);
}

// The argument is ignored because PlayAnimation reads IsOn() itself.
void Toggle_UI_Animated::OnValueChangedListener(bool) {
  PlayAnimation();
}

void Toggle_UI_Animated::OnEnable() {
  eng::Toggle::OnEnable();
  PlayAnimation();
  OnValueChanged().AddListener(rt::Bind(this, &Toggle_UI_Animated::OnValueChangedListener));
}

void Toggle_UI_Animated::OnDisable() {
  eng::Toggle::OnDisable();
  // Must bind the same object and method as OnEnable, or the listener stays and the next enable
  // adds a second.
  OnValueChanged().RemoveListener(rt::Bind(this, &Toggle_UI_Animated::OnValueChangedListener));
}

void Toggle_UI_Animated::RemapReferences(const eng::ObjectRemap& remap) {
  eng::Toggle::RemapReferences(remap);
  remap.Remap(_animator);
}

}  // namespace Corvel::UI::Component
