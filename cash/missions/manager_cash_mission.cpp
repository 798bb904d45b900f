/*
 * Advances, closes and clears the mission records of the list shared through CashExchangeManager,
 * editing them in place rather than keeping a copy. UpdateCashMission takes a picture of the phase
 * states, changes the matching records, lets UpdateWithdrawEndTime close finished levels, and
 * compares a second picture to choose the analytics events. Saves and events can run handlers that
 * change the list or destroy the manager, so record pointers must not be used across them; the
 * code goes back to positions and checks that the manager is alive. At start-up both lists are
 * loaded before expired records are cleared.
 */
#include "cash/missions/manager_cash_mission.h"

#include <algorithm>

#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "engine/runtime/date_time.h"
#include "foundation/core/expansion.h"
#include "services/manager_analytics.h"

namespace Corvel {

namespace {

std::string NowText() {
  return DX::Expansion::ToEpochSecondsStr(rt::DateTime::Now());
}

// The positions of the level's records in the active list, in list order.
std::vector<std::size_t> LevelIndices(int32_t cash) {
  std::vector<std::size_t> indices;
  const std::vector<Data_CashExchange>& active = CashExchangeManager::GetExchangeList();
  for (std::size_t i = 0; i < active.size(); ++i) {
    if (active[i].cash == cash) indices.push_back(i);
  }
  return indices;
}

// The record at a position still of the level, or null when a handler changed the list.
Data_CashExchange* At(std::size_t index, int32_t cash) {
  std::vector<Data_CashExchange>& active = CashExchangeManager::GetExchangeList();
  // The bounds test has to come first, since the list may have become shorter than the position.
  if (index >= active.size() || active[index].cash != cash) return nullptr;
  return &active[index];
}

}  // namespace

void Manager_CashMission::AwakeInternal() {
  _selectedButton_WithdrawalIndex = false;
  eng::ObjPtr<Manager_CashMission> self(this);
  // The listener holds an ObjPtr instead of a bare `this`, so a save that runs it after the
  // manager is gone does nothing. It is set before ClearExpiredWithdraw, whose save can therefore
  // already refresh the task page.
  CashExchangeManager::SetSaveListener([self] {
    if (self.IsAlive()) self->RefreshTheTaskPage();
  });
  CashExchangeManager::LoadData();
  CashExchangeManager::LoadHistoryData();
  ClearExpiredWithdraw();
}

void Manager_CashMission::OnDestroy() {
  // The empty listener replaces the one set in AwakeInternal.
  CashExchangeManager::SetSaveListener({});
}

template <class... Args>
void Manager_CashMission::Raise(CashMissionEvent<Args...>& event, Args... args) {
  RaiseGuarded(this, event, args...);
}

void Manager_CashMission::RefreshCashMission() {
  Raise(_refreshCashMission);
}
void Manager_CashMission::GearMisisonAllFinish(int32_t cash) {
  Raise(_gearAllFinish, cash);
}
void Manager_CashMission::RefreshTheTaskPage() {
  Raise(_refreshTaskPage);
}
void Manager_CashMission::RedDotForTaskPagination() {
  Raise(_redDot);
}
void Manager_CashMission::RefreshLobbySpinGoButtonInfo() {
  Raise(_spinGo);
}

std::vector<Data_CashExchange*> Manager_CashMission::GetTargetCashAndCountExchangeList(
    int32_t cash) {
  std::vector<Data_CashExchange*> records;
  for (Data_CashExchange& record : CashExchangeManager::GetExchangeList()) {
    if (record.cash == cash) records.push_back(&record);
  }
  return records;
}

bool Manager_CashMission::TargetCashAndCountFinishAllMission(int32_t cash) {
  for (const Data_CashExchange* record : GetTargetCashAndCountExchangeList(cash)) {
    if (!record->finish) return false;
  }
  return true;
}

// Compares progress with the target and ignores the finish flag. With phase 0 at its target and
// phase 1 at 3 of 5 the result is 1; with phases 0 to 2 all at their targets it is 3; without
// records it is 1. The `open` flag is needed because 0 is itself a possible phase.
int32_t Manager_CashMission::GetGearAndPhaseStage(int32_t grar) {
  bool open = false;
  int32_t lowest = 0;
  int32_t highest = 0;
  for (const Data_CashExchange* record : GetTargetCashAndCountExchangeList(grar)) {
    highest = std::max(highest, record->phase);
    if (record->progress < record->targetValue && (!open || record->phase < lowest)) {
      lowest = record->phase;
      open = true;
    }
  }
  return open ? lowest : highest + 1;
}

// Of the phases below the highest, finds the first that still has an unfinished record and tells
// whether it is `phase`. With phases 0 to 2, phase 0 finished and phase 1 not, the answer is true
// for 1 and false for 0 and 2.
bool Manager_CashMission::TargetGearAndPhaseIsFinish(int32_t grar, int32_t phase) {
  const std::vector<Data_CashExchange*> records = GetTargetCashAndCountExchangeList(grar);
  int32_t highest = 0;
  for (const Data_CashExchange* record : records) highest = std::max(highest, record->phase);
  for (int32_t i = 0; i < highest; ++i) {
    bool unfinished = false;
    for (const Data_CashExchange* record : records) {
      if (record->phase == i && !record->finish) unfinished = true;
    }
    if (unfinished) return phase == i;
  }
  return false;
}

std::map<int32_t, Manager_CashMission::PhaseStates>
Manager_CashMission::GetCashMissionPhaseState() {
  std::map<int32_t, PhaseStates> states;
  for (int32_t level : CashMissionConfigsManager::ExchanagesLists()) {
    PhaseStates phases;
    for (const Data_CashExchange& record : CashExchangeManager::GetExchangeList()) {
      if (record.cash != level) continue;
      // The first record of a phase sets its state and later ones can only lower it: finish flags
      // true, false, true give false.
      auto [entry, added] = phases.emplace(record.phase, record.finish);
      if (!added) entry->second = entry->second && record.finish;
    }
    states[level] = std::move(phases);
  }
  return states;
}

std::pair<int32_t, bool> Manager_CashMission::GetLatestActiveMissionPhase(
    const PhaseStates& phaseStates) {
  if (phaseStates.empty()) return {0, true};
  // The map iterates in ascending key order, so the first unfinished entry is the lowest phase:
  // {0: true, 1: false, 2: false} gives 1 and false, while three finished phases give 2 and true.
  for (const auto& [phase, finished] : phaseStates) {
    if (!finished) return {phase, false};
  }
  return {phaseStates.rbegin()->first, true};
}

void Manager_CashMission::LogCashoutEvent(const std::string& name, int32_t cash, int32_t stage) {
  Plugins::Manager_Analytics::LogEvent(
      name, {{"cashout_price", std::to_string(cash)}, {"cashout_stage", std::to_string(stage)}});
}

void Manager_CashMission::UpdateCashMission(CashMissionType type, int32_t progress, bool debug) {
  // Must be taken before any record changes, as the events at the end come from the difference
  // between the two pictures.
  const std::map<int32_t, PhaseStates> before = GetCashMissionPhaseState();
  // The offered levels in order, then the levels of records no longer offered (a cycle begun
  // under another configuration still advances).
  std::vector<int32_t> levels = CashMissionConfigsManager::ExchanagesLists();
  if (CashExchangeManager::GetExchangeList().empty()) return;
  for (const Data_CashExchange& record : CashExchangeManager::GetExchangeList()) {
    if (std::find(levels.begin(), levels.end(), record.cash) == levels.end())
      levels.push_back(record.cash);
  }
  eng::ObjPtr<Manager_CashMission> self(this);
  for (int32_t level : levels) {
    // The positions are fixed before the level's first save, so a record that a handler appends
    // during this pass is not visited in it.
    for (std::size_t index : LevelIndices(level)) {
      // Every save runs the handlers, which may change the list or destroy the manager.
      if (!self.IsAlive()) return;
      Data_CashExchange* record = At(index, level);
      if (!record || record->finish) continue;
      // Phases open one after another: a phase 2 record waits while any phase 1 record of its
      // level is unfinished. Phase 0 finds no phase -1 and is open from the start.
      bool earlierOpen = false;
      for (const Data_CashExchange* other : GetTargetCashAndCountExchangeList(level)) {
        if (other->phase == record->phase - 1 && !other->finish) earlierOpen = true;
      }
      if (earlierOpen) continue;
      if (record->missionType != static_cast<int32_t>(type)) continue;
      const std::string& last = record->lastChangeProgressTime;
      // A record without a change time counts as last advanced on an earlier day, so its first
      // step is not held back.
      const bool earlierDay = last.empty() || DX::Expansion::IsYesterday(last);
      if (type == CashMissionType::WatchAdvertisementsDaily ||
          type == CashMissionType::ClaimWinRewardDaily) {
        // The daily count is tested before the step is added. With steps of 1 and a cap of 10, a
        // count of 9 becomes 10 and the next call is skipped until earlierDay resets the count.
        const int32_t cap = type == CashMissionType::WatchAdvertisementsDaily ? 10 : 8;
        if (earlierDay) {
          record->progressForDaily = 0;
        } else if (record->progressForDaily >= cap) {
          continue;
        }
      }
      if (type == CashMissionType::ContinuousLogin && !earlierDay && !debug) continue;
      // From a progress of 3, an argument of 2 gives 5 normally and 2 with `debug`. The value is
      // not cut at the target: 4 plus 3 against a target of 5 stores 7 and finishes the record.
      const int32_t next = debug ? progress : record->progress + progress;
      if (next >= record->targetValue) record->finish = true;
      record->progress = next;
      record->progressForDaily = debug ? progress : record->progressForDaily + progress;
      record->lastChangeProgressTime = NowText();
      // Comes last because the handlers it runs may change the list, after which `record` may no
      // longer be valid.
      CashExchangeManager::SaveData();
    }
  }
  if (!self.IsAlive()) return;
  UpdateWithdrawEndTime();
  // From here on only static methods are called, so no further check is needed if a handler
  // destroyed the manager during the call above.
  const std::map<int32_t, PhaseStates> after = GetCashMissionPhaseState();
  for (const auto& [level, phases] : after) {
    const auto [pa, da] = GetLatestActiveMissionPhase(phases);
    const auto earlier = before.find(level);
    // Both pictures have an entry for each offered level, even one without records, so this
    // happens only when the offered levels changed in between.
    if (earlier == before.end()) {
      LogCashoutEvent("cashout_begin", level, pa);
      continue;
    }
    const auto [pb, db] = GetLatestActiveMissionPhase(earlier->second);
    // Moving from phase 0 to phase 1 logs a begin for 1 and a complete for 0. When the last phase
    // finishes, the number stays the same and only the flag turns true, so the other branch logs
    // just the complete.
    if (pa > pb) {
      LogCashoutEvent("cashout_begin", level, pa);
      LogCashoutEvent("cashout_complete", level, pb);
    } else if (!db && da && pa == pb) {
      LogCashoutEvent("cashout_complete", level, pa);
    }
  }
}

void Manager_CashMission::UpdateWithdrawEndTime() {
  eng::ObjPtr<Manager_CashMission> self(this);
  for (int32_t level : CashMissionConfigsManager::ExchanagesLists()) {
    if (!self.IsAlive()) return;
    if (!TargetCashAndCountFinishAllMission(level)) continue;
    // Computed once per level, so the records closed together share one end time.
    const std::string periodEnd = DX::Expansion::ToEpochSecondsStr(
        rt::DateTime::Now().AddDays(CashExchangeManager::kCycleDays));
    for (Data_CashExchange* record : GetTargetCashAndCountExchangeList(level)) {
      // An end time already set is kept, so repeated calls do not prolong the period.
      if (!record->finishAllMisiionEndTime.empty()) continue;
      record->finishAllMisiionEndTime = periodEnd;
      CashExchangeManager::AddHostoryList(*record);
    }
    const std::vector<Data_CashExchange*> records = GetTargetCashAndCountExchangeList(level);
    if (!records.empty() && !records.front()->isPopupWindowRecord) {
      // The level's first record carries the mark for the whole level. It is set before the event
      // is raised, so a handler that calls back into this method does not raise the event again.
      records.front()->isPopupWindowRecord = true;
      CashExchangeManager::AddHostoryList(*records.front());
      GearMisisonAllFinish(records.front()->cash);
      if (!self.IsAlive()) return;
    }
    RefreshTheTaskPage();
  }
  if (!self.IsAlive()) return;
  CashExchangeManager::SaveData();
  CashExchangeManager::SaveHistoryData();
}

void Manager_CashMission::ClearExpiredWithdraw() {
  const rt::DateTime now = rt::DateTime::Now();
  // Records still in progress have no end time and stay; the empty test also keeps such text from
  // the conversion. Erasing shifts the list, so pointers and positions taken earlier no longer
  // hold.
  std::erase_if(CashExchangeManager::GetExchangeList(), [&](const Data_CashExchange& record) {
    return !record.finishAllMisiionEndTime.empty() &&
           DX::Expansion::FromEpochSeconds(record.finishAllMisiionEndTime) < now;
  });
  CashExchangeManager::SaveData();
}

void Manager_CashMission::LevelCanRozed(int32_t index) {
  // Indices start at 1, so 3 adds "n". The letters stay in the order reached: 3, 1, 3 leaves "n",
  // "b".
  if (index < 1 || index > static_cast<int32_t>(rozedStr.size())) return;
  const std::string& letter = rozedStr[static_cast<std::size_t>(index - 1)];
  if (std::find(rozedStrTemp.begin(), rozedStrTemp.end(), letter) == rozedStrTemp.end()) {
    rozedStrTemp.push_back(letter);
  }
}

}  // namespace Corvel
