/*
 * Fills and drives a pop-up whose layouts each hold their own labels, icon and buttons. Configure
 * stores the event, the shown callback and the timer flag, then writes the same content to each
 * layout, so a layout switch needs no second call. From then on DoUpdate keeps the countdown
 * current, asking the hub for the wording. Configure has to come before the view is shown, because
 * ViewWasShown runs the callback it stored.
 */
#include "meta/leagues/events/controller_zvm_events_prompt.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"

namespace ZVM::Events::UI {

namespace {

void SetLabel(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* shown = label.Get()) shown->SetText(text);
}

}  // namespace

// ---- Element --------------------------------------------------------------------------------

void Elements_ZVM_Events_Prompt::SetTitleText(const std::string& argText) {
  SetLabel(titleText, argText);
}
void Elements_ZVM_Events_Prompt::SetMainText(const std::string& argText) {
  SetLabel(mainText, argText);
}
void Elements_ZVM_Events_Prompt::SetTimeLeftString(const std::string& argText) {
  SetLabel(textCountdownTimer, argText);
}

void Elements_ZVM_Events_Prompt::SetIcon(std::shared_ptr<eng::Sprite> argSprite) {
  if (Widget_ZVM_Event_Icon* icon = iconWidget.Get()) icon->SetIcon(std::move(argSprite));
}

// The text decides whether the button is active. An empty text is still written to the label, so a
// hidden button does not keep its former wording.
void Elements_ZVM_Events_Prompt::SetButtonText(KVX::KVXTMPButton* button,
                                               const std::string& argText) {
  if (button == nullptr) return;
  button->GetSceneObject()->SetActive(!argText.empty());
  if (eng::Label* label = button->label.Get()) label->SetText(argText);
}

// Swaps the listener kept in added for a new one. Removal relies on having the delegate that was
// added, which is why playAction_ and closeAction_ outlive the call.
void Elements_ZVM_Events_Prompt::ReplaceAction(KVX::KVXTMPButton* button, Action& added,
                                               std::function<void()> argAction) {
  if (button == nullptr) return;
  if (added) button->OnClick().RemoveListener(added);
  // Cleared before the early return below, so an empty argAction leaves no record of a listener
  // the button has already lost.
  added = Action();
  if (!argAction) return;
  added = Action([action = std::move(argAction)] { action(); });
  button->OnClick().AddListener(added);
}

void Elements_ZVM_Events_Prompt::SetPlayButtonText(const std::string& argText) {
  SetButtonText(playButton.Get(), argText);
}
void Elements_ZVM_Events_Prompt::SetCloseButtonText(const std::string& argText) {
  SetButtonText(closeButton.Get(), argText);
}
void Elements_ZVM_Events_Prompt::SetupPlayButton(std::function<void()> argAction) {
  ReplaceAction(playButton.Get(), playAction_, std::move(argAction));
}
void Elements_ZVM_Events_Prompt::SetupCloseButton(std::function<void()> argAction) {
  ReplaceAction(closeButton.Get(), closeAction_, std::move(argAction));
}

void Elements_ZVM_Events_Prompt::SetPlayButtonDecorationVisible(bool argVisible) {
  if (eng::LayoutRect* decoration = playButtonDecoration.Get())
    decoration->GetSceneObject()->SetActive(argVisible);
}

// Hides the parent so that whatever shares the timer's block goes with the text; a label without a
// parent stays as it is.
void Elements_ZVM_Events_Prompt::DisableTimer() {
  eng::Label* timer = textCountdownTimer.Get();
  if (timer == nullptr) return;
  if (eng::Transform* parent = timer->GetSceneObject()->GetTransform()->Parent()) {
    parent->GetSceneObject()->SetActive(false);
  }
}

void Elements_ZVM_Events_Prompt::SetYearText(const std::string& argText) {
  if (Widget_ZVM_Event_Icon* icon = iconWidget.Get()) icon->SetYearText(argText);
}
void Elements_ZVM_Events_Prompt::SetYearTextVisible(bool argVisible) {
  if (Widget_ZVM_Event_Icon* icon = iconWidget.Get()) icon->SetYearTextVisible(argVisible);
}

// Points a copy's widgets at its own children. A widget added to this class belongs in this list,
// or a copy would go on writing to the template's.
void Elements_ZVM_Events_Prompt::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(iconWidget);
  remap.Remap(titleText);
  remap.Remap(textCountdownTimer);
  remap.Remap(mainText);
  remap.Remap(closeButton);
  remap.Remap(playButton);
  remap.Remap(playButtonDecoration);
  // A copy's buttons are the copy's own and carry none of this element's actions.
  playAction_ = Action();
  closeAction_ = Action();
}

// ---- Controller -----------------------------------------------------------------------------

Controller_ZVM_Events_Prompt::Controller_ZVM_Events_Prompt(
    const Controller_ZVM_Events_Prompt& other)
    : eng::Cloneable<Controller_ZVM_Events_Prompt,
                     KVX::KVXMultiLayoutUI<Elements_ZVM_Events_Prompt>>(other),
      _dimmer(other._dimmer) {}

void Controller_ZVM_Events_Prompt::Configure(
    const std::string& argTitleText, const std::string& argMainText,
    const std::string& argButton1Text, const std::string& argButton2Text,
    std::shared_ptr<eng::Sprite> argImage, bool argShowTimer, bool argSetYearText,
    ZVMIEventInstancePtr argEventInstance, std::function<void()> onPlayButtonPressed,
    std::function<void()> onCloseButtonPressed, std::function<void()> onViewWasShown,
    bool argShowPlayButtonDecoration) {
  eventInstance = std::move(argEventInstance);
  viewWasShown = std::move(onViewWasShown);
  showTimer = argShowTimer;
  // Stays empty when no event was given, so a requested year is then blank.
  std::string year;
  if (argSetYearText && eventInstance)
    year = std::to_string(eventInstance->GetEventStartTime().Year());
  ForEachLayout([&](Elements_ZVM_Events_Prompt* element) {
    element->SetTitleText(argTitleText);
    element->SetMainText(argMainText);
    element->SetIcon(argImage);
    element->SetPlayButtonText(argButton1Text);
    // The callback is copied, not moved, since the next layout needs it too. An empty label passes
    // no action, which also drops the one from an earlier Configure.
    element->SetupPlayButton(argButton1Text.empty() ? nullptr : onPlayButtonPressed);
    element->SetPlayButtonDecorationVisible(argShowPlayButtonDecoration);
    element->SetCloseButtonText(argButton2Text);
    element->SetupCloseButton(argButton2Text.empty() ? nullptr : onCloseButtonPressed);
    if (!argShowTimer) element->DisableTimer();
    if (argSetYearText) element->SetYearText(year);
    element->SetYearTextVisible(argSetYearText);
  });
}

void Controller_ZVM_Events_Prompt::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  (void)argTimeVals;
  if (!showTimer || !eventInstance) return;
  // The cast drops the fraction: 59.9 s and 59.2 s both give 59, so the second update returns
  // before a text is built.
  const auto seconds =
      static_cast<int32_t>(eventInstance->GetTimeRemainingInEvent().TotalSeconds());
  if (seconds == prevTimeLeftSeconds) return;
  prevTimeLeftSeconds = seconds;
  Manager_ZVM_Events_Hub* hub = Manager_ZVM_Events_Hub::instance().Get();
  if (hub == nullptr) return;
  // Weak handle across the hub call: if the prompt is destroyed during it, the layouts must not be
  // touched afterwards.
  const eng::ObjPtr<Controller_ZVM_Events_Prompt> self(this);
  const std::string text = hub->GetTimeLeftString(eventInstance, true, false);
  if (!self) return;
  ForEachLayout([&text](Elements_ZVM_Events_Prompt* element) { element->SetTimeLeftString(text); });
}

void Controller_ZVM_Events_Prompt::ViewWasShown() {
  // Runs a copy, so a callback that configures the prompt again, and thereby replaces
  // viewWasShown, does not destroy the function being run.
  if (const std::function<void()> shown = viewWasShown) shown();
}

const KVX::KVXPresentationParams* Controller_ZVM_Events_Prompt::GetPresentationParams() {
  Elements_ZVM_Events_Prompt* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Events_Prompt::GetPresentationTarget() {
  Elements_ZVM_Events_Prompt* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// The copy constructor takes over _dimmer but not the event or the callback, so a copy shows no
// countdown until Configure is called on it.
void Controller_ZVM_Events_Prompt::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(_dimmer);
}

}  // namespace ZVM::Events::UI
