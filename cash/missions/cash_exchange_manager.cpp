/*
 * Keeps the cash-exchange records in two in-memory lists, active and history, and moves them to
 * and from the protected store as JSON. Starting a cycle goes from SetCashExchange, which picks
 * the count and end time, to AddExchange, which adds a record for each mission template and saves.
 * A cycle is identified by its cash level and count together, and its records differ by mission
 * id. Saving the active list also calls the save listener, while loading, clearing and history
 * saves do not. The lists start empty until the load methods have run.
 */
#include "cash/missions/cash_exchange_manager.h"

#include <algorithm>
#include <string>

#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/platform/protected_store.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"
#include "foundation/core/expansion.h"

namespace Corvel {

namespace {

struct Store {
  std::vector<Data_CashExchange> active;
  std::vector<Data_CashExchange> history;
  std::function<void()> saveListener;
};

// The reset is registered once, on first use, and assigns a fresh Store in place: both lists and
// the listener are dropped, while the reference returned here stays valid.
Store& TheStore() {
  static Store store;
  static const bool registered = rt::StaticReset::Register([] { store = Store{}; });
  (void)registered;
  return store;
}

// Parses into a separate wrapper and replaces the list only at the end, so a failure on the way
// leaves it unchanged. Moving the old plain setting has to come before HasKey, otherwise a list
// that has not moved yet would be reported as missing.
bool Load(const char* key, std::vector<Data_CashExchange>& list, const char* loaded,
          const char* missing) {
  try {
    // The lists carry the payout e-mails: they are kept in the protected store, and a list an
    // older build left in the plain settings moves there once.
    eng::ProtectedStore::MovePlainSetting(key);
    eng::ProtectedStore& store = eng::ProtectedStore::Shared();
    if (!store.HasKey(key)) {
      eng::Log::Info(missing);
      return false;
    }
    CashExchangeListWrapper wrapper;
    FromJson(rt::Json::Parse(store.GetString(key)), wrapper);
    list = std::move(wrapper.cashExchanges);
    eng::Log::Info(loaded + std::to_string(list.size()) + " 条记录");
    return true;
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return false;
  }
}

void Save(const char* key, const std::vector<Data_CashExchange>& list, const char* saved) {
  // Works on a copy because the e-mails are blanked in it for the log. That must stay after the
  // write, or the stored text would lose them too; the live list is not touched.
  CashExchangeListWrapper wrapper{list};
  try {
    eng::ProtectedStore::Shared().SetString(key, ToJson(wrapper).ToString());
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
  // The log leaves the payout e-mails out.
  for (Data_CashExchange& record : wrapper.cashExchanges) record.email.clear();
  eng::Log::Info(saved + ToJson(wrapper).ToString());
}

std::string TimeText(const rt::DateTime& time) {
  return DX::Expansion::ToEpochSecondsStr(time);
}

}  // namespace

// Hands out the list itself, so a caller's edits take effect at once but reach the store only with
// the next SaveData.
std::vector<Data_CashExchange>& CashExchangeManager::GetExchangeList() {
  return TheStore().active;
}

std::vector<Data_CashExchange>& CashExchangeManager::GetHostoryList() {
  return TheStore().history;
}

// There is a single listener: a new one replaces the old, and an empty function turns the notice
// off.
void CashExchangeManager::SetSaveListener(std::function<void()> listener) {
  TheStore().saveListener = std::move(listener);
}

void CashExchangeManager::LoadData() {
  Load(SAVE_KEY, TheStore().active, "数据加载完成，共 ", "没有找到保存的数据");
}

void CashExchangeManager::LoadHistoryData() {
  Load(HISTORY_SAVE_KEY, TheStore().history, "历史数据加载完成，共 ", "没有找到保存的历史数据");
}

// The listener runs after the write, on the caller's stack. If it calls SaveData itself, it is
// entered again.
void CashExchangeManager::SaveData() {
  Save(SAVE_KEY, TheStore().active, "数据已保存: ");
  // A copy: the listener may replace itself.
  std::function<void()> listener = TheStore().saveListener;
  if (listener) listener();
}

void CashExchangeManager::SaveHistoryData() {
  Save(HISTORY_SAVE_KEY, TheStore().history, "历史数据已保存: ");
}

// Finds the next count among the active records of this level, then reports the phase only after
// AddExchange has put the new records in the list.
void CashExchangeManager::SetCashExchange(int32_t needCash, int32_t payType,
                                          const std::string& email) {
  int32_t count = 0;
  bool any = false;
  for (const Data_CashExchange& record : TheStore().active) {
    if (record.cash != needCash) continue;
    // The first match sets the count and later ones can only raise it: counts 0, 0 and 1 give 2. A
    // level without records starts at 0.
    count = any ? std::max(count, record.count + 1) : record.count + 1;
    any = true;
  }
  const std::string endTime = TimeText(rt::DateTime::Now().AddDays(kCycleDays));
  AddExchange(count, needCash, payType, endTime, email);
  const auto states = Manager_CashMission::GetCashMissionPhaseState();
  const auto found = states.find(needCash);
  // A level absent from the phase states logs nothing, although its records have been added.
  if (found != states.end()) {
    Manager_CashMission::LogCashoutEvent(
        "cashout_begin", needCash,
        Manager_CashMission::GetLatestActiveMissionPhase(found->second).first);
  }
}

void CashExchangeManager::AddExchange(int32_t count, int32_t cash, int32_t payType,
                                      const std::string& endTime, const std::string& email) {
  std::vector<Data_CashExchange>& active = TheStore().active;
  // Iterates over a copy, so the loop does not depend on the live configuration staying unchanged.
  const std::vector<CashMissionConfig> configs = CashMissionConfigsManager::Configs();
  for (const CashMissionConfig& config : configs) {
    // Level, count and mission id together identify a record. Calling again with the same count
    // therefore extends the cycle instead of doubling it; with the six built-in templates a new
    // cycle adds six records.
    auto existing =
        std::find_if(active.begin(), active.end(), [&](const Data_CashExchange& record) {
          return record.cash == cash && record.count == count &&
                 record.correlationMissionId == config.id;
        });
    if (existing != active.end()) {
      existing->endTime = endTime;
      continue;
    }
    Data_CashExchange record;
    record.correlationMissionId = config.id;
    record.missionType = static_cast<int32_t>(config.type);
    record.phase = config.phase;
    record.targetValue = config.targetValue;
    record.count = count;
    record.cash = cash;
    record.payType = payType;
    record.endTime = endTime;
    record.email = email;
    // A level mission starts from the level the user already has; the other types keep the
    // record's default progress.
    if (config.type == CashMissionType::ReachLevel &&
        Data::Manager_Client_Info::IsValidInstance()) {
      record.progress = Data::Manager_Client_Info::Instance().GetUserLevel();
    }
    active.push_back(std::move(record));
  }
  SaveData();
}

// The history holds one record per cycle, so when several missions of the same cycle are passed
// in, only the first is kept.
void CashExchangeManager::AddHostoryList(const Data_CashExchange& data) {
  std::vector<Data_CashExchange>& history = TheStore().history;
  const bool held =
      std::any_of(history.begin(), history.end(), [&](const Data_CashExchange& record) {
        return record.cash == data.cash && record.count == data.count;
      });
  if (!held) history.push_back(data);
}

// Loops by reference because it returns the address of the list's own element; a copy would
// dangle. With counts 0, 2 and 2 it returns the first record with 2. AddExchange may reallocate
// the list and so invalidate the pointer.
Data_CashExchange* CashExchangeManager::GetCashExchanage(int32_t needCash) {
  Data_CashExchange* newest = nullptr;
  for (Data_CashExchange& record : TheStore().active) {
    if (record.cash == needCash && (!newest || record.count > newest->count)) newest = &record;
  }
  return newest;
}

// Returns copies from all of the level's active cycles, so changing them does not change the
// stored records.
std::vector<Data_CashExchange> CashExchangeManager::GetCashExchanages(int32_t needCash) {
  std::vector<Data_CashExchange> records;
  for (const Data_CashExchange& record : TheStore().active) {
    if (record.cash == needCash) records.push_back(record);
  }
  return records;
}

std::vector<std::vector<Data_CashExchange>> CashExchangeManager::GetWithdrawalStatusList() {
  std::vector<std::vector<Data_CashExchange>> groups;
  for (const Data_CashExchange& record : TheStore().active) {
    // A group is created with its first record and never empty, which makes front() valid here.
    // Levels 10, 5, 10 give two groups: both 10s, then the 5.
    auto group = std::find_if(
        groups.begin(), groups.end(),
        [&](const std::vector<Data_CashExchange>& g) { return g.front().cash == record.cash; });
    if (group == groups.end()) {
      groups.push_back({record});
    } else {
      group->push_back(record);
    }
  }
  return groups;
}

void CashExchangeManager::ClearData() {
  // Memory is cleared before the store, so the list is empty for this session even if deleting the
  // key fails; that failure is only logged.
  TheStore().active.clear();
  try {
    eng::ProtectedStore::Shared().DeleteKey(SAVE_KEY);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
  eng::Log::Info("数据已清空");
}

void CashExchangeManager::SetDebugCashExchanage(int32_t needCash) {
  for (Data_CashExchange& record : TheStore().active) {
    if (record.cash != needCash) continue;
    // Eight days back lies beyond the seven-day window, so the end time has clearly passed. The
    // save below runs even when no record matched, and so does the listener.
    record.endTime = TimeText(rt::DateTime::Now().AddDays(-8));
    break;
  }
  SaveData();
}

}  // namespace Corvel
