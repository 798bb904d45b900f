// The timed-events feature's entry point (one per app, instance()): it gathers every event
// manager behind one place, merges their runs into the hub's list, decides which event the
// playfield button advertises and whether the button shows, chooses the manager that may
// show its start-up prompt, holds event prompts back from a new player until a date passes,
// and restores earned event rewards from a signed launch-link parameter. A game supplies a
// subclass answering the game-state queries (neutral answers here); while no instance exists
// the feature is absent (IsFeatureAvailable false) and every caller leaves the events out.
//
// The restore check is the MD5 of the restore data followed by a salt that is a setting of
// the app (SetRestoreMd5Salt, 15 lower-case hexadecimal characters shared with whoever
// issues the links); unset, every restore is refused as a mismatch. The salt is never logged.
//
// A manager asked by the hub may destroy the hub (or itself) from inside the call: the hub
// stops there and touches nothing of itself afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/ui/views/kvx_layout.h"
#include "meta/leagues/events/controller_zvm_events_hub.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/controller_zvm_events_prompt.h"
#include "meta/leagues/events/controller_zvm_events_reward_collection.h"
#include "meta/leagues/events/zvm_event_contracts.h"
#include "meta/leagues/events/zvm_i_event_instance.h"

namespace ZVM::Events {

class Manager_ZVM_Events_Hub : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Events_Hub> {
 public:
  // Names of deal entry points a game passes to SetLastKnownEntryPoint.
  struct Point_Deal_Entry {
    static constexpr const char* None = "None";
    static constexpr const char* EventHubPlayButton = "EventHubPlayButton";
  };

  static constexpr float PLAYFIELD_BUTTON_LANDSCAPE_TOOLBAR_OVERLAP_RATIO = 1.3f;
  static constexpr const char* RESTORE_DATA_REGEX_FORMAT = "(\\w{1,}):(\\d+)";
  static constexpr const char* RESTORE_HASH_MISMATCH_ERROR =
      "Data restore hash code does not match. Restore data = {0}, restore hash = {1}.";
  static constexpr const char* KEY_SUPPRESS_FEATURES_DATE = "suppressFeaturesDate";
  static constexpr const char* KEY_USE_SUPPRESS_FEATURES_DATE = "useSuppressFeaturesDate";
  static constexpr const char* KEY_HAS_EVENT_EVER_BEEN_ATTEMPTED = "hasEventEverBeenAttempted";

  // False without an instance, else the instance's IsFeatureEnabled.
  static bool IsFeatureAvailable();

  // The salt of the restore check; a value that is not 15 lower-case hexadecimal characters
  // is refused (the salt stays unset).
  static const std::optional<std::string>& restoreMd5Salt();
  static bool SetRestoreMd5Salt(std::optional<std::string> salt);

  virtual bool IsFeatureEnabled() { return true; }

  // Game queries, answered by the game's subclass.
  // The camera the game's playfield is seen through; here the scene's main camera (none
  // without one).
  virtual eng::Camera* GetMainCamera() { return eng::Camera::Main(); }
  virtual bool IsOutOfMoves() { return false; }
  virtual bool IsGameInProgress() { return false; }
  virtual bool IsDoingWinningSequence() { return false; }
  virtual bool IsTutorialDeal() { return false; }
  virtual void PerformUndo() {}
  virtual void SetLastKnownEntryPoint(const std::string& argEntryPoint) { (void)argEntryPoint; }
  virtual bool IsAutoCompleteRunning() { return false; }
  virtual bool IsAnimatingDealtGame() { return false; }
  virtual void PauseGameplayTimerIfAny() {}
  virtual void ClearHintsIfAny() {}
  // Whether the standard UI's cross-promotion tray is closed (the shell's subclass answers).
  virtual bool IsCrossPromoTrayClosed() { return true; }
  // The layout the shell shows now.
  virtual KVX::KVXLayout GetCurrentLayout() { return {}; }

  // Registration: appends the manager unless it is held already; true when it was added. A
  // manager that is an engine component is dropped once it is destroyed.
  bool RegisterEventManager(ZVMIEventManager* manager);
  // The registered managers still alive, in registration order.
  std::vector<ZVMIEventManager*> GetEventManagers();

  // Manager by manager in registration order, each a new list (a game's subclass may add
  // runs of its own to the active ones).
  virtual std::vector<ZVMIEventInstancePtr> GetActiveEvents();
  std::vector<ZVMIEventInstancePtr> GetUpcomingEvents();
  std::vector<ZVMIEventInstancePtr> GetExpiredEvents();
  // The active runs, not completed before completed, then by end time, then by duration
  // (stable sorts); then the upcoming run that starts first, when there is one.
  std::vector<ZVMIEventInstancePtr> GetSortedListOfEventsForEventsHub();
  virtual std::vector<Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData();
  // Whether any reward-collection record is newly earned.
  bool ShouldBadgeRewardCollection();
  // Reads the status value of every earned reward; reports nothing.
  void LogRewardEarnedAnalytics();
  // Every record's newly-earned mark cleared.
  void ResetBadgeNewlyEarnedIndicators();
  // The reward view template for the rewards, from the template asset; none without the asset
  // or a template for them.
  const UI::Base_ZVM_Events_Reward_Collection_Reward* GetRewardCollectionPrefabForRewardType(
      const std::shared_ptr<Rewards_ZVM_Event>& argEventRewards) const;

  // Whether any manager reports that the game in progress is an event's.
  bool IsPlayingEvent();
  // Whether some manager playing an event's game answers exactly this run for it.
  bool IsPlayingEvent(const ZVMIEventInstance* argEvent);

  // Playfield button.
  // The event of the first manager playing an event deal that names one; else the first
  // active run not completed, by duration then end time; none when there is none.
  virtual ZVMIEventInstancePtr GetEventToShowOnPlayfieldButton();
  // The button exists and holds an event; not held back by date (unless the event asks);
  // the feature is available with an active run; no manager hides it; not a tutorial deal
  // (unless the event asks); cross-promotion allows it; not the winning sequence (unless the
  // event asks); and at least one active run is not completed.
  virtual bool ShouldShowPlayfieldButton();
  // On the right exactly for a right-handed player.
  virtual bool ShouldShowPlayfieldButtonOnRight(const KVX::KVXLayout& layout,
                                                bool argRightHandedMode) {
    (void)layout;
    return argRightHandedMode;
  }
  // By default only in landscape layouts.
  virtual bool ShouldShowPlayfieldButtonWithCrossPromo(const KVX::KVXLayout& layout);
  virtual bool ShouldAllowPlayfieldButtonOverlap() { return false; }
  // Landscape on a phone: when the screen is narrower than the overlap ratio or the layout
  // matches portrait too; otherwise exactly for portrait layouts.
  virtual bool ShouldPlayfieldButtonMatchToolbarHeight(const KVX::KVXLayout& layout);
  // (0, the element's target height), with the toolbar only when it shows and the layout
  // matches the toolbar height.
  virtual eng::Vector2 CalculatePlayfieldButtonGroupContainerAnchoredPosition(
      UI::Elements_ZVM_Events_Playfield_Button* element, bool isToolbarShowing);
  virtual void UpdatePlayfieldButtonLeftContainerAnchoredPosition(
      UI::Elements_ZVM_Events_Playfield_Button* element) {
    (void)element;
  }
  virtual void UpdatePlayfieldButtonRightContainerAnchoredPosition(
      UI::Elements_ZVM_Events_Playfield_Button* element) {
    (void)element;
  }
  // Under the UI root as its last child; back under the shell's background canvas at index 1.
  void BringEventsPlayfieldButtonToFront();
  void SendEventsPlayfieldButtonToBack();
  void RefreshPlayfieldButtonBadge() {
    if (eventsPlayfieldButton) eventsPlayfieldButton->RefreshBadge();
  }
  // The displayed layout's current button container and whether it is active; none without
  // a button or element.
  eng::LayoutRect* GetPlayfieldButtonRectTransform(bool& isVisible);
  // Every layout's button root back to scale 1, then the button's placement.
  void ResetPlayfieldButtonVisualState();
  // Hands the advertised event to the button; an answer of none keeps the button's event.
  virtual void UpdatePlayfieldButton();
  void OnGameDealt() { UpdatePlayfieldButton(); }
  // Event managers call it when runs are queued, start or expire: the open hub's list again,
  // then the button.
  virtual void HandleEventsHubEventsUpdated();
  // The countdown text of an event (empty here; the game's subclass answers).
  virtual std::string GetTimeLeftString(const ZVMIEventInstancePtr& argEvent, bool argAddLabel,
                                        bool argEventButtonTimer) {
    (void)argEvent;
    (void)argAddLabel;
    (void)argEventButtonTimer;
    return {};
  }

  // The hub screen. Made from the shell's template on first show and kept; its close button
  // runs the close callback of the latest ShowEventsHub.
  virtual UI::Controller_ZVM_Events_Hub* ShowEventsHub(bool showInstantly,
                                                       std::function<void()> onClosePressed);
  void DismissEventsHub(bool playAnimation);
  void ConfigureEventsHubEvents();
  void ClearAllEventsHubEventCards();
  // The badge of each layout's rewards button, as ShouldBadgeRewardCollection answers.
  void UpdateRewardsCollectionIconBadge();
  // Unless the winning sequence runs, the hub opens.
  virtual void HandlePlayfieldButtonPressed();
  // The button from the shell's template, when the feature is available and no button
  // exists yet; the first update makes it.
  virtual void CreateEventsPlayfieldButton();
  UI::Controller_ZVM_Events_Hub* eventsHubController() const;
  // The reward collection: made from the shell's template on first show and kept; given the
  // records and the page of argYearToShow (the current year for the default date).
  virtual UI::Controller_ZVM_Events_Reward_Collection* ShowEventsRewardCollection(
      rt::DateTime argYearToShow);
  void DismissEventsRewardCollection();
  UI::Controller_ZVM_Events_Reward_Collection* eventsRewardCollectionController() const {
    return eventsRewardCollectionController_.Get();
  }
  // A new prompt from the shell's template, shown through the UI manager (with the default
  // show sound when asked) and filled with the texts, image, flags, event and callbacks.
  // The analytics names go to the shell's hooks only.
  virtual UI::Controller_ZVM_Events_Prompt* ShowEventsPrompt(
      const std::string& titleText, const std::string& mainText, const std::string& button1Text,
      const std::string& button2Text, std::shared_ptr<eng::Sprite> image, bool showTimer,
      bool setYearText, ZVMIEventInstancePtr eventInstance, const std::string& popupNameAnalytics,
      const std::string& popupOptionOneAnalytics, const std::string& popupOptionTwoAnalytics,
      std::function<void()> onPlayButtonPressed, std::function<void()> onCloseButtonPressed,
      bool showPlayButtonDecoration, bool playDefaultSound);
  // The reward view templates, set in the editor.
  std::shared_ptr<UI::SO_ZVM_Events_Reward_Collection_Prefabs> eventsRewardCollectionPrefabs;

  // Prompts and the hold-back for new players.
  bool AreFeaturesSuppressedByDate();
  bool ShouldSuppressEventPrompts();
  void RemoveEventSuppression();
  // Set once the player attempted any event; lifts the hold-back of prompts.
  virtual void MarkFirstEventEverHasBeenAttempted() { hasEventEverBeenAttempted = true; }
  virtual bool AttemptToShowStartupPrompt();
  // The managers with an active run, by their soonest-ending run (managers without one
  // last), each asked in turn until one shows its prompt.
  virtual bool AttemptToShowHighestPriorityEventPrompt();

  // Restore from a launch link: "mrst" data and "mrsth" check.
  virtual void AttemptRewardCollectionRestoreFromUrl(const std::string& restoreParam,
                                                     const std::string& restoreHash);
  // Hands the pair to every registered manager in registration order.
  virtual void AttemptRewardCollectionRestore(const std::string& argEventName, int32_t argValue);

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override { CreateEventsPlayfieldButton(); }
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  rt::DateTime suppressFeaturesDate;
  bool useSuppressFeaturesDate = false;
  bool hasEventEverBeenAttempted = false;

  // The playfield button, or none.
  eng::ObjPtr<UI::Controller_ZVM_Events_Playfield_Button> eventsPlayfieldButton;

 protected:
  // Dismisses the hub; out of a game the HUD and (without results) the play menu return.
  virtual void HandleEventsHubCloseButtonPressed();
  // The hub goes at once, then every manager hears of the event.
  virtual void HandleEventSelected(const ZVMIEventInstancePtr& argEvent);
  // The rewards button of the hub: the reward collection, then its sound.
  virtual void HandleRewardsButtonPressed();

 private:
  struct Registered {
    ZVMIEventManager* manager = nullptr;
    // Set for a manager that is an engine component: reads as null once it is destroyed.
    eng::ObjPtr<eng::Component> component;
    bool isComponent = false;
    bool Alive() const { return !isComponent || static_cast<bool>(component); }
  };
  // Runs fn on each registered manager still alive, stopping once fn answers true or the hub
  // is gone; answers whether fn stopped it.
  template <class Fn>
  bool ForEachManager(Fn&& fn);

  std::vector<Registered> eventManagers_;
  eng::ObjPtr<UI::Controller_ZVM_Events_Hub> eventsHubController_;
  eng::ObjPtr<UI::Controller_ZVM_Events_Reward_Collection> eventsRewardCollectionController_;
  std::function<void()> hubClosePressed_;
};

}  // namespace ZVM::Events
