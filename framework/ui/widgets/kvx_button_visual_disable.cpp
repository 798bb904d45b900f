/*
 * Overwrites four of the button's colours with its disabled colour and later restores them from
 * saved copies, with one flag guarding both directions against running twice.
 */
#include "framework/ui/widgets/kvx_button_visual_disable.h"

namespace KVX {

void KVXButtonVisualDisable::SetShowDisabled(bool value) {
  if (value == _showDisabled) return;
  if (value) {
    VisuallyDisableButton();
  } else {
    VisuallyEnableButton();
  }
}

// Must run while the button shows its own colours: once it is shown disabled, all four equal the
// disabled colour, and saving then would lose the real ones.
void KVXButtonVisualDisable::TrackColorState() {
  eng::Button* button = _targetButton.Get();
  if (button == nullptr) return;
  const eng::ColorBlock& colors = button->Colors();
  buttonNormal = colors.normalColor;
  buttonHighlighted = colors.highlightedColor;
  buttonPressed = colors.pressedColor;
  buttonSelected = colors.selectedColor;
}

void KVXButtonVisualDisable::VisuallyDisableButton() {
  eng::Button* button = _targetButton.Get();
  if (button == nullptr || _showDisabled) return;
  TrackColorState();
  eng::ColorBlock colors = button->Colors();
  colors.normalColor = colors.disabledColor;
  colors.highlightedColor = colors.disabledColor;
  colors.pressedColor = colors.disabledColor;
  colors.selectedColor = colors.disabledColor;
  button->SetColors(colors);
  _showDisabled = true;
}

void KVXButtonVisualDisable::VisuallyEnableButton() {
  eng::Button* button = _targetButton.Get();
  if (button == nullptr || !_showDisabled) return;
  // Starts from the button's current block, so changes made meanwhile to its other settings, such
  // as the disabled colour, are kept.
  eng::ColorBlock colors = button->Colors();
  colors.normalColor = buttonNormal;
  colors.highlightedColor = buttonHighlighted;
  colors.pressedColor = buttonPressed;
  colors.selectedColor = buttonSelected;
  button->SetColors(colors);
  _showDisabled = false;
}

}  // namespace KVX
