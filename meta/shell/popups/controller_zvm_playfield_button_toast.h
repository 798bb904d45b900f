// The toast view variant that grows out of the events playfield button: its layouts attach
// themselves under the button's root, on the side the events hub names for the layout and the
// player's handedness, and animate with the layout's presentation parameters. A layout only
// attaches to a button layout of its own orientation (or a tablet one). Records that are not
// playfield-button records get the plain toast set-up. While a layout shows, the standard UI's
// background camera stands in front; cancelling a layout sends it back.
#pragma once

#include "meta/leagues/events/config_zvm_events_playfield_button_toast.h"
#include "meta/leagues/events/element_zvm_playfield_button_toast.h"
#include "meta/shell/popups/controller_zvm_toast.h"

namespace ZVM::Shell {

class Element_ZVM_Event_Playfield_Button_Toast
    : public eng::Cloneable<
          Element_ZVM_Event_Playfield_Button_Toast,
          ZVM::Events::UI::Element_ZVM_Playfield_Button_Toast<Elements_ZVM_Toast>> {
 public:
  using Elements_ZVM_Toast::ConfigToast;
  void ConfigToast(const Config_ZVM_Toast_Base& config, bool sizeToSafeArea) override;
  void SetToastText(const Config_ZVM_Toast_Base& config) override { SetToastTextOnLabels(config); }
  void ConfigureEventPlayfieldToast(
      const ZVM::Events::Config_ZVM_Events_Playfield_Button_Toast& config);
  // False unless the hub shows the button and its layout on screen suits this one.
  bool AttachToastToPlayfieldButton();
  // Hides the element, ends its slide and sends the standard UI's background camera back.
  void CancelToast();
};

class Controller_ZVM_Playfield_Button_Toast
    : public eng::Cloneable<Controller_ZVM_Playfield_Button_Toast, Controller_ZVM_Toast> {
 public:
  // The present tween's duration of the layout on screen.
  float tweenDuration() override;
  void AnimateIn() override;
  void AnimateOut() override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void ViewWasDismissed() override;
  virtual void CancelPlayfieldButtonToastTweener();

 private:
  void StartPresentationTween(bool in);
};

}  // namespace ZVM::Shell
