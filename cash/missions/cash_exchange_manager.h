// The cash-mission records: the active list and the history (one record per finished cycle),
// each kept as compact JSON text in the stored settings ("CashExchangeData",
// "HistoryCashExchangeData") and written to disk on every save. The payout e-mails stay out of
// the log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cash/missions/data_cash_exchange.h"

namespace Corvel {

class CashExchangeManager {
 public:
  static constexpr const char* SAVE_KEY = "CashExchangeData";
  static constexpr const char* HISTORY_SAVE_KEY = "HistoryCashExchangeData";
  // A cycle's window, and the period a finished cycle stays listed.
  static constexpr int kCycleDays = 7;

  CashExchangeManager() = delete;
  // Replace the active (history) list with the stored one; an absent key leaves it. A stored
  // text that cannot be read leaves the list as it was and logs the failure.
  static void LoadData();
  static void LoadHistoryData();
  // Write the list and flush the store to disk; SaveData then tells the save listener.
  static void SaveData();
  static void SaveHistoryData();
  // The live lists.
  static std::vector<Data_CashExchange>& GetExchangeList();
  static std::vector<Data_CashExchange>& GetHostoryList();
  // Told after every SaveData (the mission manager refreshes the task page through it).
  static void SetSaveListener(std::function<void()> listener);

  // Starts the next cycle at a cash level (count one above the level's highest, window of
  // seven days from now) and logs "cashout_begin" with its phase.
  static void SetCashExchange(int32_t needCash, int32_t payType, const std::string& email);
  // One record per template for the cycle (an existing record only takes the new end time),
  // then saves.
  static void AddExchange(int32_t count, int32_t cash, int32_t payType, const std::string& endTime,
                          const std::string& email);
  // Appends to the history unless it holds the cycle (same cash and count); does not save.
  static void AddHostoryList(const Data_CashExchange& data);
  // The record of the level's newest cycle (the first among equals); null when none. The
  // pointer is valid until the list changes.
  static Data_CashExchange* GetCashExchanage(int32_t needCash);
  static std::vector<Data_CashExchange> GetCashExchanages(int32_t needCash);
  // The active records grouped by level, levels in the order of their first record.
  static std::vector<std::vector<Data_CashExchange>> GetWithdrawalStatusList();
  // Empties the active list and removes its stored text; the history stays.
  static void ClearData();
  // Testers' switch: the level's first record ends its window eight days ago.
  static void SetDebugCashExchanage(int32_t needCash);
};

}  // namespace Corvel
