// The framework's toggle: the engine toggle with an on and an off icon, a label, and colour
// targets whose colour follows the value and whether the toggle can be used.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/delegate.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace KVX {

class KVXToggle;

// A graphic (a UI graphic or a text label) coloured by the toggle's state; active means
// interactable.
class KVXToggleColorTarget {
 public:
  enum class ColorState : int32_t { ActiveOn = 0, ActiveOff = 1, InactiveOn = 2, InactiveOff = 3 };

  eng::ObjPtr<eng::Behaviour> graphic;
  eng::Color activeOnColor = eng::Color::White();
  eng::Color activeOffColor = eng::Color::White();
  eng::Color inactiveOnColor = eng::Color::White();
  eng::Color inactiveOffColor = eng::Color::White();

  void SetColorForState(bool isInteractable, bool isOn);
  eng::Color GetColorForState(bool isInteractable, bool isOn) const;
  // False (logged) for a state outside the enumeration.
  bool UpdateColors(ColorState stateToChange, const eng::Color& newColor);
  // activeOnColor (logged) for a state outside the enumeration.
  eng::Color GetColor(ColorState state) const;
  eng::Behaviour* GetGraphic() const { return graphic.Get(); }
};

class KVXToggle : public eng::Cloneable<KVXToggle, eng::Toggle> {
 public:
  using OnKVXToggleValueChanged = rt::Delegate<void(KVXToggle* argToggleChanged, bool argValue)>;

  // One listener at most; a toggle group puts itself here.
  OnKVXToggleValueChanged onToggleValueChanged;
  eng::ObjPtr<eng::Image> targetIcon;
  eng::SpritePtr iconOff;
  eng::SpritePtr iconOn;
  eng::ObjPtr<eng::Label> label;
  std::vector<KVXToggleColorTarget> colorTargets;

  void SetIsOn(bool argIsOn);
  void InitializeDynamicToggle(const std::string& optionTxt, eng::SpritePtr argIconOn,
                               eng::SpritePtr argIconOff);
  void UpdateColorTargets();

 protected:
  void OnCreate() override;
  void DoStateTransition(eng::SelectionState state, bool instant) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnToggleValueChanged(bool argValue);
};

}  // namespace KVX
