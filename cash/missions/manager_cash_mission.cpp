#include "cash/missions/manager_cash_mission.h"

#include <algorithm>

#include "cash/missions/cash_exchange_manager.h"

namespace Corvel {

void Manager_CashMission::AwakeInternal() {
  _selectedButton_WithdrawalIndex = false;
  CashExchangeManager::LoadData();
  eng::ObjPtr<Manager_CashMission> self(this);
  CashExchangeManager::SetSaveListener([self] {
    if (self.IsAlive()) self->RefreshTheTaskPage();
  });
}

void Manager_CashMission::OnDestroy() { CashExchangeManager::SetSaveListener({}); }

std::vector<Data_CashExchange*> Manager_CashMission::GetTargetCashAndCountExchangeList(int32_t cash) {
  std::vector<Data_CashExchange*> records;
  for (Data_CashExchange& record : CashExchangeManager::GetExchangeList()) {
    if (record.cash == cash) records.push_back(&record);
  }
  return records;
}

void Manager_CashMission::UpdateCashMission(CashMissionType type, int32_t progress, bool debug) {
  std::vector<Data_CashExchange>& active = CashExchangeManager::GetExchangeList();
  if (active.empty()) return;
  // The cash levels in the order of their first record.
  std::vector<int32_t> levels;
  for (const Data_CashExchange& record : active) {
    if (std::find(levels.begin(), levels.end(), record.cash) == levels.end()) levels.push_back(record.cash);
  }
  bool changed = false;
  for (int32_t level : levels) {
    const std::vector<Data_CashExchange*> records = GetTargetCashAndCountExchangeList(level);
    for (Data_CashExchange* record : records) {
      if (record->finish) continue;
      bool earlierOpen = false;
      for (const Data_CashExchange* other : records) {
        if (other->phase == record->phase - 1 && !other->finish) earlierOpen = true;
      }
      if (earlierOpen) continue;
      if (record->missionType != static_cast<int32_t>(type)) continue;
      const int32_t next = debug ? progress : record->progress + progress;
      if (next >= record->targetValue) record->finish = true;
      record->progress = next;
      record->progressForDaily = debug ? progress : record->progressForDaily + progress;
      changed = true;
    }
  }
  // Saved once for all the changed missions (each save writes the whole list).
  if (changed) CashExchangeManager::SaveData();
}

void Manager_CashMission::LevelCanRozed(int32_t index) {
  if (index < 1 || index > static_cast<int32_t>(rozedStr.size())) return;
  const std::string& letter = rozedStr[static_cast<std::size_t>(index - 1)];
  if (std::find(rozedStrTemp.begin(), rozedStrTemp.end(), letter) == rozedStrTemp.end()) {
    rozedStrTemp.push_back(letter);
  }
}

int Manager_CashMission::AddRefreshTheTaskPageButtonEvent(std::function<void()> handler) {
  _refreshTaskPage.emplace_back(++_nextHandler, std::move(handler));
  return _nextHandler;
}

void Manager_CashMission::RemoveRefreshTheTaskPageButtonEvent(int id) {
  std::erase_if(_refreshTaskPage, [id](const auto& entry) { return entry.first == id; });
}

void Manager_CashMission::RefreshTheTaskPage() {
  // A copy: a handler may remove handlers or destroy the manager.
  const auto handlers = _refreshTaskPage;
  eng::ObjPtr<Manager_CashMission> self(this);
  for (const auto& [id, handler] : handlers) {
    if (!self.IsAlive()) return;
    if (handler) handler();
  }
}

}  // namespace Corvel
