// The cash-mission manager: advances the active missions when the player does what they ask
// (a phase's missions only once every mission of the phase before is finished), starts the
// seven-day period of a level whose missions are all finished and records its cycle in the
// history, clears the periods that have passed, tells the screens through its events, and
// logs the cash-out analytics events. It also keeps the bingo letters reached in a game.
//
// Handlers of every event run in the order added; they may add or remove handlers and call
// back into the manager, or destroy it (the rest of that raise is then skipped).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cash/missions/cash_mission_event.h"
#include "cash/missions/data_cash_exchange.h"
#include "foundation/core/singleton_mono.h"

namespace Corvel {

class Manager_CashMission : public ::Util::Runtime::SingletonMono<Manager_CashMission> {
 public:
  // Per phase (ascending), whether all of its missions are finished.
  using PhaseStates = std::map<int32_t, bool>;

  bool _selectedButton_WithdrawalIndex = false;
  const std::vector<std::string> rozedStr{"b", "i", "n", "g", "o"};
  std::vector<std::string> rozedStrTemp;

  // Advances the open missions of the type at every offered level (sets the progress with
  // `debug`), saving after each, then runs the finish-all check and logs the analytics
  // events of phases begun and completed. Nothing happens without active missions.
  void UpdateCashMission(CashMissionType type, int32_t progress, bool debug);
  // For each offered level whose records are all finished: the finish-all end time on the
  // records that have none, the cycle in the history, the all-finished event once per cycle,
  // and a task-page refresh (also for a level without records). Saves both lists.
  void UpdateWithdrawEndTime();
  // Removes the records whose finish-all period has passed; saves.
  void ClearExpiredWithdraw();

  // The active missions of a cash level, in list order (all its cycles). The pointers are
  // valid until the list changes.
  std::vector<Data_CashExchange*> GetTargetCashAndCountExchangeList(int32_t cash);
  // Every record of the level is finished (true without records).
  bool TargetCashAndCountFinishAllMission(int32_t cash);
  // The lowest phase with a mission below its target, else one above the highest phase.
  int32_t GetGearAndPhaseStage(int32_t grar);
  bool TargetGearAndPhaseIsFinish(int32_t grar, int32_t phase);
  // Per offered level, its phase states (empty for a level without records).
  static std::map<int32_t, PhaseStates> GetCashMissionPhaseState();
  // The first phase not finished (with false); else the highest (with true); 0 and true when
  // there is no phase.
  static std::pair<int32_t, bool> GetLatestActiveMissionPhase(const PhaseStates& phaseStates);
  // "cashout_begin" / "cashout_complete" with "cashout_price" and "cashout_stage".
  static void LogCashoutEvent(const std::string& name, int32_t cash, int32_t stage);

  // Appends letter `index` (1 to 5) of rozedStr unless it is there; other indices do nothing.
  void LevelCanRozed(int32_t index);
  void ResetRozedStrTemp() { rozedStrTemp.clear(); }
  void GetProgress() {}

  // Events.
  int AddRefreshCashMissionEvent(std::function<void()> handler) {
    return _refreshCashMission.Add(std::move(handler));
  }
  void RemoveRefreshCashMissionEvent(int id) { _refreshCashMission.Remove(id); }
  void RefreshCashMission();
  int AddGearMisisonAllFinishEvent(std::function<void(int32_t)> handler) {
    return _gearAllFinish.Add(std::move(handler));
  }
  void RemoveGearMisisonAllFinishEvent(int id) { _gearAllFinish.Remove(id); }
  void GearMisisonAllFinish(int32_t cash);
  int AddRefreshTheTaskPageButtonEvent(std::function<void()> handler) {
    return _refreshTaskPage.Add(std::move(handler));
  }
  void RemoveRefreshTheTaskPageButtonEvent(int id) { _refreshTaskPage.Remove(id); }
  void RefreshTheTaskPage();
  int AddRedDotForTaskPaginationEvent(std::function<void()> handler) {
    return _redDot.Add(std::move(handler));
  }
  void RemoveRedDotForTaskPaginationEvent(int id) { _redDot.Remove(id); }
  void RedDotForTaskPagination();
  int AddRefreshSpinGoButtonEvent(std::function<void()> handler) {
    return _spinGo.Add(std::move(handler));
  }
  void RemoveRefreshSpinGoButtonEvent(int id) { _spinGo.Remove(id); }
  void RefreshLobbySpinGoButtonInfo();
  bool HasLobbySpinGoButton() const { return !_spinGo.Empty(); }
  std::size_t RefreshTheTaskPageHandlerCount() const { return _refreshTaskPage.Count(); }
  std::size_t RefreshCashMissionHandlerCount() const { return _refreshCashMission.Count(); }

 protected:
  void AwakeInternal() override;
  void OnDestroy() override;

 private:
  template <class... Args>
  void Raise(CashMissionEvent<Args...>& event, Args... args);

  CashMissionEvent<> _refreshCashMission;
  CashMissionEvent<int32_t> _gearAllFinish;
  CashMissionEvent<> _refreshTaskPage;
  CashMissionEvent<> _redDot;
  CashMissionEvent<> _spinGo;
};

}  // namespace Corvel
