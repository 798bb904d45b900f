// The cash-mission manager: advances the active missions when the player does what they ask
// (a phase's missions only once every mission of the phase before is finished), and keeps
// the bingo letters reached in the current game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cash/missions/data_cash_exchange.h"
#include "foundation/core/singleton_mono.h"

namespace Corvel {

class Manager_CashMission : public ::Util::Runtime::SingletonMono<Manager_CashMission> {
 public:
  bool _selectedButton_WithdrawalIndex = false;
  const std::vector<std::string> rozedStr{"b", "i", "n", "g", "o"};
  std::vector<std::string> rozedStrTemp;

  // Adds `progress` (sets it with `debug`) to each unfinished mission of the type whose
  // phase is open, marks those reaching their target finished and saves. Nothing happens
  // without active missions.
  void UpdateCashMission(CashMissionType type, int32_t progress, bool debug);
  // The active missions of a cash level, in list order.
  std::vector<Data_CashExchange*> GetTargetCashAndCountExchangeList(int32_t cash);
  // Appends letter `index` (1 to 5) of rozedStr unless it is there; other indices do nothing.
  void LevelCanRozed(int32_t index);
  void ResetRozedStrTemp() { rozedStrTemp.clear(); }

  // Raised after every save of the missions; handlers run in the order added.
  int AddRefreshTheTaskPageButtonEvent(std::function<void()> handler);
  void RemoveRefreshTheTaskPageButtonEvent(int id);
  void RefreshTheTaskPage();

 protected:
  void AwakeInternal() override;
  void OnDestroy() override;

 private:
  std::vector<std::pair<int, std::function<void()>>> _refreshTaskPage;
  int _nextHandler = 0;
};

}  // namespace Corvel
