// The timed-events feature's entry point (one per app, instance()): whether the feature runs,
// and the playfield button that opens the events hub. A game supplies a subclass; while no
// instance exists the feature is absent (IsFeatureAvailable false) and every caller leaves
// the events out. In this first version the manager answers what the shell asks of it: the
// feature's availability, the button, whether and on which side the button shows, and the
// event the button advertises; the event managers, the hub screens and the restores come
// with the manager itself.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/views/kvx_layout.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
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

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}

  // The playfield button, or none.
  eng::ObjPtr<UI::Controller_ZVM_Events_Playfield_Button> eventsPlayfieldButton;
};

}  // namespace ZVM::Events
