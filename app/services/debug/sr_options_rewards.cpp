// The options of the reward and progress screens: VIP popups, attendance, idle reward,
// withdrawal cash missions, league settlement and spin-and-go counters, mini-games.
#include "app/services/debug/sr_options.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/dice_game_over_platform.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/idle_rewards_manager.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::App {

namespace {

void OpenOnBase(const std::string& guid) {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  // Callers check only the paths object, so a missing UI manager or an empty path is caught here
  // and the option quietly does nothing.
  if (!ui || guid.empty()) return;
  ui->Add<UIBase>(guid, eUILayer::BASE, nullptr);
}

Data::Info_User_Local::MiniGame MiniGameOf(int game) {
  return static_cast<Data::Info_User_Local::MiniGame>(game);
}

}  // namespace

void SROptions::OnBenefit() {
  // The paths handle declared in the condition lives through the whole statement, so it is still
  // held while the popup is being added.
  if (auto paths = Path_Outgame_Prefab::Instance()) OpenOnBase(paths->Vip().UIVIPBenefitPopup);
}

void SROptions::OnMain() {
  if (auto paths = Path_Outgame_Prefab::Instance()) OpenOnBase(paths->Vip().UIVIPMainLounge);
}

void SROptions::SetAddSecond(int32_t value) {
  _AddSecond = value;
  OnPropertyChanged("AddSecond");
}

void SROptions::ChangeResetTime() {
  auto& attendance = Data::Manager_Client_Info::Instance().Info_User_Attendance();
  // The offset counts from the time manager's current time: 30 puts the reset half a minute ahead,
  // and a negative value puts it in the past.
  attendance.AttendanceResetTime = Manager_Time::Instance().GetCurrentTime().AddSeconds(_AddSecond);
  attendance.Reset = false;
}

void SROptions::SetDbugAFKSecond() {
  IdleRewardsManager::Instance().DebugSetCurrentTimeAccumulated(static_cast<float>(DebugAFKSecond));
}

void SROptions::SetDebugAddValue() {
  IdleRewardsManager::Instance().DebugAddRewardValue(DebugAddValue, DebugValue);
}

void SROptions::FinishMission() {
  // One reading of the local clock serves the whole loop, so every entry finished by this press
  // carries the same moment.
  const rt::DateTime now = rt::DateTime::Now();
  const int32_t configCount = static_cast<int32_t>(CashMissionConfigsManager::Configs().size());
  // The list holds pointers to entries, so the loop edits them in place, and the save at the end
  // needs no write-back.
  for (Data_CashExchange* entry :
       Manager_CashMission::Instance()->GetTargetCashAndCountExchangeList(Gear)) {
    // Progress takes the number of mission configs and the finish flag is set outright, without
    // comparing against the entry's own target.
    entry->progress = configCount;
    entry->finish = true;
    // The times are stored as text. This one lies seven days ahead, while the mission's finish
    // time below is the present moment.
    entry->endTime = now.AddDays(7).ToString();
    entry->finishMissionEndTime = now.ToString();
    entry->lastChangeProgressTime = now.ToString();
  }
  // A tier finished here opens its withdrawal period as one finished by play does.
  Manager_CashMission::Instance()->UpdateWithdrawEndTime();
  // Saving last means that the entry edits and anything the withdrawal update changed in the same
  // data are stored together.
  CashExchangeManager::SaveData();
}

void SROptions::UpdateMissionPorgress() {
  Data_CashExchange* found = nullptr;
  for (Data_CashExchange* entry :
       Manager_CashMission::Instance()->GetTargetCashAndCountExchangeList(Gear)) {
    // The first entry with the typed id wins. Without a match, the method returns before anything
    // is saved or passed to the manager.
    if (entry->correlationMissionId == MissionId) {
      found = entry;
      break;
    }
  }
  if (!found) return;
  found->progress = Progress;
  found->lastChangeProgressTime = rt::DateTime::Now().ToString();
  // The flag is derived anew each time: with a target of 10, a progress of 10 or 12 finishes the
  // entry, while 9 makes a finished entry unfinished again.
  found->finish = found->progress >= found->targetValue;
  // The type is copied out before the save, so the manager call below no longer relies on the
  // entry pointer.
  const auto type = static_cast<CashMissionType>(found->missionType);
  CashExchangeManager::SaveData();
  Manager_CashMission::Instance()->UpdateCashMission(type, Progress, true);
}

void SROptions::ClearWithdrawData() {
  CashExchangeManager::ClearData();
}

// Despite its name, this only reads. The option itself is called SetNewPlayer, so its getter bears
// that name and its setter is SetSetNewPlayer.
int32_t SROptions::SetNewPlayer() const {
  return CashMissionConfigsManager::UserVersion();
}

void SROptions::SetSetNewPlayer(int32_t value) {
  // The version lives in the configs manager and not in this object, so the getter reads the new
  // value back from there.
  CashMissionConfigsManager::SetUserVersion(value);
  OnPropertyChanged("SetNewPlayer");
}

void SROptions::Debug_UpdateMissionProgress() {
  // Uses the same Progress field as UpdateMissionPorgress, but picks no entry by MissionId and
  // makes no save call of its own.
  Manager_CashMission::Instance()->UpdateCashMission(
      static_cast<CashMissionType>(Debug_CashMissionType), Progress, true);
}

int32_t SROptions::LeagueCollectCount() const {
  return Data::Manager_Client_Info::Instance().Info_User_Local().LeagueCollectCount();
}

void SROptions::SetLeagueCollectCount() {
  // The typed number waits in LeagueCollectValue until this is pressed, and only then reaches the
  // count that LeagueCollectCount reads.
  Data::Manager_Client_Info::Instance().Info_User_Local().SetLeagueCollectCount(LeagueCollectValue);
  OnPropertyChanged("LeagueCollectCount");
}

void SROptions::SetLeagueSpinGoWatchCount() {
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  // Both counters take the same typed value, so the two cannot be set apart through this option.
  local.SetLeagueSpinGoWatchAdCountID1001016(LeagueSpinGoWatchCount);
  local.SetLeagueSpinGoWatchAdCountID1001017(LeagueSpinGoWatchCount);
}

void SROptions::SetLeagueSpinGoTimer() {
  // The moment is passed in UTC, unlike the cash mission options, which stamp their entries with
  // local time.
  Data::Manager_Client_Info::Instance().Info_User_Local().SetDebugSpinGoTimer(
      LeagueSpinGoTypeIndex, LeagueSpinGoTimer, rt::DateTime::UtcNow());
}

void SROptions::SetMiniGameBattleCount() {
  Mini_Game_Popup_Manager::Instance()->DebugAddBattleCount(MiniGameBattleCount);
}

void SROptions::OpenMiniGamePopup() {
  if (auto paths = Path_Outgame_Prefab::Instance()) OpenOnBase(paths->Popup_UI_MiniGamePopup);
}

int32_t SROptions::DebugMiniGameWatchAdCount(int game) {
  return Data::Manager_Client_Info::Instance().Info_User_Local().MiniGameWatchAdCount(
      MiniGameOf(game));
}

void SROptions::ClearMiniGameWatchAdCount(int game) {
  // The count is cleared before any options object is looked up, so this works even when there is
  // none. Only the notice needs one.
  Data::Manager_Client_Info::Instance().Info_User_Local().SetMiniGameWatchAdCount(MiniGameOf(game),
                                                                                  0);
  if (auto* options = Current()) {
    static const char* const kNames[] = {
        "DebugMiniGameWatchAdCountUndersea", "DebugMiniGameWatchAdCountSilverTurntable",
        "DebugMiniGameWatchAdCountGoldTurntable", "DebugMiniGameWatchAdCountFlipCard",
        "DebugMiniGameWatchAdCountCutFruit"};
    // The index picks the name, so the table must keep the order of the game numbers: 0 is
    // Undersea and 4 is CutFruit. The range check keeps -1 or 5 from reading outside the table.
    if (game >= 0 && game < 5) options->OnPropertyChanged(kNames[game]);
  }
}

void SROptions::DebugClearTimer() {
  // MinValue is the earliest date the type can hold, so the stored moment lies before any present
  // time.
  Data::Manager_Client_Info::Instance().Info_User_Local().SetMiniGameWatchAdUTCTimer(
      rt::DateTime::MinValue());
}

void SROptions::YachtGame() {
  // Without a loading screen the platform UI stays: hiding it would leave nothing on screen.
  if (!OpenDiceGameOverPlatform())
    eng::Log::Warning("[SROptions] no dice game loading screen: the dice game stays closed");
}

void SROptions::RemoveYachtGame() {
  CloseDiceGameOverPlatform();
}

}  // namespace Corvel::App
