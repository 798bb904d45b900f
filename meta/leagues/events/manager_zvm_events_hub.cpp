#include "meta/leagues/events/manager_zvm_events_hub.h"

namespace ZVM::Events {

bool Manager_ZVM_Events_Hub::IsFeatureAvailable() {
  Manager_ZVM_Events_Hub* hub = instance().Get();
  return hub != nullptr && hub->IsFeatureEnabled();
}

bool Manager_ZVM_Events_Hub::ShouldShowPlayfieldButton() {
  UI::Controller_ZVM_Events_Playfield_Button* button = eventsPlayfieldButton.Get();
  if (button == nullptr || button->GetDisplayedEvent() == nullptr) return false;
  return IsFeatureAvailable();
}

void Manager_ZVM_Events_Hub::UpdatePlayfieldButton() {
  UI::Controller_ZVM_Events_Playfield_Button* button = eventsPlayfieldButton.Get();
  if (button == nullptr) return;
  const eng::ObjPtr<UI::Controller_ZVM_Events_Playfield_Button> alive(button);
  ZVMIEventInstancePtr advertised = GetEventToShowOnPlayfieldButton();
  if (advertised != nullptr && alive) alive->SetEvent(std::move(advertised));
}

}  // namespace ZVM::Events
