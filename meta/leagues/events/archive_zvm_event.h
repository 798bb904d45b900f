// The lasting records of a kind's finished runs: one archive per run (which event, when it
// ran, whether it was completed, the run's own rewards status) and the kind's collection of
// them, in the order their runs were first archived. One run leaves at most one record and a
// completed record is never replaced by an uncompleted one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/format.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_date_time.h"
#include "meta/leagues/events/zvm_event_contracts.h"

namespace ZVM::Events {

// A record gets its contents in one of two ways: SetDataTyped copies them from a live run, or
// LoadMyData reads them from storage. A derived class supplies the concrete rewards status, which
// the loading path needs before it can read the rewards.
template <class TEventInstance>
class Archive_ZVM_Event : public ZVMIEventArchive {
 public:
  // These strings are the stored names, so data saved under an old name is not found once a key is
  // changed.
  static constexpr const char* EVENT_DEFINITION_KEY = "EventDefinition";
  static constexpr const char* START_TIME_KEY = "StartTime";
  static constexpr const char* END_TIME_KEY = "EndTime";
  static constexpr const char* EVENT_COMPLETED_KEY = "EventCompleted";
  static constexpr const char* REWARDS_KEY_PREFIX = "Rewards_";

  int32_t eventDefinitionId() const final { return eventDefinitionId_; }
  rt::DateTime startTime() const final { return startTime_; }
  rt::DateTime endTime() const final { return endTime_; }
  bool eventCompleted() const final { return eventCompleted_; }
  std::shared_ptr<ZVMIEventRewardsStatus> rewardsStatus() const final { return rewardsStatus_; }

  // A run of another type leaves the record as it is.
  void SetData(const ZVMIEventInstancePtr& argEventInstance) final {
    // The cast also gives null for an empty pointer, so passing no run leaves the record unchanged
    // too.
    if (auto* typed = dynamic_cast<TEventInstance*>(argEventInstance.get())) SetDataTyped(*typed);
  }
  // The run's rewards status is shared, not copied.
  virtual void SetDataTyped(TEventInstance& argEventInstance) {
    eventDefinitionId_ = argEventInstance.eventDefinitionId();
    startTime_ = argEventInstance.GetEventStartTime();
    endTime_ = argEventInstance.GetEventEndTime();
    eventCompleted_ = argEventInstance.IsEventCompleted();
    // Because the object is shared, later changes to the run's rewards show up in this record and
    // in GetNumRewardsEarned until the record is loaded from storage, which gives it a status of
    // its own.
    rewardsStatus_ = argEventInstance.GetRewardsStatus();
  }
  // LoadMyData calls this for an object to read into. Returning null is allowed and skips the
  // stored rewards.
  virtual std::shared_ptr<ZVMIEventRewardsStatus> CreateEventRewardStatus() = 0;

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override {
    argWriter->SetInt(EVENT_DEFINITION_KEY, eventDefinitionId_);
    argWriter->SetDateTime(START_TIME_KEY, startTime_);
    argWriter->SetDateTime(END_TIME_KEY, endTime_);
    argWriter->SetBool(EVENT_COMPLETED_KEY, eventCompleted_);
    if (rewardsStatus_) argWriter->SaveMyDataWithPrefix(rewardsStatus_.get(), REWARDS_KEY_PREFIX);
  }
  void LoadMyData(KVX::KVXIStorageReader* argReader) override {
    eventDefinitionId_ = argReader->GetInt(EVENT_DEFINITION_KEY, 0);
    startTime_ = argReader->GetDateTime(START_TIME_KEY, rt::DateTime());
    endTime_ = argReader->GetDateTime(END_TIME_KEY, rt::DateTime());
    eventCompleted_ = argReader->GetBool(EVENT_COMPLETED_KEY, false);
    // A new object takes the place of the old pointer first, so loading does not write into a
    // status still shared with a run.
    rewardsStatus_ = CreateEventRewardStatus();
    if (rewardsStatus_) argReader->LoadMyDataWithPrefix(rewardsStatus_.get(), REWARDS_KEY_PREFIX);
  }

 protected:
  void SetEventCompleted(bool argCompleted) { eventCompleted_ = argCompleted; }

 private:
  int32_t eventDefinitionId_ = 0;
  rt::DateTime startTime_;
  rt::DateTime endTime_;
  bool eventCompleted_ = false;
  std::shared_ptr<ZVMIEventRewardsStatus> rewardsStatus_;
};

template <class TEventArchive, class TEventInstance>
class Collection_ZVM_Event_Archive : public ZVMIEventArchiveCollection {
 public:
  using ArchivePtr = std::shared_ptr<TEventArchive>;
  static constexpr const char* NUM_ARCHIVES_KEY = "NumArchives";
  static constexpr const char* ARCHIVE_KEY_FORMAT = "Archive_{0}";

  explicit Collection_ZVM_Event_Archive(std::string argEventsTypePrefix)
      : EVENTS_TYPE_PREFIX(std::move(argEventsTypePrefix)) {}

  // Must not return null: the result is stored and later dereferenced without a check, both here
  // and in the event manager.
  virtual ArchivePtr CreatEventArchive() = 0;

  // Appends a new run's record (true); for a run already recorded, replaces its record only
  // when the new one is completed and the stored one is not (true), else keeps it (false).
  bool AddOrUpdateEventArchive(const ArchivePtr& argEventArchive) {
    for (ArchivePtr& stored : eventArchives) {
      // The first record of the same run decides the outcome and ends the search, which keeps one
      // record per run. Both pointers are dereferenced, so the argument must not be null.
      if (!IsSameEventArchive(*stored, *argEventArchive)) continue;
      // Only a result of 1 replaces. If both records are completed the result is 0 and the stored
      // one stays, even when their rewards differ.
      if (CompareArchiveProgress(*argEventArchive, *stored) < 1) return false;
      // Assigning in place keeps the run's position, and with it the index it is saved under.
      stored = argEventArchive;
      return true;
    }
    eventArchives.push_back(argEventArchive);
    return true;
  }
  // Times must match to the tick, so the same definition run again at another time gets its own
  // record.
  virtual bool IsSameEventArchive(const TEventArchive& archiveA, const TEventArchive& archiveB) {
    return archiveA.eventDefinitionId() == archiveB.eventDefinitionId() &&
           archiveA.startTime().Ticks() == archiveB.startTime().Ticks() &&
           archiveA.endTime().Ticks() == archiveB.endTime().Ticks();
  }
  // 0 when both agree, 1 when only archiveA is completed, -1 when only archiveB is.
  virtual int32_t CompareArchiveProgress(const TEventArchive& archiveA,
                                         const TEventArchive& archiveB) {
    if (archiveA.eventCompleted() == archiveB.eventCompleted()) return 0;
    return archiveA.eventCompleted() ? 1 : -1;
  }
  bool HasEventArchives() const { return !eventArchives.empty(); }

  std::vector<ZVMIEventArchivePtr> GetEventArchives() final {
    return std::vector<ZVMIEventArchivePtr>(eventArchives.begin(), eventArchives.end());
  }
  // The stored list itself.
  std::vector<ArchivePtr>& GetEventArchivesTyped() { return eventArchives; }
  std::vector<ZVMIEventArchivePtr> GetEventArchivesForYear(rt::DateTime argYear) final {
    std::vector<ZVMIEventArchivePtr> found;
    for (const ArchivePtr& archive : eventArchives) {
      // Only the start counts: a run from 30 December 2023 to 2 January 2024 is listed under 2023
      // and not under 2024.
      if (archive->startTime().Year() == argYear.Year()) found.push_back(archive);
    }
    return found;
  }
  // Both ends included.
  std::vector<ZVMIEventArchivePtr> GetEventArchivesForDate(rt::DateTime argDate) final {
    std::vector<ZVMIEventArchivePtr> found;
    for (const ArchivePtr& archive : eventArchives) {
      if (archive->startTime() <= argDate && argDate <= archive->endTime())
        found.push_back(archive);
    }
    return found;
  }
  int32_t GetNumRewardsEarned() const {
    int32_t count = 0;
    for (const ArchivePtr& archive : eventArchives) {
      // A record without a rewards status counts as not earned.
      if (archive->rewardsStatus() && archive->rewardsStatus()->IsRewardEarned()) ++count;
    }
    return count;
  }
  int32_t GetTotalNumCompletedEvents() final {
    int32_t count = 0;
    for (const ArchivePtr& archive : eventArchives) count += archive->eventCompleted() ? 1 : 0;
    return count;
  }
  // 1 January of the earliest record's start year (of argCurrentTime without records), but
  // never later than now.
  rt::DateTime GetOldestViewableYear(rt::DateTime argCurrentTime) final {
    rt::DateTime base = argCurrentTime;
    bool first = true;
    for (const ArchivePtr& archive : eventArchives) {
      // The first record replaces the passed time whatever its date. With a current time in 2023
      // and records starting in 2025 and 2024, base ends in 2024; a plain minimum would give 2023.
      if (first || archive->startTime() < base) base = archive->startTime();
      first = false;
    }
    const rt::DateTime firstDay = KVX::KVXUtil::GetFirstDayOfYear(base);
    const rt::DateTime now = KVX::KVXDateTime::Now();
    // The cap matters when the earliest record starts in a year after the device clock's, for
    // instance once the clock has been set back.
    return firstDay < now ? firstDay : now;
  }
  rt::DateTime GetNewestViewableYear(rt::DateTime argCurrentTime) final { return argCurrentTime; }

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override {
    argWriter->SetInt(AppendEventsTypePrefix(NUM_ARCHIVES_KEY),
                      static_cast<int32_t>(eventArchives.size()));
    for (size_t i = 0; i < eventArchives.size(); ++i) {
      argWriter->SaveMyDataWithPrefix(eventArchives[i].get(),
                                      ArchivePrefix(static_cast<int32_t>(i)));
    }
  }
  void LoadMyData(KVX::KVXIStorageReader* argReader) override {
    // Loading replaces the list rather than adding to it, and a missing or zero count leaves it
    // empty.
    eventArchives.clear();
    const int32_t count = argReader->GetInt(AppendEventsTypePrefix(NUM_ARCHIVES_KEY), 0);
    for (int32_t i = 0; i < count; ++i) {
      ArchivePtr archive = CreatEventArchive();
      argReader->LoadMyDataWithPrefix(archive.get(), ArchivePrefix(i));
      // Records are appended in saved order without a duplicate check, so the one-record rule
      // relies on what was saved.
      eventArchives.push_back(std::move(archive));
    }
  }

  // Part of each key built here, so it must be the same when saving and loading.
  const std::string EVENTS_TYPE_PREFIX;

 protected:
  std::string AppendEventsTypePrefix(const std::string& argKey) const {
    return EVENTS_TYPE_PREFIX + argKey;
  }

 private:
  std::string ArchivePrefix(int32_t index) const {
    // With the prefix "Abc_", index 2 gives "Abc_Archive_2".
    return AppendEventsTypePrefix("Archive_" + std::to_string(index));
  }

  // Entries must not be null, since the loops dereference them unchecked. GetEventArchivesTyped
  // hands out this very list, so its callers must keep that rule as well.
  std::vector<ArchivePtr> eventArchives;
};

}  // namespace ZVM::Events
