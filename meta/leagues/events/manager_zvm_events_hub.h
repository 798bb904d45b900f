// The timed-events feature's entry point (one per app, instance()): whether the feature runs,
// and the playfield button that opens the events hub. A game supplies a subclass; while no
// instance exists the feature is absent (IsFeatureAvailable false) and every caller leaves
// the events out. So far the manager answers what the shell asks of it (the feature's
// availability, the button, whether and on which side the button shows, the event the button
// advertises) and what the event managers and runs ask of it: registration, the update after
// runs are queued, start or expire, whether a run is the one being played, and the player's
// first attempt of any event. The hub screens, the prompts and the restores come with the
// manager itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/views/kvx_layout.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/zvm_event_contracts.h"
#include "meta/leagues/events/zvm_i_event_instance.h"

namespace ZVM::Events {

class Manager_ZVM_Events_Hub : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Events_Hub> {
 public:
  // False without an instance, else the instance's IsFeatureEnabled.
  static bool IsFeatureAvailable();

  virtual bool IsFeatureEnabled() { return true; }
  // The event the button advertises, or none (no events run in this first version).
  virtual ZVMIEventInstancePtr GetEventToShowOnPlayfieldButton() { return nullptr; }
  // The button exists, holds an event, and the feature is available.
  virtual bool ShouldShowPlayfieldButton();
  // On the right exactly for a right-handed player.
  virtual bool ShouldShowPlayfieldButtonOnRight(const KVX::KVXLayout& layout, bool argRightHandedMode) {
    (void)layout;
    return argRightHandedMode;
  }
  // Restores the reward collection a launch link carries once its code matches its hash; the
  // events' reward store applies it, so this manager checks and applies nothing yet.
  virtual void AttemptRewardCollectionRestoreFromUrl(const std::string& code, const std::string& hash) {
    (void)code;
    (void)hash;
  }
  // Hands the advertised event to the button; an answer of none keeps the button's event.
  virtual void UpdatePlayfieldButton();

  // Appends the manager unless it is held already; true when it was added. A manager that is
  // an engine component is dropped once it is destroyed.
  bool RegisterEventManager(ZVMIEventManager* manager);
  // The registered managers still alive, in registration order.
  std::vector<ZVMIEventManager*> GetEventManagers();
  // Event managers call it when runs are queued, start or expire.
  virtual void HandleEventsHubEventsUpdated() { UpdatePlayfieldButton(); }
  // Whether any manager reports that the game in progress is an event's.
  bool IsPlayingEvent();
  // Whether some manager playing an event's game answers exactly this run for it.
  bool IsPlayingEvent(const ZVMIEventInstance* argEvent);
  // Set once the player attempted any event; lifts the hold-back of prompts for new players.
  virtual void MarkFirstEventEverHasBeenAttempted() { hasEventEverBeenAttempted = true; }
  bool hasEventEverBeenAttempted = false;

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}

  // The playfield button, or none.
  eng::ObjPtr<UI::Controller_ZVM_Events_Playfield_Button> eventsPlayfieldButton;

 private:
  struct Registered {
    ZVMIEventManager* manager = nullptr;
    // Set for a manager that is an engine component: reads as null once it is destroyed.
    eng::ObjPtr<eng::Component> component;
    bool isComponent = false;
  };
  std::vector<Registered> eventManagers_;
};

}  // namespace ZVM::Events
