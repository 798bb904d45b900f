// The contracts through which the events hub, the event screens and the generic bases see
// every kind of timed event: definitions and their pictures, reward definitions and reward
// states, archives, event managers, and the optional music, toast and hub-view contracts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/runtime/date_time.h"
#include "engine/ui/image_fit_mode.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/leagues/events/definition_zvm_event_hub_widget_theme.h"
#include "meta/leagues/events/zvm_i_event_instance.h"

namespace ZVM::Shell {
class Controller_ZVM_Playfield_Button_Toast;
}

namespace ZVM::Events {

class Rewards_ZVM_Event;
class Config_ZVM_Events_Playfield_Button_Toast;

class ZVMIEventAssets {
 public:
  using SpritePtr = std::shared_ptr<eng::Sprite>;
  virtual ~ZVMIEventAssets() = default;
  virtual SpritePtr eventHubIcon() = 0;
  virtual SpritePtr eventHubIconCompleted() = 0;
  virtual SpritePtr eventHubIconShadow() = 0;
  virtual SpritePtr eventHubLockedOverlay() = 0;
  virtual SpritePtr eventHubBackground() = 0;
  virtual SpritePtr playfieldButtonIcon() = 0;
  virtual SpritePtr eventPromptIcon() = 0;
  virtual SpritePtr eventHubIconBarEmptyIcon() = 0;
  // The icon of step argIndex of the hub card's icon progress bar.
  virtual SpritePtr GetEventHubBarIcon(int32_t argIndex) = 0;
};

class ZVMIEventDefinition {
 public:
  virtual ~ZVMIEventDefinition() = default;
  virtual int32_t definitionId() const = 0;
  virtual std::shared_ptr<ZVMIEventAssets> assets() = 0;
  virtual std::shared_ptr<Rewards_ZVM_Event> rewards() = 0;
  virtual KVX::Localization::LocString GetEventName() = 0;
  virtual std::shared_ptr<Definition_ZVM_Event_Hub_Widget_Theme> GetEventHubTheme() = 0;
};

// The player's state of one event's reward; one per run, shared with the run's archive.
class ZVMIEventRewardsStatus : public KVX::KVXISaveable {
 public:
  virtual bool IsRewardEarned() = 0;
  // Reward steps earned so far.
  virtual int32_t GetCurrentRewardStatusValue() = 0;
  // Earned and not yet shown to the player.
  virtual bool IsNewlyEarned() = 0;
  virtual void SetNewlyEarned(bool argNewReward) = 0;
  virtual rt::DateTime GetRewardEarnedDateTime() = 0;
  virtual void SetRewardEarnedDateTime(rt::DateTime argEarnedDate) = 0;
};

class ZVMIEventRewardDefinition {
 public:
  virtual ~ZVMIEventRewardDefinition() = default;
};

class ZVMIEventBadgeRewardDefinition : public ZVMIEventRewardDefinition {
 public:
  using DefinitionPtr = std::shared_ptr<ZVMIEventDefinition>;
  using StatusPtr = std::shared_ptr<ZVMIEventRewardsStatus>;
  virtual std::shared_ptr<eng::Sprite> GetBadgeSprite(DefinitionPtr argEventDefinition,
                                                      StatusPtr argRewardStatus) = 0;
  virtual std::shared_ptr<eng::Sprite> GetBadgeBorderSprite(DefinitionPtr argEventDefinition,
                                                            StatusPtr argRewardStatus) = 0;
  virtual eng::Color GetBadgeColor(DefinitionPtr argEventDefinition, StatusPtr argRewardStatus) = 0;
  virtual eng::Color GetBadgeBorderColor(DefinitionPtr argEventDefinition,
                                         StatusPtr argRewardStatus) = 0;
  virtual eng::AspectMode GetBadgeIconAspectRatioMode() = 0;
  virtual float GetBadgeIconAspectRatioScale() = 0;
  virtual eng::Vector3 GetBadgeBorderRectTransformScale() = 0;
};

class ZVMIEventCardBackRewardDefinition {
 public:
  virtual ~ZVMIEventCardBackRewardDefinition() = default;
  virtual int32_t cardBackId() = 0;
};

class ZVMIEventCardDecorationRewardDefinition : public ZVMIEventRewardDefinition {
 public:
  virtual std::vector<std::shared_ptr<eng::Texture2D>> GetCardDecorationTextures(
      ZVMIEventInstancePtr argEventInstance) = 0;
  virtual bool shouldAlsoAwardCardBacks() = 0;
  virtual std::vector<std::shared_ptr<ZVMIEventCardBackRewardDefinition>> GetCardBackReward(
      ZVMIEventInstancePtr argEventInstance) = 0;
};

// The lasting record of one finished or expired run.
class ZVMIEventArchive : public KVX::KVXISaveable {
 public:
  virtual int32_t eventDefinitionId() const = 0;
  virtual rt::DateTime startTime() const = 0;
  virtual rt::DateTime endTime() const = 0;
  virtual bool eventCompleted() const = 0;
  virtual std::shared_ptr<ZVMIEventRewardsStatus> rewardsStatus() const = 0;
  virtual void SetData(const ZVMIEventInstancePtr& argEventInstance) = 0;
};

using ZVMIEventArchivePtr = std::shared_ptr<ZVMIEventArchive>;

class ZVMIEventArchiveCollection : public KVX::KVXISaveable {
 public:
  virtual std::vector<ZVMIEventArchivePtr> GetEventArchives() = 0;
  virtual std::vector<ZVMIEventArchivePtr> GetEventArchivesForYear(rt::DateTime argYear) = 0;
  virtual std::vector<ZVMIEventArchivePtr> GetEventArchivesForDate(rt::DateTime argDate) = 0;
  virtual int32_t GetTotalNumCompletedEvents() = 0;
  virtual rt::DateTime GetOldestViewableYear(rt::DateTime argCurrentTime) = 0;
  virtual rt::DateTime GetNewestViewableYear(rt::DateTime argCurrentTime) = 0;
};

// One entry of the reward collection: a run in progress, or an archive with its definition
// (none when the definition is gone).
class Data_ZVM_Events_Reward_Collection {
 public:
  Data_ZVM_Events_Reward_Collection() = default;
  explicit Data_ZVM_Events_Reward_Collection(const ZVMIEventInstancePtr& argEventInstance)
      : eventInstance(argEventInstance),
        eventDefinition(argEventInstance ? argEventInstance->GetDefinition() : nullptr),
        rewardsStatus(argEventInstance ? argEventInstance->GetRewardsStatus() : nullptr) {}
  Data_ZVM_Events_Reward_Collection(const ZVMIEventArchivePtr& argEventArchive,
                                    std::shared_ptr<ZVMIEventDefinition> argEventDefinition)
      : eventArchive(argEventArchive),
        eventDefinition(std::move(argEventDefinition)),
        rewardsStatus(argEventArchive ? argEventArchive->rewardsStatus() : nullptr) {}

  ZVMIEventInstancePtr eventInstance;
  ZVMIEventArchivePtr eventArchive;
  std::shared_ptr<ZVMIEventDefinition> eventDefinition;
  std::shared_ptr<ZVMIEventRewardsStatus> rewardsStatus;
};

class ZVMIEventManager {
 public:
  virtual ~ZVMIEventManager() = default;
  virtual ZVMIEventArchiveCollection* eventArchiveCollection() = 0;
  virtual bool IsEventActive() = 0;
  virtual std::vector<ZVMIEventInstancePtr> GetActiveEvents() = 0;
  virtual std::vector<ZVMIEventInstancePtr> GetUpcomingEvents() = 0;
  virtual std::vector<ZVMIEventInstancePtr> GetExpiredEvents() = 0;
  // Upcoming, then active, then expired.
  virtual std::vector<ZVMIEventInstancePtr> GetAllEvents() = 0;
  // Active runs by end time, earliest first.
  virtual std::vector<ZVMIEventInstancePtr> GetEventsEndingSoonest() = 0;
  virtual std::vector<std::shared_ptr<ZVMIEventDefinition>> GetEventDefinitions() = 0;
  virtual std::shared_ptr<ZVMIEventDefinition> GetEventDefinitionById(int32_t argId) = 0;
  virtual std::vector<Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData() = 0;
  virtual void HandleEventSelected(const ZVMIEventInstancePtr& argEventInstance) = 0;
  virtual bool IsPlayingEventDeal() = 0;
  virtual ZVMIEventInstancePtr GetEventForCurrentDeal() = 0;
  virtual bool ShouldHidePlayfieldButton() = 0;
  // True when this manager showed a prompt.
  virtual bool AttemptToShowStartupPrompt() = 0;
  virtual void AttemptRewardCollectionRestore(const std::string& argEventName,
                                              int32_t argWeeksToRestore) = 0;
};

// Offered by a kind of event that plays its own music.
class ZVMIEventAmbientMusic {
 public:
  virtual ~ZVMIEventAmbientMusic() = default;
  virtual bool IsAudioEnabled() = 0;
  virtual MusicTrack GetMusicTrack() = 0;
  virtual void LoadMusicProviderIfAny() = 0;
  virtual void SetupAdditionalLogicForNextMusicTrack() = 0;
  virtual void HandlePlayMusic() = 0;
  virtual void HandleStopMusic() = 0;
  virtual void HandlePauseMusic() = 0;
};

// The event side that owns a toast sliding out of the events playfield button.
class ZVMIEventPlayfieldButtonToast {
 public:
  virtual ~ZVMIEventPlayfieldButtonToast() = default;
  virtual bool ToastStillValid() = 0;
  // obj: the configuration compared with argToastConfig, or none.
  virtual bool ToastEquals(const Config_ZVM_Events_Playfield_Button_Toast* obj,
                           const Config_ZVM_Events_Playfield_Button_Toast& argToastConfig) = 0;
  virtual Shell::Controller_ZVM_Playfield_Button_Toast* GetToastPrefab() = 0;
  virtual Shell::Controller_ZVM_Playfield_Button_Toast* GetToastInstance() = 0;
};

// A view of one event inside the hub: presentable, a view and updated each frame.
class ZVMIEventsHubEventView : public virtual KVX::KVXIPresentableUIView,
                               public virtual KVX::KVXIUIView {};

}  // namespace ZVM::Events
