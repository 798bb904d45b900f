// The base of one run of one timed event: which event, when it starts and ends (device
// clock), how many of its levels the player has done, whether the player tried it, and the
// state of its reward. Each kind derives its run type, answers its number of levels and makes
// its rewards status. The time state is decided from start, end and now alone: before the
// start upcoming, strictly between in progress, after the end expired, and at exactly the
// start or the end none of the three.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/so_zvm_event_definition.h"
#include "meta/leagues/events/zvm_event_contracts.h"

namespace ZVM::Events {

// Carries a run through its life: Initialize or LoadMyData sets the id and the rewards status and,
// where one can be had, the definition, while the start and end setters place the run in time.
// Progress goes through SetEventProgress, which bounds it by the kind's number of levels;
// IsEventCompleted compares the same two numbers and in turn affects the hub icon and whether the
// card can be pressed. The art getters hand over what the definition's assets hold, so they may be
// called only once a definition is set. Attempts are recorded here and passed on to the events
// hub.
template <class TEventDefinition, class TEventRewards, class TEventRewardsStatus>
class Instance_ZVM_Event : public ZVMIEventInstance {
 public:
  using DefinitionPtr = std::shared_ptr<TEventDefinition>;
  using StatusPtr = std::shared_ptr<TEventRewardsStatus>;
  using DefinitionLookup = std::function<DefinitionPtr(int32_t)>;

  // These texts are the storage names of the fields; a changed text makes LoadMyData miss the
  // value in existing saves and fall back to its default.
  static constexpr const char* START_TIME_KEY = "StartTime";
  static constexpr const char* END_TIME_KEY = "EndTime";
  static constexpr const char* EVENT_PROGRESS_KEY = "EventProgress";
  static constexpr const char* EVENT_DEFINITION_KEY = "EventDefinition";
  static constexpr const char* HAS_EVENT_BEEN_ATTEMPTED_KEY = "HasEventBeenAttempted";
  static constexpr const char* REWARD_KEY_PREFIX = "Reward_";

  // Derived constructors call Initialize(definition) or keep the lookup; both need the
  // kind's CreateRewardsStatus, which a base constructor cannot reach.
  explicit Instance_ZVM_Event(DefinitionLookup argGetEventDefinitionByID)
      : GetEventDefinitionByID(std::move(argGetEventDefinitionByID)) {}
  // A run made this way has no lookup, so LoadMyData reads a new id but keeps whatever definition
  // Initialize gave it.
  Instance_ZVM_Event() = default;

  // A new run of argEventDefinition: the definition, its id, a fresh rewards status.
  void Initialize(DefinitionPtr argEventDefinition) {
    eventDefinition_ = std::move(argEventDefinition);
    // A null definition is accepted and gives id 0. The status is made last, so a kind's
    // CreateRewardsStatus can already read the new definition and its id.
    eventDefinitionId_ = eventDefinition_ ? eventDefinition_->definitionId() : 0;
    rewardsStatus_ = CreateRewardsStatus();
  }

  int32_t eventDefinitionId() const final { return eventDefinitionId_; }
  const DefinitionPtr& eventDefinition() const { return eventDefinition_; }
  const StatusPtr& rewardsStatus() const { return rewardsStatus_; }
  std::shared_ptr<TEventRewards> rewards() const {
    if (!eventDefinition_) return nullptr;
    return std::dynamic_pointer_cast<TEventRewards>(eventDefinition_->rewards());
  }

  std::shared_ptr<ZVMIEventDefinition> GetDefinition() final { return eventDefinition_; }
  std::shared_ptr<ZVMIEventRewardsStatus> GetRewardsStatus() final { return rewardsStatus_; }

  // A time of zero ticks counts as not set, so a valid run needs a definition and both times.
  virtual bool IsValid() {
    return eventDefinition_ != nullptr && startTime.Ticks() != 0 && endTime.Ticks() != 0;
  }
  bool HasSeenEventStartedPopup() override { return hasSeenEventStartedPopup; }
  bool HasSeenEventEndedPopup() const final { return hasSeenEventEndedPopup; }

  SpritePtr GetEventHubIcon() override {
    auto assets = eventDefinition_->assets();
    // The completed icon needs both a finished run and a kind that overrides
    // ShouldShowCompletedIconInEventsHub; by default the normal icon stays after completion.
    return IsEventCompleted() && ShouldShowCompletedIconInEventsHub()
               ? assets->eventHubIconCompleted()
               : assets->eventHubIcon();
  }
  SpritePtr GetEventHubIconShadow() override {
    return eventDefinition_->assets()->eventHubIconShadow();
  }
  SpritePtr GetEventHubIconLockedOverlay() override {
    return eventDefinition_->assets()->eventHubLockedOverlay();
  }
  SpritePtr GetEventHubBackground() override {
    return eventDefinition_->assets()->eventHubBackground();
  }
  SpritePtr GetPlayfieldButtonIcon() override {
    return eventDefinition_->assets()->playfieldButtonIcon();
  }
  SpritePtr GetEventPromptIcon() override { return eventDefinition_->assets()->eventPromptIcon(); }
  std::shared_ptr<Definition_ZVM_Event_Hub_Widget_Theme> GetEventHubTheme() override {
    return eventDefinition_->GetEventHubTheme();
  }
  SpritePtr GetEventHubBarIcon(int32_t argIndex) override {
    return eventDefinition_->assets()->GetEventHubBarIcon(argIndex);
  }
  bool ShouldShowCompletedIconInEventsHub() override { return false; }
  bool ShouldShowProgressBarInEventsHub() override { return true; }
  bool ShouldShowIconProgressBarInEventsHub() override { return false; }
  int32_t GetMaxNumberOfIconsToDisplayInEventsHub() override { return 0; }

  // "Continue" for the attempted run being played, else "Play now".
  std::string GetEventCardButtonText() override {
    Manager_ZVM_Events_Hub* hub = Manager_ZVM_Events_Hub::instance().Get();
    // The hub compares runs by address, so another run of the same definition does not count as
    // the one being played. Without a hub the text is the "play now" one.
    const bool continuing = hub != nullptr && hub->IsPlayingEvent(this) && HasEventBeenAttempted();
    return KVX::Localization::LocStringExtentions::Get(
        KVX::Localization::LocKeyFromName(continuing ? "ZVM_CONTINUE" : "ZVM_PLAY_NOW"));
  }
  // An upcoming run can have a card in the hub, but it cannot be pressed until the start has
  // passed.
  bool IsEventCardInteractable() override { return IsEventInProgress() && !IsEventCompleted(); }

  void SetEventStartTime(rt::DateTime argStartTime) final { startTime = argStartTime; }
  rt::DateTime GetEventStartTime() const final { return startTime; }
  void SetEventEndTime(rt::DateTime argEndTime) final { endTime = argEndTime; }
  rt::DateTime GetEventEndTime() const final { return endTime; }
  rt::TimeSpan GetEventDuration() const final { return endTime - startTime; }
  // Negative once the start has passed; the remaining time below turns negative in the same way
  // after the end.
  rt::TimeSpan GetTimeUntilEventStarts() const final { return startTime - KVX::KVXDateTime::Now(); }
  rt::TimeSpan GetTimeRemainingInEvent() const final { return endTime - KVX::KVXDateTime::Now(); }
  bool IsEventUpcoming() const final { return KVX::KVXDateTime::Now() < startTime; }
  bool IsEventInProgress() const final {
    // The clock is read once, so both comparisons use the same moment.
    const rt::DateTime now = KVX::KVXDateTime::Now();
    return now > startTime && now < endTime;
  }
  bool IsEventExpired() const final { return KVX::KVXDateTime::Now() > endTime; }

  virtual StatusPtr CreateRewardsStatus() = 0;
  // With 0 levels, a progress of 0 already counts as completed, so IncrementEventProgress refuses
  // and the card cannot be pressed.
  bool IsEventCompleted() override { return eventProgress >= GetNumberOfLevelsInEvent(); }
  bool HasEventBeenAttempted() override { return hasEventBeenAttempted; }
  // Also tells the hub of the player's first attempt of any event, once.
  void MarkEventAttempted() override {
    hasEventBeenAttempted = true;
    // When the feature is available the hub exists, which is why the pointer below is used without
    // a null test. When it is not, the attempt is still recorded on the run.
    if (!Manager_ZVM_Events_Hub::IsFeatureAvailable()) return;
    Manager_ZVM_Events_Hub* hub = Manager_ZVM_Events_Hub::instance().Get();
    if (!hub->hasEventEverBeenAttempted) hub->MarkFirstEventEverHasBeenAttempted();
  }
  bool HasMadeProgressInEvent() override { return eventProgress > 0; }
  int32_t GetEventProgress() override { return eventProgress; }
  // A kind without levels counts as completed: 1.
  float GetEventProgressPercentage() override {
    const int32_t levels = GetNumberOfLevelsInEvent();
    if (levels <= 0) return 1.0f;
    // 3 of 4 levels gives 0.75. The clamp matters for a loaded progress, which can exceed the
    // levels: 7 of 5 gives 1, not 1.4.
    return std::clamp(static_cast<float>(eventProgress) / static_cast<float>(levels), 0.0f, 1.0f);
  }
  int32_t GetNumberOfLevelsInEvent() override = 0;
  bool IncrementEventProgress() override {
    if (IsEventCompleted()) return false;
    SetEventProgress(eventProgress + 1);
    return true;
  }
  void SetEventProgress(int32_t argProgress) override {
    // The upper bound is kept at 0 or more because std::clamp needs a low bound that does not
    // exceed the high one. With 5 levels, 8 becomes 5 and -2 becomes 0.
    eventProgress = std::clamp(argProgress, 0, std::max(0, GetNumberOfLevelsInEvent()));
  }
  bool ShouldShowPlayfieldButtonDuringSuppression() override { return false; }
  bool ShouldShowPlayfieldButtonDuringFTUE() override { return false; }
  bool ShouldShowPlayfieldButtonForWinSequence() override { return false; }
  int32_t GetPlayfieldButtonBadgeNumber() override { return 0; }
  int32_t GetEventHubBadgeNumber() override { return 0; }

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override {
    argWriter->SetDateTime(START_TIME_KEY, startTime);
    argWriter->SetDateTime(END_TIME_KEY, endTime);
    argWriter->SetInt(EVENT_PROGRESS_KEY, eventProgress);
    argWriter->SetInt(EVENT_DEFINITION_KEY, eventDefinitionId_);
    argWriter->SetBool(HAS_EVENT_BEEN_ATTEMPTED_KEY, hasEventBeenAttempted);
    if (rewardsStatus_) argWriter->SaveMyDataWithPrefix(rewardsStatus_.get(), REWARD_KEY_PREFIX);
  }
  // The stored progress is taken as it is, without clamping.
  void LoadMyData(KVX::KVXIStorageReader* argReader) override {
    startTime = argReader->GetDateTime(START_TIME_KEY, rt::DateTime());
    endTime = argReader->GetDateTime(END_TIME_KEY, rt::DateTime());
    eventProgress = argReader->GetInt(EVENT_PROGRESS_KEY, 0);
    eventDefinitionId_ = argReader->GetInt(EVENT_DEFINITION_KEY, 0);
    // The id must be read before this. A lookup that finds nothing leaves the definition null, and
    // IsValid then answers false.
    if (GetEventDefinitionByID) eventDefinition_ = GetEventDefinitionByID(eventDefinitionId_);
    hasEventBeenAttempted = argReader->GetBool(HAS_EVENT_BEEN_ATTEMPTED_KEY, false);
    // The status is made again before its stored values are read, so the old object is not loaded
    // over; it comes after the definition, which the kind may need to build it.
    rewardsStatus_ = CreateRewardsStatus();
    if (rewardsStatus_) argReader->LoadMyDataWithPrefix(rewardsStatus_.get(), REWARD_KEY_PREFIX);
  }

 protected:
  rt::DateTime startTime;
  rt::DateTime endTime;
  int32_t eventProgress = 0;
  bool hasEventBeenAttempted = false;
  bool hasSeenEventStartedPopup = false;
  bool hasSeenEventEndedPopup = false;

 private:
  int32_t eventDefinitionId_ = 0;
  DefinitionPtr eventDefinition_;
  StatusPtr rewardsStatus_;
  DefinitionLookup GetEventDefinitionByID;
};

}  // namespace ZVM::Events
