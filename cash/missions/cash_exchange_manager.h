// The cash-mission records: the active list, kept as JSON text under "CashExchangeData" in the
// stored settings and written to disk on every save.
#pragma once

#include <functional>
#include <vector>

#include "cash/missions/data_cash_exchange.h"

namespace Corvel {

class CashExchangeManager {
 public:
  static constexpr const char* SAVE_KEY = "CashExchangeData";

  CashExchangeManager() = delete;
  // Replaces the active list with the stored one; an absent key leaves it. A stored text that
  // cannot be read leaves the list as it was and logs the failure.
  static void LoadData();
  // Writes the active list and flushes the store to disk, then tells the save listener.
  static void SaveData();
  // The live active list.
  static std::vector<Data_CashExchange>& GetExchangeList();
  // Told after every save (the mission manager refreshes the task page through it).
  static void SetSaveListener(std::function<void()> listener);
};

}  // namespace Corvel
