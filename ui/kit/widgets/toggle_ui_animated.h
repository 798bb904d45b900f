// A toggle that plays one animator state while on (OnAnimation) and another while off
// (OffAnimation): at once when it is enabled and on every change of its value.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace eng {
class Animator;
}

namespace Corvel::UI::Component {

class Toggle_UI_Animated : public eng::Cloneable<Toggle_UI_Animated, eng::Toggle> {
 public:
  std::string OnAnimation;
  std::string OffAnimation;

  // Plays the state that matches the current value (nothing without an animator).
  void PlayAnimation();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnValueChangedListener(bool isOn);

  eng::ObjPtr<eng::Animator> _animator;
};

}  // namespace Corvel::UI::Component
