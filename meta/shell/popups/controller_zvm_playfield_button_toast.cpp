/*
 * Hangs an event toast under the events playfield button and animates it in and out. ConfigToast
 * picks the path by the record's type: a playfield record is attached to the button first and then
 * handed to the slide, while other records take the base set-up. The controller runs one tween per
 * direction and reports its end through OnAnimatedIn or OnAnimatedOut. A layout change or a
 * dismissal cancels the toast on every layout, which also gives the background camera back. Many
 * calls here can run foreign code, so methods hold a handle to themselves and check it before
 * going on.
 */
#include "meta/shell/popups/controller_zvm_playfield_button_toast.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/shell/ui/manager_zvm_standard_app.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

// The cast goes by the record's real type, so callers need not know which toast they hold. A
// playfield record ignores sizeToSafeArea, since its place comes from the button.
void Element_ZVM_Event_Playfield_Button_Toast::ConfigToast(const Config_ZVM_Toast_Base& config,
                                                           bool sizeToSafeArea) {
  if (const auto* playfield =
          dynamic_cast<const ZVM::Events::Config_ZVM_Events_Playfield_Button_Toast*>(&config)) {
    ConfigureEventPlayfieldToast(*playfield);
    return;
  }
  Elements_ZVM_Toast::ConfigToast(config, sizeToSafeArea);
}

void Element_ZVM_Event_Playfield_Button_Toast::ConfigureEventPlayfieldToast(
    const ZVM::Events::Config_ZVM_Events_Playfield_Button_Toast& config) {
  const eng::ObjPtr<Element_ZVM_Event_Playfield_Button_Toast> self(this);
  // Hidden before anything else, so that a failed attachment below returns with the element still
  // inactive.
  GetSceneObject()->SetActive(false);
  if (!self) return;
  if (config.tappedCB) {
    if (KVX::KVXTMPButton* area = clickableArea.Get()) {
      // The listener outlives this call while config is just a reference, so the callback is
      // copied into the lambda.
      const auto tapped = config.tappedCB;
      area->OnClick().AddListener(rt::Delegate<void()>([tapped] { tapped(); }));
    }
  }
  // Attaching comes before the camera change: when there is no button to hang from, the camera
  // order stays untouched.
  if (!AttachToastToPlayfieldButton() || !self) return;
  // The toast grows over the playfield, so the standard UI's background camera draws in front
  // while it shows.
  if (Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance())
    ui->BringBackgroundCameraToFront();
  if (!self) return;
  HandleToastForAnimation(config);
}

// The handle check matters because ending the tween may destroy this element.
void Element_ZVM_Event_Playfield_Button_Toast::CancelToast() {
  const eng::ObjPtr<Element_ZVM_Event_Playfield_Button_Toast> self(this);
  CancelTweener();
  if (!self) return;
  if (Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance())
    ui->SendBackgroundCameraToBack();
}

// Tests that can fail without side effects come first: hub, button, displayed layout, orientation.
// The missing root is found later, when the side has already been chosen, so false does not mean
// that nothing changed.
bool Element_ZVM_Event_Playfield_Button_Toast::AttachToastToPlayfieldButton() {
  ZVM::Events::Manager_ZVM_Events_Hub* hub = ZVM::Events::Manager_ZVM_Events_Hub::instance().Get();
  if (hub == nullptr || !hub->ShouldShowPlayfieldButton()) return false;
  ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button* button =
      hub->eventsPlayfieldButton.Get();
  if (button == nullptr) return false;
  ZVM::Events::UI::Elements_ZVM_Events_Playfield_Button* layout =
      button->currentlyDisplayedElement();
  if (layout == nullptr) return false;
  const KVX::KVXLayout& buttonLayout = layout->layoutType();
  // A portrait toast is refused by a landscape phone button, but accepted by a landscape tablet
  // button, because the device test lets tablets through in either orientation.
  if (buttonLayout.orientation != layoutType().orientation &&
      buttonLayout.device != KVX::KVXLayout::LayoutDevices::Tablet) {
    return false;
  }
  const Manager_ZVM_Standard_App* app = Manager_ZVM_Standard_App::zvmInstance();
  // With no app instance the player counts as right-handed.
  const bool rightHanded = app == nullptr || app->IsRightHandedMode();
  const bool onRight = hub->ShouldShowPlayfieldButtonOnRight(buttonLayout, rightHanded);
  // toastRect names the side in use, so it is set before the clickable area is fitted to it at the
  // end.
  toastRect = onRight ? rightPosition : leftPosition;
  if (eng::LayoutRect* shown = toastRect.Get()) shown->GetSceneObject()->SetActive(true);
  if (eng::LayoutRect* other = (onRight ? leftPosition : rightPosition).Get())
    other->GetSceneObject()->SetActive(false);
  eng::LayoutRect* root = layout->buttonRoot.Get();
  if (root == nullptr) return false;
  GetTransform()->SetParent(root, false);
  AdjustClickableAreaToToastRect();
  return true;
}

// Gives 0 when no presentation parameters are to be had.
float Controller_ZVM_Playfield_Button_Toast::tweenDuration() {
  const KVX::KVXPresentationParams* params = GetPresentationParams();
  return params != nullptr ? params->presentParameters().tweenDuration : 0.0f;
}

// Shared by both directions: the flag selects the present or dismiss parameters and, at the end,
// the matching report. Without a UI manager or parameters the tween keeps its default value, and
// StartTweens still gets the completion callback.
void Controller_ZVM_Playfield_Button_Toast::StartPresentationTween(bool in) {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  const KVX::KVXPresentationParams* params = GetPresentationParams();
  Tweener tween;
  if (ui != nullptr && params != nullptr) {
    tween = ui->CreateTweener(this, in ? params->presentParameters() : params->dismissParameters(),
                              false, nullptr);
  }
  // The callback holds a handle, not a bare pointer, because the view may be gone when the tween
  // ends.
  const eng::ObjPtr<Controller_ZVM_Playfield_Button_Toast> self(this);
  StartTweens(tween, rt::Delegate<void()>([self, in] {
                Controller_ZVM_Playfield_Button_Toast* view = self.Get();
                if (view == nullptr) return;
                if (in) {
                  view->OnAnimatedIn();
                } else {
                  view->OnAnimatedOut();
                }
              }));
}

void Controller_ZVM_Playfield_Button_Toast::AnimateIn() {
  StartPresentationTween(true);
}

void Controller_ZVM_Playfield_Button_Toast::AnimateOut() {
  StartPresentationTween(false);
}

// The base class handles the new layout first; the cancel then covers every layout, not just the
// one now on screen.
void Controller_ZVM_Playfield_Button_Toast::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Playfield_Button_Toast> self(this);
  Controller_ZVM_Toast::HandleLayoutChanged(currentLayout);
  if (!self) return;
  CancelPlayfieldButtonToastTweener();
}

void Controller_ZVM_Playfield_Button_Toast::ViewWasDismissed() {
  const eng::ObjPtr<Controller_ZVM_Playfield_Button_Toast> self(this);
  Controller_ZVM_Toast::ViewWasDismissed();
  if (!self) return;
  CancelPlayfieldButtonToastTweener();
}

void Controller_ZVM_Playfield_Button_Toast::CancelPlayfieldButtonToastTweener() {
  // Layouts arrive as the base toast type, so the cast skips those that are not playfield toasts.
  ForEachLayout([](Elements_ZVM_Toast* layout) {
    if (auto* element = dynamic_cast<Element_ZVM_Event_Playfield_Button_Toast*>(layout))
      element->CancelToast();
  });
}

}  // namespace ZVM::Shell
