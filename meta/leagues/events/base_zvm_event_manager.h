// The base of the manager of one kind of timed event: the kind's definitions, its runs in
// three lists (upcoming, active, expired), its archives and its prompt-suppression counter.
// It checks the runs about once per second of real time while the events feature is
// available, raises a notification when a run is queued, starts or expires, archives every
// run that expires before telling anyone, answers the hub's queries with new lists, saves
// and loads everything under the kind's own key prefix, and registers with the events hub at
// its first update. When runs are made and moved between the lists is the kind's decision,
// taken in its three checks, which call the three Handle hooks.
//
// A subscriber or the hub may destroy the manager from inside a notification or a check: the
// base stops there and touches nothing of itself afterwards. A kind's own check loops ask
// IsManagerAlive() after each hook.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/delegate.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/delegate_extensions.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/leagues/events/archive_zvm_event.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/so_zvm_event_definition.h"
#include "meta/leagues/events/suppression_zvm_event_popup.h"
#include "meta/leagues/events/zvm_event_contracts.h"

namespace ZVM::Events {

template <class TEventManager, class TEventInstance, class TEventDefinition, class TEventArchive>
class Base_ZVM_Event_Manager : public KVX::KVXSingletonManagerBehaviour<TEventManager>,
                               public ZVMIEventManager {
 public:
  using InstancePtr = std::shared_ptr<TEventInstance>;
  using DefinitionPtr = std::shared_ptr<TEventDefinition>;
  using ArchivePtr = std::shared_ptr<TEventArchive>;
  using ArchiveCollection = Collection_ZVM_Event_Archive<TEventArchive, TEventInstance>;
  using Notification = rt::Delegate<void(InstancePtr)>;
  using DefinitionLookup = std::function<DefinitionPtr(int32_t)>;

  static constexpr const char* NO_DEFINITIONS_ERROR =
      "Event Definition Collection is null. Did you forget to assign it in the inspector?";

  // Set in the editor (or by the host); read only.
  std::shared_ptr<SO_ZVM_Event_Definition_Collection<TEventDefinition>> eventDefinitionCollection;

  ArchiveCollection* eventArchiveCollectionTyped() const { return archives_.get(); }
  Suppression_ZVM_Event_Popup* eventPopupSuppression() const { return suppression_.get(); }

  // Subscribers of the three notifications.
  void AddOnEventUpcoming(const Notification& listener) { onEventUpcoming_ += listener; }
  void RemoveOnEventUpcoming(const Notification& listener) { onEventUpcoming_ -= listener; }
  void AddOnEventStarted(const Notification& listener) { onEventStarted_ += listener; }
  void RemoveOnEventStarted(const Notification& listener) { onEventStarted_ -= listener; }
  void AddOnEventExpired(const Notification& listener) { onEventExpired_ += listener; }
  void RemoveOnEventExpired(const Notification& listener) { onEventExpired_ -= listener; }

  // False without an instance of the kind's manager, else its IsFeatureEnabled.
  static bool IsFeatureAvailable() {
    TEventManager* manager = TEventManager::instance().Get();
    return manager != nullptr && manager->IsFeatureEnabled();
  }
  virtual bool IsFeatureEnabled() { return true; }

  // The queries of the hub, each a new list.
  ZVMIEventArchiveCollection* eventArchiveCollection() final { return archives_.get(); }
  bool IsEventActive() final { return !activeEvents.empty(); }
  std::vector<ZVMIEventInstancePtr> GetActiveEvents() final { return Widen(activeEvents); }
  std::vector<ZVMIEventInstancePtr> GetUpcomingEvents() final { return Widen(upcomingEvents); }
  std::vector<ZVMIEventInstancePtr> GetExpiredEvents() final { return Widen(expiredEvents); }
  std::vector<ZVMIEventInstancePtr> GetAllEvents() final {
    std::vector<ZVMIEventInstancePtr> all = Widen(upcomingEvents);
    for (const auto* list : {&activeEvents, &expiredEvents})
      all.insert(all.end(), list->begin(), list->end());
    return all;
  }
  // By end time, earliest first; runs ending together by duration, shortest first.
  std::vector<ZVMIEventInstancePtr> GetEventsEndingSoonest() final {
    std::vector<ZVMIEventInstancePtr> runs = GetActiveEvents();
    std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
      return a->GetEventDuration() < b->GetEventDuration();
    });
    std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
      return a->GetEventEndTime() < b->GetEventEndTime();
    });
    return runs;
  }
  std::vector<std::shared_ptr<ZVMIEventDefinition>> GetEventDefinitions() final {
    std::vector<DefinitionPtr> typed = GetEventDefinitionsTyped();
    return std::vector<std::shared_ptr<ZVMIEventDefinition>>(typed.begin(), typed.end());
  }
  std::vector<DefinitionPtr> GetEventDefinitionsTyped() {
    if (!eventDefinitionCollection) return {};
    return eventDefinitionCollection->GetEventDefinitions();
  }
  std::shared_ptr<ZVMIEventDefinition> GetEventDefinitionById(int32_t argId) final {
    return GetEventDefinitionByIdTyped(argId);
  }
  // The first in authored order, or none.
  DefinitionPtr GetEventDefinitionByIdTyped(int32_t argId) {
    if (!eventDefinitionCollection) return nullptr;
    for (const DefinitionPtr& definition : eventDefinitionCollection->GetEventDefinitions()) {
      if (definition && definition->definitionId() == argId) return definition;
    }
    return nullptr;
  }
  // One record per active run, then one per archive with its definition (none when gone).
  std::vector<Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData() final {
    std::vector<Data_ZVM_Events_Reward_Collection> data;
    for (const InstancePtr& run : activeEvents) data.emplace_back(ZVMIEventInstancePtr(run));
    for (const ZVMIEventArchivePtr& archive : archives_->GetEventArchives()) {
      data.emplace_back(archive, GetEventDefinitionById(archive->eventDefinitionId()));
    }
    return data;
  }
  // A run of another kind is ignored.
  void HandleEventSelected(const ZVMIEventInstancePtr& argEventInstance) final {
    if (auto typed = std::dynamic_pointer_cast<TEventInstance>(argEventInstance))
      HandleEventSelectedTyped(typed);
  }
  bool ShouldHidePlayfieldButton() override { return false; }
  bool AttemptToShowStartupPrompt() override { return false; }
  void AttemptRewardCollectionRestore(const std::string& argEventName,
                                      int32_t argWeeksToRestore) override {
    (void)argEventName;
    (void)argWeeksToRestore;
  }

  virtual float UPDATE_INTERVAL() const { return 1.0f; }
  virtual std::string EVENTS_TYPE_PREFIX() const = 0;

  virtual bool IsSameEvent(const TEventInstance& eventA, const TEventInstance& eventB) {
    return eventA.eventDefinitionId() == eventB.eventDefinitionId() &&
           eventA.GetEventStartTime().Ticks() == eventB.GetEventStartTime().Ticks() &&
           eventA.GetEventEndTime().Ticks() == eventB.GetEventEndTime().Ticks();
  }
  virtual int32_t CompareProgress(TEventInstance& eventA, TEventInstance& eventB) {
    const int32_t a = eventA.GetEventProgress();
    const int32_t b = eventB.GetEventProgress();
    return a < b ? -1 : (a > b ? 1 : 0);
  }

  // Prompts of the kind's own prompt logic.
  virtual bool CanShowNewEventPrompt() { return !suppression_->IsEventSuppressed(); }
  virtual void NewEventPromptPlayNowPressed() { suppression_->ResetEventIgnoredCounter(); }
  virtual void NewEventPromptTryLaterPressed() { suppression_->IncrementEventIgnoredCounter(); }
  virtual bool CanShowEventEndingSoonPrompt() { return !suppression_->IsEventSuppressed(); }
  virtual bool CanShowEventExpiredPrompt() { return !suppression_->IsEventSuppressed(); }

  // Framework hooks.
  void DoFirstUpdate() override {
    if (!eventDefinitionCollection) KVX::KVXLogger::LogError(NO_DEFINITIONS_ERROR);
    if (Manager_ZVM_Events_Hub::IsFeatureAvailable())
      Manager_ZVM_Events_Hub::instance()->RegisterEventManager(this);
  }
  // Real time accumulates only while the feature is available; a check runs when more than
  // UPDATE_INTERVAL has passed since the last one.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override {
    if (!IsFeatureAvailable()) return;
    timeElapsed += argTimeVals.deltaRealTime();
    if (timeElapsed - lastUpdateTime > UPDATE_INTERVAL()) {
      lastUpdateTime = timeElapsed;
      CheckEventsStatus();
    }
  }
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override {
    SaveEvents(argWriter);
    archives_->SaveMyData(argWriter);
    suppression_->SaveMyData(argWriter, EVENTS_TYPE_PREFIX());
  }
  void LoadMyData(KVX::KVXIStorageReader* argReader) override {
    LoadEvents(argReader);
    archives_->LoadMyData(argReader);
    suppression_->LoadMyData(argReader, EVENTS_TYPE_PREFIX());
  }

  float timeElapsed = 0.0f;
  float lastUpdateTime = 0.0f;

 protected:
  Base_ZVM_Event_Manager() = default;
  Base_ZVM_Event_Manager(const Base_ZVM_Event_Manager& other)
      : KVX::KVXSingletonManagerBehaviour<TEventManager>(other),
        eventDefinitionCollection(other.eventDefinitionCollection) {}

  // The singleton's set-up, then the kind's archive collection and a new suppression counter.
  void OnCreate() override {
    KVX::KVXSingletonManagerBehaviour<TEventManager>::OnCreate();
    archives_ = CreateEventArchives(EVENTS_TYPE_PREFIX());
    suppression_ = std::make_shared<Suppression_ZVM_Event_Popup>();
  }

  // Expired first, then active, then upcoming; stops once the manager is gone.
  virtual void CheckEventsStatus() {
    const eng::ObjPtr<eng::Component> self(this);
    CheckForExpiredEvents();
    if (!self) return;
    CheckForActiveEvents();
    if (!self) return;
    CheckForUpcomingEvents();
  }
  virtual void CheckForUpcomingEvents() = 0;
  virtual void CheckForActiveEvents() = 0;
  virtual void CheckForExpiredEvents() = 0;

  virtual void HandleEventQueued(const InstancePtr& run) { Raise(onEventUpcoming_, run); }
  virtual void HandleEventStarted(const InstancePtr& run) { Raise(onEventStarted_, run); }
  // The archive is recorded before the subscribers hear of the expiry.
  virtual void HandleEventExpired(const InstancePtr& run) {
    RecordEventArchive(run);
    Raise(onEventExpired_, run);
  }

  virtual InstancePtr CreateEventInstance(DefinitionPtr argEventDefinition) = 0;
  virtual InstancePtr CreateEventInstance(DefinitionLookup argGetEventDefinitionByID) = 0;
  virtual bool RecordEventArchive(const InstancePtr& run) {
    return archives_->AddOrUpdateEventArchive(CreateEventArchive(run));
  }
  virtual ArchivePtr CreateEventArchive(const InstancePtr& run) {
    ArchivePtr archive = archives_->CreatEventArchive();
    archive->SetDataTyped(*run);
    return archive;
  }
  virtual std::unique_ptr<ArchiveCollection> CreateEventArchives(
      const std::string& argEventsTypePrefix) = 0;
  virtual void HandleEventSelectedTyped(const InstancePtr& argEventInstance) = 0;

  virtual void LoadEvents(KVX::KVXIStorageReader* argReader) {
    LoadList(argReader, upcomingEvents, "NumUpcoming", "Upcoming_");
    LoadList(argReader, activeEvents, "NumActive", "Active_");
    LoadList(argReader, expiredEvents, "NumExpired", "Expired_");
  }
  virtual void SaveEvents(KVX::KVXIStorageWriter* argWriter) {
    SaveList(argWriter, upcomingEvents, "NumUpcoming", "Upcoming_");
    SaveList(argWriter, activeEvents, "NumActive", "Active_");
    SaveList(argWriter, expiredEvents, "NumExpired", "Expired_");
  }

  std::string AppendEventsTypePrefix(const std::string& argKey) const {
    return EVENTS_TYPE_PREFIX() + argKey;
  }
  // The element at argIndex, none outside the list.
  static InstancePtr GetEventAtIndex(const std::vector<InstancePtr>* argEvents, int32_t argIndex) {
    if (argEvents == nullptr || argIndex < 0 || static_cast<size_t>(argIndex) >= argEvents->size())
      return nullptr;
    return (*argEvents)[static_cast<size_t>(argIndex)];
  }
  // Whether the manager behind self still exists (a notification or the hub may have destroyed
  // it); static, so that asking touches nothing of a destroyed manager.
  static bool IsManagerAlive(const eng::ObjPtr<eng::Component>& self) {
    return static_cast<bool>(self);
  }

  std::vector<InstancePtr> activeEvents;
  std::vector<InstancePtr> upcomingEvents;
  std::vector<InstancePtr> expiredEvents;

 private:
  static std::vector<ZVMIEventInstancePtr> Widen(const std::vector<InstancePtr>& runs) {
    return std::vector<ZVMIEventInstancePtr>(runs.begin(), runs.end());
  }
  // Subscribers, then the hub's update, each only while the manager still exists. A failing
  // subscriber is logged and ends this notification.
  void Raise(const Notification& notification, const InstancePtr& run) {
    const eng::ObjPtr<eng::Component> self(this);
    const Notification subscribers = notification;
    KVX::DelegateExtensions::InvokeNullCheck(subscribers, run);
    if (!self) return;
    if (Manager_ZVM_Events_Hub::IsFeatureAvailable())
      Manager_ZVM_Events_Hub::instance()->HandleEventsHubEventsUpdated();
  }
  void LoadList(KVX::KVXIStorageReader* reader, std::vector<InstancePtr>& list,
                const char* countKey, const char* runPrefix) {
    list.clear();
    const int32_t count = reader->GetInt(AppendEventsTypePrefix(countKey), 0);
    for (int32_t i = 0; i < count; ++i) {
      InstancePtr run = CreateEventInstance(
          DefinitionLookup([this](int32_t id) { return GetEventDefinitionByIdTyped(id); }));
      reader->LoadMyDataWithPrefix(run.get(),
                                   AppendEventsTypePrefix(runPrefix + std::to_string(i)));
      list.push_back(std::move(run));
    }
  }
  void SaveList(KVX::KVXIStorageWriter* writer, const std::vector<InstancePtr>& list,
                const char* countKey, const char* runPrefix) {
    writer->SetInt(AppendEventsTypePrefix(countKey), static_cast<int32_t>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
      writer->SaveMyDataWithPrefix(list[i].get(),
                                   AppendEventsTypePrefix(runPrefix + std::to_string(i)));
    }
  }

  std::unique_ptr<ArchiveCollection> archives_;
  std::shared_ptr<Suppression_ZVM_Event_Popup> suppression_;
  Notification onEventUpcoming_;
  Notification onEventStarted_;
  Notification onEventExpired_;
};

}  // namespace ZVM::Events
