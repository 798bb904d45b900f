// One run of one timed event as the events hub, the screens and the bases around it see it.
// The run base (instance_zvm_event.h) answers every operation; the interface itself answers
// neutral values (nothing to show, no time, no progress) so that a screen's stand-in may
// fill only what that screen reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "framework/core/kvx_interfaces.h"
#include "meta/leagues/events/definition_zvm_event_hub_widget_theme.h"

namespace ZVM::Events {

// Forward declarations are enough here because a shared_ptr to an incomplete type can be declared
// and returned as null. Code that looks inside a definition or a rewards status needs the full
// type.
class ZVMIEventDefinition;
class ZVMIEventRewardsStatus;

class ZVMIEventInstance : public KVX::KVXISaveable {
 public:
  using SpritePtr = std::shared_ptr<eng::Sprite>;
  ~ZVMIEventInstance() override = default;

  virtual int32_t eventDefinitionId() const { return 0; }
  virtual std::shared_ptr<ZVMIEventDefinition> GetDefinition() { return nullptr; }
  virtual std::shared_ptr<ZVMIEventRewardsStatus> GetRewardsStatus() { return nullptr; }
  virtual SpritePtr GetEventHubIcon() { return nullptr; }
  virtual SpritePtr GetEventHubIconShadow() { return nullptr; }
  virtual SpritePtr GetEventHubIconLockedOverlay() { return nullptr; }
  virtual SpritePtr GetEventHubBackground() { return nullptr; }
  // The icon of the playfield button while it advertises this event; none for no icon.
  virtual SpritePtr GetPlayfieldButtonIcon() = 0;
  virtual SpritePtr GetEventPromptIcon() { return nullptr; }
  virtual std::shared_ptr<Definition_ZVM_Event_Hub_Widget_Theme> GetEventHubTheme() {
    return nullptr;
  }
  // The default answers null for any index and checks no range, so a caller has to handle a
  // missing icon.
  virtual SpritePtr GetEventHubBarIcon(int32_t argIndex) {
    (void)argIndex;
    return nullptr;
  }
  virtual bool ShouldShowCompletedIconInEventsHub() { return false; }
  virtual bool ShouldShowProgressBarInEventsHub() { return false; }
  virtual bool ShouldShowIconProgressBarInEventsHub() { return false; }
  virtual int32_t GetMaxNumberOfIconsToDisplayInEventsHub() { return 0; }
  virtual std::string GetEventCardButtonText() { return {}; }
  virtual bool IsEventCardInteractable() { return false; }
  // The default drops the value: after this call GetEventStartTime still answers a default
  // DateTime. A class that keeps times overrides setter and getter together.
  virtual void SetEventStartTime(rt::DateTime argStartTime) { (void)argStartTime; }
  virtual rt::DateTime GetEventStartTime() const { return {}; }
  virtual void SetEventEndTime(rt::DateTime argEndTime) { (void)argEndTime; }
  virtual rt::DateTime GetEventEndTime() const { return {}; }
  virtual rt::TimeSpan GetEventDuration() const { return {}; }
  virtual rt::TimeSpan GetTimeUntilEventStarts() const { return {}; }
  virtual rt::TimeSpan GetTimeRemainingInEvent() const { return {}; }
  // The three phase questions are all false by default, so an event that is neither upcoming nor
  // expired is not thereby in progress.
  virtual bool IsEventUpcoming() const { return false; }
  virtual bool IsEventInProgress() const { return false; }
  virtual bool IsEventExpired() const { return false; }
  // This one is not const while HasSeenEventEndedPopup is. An override has to repeat the exact
  // qualifier, or it declares a separate function that calls through the interface do not reach.
  virtual bool HasSeenEventStartedPopup() { return false; }
  virtual bool HasSeenEventEndedPopup() const { return false; }
  virtual bool IsEventCompleted() { return false; }
  virtual bool HasEventBeenAttempted() { return false; }
  virtual void MarkEventAttempted() {}
  virtual bool HasMadeProgressInEvent() { return false; }
  virtual int32_t GetEventProgress() { return 0; }
  virtual float GetEventProgressPercentage() { return 0.0f; }
  virtual int32_t GetNumberOfLevelsInEvent() { return 0; }
  // The default changes nothing and reports false, and GetEventProgress stays at 0 after it.
  virtual bool IncrementEventProgress() { return false; }
  virtual void SetEventProgress(int32_t argProgress) { (void)argProgress; }
  virtual bool ShouldShowPlayfieldButtonDuringSuppression() { return false; }
  virtual bool ShouldShowPlayfieldButtonDuringFTUE() { return false; }
  virtual bool ShouldShowPlayfieldButtonForWinSequence() { return false; }
  virtual int32_t GetPlayfieldButtonBadgeNumber() { return 0; }
  virtual int32_t GetEventHubBadgeNumber() { return 0; }

  // By default nothing is written and nothing is read, so the two agree. A class that saves state
  // overrides both and reads back what it wrote.
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override { (void)argWriter; }
  void LoadMyData(KVX::KVXIStorageReader* argReader) override { (void)argReader; }
};

using ZVMIEventInstancePtr = std::shared_ptr<ZVMIEventInstance>;

}  // namespace ZVM::Events
