#include "meta/leagues/events/manager_zvm_events_hub.h"

#include <utility>
#include <vector>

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

bool Manager_ZVM_Events_Hub::RegisterEventManager(ZVMIEventManager* manager) {
  if (manager == nullptr) return false;
  for (const Registered& entry : eventManagers_) {
    if (entry.manager == manager && (!entry.isComponent || entry.component)) return false;
  }
  std::erase_if(eventManagers_, [](const Registered& entry) { return entry.isComponent && !entry.component; });
  Registered entry;
  entry.manager = manager;
  if (auto* component = dynamic_cast<eng::Component*>(manager)) {
    entry.component = eng::ObjPtr<eng::Component>(component);
    entry.isComponent = true;
  }
  eventManagers_.push_back(std::move(entry));
  return true;
}

std::vector<ZVMIEventManager*> Manager_ZVM_Events_Hub::GetEventManagers() {
  std::vector<ZVMIEventManager*> alive;
  for (const Registered& entry : eventManagers_) {
    if (!entry.isComponent || entry.component) alive.push_back(entry.manager);
  }
  return alive;
}

bool Manager_ZVM_Events_Hub::IsPlayingEvent() {
  for (ZVMIEventManager* manager : GetEventManagers()) {
    if (manager->IsPlayingEventDeal()) return true;
  }
  return false;
}

bool Manager_ZVM_Events_Hub::IsPlayingEvent(const ZVMIEventInstance* argEvent) {
  if (argEvent == nullptr) return false;
  for (ZVMIEventManager* manager : GetEventManagers()) {
    if (manager->IsPlayingEventDeal() && manager->GetEventForCurrentDeal().get() == argEvent) return true;
  }
  return false;
}

}  // namespace ZVM::Events
