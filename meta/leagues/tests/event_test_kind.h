// A kind of timed event for the tests of the events framework: definitions with their own
// pictures and theme, a rewards type that awards nothing, a rewards status stored under its
// own keys, runs with a settable level count, archives, and a manager whose schedule is a
// plan of runs that its checks move from list to list as the clock passes their start and
// end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "meta/leagues/events/archive_zvm_event.h"
#include "meta/leagues/events/base_zvm_event_manager.h"
#include "meta/leagues/events/instance_zvm_event.h"
#include "meta/leagues/events/so_zvm_event_definition.h"

namespace event_test_kind {

std::shared_ptr<eng::Sprite> MakeSprite();

class Assets : public ZVM::Events::ZVMIEventAssets {
 public:
  SpritePtr eventHubIcon() override;
  SpritePtr eventHubIconCompleted() override;
  SpritePtr eventHubIconShadow() override;
  SpritePtr eventHubLockedOverlay() override;
  SpritePtr eventHubBackground() override;
  SpritePtr playfieldButtonIcon() override;
  SpritePtr eventPromptIcon() override;
  SpritePtr eventHubIconBarEmptyIcon() override;
  SpritePtr GetEventHubBarIcon(int32_t) override;
  SpritePtr hubIcon = MakeSprite();
  SpritePtr hubIconCompleted = MakeSprite();
  SpritePtr buttonIcon = MakeSprite();
};

class Rewards : public ZVM::Events::Rewards_ZVM_Event {
 public:
  ~Rewards() override;
};

class Definition : public ZVM::Events::SO_ZVM_Event_Definition {
 public:
  explicit Definition(int32_t id);
  std::shared_ptr<ZVM::Events::ZVMIEventAssets> assets() override;
  std::shared_ptr<ZVM::Events::Rewards_ZVM_Event> rewards() override;
  std::shared_ptr<ZVM::Events::Definition_ZVM_Event_Hub_Widget_Theme> GetEventHubTheme() override;
  std::shared_ptr<Assets> eventAssets = std::make_shared<Assets>();
  std::shared_ptr<Rewards> eventRewards = std::make_shared<Rewards>();
  std::shared_ptr<ZVM::Events::Definition_ZVM_Event_Hub_Widget_Theme> theme =
      std::make_shared<ZVM::Events::Definition_ZVM_Event_Hub_Widget_Theme>();
};

class Definitions : public ZVM::Events::SO_ZVM_Event_Definition_Collection<Definition> {};

class RewardsStatus : public ZVM::Events::ZVMIEventRewardsStatus {
 public:
  bool IsRewardEarned() override;
  int32_t GetCurrentRewardStatusValue() override;
  bool IsNewlyEarned() override;
  void SetNewlyEarned(bool argNewReward) override;
  rt::DateTime GetRewardEarnedDateTime() override;
  void SetRewardEarnedDateTime(rt::DateTime argEarnedDate) override;
  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;
  int32_t steps = 0;
  bool newlyEarned = false;
  rt::DateTime earned;
};

int32_t& LevelCount();

class Instance;
class Archive;
class Manager;

}  // namespace event_test_kind

// The event templates for this kind compile once, with the kind's own code.
extern template class ZVM::Events::Instance_ZVM_Event<
    event_test_kind::Definition, event_test_kind::Rewards, event_test_kind::RewardsStatus>;
extern template class ZVM::Events::Archive_ZVM_Event<event_test_kind::Instance>;
extern template class ZVM::Events::Collection_ZVM_Event_Archive<event_test_kind::Archive,
                                                                event_test_kind::Instance>;
extern template class ZVM::Events::Base_ZVM_Event_Manager<
    event_test_kind::Manager, event_test_kind::Instance, event_test_kind::Definition,
    event_test_kind::Archive>;

namespace event_test_kind {

class Instance : public ZVM::Events::Instance_ZVM_Event<Definition, Rewards, RewardsStatus> {
 public:
  explicit Instance(std::shared_ptr<Definition> definition);
  explicit Instance(DefinitionLookup lookup);
  StatusPtr CreateRewardsStatus() override;
  int32_t GetNumberOfLevelsInEvent() override;
};
using InstancePtr = std::shared_ptr<Instance>;

class Archive : public ZVM::Events::Archive_ZVM_Event<Instance> {
 public:
  std::shared_ptr<ZVM::Events::ZVMIEventRewardsStatus> CreateEventRewardStatus() override;
};

class Archives : public ZVM::Events::Collection_ZVM_Event_Archive<Archive, Instance> {
 public:
  using Collection_ZVM_Event_Archive::Collection_ZVM_Event_Archive;
  ArchivePtr CreatEventArchive() override;
};

using ManagerBase = ZVM::Events::Base_ZVM_Event_Manager<Manager, Instance, Definition, Archive>;

// Planned runs are queued once upcoming, started once in progress, expired once past.
class Manager : public eng::Cloneable<Manager, ManagerBase> {
 public:
  Manager();
  Manager(const Manager&);
  ~Manager() override;

  std::string EVENTS_TYPE_PREFIX() const override;
  bool IsFeatureEnabled() override;
  bool IsPlayingEventDeal() override;
  ZVM::Events::ZVMIEventInstancePtr GetEventForCurrentDeal() override;

  void Plan(const InstancePtr& run) { planned.push_back(run); }
  std::vector<InstancePtr>& Upcoming() { return upcomingEvents; }
  std::vector<InstancePtr>& Active() { return activeEvents; }
  std::vector<InstancePtr>& Expired() { return expiredEvents; }
  void Check();

  std::string prefix = "P";
  bool enabled = true;
  ZVM::Events::ZVMIEventInstancePtr playing;
  std::vector<InstancePtr> planned;
  std::vector<InstancePtr> selected;
  int checks = 0;

 protected:
  void CheckForExpiredEvents() override;
  void CheckForActiveEvents() override;
  void CheckForUpcomingEvents() override;
  InstancePtr CreateEventInstance(DefinitionPtr definition) override;
  InstancePtr CreateEventInstance(DefinitionLookup lookup) override;
  std::unique_ptr<ArchiveCollection> CreateEventArchives(
      const std::string& prefixForArchives) override;
  void HandleEventSelectedTyped(const InstancePtr& run) override;

 private:
  // Moves the due runs one by one, stopping once a hook destroyed the manager.
  void Move(std::vector<InstancePtr>& from, std::vector<InstancePtr>& to,
            const std::function<bool(Instance&)>& due,
            const std::function<void(const InstancePtr&)>& hook);
};

}  // namespace event_test_kind
