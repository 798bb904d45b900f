// The in-game settings popup: music, sound and vibration switches, a keep-playing button (it
// closes the popup through the close path) and an end-game button. Every switch writes the
// game options at once; a switch to the value the option has already does nothing. Without
// haptics on the device the vibration switch shows off, is locked, and the option is stored
// off. The bubble-pattern switch also tells the open bubble-shooter game, which listens for the
// pattern option as it does for the lobby's settings popup, to redraw its bubbles.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

namespace Corvel::UI {
class Slider_UI_Toggle;
}

namespace ZVM::Shell {

class Elements_UI_Settings_Popup
    : public eng::Cloneable<Elements_UI_Settings_Popup, Elements_ZVM_Paginated_Popup> {
 public:
  static constexpr const char* kVibrationHaptic = "UI_Common_Settings_PopUp_Bivration";

  // The switches show the stored options (vibration locked off without haptics).
  void SetToggles();
  void OnClicked_BGM_ON() { SwitchBgm(true); }
  void OnClicked_BGM_OFF() { SwitchBgm(false); }
  void OnClicked_SFX_ON() { SwitchSfx(true); }
  void OnClicked_SFX_OFF() { SwitchSfx(false); }
  void OnClicked_VIBRATE_ON() { SwitchVibrate(true); }
  void OnClicked_VIBRATE_OFF() { SwitchVibrate(false); }
  void OnClicked_Bubble_Pattern_On() { SwitchBubblePattern(true); }
  void OnClicked_Bubble_Pattern_Off() { SwitchBubblePattern(false); }

  eng::ObjPtr<Corvel::UI::Slider_UI_Toggle> _toggleBGM, _toggleSFX, _toggleVIBRATE;
  eng::ObjPtr<KVX::KVXTMPButton> _btnPlayOn, _btnEndGame;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SwitchBgm(bool on);
  void SwitchSfx(bool on);
  void SwitchVibrate(bool on);
  void SwitchBubblePattern(bool on);
};

class Controller_UI_Settings_Popup
    : public eng::Cloneable<Controller_UI_Settings_Popup, Controller_ZVM_Paginated_Popup> {
 public:
  using Action = std::function<void()>;

  // The switches from the options; keep playing then presses the close button.
  void Show();
  // End game runs the action.
  void SetEndGame(Action action);
  // The layout on screen; without one, the elements view among this popup's children
  // (inactive ones too), found once.
  Elements_UI_Settings_Popup* elementsUISettingsPopup();

 private:
  // Every made layout (each is set up alike); without any, the elements view above.
  std::vector<eng::ObjPtr<Elements_UI_Settings_Popup>> SettingsLayouts();

  eng::ObjPtr<Elements_UI_Settings_Popup> _elementsUISettingsPopup;
};

}  // namespace ZVM::Shell
