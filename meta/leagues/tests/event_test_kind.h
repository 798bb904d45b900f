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

inline std::shared_ptr<eng::Sprite> MakeSprite() {
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 2, 2));
}

class Assets : public ZVM::Events::ZVMIEventAssets {
 public:
  SpritePtr eventHubIcon() override { return hubIcon; }
  SpritePtr eventHubIconCompleted() override { return hubIconCompleted; }
  SpritePtr eventHubIconShadow() override { return nullptr; }
  SpritePtr eventHubLockedOverlay() override { return nullptr; }
  SpritePtr eventHubBackground() override { return nullptr; }
  SpritePtr playfieldButtonIcon() override { return buttonIcon; }
  SpritePtr eventPromptIcon() override { return nullptr; }
  SpritePtr eventHubIconBarEmptyIcon() override { return nullptr; }
  SpritePtr GetEventHubBarIcon(int32_t) override { return nullptr; }
  SpritePtr hubIcon = MakeSprite();
  SpritePtr hubIconCompleted = MakeSprite();
  SpritePtr buttonIcon = MakeSprite();
};

class Rewards : public ZVM::Events::Rewards_ZVM_Event {};

class Definition : public ZVM::Events::SO_ZVM_Event_Definition {
 public:
  explicit Definition(int32_t id) { _definitionId = id; }
  std::shared_ptr<ZVM::Events::ZVMIEventAssets> assets() override { return eventAssets; }
  std::shared_ptr<ZVM::Events::Rewards_ZVM_Event> rewards() override { return eventRewards; }
  std::shared_ptr<ZVM::Events::Definition_ZVM_Event_Hub_Widget_Theme> GetEventHubTheme() override { return theme; }
  std::shared_ptr<Assets> eventAssets = std::make_shared<Assets>();
  std::shared_ptr<Rewards> eventRewards = std::make_shared<Rewards>();
  std::shared_ptr<ZVM::Events::Definition_ZVM_Event_Hub_Widget_Theme> theme =
      std::make_shared<ZVM::Events::Definition_ZVM_Event_Hub_Widget_Theme>();
};

class Definitions : public ZVM::Events::SO_ZVM_Event_Definition_Collection<Definition> {};

class RewardsStatus : public ZVM::Events::ZVMIEventRewardsStatus {
 public:
  bool IsRewardEarned() override { return steps > 0; }
  int32_t GetCurrentRewardStatusValue() override { return steps; }
  bool IsNewlyEarned() override { return newlyEarned; }
  void SetNewlyEarned(bool argNewReward) override { newlyEarned = argNewReward; }
  rt::DateTime GetRewardEarnedDateTime() override { return earned; }
  void SetRewardEarnedDateTime(rt::DateTime argEarnedDate) override { earned = argEarnedDate; }
  void SaveMyData(KVX::KVXIStorageWriter* writer) override { writer->SetInt("Steps", steps); }
  void LoadMyData(KVX::KVXIStorageReader* reader) override { steps = reader->GetInt("Steps", 0); }
  int32_t steps = 0;
  bool newlyEarned = false;
  rt::DateTime earned;
};

inline int32_t& LevelCount() {
  static int32_t levels = 5;
  return levels;
}

class Instance : public ZVM::Events::Instance_ZVM_Event<Definition, Rewards, RewardsStatus> {
 public:
  explicit Instance(std::shared_ptr<Definition> definition) { Initialize(std::move(definition)); }
  explicit Instance(DefinitionLookup lookup) : Instance_ZVM_Event(std::move(lookup)) {}
  StatusPtr CreateRewardsStatus() override { return std::make_shared<RewardsStatus>(); }
  int32_t GetNumberOfLevelsInEvent() override { return LevelCount(); }
};
using InstancePtr = std::shared_ptr<Instance>;

class Archive : public ZVM::Events::Archive_ZVM_Event<Instance> {
 public:
  std::shared_ptr<ZVM::Events::ZVMIEventRewardsStatus> CreateEventRewardStatus() override {
    return std::make_shared<RewardsStatus>();
  }
};

class Archives : public ZVM::Events::Collection_ZVM_Event_Archive<Archive, Instance> {
 public:
  using Collection_ZVM_Event_Archive::Collection_ZVM_Event_Archive;
  ArchivePtr CreatEventArchive() override { return std::make_shared<Archive>(); }
};

class Manager;
using ManagerBase = ZVM::Events::Base_ZVM_Event_Manager<Manager, Instance, Definition, Archive>;

// Planned runs are queued once upcoming, started once in progress, expired once past.
class Manager : public eng::Cloneable<Manager, ManagerBase> {
 public:
  std::string EVENTS_TYPE_PREFIX() const override { return prefix; }
  bool IsFeatureEnabled() override { return enabled; }
  bool IsPlayingEventDeal() override { return playing != nullptr; }
  ZVM::Events::ZVMIEventInstancePtr GetEventForCurrentDeal() override { return playing; }

  void Plan(const InstancePtr& run) { planned.push_back(run); }
  std::vector<InstancePtr>& Upcoming() { return upcomingEvents; }
  std::vector<InstancePtr>& Active() { return activeEvents; }
  std::vector<InstancePtr>& Expired() { return expiredEvents; }
  void Check() { CheckEventsStatus(); }

  std::string prefix = "P";
  bool enabled = true;
  ZVM::Events::ZVMIEventInstancePtr playing;
  std::vector<InstancePtr> planned;
  std::vector<InstancePtr> selected;
  int checks = 0;

 protected:
  void CheckForExpiredEvents() override {
    ++checks;
    Move(activeEvents, expiredEvents, [](Instance& run) { return run.IsEventExpired(); },
         [this](const InstancePtr& run) { HandleEventExpired(run); });
  }
  void CheckForActiveEvents() override {
    Move(upcomingEvents, activeEvents, [](Instance& run) { return run.IsEventInProgress(); },
         [this](const InstancePtr& run) { HandleEventStarted(run); });
  }
  void CheckForUpcomingEvents() override {
    Move(planned, upcomingEvents, [](Instance& run) { return run.IsEventUpcoming(); },
         [this](const InstancePtr& run) { HandleEventQueued(run); });
  }
  InstancePtr CreateEventInstance(DefinitionPtr definition) override {
    return std::make_shared<Instance>(std::move(definition));
  }
  InstancePtr CreateEventInstance(DefinitionLookup lookup) override {
    return std::make_shared<Instance>(std::move(lookup));
  }
  std::unique_ptr<ArchiveCollection> CreateEventArchives(const std::string& prefixForArchives) override {
    return std::make_unique<Archives>(prefixForArchives);
  }
  void HandleEventSelectedTyped(const InstancePtr& run) override { selected.push_back(run); }

 private:
  // Moves the due runs one by one, stopping once a hook destroyed the manager.
  void Move(std::vector<InstancePtr>& from, std::vector<InstancePtr>& to, const std::function<bool(Instance&)>& due,
            const std::function<void(const InstancePtr&)>& hook) {
    const eng::ObjPtr<eng::Component> self(this);
    for (size_t i = 0; i < from.size();) {
      if (!due(*from[i])) {
        ++i;
        continue;
      }
      InstancePtr run = from[i];
      from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
      to.push_back(run);
      hook(run);
      if (!IsManagerAlive(self)) return;
    }
  }
};

}  // namespace event_test_kind
