// Makes a button look disabled while it stays clickable: its normal, highlighted, pressed
// and selected colours all become its disabled colour, and are given back when it is shown
// enabled again.
#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/selectable.h"

namespace KVX {

class KVXButtonVisualDisable : public eng::Cloneable<KVXButtonVisualDisable> {
 public:
  eng::Button* targetButton() const { return _targetButton.Get(); }
  void SetTargetButton(eng::Button* button) { _targetButton = button; }
  bool showDisabled() const { return _showDisabled; }
  void SetShowDisabled(bool value);

  void VisuallyDisableButton();
  void VisuallyEnableButton();
  // Saves the button's normal, highlighted, pressed and selected colours.
  void TrackColorState();

  eng::ObjPtr<eng::Button> _targetButton;
  eng::Color buttonNormal;
  eng::Color buttonPressed;
  eng::Color buttonHighlighted;
  eng::Color buttonSelected;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(_targetButton); }

 private:
  bool _showDisabled = false;
};

}  // namespace KVX
